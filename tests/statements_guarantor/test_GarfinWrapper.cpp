// The reader of a guarantor's statements file: the kind of its statements, the guarantor's code,
// single values with their fixed forms, files refused with a message, and the statements copied
// into the report's XML.
#include "statements/guarantor/GarfinWrapper.h"

#include "test_garfin_support.h"

#include "platform/Error.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vz::garfin {
namespace {

using test::Namespace;

// A file of the guarantor with its identification table, as the program writes a report.
QByteArray reportFile(const QString& body, const QString& rootAttributes = u" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ Поручитель\""_s)
{
    return test::reportFile(u"<z:DTSUROSOB_O><z:row E_POST=\"01001\" E_ADRES=\"м. Київ\"/></z:DTSUROSOB_O>"_s + body,
                            rootAttributes);
}

class GarfinWrapper : public test::GarfinFiles {
protected:
    const TGarfinWrapper& wrapper = print.wrapper();
};

} // namespace

// The statements element is the first filled wrapper in the order general, small, micro, bank;
// an empty wrapper and z:Fin-empty stand for none.
TEST_F(GarfinWrapper, TellsTheKindOfTheStatements)
{
    const struct {
        const char* body;
        QString kind;
    } cases[] = {
        {"<z:Fin-general/><z:Fin-bank><z:DTSISBB><z:row BB1000_03=\"1\"/></z:DTSISBB></z:Fin-bank>", u"Fin-bank"_s},
        {"<z:Fin-small><z:DTSBM48/></z:Fin-small><z:Fin-general><z:DTSBP73_A/></z:Fin-general>", u"Fin-general"_s},
        {"<z:Fin-smallsimple><z:DTSBMS48/></z:Fin-smallsimple>", u"Fin-smallsimple"_s},
        {"<z:Fin-general></z:Fin-general><z:Fin-small><z:DTSBM48/></z:Fin-small>", u"Fin-small"_s},
        {"<z:Fin-empty><z:DTSBP73_A/></z:Fin-empty>", QString()},
        {"", QString()},
    };
    for (const auto& c : cases) {
        const xml::Document doc = wrapper.LoadXML(file(u"g.xml"_s, reportFile(QString::fromUtf8(c.body))));
        EXPECT_EQ(wrapper.GetFinType(doc), c.kind) << c.body;
        const xml::Element fin = wrapper.GetFinNode(doc);
        EXPECT_EQ(fin.isNull(), c.kind.isEmpty()) << c.body;
        if (fin) {
            EXPECT_EQ(fin.qualifiedName(), u"z:"_s + c.kind);
        }
    }
    // No file, no document: no kind and no statements.
    EXPECT_TRUE(wrapper.LoadXML(dir.filePath(u"missing.xml"_s)).isNull());
    EXPECT_TRUE(wrapper.LoadXML(QString()).isNull());
    EXPECT_EQ(wrapper.GetFinType(xml::Document()), QString());
    EXPECT_TRUE(wrapper.GetFinNode(xml::Document()).isNull());
}

// The statements, tables and rows are those in the document element's namespace, by whatever
// prefix the file binds it, or as the default namespace; an element of another namespace, or
// one whose prefix is bound nowhere, is none of them.
TEST_F(GarfinWrapper, ReadsTheStatementsByTheirNamespaceWhateverPrefixBindsIt)
{
    const QString ns = Namespace;
    const struct {
        const char* name;
        QString text;
        QString kind;
        QString value; // BM1300_04 of the first row of BM48_A
    } cases[] = {
        {"another prefix",
         u"<q:root xmlns:q=\"%1\"><q:Fin-small><q:DTSBM48_A><q:row BM1300_04=\"7\"/></q:DTSBM48_A></q:Fin-small>"
         "</q:root>"_s.arg(ns),
         u"Fin-small"_s, u"7"_s},
        {"the default namespace",
         u"<root xmlns=\"%1\"><Fin-small><DTSBM48_A><row BM1300_04=\"8\"/></DTSBM48_A></Fin-small></root>"_s.arg(ns),
         u"Fin-small"_s, u"8"_s},
        {"a prefix bound again on the statements",
         u"<z:root xmlns:z=\"%1\"><q:Fin-small xmlns:q=\"%1\"><z:DTSBM48_A><q:row BM1300_04=\"9\"/></z:DTSBM48_A>"
         "</q:Fin-small></z:root>"_s.arg(ns),
         u"Fin-small"_s, u"9"_s},
        {"the row of another namespace",
         u"<z:root xmlns:z=\"%1\"><z:Fin-small><z:DTSBM48_A><z:row xmlns:z=\"http://other.example\" "
         "BM1300_04=\"1\"/><z:row BM1300_04=\"2\"/></z:DTSBM48_A></z:Fin-small></z:root>"_s.arg(ns),
         u"Fin-small"_s, u"2"_s},
        {"statements of another namespace",
         u"<z:root xmlns:z=\"%1\"><z:Fin-small xmlns:z=\"http://other.example\"><z:DTSBM48_A><z:row "
         "BM1300_04=\"1\"/></z:DTSBM48_A></z:Fin-small></z:root>"_s.arg(ns),
         QString(), QString()},
        {"a document element in no namespace",
         u"<root xmlns:z=\"%1\"><z:Fin-small><z:DTSBM48_A><z:row BM1300_04=\"1\"/></z:DTSBM48_A></z:Fin-small>"
         "</root>"_s.arg(ns),
         QString(), QString()},
        {"statements holding no table",
         u"<z:root xmlns:z=\"%1\" xmlns:a=\"http://a.example\"><z:Fin-small><a:DTSBM48_A/><z:Other/></z:Fin-small>"
         "<z:Fin-bank><z:DTSISBB/></z:Fin-bank></z:root>"_s.arg(ns),
         u"Fin-bank"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const xml::Document doc = wrapper.LoadXML(file(u"ns.xml"_s, c.text.toUtf8()));
        EXPECT_EQ(wrapper.GetFinType(doc), c.kind);
        EXPECT_EQ(wrapper.GetFieldAsString(wrapper.GetFinNode(doc), u"BM48_A"_s, u"BM1300_04"_s), c.value);
    }
}

TEST_F(GarfinWrapper, ReadsTheGuarantorsCodeEmptyWhereTheFileHasNoneAndRefusesAMissingFile)
{
    const QString withCode = file(u"Code.xml"_s, reportFile(u"<z:Fin-empty/>"_s));
    EXPECT_EQ(wrapper.GetFileEdrpou(withCode), u"87654321"_s);
    EXPECT_EQ(wrapper.RequireFileEdrpou(withCode), u"87654321"_s);
    // The file's name is matched without regard to case, as on Windows.
    EXPECT_EQ(wrapper.GetFileEdrpou(dir.filePath(u"CODE.XML"_s)), u"87654321"_s);

    // A file without the code gives an empty one: the guarantor's row is added and the check names it.
    const QString without = file(u"nocode.xml"_s, reportFile(u"<z:Fin-empty/>"_s, u" D_NAME=\"Без коду\""_s));
    EXPECT_EQ(wrapper.GetFileEdrpou(without), QString());
    EXPECT_EQ(wrapper.RequireFileEdrpou(without), QString());
    EXPECT_EQ(wrapper.GetFileEdrpou(dir.filePath(u"missing.xml"_s)), QString());
    const QString missing = dir.filePath(u"missing.xml"_s);
    try {
        wrapper.RequireFileEdrpou(missing);
        ADD_FAILURE() << "accepted " << missing.toStdString();
    } catch (const PlatformError& e) {
        EXPECT_TRUE(e.message().contains(u'"' + missing + u'"')) << e.message().toStdString();
    }
}

// A file taken as a guarantor's keeps any code the table's field holds whole, a foreign one or one
// of leading zeros, blanks about it aside; only a longer one is refused, never cut.
TEST_F(GarfinWrapper, TakesEveryCodeItsFieldHoldsAndRefusesALongerOne)
{
    const QString statements = test::table(u"BM48_A"_s, u"BM1300_04=\"1\""_s);
    const struct {
        QString code;
        QString taken; // empty: refused
    } cases[] = {
        {u"00012345"_s, u"00012345"_s},
        {u"000012345678"_s, u"000012345678"_s},
        {u"  GB12345678  "_s, u"GB12345678"_s},
        {u"HRB 123456 B"_s, u"HRB 123456 B"_s},
        {u"0000123456789"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const QString taken = file(u"code.xml"_s, reportFile(u"<z:Fin-small>"_s + statements + u"</z:Fin-small>"_s,
                                                             u" D_EDRPOU=\""_s + c.code + u'"'));
        try {
            EXPECT_EQ(wrapper.TakeFile(taken, 12), c.taken);
            EXPECT_FALSE(c.taken.isEmpty());
        } catch (const PlatformError& e) {
            EXPECT_TRUE(c.taken.isEmpty()) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u"код за ЄДРПОУ у файлі довший за 12 знаків"_s)) << e.message().toStdString();
        }
    }
}

// A file that is not a well-formed report, one declaring a document type with its entities, or one
// with names the saved report could not hold, is refused in the program's words with the file
// named; the report being saved stays untouched.
TEST_F(GarfinWrapper, RefusesMalformedFilesAndDocumentTypesLeavingTheReportAsItWas)
{
    const auto utf8File = [](const QString& body) {
        return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\""_s + Namespace
                + u"\" D_EDRPOU=\"87654321\">"_s + body + u"</z:root>\n"_s)
            .toUtf8();
    };
    const QString fin = u"<z:Fin-small><z:DTSBM48><z:row BM1000_03=\"1\">&secret;</z:row></z:DTSBM48></z:Fin-small>"_s;
    const auto withDoctype = [&fin](const QByteArray& doctype) {
        QByteArray bytes = reportFile(fin);
        return bytes.insert(bytes.indexOf('\n') + 1, doctype);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"malformed.xml", reportFile(u"<z:Fin-small><z:DTSBM48/></z:Fin-small>"_s).replace("</z:root>", "</z:rot>"),
         u"Файл пошкоджено"_s},
        {"cut.xml", reportFile(u"<z:Fin-small><z:DTSBM48/></z:Fin-small>"_s).left(150), u"Файл пошкоджено"_s},
        {"dtd.xml", withDoctype("<!DOCTYPE z:root [<!ENTITY secret \"TOV\">]>\n"), u"DOCTYPE"_s},
        {"external.xml", withDoctype("<!DOCTYPE z:root [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"),
         u"DOCTYPE"_s},
        {"system.xml", withDoctype("<!DOCTYPE z:root SYSTEM \"http://zvit.example/report.dtd\">\n"), u"DOCTYPE"_s},
        // Report.xml is written in Windows-1251, where a name cannot be a character reference.
        {"element-name.xml", utf8File(u"<z:Fin-small><z:DTSBM48><z:row/><z:Ω/></z:DTSBM48></z:Fin-small>"_s),
         u"назву \"z:Ω\" не можна записати в кодуванні Windows-1251, у якому зберігається Report.xml"_s},
        {"attribute-name.xml",
         utf8File(u"<z:Fin-small><z:DTSBM48><z:row BM1000_03=\"1\" 数=\"2\"/></z:DTSBM48></z:Fin-small>"_s),
         u"назву \"数\" не можна записати"_s},
        {"instruction-target.xml",
         utf8File(u"<z:Fin-small><z:DTSBM48><z:row/><?目标 дані?></z:DTSBM48></z:Fin-small>"_s),
         u"назву \"目标\" не можна записати"_s},
        {"byte-order-mark-name.xml",
         utf8File(u"<z:Fin-small><z:DTSBM48><z:row/><\uFEFFz/></z:DTSBM48></z:Fin-small>"_s),
         u"не можна записати в кодуванні Windows-1251"_s},
        // Its elements go into Report.xml, which must stay within what the program reads.
        {"large.xml",
         reportFile(u"<z:Fin-small><z:DTSBM48><z:row/></z:DTSBM48></z:Fin-small>"_s)
             .replace("<z:row/>", "<z:row/>" + QByteArray(17 * 1024 * 1024, ' ')),
         u"файл більший за 16 МБ, яких не перевищує файл звітності поручителя"_s},
        {"undeclared.xml",
         "<?xml version=\"1.0\"?>\n<z:root xmlns:z=\"" + Namespace.toUtf8()
             + "\" D_EDRPOU=\"&secret;\"><z:Fin-small><z:DTSBM48><z:row/></z:DTSBM48></z:Fin-small></z:root>",
         u"сутність"_s},
    };
    xml::Document report = xml::Document::create(u"z:root"_s);
    report.documentElement().setAttribute(u"xmlns:z"_s, Namespace);
    xml::Element row = report.documentElement().appendChild(u"z:DTSGARFIN"_s).appendChild(u"z:row"_s);
    row.setAttribute(u"G_EDRPOU"_s, u"87654321"_s);
    const QByteArray before = report.toBytes();
    for (const auto& c : cases) {
        const QString path = file(QString::fromUtf8(c.name), c.bytes);
        for (int op = 0; op < 4; ++op) {
            try {
                if (op == 0)
                    wrapper.LoadXML(path);
                else if (op == 1)
                    wrapper.GetFileEdrpou(path);
                else if (op == 2)
                    wrapper.RequireFileEdrpou(path); // the file being added
                else
                    wrapper.AppendFinNode(row, path);
                ADD_FAILURE() << c.name << " read by operation " << op;
            } catch (const PlatformError& e) {
                EXPECT_TRUE(e.message().startsWith(u"Не вдалося прочитати XML \""_s + path + u"\": "_s))
                    << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(c.reason)) << e.message().toStdString();
                EXPECT_FALSE(e.message().contains(u"parser"_s, Qt::CaseInsensitive)) << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(report.toBytes(), before);
}

// Table and field names are asked for in any case and read in capitals; only the first row of a
// table is read; what is missing reads as empty text, 0 and no date.
TEST_F(GarfinWrapper, ReadsTheFirstRowOfATableByNamesInCapitals)
{
    const xml::Document doc = wrapper.LoadXML(file(
        u"g.xml"_s,
        reportFile(u"<z:Fin-general><z:DTSBP73_A><z:row KVED=\"64.19\" BP1000_03=\"1234.56\" BP1000_04=\"-7,5\" "
                   "DATE=\"2024-07-15T00:00:00\" DATE1=\"2024-06-30\" PRIM=\"\"/><z:row KVED=\"99.99\" "
                   "BP1010_03=\"5\"/></z:DTSBP73_A><z:DTSBP73_P/></z:Fin-general>"_s)));
    const xml::Element fin = wrapper.GetFinNode(doc);
    ASSERT_FALSE(fin.isNull());
    EXPECT_EQ(wrapper.GetFieldAsString(fin, u"Bp73_a"_s, u"kved"_s), u"64.19"_s);
    EXPECT_TRUE(wrapper.TableHasRows(fin, u"bp73_a"_s));
    EXPECT_FALSE(wrapper.TableHasRows(fin, u"BP73_P"_s));
    EXPECT_FALSE(wrapper.TableHasRows(fin, u"FP73"_s));
    EXPECT_FALSE(wrapper.TableHasRows(xml::Element(), u"BP73_A"_s));
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"BP73_A"_s, u"BP1000_03"_s), 1234.56);
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"BP73_A"_s, u"BP1000_04"_s), -7.5);
    // The second row is never read; empty, missing attributes, rows and tables read as nothing.
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"BP73_A"_s, u"BP1010_03"_s), 0.0);
    EXPECT_EQ(wrapper.GetFieldAsString(fin, u"BP73_A"_s, u"PRIM"_s), QString());
    EXPECT_EQ(wrapper.GetFieldAsString(fin, u"BP73_P"_s, u"BP1400_03"_s), QString());
    EXPECT_EQ(wrapper.GetFieldAsString(fin, u"FP73"_s, u"PRIM"_s), QString());
    EXPECT_EQ(wrapper.GetFieldAsString(xml::Element(), u"BP73_A"_s, u"KVED"_s), QString());
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"FP73"_s, u"FP2000_03"_s), 0.0);
    EXPECT_TRUE(wrapper.GetFieldAsDate(fin, u"BP73_P"_s, u"DATE"_s).isNull());
    EXPECT_EQ(wrapper.GetFieldAsDateString(fin, u"BP73_P"_s, u"DATE"_s), QString());
    // A date with its time part and one without read alike.
    EXPECT_EQ(wrapper.GetFieldAsDate(fin, u"BP73_A"_s, u"DATE"_s), QDate(2024, 7, 15));
    EXPECT_EQ(wrapper.GetFieldAsDateString(fin, u"BP73_A"_s, u"date1"_s), u"30.06.2024"_s);
    EXPECT_EQ(wrapper.GetAttributeAsString(doc.documentElement(), u"d_name"_s), u"ТОВ Поручитель"_s);
    EXPECT_TRUE(wrapper.unreadableValues().isEmpty());
    EXPECT_EQ(wrapper.unreadableValuesMessage(u"g.xml"_s), QString());
}

// A number or date the fixed forms cannot read is empty in the print and named once per file.
TEST_F(GarfinWrapper, KeepsUnreadableValuesOnceEach)
{
    const xml::Document doc = wrapper.LoadXML(
        file(u"g.xml"_s, reportFile(u"<z:Fin-small><z:DTSBM48><z:row BM1000_03=\"12 ab\" DATE1=\"30.06.2024\" "
                                    "BM1010_03=\"1e3\" DATE=\"2024-02-30\"/></z:DTSBM48></z:Fin-small>"_s)));
    const xml::Element fin = wrapper.GetFinNode(doc);
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"BM48"_s, u"BM1000_03"_s), 0.0);
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"bm48"_s, u"bm1000_03"_s), 0.0);
    EXPECT_DOUBLE_EQ(wrapper.GetFieldAsFloat(fin, u"BM48"_s, u"BM1010_03"_s), 1000.0);
    EXPECT_EQ(wrapper.GetFieldAsDateString(fin, u"BM48"_s, u"DATE1"_s), QString());
    EXPECT_EQ(wrapper.GetFieldAsDateString(fin, u"BM48"_s, u"DATE"_s), QString());
    EXPECT_EQ(wrapper.unreadableValues(),
              QStringList({u"BM48.BM1000_03 = 12 ab"_s, u"BM48.DATE1 = 30.06.2024"_s, u"BM48.DATE = 2024-02-30"_s}));
    EXPECT_EQ(wrapper.unreadableValuesMessage(u"/tmp/g.xml"_s),
              u"Не вдалося прочитати значення фінансової звітності поручителя \"/tmp/g.xml\": їх надруковано "
              "порожніми (BM48.BM1000_03 = 12 ab; BM48.DATE1 = 30.06.2024; BM48.DATE = 2024-02-30)"_s);
    wrapper.clearUnreadableValues();
    EXPECT_TRUE(wrapper.unreadableValues().isEmpty());
}

// The statements element itself lands under the report's guarantor row, with its tables and
// attributes; nothing of the guarantor's document element or identification table does.
TEST_F(GarfinWrapper, EmbedsADeepCopyOfTheStatementsUnderTheGuarantorsRow)
{
    const QString small = file(
        u"small.xml"_s,
        reportFile(u"<z:Fin-general/><z:Fin-small VER=\"2\"><z:DTSBM48><z:row BM1000_03=\"1.5\" PRIM=\"Текст\"/>"
                   "</z:DTSBM48><z:DTSFM48><z:row FM2000_03=\"7\"/></z:DTSFM48></z:Fin-small>"_s));
    const QString empty = file(u"empty.xml"_s, reportFile(u"<z:Fin-empty/>"_s));
    xml::Document report = xml::Document::create(u"ZVIT"_s);
    xml::Element root = report.documentElement();
    root.setAttribute(u"xmlns:z"_s, Namespace);
    xml::Element garfin = root.appendChild(u"z:DTSGARFIN"_s);
    xml::Element first = garfin.appendChild(u"z:row"_s);
    first.setAttribute(u"G_EDRPOU"_s, u"87654321"_s);
    xml::Element second = garfin.appendChild(u"z:row"_s);
    second.setAttribute(u"G_EDRPOU"_s, u"11111111"_s);
    EXPECT_TRUE(wrapper.AppendFinNode(first, small));
    EXPECT_EQ(wrapper.leftOutText(), u"атрибут \"VER\" елемента \"z:Fin-small\""_s);
    EXPECT_TRUE(wrapper.AppendFinNode(second, empty));
    EXPECT_EQ(wrapper.leftOutText(), QString());
    EXPECT_TRUE(wrapper.AppendFinNode(second, dir.filePath(u"missing.xml"_s)));

    // The report's document keeps its copy after the guarantor's is gone.
    const QString saved = dir.filePath(u"Report.xml"_s);
    report.save(files::toPath(saved));
    const support::ProcessResult lint = support::xmllint(saved);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document back = xml::Document::load(files::toPath(saved));
    const QList<xml::Element> rows = back.documentElement().firstChild(u"z:DTSGARFIN"_s).children();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].attributeNames(), QStringList{u"G_EDRPOU"_s});
    ASSERT_EQ(rows[0].children().size(), 1);
    const xml::Element copy = rows[0].children().first();
    EXPECT_EQ(copy.qualifiedName(), u"z:Fin-small"_s);
    EXPECT_EQ(copy.namespaceUri(), Namespace);
    // The program writes no attribute on the statements element: the file's is left out.
    EXPECT_EQ(copy.attributeNames(), QStringList());
    QStringList tables;
    for (const xml::Element& t : copy.children())
        tables << t.qualifiedName();
    EXPECT_EQ(tables, QStringList({u"z:DTSBM48"_s, u"z:DTSFM48"_s}));
    EXPECT_EQ(copy.firstChild(u"z:DTSBM48"_s).firstChild(u"z:row"_s).attributeValue(u"PRIM"_s), u"Текст"_s);
    // A file of no statements embeds nothing; its row still names the guarantor.
    EXPECT_EQ(rows[1].attributeValue(u"G_EDRPOU"_s), u"11111111"_s);
    EXPECT_TRUE(rows[1].children().isEmpty());
    const QString text = QString::fromUtf8(back.toBytes());
    EXPECT_FALSE(text.contains(u"D_EDRPOU"_s));
    EXPECT_FALSE(text.contains(u"D_NAME"_s));
    EXPECT_FALSE(text.contains(u"UROSOB_O"_s));
    EXPECT_FALSE(text.contains(u"Fin-general"_s));
}

} // namespace vz::garfin

namespace vz::garfin {
namespace {

// An element's tree as names and attributes, one line an element, children indented; the
// declarations of namespaces left out.
void outline(const xml::Element& e, int depth, QStringList& out)
{
    QString line = QString(depth * 2, u' ') + e.qualifiedName();
    for (const auto& [name, value] : e.attributes())
        if (name != u"xmlns"_s && !name.startsWith(u"xmlns:"_s))
            line += u' ' + name + u"=\""_s + value + u'"';
    out << line;
    for (const xml::Element& child : e.children())
        outline(child, depth + 1, out);
}

} // namespace

// Reports the program itself saved, taken as a guarantor's files: added without a word, and their
// statements copied into the report's XML whole, every table, row and field in its place.
TEST_F(GarfinWrapper, AReportTheProgramSavedIsTakenAndCopiedWhole)
{
    for (const char* kind : {"quarterly", "consolidated", "annual854"}) {
        SCOPED_TRACE(kind);
        const QString own = QStringLiteral(VZ_SOURCE_DIR "/tests/app/golden/%1/Report.xml").arg(QLatin1String(kind));
        ASSERT_TRUE(QFile::exists(own));
        EXPECT_EQ(wrapper.TakeFile(own, 12), u"12345678"_s);
        EXPECT_EQ(wrapper.leftOutText(), QString());

        xml::Document report = xml::Document::create(u"z:root"_s);
        xml::Element root = report.documentElement();
        root.setAttribute(u"xmlns:z"_s, Namespace);
        xml::Element row = root.appendChild(u"z:DTSGARFIN"_s).appendChild(u"z:row"_s);
        row.setAttribute(u"G_EDRPOU"_s, u"12345678"_s);
        EXPECT_TRUE(wrapper.AppendFinNode(row, own));
        EXPECT_EQ(wrapper.leftOutText(), QString());
        const QString saved = dir.filePath(u"Report.xml"_s);
        report.save(files::toPath(saved));
        const support::ProcessResult lint = support::xmllint(saved);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

        const xml::Document source = wrapper.LoadXML(own);
        const xml::Element fin = wrapper.GetFinNode(source);
        ASSERT_FALSE(fin.isNull());
        const xml::Document back = xml::Document::load(files::toPath(saved));
        const QList<xml::Element> copies = back.documentElement().firstChild(u"z:DTSGARFIN"_s).firstChild(u"z:row"_s).children();
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(copies[0].namespaceUri(), fin.namespaceUri());
        QStringList expected, copied;
        outline(fin, 0, expected);
        outline(copies[0], 0, copied);
        EXPECT_GT(expected.size(), 10);
        EXPECT_EQ(copied, expected);
    }
}

} // namespace vz::garfin
