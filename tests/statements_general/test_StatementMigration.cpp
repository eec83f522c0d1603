// Statement tables of the older structure brought to the current templates: every table rebuilt
// with its row carried over, the indirect cash flow's older lines moved, and a conversion that
// cannot finish leaving the folder exactly as it was.
#include "statements/general/StatementMigration.h"

#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Twelve tables, without Vk73k2: the older folder does not have it, and the conversion has to
// supply it from the template. Tests that look at the full result add it to this list.
const QStringList kMigrated = {u"Bp73_a"_s, u"Bp73_p"_s, u"Bp73k_a"_s, u"Bp73k_p"_s, u"Fp73"_s, u"Fp73k"_s,
                               u"Rk73_1"_s, u"Rk73_2"_s, u"Rk73k_1"_s, u"Rk73k_2"_s, u"Vk73"_s, u"Vk73k"_s};

const QString kHead = u"Петренко О'Коннор Олег"_s; // an apostrophe in a text field
// A memo text with an apostrophe and a CR LF inside, so quoting or line-end conversion on the way
// would show as a difference.
const QString kNote = u"Пояснення: п'ять речень,\r\nдругий рядок"_s;

// The four columns of an indirect cash-flow line; with `definition` as the fields are defined.
QStringList cashFlowColumns(const QString& line, const QString& definition = {})
{
    QStringList out;
    for (const char* c : {"03", "04", "05", "06"})
        out << u"RK%1_%2"_s.arg(line, QLatin1String(c)) + definition;
    return out;
}

// Each test gets its own temporary folder with an older report and a set of current templates. The
// members are public because the failure cases below call reshape through a reference to this
// class.
class StatementMigrationTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that could not be made.
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        templates = tmp.filePath(u"templates"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        ASSERT_TRUE(QDir().mkpath(templates));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(templates));
        // The current shape has an integer and a logical field the older one shares.
        reshape(templates, u"Bp73_p"_s, {}, {u"BP_NUM I"_s, u"BP_FLAG L"_s});
        // The older tables are laid from the program's own templates and not from the copy changed
        // above, so the two extra Bp73_p fields have to be added on that side separately.
        layOlderFolder();
    }

    // Rebuilds `table` of `dir` from that folder's own definition less `drop`, plus `add`
    // ("NAME T W D" each), holding `row` when given.
    void reshape(const QString& dir, const QString& table, const QStringList& drop, const QStringList& add,
                 const support::Row& row = {})
    {
        const files::Path file = files::toPath(dir) / files::toPath(table + u".dbf"_s);
        // The definition is read before the table is created anew at the same path. A field named
        // in both lists is dropped first and then appended, which is how one of the failure cases
        // widens KERIVNYK.
        QList<dbf::FieldDef> defs = dbf::Table::open(file).fields();
        defs.removeIf([&](const dbf::FieldDef& d) { return drop.contains(d.name, Qt::CaseInsensitive); });
        for (const QString& a : add) {
            // "RK3571_03 N 15 2" splits into name, type, width and decimals. "BP_NUM I" has just
            // two parts; value() then yields an empty string, and both numbers become 0.
            const QStringList p = a.split(u' ');
            defs << dbf::FieldDef{p[0], p[1].at(0).toLatin1(), p.value(2).toInt(), p.value(3).toInt()};
        }
        // The rebuilt table starts without rows, so the memo file of the previous one is removed
        // and no old text stays beside it. A table without a memo file makes this a harmless
        // failed removal.
        QFile::remove(dir + u"/"_s + table + u".dbt"_s);
        dbf::Table::create(file, defs);
        // No row means an empty table, which is what the templates need.
        if (!row.isEmpty())
            support::writeRows(dir, table, {row});
    }

    // A folder of the older structure: the balance without KATOTTG and with the older territory
    // code, a results table lacking a line of the current template, the indirect cash flows with
    // the older lines 3571-3577, and no Vk73k2 at all.
    void layOlderFolder()
    {
        for (const QString& t : kMigrated)
            catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, t, files::toPath(report));
        // The key differs in all three parts from the one migrate() passes, 12345678, 2024 and
        // quarter 2, so a row that merely kept its old key is noticed.
        const support::Row oldKey{{u"E_EDRPOU"_s, u"87654321"_s}, {u"ZVIT_GOD"_s, 2012}, {u"ZVIT_KV"_s, 4}};
        // Adds the older key to a row, replacing a key field the row may already hold.
        auto with = [&](support::Row r) {
            for (auto it = oldKey.begin(); it != oldKey.end(); ++it)
                r.insert(it.key(), it.value());
            return r;
        };
        // One row covers a text, a memo, a date, numbers with and without a fraction, and a zero
        // that must not turn into an empty field.
        reshape(report, u"Bp73_a"_s, {u"KATOTTG"_s}, {u"KOATYY C 10"_s},
                with({{u"KOATYY"_s, u"8000000000"_s},
                      {u"KERIVNYK"_s, kHead},
                      {u"PRIM"_s, kNote},
                      {u"DATE1"_s, QDate(2012, 12, 31)},
                      {u"FST_OZN"_s, 2},
                      {u"BP1300_04"_s, 1234.56},
                      {u"BP1095_00"_s, 0.0}}));
        reshape(report, u"Bp73_p"_s, {}, {u"BP_NUM I"_s, u"BP_FLAG L"_s},
                with({{u"BP_NUM"_s, 42}, {u"BP_FLAG"_s, true}, {u"BP1400_03"_s, -7.25}}));
        reshape(report, u"Fp73"_s, {u"FP2000_03"_s}, {}, with({{u"FP2350_03"_s, 10.5}}));
        reshape(report, u"Rk73_2"_s, cashFlowColumns(u"3561"_s) + cashFlowColumns(u"3567"_s),
                cashFlowColumns(u"3571"_s, u" N 15 2"_s) + cashFlowColumns(u"3577"_s, u" N 15 2"_s),
                with({{u"RK3571_03"_s, 5}, {u"RK3577_03"_s, 7}, {u"RK3571_05"_s, 1.5}, {u"RK3500_03"_s, 3}}));
        reshape(report, u"Rk73k_2"_s, {}, cashFlowColumns(u"3574"_s, u" N 15 2"_s), with({{u"RK3574_06"_s, 9.25}}));
        // A line the current template no longer has: left behind.
        reshape(report, u"Rk73_1"_s, {}, {u"RK9999_03 N 15 2"_s}, with({{u"RK9999_03"_s, 1}, {u"RK3000_03"_s, 2}}));
    }

    QString dbfFile(const QString& table) const { return report + u"/"_s + table + u".dbf"_s; }

    // The converted tables and their templates as dbfread reads them, in one run of python:
    // file -> {"fields": [...], "rows": [...]}, numbers as numbers, dates as yyyy-mm-dd.
    void readBack()
    {
        // Each converted table is followed by its template, 13 pairs in one call, so the
        // interpreter starts once per test.
        QStringList args;
        for (const QString& t : kMigrated + QStringList{u"Vk73k2"_s})
            args << dbfFile(t) << templates + u"/"_s + t + u".dbf"_s;
        // Strict decoding makes a byte that is not valid cp866 fail the script and not pass as a
        // replacement character. Values that JSON has no type for, such as dates, become text;
        // None becomes null.
        const support::ProcessResult r = support::python(uR"py(
import json, sys, dbfread
out = {}
for f in sys.argv[1:]:
    t = dbfread.DBF(f, encoding='cp866', char_decode_errors='strict', ignorecase=True)
    out[f] = {'fields': t.field_names,
              'rows': [{k: (str(v) if v is not None and not isinstance(v, (int, float, str)) else v)
                        for k, v in r.items()} for r in t]}
print(json.dumps(out))
)py"_s,
                                                         args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The result is keyed by the path as it was passed, so lookups have to build the same
        // string, as dbfFile() does.
        read = QJsonDocument::fromJson(r.outBytes).object();
    }

    QJsonValue readOf(const QString& file, const char* part) const
    {
        return read[file].toObject()[QLatin1String(part)];
    }
    QJsonArray fieldsOf(const QString& file) const { return readOf(file, "fields").toArray(); }

    QJsonObject onlyRow(const QString& table) const
    {
        const QJsonArray rows = readOf(dbfFile(table), "rows").toArray();
        // The check does not stop the test; for a table without a row the caller gets an empty
        // object and its own checks fail in turn.
        EXPECT_EQ(rows.size(), 1) << table.toStdString();
        return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
    }

    // Files the folder holds that a conversion sets aside or stages.
    QStringList leftBehind() const
    {
        // Pending file work is waited for before the folder is listed, so the listing shows the
        // settled state.
        support::waitForFileWork();
        QStringList out;
        // Hidden entries have to be asked for, since names beginning with a dot are hidden on Unix
        // and would otherwise be missed.
        for (const QString& name : QDir(report).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.startsWith(u'_') || name.startsWith(u'.'))
                out << name;
        return out;
    }

    // Converts the folder and reads the tables back.
    void migrate(bool annual = false)
    {
        // An annual report passes quarter 0 together with the annual flag. An error of the
        // conversion leaves this method before the tables are read back.
        finzvit::MigrateStatementTables(report, templates, u"12345678"_s, 2024, annual ? 0 : 2, annual);
        readBack();
    }

    QTemporaryDir tmp;
    QString report, templates;
    QJsonObject read;
};

TEST_F(StatementMigrationTest, AFolderIsOlderWhileItsBalanceLacksTheTerritoryCode)
{
    // The same question is put to four folders: the older one, the same one after conversion, the
    // templates, and one that does not exist, for which the answer is no and not an error.
    EXPECT_TRUE(finzvit::HasOlderStatementTables(report));
    migrate();
    EXPECT_FALSE(finzvit::HasOlderStatementTables(report));
    EXPECT_FALSE(finzvit::HasOlderStatementTables(tmp.filePath(u"templates"_s)));
    EXPECT_FALSE(finzvit::HasOlderStatementTables(tmp.filePath(u"nowhere"_s)));
}

TEST_F(StatementMigrationTest, EveryTableTakesItsTemplatesShapeAndItsRowWithTheReportsKey)
{
    // What an earlier conversion that broke off left aside.
    QFile::copy(dbfFile(u"Fp73"_s), report + u"/_Fp73.dbf"_s);
    migrate();

    // Field lists are compared as ordered arrays, so the converted table must have the template's
    // fields in the template's order, not just the same names.
    for (const QString& t : kMigrated + QStringList{u"Vk73k2"_s}) {
        const QString tmpl = templates + u"/"_s + t + u".dbf"_s;
        EXPECT_EQ(fieldsOf(dbfFile(t)), fieldsOf(tmpl)) << t.toStdString();
        if (t == u"Vk73k2"_s) {
            // The byte comparison shows that no row and no report key were written into this
            // table.
            EXPECT_EQ(support::fileBytes(dbfFile(t)), support::fileBytes(tmpl)); // laid from the template
            continue;
        }
        const QJsonObject row = onlyRow(t);
        EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), u"12345678"_s) << t.toStdString();
        EXPECT_EQ(row[u"ZVIT_GOD"_s].toInt(), 2024) << t.toStdString();
        EXPECT_EQ(row[u"ZVIT_KV"_s].toInt(), 2) << t.toStdString();
    }
    // Covers both the files this conversion set aside and the _Fp73.dbf planted before it.
    EXPECT_EQ(leftBehind(), QStringList());
}

TEST_F(StatementMigrationTest, TextsMemosDatesNumbersAndIntegersArriveIntactLogicalsDoNot)
{
    migrate();
    const QJsonObject bp = onlyRow(u"Bp73_a"_s);
    EXPECT_EQ(bp[u"KERIVNYK"_s].toString(), kHead);
    EXPECT_EQ(bp[u"PRIM"_s].toString(), kNote);
    EXPECT_EQ(bp[u"DATE1"_s].toString(), u"2012-12-31"_s);
    EXPECT_EQ(bp[u"FST_OZN"_s].toDouble(), 2);
    EXPECT_EQ(bp[u"BP1300_04"_s].toDouble(), 1234.56);
    EXPECT_EQ(bp[u"BP1095_00"_s].toDouble(), 0.0); // a zero is a value
    // A number nobody entered comes back as null, which is what separates it from the stored zero
    // above.
    EXPECT_TRUE(bp[u"BP1300_03"_s].isNull());
    EXPECT_EQ(bp[u"KATOTTG"_s].toString(), QString());
    EXPECT_FALSE(bp.contains(u"KOATYY"_s));

    const QJsonObject bpp = onlyRow(u"Bp73_p"_s);
    EXPECT_EQ(bpp[u"BP_NUM"_s].toInt(), 42);
    // The older row held true here. The integer next to it is carried over and the logical is not:
    // it arrives blank, which dbfread reports as None.
    EXPECT_TRUE(bpp[u"BP_FLAG"_s].isNull());
    EXPECT_EQ(bpp[u"BP1400_03"_s].toDouble(), -7.25);

    // The line the older results table lacked is there, empty.
    const QJsonObject fp = onlyRow(u"Fp73"_s);
    // Presence is checked apart from emptiness, because the line must exist in the table and yet
    // hold nothing.
    EXPECT_TRUE(fp.contains(u"FP2000_03"_s));
    EXPECT_TRUE(fp[u"FP2000_03"_s].isNull());
    EXPECT_EQ(fp[u"FP2350_03"_s].toDouble(), 10.5);

    const QJsonObject rk1 = onlyRow(u"Rk73_1"_s);
    EXPECT_EQ(rk1[u"RK3000_03"_s].toDouble(), 2);
    EXPECT_FALSE(rk1.contains(u"RK9999_03"_s));
}

TEST_F(StatementMigrationTest, TheIndirectCashFlowsOlderLinesMoveToTheirCurrentCodes)
{
    migrate();
    struct Moved {
        const char* table;
        const char* field;
        double value;
    };
    // The code drops by ten and the column stays: 3571 column 3 with 5 becomes RK3561_03, and 3574
    // column 6 with 9.25 becomes RK3564_06. RK3500_03 must come through where it was.
    const Moved cases[] = {
        {"Rk73_2", "RK3561_03", 5}, {"Rk73_2", "RK3567_03", 7},     {"Rk73_2", "RK3561_05", 1.5},
        {"Rk73_2", "RK3500_03", 3}, {"Rk73k_2", "RK3564_06", 9.25},
    };
    for (const Moved& c : cases)
        EXPECT_EQ(onlyRow(QLatin1String(c.table))[QLatin1String(c.field)].toDouble(), c.value) << c.field;
    const QJsonObject rk = onlyRow(u"Rk73_2"_s);
    // Cells with no older figure behind them. A null also proves the field exists, since a missing
    // one would read as undefined and fail the check.
    for (const char* empty : {"RK3561_04", "RK3562_03", "RK3566_03", "RK3567_05"})
        EXPECT_TRUE(rk[QLatin1String(empty)].isNull()) << empty;
    EXPECT_FALSE(rk.contains(u"RK3571_03"_s));
}

TEST_F(StatementMigrationTest, AnAnnualReportsRowsCarryNoQuarter)
{
    // The quarter passed is 0, yet the field must be blank: a stored 0 would not read as null.
    migrate(true);
    for (const QString& t : {u"Bp73_a"_s, u"Vk73k"_s}) {
        const QJsonObject row = onlyRow(t);
        EXPECT_EQ(row[u"ZVIT_GOD"_s].toInt(), 2024);
        EXPECT_TRUE(row[u"ZVIT_KV"_s].isNull()) << t.toStdString();
    }
}

TEST_F(StatementMigrationTest, AFolderThatHasVk73k2KeepsIt)
{
    // The table gets a single field, quite unlike the template's shape, so the unchanged bytes
    // below show that it was neither rebuilt nor given the new key.
    support::createTable(report, u"Vk73k2"_s, {u"VK4111_03 N 15 2"_s});
    support::writeRows(report, u"Vk73k2"_s, {{{u"VK4111_03"_s, 3.5}}});
    const QByteArray before = support::fileBytes(dbfFile(u"Vk73k2"_s));
    migrate();
    EXPECT_EQ(support::fileBytes(dbfFile(u"Vk73k2"_s)), before);
}

// ---- conversions that cannot finish ----

struct Failing {
    const char* name;
    const char* table;  // the table the message names
    const char* reason; // the cause, in the program's words
    // Damages the report folder or the templates just before the conversion. The paths are passed
    // along because the functions capture nothing.
    std::function<void(StatementMigrationTest&, const QString& report, const QString& templates)> spoil;
};

TEST_F(StatementMigrationTest, AConversionThatFailsLeavesTheFolderByteForByteAsItWas)
{
    const Failing cases[] = {
        {"a damaged table", "Rk73_2", "Файл пошкоджено",
         [](StatementMigrationTest&, const QString& r, const QString&) {
             // A dbf header has 32 bytes followed by 32 for each field, so 40 bytes end inside the
             // first field's description.
             QFile f(r + u"/Rk73_2.dbf"_s);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(40);
         }},
        {"a table missing", "Rk73k_1", "Файл не знайдено",
         [](StatementMigrationTest&, const QString& r, const QString&) {
             ASSERT_TRUE(QFile::remove(r + u"/Rk73k_1.dbf"_s));
         }},
        {"a value too long for the current field", "Bp73_a", "KERIVNYK",
         [](StatementMigrationTest& t, const QString& r, const QString&) {
             // The field is rebuilt 200 wide to hold 150 letters, more than the current template's
             // field takes. The conversion must refuse and not cut the name, and its message names
             // the field.
             t.reshape(r, u"Bp73_a"_s, {u"KATOTTG"_s, u"KERIVNYK"_s}, {u"KERIVNYK C 200"_s},
                       {{u"KERIVNYK"_s, QString(150, u'Ж')}});
         }},
        // The last table fails: the ones before it were converted already, and go back.
        {"the last template missing", "Vk73k", "Не знайдено шаблон таблиці",
         [](StatementMigrationTest&, const QString&, const QString& tp) {
             // Removing the memo part alone is enough for the template to count as missing,
             // although its dbf is still there.
             ASSERT_TRUE(QFile::remove(tp + u"/Vk73k.dbt"_s));
         }},
        {"no template for the table the folder lacks", "Vk73k2", "Файл не знайдено",
         [](StatementMigrationTest&, const QString&, const QString& tp) {
             ASSERT_TRUE(QFile::remove(tp + u"/Vk73k2.dbf"_s));
         }},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and some of them delete templates, so the report and the
        // templates are both laid out again before each.
        support::removeTables(report);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(templates));
        reshape(templates, u"Bp73_p"_s, {}, {u"BP_NUM I"_s, u"BP_FLAG L"_s});
        layOlderFolder();
        c.spoil(*this, report, templates);
        // Taken after the damage, so the folder must return to its damaged state: nothing may be
        // repaired or half converted.
        const QMap<QString, QByteArray> before = support::bytesUnder(report);

        QString message;
        try {
            migrate();
            // Reached only when no error was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "the conversion went through";
        } catch (const PlatformError& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith(u"Не вдалося перетворити таблицю фінансової звітності до нової структури"_s))
            << message.toStdString();
        // The text up to the closing quote is matched, so Vk73k is not found in a message about
        // Vk73k2.dbf.
        EXPECT_TRUE(message.contains(QLatin1String(c.table) + u".dbf\""_s)) << message.toStdString();
        // The reasons are Cyrillic and have to be decoded as UTF-8, whereas the table names are
        // plain Latin.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        // Names and contents are compared together, so an extra file, a missing one or a changed
        // byte all fail here.
        EXPECT_EQ(support::bytesUnder(report), before);
        EXPECT_EQ(leftBehind(), QStringList());
    }
}

} // namespace
