// An older table brought up to its template: its rows in the template's shape, or the table as it
// was and the reason named.
#include "framework/sections/TableUpgrade.h"

#include "framework/sections/SectionSpec.h"
#include "framework/data/tBaseForm.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened gives a marker instead of an empty array, so a table that was
    // lost does not compare equal to the bytes read from it earlier.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

class TableUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        templates = tmp.filePath(u"templates"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        ASSERT_TRUE(QDir().mkpath(templates));
        // The template has the field ISIN; the older table lacks it and has a field the
        // template has dropped.
        dbf::Table::create(files::toPath(templates) / "Obl.dbf",
                           {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
                            {u"NS_OBL"_s, 'C', 10, 0}, {u"ISIN"_s, 'C', 12, 0}, {u"NV_OBL"_s, 'N', 17, 2},
                            {u"OPYS"_s, 'M', 10, 0}});
        // NS_OBL is 40 wide here and 10 in the template, so a row can be valid in the old table
        // and still be refused by the new one. The file name is in capitals, unlike the
        // template's, to show which spelling survives.
        dbf::Table::create(files::toPath(report) / "OBL.DBF",
                           {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
                            {u"NS_OBL"_s, 'C', 40, 0}, {u"NV_OBL"_s, 'N', 17, 2}, {u"OLD"_s, 'C', 5, 0},
                            {u"OPYS"_s, 'M', 10, 0}});
        // This key differs from the one addOldRow() stores, so a test can tell whether an upgraded
        // row took the report's key or kept its own.
        form.Edrpou = u"12345678"_s;
        form.ZvitGod = 2024;
        form.ZvitKv = 2;
    }

    void addOldRow(const QString& ns, double nv, const QString& opys)
    {
        auto t = dbf::Table::open(files::toPath(report) / "OBL.DBF", true);
        // The values follow the field order of the older table: the three key fields, NS_OBL,
        // NV_OBL, OLD, OPYS. The "x" goes into OLD, which has no place in the template.
        t.appendRecord({u"87654321"_s, 2023, 4, ns, nv, u"x"_s, opys});
        t.close();
    }

    QStringList reportFiles() const
    {
        // The wait comes first, so that the listing shows the folder once file work has settled.
        // Hidden files are listed too, and the names are sorted, so any leftover spoils the
        // comparison with the fixed list.
        support::waitForFileWork();
        return QDir(report).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    bool upgrade() { return UpgradeTableToTemplate(form, spec, report, templates); }

    QTemporaryDir tmp;
    QString report;
    QString templates;
    tBaseForm form;
    // The probe names a field whose absence marks the table as old. It is in small letters while
    // the field is ISIN, so the match must ignore case.
    section::TableSpec spec{.table = u"Obl"_s, .upgradeProbe = u"isin"_s};
};

TEST_F(TableUpgradeTest, ATableWithoutTheProbeTakesTheTemplatesShapeWithEveryRow)
{
    // Braces, a line break and Cyrillic letters are in the memo to show that its text comes
    // through the upgrade unchanged.
    addOldRow(u"N-1"_s, 1000.5, u"Перший {опис}\r\nрядок"_s);
    addOldRow(u"N-2"_s, 2.0, QString());
    ASSERT_TRUE(upgrade());

    // The files keep their spelling; nothing set aside remains.
    EXPECT_EQ(reportFiles(), (QStringList{u"OBL.DBF"_s, u"OBL.DBT"_s}));
    auto t = dbf::Table::open(files::toPath(report) / "OBL.DBF", false);
    QStringList names;
    for (const auto& f : t.fields())
        names << f.name;
    // The order is the template's: ISIN stands between NS_OBL and NV_OBL, and OLD is gone.
    EXPECT_EQ(names, (QStringList{u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s, u"NS_OBL"_s, u"ISIN"_s, u"NV_OBL"_s,
                                  u"OPYS"_s}));
    ASSERT_EQ(t.recordCount(), 2);
    const QVariantList first = t.record(0);
    EXPECT_EQ(first[0].toString().trimmed(), u"12345678"_s); // the key is the report's
    EXPECT_EQ(first[1].toInt(), 2024);
    EXPECT_EQ(first[2].toInt(), 2);
    EXPECT_EQ(first[3].toString().trimmed(), u"N-1"_s);
    EXPECT_EQ(first[4].toString().trimmed(), QString()); // the new field stays empty
    EXPECT_DOUBLE_EQ(first[5].toDouble(), 1000.5);
    EXPECT_EQ(first[6].toString(), u"Перший {опис}\r\nрядок"_s);
    EXPECT_EQ(t.record(1)[3].toString().trimmed(), u"N-2"_s);

    // Upgraded once, the table is left alone after.
    const QByteArray upgraded = bytesOf(report + u"/OBL.DBF"_s);
    EXPECT_FALSE(upgrade());
    EXPECT_EQ(bytesOf(report + u"/OBL.DBF"_s), upgraded);
}

// A table of its template's fields that keeps one of them narrower, as an earlier version laid
// it, is widened with its rows though no probe names it; a table of another shape, or one whose
// text the template keeps shorter, is left as it is.
TEST_F(TableUpgradeTest, ATableOfTheTemplatesFieldsKeptNarrowerIsWidenedWithItsRows)
{
    const auto folder = files::toPath(report);
    const QList<dbf::FieldDef> wanted{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                      {u"PCT"_s, 'N', 16, 12},     {u"NV"_s, 'N', 17, 3},
                                      {u"NOTE"_s, 'C', 100, 0}};
    dbf::Table::create(files::toPath(templates) / "Sum.dbf", wanted);
    // No probe is given, so the decision rests on comparing the stored fields with those of the
    // template. There is no memo field either, hence no .dbt to look after.
    const section::TableSpec sum{.table = u"Sum"_s, .memo = false};
    // Returns the template's fields with the named one replaced in place. Count and order stay the
    // same, so each case built with it differs from the template in one field only.
    auto with = [&wanted](const QString& name, const dbf::FieldDef& def) {
        QList<dbf::FieldDef> out;
        for (const dbf::FieldDef& f : wanted)
            out << (f.name == name ? def : f);
        return out;
    };
    // A number's width includes the point: NV as N 12,3 leaves 8 digits before it, while the
    // template's N 17,3 leaves 13. A text of 200 is not squeezed into the template's 100, and
    // three fields out of five count as another shape.
    const struct {
        const char* name;
        QList<dbf::FieldDef> stored;
        bool widened;
    } cases[] = {
        {"fewer decimals", with(u"PCT"_s, {u"PCT"_s, 'N', 15, 6}), true},
        {"fewer whole digits", with(u"NV"_s, {u"NV"_s, 'N', 12, 3}), true},
        {"a shorter text", with(u"NOTE"_s, {u"NOTE"_s, 'C', 50, 0}), true},
        {"a number the template keeps as text", with(u"NOTE"_s, {u"NOTE"_s, 'N', 10, 0}), true},
        {"the template's shape", wanted, false},
        {"a text the template keeps shorter", with(u"NOTE"_s, {u"NOTE"_s, 'C', 200, 0}), false},
        {"another shape", wanted.mid(0, 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the table the previous case left, so each case starts from its own stored
        // fields.
        QFile::remove(report + u"/Sum.dbf"_s);
        dbf::Table::create(folder / "Sum.dbf", c.stored);
        {
            auto t = dbf::Table::open(folder / "Sum.dbf", true);
            // 12.345678 has exactly six decimals, so it fits the narrower N 15,6 without rounding
            // and can be compared exactly after widening to twelve.
            QVariantList row{u"87654321"_s, 2023, 12.345678};
            // The three-field shape ends here. The size test also guards stored[4], which that
            // shape does not have.
            if (c.stored.size() > 3)
                row << 1000.25 << (c.stored[4].type == 'N' ? QVariant(5) : QVariant(u"Примітка"_s));
            t.appendRecord(row);
            t.close();
        }
        // Asked before the upgrade, since a successful one changes the table and with it the
        // answer.
        EXPECT_EQ(NeedsUpgrade(sum, report, templates), c.widened);
        EXPECT_EQ(UpgradeTableToTemplate(form, sum, report, templates), c.widened);
        auto t = dbf::Table::open(folder / "Sum.dbf", false);
        // A table that was not widened must keep the fields it was stored with, and the row checks
        // that follow apply to both outcomes.
        EXPECT_EQ(t.fields(), c.widened ? wanted : c.stored);
        ASSERT_EQ(t.recordCount(), 1);
        EXPECT_DOUBLE_EQ(t.record(0)[2].toDouble(), 12.345678);
        if (c.stored.size() > 3)
            EXPECT_DOUBLE_EQ(t.record(0)[3].toDouble(), 1000.25);
    }
    // Without the template folder only a probe decides.
    QFile::remove(report + u"/Sum.dbf"_s);
    dbf::Table::create(folder / "Sum.dbf", with(u"PCT"_s, {u"PCT"_s, 'N', 15, 6}));
    // The same narrower PCT needed widening in the first case, where the templates were given.
    // With no probe and nothing to compare with, the answer is false.
    EXPECT_FALSE(NeedsUpgrade(sum, report));
}

TEST_F(TableUpgradeTest, ARowTheTemplateRefusesLeavesTheTableAsItWasAndNamesIt)
{
    addOldRow(u"N-1"_s, 1.0, u"опис"_s);
    // The text has 30 characters: it fits the 40 of the old NS_OBL but not the 10 of the template.
    // The row before it is acceptable, so one bad row is enough to refuse the whole upgrade.
    addOldRow(u"номер, довший за десять знаків"_s, 2.0, QString());
    const QByteArray table = bytesOf(report + u"/OBL.DBF"_s);
    const QByteArray memo = bytesOf(report + u"/OBL.DBT"_s);
    // Caught by hand because the message is examined: it must name the table by its full path, in
    // the spelling it has on disk.
    try {
        upgrade();
        FAIL() << "the upgrade went through";
    } catch (const PlatformError& e) {
        EXPECT_TRUE(e.message().startsWith(u"Не вдалося оновити таблицю за новим зразком \""_s + report + u"/OBL.DBF\": "_s))
            << e.message().toStdString();
    }
    EXPECT_EQ(bytesOf(report + u"/OBL.DBF"_s), table);
    EXPECT_EQ(bytesOf(report + u"/OBL.DBT"_s), memo);
    // No set-aside copy or half-made table may remain after the failure.
    EXPECT_EQ(reportFiles(), (QStringList{u"OBL.DBF"_s, u"OBL.DBT"_s}));
}

TEST_F(TableUpgradeTest, AMissingTemplateLeavesTheTableAsItWas)
{
    addOldRow(u"N-1"_s, 1.0, u"опис"_s);
    const QByteArray table = bytesOf(report + u"/OBL.DBF"_s);
    // The older table still lacks the probe field, so an upgrade is due, and the missing template
    // ends in an error rather than in a plain false.
    ASSERT_TRUE(QFile::remove(templates + u"/Obl.dbf"_s));
    EXPECT_THROW(upgrade(), PlatformError);
    EXPECT_EQ(bytesOf(report + u"/OBL.DBF"_s), table);
    EXPECT_EQ(reportFiles(), (QStringList{u"OBL.DBF"_s, u"OBL.DBT"_s}));
}

TEST_F(TableUpgradeTest, WhatAnEarlierUpgradeSetAsideGoesAndAFolderWithoutTheTableIsLeftAlone)
{
    addOldRow(u"N-1"_s, 1.0, QString());
    // Plants a leftover under the name of a set-aside table, an underscore before the table's
    // name. It must neither block the upgrade nor survive it.
    QFile::copy(report + u"/OBL.DBF"_s, report + u"/_Obl.dbf"_s);
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(reportFiles(), (QStringList{u"OBL.DBF"_s, u"OBL.DBT"_s}));

    QFile::remove(report + u"/OBL.DBF"_s);
    QFile::remove(report + u"/OBL.DBT"_s);
    // With no table there is nothing to upgrade: the answer is false, not an error, and no empty
    // table is laid from the template.
    EXPECT_FALSE(upgrade());
    EXPECT_TRUE(reportFiles().isEmpty());
}

} // namespace
} // namespace vz
