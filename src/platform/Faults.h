#pragma once
// The program's own words for the faults of files, folders and the system under them. Every
// thrower of PlatformError words its message with these: the file named, the reason after it;
// no text of the C library, Qt, SQLite or libxml2 reaches the user.

#include <QString>
#include <system_error>

class QFileDevice;

namespace vz::faults {

// Why a file operation of the system failed ("Немає доступу до файлу", "Файл не знайдено", ...).
QString reason(const std::error_code& ec);
QString reasonOfErrno(int error);
// Why `file` failed, from its error kind and what the disk shows of it and its folder.
QString reason(const QFileDevice& file);
// Why a new file cannot be made in `folder`, from what the disk shows of it.
QString folderReason(const QString& folder);

// "<what> "<file>": <reason>", the shape of every file fault the program reports.
QString fileFault(const QString& what, const QString& file, const QString& reason);

// A table name from a file or a command that is not one plain file name, so it names no table of
// the folder: ""<name>" не є назвою таблиці".
QString notATableName(const QString& name);

// A row that its table refused, all rows or none of them written: "Таблиця "<table>", рядок <row>:
// <message>", `row` counted from 1.
QString refusedRow(const QString& table, int row, const QString& message);

} // namespace vz::faults
