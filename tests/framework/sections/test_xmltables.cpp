// The report XML table writers: elements and rows of a section's datasets, the names the
// regulator's schemas want, the value forms, and the extra rows of the annual contents element.

#include "test_xmltables_support.h"

#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "platform/sql/SqlDatabase.h"
#include "platform/xml/XmlRows.h"
#include "support/Tools.h"

#include <QFile>

using namespace vz;
using namespace vz::xmltest;
using namespace Qt::Literals::StringLiterals;

namespace {

using FD = dbf::FieldDef;

// Writes `ds` for a section of quarter `kv` and returns the table element it made.
xml::Element writeOne(xml::Document& doc, data::DataSet& ds, int kv, bool withRows = true)
{
    // The section's quarter decides the report kind: 0 is the annual report and 1 to 4 are
    // quarterly ones. Each call has its own section, so a converter set in one test cannot reach
    // another.
    Section form(kv);
    xml::Element root = doc.documentElement();
    // The writer returns the node it was given, not the element it made. That is why the new
    // element is fetched as the last child of the root.
    EXPECT_EQ(DataSetToXML(form, ds, root, withRows), root);
    const QList<xml::Element> children = root.children();
    return children.isEmpty() ? xml::Element() : children.last();
}

// --- Elements and rows ---

class DataSetToXml : public PrivateSettings {
protected:
    Tables tables;
    // One document serves the whole test, and each writing appends to its root. Tests that compare
    // several cases make a document per case instead.
    xml::Document doc = reportDocument();
};

TEST_F(DataSetToXml, WritesOneRowPerDatasetRowWithTheValueForms)
{
    data::DataSet& ds = tables.make(u"adodsZam_upr"_s, {{"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4}, {"ZVIT_KV", 'N', 1},
                                                          {"NAME", 'C', 50}, {"SUMA", 'N', 15, 2}, {"BIG", 'N', 15, 2},
                                                          {"KILK", 'N', 5}, {"DAT", 'D'}, {"OPYS", 'M'}});
    // OPYS holds the four control characters that are replaced: U+0007 becomes a hyphen, U+0011 a
    // quotation mark, U+0015 a space, and U+001F disappears. So "a", "b", "c", "d", "e" come out
    // as a-b"c de.
    addRow(ds, {{"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 2}, {"NAME", u"Іванов & <Син>"_s},
                {"SUMA", 2.5}, {"BIG", 1234567.25}, {"KILK", 3}, {"DAT", QDate(2024, 3, 15)},
                {"OPYS", u"a\u0007b\u0011c\u0015d\u001Fe"_s}});
    // The fields not set here have no value and get no attribute, so the second row is shorter
    // than the first.
    addRow(ds, {{"NAME", u"другий"_s}, {"SUMA", -0.5}});

    const xml::Element element = writeOne(doc, ds, 2);
    EXPECT_EQ(element.qualifiedName(), u"z:DTSZAM_UPR"_s);
    // The attributes follow the order of the dataset's fields. The three key fields are filled but
    // missing from the text, because the writer leaves them out.
    EXPECT_EQ(rowLines(element),
              lines((QStringList{u"NAME=Іванов & <Син>;SUMA=2.5;BIG=1234567.25;KILK=3;DAT=2024-03-15T00:00:00;"
                                 u"OPYS=a-b\"c de"_s,
                                 u"NAME=другий;SUMA=-0.5"_s})));
    for (const xml::Element& row : element.children())
        EXPECT_EQ(row.qualifiedName(), u"z:row"_s);
}

TEST_F(DataSetToXml, TextsAreWrittenAsTheirCleanedTextSetOnARow)
{
    // The rows' texts are cleaned only when they hold one of the characters TextToXmlAttr changes:
    // whichever way, each is written as its cleaned text set as an attribute.
    const QString texts[] = {
        u"plain"_s,
        u"&<>\"' 'апостроф' \u02BC"_s,
        u"Іванов і син ґ Ї"_s,
        u"tab\tline\ncr\r\u0001\u001E"_s,
        u"\u20AC\u4E2D\u00E9"_s + QStringView(QChar::fromUcs4(0x1F600)).toString() + QChar(0xD800),
        u"a\u0007b\u0011c\u0015d\u001Fe"_s,
        u"\u001F"_s,
        u"довгий текст без знаків, а потім \u0011лапки\u0011"_s,
        QChar(0xD83D) + u"\u001F"_s + QChar(0xDE00),
    };
    // The last text has U+001F between the halves of a surrogate pair. Removing it joins 0xD83D
    // and 0xDE00 into the one character U+1F600, so cleaning has to come before encoding. Another
    // text ends in a lone half, which has to come out the same both ways.
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Each text gets its own tables, so a dataset can be made under the same component name
        // every time with only one row in it.
        Tables own;
        data::DataSet& ds = own.make(u"adodsZam_upr"_s, {{"NAME", 'C', 80}, {"OPYS", 'M'}});
        addRow(ds, {{"NAME", text}, {"OPYS", text}});
        xml::Document written = reportDocument();
        writeOne(written, ds, 2);

        xml::Document expected = reportDocument();
        // The expected row is built by hand through the ordinary attribute call. Comparing whole
        // documents as bytes then covers escaping and encoding as well as the cleaned text.
        xml::Element row = expected.documentElement().appendChild(u"z:DTSZAM_UPR"_s).appendChild(u"z:row"_s);
        row.setAttribute(u"NAME"_s, TextToXmlAttr(text));
        row.setAttribute(u"OPYS"_s, TextToXmlAttr(text));
        EXPECT_EQ(written.toBytes(), expected.toBytes());
    }
}

TEST_F(DataSetToXml, TheSavedReportIsWindows1251AndWellFormed)
{
    data::DataSet& ds = tables.make(u"adodsKer_ip"_s, {{"OPYS", 'M'}, {"SUMA", 'N', 10, 2}, {"DAT", 'D'}});
    // "ā" is not in Windows-1251 and goes as a character reference.
    addRow(ds, {{"OPYS", u"Іпотечні активи \u0007 \u0011лапки\u0011 \u20AC \u0101"_s}, {"SUMA", 2.5},
                {"DAT", QDate(2024, 1, 2)}});
    writeOne(doc, ds, 1);

    const QString file = tables.path(u"Report.xml"_s);
    doc.save(files::toPath(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so the declaration and the value forms are seen as they stand in
    // the file, before a parser interprets them.
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="Windows-1251"?>)")) << bytes.left(60).constData();
    EXPECT_TRUE(bytes.contains("SUMA=\"2.5\""));
    EXPECT_TRUE(bytes.contains("DAT=\"2024-01-02T00:00:00\""));

    // A separate parser judges the file, so a mistake shared by this program's own writer and
    // reader would still show.
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    // Loading the file again turns the character reference back into its letter. The text
    // therefore equals the cleaned original, with the bell as a hyphen and U+0011 as quotation
    // marks.
    const xml::Document back = xml::Document::load(files::toPath(file));
    const xml::Element row = back.documentElement().firstChild(u"z:DTSKER_IP"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeValue(u"OPYS"_s), u"Іпотечні активи - \"лапки\" \u20AC \u0101"_s);
}

TEST_F(DataSetToXml, ATimeOfDayIsNeverWritten)
{
    const files::Path db = tables.folder() / "dates.db";
    {
        // The database object lives only in this block, so its handle is gone before the
        // connection below opens the same file.
        sql::Database d;
        d.open(db, u"test-password"_s, true);
        d.exec(u"CREATE TABLE Zam_upr (DAT DATETIME, DAT_DAY DATE)"_s);
        d.exec(u"INSERT INTO Zam_upr (DAT, DAT_DAY) VALUES (?, ?)"_s, {u"2024-03-15 10:30:45"_s, u"2024-12-31"_s});
    }
    data::SqlConnection conn(u"adocDates"_s);
    conn.setDatabase(db);
    conn.setPasswordSource([] { return u"test-password"_s; });
    data::DataSet ds(u"adodsZam_upr"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from Zam_upr"_s);
    ds.open();
    // These two checks make sure the time really reaches the dataset. If it were lost on reading,
    // the test would pass without showing that the writer drops it.
    ASSERT_EQ(ds.fieldByName(u"DAT"_s).kind(), data::FieldKind::DateTime);
    ASSERT_EQ(ds.fieldByName(u"DAT"_s).value().toDateTime().time(), QTime(10, 30, 45));

    // 10:30:45 comes out as T00:00:00: the time part is a fixed form, and the DATE column has the
    // same one.
    EXPECT_EQ(rowLines(writeOne(doc, ds, 3)), "DAT=2024-03-15T00:00:00;DAT_DAY=2024-12-31T00:00:00");
}

TEST_F(DataSetToXml, AnEmptyDatasetGivesTheElementWithoutRows)
{
    data::DataSet& ds = tables.make(u"adodsZam_upr"_s, {{"NAME", 'C', 50}});
    const xml::Element element = writeOne(doc, ds, 2);
    EXPECT_EQ(element.qualifiedName(), u"z:DTSZAM_UPR"_s);
    EXPECT_FALSE(element.hasChildNodes());
}

TEST_F(DataSetToXml, ARowWithNothingToWriteIsRemoved)
{
    data::DataSet& ds = tables.make(u"adodsKer_ip"_s, {{"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4}, {"ZVIT_KV", 'N', 1},
                                                         {"OPYS", 'M'}});
    // Three of the fields are keys and the fourth is an empty text, so no attribute is left to
    // write. The row goes, but the table's element stays, as it does for an empty dataset.
    addRow(ds, {{"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 2}, {"OPYS", u""_s}});
    const xml::Element element = writeOne(doc, ds, 2);
    EXPECT_EQ(element.qualifiedName(), u"z:DTSKER_IP"_s);
    EXPECT_FALSE(element.hasChildNodes());
}

TEST_F(DataSetToXml, WithoutRowsGivesTheBareElement)
{
    data::DataSet& ds = tables.make(u"adodsKer_ip"_s, {{"OPYS", 'M'}});
    // The row is there so that the missing output can only come from withRows being false.
    addRow(ds, {{"OPYS", u"текст"_s}});
    const xml::Element element = writeOne(doc, ds, 2, false);
    EXPECT_EQ(element.qualifiedName(), u"z:DTSKER_IP"_s);
    EXPECT_FALSE(element.hasChildNodes());
}

TEST_F(DataSetToXml, SectionsChainTheirElementsAsSiblings)
{
    data::DataSet& a = tables.make(u"adodsZam_upr"_s, {{"NAME", 'C', 50}});
    data::DataSet& b = tables.make(u"adodsExtparts"_s, {{"NAME", 'C', 50}});
    Section form(2);
    xml::Element root = doc.documentElement();
    // The inner call runs first and its result is the parent for the outer one. Since that result
    // is the root, the second table lands beside the first; a returned table element would have
    // nested them.
    xml::Element node = DataSetToXML(form, b, DataSetToXML(form, a, root, true), true);
    EXPECT_EQ(node, root);
    QStringList names;
    for (const xml::Element& e : root.children())
        names << e.qualifiedName();
    EXPECT_EQ(lines(names), lines({u"z:DTSZAM_UPR"_s, u"z:extparts"_s}));
}

TEST_F(DataSetToXml, KeyFieldsAreNeverWritten)
{
    // A name that occurs anywhere in the key fields' text counts as a key field, even one letter.
    data::DataSet& ds = tables.make(u"adodsZam_upr"_s, {{"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4}, {"ZVIT_KV", 'N', 1},
                                                          {"EDRPOU", 'C', 10}, {"EDRPOU_P", 'C', 10}, {"D", 'C', 5}});
    addRow(ds, {{"E_EDRPOU", u"1"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 1}, {"EDRPOU", u"2"_s}, {"EDRPOU_P", u"3"_s},
                {"D", u"4"_s}});
    // EDRPOU and D both occur inside "E_EDRPOU" and are dropped. EDRPOU_P occurs in no key name,
    // so it is the one field left.
    EXPECT_EQ(rowLines(writeOne(doc, ds, 1)), "EDRPOU_P=3");
}

TEST_F(DataSetToXml, TheSectionNamesTheAttributesAndAnEmptyNameLeavesTheFieldOut)
{
    data::DataSet& ds = tables.make(u"adodsZam_upr"_s, {{"NAME", 'C', 50}, {"HIDDEN", 'C', 10}, {"SUMA", 'N', 10, 2}});
    addRow(ds, {{"NAME", u"x"_s}, {"HIDDEN", u"y"_s}, {"SUMA", 1.25}});
    Section form(2);
    QStringList asked;
    // The section is asked with the table name without its prefix and the field name. Its answer
    // becomes the attribute's name, and an empty answer leaves the field out.
    form.convert = [&](const QString& table, const QString& field) {
        asked << table + u'.' + field;
        if (field == u"HIDDEN")
            return QString();
        return field == u"NAME" ? u"PIB"_s : field;
    };
    xml::Element root = doc.documentElement();
    DataSetToXML(form, ds, root, true);
    EXPECT_EQ(rowLines(root.firstChild(u"z:DTSZAM_UPR"_s)), "PIB=x;SUMA=1.25");
    // One question per field in field order. HIDDEN is asked about like the others, as only the
    // answer tells that it is to be left out.
    EXPECT_EQ(lines(asked), lines({u"Zam_upr.NAME"_s, u"Zam_upr.HIDDEN"_s, u"Zam_upr.SUMA"_s}));
}

// --- Personal identification numbers ---

struct RnokppCase {
    int quarter;
    bool flag;
    const char* expected;
};

// The row with nothing left out, in field order. It is the expected text for each case but one.
const char kAllIds[] = "OB_RNOKPP=1234567890;UNZR=19900101-12345;NAME=Петренко;P_RNOKP=2;UNZR_2=3";

// Only an annual report with the flag set drops the identifiers. Neither condition is enough
// alone: quarter 0 without the flag and quarters 1 and 2 with it keep the whole row.
const RnokppCase kRnokppCases[] = {
    {0, true, "NAME=Петренко"},
    {0, false, kAllIds},
    {2, true, kAllIds},
    {2, false, kAllIds},
    {1, true, kAllIds},
};

TEST_F(DataSetToXml, NoRnokppLeavesPersonalIdsOutOfAnAnnualReportOnly)
{
    // Any name containing RNOKP or UNZR counts.
    data::DataSet& ds = tables.make(u"adodsOwner_fz"_s, {{"OB_RNOKPP", 'C', 10}, {"UNZR", 'C', 14}, {"NAME", 'C', 50},
                                                           {"P_RNOKP", 'C', 10}, {"UNZR_2", 'C', 10}});
    addRow(ds, {{"OB_RNOKPP", u"1234567890"_s}, {"UNZR", u"19900101-12345"_s}, {"NAME", u"Петренко"_s},
                {"P_RNOKP", u"2"_s}, {"UNZR_2", u"3"_s}});
    for (const RnokppCase& c : kRnokppCases) {
        // The flag is shared state, so it is set for one case at a time and put back when the
        // scope ends. The check after the loop confirms that nothing is left behind.
        NoRnokppScope scope(c.flag);
        xml::Document d = reportDocument();
        // The same dataset is written once per case, so the writer has to start again from the
        // first row whatever position the previous pass left.
        EXPECT_EQ(rowLines(writeOne(d, ds, c.quarter)), std::string(c.expected))
            << "quarter " << c.quarter << " flag " << c.flag;
    }
    EXPECT_FALSE(NoRNOKPP());
}

// --- Table names ---

struct TableNameCase {
    const char* component;
    int quarter;
    const char* table;
    const char* element;
};

// Some names depend on the report kind. Urosob becomes Urosob_o only in the annual report,
// OmpTitlist becomes Titlist only there, and Titlist1 loses its digit only in a quarterly one.
// Extparts is the exception among the elements, with neither the DTS prefix nor capitals.
const TableNameCase kTableNames[] = {
    {"adodsKer_ip", 2, "Ker_ip", "z:DTSKER_IP"},
    {"adodsPohidcp", 0, "Pohid_cp", "z:DTSPOHID_CP"},
    {"adodsOmpTitlist", 0, "Titlist", "z:DTSTITLIST"},
    {"adodsUrosob", 0, "Urosob_o", "z:DTSUROSOB_O"},
    {"adodsUrosob", 3, "Urosob", "z:DTSUROSOB"},
    {"adodsTitlist1", 4, "Titlist", "z:DTSTITLIST"},
    {"adodsTitlist1", 0, "Titlist1", "z:DTSTITLIST1"},
    {"adodsOmpTitlist", 1, "OmpTitlist", "z:DTSOMPTITLIST"},
    {"adodsExtparts", 2, "Extparts", "z:extparts"},
    {"adodsExtparts", 0, "Extparts", "z:extparts"},
    {"adodsToc", 0, "Toc", "z:DTSTOC"},
};

TEST(XmlTableName, DropsTheDatasetPrefixAndRenamesByReportKind)
{
    for (const TableNameCase& c : kTableNames) {
        const QString table = XmlTableName(QString::fromLatin1(c.component), c.quarter);
        EXPECT_EQ(table, QString::fromLatin1(c.table)) << c.component << " " << c.quarter;
        // The element name is made from the table name already chosen, so the quarter plays no
        // further part. Urosob_o simply becomes z:DTSUROSOB_O.
        EXPECT_EQ(XmlElementName(table), QString::fromLatin1(c.element)) << c.component;
    }
}

// --- Field renames and skips, walked from the name tables ---

// The component of a table as the data modules name it: exact names as they are, names compared
// in capitals in the modules' mixed case ("CORP_OU1" -> "adodsCorp_ou1").
QString componentOf(const char* table, bool anyCase)
{
    // For tables compared in any case, the mixed spelling differs from the capitals in the name
    // table, so a rename that still applies proves that case is ignored. Exact names must keep
    // their spelling or the rule would not match.
    const QString t = QString::fromLatin1(table);
    return u"adods"_s + (anyCase ? t.left(1).toUpper() + t.mid(1).toLower() : t);
}

TEST_F(DataSetToXml, EveryFieldRenameAppliesToItsTableAndReportKindOnly)
{
    // Walking the table itself means a new rename is tested as soon as it is added. Entries
    // without an attribute name are skip rules and belong to a later test.
    for (const disknames::Attribute& r : disknames::attributes()) {
        if (!r.attribute)
            continue;
        // 0 stands for the annual report and 2 for a quarterly one, so each rule is tried on both
        // sides of its condition.
        for (int kv : {0, 2}) {
            Tables own;
            const QString component = componentOf(r.table, r.tableCase == disknames::TableCase::AnyCase);
            // The table's own name is passed separately here, cut to eight characters after the
            // five of "adods" are removed. The component name stays whole, as the rules are
            // matched against it.
            data::DataSet& ds = own.make(component, component.mid(5).left(8), {{r.field, 'C', 20}});
            addRow(ds, {{r.field, u"v"_s}});
            xml::Document d = reportDocument();
            const bool applies = disknames::appliesTo(r.written, kv);
            // Where the rename does not apply, the field has to appear under its own name. A
            // rename that reached the wrong report kind would fail here too.
            const QString expected = QString::fromLatin1(applies ? r.attribute : r.field) + u"=v"_s;
            EXPECT_EQ(rowLines(writeOne(d, ds, kv)), expected.toStdString()) << r.table << "." << r.field << " kv " << kv;
        }
    }
}

TEST_F(DataSetToXml, FieldRenamesCompareTheTableAsStated)
{
    // "Titlist" and "Audit" are compared exactly, the capital names in capitals.
    data::DataSet& titlist = tables.make(u"adodsTITLIST"_s, u"Titl2"_s, {{"FST_PZMS", 'C', 5}});
    addRow(titlist, {{"FST_PZMS", u"1"_s}});
    // TITLIST in capitals is not the exact "Titlist", so FST_PZMS keeps its name even though the
    // report is annual.
    EXPECT_EQ(rowLines(writeOne(doc, titlist, 0)), "FST_PZMS=1");
    data::DataSet& vshqty = tables.make(u"adodsvshQty"_s, {{"NV_CP_VT", 'C', 5}});
    addRow(vshqty, {{"NV_CP_VT", u"1"_s}});
    EXPECT_EQ(rowLines(writeOne(doc, vshqty, 1)), "NV_CP_VRT=1");
}

TEST_F(DataSetToXml, EverySkippedFieldIsLeftOutWhereItsRuleApplies)
{
    for (const disknames::Attribute& s : disknames::attributes()) {
        if (s.attribute)
            continue;
        for (int kv : {0, 2}) {
            // This test covers only the report kinds a skip rule names. What is written outside
            // such rules is sampled by the cases of the next test.
            if (!disknames::appliesTo(s.written, kv))
                continue;
            Tables own;
            // KEEP gives the row something to write. With the skipped field alone the row would be
            // removed, and the result would not tell a skipped field from a missing row.
            data::DataSet& ds = own.make(u"adods"_s + QLatin1String(s.table), {{s.field, 'C', 20}, {"KEEP", 'C', 5}});
            addRow(ds, {{s.field, u"v"_s}, {"KEEP", u"k"_s}});
            xml::Document d = reportDocument();
            EXPECT_EQ(rowLines(writeOne(d, ds, kv)), "KEEP=k") << s.table << "." << s.field << " kv " << kv;
        }
    }
}

struct WrittenCase {
    const char* table;
    const char* field;
    int quarter;
};

// Fields that other reports leave out, or other tables' fields of the same name.
const WrittenCase kWrittenCases[] = {
    {"Titlist", "E_TYPE", 2},   {"Oblig", "FV_OBL", 0},      {"Oblig_pr", "FV_OBL", 3},
    {"Garfin", "G_PATH", 0},    {"Sert_fon", "FV_SF", 1},    {"Oblig_z", "FV_OBLIG", 0},
    {"Urosob", "E_NAME", 2},    {"Bp73", "FILL_00", 0},      {"Fp", "FST_OZN", 2},
    {"titlist", "E_NAME", 0},
};

TEST_F(DataSetToXml, FieldsOutsideTheSkipRulesAreWritten)
{
    // Each case is just outside a skip rule, through another report kind, a similar table or field
    // name, or, for "titlist", the case of the letters. A rule that matched too widely would drop
    // the single field and leave no row.
    for (const WrittenCase& c : kWrittenCases) {
        Tables own;
        data::DataSet& ds = own.make(u"adods"_s + QLatin1String(c.table), {{c.field, 'C', 20}});
        addRow(ds, {{c.field, u"v"_s}});
        xml::Document d = reportDocument();
        EXPECT_EQ(rowLines(writeOne(d, ds, c.quarter)), std::string(c.field) + "=v")
            << c.table << "." << c.field << " kv " << c.quarter;
    }
}

// --- Value forms by table ---

TEST_F(DataSetToXml, BankStatementDatesAreWrittenWithoutTime)
{
    // Only the fields marked as date-only are taken from the name table. DAT_X beside each shows
    // that the short form belongs to the field and not to the whole table.
    for (const disknames::Attribute& f : disknames::attributes()) {
        if (f.form != disknames::ValueForm::DateOnly)
            continue;
        Tables own;
        data::DataSet& ds = own.make(u"adods"_s + QLatin1String(f.table), {{f.field, 'D'}, {"DAT_X", 'D'}});
        addRow(ds, {{f.field, QDate(2024, 3, 15)}, {"DAT_X", QDate(2024, 3, 16)}});
        xml::Document d = reportDocument();
        EXPECT_EQ(rowLines(writeOne(d, ds, 2)), std::string(f.field) + "=2024-03-15;DAT_X=2024-03-16T00:00:00")
            << f.table << "." << f.field;
    }
    // ISFB's DATE alone, ISVK's DATE1 and other tables' DATE keep the time part.
    data::DataSet& isfb = tables.make(u"adodsISFB"_s, {{"DATE", 'D'}, {"DATE1", 'D'}});
    addRow(isfb, {{"DATE", QDate(2023, 12, 31)}, {"DATE1", QDate(2023, 12, 31)}});
    EXPECT_EQ(rowLines(writeOne(doc, isfb, 4)), "DATE=2023-12-31;DATE1=2023-12-31T00:00:00");
    // ISFB_X begins with a listed name but is another table, so its DATE keeps the time part. The
    // table name has to match as a whole.
    data::DataSet& other = tables.make(u"adodsISFB_X"_s, {{"DATE", 'D'}});
    addRow(other, {{"DATE", QDate(2023, 12, 31)}});
    EXPECT_EQ(rowLines(writeOne(doc, other, 4)), "DATE=2023-12-31T00:00:00");
}

TEST_F(DataSetToXml, TheLegalFormCodeOfF5SharkIsWrittenAsKopfg)
{
    data::DataSet& ds = tables.make(u"adodsF5_shark"_s, {{"ZKGNG", 'C', 20}, {"NAME", 'C', 20}});
    addRow(ds, {{"ZKGNG", u"a\u0007b"_s}, {"NAME", u"c\u0007d"_s}});
    // Its display text goes as it is; XML itself cannot hold the bell character.
    EXPECT_EQ(rowLines(writeOne(doc, ds, 0)), "KOPFG=a?b;NAME=c-d");
}

TEST_F(DataSetToXml, FloatsUseAPointAndNoGrouping)
{
    data::DataSet& ds = tables.make(u"adodsZam_upr"_s, {{"A", 'N', 20, 4}, {"B", 'N', 20, 4}, {"C", 'N', 20, 4},
                                                          {"FL", 'F', 20, 4}, {"INT", 'N', 9}});
    // Zero is a value and is written as 0, unlike a field without a value, which has no attribute.
    // The one-letter names work here because A, B and C occur in none of the key fields' names.
    addRow(ds, {{"A", 2.5}, {"B", 1234567890.125}, {"C", 0.0}, {"FL", -12.75}, {"INT", 123456789}});
    EXPECT_EQ(rowLines(writeOne(doc, ds, 1)), "A=2.5;B=1234567890.125;C=0;FL=-12.75;INT=123456789");
}

TEST_F(DataSetToXml, NumbersAreWrittenInPlainDecimalsNeverWithAnExponent)
{
    // The general format shows these as "1E-6", "-2,5E-6" and "1E16"; the schema's decimals take no exponent.
    data::DataSet& ds =
        tables.make(u"adodsZam_upr"_s, {{"SMALL", 'N', 20, 6}, {"NEG", 'N', 20, 6}, {"BIG", 'N', 20, 0}});
    // The value of NEG needs seven decimals although the field declares six, and it is expected in
    // full. The writer must not round to the field's declared scale.
    addRow(ds, {{"SMALL", 0.000001}, {"NEG", -0.0000025}, {"BIG", 1e16}});
    EXPECT_EQ(rowLines(writeOne(doc, ds, 1)), "SMALL=0.000001;NEG=-0.0000025;BIG=10000000000000000");

    const QString file = tables.path(u"Report.xml"_s);
    doc.save(files::toPath(file));
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The saved file is searched as well, since rowLines() shows only the attributes in memory.
    // The three attributes stand next to each other in field order.
    EXPECT_TRUE(bytes.contains("SMALL=\"0.000001\" NEG=\"-0.0000025\" BIG=\"10000000000000000\"")) << bytes.constData();
}

// --- Consolidated title and the income statement's FST_OZN ---

class WithModules : public DataSetToXml {
protected:
    // Holds the data modules that dmQuarter() and dmAnnual() lead to. Datasets that need no module
    // still come from the inherited tables.
    DataModules modules;
};

TEST_F(WithModules, AConsolidatedReportLeavesTitleFieldsOut)
{
    data::DataSet& ds = tables.make(u"adodsTitlist"_s, {{"E_POST", 'C', 5}, {"E_KONSFZ", 'C', 5}, {"ROZM_OP", 'C', 5},
                                                          {"E_DAT", 'C', 5}, {"E_DATA", 'C', 5}});
    addRow(ds, {{"E_POST", u"01001"_s}, {"E_KONSFZ", u"1"_s}, {"ROZM_OP", u"2"_s}, {"E_DAT", u"3"_s}, {"E_DATA", u"4"_s}});
    const QString all = u"E_POST=01001;E_KONSFZ=1;ROZM_OP=2;E_DAT=3;E_DATA=4"_s;

    EXPECT_EQ(rowLines(writeOne(doc, ds, 2)), all.toStdString());
    // The flag stays set for the rest of the test, so the annual writing at the end happens while
    // the quarterly module is marked as consolidated.
    dmQuarter().IsConsolidated = true;
    xml::Document consolidated = reportDocument();
    // E_KONSFZ, ROZM_OP and E_DAT go. E_DATA stays although it begins with E_DAT, which shows that
    // these names are compared whole.
    EXPECT_EQ(rowLines(writeOne(consolidated, ds, 2)), "E_POST=01001;E_DATA=4");
    // The flag belongs to the quarterly module: an annual title is written whole.
    xml::Document annual = reportDocument();
    EXPECT_EQ(rowLines(writeOne(annual, ds, 0)), all.toStdString());
}

struct FstOznCase {
    int quarter;
    const char* value;
    QStringList expected;
};

TEST_F(WithModules, TheIncomeStatementRowTakesFstOznFromTheBalance)
{
    // The balance table has to exist in the folder before the modules open it, since both take
    // their Bp_a dataset from there.
    dbf::Table::create(tables.folder() / "Bp_a.dbf", {{"FST_OZN", 'C', 5}, {"A1000", 'N', 15, 2}});
    dmQuarter().openReportFolder(tables.folder());
    dmAnnual().openReportFolder(tables.folder());
    data::DataSet& fp = tables.make(u"adodsFp"_s, {{"F2000", 'N', 15, 2}, {"FST_OZN", 'C', 5}});
    addRow(fp, {{"F2000", 10.5}, {"FST_OZN", u"9"_s}});
    // A row without values would normally be removed. It shows whether the value from the balance
    // alone is enough to keep a row.
    addRow(fp, {});

    // With "1" in the balance, the first row's 9 is replaced and the empty row becomes FST_OZN=1.
    // With an empty balance value, the first row keeps its 9 and the second has nothing to write,
    // so only one line is expected.
    const FstOznCase cases[] = {
        // The balance's value takes the place of the row's own FST_OZN.
        {2, "1", {u"F2000=10.5;FST_OZN=1"_s, u"FST_OZN=1"_s}},
        {0, "2", {u"F2000=10.5;FST_OZN=2"_s, u"FST_OZN=2"_s}},
        {3, "", {u"F2000=10.5;FST_OZN=9"_s}},
    };
    for (const FstOznCase& c : cases) {
        for (data::DataSet* bp : {dmQuarter().ds(u"adodsBp_a"_s), dmAnnual().ds(u"adodsBp_a"_s)}) {
            bp->close();
            bp->open();
            // The other module's balance says something else: only the report's own module counts.
            const bool own = (c.quarter > 0) == (bp == dmQuarter().ds(u"adodsBp_a"_s));
            addRow(*bp, {{"FST_OZN", own ? QString::fromLatin1(c.value) : u"X"_s}});
        }
        xml::Document d = reportDocument();
        EXPECT_EQ(rowLines(writeOne(d, fp, c.quarter)), lines(c.expected)) << "quarter " << c.quarter;
    }
}

// --- The annual contents element ---

TEST_F(WithModules, TheContentsRowsBringTheRowsOfTheirDatasets)
{
    // Z_kredit is the one sub-table given a row, so among the rows added for sub-datasets it alone
    // is expected with ITEMEXIST=1.
    dbf::Table::create(tables.folder() / "Z_kredit.dbf", {{"NAME", 'C', 10}});
    dmAnnual().openReportFolder(tables.folder());
    data::DataSet* kredit = dmAnnual().ds(u"adodsZ_kredit"_s);
    kredit->open();
    addRow(*kredit, {{"NAME", u"x"_s}});

    data::DataSet& toc = tables.make(u"adodsToc"_s, {{"ITEMCODE", 'C', 20}, {"ITEMEXIST", 'N', 1}});
    for (const char* code : {"DTSTITLIST", "DTSZOBOVYAZ", "DTSEMOWSC", "DTSEMOWEQ", "DTSOWNER", "DTSHOLDCH1",
                             "DTSHOLDCH2", "DTSHOLDCH3", "DTSDYVIDEND", "DTSO_FON", "DTSFIN", "DTSPRIM"})
        addRow(toc, {{"ITEMCODE", QString::fromLatin1(code)}, {"ITEMEXIST", 1}});

    // Items are treated in different ways. DTSZOBOVYAZ keeps its row and is followed by ten for
    // its parts; DTSOWNER gives way to four rows of its own; the three DTSHOLDCH items come down
    // to two; DTSFIN is written as FIN; and DTSPRIM disappears. The order of the contents is kept
    // throughout.
    const QStringList expected{
        u"ITEMCODE=DTSTITLIST;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSZOBOVYAZ;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSZ_KREDIT;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSZ_OBLIG;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_POH;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_FON;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_VKL;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_ICP;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_INVEST;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_PODAT;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_FIND;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSZ_INSH;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSEMOWSC;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSEMOWSCALL;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSEMOWEQ;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSEMOWEQALL;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSOWNER_UR;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSOWNER_FZ;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSOWFZ_ALL;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSVLASN_TPR;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSHOLDCH;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSHOLDCHCTL;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSDYVIDEND;ITEMEXIST=1"_s,
        u"ITEMCODE=DTSDYVIDPAY;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSO_FON_UR;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSO_FON_FZ;ITEMEXIST=0"_s,
        u"ITEMCODE=DTSOFON_ALL;ITEMEXIST=0"_s,
        u"ITEMCODE=FIN;ITEMEXIST=1"_s,
    };
    EXPECT_EQ(rowLines(writeOne(doc, toc, 0)), lines(expected));
}

TEST_F(DataSetToXml, TocItemRowTellsWhetherTheDatasetHasRows)
{
    xml::Element parent = doc.documentElement().appendChild(u"z:DTSTOC"_s);
    // The table's file name is shorter than the component's. The expected code DTSEMOWSCALL shows
    // that the item code is made from the component name.
    data::DataSet& empty = tables.make(u"adodsEmowscall"_s, u"Emowscal"_s, {{"NAME", 'C', 10}});
    data::DataSet& full = tables.make(u"adodsZ_kredit"_s, {{"NAME", 'C', 10}});
    addRow(full, {{"NAME", u"x"_s}});
    // This dataset is not opened and has no connection. The writer has to take that as having no
    // rows and still add the item, with 0.
    data::DataSet closed(u"adodsHoldchctl"_s);
    WriteTocItemRow(parent, empty);
    WriteTocItemRow(parent, full);
    WriteTocItemRow(parent, closed);
    EXPECT_EQ(rowLines(parent), lines((QStringList{u"ITEMCODE=DTSEMOWSCALL;ITEMEXIST=0"_s, u"ITEMCODE=DTSZ_KREDIT;ITEMEXIST=1"_s,
                                             u"ITEMCODE=DTSHOLDCHCTL;ITEMEXIST=0"_s})));
}

// The contents rows of the sub-tables say what the file holds, whatever the datasets held: one
// table filed with its rows, one without them (an unticked item's), and the item's own row as written.
TEST_F(DataSetToXml, TocItemRowsClaimTheSubTablesTheFileHoldsRowsOf)
{
    xml::Element root = doc.documentElement();
    xml::Element toc = root.appendChild(u"z:DTSTOC"_s);
    // Two of the three claims are wrong on purpose: DTSZ_KREDIT says 0 but will be filed with a
    // row, and DTSOWNER_UR says 1 but will be filed without any.
    for (const auto& [code, exists] : {std::pair{u"DTSZOBOVYAZ"_s, u"1"_s}, std::pair{u"DTSZ_KREDIT"_s, u"0"_s},
                                       std::pair{u"DTSOWNER_UR"_s, u"1"_s}}) {
        xml::Element row = toc.appendChild(u"z:row"_s);
        row.setAttribute(u"ITEMCODE"_s, code);
        row.setAttribute(u"ITEMEXIST"_s, exists);
    }
    data::DataSet& kredit = tables.make(u"adodsZ_kredit"_s, {{"NAME", 'C', 10}});
    addRow(kredit, {{"NAME", u"x"_s}});
    data::DataSet& owners = tables.make(u"adodsOwner_ur"_s, {{"NAME", 'C', 10}});
    const xml::Element filed = writeOne(doc, kredit, 0);
    // Gives the bare element, so the table is in the file but holds nothing. An element's presence
    // alone must not count as rows.
    writeOne(doc, owners, 0, false);
    // Has to run after the tables are written, because it compares the contents with what the
    // document then holds. DTSZ_KREDIT turns from 0 to 1 and DTSOWNER_UR from 1 to 0, while
    // DTSZOBOVYAZ has no element of its own here and keeps its 1.
    TocItemRowsAsFiled(root);
    EXPECT_EQ(rowLines(toc),
              lines((QStringList{u"ITEMCODE=DTSZOBOVYAZ;ITEMEXIST=1"_s, u"ITEMCODE=DTSZ_KREDIT;ITEMEXIST=1"_s,
                                 u"ITEMCODE=DTSOWNER_UR;ITEMEXIST=0"_s})));
    // A save asks this of every sub-table: their rows stay in the block they are written from.
    EXPECT_NE(xml::detail::blockOf(filed.handle()), nullptr);
}

TEST(XmlNames, EveryContentsDatasetIsADatasetOfTheAnnualModule)
{
    TdmAnnual annual;
    // A rule's list may hold null entries, which are passed over. A misspelt name would make ds()
    // return null, and the message then gives the item code and the name.
    for (const xmlnames::TocItemRule& r : xmlnames::tocItemRules())
        for (const char* name : r.datasets)
            if (name)
                EXPECT_NE(annual.ds(QString::fromLatin1(name)), nullptr) << r.itemCode << " " << name;
}

// --- Statements spanning two datasets ---

TEST_F(DataSetToXml, MergedRowJoinsTheFirstRowsOfBothDatasets)
{
    data::DataSet& assets = tables.make(u"adodsBp_a"_s, {{"E_EDRPOU", 'C', 10}, {"KFV", 'C', 5}, {"A1000", 'N', 15, 2},
                                                           {"DAT", 'D'}, {"NOTE", 'M'}, {"EMPTY", 'C', 5}});
    data::DataSet& liabilities = tables.make(u"adodsBp_p"_s, {{"ZVIT_KV", 'N', 1}, {"KFV", 'C', 5}, {"P1400", 'N', 15, 2}});
    addRow(assets, {{"E_EDRPOU", u"12345678"_s}, {"KFV", u"230"_s}, {"A1000", 1500.5}, {"DAT", QDate(2024, 6, 30)},
                    {"NOTE", u"x\u0011y"_s}});
    addRow(assets, {{"A1000", 7.0}}); // only the first row counts
    addRow(liabilities, {{"ZVIT_KV", 2}, {"KFV", u"\u0007"_s}, {"P1400", 2.25}});

    Section form(2);
    QStringList asked;
    // DAT gets another name here to show that the answer is not used as one: the expected row
    // still says DAT. Only an empty answer has an effect, as the second half of the test shows
    // with A1000.
    form.convert = [&](const QString& table, const QString& field) {
        asked << table + u'.' + field;
        return field == u"DAT" ? u"RENAMED"_s : field;
    };
    xml::Element root = doc.documentElement();
    EXPECT_EQ(MergedRowToXML(form, u"Bp"_s, assets, &liabilities, root, true), root);
    // KFV of the first dataset is written as KOPFG, which leaves the name KFV free for the second
    // dataset. Had both kept it, they would have met in one attribute of the joined row. The key
    // fields and the empty text are left out as in ordinary rows.
    const xml::Element element = root.firstChild(u"z:DTSBP"_s);
    // The section decides only whether a field is written, not its name.
    EXPECT_EQ(rowLines(element), "KOPFG=230;A1000=1500.5;DAT=2024-06-30T00:00:00;NOTE=x\"y;KFV=-;P1400=2.25");
    // The section hears the name of the joined table for fields of both datasets, not Bp_a or
    // Bp_p.
    EXPECT_TRUE(asked.contains(u"Bp.A1000"_s));
    EXPECT_TRUE(asked.contains(u"Bp.P1400"_s));

    form.convert = [](const QString&, const QString& field) { return field == u"A1000" ? QString() : field; };
    xml::Document d = reportDocument();
    // The second dataset may be null, in which case the row is made from the first alone.
    MergedRowToXML(form, u"Bp"_s, assets, nullptr, d.documentElement(), true);
    EXPECT_EQ(rowLines(d.documentElement().firstChild(u"z:DTSBP"_s)), "KOPFG=230;DAT=2024-06-30T00:00:00;NOTE=x\"y");
}

TEST_F(DataSetToXml, MergedRowSpecialCasesBelongToTheirTables)
{
    data::DataSet& first = tables.make(u"adodsISVK"_s, {{"DATE", 'D'}, {"KFV", 'C', 5}});
    data::DataSet& second = tables.make(u"adodsISVK2"_s, {{"DATE", 'D'}, {"KFV", 'C', 5}});
    // Has no rows, so it can fill the first place while the values come from the second dataset.
    // That separates the rules tied to the first dataset from those tied to the table.
    data::DataSet& none = tables.make(u"adodsISVK3"_s, {{"DATE", 'D'}});
    addRow(first, {{"DATE", QDate(2024, 1, 31)}, {"KFV", u"1"_s}});
    addRow(second, {{"DATE", QDate(2024, 2, 29)}, {"KFV", u"2"_s}});
    Section form(1);
    xml::Element root = doc.documentElement();
    // DATE of ISVK (compared in capitals) is the date alone, in the first dataset only.
    MergedRowToXML(form, u"isvk"_s, first, nullptr, root, true);
    MergedRowToXML(form, u"ISVK"_s, none, &second, root, true);
    // KFV becomes KOPFG for Bp only, compared exactly, and in the first dataset only.
    MergedRowToXML(form, u"BP"_s, first, nullptr, root, true);
    MergedRowToXML(form, u"Bp"_s, none, &second, root, true);
    QStringList rows;
    for (const xml::Element& e : root.children())
        rows << e.qualifiedName() + u' ' + rowTexts(e).join(u'|');
    // The elements stand in the order of the calls. "isvk" matches the date rule despite its small
    // letters, while "BP" does not match the KFV rule, though both spellings of Bp give the
    // element z:DTSBP.
    EXPECT_EQ(lines(rows), lines({u"z:DTSISVK DATE=2024-01-31;KFV=1"_s, u"z:DTSISVK DATE=2024-02-29T00:00:00;KFV=2"_s,
                                 u"z:DTSBP DATE=2024-01-31T00:00:00;KFV=1"_s, u"z:DTSBP DATE=2024-02-29T00:00:00;KFV=2"_s}));
}

TEST_F(DataSetToXml, MergedRowWithoutRowsOrValuesLeavesTheElementEmpty)
{
    data::DataSet& assets = tables.make(u"adodsBp_a"_s, {{"A1000", 'N', 15, 2}, {"ZVIT_GOD", 'N', 4}});
    data::DataSet& liabilities = tables.make(u"adodsBp_p"_s, {{"P1400", 'N', 15, 2}});
    Section form(2);
    xml::Element root = doc.documentElement();
    // Neither dataset has a row yet. The element is still made, since its absence would make the
    // table look unwritten.
    MergedRowToXML(form, u"Bp"_s, assets, &liabilities, root, true);
    EXPECT_FALSE(root.firstChild(u"z:DTSBP"_s).hasChildNodes());

    addRow(assets, {{"A1000", 5.0}, {"ZVIT_GOD", 2024}});
    // Each step uses another table name, because firstChild() would otherwise find the element
    // left by the step before.
    MergedRowToXML(form, u"Fm"_s, assets, nullptr, root, false);
    EXPECT_FALSE(root.firstChild(u"z:DTSFM"_s).hasChildNodes());

    // A row exists now, but its only field has no value. The joined row is dropped for lack of
    // attributes, just as in DataSetToXML.
    addRow(liabilities, {});
    MergedRowToXML(form, u"Bm"_s, liabilities, nullptr, root, true);
    EXPECT_FALSE(root.firstChild(u"z:DTSBM"_s).hasChildNodes());
}

// --- Attribute text ---

TEST(TextToXmlAttr, MapsTheControlCharactersTheProgramUses)
{
    // Only four control characters are touched, and tab and line feed pass through. In the mixed
    // case, five characters become four: hyphen, quotation mark, space and hyphen, as U+001F
    // leaves nothing in its place.
    const std::pair<QString, QString> cases[] = {
        {u""_s, u""_s},
        {u"plain текст"_s, u"plain текст"_s},
        {u"\u0007"_s, u"-"_s},
        {u"\u0011цитата\u0011"_s, u"\"цитата\""_s},
        {u"a\u0015b"_s, u"a b"_s},
        {u"a\u001Fb\u001F"_s, u"ab"_s},
        {u"\u0007\u0011\u0015\u001F\u0007"_s, u"-\" -"_s},
        {u"tab\tand\nline"_s, u"tab\tand\nline"_s},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TextToXmlAttr(in), out) << in.toStdString();
}

} // namespace
