// Reading one table of a quarterly Report.xml into a dataset: the schema and issuer checks, values
// by attribute name, the refusals the user is told of, and the round trip with the writer.

#include "test_xmltables_support.h"

#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/data/FieldValues.h"

#include <QFile>
#include <QSettings>

using namespace vz;
using namespace vz::xmltest;
using namespace Qt::Literals::StringLiterals;

namespace {

// The tests compare the sink's whole content with these two texts, so a change of one letter in
// the reader's wording makes them fail.
const QString kWrongSchema = u"Структура report.xml не відповідає схемі проміжної регулярної інформації. "
                             u"Завантажити інформацію неможливо."_s;
const QString kOtherIssuer = u"Проміжна регулярна інформація, що завантажується, відноситься до іншого "
                             u"емітента цінних паперів. Завантажити інформацію неможливо."_s;

// Covers the field kinds C, N, D, M and L. The first three fields are the key a section supplies.
// PO_EDRPO is one letter shorter than the PO_EDRPOU attribute that fills it.
const QList<dbf::FieldDef> kPersonFields{
    {"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4},  {"ZVIT_KV", 'N', 1}, {"NAME", 'C', 50}, {"PO_EDRPO", 'C', 10},
    {"SUMA", 'N', 15, 2},  {"KILK", 'N', 5},      {"DAT", 'D'},        {"OPYS", 'M'},     {"FLAG", 'L'},
};

using Attributes = std::vector<std::pair<const char*, const char*>>;

// Builds the table under the document's root, one z:row for each attribute list, keeping the order
// given. An empty list still makes a row, only without attributes, and no lists at all make an
// element without rows; the tests use both as edge cases.
xml::Element addTable(xml::Document& doc, const QString& name, const std::vector<Attributes>& rows)
{
    xml::Element element = doc.documentElement().appendChild(name);
    for (const Attributes& attributes : rows) {
        xml::Element row = element.appendChild(u"z:row"_s);
        for (const auto& [n, v] : attributes)
            row.setAttribute(QString::fromUtf8(n), QString::fromUtf8(v));
    }
    return element;
}

// The names keep the order of fieldDefs, so a position in this list also serves as the field index
// for rowValue.
QStringList namesOf(const data::DataSet& ds)
{
    QStringList names;
    for (const data::FieldInfo& f : ds.fieldDefs())
        names << f.name;
    return names;
}

// The column of `field` over every row, as text.
QString column(data::DataSet& ds, const QString& field)
{
    // The field must exist in the dataset: indexOf answers -1 for an unknown name, and the result
    // is used as an index straight away.
    const int f = int(namesOf(ds).indexOf(field));
    QStringList values;
    for (int r = 0; r < ds.recordCount(); ++r)
        values << data::values::asString(ds.fieldDefs()[f].kind, ds.rowValue(r, f));
    // An empty value leaves nothing beside its bar, so "7|" is a 7 followed by an empty row. One
    // empty row and no rows both give an empty text, so a record count has to be checked
    // separately.
    return values.join(u'|');
}

// Each test passes a section, a report document and a dataset to the reader, then looks in three
// places: the rows of the dataset, the lines told to the sink, and the recorded boxes, which must
// stay empty because the reader reports through the sink.
class ReadQuarterXml : public PrivateSettings {
protected:
    Tables tables;
    msg::Recorder boxes;
    ErrorSink sink;
    // Carries the key 12345678, 2024, quarter 2. The code equals the default D_EDRPOU of
    // reportDocument, so the issuer check passes unless a test changes the document.
    Section form{2};
    xml::Document doc = reportDocument();
    // Must stay below tables, since members are initialised in order of declaration. Tables holds
    // its datasets by pointer, so this reference stays valid when a test makes more of them.
    data::DataSet& person = tables.make(u"adodsPerson_p"_s, kPersonFields);
};

TEST_F(ReadQuarterXml, TakesTheRowsByAttributeNameWithTheFormsKey)
{
    // The attributes come in another order than the fields, and UNKNOWN has no field at all, so
    // only matching by name gives the values below. The second row leaves several attributes out,
    // and those fields must stay empty.
    addTable(doc, u"z:DTSPERSON_P"_s,
             {{{"OPYS", "довгий\nтекст"}, {"SUMA", "2.5"}, {"NAME", "Петренко"}, {"PO_EDRPOU", "87654321"},
               {"DAT", "2024-03-15T00:00:00"}, {"KILK", "7"}, {"FLAG", "True"}, {"UNKNOWN", "x"}},
              {{"NAME", "Іваненко"}, {"SUMA", "1,25"}, {"DAT", "2023-12-31"}, {"E_EDRPOU", "11111111"}}});
    ASSERT_TRUE(ReadTableFromQuarterXML(form, doc, u"Person_p"_s, false, person, sink));
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_TRUE(sink.isEmpty());
    EXPECT_EQ(person.state(), data::DataSet::State::Browse);
    ASSERT_EQ(person.recordCount(), 2);
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "Петренко|Іваненко");
    EXPECT_EQ(column(person, u"PO_EDRPO"_s).toStdString(), "87654321|");
    // Both decimal signs are read: "2.5" with a point and "1,25" with a comma, which becomes 1.25.
    EXPECT_EQ(column(person, u"SUMA"_s).toStdString(), "2.5|1.25");
    EXPECT_EQ(column(person, u"KILK"_s).toStdString(), "7|");
    EXPECT_EQ(column(person, u"DAT"_s).toStdString(), "2024-03-15|2023-12-31");
    EXPECT_EQ(column(person, u"OPYS"_s).toStdString(), "довгий\nтекст|");
    EXPECT_EQ(column(person, u"FLAG"_s).toStdString(), "|"); // logical fields are not read
    // The key comes from the section, unless the row itself carries one.
    EXPECT_EQ(column(person, u"E_EDRPOU"_s).toStdString(), "12345678|11111111");
    EXPECT_EQ(column(person, u"ZVIT_GOD"_s).toStdString(), "2024|2024");
    EXPECT_EQ(column(person, u"ZVIT_KV"_s).toStdString(), "2|2");
    EXPECT_TRUE(person.hasPendingUpdates()); // nothing is written to the table here
}

// The same attribute that fills PO_EDRPO for Person_p is ignored for another table. NAME is
// checked too, to show that the row itself was read and only the mapping is missing.
TEST_F(ReadQuarterXml, OnlyPersonPMapsPoEdrpou)
{
    data::DataSet& other = tables.make(u"adodsUrosob"_s, {{"PO_EDRPO", 'C', 10}, {"NAME", 'C', 10}});
    addTable(doc, u"z:DTSUROSOB"_s, {{{"PO_EDRPOU", "1"}, {"NAME", "a"}}});
    ASSERT_TRUE(ReadTableFromQuarterXML(form, doc, u"Urosob"_s, false, other, sink));
    EXPECT_EQ(column(other, u"PO_EDRPO"_s).toStdString(), "");
    EXPECT_EQ(column(other, u"NAME"_s).toStdString(), "a");
}

// The warning points to one of the constants above, and what names the case in a failure message.
struct RefusalCase {
    const char* what;
    QString ns;       // empty: the report's own
    QString edrpou;
    const QString* warning;
};

// Clearing is asked for in every case, yet the old rows must survive: both checks have to come
// before the dataset is touched. When both are wrong only the schema warning is told, so the
// schema is checked first. The issuer code is compared as it stands, without trimming blanks.
TEST_F(ReadQuarterXml, AnotherSchemaOrIssuerIsRefusedWithItsWarning)
{
    const RefusalCase cases[] = {
        {"annual schema", u"http://www.ssmsc.gov.ua/Schem/RichEmEs"_s, u"12345678"_s, &kWrongSchema},
        {"schema of another host", u"http://example.org/Schem/QwartEmEs"_s, u"12345678"_s, &kWrongSchema},
        {"both wrong: the schema is told", u"urn:other"_s, u"99999999"_s, &kWrongSchema},
        {"another issuer", QString(), u"87654321"_s, &kOtherIssuer},
        {"issuer code with blanks", QString(), u" 12345678"_s, &kOtherIssuer},
    };
    for (const RefusalCase& c : cases) {
        // The dataset is shared by all the cases, so its rows grow from one to five and the count
        // is taken anew in each pass.
        addRow(person, {{"NAME", u"був"_s}});
        const int before = person.recordCount();
        xml::Document d = reportDocument(c.edrpou);
        if (!c.ns.isEmpty())
            d.documentElement().setAttribute(u"xmlns:z"_s, c.ns);
        addTable(d, u"z:DTSPERSON_P"_s, {{{"NAME", "новий"}}});
        // The sink keeps its lines between calls; without this the second case would also see the
        // first warning.
        sink.clear();
        EXPECT_FALSE(ReadTableFromQuarterXML(form, d, u"Person_p"_s, true, person, sink)) << c.what;
        // Told to the report's sink in the words the user is shown, never in a box of its own.
        EXPECT_TRUE(boxes.requests.isEmpty()) << c.what;
        EXPECT_EQ(sink.lines(), QStringList{*c.warning}) << c.what;
        EXPECT_EQ(person.recordCount(), before) << c.what;
        EXPECT_FALSE(column(person, u"NAME"_s).contains(u"новий"_s)) << c.what;
    }
}

TEST_F(ReadQuarterXml, TheNamespaceFollowsTheHostSetting)
{
    {
        // The inner block matters: QSettings writes its changes to the file at the latest when
        // destroyed, so the host is on disk before reportDocument asks for the namespace.
        QSettings ini(settingsDir.filePath(u"settings.ini"_s), QSettings::IniFormat);
        ini.setValue(QLatin1String(settings::RegulatorHostKey), u"example.org"_s);
    }
    xml::Document ours = reportDocument();
    EXPECT_EQ(ours.documentElement().attributeValue(u"xmlns:z"_s), u"http://example.org/Schem/QwartEmEs"_s);
    addTable(ours, u"z:DTSPERSON_P"_s, {{{"NAME", "a"}}});
    EXPECT_TRUE(ReadTableFromQuarterXML(form, ours, u"Person_p"_s, false, person, sink));

    // The namespace with the usual host is now the wrong one, which shows that the reader compares
    // with the setting and not with a fixed address.
    xml::Document usual = reportDocument();
    usual.documentElement().setAttribute(u"xmlns:z"_s, u"http://www.ssmsc.gov.ua/Schem/QwartEmEs"_s);
    addTable(usual, u"z:DTSPERSON_P"_s, {{{"NAME", "b"}}});
    EXPECT_FALSE(ReadTableFromQuarterXML(form, usual, u"Person_p"_s, false, person, sink));
    EXPECT_EQ(sink.lines(), QStringList{kWrongSchema});
}

// Two ways of finding nothing: Person_p has an element without rows, and Zam_upr has no element,
// while the rows of a third table must not be taken for it. Both answer false in silence, and the
// old row stays although clearing was asked for.
TEST_F(ReadQuarterXml, AMissingOrEmptyTableChangesNothing)
{
    addRow(person, {{"NAME", u"був"_s}});
    addTable(doc, u"z:DTSPERSON_P"_s, {});
    addTable(doc, u"z:DTSURSOB"_s, {{{"NAME", "x"}}});
    EXPECT_FALSE(ReadTableFromQuarterXML(form, doc, u"Person_p"_s, true, person, sink));
    EXPECT_FALSE(ReadTableFromQuarterXML(form, doc, u"Zam_upr"_s, true, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "був");
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_TRUE(sink.isEmpty());
}

// The third row has no attributes, so reading ends there: the two rows before it stay, the fourth
// is never reached, and the answer is false without a message. The table name is given in small
// letters here and still finds DTSPERSON_P.
TEST_F(ReadQuarterXml, ARowWithoutAttributesStopsTheReading)
{
    addTable(doc, u"z:DTSPERSON_P"_s, {{{"NAME", "перший"}}, {{"NAME", "другий"}}, {}, {{"NAME", "четвертий"}}});
    EXPECT_FALSE(ReadTableFromQuarterXML(form, doc, u"person_p"_s, false, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "перший|другий");
    EXPECT_EQ(person.state(), data::DataSet::State::Browse);
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_TRUE(sink.isEmpty());
}

// The same document is read twice. The first call adds its row after the old one; the second
// clears both and leaves one row, not three.
TEST_F(ReadQuarterXml, ClearFirstReplacesTheRowsElseTheyAreAdded)
{
    addTable(doc, u"z:DTSPERSON_P"_s, {{{"NAME", "новий"}}});
    addRow(person, {{"NAME", u"старий"_s}});
    ASSERT_TRUE(ReadTableFromQuarterXML(form, doc, u"Person_p"_s, false, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "старий|новий");
    ASSERT_TRUE(ReadTableFromQuarterXML(form, doc, u"Person_p"_s, true, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "новий");
}

struct BadValueCase {
    const char* attribute;
    const char* value;
};

TEST_F(ReadQuarterXml, AValueThatIsNoNumberOrDateRaisesAConversionError)
{
    // An empty KILK is an error, while an attribute left out just leaves the field empty. A date
    // may carry a midnight time, as the first test shows, but 10:30 is refused.
    const BadValueCase cases[] = {
        {"SUMA", "два"}, {"SUMA", "1.234.5"}, {"KILK", ""}, {"DAT", "2024-13-45T00:00:00"}, {"DAT", "вчора"},
        {"DAT", "2024-03-15T10:30:00"},
    };
    for (const BadValueCase& c : cases) {
        xml::Document d = reportDocument();
        // In the second row NAME comes before the broken value, so the row is already begun when
        // the error is raised and has to be dropped by the reader.
        addTable(d, u"z:DTSPERSON_P"_s, {{{"NAME", "добрий"}}, {{"NAME", "поганий"}, {c.attribute, c.value}}});
        const int before = person.recordCount();
        EXPECT_THROW(ReadTableFromQuarterXML(form, d, u"Person_p"_s, false, person, sink), PlatformError)
            << c.attribute << "=" << c.value;
        // The rows before it stay; the broken row is not left half made.
        EXPECT_EQ(person.recordCount(), before + 1) << c.attribute << "=" << c.value;
        // The next case reads into the same dataset, so it must not be left in the middle of an
        // append.
        EXPECT_EQ(person.state(), data::DataSet::State::Browse);
    }
}

// --- From a file ---

TEST_F(ReadQuarterXml, ATableElementWhosePrefixIsBoundElsewhereIsNotTheReports)
{
    // These documents are parsed from text so that the inner xmlns:z really binds the prefix anew
    // for the foreign element and its row.
    const QByteArray head =
        "<z:root xmlns:z=\"" + settings::regulatorNamespace().toUtf8() + "\" D_EDRPOU=\"12345678\">";
    const QByteArray foreign = "<z:DTSPERSON_P xmlns:z=\"urn:other\"><z:row NAME=\"чужий\"/></z:DTSPERSON_P>";
    const QByteArray ours = "<z:DTSPERSON_P><z:row NAME=\"наш\"/></z:DTSPERSON_P>";
    // The foreign table stands first: a search by the prefixed name alone would stop at it and
    // read the wrong row.
    const xml::Document both = xml::Document::fromBytes(head + foreign + ours + "</z:root>");
    ASSERT_TRUE(ReadTableFromQuarterXML(form, both, u"Person_p"_s, true, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "наш");

    addRow(person, {{"NAME", u"був"_s}});
    // With only the foreign table left, the report counts as having no such table, so the answer
    // is false and both rows survive the asked clearing.
    const xml::Document alone = xml::Document::fromBytes(head + foreign + "</z:root>");
    EXPECT_FALSE(ReadTableFromQuarterXML(form, alone, u"Person_p"_s, true, person, sink));
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "наш|був");
    EXPECT_TRUE(boxes.requests.isEmpty());
}

TEST_F(ReadQuarterXml, AMissingFileIsAnsweredFalseSilently)
{
    EXPECT_FALSE(ReadTableFromQuarterXMLFile(form, tables.path(u"Report.xml"_s), u"Person_p"_s, true, person, sink));
    // With no file name this is the temporary folder itself, which exists but cannot be read as a
    // report.
    EXPECT_FALSE(ReadTableFromQuarterXMLFile(form, tables.path(QString()), u"Person_p"_s, true, person, sink));
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_TRUE(sink.isEmpty());
}

TEST_F(ReadQuarterXml, AMalformedFileTellsTheLoadErrorToTheSink)
{
    QFile f(tables.path(u"Report.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The z:row is never closed, so the parser meets an end tag that does not match.
    f.write("<?xml version=\"1.0\"?>\n<z:root xmlns:z=\"x\"><z:DTSPERSON_P><z:row NAME=\"a\"></z:root>");
    // Closing writes out what QFile still buffers, so the reader gets the whole text.
    f.close();
    addRow(person, {{"NAME", u"був"_s}});
    EXPECT_FALSE(ReadTableFromQuarterXMLFile(form, f.fileName(), u"Person_p"_s, true, person, sink));
    EXPECT_TRUE(boxes.requests.isEmpty());
    ASSERT_EQ(sink.size(), 1);
    const QString told = sink.lines().first();
    const QString prefix = u"Помилка при завантаженні файлу: "_s;
    EXPECT_TRUE(told.startsWith(prefix)) << told.toStdString();
    // What follows the prefix is the parser's own description, so the test asks only that there is
    // some.
    EXPECT_GT(told.size(), prefix.size());
    EXPECT_EQ(column(person, u"NAME"_s).toStdString(), "був");
}

// --- Round trip ---

TEST_F(ReadQuarterXml, RowsWrittenByTheWriterReadBackTheSame)
{
    const QList<dbf::FieldDef> fields{{"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4},     {"ZVIT_KV", 'N', 1},
                                      {"NAME", 'C', 100},    {"SUMA", 'N', 18, 3},     {"KILK", 'N', 7},
                                      {"DAT", 'D'},          {"OPYS", 'M'},            {"KOD", 'C', 10}};
    data::DataSet& source = tables.make(u"adodsZam_upr"_s, fields);
    // Quotes, the ampersand and angle brackets need escaping in an attribute, and the other signs
    // test the encoding on the way through the file.
    const QString text = u"ТОВ \"Ромашка\" & <Ко> 'лапки' \u00A0ā€"_s;
    // An XML parser turns a bare line break or tab in an attribute into a space, so OPYS returns
    // unchanged only if the writer escapes them. KOD must keep its leading zeros.
    addRow(source, {{"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 2}, {"NAME", text},
                    {"SUMA", 2.5}, {"KILK", 42}, {"DAT", QDate(2024, 6, 30)},
                    {"OPYS", u"рядок перший\nрядок другий\tз табуляцією"_s}, {"KOD", u"007"_s}});
    // The fraction .125 is exact in binary and fits the three decimals of SUMA, so the values can
    // be compared for equality. KILK is a real zero here and unset in the next row, and the two
    // must not be confused.
    addRow(source, {{"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 2}, {"NAME", u"другий"_s},
                    {"SUMA", -1234567.125}, {"KILK", 0}, {"DAT", QDate(1999, 1, 1)}});
    addRow(source, {{"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2024}, {"ZVIT_KV", 2}, {"SUMA", 0.001}});

    Section writer(2);
    DataSetToXML(writer, source, doc.documentElement(), true);
    const QString file = tables.path(u"Report.xml"_s);
    doc.save(files::toPath(file));

    // The target has a file of its own, so its rows can come only from the report. The reader is
    // still asked for Zam_upr, the name the rows were written under.
    data::DataSet& target = tables.make(u"adodsZam_upr2"_s, u"Zam_upr2"_s, fields);
    // The file is found whatever the letter case of its name.
    ASSERT_TRUE(ReadTableFromQuarterXMLFile(form, tables.path(u"REPORT.XML"_s), u"Zam_upr"_s, true, target, sink));
    EXPECT_TRUE(boxes.requests.isEmpty());
    EXPECT_TRUE(sink.isEmpty());
    // The loop below takes its row numbers from the source, so it may run only when the target has
    // as many rows.
    ASSERT_EQ(target.recordCount(), source.recordCount());
    for (int r = 0; r < source.recordCount(); ++r)
        for (int f = 0; f < source.fieldCount(); ++f)
            EXPECT_EQ(source.rowValue(r, f), target.rowValue(r, f)) << "row " << r << " field "
                                                                    << source.fieldDefs()[f].name.toStdString();
}

} // namespace
