/*
 * Reads single values out of statement tables, chooses and copies template files, and points a
 * shared connection at an earlier report. The readers look only at row 0 of a dataset that is
 * already active, so a caller passes it through Opened first; a closed one reads as blank. The
 * annual flag selects both the template fallback and the data module whose connection is used.
 */
#include "statements/small_bank/StatementFormSupport.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/data/DataSet.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

bool HasTable(const QString& folder, const QString& table)
{
    return !folder.isEmpty() && files::existsNoCase(files::toPath(folder), table + u".dbf"_s);
}

data::DataSet& Opened(data::DataSet& ds)
{
    if (!ds.isActive())
        ds.open();
    return ds;
}

// A result of 0 does not tell a stored zero from a closed dataset, an empty table, an unknown
// field or a null.
double FirstNumber(data::DataSet& ds, const QString& field)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const auto f = ds.findField(field);
    if (!f)
        return 0;
    const QVariant v = ds.rowValue(0, f->index());
    return v.isValid() && !v.isNull() ? v.toDouble() : 0;
}

QString FirstText(data::DataSet* ds, const QString& field)
{
    return StoredText(ds, field).trimmed();
}

QString StoredText(data::DataSet* ds, const QString& field)
{
    try {
        if (!ds || !ds->isActive() || ds->isEmpty())
            return {};
        const auto f = ds->findField(field);
        if (!f)
            return {};
        const QVariant v = ds->rowValue(0, f->index());
        if (!v.isValid() || v.isNull())
            return {};
        // Dates are caught before toString, which would give the ISO form instead of the short
        // date.
        if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
            return fmt::DateToStr(v.toDate());
        return v.toString();
    } catch (const std::exception&) {
        return {};
    }
}

QString StatementTemplateFolder(const QString& given, const QString& file, bool annual)
{
    if (!annual || (!given.isEmpty() && files::existsNoCase(files::toPath(given), file)))
        return given;
    return Folders::GetTemplatesPath(u"Annual/854"_s);
}

void CopyStatementFiles(const QStringList& files, const QString& SourceDir, const QString& Target, bool Overwrite,
                        bool annual)
{
    QStringList failed;
    for (const QString& file : files) {
        const QString source = StatementTemplateFolder(SourceDir, file, annual);
        // The copy is tried whatever Overwrite says; the flag only decides whether a failure
        // counts. The loop goes on after one, so files already copied stay in Target when the
        // error is raised.
        if (!Folders::myCopyFile(file, source, Target, Overwrite) && Overwrite)
            failed << u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, source, Target);
    }
    if (!failed.isEmpty())
        throw PlatformError(failed.join(u'\n'));
}

QString StatementSetHeading(bool annual)
{
    return annual ? u"Річна фінансова звітність"_s : u"Проміжна фінансова звітність"_s;
}

data::DbfConnection& EarlierReport(bool annual, const QString& OldDir)
{
    data::DbfConnection& old = annual ? *dmAnnual().adocOldRik : *dmQuarter().adocOldKvartal;
    const files::Path folder = files::toPath(OldDir);
    // An open connection already on this folder is reused. Another folder repoints the same
    // object, so references returned earlier follow it.
    if (old.folder() != folder || !old.isOpen()) {
        DataModule& module = annual ? static_cast<DataModule&>(dmAnnual()) : static_cast<DataModule&>(dmQuarter());
        module.openFolder(old, folder);
    }
    return old;
}

} // namespace vz::smallbank
