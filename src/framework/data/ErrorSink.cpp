/*
 * Keeps faults and notes in two separate lists and words the faults for the user. Every report
 * overload ends in the one that appends, so faults stay in reported order, repeats included.
 * Building text leaves the list as it is; take and takeNotes each empty only their own.
 */
#include "framework/data/ErrorSink.h"

#include "framework/data/RowWriters.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace vz {

QString SectionFault::text() const
{
    // A fault of the save itself (Report.xml, the registers) names no section.
    QString where = section.isEmpty() ? QString() : u"Розділ \"%1\""_s.arg(section);
    if (!table.isEmpty())
        where += u", таблиця %1"_s.arg(table);
    // Rows count from 1, so 0 adds nothing; table T, row 2 gives "таблиця T, рядок 2".
    if (row > 0)
        where += u", рядок %1"_s.arg(row);
    return where.isEmpty() ? message : where + u": "_s + message;
}

void ErrorSink::report(SectionFault fault)
{
    faults_.append(std::move(fault));
}

void ErrorSink::report(const QString& section, const QString& message)
{
    report(SectionFault{section, {}, 0, message});
}

void ErrorSink::report(const QString& section, const QList<RefusedRow>& rows)
{
    // SectionFault has no field member, so the field's name goes into the message. The
    // two-argument arg fills both places in one pass, leaving a "%1" inside the refusal's message
    // untouched.
    for (const RefusedRow& r : rows)
        report(SectionFault{section, r.table, r.row,
                            r.field.isEmpty() ? r.message : u"поле %1: %2"_s.arg(r.field, r.message)});
}

QStringList ErrorSink::lines() const
{
    QStringList out;
    for (const SectionFault& f : faults_)
        out.append(f.text());
    return out;
}

QList<SectionFault> ErrorSink::take()
{
    return std::exchange(faults_, {});
}

QString ErrorSink::saveText() const
{
    return u"Звіт збережено не повністю:\n"_s + lines().join(u'\n');
}

QString ErrorSink::refusedSaveText() const
{
    return u"Звіт не збережено:\n"_s + lines().join(u'\n');
}

void ErrorSink::rename(const std::function<QString(const QString&)>& f)
{
    // Rewrites stored messages only: faults reported later keep their own wording.
    for (SectionFault& fault : faults_)
        fault.message = f(fault.message);
}

void ErrorSink::note(const QString& text)
{
    if (!notes_.contains(text))
        notes_ << text;
}

QStringList ErrorSink::takeNotes()
{
    return std::exchange(notes_, {});
}

} // namespace vz
