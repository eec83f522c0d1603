/*
 * Turns error numbers, error codes and failed Qt file objects into Ukrainian reasons, and puts
 * such reasons into whole messages. Where Qt's error kind is too vague, as after a failed open,
 * the folder, the file and their permissions are looked at in turn. The QFileDevice overload and
 * folderReason also read errno, so call them straight after the failure, before another system
 * call can overwrite it.
 */
#include "platform/Faults.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vz::faults {

QString reasonOfErrno(int error)
{
    switch (error) {
    case 0:
        return u"Невідома помилка"_s;
    case EACCES:
    case EPERM:
        return u"Немає доступу до файлу"_s;
    case EROFS:
        return u"Диск доступний лише для читання"_s;
    case ENOENT:
        return u"Файл або папку не знайдено"_s;
    case ENOTDIR:
        return u"Шлях не є папкою"_s;
    case EISDIR:
        return u"Це папка, а не файл"_s;
    case EEXIST:
        return u"Файл уже існує"_s;
    case ENOTEMPTY:
        return u"Папка не порожня"_s;
    case ENOSPC:
    case EDQUOT:
        return u"Бракує місця на диску"_s;
    case EBUSY:
    case ETXTBSY:
        return u"Файл зайнятий іншою програмою"_s;
    case ENAMETOOLONG:
        return u"Задовга назва файлу"_s;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return u"Бракує ресурсів системи"_s;
    case EXDEV:
        return u"Файл не можна перенести на інший диск"_s;
    case EIO:
        return u"Помилка читання або запису диска"_s;
    case ELOOP:
        return u"Забагато символьних посилань у шляху"_s;
    default:
        break;
    }
    return u"Помилка файлової системи (код %1)"_s.arg(error);
}

QString reason(const std::error_code& ec)
{
    // Only these two categories carry errno values here; a number from another category means
    // something else, so it is shown bare.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return reasonOfErrno(ec.value());
    return u"Помилка файлової системи (код %1)"_s.arg(ec.value());
}

namespace {

bool isAccessError(int error)
{
    // The numbers specific enough to be reported ahead of a general text.
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// What keeps a file from being made in `folder`, from the disk and from the error the system gave
// last (`error`); empty when nothing shows.
QString folderProblem(const QString& folder, int error)
{
    const QFileInfo dir(folder);
    // Existence comes first because isDir() is false for a missing path too.
    if (!dir.exists())
        return u"Папку не знайдено"_s;
    if (!dir.isDir())
        return u"Шлях не є папкою"_s;
    // Worded for the folder, since reasonOfErrno would speak of a file. That leaves read-only,
    // full disk and quota for the next test.
    if (error == EACCES || error == EPERM)
        return u"Немає доступу до папки"_s;
    if (isAccessError(error))
        return reasonOfErrno(error);
    const QByteArray local = QFile::encodeName(dir.absoluteFilePath());
    // Making an entry in a folder takes both write and search permission on it.
    if (::access(local.constData(), W_OK | X_OK) != 0)
        return errno == EROFS ? u"Диск доступний лише для читання"_s : u"Немає доступу до папки"_s;
    return {};
}

} // namespace

QString folderReason(const QString& folder)
{
    // errno is read as the argument, before folderProblem's own disk checks can change it.
    const QString why = folderProblem(folder, errno);
    return why.isEmpty() ? u"Не вдалося створити файл у папці"_s : why;
}

QString reason(const QFileDevice& file)
{
    // Qt keeps only its English text of the failure; the system's error number is still there.
    const int error = errno;
    const QFileInfo info(file.fileName());
    const QString folder = info.absolutePath();
    // Kinds with a clear meaning return here; those that only break go on to the disk checks
    // below.
    switch (file.error()) {
    case QFileDevice::NoError:
        return u"Невідома помилка"_s;
    case QFileDevice::ReadError:
        return u"Не вдалося прочитати файл"_s;
    case QFileDevice::WriteError:
        // A full disk (ENOSPC) gets its exact reason; any number outside isAccessError gets the
        // hedged text.
        return isAccessError(error) ? reasonOfErrno(error)
                                    : u"Не вдалося записати файл (можливо, бракує місця на диску)"_s;
    case QFileDevice::ResourceError:
        return u"Бракує місця на диску або ресурсів системи"_s;
    case QFileDevice::PermissionsError:
        return u"Немає доступу до файлу"_s;
    case QFileDevice::RemoveError:
        return u"Не вдалося видалити файл"_s;
    case QFileDevice::RenameError:
        return u"Не вдалося перейменувати файл"_s;
    case QFileDevice::CopyError:
        return u"Не вдалося скопіювати файл"_s;
    case QFileDevice::PositionError:
        return u"Файл пошкоджено: позиція поза його межами"_s;
    case QFileDevice::TimeOutError:
    case QFileDevice::AbortError:
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::ResizeError:
    case QFileDevice::OpenError:
        break;
    }
    // The open failed: what the disk shows, and the system's error, say why.
    if (!QFileInfo::exists(folder))
        return u"Папку не знайдено"_s;
    // With EACCES from creating a file, folderProblem blames the folder. With ENOENT and a
    // writable folder it finds nothing, so the file itself is reported as not found.
    if (!info.exists()) {
        // A file being made fails for its folder; a file being read is not there.
        const QString why = folderProblem(folder, error);
        return why.isEmpty() ? u"Файл не знайдено"_s : why;
    }
    if (info.isDir())
        return u"Це папка, а не файл"_s;
    if (isAccessError(error))
        return error == EACCES || error == EPERM ? u"Немає доступу до файлу"_s : reasonOfErrno(error);
    const QByteArray local = QFile::encodeName(info.absoluteFilePath());
    if (::access(local.constData(), R_OK) != 0)
        return u"Немає доступу до файлу"_s;
    // This errno comes from the access call just made, not from the failed open saved in `error`.
    if (::access(local.constData(), W_OK) != 0)
        return errno == EROFS ? u"Диск доступний лише для читання"_s : u"Немає доступу до файлу: він лише для читання"_s;
    // ENOENT is passed over because the file was found above, so that number cannot explain the
    // failure. EMFILE, for one, still gives its own reason here.
    if (error != 0 && error != ENOENT)
        return reasonOfErrno(error);
    return u"Не вдалося відкрити файл"_s;
}

QString fileFault(const QString& what, const QString& file, const QString& reason)
{
    // One arg call with all three texts fills the places in a single pass, so a "%1" or "%3"
    // inside a file name stays as it is.
    return u"%1 \"%2\": %3"_s.arg(what, QDir::toNativeSeparators(file), reason);
}

QString notATableName(const QString& name)
{
    return u"\"%1\" не є назвою таблиці"_s.arg(name);
}

QString refusedRow(const QString& table, int row, const QString& message)
{
    return u"Таблиця \"%1\", рядок %2: %3"_s.arg(table).arg(row).arg(message);
}

} // namespace vz::faults
