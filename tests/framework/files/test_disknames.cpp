// The names table walked whole: every rename read back gives the name it came from.

#include "framework/files/DiskNames.h"
#include "framework/data/dmAnnual.h"
#include "framework/data/dmFinzvit73.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using disknames::ReportKind;

// An annual report and a quarterly one.
constexpr int kQuarters[] = {0, 3};
constexpr int kYear = 2024; // a year every row of the names table holds for

// Gives UTF-8, so that a failed comparison prints the name itself as text.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Quarter 0 stands for the annual report and 1 to 4 for the quarterly ones, so Annual and
// Quarterly exclude each other, Any covers both and None covers neither.
TEST(DiskNames, ReportKindsApplyByQuarter)
{
    EXPECT_TRUE(disknames::appliesTo(ReportKind::Annual, 0));
    EXPECT_FALSE(disknames::appliesTo(ReportKind::Annual, 1));
    EXPECT_FALSE(disknames::appliesTo(ReportKind::Quarterly, 0));
    for (int kv = 1; kv <= 4; ++kv)
        EXPECT_TRUE(disknames::appliesTo(ReportKind::Quarterly, kv));
    EXPECT_TRUE(disknames::appliesTo(ReportKind::Any, 0));
    EXPECT_TRUE(disknames::appliesTo(ReportKind::Any, 3));
    EXPECT_FALSE(disknames::appliesTo(ReportKind::None, 0));
    EXPECT_FALSE(disknames::appliesTo(ReportKind::None, 3));
}

TEST(DiskNames, EveryTableRenameReadBackGivesTheTableFile)
{
    // Holds the component names met so far: a component with two rows would make its lookup
    // ambiguous, and fails here at the second row.
    QSet<QString> components;
    for (const disknames::TableNames& t : disknames::tables()) {
        const QString component = QString::fromLatin1(t.component);
        SCOPED_TRACE(t.component);
        EXPECT_TRUE(component.startsWith(u"adods"_s));
        EXPECT_FALSE(components.contains(component));
        components.insert(component);
        // A row may leave one of the two names null, which is why the length check below asks
        // first, but a row with both null would name nothing.
        EXPECT_TRUE(t.file.name || t.xml.name);
        if (t.file.name) {
            EXPECT_LE(qstrlen(t.file.name), dbf::MaxTableNameLength);
        }

        for (int kv : kQuarters) {
            // Each report kind's tables as its own writer lays them.
            const QString file = disknames::tableFile(component, kv, kv == 0);
            const QString xml = disknames::xmlTable(component, kv);
            if (file.size() > dbf::MaxTableNameLength)
                continue; // the dataset has no table in reports of this kind
            EXPECT_EQ(text(disknames::tableOfXml(xml)), text(file)) << "kv " << kv;
            // With the XML name in capitals, both results are raised to capitals as well, so this
            // tests that the lookup ignores case and leaves open in which case the answer comes.
            EXPECT_EQ(text(disknames::tableOfXml(xml.toUpper()).toUpper()), text(file.toUpper())) << "kv " << kv;
            // A table name survives the way through an element name except for its case:
            // tableOfElement gives it back in capitals.
            EXPECT_EQ(text(disknames::tableOfElement(disknames::elementOf(xml))), text(xml.toUpper()));
        }
    }
}

TEST(DiskNames, EveryAttributeRenameReadBackGivesTheField)
{
    QSet<QString> keys;
    for (const disknames::Attribute& a : disknames::attributes()) {
        SCOPED_TRACE(std::string(a.table) + "." + a.field);
        const QString table = QString::fromLatin1(a.table);
        const QString field = QString::fromLatin1(a.field);
        EXPECT_LE(field.size(), dbf::MaxFieldNameLength);
        // Rows spell their fields in capitals, the form in which fieldOf also answers for a field
        // that has no row.
        EXPECT_EQ(field, field.toUpper());
        // A null attribute marks a field that is left out of the XML: attributeOf then answers
        // with an empty name for the report kinds the row is written in.
        if (!a.attribute) {
            // Never written, so never read back.
            EXPECT_EQ(a.read, ReportKind::None);
            for (int kv : kQuarters) {
                if (disknames::appliesTo(a.written, kv)) {
                    EXPECT_EQ(text(disknames::attributeOf(table, kv, kYear, field)), "") << "kv " << kv;
                }
            }
            continue;
        }
        const QString attribute = QString::fromLatin1(a.attribute);
        if (attribute == field) {
            EXPECT_NE(a.form, disknames::ValueForm::Usual); // a row that neither renames nor forms says nothing
            continue;
        }
        // The key joins table and attribute, the table in capitals. Two rows with the same key
        // would let one attribute be read back into two fields. Rows skipped above do not enter
        // the set.
        const QString key = table.toUpper() + u' ' + attribute;
        EXPECT_FALSE(keys.contains(key)) << text(key);
        keys.insert(key);

        // Writing and reading are tested apart, since a row may be read in more kinds of report
        // than it is written in, but not in fewer.
        for (int kv : kQuarters) {
            if (disknames::appliesTo(a.written, kv)) {
                EXPECT_EQ(text(disknames::attributeOf(table, kv, kYear, field)), text(attribute)) << "kv " << kv;
                // Whatever a writer renames, the reader takes back.
                EXPECT_TRUE(disknames::appliesTo(a.read, kv)) << "kv " << kv;
            }
            if (!disknames::appliesTo(a.read, kv))
                continue;
            // Under the XML table and under its table file, in any letter case.
            EXPECT_EQ(text(disknames::fieldOf(table, kv, attribute)), text(field)) << "kv " << kv;
            EXPECT_EQ(text(disknames::fieldOf(table.toLower(), kv, attribute.toLower())), text(field)) << "kv " << kv;
            // The table file's name is derived from the XML name, so fieldOf has to know one table
            // under both.
            const QString file = disknames::tableOfXml(table);
            EXPECT_EQ(text(disknames::fieldOf(file.toUpper(), kv, attribute)), text(field)) << "kv " << kv;
        }
    }
}

TEST(DiskNames, TheOfficialsCodeIsRenamedOnlyByTheEditionFrom2010AndReadBackInEither)
{
    // The year decides the written name, the quarter does not: 2009 keeps PO_EDRPO in both kinds
    // of report, while 2010 and 2024 give PO_EDRPOU.
    const struct {
        int year;
        int kv;
        const char* attribute;
    } cases[] = {
        {2009, 3, "PO_EDRPO"},  {2009, 0, "PO_EDRPO"},  {2010, 1, "PO_EDRPOU"},
        {2024, 3, "PO_EDRPOU"}, {2024, 0, "PO_EDRPOU"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(disknames::attributeOf(u"Person_p"_s, c.kv, c.year, u"PO_EDRPO"_s)), c.attribute)
            << c.year << " kv " << c.kv;
        // fieldOf takes no year, so the reader cannot tell the editions apart and must lead both
        // spellings back to the same field.
        EXPECT_EQ(text(disknames::fieldOf(u"Person_p"_s, c.kv, QString::fromLatin1(c.attribute))), "PO_EDRPO");
    }
}

TEST(DiskNames, TheWritersCompareATableAsItsRowSays)
{
    // "Titlist" exactly, capital names in any case; the reader in any case.
    EXPECT_EQ(disknames::attributeOf(u"Titlist"_s, 0, kYear, u"FST_PZMS"_s), u"FST_PZMSFZ"_s);
    // In capitals the table misses its row, so the field name comes back unchanged.
    EXPECT_EQ(disknames::attributeOf(u"TITLIST"_s, 0, kYear, u"FST_PZMS"_s), u"FST_PZMS"_s);
    // Unlike Titlist, this table finds its row in mixed case too.
    EXPECT_EQ(disknames::attributeOf(u"Vshqty"_s, 1, kYear, u"NV_CP_VT"_s), u"NV_CP_VRT"_s);
    EXPECT_EQ(disknames::fieldOf(u"titlist"_s, 3, u"FST_PZMSFZ"_s), u"FST_PZMS"_s);
    // A table of the regulator's longer name matches under its table file too.
    EXPECT_EQ(disknames::fieldOf(u"OCSHIPUR"_s, 0, u"FND_EDRPOU"_s), u"FND_EDRP"_s);
    EXPECT_EQ(disknames::fieldOf(u"ORG_CSHIP_UR"_s, 0, u"FND_EDRPOU"_s), u"FND_EDRP"_s);
    // Nothing stated: the field keeps its name; the reader gives it in capitals.
    EXPECT_EQ(disknames::attributeOf(u"Ker_ip"_s, 3, kYear, u"OPYS"_s), u"OPYS"_s);
    EXPECT_EQ(disknames::fieldOf(u"KER_IP"_s, 3, u"opys"_s), u"OPYS"_s);
}

TEST(DiskNames, TheAnnualDataModulesOpenTheTablesTheWritersWrite)
{
    // A dataset of another table name opens the file that the annual writer writes.
    for (const auto tables : {TdmAnnual::tables(), TdmFinzvit73::tables()})
        for (const TableEntry& e : tables) {
            // An entry without a component has nothing to look up in the names table.
            if (!e.component)
                continue;
            const QString file = disknames::tableFile(e.componentName(), 0, true);
            EXPECT_EQ(file.compare(QLatin1String(e.table), Qt::CaseInsensitive), 0) << e.component << " " << e.table;
        }
}

// A width of 0 means that the text is not cut. One field can give different widths: P_I_B is cut
// to 100 in the annual report of 2009, but not in that of 2008, nor in quarter 2 of 2014.
TEST(DiskNames, TextsAreCutWhereARowSays)
{
    using disknames::Cut;
    struct Case {
        Cut when;
        const char* table;
        const char* field;
        bool memo;
        int zvitKv;
        int year;
        int width;
    };
    const Case cases[] = {
        {Cut::OnRead, "Person_p", "FIO", false, 3, 2014, 254},   // every text of the table ...
        {Cut::OnRead, "PERSON_P", "OPYS", true, 0, 2014, 0},     // ... but its memos
        {Cut::OnRead, "corp_exb", "eb_comp", true, 0, 2014, 254}, // a named field, memo or not
        {Cut::OnRead, "CORP_EXB", "EB_NAME", false, 0, 2014, 0},
        {Cut::OnRead, "Ker_ip", "OPYS", false, 3, 2014, 0},
        {Cut::OnCopy, "Person_p", "P_I_B", false, 0, 2009, 100}, // annual editions from 2009
        {Cut::OnCopy, "Person_p", "osvita", false, 0, 2012, 254},
        {Cut::OnCopy, "Person_p", "P_I_B", false, 0, 2008, 0},
        {Cut::OnCopy, "Person_p", "P_I_B", false, 2, 2014, 0},
        {Cut::OnCopy, "Person_p", "FIO", false, 0, 2014, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(disknames::cutWidth(c.when, QString::fromLatin1(c.table), QString::fromLatin1(c.field), c.memo,
                                      c.zvitKv, c.year),
                  c.width)
            << c.table << "." << c.field << " kv " << c.zvitKv << " " << c.year;
}

} // namespace
// The expected answer is a substring search in the joined key names, so fragments count as well:
// DPOU and the empty name are key fields by this rule, ZVIT_KVX is not.
TEST(DiskNames, AKeyFieldIsOneWhoseLowerCaseNameOccursInTheKeys)
{
    // "T_GOD ZV" straddles two keys: it occurs in "zvit_god zvit_kv" and passes the first check,
    // but not the second, where the text ends after zvit_god. The last two names are longer than
    // the whole list of 25 characters, and one name ends in Cyrillic letters that only look like
    // Latin ones.
    const QString names[] = {
        u"E_EDRPOU"_s,
        u"e_edrpou"_s,
        u"Zvit_God"_s,
        u"ZVIT_KV"_s,
        u"DPOU"_s,
        u"T_GOD ZV"_s,
        u"ZVIT_KVX"_s,
        u"NAME"_s,
        u""_s,
        u"E"_s,
        u"\u0130"_s,
        u"ZVIT_\u041A\u0412"_s,
        u"\u212Aey"_s,
        u"E_EDRPOU ZVIT_GOD ZVIT_KV"_s,
        u"E_EDRPOU ZVIT_GOD ZVIT_KV E_EDRPOU ZVIT_GOD"_s,
        QString(40, u'E'),
    };
    for (const QString& name : names) {
        EXPECT_EQ(disknames::isKeyField(name), QLatin1String("e_edrpou zvit_god zvit_kv").contains(name.toLower()))
            << name.toStdString();
        // With true as second argument zvit_kv drops out of the list and the other two keys
        // remain.
        EXPECT_EQ(disknames::isKeyField(name, true), QLatin1String("e_edrpou zvit_god").contains(name.toLower()))
            << name.toStdString();
    }
    // Fixed answers beside the computed ones, so that the test does not rest on the search
    // expression alone.
    EXPECT_TRUE(disknames::isKeyField(u"Zvit_Kv"_s));
    EXPECT_FALSE(disknames::isKeyField(u"ZVIT_KV"_s, true));
}

} // namespace vz
