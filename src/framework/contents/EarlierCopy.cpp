#include "framework/contents/EarlierCopy.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// One copy at a time; whatever is left of it goes at the latest as the program ends.
std::unique_ptr<QTemporaryDir>& copy()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

// A fresh folder for the copy, the one before removed; none, after the warning, when it cannot be made.
std::optional<QString> makeCopy(QWidget* window)
{
    DropEarlierCopy();
    const QString temp = Folders::GetProgramTempPath();
    auto made = std::make_unique<QTemporaryDir>(QDir(temp).filePath(u"earlier-XXXXXX"_s));
    if (!made->isValid()) {
        msg::warning(window, u"Не вдалося створити тимчасову папку у %1"_s.arg(temp));
        return std::nullopt;
    }
    copy() = std::move(made);
    return copy()->path();
}

} // namespace

bool OtherIssuerTaken(QWidget* window, const QString& code, const QString& codeName)
{
    return msg::confirm(window,
                        u"У вказаній директорії знаходиться звіт іншого підприємства ("_s + codeName + u' ' + code
                            + u"). Завантажити ці дані?"_s,
                        msg::Buttons::YesCancel)
        == msg::Answer::Yes;
}

std::optional<LaidEarlierCopy> LayEarlierCopy(QWidget* window, const QString& chosen, const QString& edrpou,
                                              const QStringList& templates, const QString& codeName)
{
    const files::Path xmlFile = *files::findEntry(files::toPath(chosen), u"Report.xml"_s);
    // A malformed file stops here, before anything is written.
    const QString fileIssuer = xml::Document::load(xmlFile).documentElement().attributeValue(u"D_EDRPOU"_s);
    if (fileIssuer.trimmed() != edrpou.trimmed() && !OtherIssuerTaken(window, fileIssuer.trimmed(), codeName))
        return std::nullopt;
    const std::optional<QString> folder = makeCopy(window);
    if (!folder)
        return std::nullopt;
    // The readers fill only tables that exist: the earlier report's empty tables come first.
    for (const QString& t : templates)
        Folders::CopyAllFiles(Folders::GetTemplatesPath(t), *folder, true);
    Folders::CopyFileDbf(files::fromPath(xmlFile), Folders::AppendSlash(*folder) + u"Report.xml"_s, false);
    return LaidEarlierCopy{*folder, fileIssuer, files::fromPath(xmlFile)};
}

void DropUnfilledTables(const QString& folder)
{
    const files::Path dir = files::toPath(folder);
    std::error_code ec;
    QList<files::Path> unfilled;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const QString name = files::fromPath(it->path().filename());
        if (!name.endsWith(u".dbf"_s, Qt::CaseInsensitive))
            continue;
        const QString table = name.chopped(4);
        if (table.compare(u"Titlist"_s, Qt::CaseInsensitive) == 0
            || table.compare(u"Zmist"_s, Qt::CaseInsensitive) == 0)
            continue;
        // Laid from its template and given no row; a header that cannot be read is for the carry-over to tell.
        try {
            if (dbf::Table::readRecordCount(it->path()) == 0)
                unfilled << it->path();
        } catch (const PlatformError&) {
        }
    }
    for (const files::Path& table : unfilled) {
        std::error_code removed;
        std::filesystem::remove(table, removed);
        const QString memo = files::fromPath(table.filename()).chopped(4) + u".dbt"_s;
        if (const std::optional<files::Path> dbt = files::findEntry(dir, memo))
            std::filesystem::remove(*dbt, removed);
    }
}

void DropEarlierCopy()
{
    copy().reset();
}

} // namespace vz
