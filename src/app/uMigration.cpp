#include "app/uMigration.h"

#include "annual/older/OlderAnnualContents.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/data/FieldValues.h"
#include "platform/sql/ForeignSchema.h"
#include "platform/sql/SqlDatabase.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace fs = std::filesystem;
using files::fromPath;
using files::toPath;

namespace {

// ---- files of the user database folder ----

// The regular file `name` of `dir`, matched without regard to case.
std::optional<fs::path> fileIn(const QString& dir, const QString& name)
{
    const auto found = files::findEntry(toPath(dir), name);
    std::error_code ec;
    if (found && fs::is_regular_file(*found, ec))
        return found;
    return std::nullopt;
}

fs::path pathIn(const QString& dir, const QString& name)
{
    return toPath(dir) / toPath(name);
}

bool fileExists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

// A rename that never replaces a file already there.
bool renameFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (from != to && fs::exists(to, ec))
        return false;
    fs::rename(from, to, ec);
    return !ec;
}

bool removeFile(const fs::path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
    return !ec && !fileExists(p);
}

// A database file with whatever journal a crash left beside it: a stale journal next to a fresh
// copy would be rolled back into it.
void removeDatabaseFile(const fs::path& p)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        removeFile(fs::path(p.native() + suffix));
}

// {prefix}{yyyymmddhhnnss}{extension}, the time taken at the moment of the rename.
fs::path setAsidePath(const QString& dir, const QString& prefix, const QString& extension = u".mdb"_s)
{
    return pathIn(dir, prefix + fmt::FormatDateTime(u"yyyymmddhhnnss"_s, QDateTime::currentDateTime()) + extension);
}

bool inUserDbFolder(const QString& file)
{
    const QString folder = QDir(Folders::GetUserFilesDbFolderPath()).absolutePath();
    return QFileInfo(file).absolutePath() == folder;
}

// ---- connections ----

// A database the migration works on: the data module's connection named for it while the
// modules live, else a connection of its own. Closed when it goes out of scope.
class Link final {
public:
    explicit Link(data::SqlConnection* (*moduleConnection)(), DataModule& (*module)())
        : moduleConnection_(moduleConnection), module_(module)
    {
    }
    ~Link() { close(); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    sql::Database& open(const fs::path& file)
    {
        if (DataModules::exist()) {
            conn_ = moduleConnection_();
            module_().pointDatabase(*conn_, file);
            conn_->open();
            return conn_->database();
        }
        own_.open(file, DbPasswordSource());
        return own_;
    }

    void close()
    {
        if (conn_) {
            if (DataModules::exist())
                module_().closeConnection(*conn_);
            conn_ = nullptr;
        }
        own_.close();
    }

private:
    data::SqlConnection* (*moduleConnection_)();
    DataModule& (*module_)();
    data::SqlConnection* conn_ = nullptr;
    sql::Database own_;
};

DataModule& generalModule() { return dmGeneral(); }
DataModule& osoblyvaModule() { return dmOsoblyva(); }
data::SqlConnection* oldReference() { return dmGeneral().adocReference; }
data::SqlConnection* newReference() { return dmGeneral().adocReference_new; }
data::SqlConnection* osoblyvaConnection() { return dmOsoblyva().adocOsoblyva; }

// ---- the earlier dialect ----

// "[value]" and "\"value\"" name the column value.
QString unquote(const QString& id)
{
    if (id.size() >= 2 && ((id.startsWith(u'[') && id.endsWith(u']')) || (id.startsWith(u'"') && id.endsWith(u'"'))))
        return id.mid(1, id.size() - 2);
    return id;
}

// The declared type our schemas use for a type of the earlier dialect ("text(10)" is
// VARCHAR(10), "note" MEMO, "counter" an INTEGER PRIMARY KEY AUTOINCREMENT, ...); whatever
// follows the type (NOT NULL, DEFAULT ...) is kept.
QString sqliteType(const QString& jet)
{
    static const QRegularExpression re(u"^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*(.*)$"_s,
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(jet);
    if (!m.hasMatch())
        return jet.trimmed();
    const QString base = m.captured(1).toUpper();
    const QString size = m.captured(3);
    const QString rest = m.captured(5).trimmed();
    QString type;
    if (base == u"TEXT" || base == u"VARCHAR" || base == u"CHAR" || base == u"STRING")
        type = u"VARCHAR("_s + (size.isEmpty() ? u"255"_s : size) + u')';
    else if (base == u"NOTE" || base == u"MEMO" || base == u"LONGTEXT" || base == u"LONGCHAR")
        type = u"MEMO"_s;
    else if (base == u"COUNTER" || base == u"AUTOINCREMENT")
        type = u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    else if (base == u"DATETIME" || base == u"DATE" || base == u"TIME")
        type = u"DATETIME"_s;
    else if (base == u"DOUBLE" || base == u"FLOAT" || base == u"FLOAT8" || base == u"NUMBER" || base == u"SINGLE"
             || base == u"REAL" || base == u"FLOAT4" || base == u"CURRENCY" || base == u"MONEY")
        type = u"DOUBLE"_s;
    else if (base == u"INTEGER" || base == u"LONG" || base == u"INT" || base == u"INT4")
        type = u"INTEGER"_s;
    else if (base == u"SMALLINT" || base == u"SHORT" || base == u"INT2")
        type = u"SMALLINT"_s;
    else if (base == u"BYTE" || base == u"TINYINT")
        type = u"BYTE"_s;
    else if (base == u"BIT" || base == u"YESNO" || base == u"LOGICAL")
        type = u"BIT"_s;
    else
        type = base + m.captured(2).remove(u' ');
    return rest.isEmpty() ? type : type + u' ' + rest;
}

// Declared types compared as SQLite reads them: case and blanks do not matter.
QString typeKey(QString type)
{
    return type.remove(QRegularExpression(u"\\s+"_s)).toUpper();
}

// Column definitions split at the commas outside parentheses.
QStringList splitDefinitions(const QString& text)
{
    QStringList parts;
    int depth = 0;
    QString current;
    for (const QChar c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u',' && depth == 0) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

QString columnDefinition(const QString& def)
{
    static const QRegularExpression re(u"^(\\[[^\\]]+\\]|\"[^\"]+\"|\\S+)\\s+(.+)$"_s,
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QStringList constraints{u"CONSTRAINT"_s, u"PRIMARY"_s, u"UNIQUE"_s, u"CHECK"_s, u"FOREIGN"_s};
    const auto m = re.match(def);
    if (!m.hasMatch() || constraints.contains(m.captured(1).toUpper()))
        return def;
    return m.captured(1) + u' ' + sqliteType(m.captured(2));
}

// The real spelling of a table of `db`; PlatformError when there is none.
QString knownTable(sql::Database& db, const QString& name)
{
    for (const QString& t : db.tables())
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    throw PlatformError(u"Таблицю \"%1\" не знайдено в базі даних"_s.arg(name));
}

struct Column {
    QString name;
    QString type;
    bool notNull = false;
    int pk = 0; // position in the primary key, 0 when not part of it
};

// One of our own schemas, as the program ships it, in a database of its own: what a rebuilt
// table takes its defaults, counter and indexes from, and what fills a value a copied row leaves
// empty. The databases the migration works on may come from anywhere, so none of the SQL texts
// they hold is ever run by it.
sql::Database& shippedSchema(const QString& name)
{
    static QHash<QString, std::shared_ptr<sql::Database>> schemas;
    std::shared_ptr<sql::Database>& schema = schemas[name];
    if (!schema) {
        auto db = std::make_shared<sql::Database>();
        db->openInMemory();
        db->execScript(catalog::shippedSchema(name));
        schema = db;
    }
    return *schema;
}

// The spelling of `table` in `schema`, empty when it has no such table.
QString tableOf(sql::Database& schema, const QString& table)
{
    for (const QString& t : schema.tables())
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

// A declared type as SQLite reports it is only ever names and a size ("VARCHAR(10)", "DOUBLE");
// anything else is not a type the program gave, and is not written into a new table.
bool isPlainType(const QString& type)
{
    static const QRegularExpression re(
        u"^\\s*([A-Za-z_]\\w*(\\s+[A-Za-z_]\\w*)*)?\\s*(\\(\\s*[+-]?\\d+\\s*(,\\s*[+-]?\\d+\\s*)?\\))?\\s*$"_s);
    return re.match(type).hasMatch();
}

// Gives `table` the columns that `change` makes of its present ones, keeping its rows and its
// counter: SQLite cannot change a column's type or drop a column in place. Defaults and indexes
// are those of our schema's table of that name (none for a table it lacks); the table's own
// indexes and triggers go with the old table.
void rebuildTable(sql::Database& db, const QString& name, const std::function<void(QList<Column>&)>& change)
{
    const QString table = knownTable(db, name);
    sql::Database& schema = shippedSchema(u"Osoblyva"_s);
    const QString ours = tableOf(schema, table);
    const QString ourCreate =
        ours.isEmpty() ? QString()
                       : schema.scalar(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {ours})
                             .toString();
    const bool counters =
        db.scalar(u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"_s).toLongLong() > 0;
    const QVariant sequence =
        counters ? db.scalar(u"SELECT seq FROM sqlite_sequence WHERE name = ?"_s, {table}) : QVariant();
    // Our schema says whether the key counts on; a table it lacks keeps the counter it has.
    const bool autoIncrement =
        ours.isEmpty() ? !sequence.isNull()
                       : ourCreate.contains(QRegularExpression(u"\\bAUTOINCREMENT\\b"_s,
                                                               QRegularExpression::CaseInsensitiveOption));
    QHash<QString, QString> ourDefaults; // column (lower case) -> the default's SQL text in our schema
    if (!ours.isEmpty()) {
        const sql::QueryResult info = schema.query(u"PRAGMA table_info("_s + sql::quoteIdentifier(ours) + u')');
        for (const QVariantList& row : info.rows)
            if (const QVariant d = row.at(info.columnIndex(u"dflt_value"_s)); !d.isNull())
                ourDefaults.insert(row.at(info.columnIndex(u"name"_s)).toString().toLower(), d.toString());
    }

    QList<Column> columns;
    const sql::QueryResult info = db.query(u"PRAGMA table_info("_s + sql::quoteIdentifier(table) + u')');
    for (const QVariantList& row : info.rows) {
        Column c{row.at(info.columnIndex(u"name"_s)).toString(), row.at(info.columnIndex(u"type"_s)).toString(),
                 row.at(info.columnIndex(u"notnull"_s)).toLongLong() != 0,
                 int(row.at(info.columnIndex(u"pk"_s)).toLongLong())};
        if (!isPlainType(c.type))
            throw PlatformError(u"стовпець \"%1\" має незвичний оголошений тип"_s.arg(c.name));
        columns << c;
    }
    QStringList oldNames;
    for (const Column& c : columns)
        oldNames << c.name;

    change(columns);

    QStringList keys;
    for (const Column& c : columns)
        if (c.pk > 0)
            keys << sql::quoteIdentifier(c.name);
    QStringList defs;
    QStringList kept;
    for (const Column& c : columns) {
        QString def = sql::quoteIdentifier(c.name);
        if (!c.type.isEmpty())
            def += u' ' + c.type;
        if (c.notNull)
            def += u" NOT NULL"_s;
        if (c.pk > 0 && keys.size() == 1)
            def += autoIncrement ? u" PRIMARY KEY AUTOINCREMENT"_s : u" PRIMARY KEY"_s;
        if (const auto d = ourDefaults.constFind(c.name.toLower()); d != ourDefaults.cend())
            def += u" DEFAULT "_s + *d;
        defs << def;
        if (oldNames.contains(c.name, Qt::CaseInsensitive))
            kept << sql::quoteIdentifier(c.name);
    }
    if (keys.size() > 1)
        defs << u"PRIMARY KEY ("_s + keys.join(u", "_s) + u')';

    QStringList indexes; // our schema's, made again on the new table
    if (!ours.isEmpty())
        for (const QVariantList& row :
             schema.query(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"_s,
                          {ours})
                 .rows)
            indexes << row.at(0).toString();

    QString old = table + u"_vz_old"_s;
    while (db.hasTable(old))
        old += u'_';

    db.exec(u"SAVEPOINT vz_rebuild"_s);
    try {
        db.exec(u"ALTER TABLE "_s + sql::quoteIdentifier(table) + u" RENAME TO "_s + sql::quoteIdentifier(old));
        db.exec(u"CREATE TABLE "_s + sql::quoteIdentifier(table) + u" ("_s + defs.join(u", "_s) + u')');
        if (!kept.isEmpty())
            db.exec(u"INSERT INTO "_s + sql::quoteIdentifier(table) + u" ("_s + kept.join(u", "_s) + u") SELECT "_s
                    + kept.join(u", "_s) + u" FROM "_s + sql::quoteIdentifier(old));
        db.exec(u"DROP TABLE "_s + sql::quoteIdentifier(old));
        if (autoIncrement && !sequence.isNull()) {
            // The counter goes on from where it was, not from the largest id that is left.
            const qlonglong seq = qMax(sequence.toLongLong(),
                                       db.scalar(u"SELECT seq FROM sqlite_sequence WHERE name = ?"_s, {table}).toLongLong());
            db.exec(u"DELETE FROM sqlite_sequence WHERE name = ?"_s, {table});
            db.exec(u"INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"_s, {table, seq});
        }
        for (const QString& index : indexes)
            db.exec(index);
        db.exec(u"RELEASE vz_rebuild"_s);
    } catch (...) {
        sqlite3_exec(db.handle(), "ROLLBACK TO vz_rebuild; RELEASE vz_rebuild", nullptr, nullptr, nullptr);
        throw;
    }
}

int columnIndex(const QList<Column>& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw PlatformError(u"Стовпець \"%1\" не знайдено в таблиці бази даних"_s.arg(name));
}

void alterColumn(sql::Database& db, const QString& table, const QString& column, const QString& jetType)
{
    const QString type = sqliteType(jetType);
    if (type.contains(u"PRIMARY KEY"_s, Qt::CaseInsensitive))
        throw PlatformError(u"Стовпець \"%1\" не можна зробити лічильником"_s.arg(column));
    const QString real = knownTable(db, table);
    for (const sql::ColumnInfo& c : db.columns(real))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
            if (typeKey(c.declaredType) == typeKey(type))
                return; // already of that type
            rebuildTable(db, real, [&](QList<Column>& columns) { columns[columnIndex(columns, column)].type = type; });
            return;
        }
    throw PlatformError(u"Стовпець \"%1\" не знайдено в таблиці \"%2\""_s.arg(column, table));
}

void dropColumn(sql::Database& db, const QString& table, const QString& column)
{
    rebuildTable(db, table, [&](QList<Column>& columns) {
        columns.removeAt(columnIndex(columns, column));
        if (columns.isEmpty())
            throw PlatformError(u"Не можна вилучити єдиний стовпець \"%1\" таблиці \"%2\""_s.arg(column, table));
    });
}

const QString Ident = u"(\\[[^\\]]+\\]|\"[^\"]+\"|[^\\s(]+)"_s;

} // namespace

// ---- the special-information schema upgrade ----

const QStringList& OsoblyvaUpgradeStatements()
{
    static const QStringList statements = {
        u"alter table Titul_o alter column adr_www varchar(254)"_s,
        u"alter table Rozm_cp alter column vyd_cp varchar(4)"_s,
        u"alter table List_cp alter column vyd_cp varchar(4)"_s,
        u"alter table List_cp alter column typ_cp varchar(8)"_s,
        u"alter table List_cp alter column form_cp varchar(8)"_s,
        u"alter table Kredit_o alter column vd_kred varchar(2)"_s,
        u"alter table Zam_rip alter column vyd_io varchar(8)"_s,
        u"alter table Ufon_pr alter column sub_pryp varchar(2)"_s,
        u"alter table Trans_ia alter column vyd_is varchar(8)"_s,
        u"alter table Konv_is alter column vyd_scp varchar(8)"_s,
        u"alter table Konv_is alter column typ_ncp varchar(8)"_s,
        u"alter table Konv_is alter column vyd_ncp varchar(4)"_s,
        u"alter table list_cp drop column form_cp"_s,
        u"alter table kredit_o add column dt_od DateTime"_s,
        u"alter table pozyka drop column pdedrpou"_s,
        u"alter table pozyka drop column pd_drfo"_s,
        u"alter table pozyka drop column pd_post"_s,
        u"alter table pozyka drop column pd_adres"_s,
        u"alter table pozyka drop column pdstreet"_s,
        u"create table vlasn_tpr (e_edrpou  text(10), dat_pod datetime, nzp integer, dat_zmin datetime, dat_pov datetime, em_name text(255), kod_pers text(20), chast_do double, chast_po double, zmist note, id counter)"_s,
        u"alter table person_o add column rozm_pa double"_s,
        u"create table deal_ba (id counter, e_edrpou  text(10), dat_pod datetime, decdt datetime, [value] double, assets double, weight double, zmist note)"_s,
        u"create table deal_bc (id counter, e_edrpou  text(10), dat_pod datetime, decdt datetime, [value] double, assets double, weight double, zmist note)"_s,
        u"create table deal_wi (id counter, e_edrpou  text(10), dat_pod datetime, decdt datetime, [value] double, assets double, weight double, zmist note)"_s,
        u"create table debtguar (id counter, e_edrpou  text(10), dat_pod datetime, issregdt datetime, issregnu text(100), issvol double, guartype text(1), old_endd datetime, old_name text(254), old_edrp text(12), old_addr text(254), new_dt datetime, new_name text(254), new_edrp text(12), new_addr text(254), zmist note)"_s,
        u"create table divpaydc (id counter, e_edrpou  text(10), dat_pod datetime, eventdt datetime, divvol double, paystd datetime, payfid datetime, payway text(1), zmist note)"_s,
        u"create table dmgsproc (id counter, e_edrpou  text(10), dat_pod datetime, eventdt datetime, casenum text(100), decdt datetime, claimnam text(254), zmist note)"_s,
        u"create table jsctyp_o (id counter, e_edrpou  text(10), dat_pod datetime, typ_dat text(10), doc_date datetime, doc_unit text(255), name_old text(255), name_new text(255), zmist note)"_s,
        u"alter table vlasn_tpr add column pov_typ byte"_s,
        u"update vlasn_tpr set pov_typ = 10 where pov_typ is null"_s,
        u"create table vlasn (e_edrpou  text(10), dat_pod datetime, nzp integer, dat_pov datetime, pov_typ byte, em_name text(255), kod_pers text(20), chast_do double, chast_po double, zmist note, id counter)"_s,
        u"alter table List_cp add column isin text(12)"_s,
        u"create table holdagr (id counter, e_edrpou  text(10), dat_pod datetime, zmist note)"_s,
        u"create table chartch (id counter, e_edrpou  text(10), dat_pod datetime, zmist note)"_s,
        u"create table chartbo (id counter, e_edrpou  text(10), dat_pod datetime, zmist note)"_s,
        u"create table vykupos (id counter, e_edrpou  text(10), dat_pod datetime, dt_zar datetime, action text(1), kilk_ak double, faceval double, dt_ak datetime, ns_ak text(20), org_ak text(254), isin text(12), ch_st_ak double, zmist note)"_s,
        u"create table fundch (id counter, e_edrpou  text(10), dat_pod datetime, dat_gos datetime, statut_pr double, statut_d double, statut_cr double, statut_dw text(255), vtsh_qty double, vtsh_pct double, zmist note)"_s,
        u"alter table deal_bc add column docurl text(255)"_s,
        u"alter table deal_wi add column ent_typ text(2)"_s,
        u"alter table deal_wi add column ent_name text(255)"_s,
        u"alter table deal_wi add column int_typ text(2)"_s,
        u"alter table deal_wi add column iafl_typ text(2)"_s,
        u"alter table deal_wi add column iafl_with text(255)"_s,
        u"alter table deal_wi add column docurl text(255)"_s,
        u"create table holdchctl (id counter, holdch_nn integer, holdch_id integer, ctl_name text(255), ctl_idcd text(255), vsh_pct double, vrt_pct double, vfi_pct double, vrt_all double)"_s,
        u"create table holdchctl_t (id counter, holdch_nn integer, holdch_id integer, ctl_name text(255), ctl_idcd text(255), vsh_pct double, vrt_pct double, vfi_pct double, vrt_all double)"_s,
        u"create table holdch (id counter, e_edrpou text(10), dat_pod datetime, nn integer, reason text(1), ctl_name text(255), ctl_idcd text(255), ctl_addr text(255), chdate datetime, vsh_pct double, vrt_pct double, vfi_pct double, vrt_all double, vallsh double, vsh_pct_p double, vrt_pct_p double, vfi_pct_p double, vrt_all_p double, vallsh_p double, vsh_typ text(255), vsh_isin text(12), vsh_bsdt text(1), vsh_owtyp text(1), vsh_qty double, vrt_typ text(255), vrt_isin text(12), vrt_bsdt text(1), vrt_owtyp text(1), vrt_qty double, vop_typ text(255), vop_exp datetime, vop_bsdt text(1), vop_owtyp text(1), vop_qty double, vop_pct double, vri_typ text(255), vri_exp datetime, vri_bas text(1), vri_bsdt text(1), vri_owtyp text(1), vri_stl text(1), vri_qty double, vri_pct double, pxy_name text(255), pxy_idcd text(255), pxy_vqty double, pxy_vpct double, pxy_ends datetime, opys note)"_s,
        u"alter table titul_o add column e_obl text(5)"_s,
        u"alter table titul_o add column arm_name text(255)"_s,
        u"alter table titul_o add column arm_edrpou text(12)"_s,
        u"alter table titul_o add column arm_cont text(3)"_s,
        u"alter table titul_o add column arm_licnum text(20)"_s,
        u"alter table titul_o add column regdate datetime"_s,
        u"alter table titul_o add column regnum text(50)"_s,
        u"alter table holdch add column vro_pct double"_s,
        u"alter table holdch add column vro_pct_p double"_s,
        u"create table brdfeerp (id counter, e_edrpou  text(10), dat_pod datetime, org_name text(100), eventdt datetime, zvit note, discl_apa text(1), discl_ws text(1), zmist note)"_s,
        u"create table website (id counter, e_edrpou  text(10), dat_pod datetime, ws_old text(255), eventdt datetime, ws_new text(255), zmist note)"_s,
        u"alter table titul_o add column apa_name text(255)"_s,
        u"alter table titul_o add column apa_edrpou text(12)"_s,
        u"alter table titul_o add column apa_cont text(3)"_s,
        u"alter table titul_o add column apa_licnum text(20)"_s,
        u"alter table sanacia add column dat_uhs datetime"_s,
        u"alter table divpaydc add column divpersh double"_s,
        u"alter table person_o alter column posada text(254)"_s,
        u"alter table titul_o alter column e_obl text(19)"_s,
        u"alter table titul_o add column tab_name text(20)"_s,
    };
    return statements;
}

void DoNothing()
{
}

void RunOsoblyvaDbQuery(sql::Database& db, const QString& Statement)
{
    const auto opts = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression alter(u"^\\s*alter\\s+table\\s+"_s + Ident + u"\\s+alter\\s+column\\s+"_s + Ident
                                              + u"\\s+(.+?)\\s*;?\\s*$"_s,
                                          opts);
    static const QRegularExpression drop(
        u"^\\s*alter\\s+table\\s+"_s + Ident + u"\\s+drop\\s+(?:column\\s+)?"_s + Ident + u"\\s*;?\\s*$"_s, opts);
    static const QRegularExpression add(u"^\\s*alter\\s+table\\s+"_s + Ident + u"\\s+add\\s+(?:column\\s+)?"_s + Ident
                                            + u"\\s+(.+?)\\s*;?\\s*$"_s,
                                        opts);
    static const QRegularExpression create(u"^\\s*create\\s+table\\s+"_s + Ident + u"\\s*\\((.*)\\)\\s*;?\\s*$"_s, opts);

    if (const auto a = alter.match(Statement); a.hasMatch()) {
        alterColumn(db, unquote(a.captured(1)), unquote(a.captured(2)), a.captured(3));
    } else if (const auto d = drop.match(Statement); d.hasMatch()) {
        dropColumn(db, unquote(d.captured(1)), unquote(d.captured(2)));
    } else if (const auto n = add.match(Statement); n.hasMatch()) {
        db.exec(u"ALTER TABLE "_s + sql::quoteIdentifier(unquote(n.captured(1))) + u" ADD COLUMN "_s + sql::quoteIdentifier(unquote(n.captured(2)))
                + u' ' + sqliteType(n.captured(3)));
    } else if (const auto c = create.match(Statement); c.hasMatch()) {
        QStringList defs;
        for (const QString& def : splitDefinitions(c.captured(2)))
            defs << columnDefinition(def);
        db.exec(u"CREATE TABLE "_s + sql::quoteIdentifier(unquote(c.captured(1))) + u" ("_s + defs.join(u", "_s) + u')');
    } else {
        db.exec(Statement); // written as SQLite has it
    }
}

void RunOsoblyvaDbQuerySilent(sql::Database& db, const QString& Statement)
{
    try {
        RunOsoblyvaDbQuery(db, Statement);
    } catch (const PlatformError&) {
        DoNothing(); // its change is already there, or its table is not
    }
}

void UpdateOsoblyvaDb(sql::Database& db)
{
    sql::Transaction transaction(db);
    for (const QString& statement : OsoblyvaUpgradeStatements()) {
        RunOsoblyvaDbQuerySilent(db, statement);
        // A fault that makes SQLite give up the whole transaction (a full disk) ends the
        // upgrade: what ran so far is undone, and nothing runs outside the transaction.
        if (sqlite3_get_autocommit(db.handle()))
            return;
    }
    transaction.commit();
}

void UpdateOsoblyvaDb()
{
    const QString file = Folders::GetOsoblyvaDbPath();
    Link link(&osoblyvaConnection, &osoblyvaModule);
    sql::Database* db = nullptr;
    try {
        db = &link.open(toPath(file));
    } catch (const PlatformError&) {
        DoNothing(); // no database to upgrade: every statement would fail
        return;
    }
    try {
        UpdateOsoblyvaDb(*db);
    } catch (const PlatformError&) {
        DoNothing(); // the transaction could not be begun or committed: the database stays as it was
    }
    link.close();
    if (DataModules::exist())
        dmOsoblyva().pointOsoblyva();
}

QString OsoblyvaKindTable(sql::Database& osoblyvaDb, const QString& tabName)
{
    if (tabName.trimmed().isEmpty())
        return {};
    for (const QString& t : osoblyvaDb.tables())
        if (t.compare(tabName, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

// ---- the reference database ----

namespace {

// A statement that fails while its transaction stands is this row's refusal (a unique key, a
// required value, a check, a value the new column cannot take); a fault of the database itself
// (disk, file, lock, memory) is no row's, and ends the copy.
bool isRowRefusal(sql::Database& db)
{
    if (sqlite3_get_autocommit(db.handle()))
        return false; // SQLite gave the transaction up
    switch (sqlite3_errcode(db.handle())) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERNAL:
    case SQLITE_AUTH:
        return false;
    default:
        return true;
    }
}

// Why the new database refused a row, in the user's words.
QString refusalReason(sql::Database& db)
{
    switch (sqlite3_extended_errcode(db.handle())) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return u"такий запис у новій базі вже є"_s;
    case SQLITE_CONSTRAINT_NOTNULL:
        return u"у записі не заповнено значення, обов'язкове в новій базі"_s;
    case SQLITE_CONSTRAINT_CHECK:
        return u"значення запису не відповідає вимогам нової бази"_s;
    default:
        return u"нова база не приймає цей запис"_s;
    }
}

// A register row as the user knows it: the register, then the values that tell the row apart.
QString describeRegisterRow(const QString& table, const sql::QueryResult& rows, const QVariantList& row)
{
    struct Register {
        QString table;
        QString name;
        QStringList fields;
    };
    static const QList<Register> registers{
        {u"Emitent"_s, u"реєстр емітентів"_s, {u"em_edrpou"_s, u"em_name"_s}},
        {u"LastOpened"_s, u"останній відкритий звіт"_s, {u"em_edrpou"_s, u"r_type"_s}},
        {u"Report"_s,
         u"реєстр звітів"_s,
         {u"r_edrpou"_s, u"r_zvit_god"_s, u"r_zvit_kv"_s, u"r_dat_pod"_s, u"r_path"_s}},
        {u"PIE"_s,
         u"реєстр повідомлень про суб'єктів аудиторської діяльності"_s,
         {u"id"_s, u"D_EDRPOU"_s, u"D_NAME"_s}},
        {u"EDocs"_s, u"журнал реєстрації електронних документів"_s, {u"ed_edrpou"_s, u"ed_regnum"_s}},
        {u"PIE_DP"_s,
         u"юридичні особи повідомлень про суб'єктів аудиторської діяльності"_s,
         {u"pie_id"_s, u"dp_id"_s, u"dp_name"_s}},
        {u"PIE_DP_t"_s,
         u"юридичні особи повідомлень про суб'єктів аудиторської діяльності"_s,
         {u"pie_id"_s, u"dp_id"_s, u"dp_name"_s}},
        {u"PIE_AUD"_s, u"аудитори повідомлень про суб'єктів аудиторської діяльності"_s, {u"pie_id"_s, u"AUD_NAME"_s}},
    };
    QString name = table;
    QStringList fields;
    for (const Register& r : registers)
        if (r.table.compare(table, Qt::CaseInsensitive) == 0) {
            name = r.name;
            fields = r.fields;
        }
    QStringList values;
    for (const QString& field : fields) {
        const int i = rows.columnIndex(field);
        if (i < 0 || data::values::isBlank(row.at(i)))
            continue;
        const QVariant& v = row.at(i);
        const QDateTime date = field.startsWith(u"r_dat"_s) ? data::values::toDateTime(v) : QDateTime();
        values << (date.isValid() ? fmt::FormatDateTime(u"dd.mm.yyyy"_s, date) : v.toString());
    }
    return values.isEmpty() ? name : name + u": "_s + values.join(u", "_s);
}

} // namespace

namespace {

// The rows of a register of the user's database; none when the table cannot be read (an older
// database without it). Only a table is read: a view of the same name would be the old file's own SQL.
sql::QueryResult ReadOldRefTable(sql::Database& oldDb, const QString& Table)
{
    if (!oldDb.hasTable(Table))
        return {};
    try {
        return oldDb.query(u"select * from "_s + sql::quoteIdentifier(Table));
    } catch (const PlatformError&) {
        return {}; // an older database without the table
    }
}

// Whether `column` of our schema's `table` is a counter, numbering the rows of the database it is in.
bool isCounter(sql::Database& schema, const QString& table, const QString& column)
{
    const QString ours = tableOf(schema, table);
    if (ours.isEmpty())
        return false;
    const QString create =
        schema.scalar(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {ours}).toString();
    if (!create.contains(QRegularExpression(u"\\bAUTOINCREMENT\\b"_s, QRegularExpression::CaseInsensitiveOption)))
        return false;
    for (const sql::ColumnInfo& c : schema.columns(ours))
        if (c.primaryKey && c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Puts the rows read from a register of the user's database into the new one in place of the rows
// it brought: a new database's own issuers, reports or notices would show in the user's lists, and
// its notices' ids would join the user's legal persons and auditors to them. Its counter starts
// afresh, so that the user's rows are numbered as the new database numbers a register of its own.
QStringList WriteRefRows(sql::Database& newDb, const QString& Table, const sql::QueryResult& rows)
{
    const QString table = sql::quoteIdentifier(Table);
    newDb.exec(u"DELETE FROM "_s + table);
    if (newDb.scalar(u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"_s)
            .toLongLong()
        > 0)
        newDb.exec(u"DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"_s, {Table});
    if (rows.rows.isEmpty())
        return {};
    // Where the old database gives no declared type, the new table's column says the kind.
    QHash<QString, QString> newTypes;
    for (const sql::ColumnInfo& c : newDb.columns(Table))
        newTypes.insert(c.name.toLower(), c.declaredType);

    // A value the row leaves empty takes our schema's default (none: NULL), never a default text
    // of the new file; the key that numbers the rows is left to the new database.
    QList<std::pair<QString, QVariant>> ourDefaults;
    sql::Database& schema = shippedSchema(u"Reference"_s);
    if (const QString ours = tableOf(schema, Table); !ours.isEmpty()) {
        const sql::QueryResult info = schema.query(u"PRAGMA table_info("_s + sql::quoteIdentifier(ours) + u')');
        for (const QVariantList& row : info.rows) {
            const QString name = row.at(info.columnIndex(u"name"_s)).toString();
            if (row.at(info.columnIndex(u"pk"_s)).toLongLong() > 0 || !newTypes.contains(name.toLower()))
                continue;
            const QVariant text = row.at(info.columnIndex(u"dflt_value"_s));
            ourDefaults.append({name, text.isNull() ? QVariant() : schema.scalar(u"SELECT "_s + text.toString())});
        }
    }

    QList<bool> numbered; // the columns the new database numbers itself
    for (const QString& name : rows.columns)
        numbered << isCounter(schema, Table, name);

    QStringList refused;
    for (const QVariantList& row : rows.rows) {
        QStringList names;
        QStringList marks;
        QVariantList values;
        for (int i = 0; i < rows.columns.size(); ++i) {
            const QString& name = rows.columns.at(i);
            const QVariant& value = row.at(i);
            if (numbered.at(i) || data::values::isBlank(value))
                continue; // the new database numbers its rows; an empty value takes the new default
            QString declared = rows.declaredTypes.value(i);
            if (declared.isEmpty())
                declared = newTypes.value(name.toLower());
            const data::FieldKind kind = data::values::fieldFromDeclared(name, declared, false).kind;
            names << sql::quoteIdentifier(name);
            marks << u"?"_s;
            values << (kind == data::FieldKind::Other ? value
                                                      : data::values::toSql(kind, data::values::normalize(kind, value)));
        }
        if (names.isEmpty())
            continue;
        for (const auto& [name, value] : ourDefaults)
            if (!names.contains(sql::quoteIdentifier(name), Qt::CaseInsensitive)) {
                names << sql::quoteIdentifier(name);
                marks << u"?"_s;
                values << value;
            }
        try {
            newDb.exec(u"insert into "_s + table + u" ("_s + names.join(u", "_s) + u") values ("_s + marks.join(u", "_s)
                           + u')',
                       values);
        } catch (const PlatformError&) {
            if (!isRowRefusal(newDb))
                throw;
            refused << describeRegisterRow(Table, rows, row) + u" ("_s + refusalReason(newDb) + u')';
        }
    }
    return refused;
}

} // namespace

QStringList DownloadOldRefTable(sql::Database& oldDb, sql::Database& newDb, const QString& Table)
{
    return WriteRefRows(newDb, Table, ReadOldRefTable(oldDb, Table));
}

void UpdateReferenceDb()
{
    if (DataModules::exist())
        dmGeneral().pointReference();
}

const QStringList& ReferenceUserTables()
{
    static const QStringList tables{u"Emitent"_s, u"LastOpened"_s, u"Report"_s,   u"EDocs"_s,
                                    u"PIE"_s,     u"PIE_DP"_s,     u"PIE_DP_t"_s, u"PIE_AUD"_s};
    return tables;
}

namespace {

bool isUserTable(const QString& table)
{
    return ReferenceUserTables().contains(table, Qt::CaseInsensitive);
}

// Rows put in an order of their own values, so that two tables' rows compare whatever order
// they lie in.
void sortRows(QList<QVariantList>& rows)
{
    // Each row's key is made once, not at every comparison.
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (const QVariant& v : rows.at(i))
            cells << (v.isNull() ? u"\\N"_s : v.toString());
        keys.append({cells.join(QChar(0x1f)), i});
    }
    std::sort(keys.begin(), keys.end());
    QList<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (const auto& [key, i] : keys)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

// The rows of `columns` of `table`, sorted; at most `most` + 1 of them are read, so that a table
// far larger than ours is told from ours without reading it whole.
QList<QVariantList> tableRows(sql::Database& db, const QString& table, const QStringList& columns, qsizetype most)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted << sql::quoteIdentifier(c);
    QList<QVariantList> rows = db.query(u"select "_s + quoted.join(u", "_s) + u" from "_s
                                            + sql::quoteIdentifier(table) + u" limit ?"_s,
                                        {qlonglong(most) + 1})
                                   .rows;
    sortRows(rows);
    return rows;
}

// The shipped a_FormList rows with each older item's flag as its section's record states it.
void fillFormListFlags(const QStringList& columns, QList<QVariantList>& rows)
{
    const int kind = int(columns.indexOf(u"e_type"_s));
    const int number = int(columns.indexOf(u"form_num"_s));
    const int flag = int(columns.indexOf(u"zmist_field"_s));
    if (kind < 0 || number < 0 || flag < 0)
        return;
    for (QVariantList& row : rows) {
        const QString f = row[kind].toInt() == older::KindIssuer ? older::IssuerFlag(row[number].toInt()) : QString();
        row[flag] = f.isEmpty() ? QVariant() : QVariant(f);
    }
}

// Whether `table` of `db` holds a row, read without reading its rows.
bool holdsRows(sql::Database& db, const QString& table)
{
    return !db.query(u"select 1 from "_s + sql::quoteIdentifier(table) + u" limit 1"_s).rows.isEmpty();
}

// A table of our schema that the working copy lacks, or the columns of it that it lacks, made
// from the schema the program was built with.
void makeShippedShape(sql::Database& db, const QString& table, const QList<sql::ColumnInfo>& shipped)
{
    if (!db.hasTable(table)) {
        QStringList defs;
        for (const sql::ColumnInfo& c : shipped)
            defs << sql::quoteIdentifier(c.name) + u' ' + (isPlainType(c.declaredType) ? c.declaredType : QString());
        db.exec(u"create table "_s + sql::quoteIdentifier(table) + u" ("_s + defs.join(u", "_s) + u')');
        return;
    }
    const QString own = knownTable(db, table);
    QStringList present;
    for (const sql::ColumnInfo& c : db.columns(own))
        present << c.name.toLower();
    for (const sql::ColumnInfo& c : shipped)
        if (!present.contains(c.name.toLower()))
            db.exec(u"alter table "_s + sql::quoteIdentifier(own) + u" add column "_s + sql::quoteIdentifier(c.name)
                    + u' ' + (isPlainType(c.declaredType) ? c.declaredType : QString()));
}

// Gives `table` of the working copy `db` the rows of the program's database `shipped`, where they
// differ. True when it changed the table.
bool UpdateReferenceTable(sql::Database& shipped, sql::Database& db, const QString& table)
{
    const QList<sql::ColumnInfo> columnInfo = shipped.columns(table);
    makeShippedShape(db, table, columnInfo);
    const QString own = knownTable(db, table);
    // The contents items are the program's own and follow it; a classifier the copy already
    // holds stays as it is, since a drop-in may have brought newer rows than the program ships
    // (so its rows are neither read nor compared).
    const bool formList = table.compare(u"a_FormList"_s, Qt::CaseInsensitive) == 0;
    if (!formList && holdsRows(db, own))
        return false;
    QStringList columns;
    for (const sql::ColumnInfo& c : columnInfo)
        columns << c.name;
    QList<QVariantList> rows = tableRows(shipped, table, columns, std::numeric_limits<int>::max() - 1);
    if (formList) {
        fillFormListFlags(columns, rows);
        sortRows(rows);
        if (tableRows(db, own, columns, rows.size()) == rows)
            return false;
    }
    db.exec(u"delete from "_s + sql::quoteIdentifier(own));
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << sql::quoteIdentifier(c);
        marks << u"?"_s;
    }
    const QString insert = u"insert into "_s + sql::quoteIdentifier(own) + u" ("_s + quoted.join(u", "_s)
                         + u") values ("_s + marks.join(u", "_s) + u')';
    for (const QVariantList& row : rows)
        db.exec(insert, row);
    return true;
}

} // namespace

QStringList UpdateReferenceRows()
{
    const QString working = Folders::GetReferenceDbPath();
    const auto programDb = fileIn(Folders::GetProgramDbFolderPath(), u"Reference.mdb"_s);
    if (!programDb || !inUserDbFolder(working) || !QFileInfo::exists(working))
        return {};
    sql::Database shipped;
    shipped.open(*programDb, DbPasswordSource());
    sql::Database db;
    try {
        db.open(toPath(working), DbPasswordSource());
        db.tables();
    } catch (const PlatformError&) {
        return {}; // a working copy that cannot be read is told as the main window reads it
    }
    sql::limitForOutsideFile(db);
    // A table of the working copy that is not as the program expects it (a view, a constraint,
    // an index or a column of its own that refuses the shipped rows) keeps the rows it has; the
    // others are brought up to date all the same. One whose refusal gives the whole transaction
    // up (a conflict clause of its own) is left out of the next attempt.
    QStringList notAsExpected;
    for (bool again = true; again;) {
        again = false;
        sql::Transaction transaction(db);
        bool changed = false;
        for (const QString& table : shipped.tables()) {
            if (isUserTable(table) || notAsExpected.contains(table))
                continue;
            if (!holdsRows(shipped, table))
                continue; // the program ships no rows there: a user's copy keeps what it was given
            db.exec(u"savepoint vz_table"_s);
            try {
                changed = UpdateReferenceTable(shipped, db, table) || changed;
                db.exec(u"release vz_table"_s);
            } catch (const PlatformError&) {
                if (sqlite3_get_autocommit(db.handle())) {
                    // SQLite gave the whole transaction up: nothing was changed. Only a
                    // constraint of the table's own does that to one table alone.
                    if ((sqlite3_errcode(db.handle()) & 0xFF) != SQLITE_CONSTRAINT)
                        throw;
                    notAsExpected << table;
                    again = true;
                    break;
                }
                db.exec(u"rollback to vz_table"_s);
                db.exec(u"release vz_table"_s);
                notAsExpected << table;
            }
        }
        if (!again && changed)
            transaction.commit();
    }
    notAsExpected.sort(Qt::CaseInsensitive);
    return notAsExpected;
}

// ---- for tests ----

namespace {

ReferenceStepProbe& probe()
{
    static ReferenceStepProbe p;
    return p;
}

bool goOn(ReferenceStep step)
{
    return !probe() || probe()(step);
}

enum class Outcome {
    Done,    // committed with every row of the user's
    Refused, // the new database refused rows, or gave the copy up for a reason of its own: `why` says which
    Failed,  // a fault of the disk or the folder, or of the user's database: `why` says which, if it can
    Stopped
};

// A fault of the new database's that is its own (its data, its schema, the work its SQL asks)
// rather than the disk's, the folder's or the memory's.
bool isFaultOfTheFile(int code)
{
    switch (code & 0xFF) {
    case SQLITE_CONSTRAINT:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_INTERRUPT:
    case SQLITE_SCHEMA:
    case SQLITE_RANGE:
        return true;
    default:
        return false;
    }
}

// Why the disk or the folder kept the copy from being made, in the user's words.
QString environmentReason(int code)
{
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return u"бракує місця на диску"_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"базу даних зайняла інша програма"_s;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return u"немає доступу до теки бази даних"_s;
    default:
        return u"помилка читання або запису диска"_s;
    }
}

QString fileFaultReason(sql::Database& db, int code)
{
    switch (code & 0xFF) {
    case SQLITE_CONSTRAINT:
        return refusalReason(db);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return u"базу даних пошкоджено"_s;
    case SQLITE_INTERRUPT:
        return u"запис потребує більше обчислень, ніж допустимо для бази даних ззовні"_s;
    default:
        return u"помилка в запиті до бази даних"_s;
    }
}

// Copies the registers of `userDb` into a fresh copy of `dropIn` under the working name, in one
// transaction. Done when it committed with every row; otherwise `why` says what kept it.
Outcome FillWorkingCopy(const fs::path& userDb, const fs::path& dropIn, const fs::path& working, QString& why)
{
    removeDatabaseFile(working);
    if (!Folders::CopyFileDbf(fromPath(dropIn), fromPath(working), false))
        return Outcome::Failed;
    if (!goOn(ReferenceStep::WorkingCopyMade))
        return Outcome::Stopped;

    Link oldLink(&oldReference, &generalModule);
    Link newLink(&newReference, &generalModule);
    // The user's rows are read whole before the new database is written, so that a fault on the
    // way is known to be the user's database's or the new one's.
    QList<sql::QueryResult> registers;
    try {
        sql::Database& oldDb = oldLink.open(userDb);
        sql::limitForOutsideFile(oldDb);
        for (const QString& table : ReferenceUserTables())
            registers << ReadOldRefTable(oldDb, table);
    } catch (const PlatformError& e) {
        why = e.message();
        return Outcome::Failed;
    }
    oldLink.close();
    sql::Database* newDb = nullptr;
    QStringList refused;
    std::optional<sql::Transaction> transaction; // rolled back after the fault is read
    try {
        newDb = &newLink.open(working);
        sql::limitForOutsideFile(*newDb);
        transaction.emplace(*newDb);
        for (qsizetype i = 0; i < registers.size(); ++i)
            refused += WriteRefRows(*newDb, ReferenceUserTables().at(i), registers.at(i));
        if (!goOn(ReferenceStep::RowsCopied))
            return Outcome::Stopped; // closing the connection rolls the copy back
        if (!refused.isEmpty()) {
            why = u"до неї не вдалося перенести записи попередньої бази:\n"_s + refused.join(u'\n');
            return Outcome::Refused;
        }
        transaction->commit();
    } catch (const PlatformError&) {
        const int code = newDb && newDb->handle() ? sqlite3_extended_errcode(newDb->handle()) : SQLITE_CANTOPEN;
        if (isFaultOfTheFile(code)) {
            why = u"вона не приймає записи попередньої бази ("_s + fileFaultReason(*newDb, code) + u')';
            return Outcome::Refused;
        }
        why = environmentReason(code);
        return Outcome::Failed;
    }
    newLink.close();
    return goOn(ReferenceStep::Committed) ? Outcome::Done : Outcome::Stopped;
}

// The swap after a committed copy: the user's database set aside, the drop-in removed, the
// ready copy in place. A failed step undoes what it can, so the user's database stays in use.
// The set-aside copy when the user's database ends set aside.
std::optional<fs::path> SwapIn(const QString& dir, const fs::path& userDb, const fs::path& dropIn,
                               const fs::path& working)
{
    const fs::path ready = pathIn(dir, ReferenceReadyName());
    removeDatabaseFile(ready);
    if (!renameFile(working, ready)) {
        removeDatabaseFile(working);
        return std::nullopt;
    }
    if (!goOn(ReferenceStep::Ready))
        return std::nullopt;
    const fs::path setAside = setAsidePath(dir, u"Reference_"_s);
    if (!renameFile(userDb, setAside)) {
        removeDatabaseFile(ready);
        return std::nullopt;
    }
    if (!goOn(ReferenceStep::SetAside))
        return setAside;
    if (!removeFile(dropIn)) {
        // Left in place, the drop-in would be taken again over the adopted database.
        if (renameFile(setAside, userDb)) {
            removeDatabaseFile(ready);
            return std::nullopt;
        }
        return setAside;
    }
    if (!goOn(ReferenceStep::DropInRemoved))
        return setAside;
    // A failure here leaves the ready copy for the next start to finish with.
    if (renameFile(ready, pathIn(dir, u"Reference.mdb"_s)))
        goOn(ReferenceStep::Swapped);
    return setAside;
}

// A swap that a crash cut short. The ready copy holds the user's registers; while the drop-in
// and the user's database are both still there the swap had not begun, so the copy is dropped
// and the adoption starts again (the drop-in, which was copied and committed into without harm,
// goes back to its own name to be taken afresh). True when it finished one.
bool FinishInterruptedSwap(const QString& dir)
{
    const fs::path ready = pathIn(dir, ReferenceReadyName());
    if (!fileExists(ready))
        return false;
    auto dropIn = fileIn(dir, ReferenceTakingName());
    if (!dropIn)
        dropIn = fileIn(dir, u"Reference.mdx"_s);
    const auto userDb = fileIn(dir, u"Reference.mdb"_s);
    if (dropIn && userDb) {
        removeDatabaseFile(ready);
        if (!fileExists(ready))
            renameFile(*dropIn, pathIn(dir, u"Reference.mdx"_s));
        return false;
    }
    if (dropIn && !removeFile(*dropIn))
        return true;
    if (userDb && !renameFile(*userDb, setAsidePath(dir, u"Reference_"_s)))
        return true;
    renameFile(ready, pathIn(dir, u"Reference.mdb"_s));
    return true;
}

// A drop-in that is not taken, set aside as {schemaName}_{yyyymmddhhnnss}.mdx so that no later
// start takes it again; the message says why and names where it lies.
QString SetDropInAside(const QString& dir, const fs::path& dropIn, const QString& schemaName, const QString& why)
{
    const fs::path aside = setAsidePath(dir, schemaName + u'_', u".mdx"_s);
    const QString lies = renameFile(dropIn, aside) ? fromPath(aside) : fromPath(dropIn);
    return u"Нову базу даних %1.mdx не прийнято: %2.\nФайл бази даних залишено як\n%3"_s.arg(schemaName, why, lies);
}

// What the judgement of a drop-in found.
struct Judgement {
    enum { Take, SetAside, Later } verdict = Take;
    QString message; // for SetAside: why, and where the drop-in now lies
};

// Whether the bytes of `file` can be read at all: a drop-in that cannot be opened although they
// can is refused for what it holds, not for the disk.
bool readable(const fs::path& file)
{
    QFile f(fromPath(file));
    return f.open(QIODevice::ReadOnly) && (f.size() == 0 || !f.read(1).isEmpty());
}

// A drop-in judged before the program copies or opens it: its pages checked and its schema read by
// a process of its own and held to ours. One refused for what the file holds is set aside under
// the name `placed` gave it; one that cannot be read for the disk's sake waits for a later start.
Judgement JudgeDropIn(const QString& dir, const fs::path& dropIn, const QString& schemaName)
{
    const sql::ForeignSchema found = sql::readForeignSchema(dropIn, DbPasswordSource());
    // Still being written, held by another program, or not read for the machine's sake.
    if (found.state == sql::ForeignSchema::State::Busy || found.state == sql::ForeignSchema::State::Unfinished)
        return {Judgement::Later, {}};
    QString fault;
    if (found.state == sql::ForeignSchema::State::Refused) {
        if (!readable(dropIn))
            return {Judgement::Later, {}};
        fault = u"файл пошкоджено, він не є базою даних програми або пароль бази даних інший"_s;
    } else {
        // A new version's reference database has every table of ours; an older special-information
        // database is upgraded to ours once taken.
        fault = sql::foreignSchemaFault(found, shippedSchema(schemaName), schemaName == u"Reference");
    }
    if (fault.isEmpty())
        return {};
    return {Judgement::SetAside, SetDropInAside(dir, dropIn, schemaName, fault)};
}

void ReplaceWithDropIn(const QString& dir, const QString& name, const QString& programFolder, bool upgrade)
{
    const QString base = name.left(name.lastIndexOf(u'.'));
    const auto dropIn = fileIn(dir, base + u".mdx"_s);
    if (!dropIn)
        return;
    // Judged whatever the folders hold: one taken later, or when the program folder lacks its
    // copy, must be sound, and one set aside for a fault is told.
    const Judgement judged = JudgeDropIn(dir, *dropIn, base);
    if (judged.verdict == Judgement::SetAside)
        msg::error(judged.message);
    if (judged.verdict != Judgement::Take) {
        // The user's own database still takes this version's structure.
    } else if (fileIn(dir, name)) {
        renameFile(*dropIn, setAsidePath(dir, base + u'_'));
    } else if (fileIn(programFolder, name)) {
        if (Folders::myCopyFile(name, programFolder, dir, true))
            renameFile(*dropIn, setAsidePath(dir, base + u'_'));
    } else {
        renameFile(*dropIn, pathIn(dir, name));
    }
    // The program's empty copy is at the upgraded structure already, and may not be writable.
    if (upgrade && inUserDbFolder(Folders::GetOsoblyvaDbPath()))
        UpdateOsoblyvaDb();
}

// A copy of the program's empty database when the user has none; a failed copy is not
// reported (the program then works on the program folder's copy, and the next start retries).
void ProvideUserDatabase(const QString& name, const QString& programFolder, const QString& userFolder)
{
    Folders::myCopyFile(name, programFolder, userFolder, false);
}

} // namespace

ReferenceStepProbe setReferenceStepProbe(ReferenceStepProbe p)
{
    std::swap(probe(), p);
    return p;
}

QString ReferenceWorkingName()
{
    return u"Reference.mdx.tmp"_s;
}

QString ReferenceReadyName()
{
    return u"Reference.mdb.new"_s;
}

QString ReferenceTakingName()
{
    return u"Reference.mdx.taking"_s;
}

// ---- the drop-ins ----

void HandleOsoblyvaDropIn()
{
    ReplaceWithDropIn(Folders::GetUserFilesDbFolderPath(), u"Osoblyva.mdb"_s, Folders::GetProgramOsoblyvaFolderPath(),
                      true);
}

void HandleJurfactDropIn()
{
    ReplaceWithDropIn(Folders::GetUserFilesDbFolderPath(), u"JurFact.mdb"_s, Folders::GetProgramJurfactFolderPath(),
                      false);
}

void HandleReferenceDropIn()
{
    const QString dir = Folders::GetUserFilesDbFolderPath();
    if (FinishInterruptedSwap(dir)) {
        UpdateReferenceDb();
        return;
    }
    const fs::path working = pathIn(dir, ReferenceWorkingName());
    // A drop-in still under its taking name: an earlier start stopped while taking it, perhaps
    // brought down by it. It is not taken again; the user's database stays as it was.
    if (const auto stopped = fileIn(dir, ReferenceTakingName())) {
        removeDatabaseFile(working);
        const QString refusal = SetDropInAside(
            dir, *stopped, u"Reference"_s, u"робота програми припинилася, коли вона приймала цю базу даних"_s);
        UpdateReferenceDb();
        throw PlatformError(refusal);
    }
    const auto found = fileIn(dir, u"Reference.mdx"_s);
    if (!found) {
        removeDatabaseFile(working); // left by a crash before the drop-in went away
        return;
    }
    // The drop-in is taken under a name of its own, so that a start it brings down does not take
    // it again. A drop-in that cannot be renamed is not taken; the next start tries again.
    const fs::path taking = pathIn(dir, ReferenceTakingName());
    if (!renameFile(*found, taking))
        return;
    // What ends without the drop-in taken for a fault of the disk leaves it under its own name,
    // for the next start; what the file itself holds sets it aside.
    auto giveBack = [&] { renameFile(taking, *found); };
    const Judgement judged = JudgeDropIn(dir, taking, u"Reference"_s);
    if (judged.verdict != Judgement::Take) {
        if (judged.verdict == Judgement::Later)
            giveBack();
        UpdateReferenceDb();
        if (judged.verdict == Judgement::SetAside)
            throw PlatformError(judged.message);
        return;
    }
    const QString programFolder = Folders::GetProgramDbFolderPath();
    if (!fileIn(dir, u"Reference.mdb"_s) && fileIn(programFolder, u"Reference.mdb"_s))
        Folders::myCopyFile(u"Reference.mdb"_s, programFolder, dir, true);

    if (const auto userDb = fileIn(dir, u"Reference.mdb"_s)) {
        QString why;
        const Outcome outcome = FillWorkingCopy(*userDb, taking, working, why);
        if (outcome == Outcome::Stopped)
            return;
        if (outcome == Outcome::Done) {
            if (!SwapIn(dir, *userDb, taking, working) && !fileExists(pathIn(dir, ReferenceReadyName())))
                giveBack(); // the swap undone; a ready copy left is the next start's to finish
        } else {
            removeDatabaseFile(working);
            QString told;
            if (outcome == Outcome::Refused) {
                told = SetDropInAside(dir, taking, u"Reference"_s, why);
            } else {
                giveBack();
                if (!why.isEmpty())
                    told =
                        u"Нову базу даних %1 не прийнято: %2.\nПрограма спробує прийняти її під час наступного запуску."_s
                            .arg(fromPath(*found), why);
            }
            UpdateReferenceDb();
            if (!told.isEmpty())
                throw PlatformError(told);
            return;
        }
    } else {
        if (!renameFile(taking, pathIn(dir, u"Reference.mdb"_s)))
            giveBack();
    }
    UpdateReferenceDb();
}

void HandleDropIns()
{
    const QString userDb = Folders::GetUserFilesDbFolderPath();
    if (!QDir().mkpath(userDb))
        return;
    // The order the databases are taken in: special information, legal facts, reference.
    HandleOsoblyvaDropIn();
    HandleJurfactDropIn();
    try {
        HandleReferenceDropIn();
    } catch (const PlatformError& e) {
        msg::error(e.message());
    }
    ProvideUserDatabase(u"Osoblyva.mdb"_s, Folders::GetProgramOsoblyvaFolderPath(), userDb);
    ProvideUserDatabase(u"JurFact.mdb"_s, Folders::GetProgramJurfactFolderPath(), userDb);
    // While a ready copy waits for its swap, an empty database here would be taken for the user's.
    if (!fileExists(pathIn(userDb, ReferenceReadyName())))
        ProvideUserDatabase(u"Reference.mdb"_s, Folders::GetProgramDbFolderPath(), userDb);
}

} // namespace vz::app
