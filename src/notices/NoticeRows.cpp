#include "notices/NoticeRows.h"

#include "notices/uIrregEm.h"

#include "framework/files/Selection.h"
#include "platform/Error.h"

#include <sqlite3.h>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

// The titles written before titles named their kind, in a table that names them.
QString namelessOnly(bool named)
{
    return named ? u" and (tab_name is null or tab_name = '')"_s : QString();
}

bool hasOwnTitle(sql::Database& osoblyva, bool named, const QString& issuer, const QString& date, const QString& table)
{
    return named
           && !osoblyva
                   .query(u"select e_edrpou from titul_o where e_edrpou = ? and date(dat_pod) = ? "
                          "and lower(tab_name) = ? limit 1"_s,
                          {issuer, date, table})
                   .rows.isEmpty();
}

bool hasRows(sql::Database& osoblyva, const QString& issuer, const QString& date, const QString& table)
{
    return osoblyva.hasTable(table)
           && !osoblyva
                   .query(u"select e_edrpou from %1 where e_edrpou = ? and date(dat_pod) = ? limit 1"_s.arg(
                              sql::quoteIdentifier(table)),
                          {issuer, date})
                   .rows.isEmpty();
}

// The register rows of the notice of `kind` on `day`: r_id and r_update_datetime, oldest first.
QList<QVariantList> registerRows(sql::Database& reference, const QString& issuer, const QString& day,
                                 const QString& kind)
{
    const QStringList codes = KindCodes(reference, kind);
    if (codes.isEmpty())
        return {};
    QVariantList params{int(rtOsoblyva), issuer, day};
    for (const QString& code : codes)
        params << code;
    QStringList marks;
    marks.fill(u"?"_s, codes.size());
    return reference
        .query(u"select r_id, r_update_datetime from Report where r_type = ? and r_edrpou = ? "
               "and date(r_dat_pod) = ? and r_o_type in (%1) order by r_id"_s.arg(marks.join(u", "_s)),
               params)
        .rows;
}

// When a kind's notice of the date was last imported, by its register rows; a notice without
// one counts as imported before every registered one.
struct LastImport {
    QString at;
    qint64 registered = -1;
    qsizetype kind = 0;
};

LastImport lastImport(sql::Database& reference, const QString& issuer, const QString& day, qsizetype kind)
{
    LastImport last;
    last.kind = kind;
    for (const QVariantList& row : registerRows(reference, issuer, day, IrregEmKindList()[kind])) {
        if (last.registered < 0)
            last.registered = row.value(0).toLongLong();
        last.at = std::max(last.at, row.value(1).toString());
    }
    return last;
}

// Titles written before titles named their kind were written one per import, each after the
// titles already there: the newest of them is the last imported kind's, the one before it the
// kind imported before that, and so on. A kind whose title an older import took away has none.
void deleteTitleByLastImport(sql::Database& osoblyva, sql::Database& reference, bool named, const QString& issuer,
                             const QString& date, const QString& table)
{
    const qsizetype own = IrregEmKindList().indexOf(table.toUpper());
    if (own < 0)
        return;
    QList<LastImport> kinds;
    for (qsizetype k = 0; k < IrregEmKindList().size(); ++k) {
        const QString other = IrregEmKindList()[k].toLower();
        if (k != own && (!hasRows(osoblyva, issuer, date, other) || hasOwnTitle(osoblyva, named, issuer, date, other)))
            continue;
        kinds << lastImport(reference, issuer, date, k);
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const LastImport& a, const LastImport& b) {
        return std::tie(a.at, a.registered) < std::tie(b.at, b.registered);
    });
    const auto at = std::find_if(kinds.cbegin(), kinds.cend(), [own](const LastImport& k) { return k.kind == own; });
    const sql::QueryResult titles =
        osoblyva.query(u"select rowid from titul_o where e_edrpou = ? and date(dat_pod) = ?%1 order by rowid"_s.arg(
                           namelessOnly(named)),
                       {issuer, date});
    const qsizetype title = titles.rows.size() - (kinds.cend() - at);
    if (title >= 0)
        osoblyva.exec(u"delete from titul_o where rowid = ?"_s, {titles.rows[title].value(0)});
}

} // namespace

QStringList KindCodes(sql::Database& reference, const QString& kind)
{
    const QString name = kind.toUpper();
    if (name == u"VLASN")
        return {u"34"_s, u"35"_s, u"36"_s};
    if (name == u"HOLDCH")
        return {u"42"_s, u"43"_s, u"44"_s};
    const QString code =
        reference.scalar(u"select kd from o_osoblyva where tab_name = ?"_s, {kind.toLower()}).toString();
    return code.isEmpty() ? QStringList() : QStringList{code};
}

QList<qint64> RegisterRows(sql::Database& reference, const QString& issuer, const QDate& date, const QString& kind)
{
    QList<qint64> ids;
    for (const QVariantList& row : registerRows(reference, issuer, date.toString(u"yyyy-MM-dd"_s), kind))
        ids << row.value(0).toLongLong();
    return ids;
}

bool TitlesNameTheirKind(sql::Database& osoblyva)
{
    const QList<sql::ColumnInfo> columns = osoblyva.columns(u"titul_o"_s);
    return std::any_of(columns.cbegin(), columns.cend(), [](const sql::ColumnInfo& c) {
        return c.name.compare(u"tab_name"_s, Qt::CaseInsensitive) == 0;
    });
}

bool NameTitlesKinds(sql::Database& osoblyva)
{
    try {
        osoblyva.exec(u"alter table titul_o add column tab_name VARCHAR(20)"_s); // as our schema has it
        return true;
    } catch (const PlatformError&) {
        // A fault that gave up the import's transaction (a full disk) must not let the rest of the
        // import go on outside it.
        if (sqlite3_get_autocommit(osoblyva.handle()))
            throw;
        return false; // not a plain table: its titles stay nameless
    }
}

void DeleteNotice(sql::Database& osoblyva, sql::Database& reference, const QString& issuer, const QDate& date,
                  const QString& table, NamelessTitles nameless)
{
    // Dates may be stored with or without a time of day: they are compared as dates.
    const QString day = date.toString(u"yyyy-MM-dd"_s);
    const QString kindTable = table.toLower();
    const bool named = TitlesNameTheirKind(osoblyva);
    if (hasOwnTitle(osoblyva, named, issuer, day, kindTable))
        osoblyva.exec(u"delete from titul_o where e_edrpou = ? and date(dat_pod) = ? and lower(tab_name) = ?"_s,
                      {issuer, day, kindTable});
    else if (nameless == NamelessTitles::ByLastImport)
        deleteTitleByLastImport(osoblyva, reference, named, issuer, day, kindTable);
    else
        osoblyva.exec(u"delete from titul_o where e_edrpou = ? and date(dat_pod) = ?%1"_s.arg(namelessOnly(named)),
                      {issuer, day});
    if (kindTable == u"holdch")
        osoblyva.exec(u"delete from holdchctl where holdch_id in "
                      "(select id from holdch where e_edrpou = ? and date(dat_pod) = ?)"_s,
                      {issuer, day});
    osoblyva.exec(u"delete from %1 where e_edrpou = ? and date(dat_pod) = ?"_s.arg(sql::quoteIdentifier(table)),
                  {issuer, day});
}

} // namespace vz::notices
