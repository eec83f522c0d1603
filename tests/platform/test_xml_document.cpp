/*
 * Drives an XML document layer over libxml2 from both ends: trees built in memory are serialised
 * to Windows-1251, and raw bytes are parsed back or refused with an exact Ukrainian message. Input
 * comes from reportLike or from files the fixture writes into a temporary folder, passes through
 * toBytes, save, load or fromBytes, and is then inspected through Element handles. Output is held
 * against literal bytes, xmllint and libxml2's own save, so the direct writer and its fallback
 * must agree. Costly inputs are loaded in a forked child by costOfLoading, which gives time and
 * memory growth per load. The last tests tie the two ends together: a document the reader would
 * refuse must already fail when it is written.
 */
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlWriter.h"
#include "support/Cost.h"
#include "support/Errors.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <libxml/xmlsave.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using vz::PlatformError;
using vz::xml::Document;
using vz::xml::Element;

namespace {

const QString kQuarterNs = u"http://www.ssmsc.gov.ua/Schem/QwartEmEs"_s;
const QString kXsiNs = u"http://www.w3.org/2001/XMLSchema-instance"_s;
// Holds no line break at its end. Callers add one where a message is expected to name a later
// line, and put the body straight after it where the position does not matter.
const QByteArray kDeclaration = R"(<?xml version="1.0" encoding="Windows-1251"?>)";

using vz::support::expectedError;

// A small document shaped as a quarterly Report.xml.
Document reportLike()
{
    // The root takes the prefix z before xmlns:z exists. The declaration set just below is what
    // the children appended afterwards find when they resolve z, so the order of declaration and
    // children matters.
    Document doc = Document::create(u"z:root"_s);
    Element root = doc.documentElement();
    root.setAttribute(u"xmlns:z"_s, kQuarterNs);
    root.setAttribute(u"xmlns:xsi"_s, kXsiNs);
    root.setAttribute(u"xsi:schemaLocation"_s, kQuarterNs + u" QwartEmEs.xsd"_s);
    root.setAttribute(u"STD"_s, u"2024-04-01T00:00:00"_s);
    root.setAttribute(u"FID"_s, u"2024-06-30T00:00:00"_s);
    Element title = root.appendChild(u"z:DTSTITLIST"_s);
    Element row = title.appendChild(u"z:row"_s);
    // One value carries the double quote, ampersand, both angle brackets and an apostrophe, plus Ї
    // and Ґ, which lie outside the main Cyrillic run of Windows-1251. The escaping and code page
    // checks both rest on it.
    row.setAttribute(u"E_NAME"_s, u"ПрАТ \"Їжак & Ґава\" <Кот-д'Івуар>"_s);
    row.setAttribute(u"E_EDRPOU"_s, u"12345678"_s);
    // A raw line break in an attribute value is turned into a space by an XML parser, so this text
    // survives a round trip only if the writer puts out a character reference for the break.
    row.setAttribute(u"OPYS"_s, u"рядок 1\nрядок 2"_s);
    root.appendChild(u"z:DTSKER_IP"_s);
    return doc;
}

// GoogleTest makes a new fixture object for each test, so each test has an empty folder of its own
// and file names such as Report.xml can be reused freely. The folder is removed when the fixture
// is destroyed.
class XmlDocumentTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to write to a
    // path in a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    std::filesystem::path path(const QString& name) const { return vz::files::toPath(filePath(name)); }

    // Opening for writing truncates, so loops can reuse one name for case after case. The QFile is
    // destroyed on return, which flushes and closes it before the caller loads the path.
    std::filesystem::path writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

    QTemporaryDir dir_;
};

TEST_F(XmlDocumentTest, SavedReportIsWellFormedWindows1251WithAttributesInOrder)
{
    const Document doc = reportLike();
    const auto file = path(u"Report.xml"_s);
    doc.save(file);

    // xmllint serves as a second judge that shares none of the expectations in this test. Its
    // error output is checked beside the exit code because a tool can print a complaint and still
    // exit with zero.
    const vz::support::ProcessResult lint = vz::support::xmllint(filePath(u"Report.xml"_s));
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(lint.err.isEmpty()) << lint.err.toStdString();

    QFile f(filePath(u"Report.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, doc.toBytes());
    EXPECT_TRUE(bytes.startsWith(kDeclaration + '\n')) << bytes.left(80).toStdString();

    // The whole start tag is compared as one string, which pins the order: declarations and
    // attributes appear as they were set, with nothing sorted or moved.
    const QByteArray rootTag = "<z:root xmlns:z=\"" + kQuarterNs.toLatin1() + "\" xmlns:xsi=\"" + kXsiNs.toLatin1()
        + "\" xsi:schemaLocation=\"" + kQuarterNs.toLatin1()
        + " QwartEmEs.xsd\" STD=\"2024-04-01T00:00:00\" FID=\"2024-06-30T00:00:00\">";
    EXPECT_TRUE(bytes.contains(rootTag)) << bytes.toStdString();
    // Windows-1251: Ї is 0xAF, Ґ is 0xA5, no UTF-8 left.
    EXPECT_TRUE(bytes.contains("\xAF\xE6\xE0\xEA")); // "Їжак"
    EXPECT_TRUE(bytes.contains("\xA5\xE0\xE2\xE0")); // "Ґава"
    // D0 87 is Ї (U+0407) in UTF-8. Finding that pair would mean the text had been copied through
    // without conversion to the code page.
    EXPECT_FALSE(bytes.contains("\xD0\x87"));
    // Quotes, ampersands, angle brackets and line breaks are escaped inside attribute values.
    EXPECT_TRUE(bytes.contains("E_NAME=\"\xCF\xF0\xC0\xD2 &quot;\xAF\xE6\xE0\xEA &amp; \xA5\xE0\xE2\xE0&quot; "
                               "&lt;\xCA\xEE\xF2-\xE4'\xB2\xE2\xF3\xE0\xF0&gt;\" E_EDRPOU=\"12345678\""))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("&#10;"));
    // Indented, empty elements closed in place.
    EXPECT_TRUE(bytes.contains("\n  <z:DTSTITLIST>\n    <z:row E_NAME="));
    // The element without content closes in its own tag, and the file ends with a line break after
    // the root's end tag.
    EXPECT_TRUE(bytes.contains("\n  <z:DTSKER_IP/>\n</z:root>\n"));
}

TEST_F(XmlDocumentTest, SavedReportReadsBackByName)
{
    const Document saved = reportLike();
    saved.save(path(u"Report.xml"_s));
    const Document doc = Document::load(path(u"Report.xml"_s));
    const Element root = doc.documentElement();
    EXPECT_EQ(root.qualifiedName(), u"z:root"_s);
    EXPECT_EQ(root.localName(), u"root"_s);
    EXPECT_EQ(root.prefix(), u"z"_s);
    EXPECT_EQ(root.namespaceUri(), kQuarterNs);
    // Namespace declarations answer to attributeValue under their written name as well as to
    // namespaceDeclarations, so a caller can treat xmlns:z like any other attribute of the tag.
    EXPECT_EQ(root.attributeValue(u"xmlns:z"_s), kQuarterNs);
    EXPECT_EQ(root.attributeValue(u"xsi:schemaLocation"_s), kQuarterNs + u" QwartEmEs.xsd"_s);
    EXPECT_EQ(root.attributeValue(u"STD"_s), u"2024-04-01T00:00:00"_s);
    EXPECT_EQ(root.namespaceDeclarations().value(u"z"_s), kQuarterNs);
    EXPECT_EQ(root.namespaceDeclarations().value(u"xsi"_s), kXsiNs);
    EXPECT_EQ(root.lookupNamespaceUri(u"z"_s), kQuarterNs);

    const QList<Element> kids = root.children();
    ASSERT_EQ(kids.size(), 2);
    EXPECT_EQ(kids[0].qualifiedName(), u"z:DTSTITLIST"_s);
    EXPECT_EQ(kids[1].qualifiedName(), u"z:DTSKER_IP"_s);
    EXPECT_FALSE(kids[1].hasChildNodes());
    EXPECT_FALSE(kids[1].hasAttributes());

    const Element row = root.firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull());
    EXPECT_EQ(row.namespaceUri(), kQuarterNs);
    // The two handles were reached by different paths, one down from the root and one up from the
    // row. They compare equal because they stand for the same node.
    EXPECT_EQ(row.parent(), kids[0]);
    EXPECT_EQ(row.attributeNames(), (QStringList{u"E_NAME"_s, u"E_EDRPOU"_s, u"OPYS"_s}));
    EXPECT_EQ(row.attribute(u"E_NAME"_s), std::optional<QString>(u"ПрАТ \"Їжак & Ґава\" <Кот-д'Івуар>"_s));
    EXPECT_EQ(row.attributeValue(u"OPYS"_s), u"рядок 1\nрядок 2"_s);
    EXPECT_EQ(row.attribute(u"REGNUM"_s), std::nullopt);
    EXPECT_FALSE(row.hasAttribute(u"e_name"_s)); // names are matched exactly
    // A lookup that finds nothing gives a null Element and does not throw, so callers have to test
    // isNull. The root's parent is null in the same way, although libxml2 itself hangs the root
    // under a document node.
    EXPECT_TRUE(root.firstChild(u"z:DTSABSENT"_s).isNull());
    EXPECT_TRUE(root.parent().isNull());
}

TEST_F(XmlDocumentTest, EmptyAttributeIsPresentAndDistinctFromAbsent)
{
    Document doc = Document::create(u"z:root"_s);
    Element root = doc.documentElement();
    root.setAttribute(u"xmlns:z"_s, kQuarterNs);
    // A null QString is written as REGDATE="" and the attribute is kept. QString treats null and
    // empty as equal, so the comparison below proves presence through the optional, and says
    // nothing of whether the value read back is null.
    root.setAttribute(u"REGDATE"_s, QString());
    const Document back = Document::fromBytes(doc.toBytes());
    EXPECT_TRUE(back.documentElement().hasAttribute(u"REGDATE"_s));
    EXPECT_EQ(back.documentElement().attribute(u"REGDATE"_s), std::optional<QString>(QString()));
    EXPECT_FALSE(back.documentElement().hasAttribute(u"REGNUM"_s));
}

TEST_F(XmlDocumentTest, SettingAnAttributeAgainReplacesItInPlace)
{
    Document doc = reportLike();
    Element root = doc.documentElement();
    root.setAttribute(u"STD"_s, u"2024-07-01T00:00:00"_s);
    // Changing the URI behind z leaves xsi:schemaLocation alone: its value merely contains the old
    // URI as text, as the byte check below confirms.
    root.setAttribute(u"xmlns:z"_s, u"http://example.org/Schem/QwartEmEs"_s);
    EXPECT_EQ(root.attributeNames(),
              (QStringList{u"xmlns:z"_s, u"xmlns:xsi"_s, u"xsi:schemaLocation"_s, u"STD"_s, u"FID"_s}));
    EXPECT_EQ(root.attributeValue(u"STD"_s), u"2024-07-01T00:00:00"_s);
    EXPECT_TRUE(doc.toBytes().contains(
        "xsi:schemaLocation=\"" + kQuarterNs.toLatin1() + " QwartEmEs.xsd\" STD=\"2024-07-01T00:00:00\" FID="));

    // The same on a loaded document, whose declarations libxml2 keeps apart.
    Document loaded = Document::fromBytes(doc.toBytes());
    Element lroot = loaded.documentElement();
    lroot.setAttribute(u"xmlns:z"_s, kQuarterNs);
    lroot.setAttribute(u"xsi:schemaLocation"_s, u"x QwartEmEs.xsd"_s);
    lroot.setAttribute(u"FID"_s, u"2024-09-30T00:00:00"_s);
    EXPECT_EQ(lroot.attributeNames(),
              (QStringList{u"xmlns:z"_s, u"xmlns:xsi"_s, u"xsi:schemaLocation"_s, u"STD"_s, u"FID"_s}));
    const QByteArray bytes = loaded.toBytes();
    // If the declaration were added as an ordinary attribute beside the one libxml2 already holds,
    // xmlns:z would be written twice and the tag would not be well-formed. The count of one rules
    // that out.
    EXPECT_EQ(bytes.count("xmlns:z="), 1);
    EXPECT_TRUE(bytes.contains("<z:root xmlns:z=\"" + kQuarterNs.toLatin1() + "\""));
    EXPECT_TRUE(bytes.contains("xsi:schemaLocation=\"x QwartEmEs.xsd\" STD=\"2024-07-01T00:00:00\" "
                               "FID=\"2024-09-30T00:00:00\""));
}

// One character test: the text is set as attribute A of a root element, and the bytes are what
// must stand between the quotes in the output.
struct CharCase {
    const char* what;
    QString text;
    QByteArray written; // bytes in the Windows-1251 file
};

TEST_F(XmlDocumentTest, CharactersWindows1251LacksBecomeCharacterReferences)
{
    // References are decimal and name the code point: the arrow U+2192 becomes 8594. U+1F600 takes
    // two UTF-16 units in a QString but must give a single reference, 128512, and not one for each
    // surrogate. Control characters have no valid form in XML 1.0 even as references, so a
    // question mark stands in their place.
    const CharCase cases[] = {
        {"in the code page: euro, ґ, no-break space", u"€ґ\u00A0№"_s, "\x88\xB4\xA0\xB9"},
        {"arrow", u"a→b"_s, "a&#8594;b"},
        {"Latin a with macron", u"ā"_s, "&#257;"},
        {"outside the basic plane", u"\U0001F600"_s, "&#128512;"},
        {"control characters cannot be written", u"a\u0001b\u001Fc"_s, "a?b?c"},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = Document::create(u"root"_s);
        doc.documentElement().setAttribute(u"A"_s, c.text);
        const QByteArray bytes = doc.toBytes();
        EXPECT_TRUE(bytes.contains("A=\"" + c.written + "\"")) << bytes.toStdString();

        const QString file = filePath(u"chars.xml"_s);
        doc.save(vz::files::toPath(file));
        const vz::support::ProcessResult lint = vz::support::xmllint(file);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

        // The control characters have been replaced by question marks and cannot come back, so the
        // round trip is skipped for that case alone.
        if (!QStringView(c.text).contains(u'\u0001')) {
            const Document back = Document::fromBytes(bytes);
            EXPECT_EQ(back.documentElement().attributeValue(u"A"_s), c.text);
        }
    }
}

// Attribute values can fall back on character references, but names cannot hold them. A name
// outside the code page therefore has no valid spelling in the file, and writing has to fail.
TEST_F(XmlDocumentTest, ANameWindows1251CannotWriteIsRefusedRatherThanSavedBroken)
{
    // The names are laid out to show the search order: Їжак fits the code page, then s fits but
    // its attribute 数 does not, and Ω comes last. The search therefore stops at 数, and an empty
    // string is the answer when a subtree holds no such name.
    const Document source = Document::fromBytes(
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><Їжак a=\"1\"/><s 数=\"1\"/><Ω/></r>"_s.toUtf8());
    const Element r = source.documentElement();
    EXPECT_EQ(Document::nameWithoutWindows1251(r), u"数"_s); // in document order; Cyrillic names are fine
    EXPECT_EQ(Document::nameWithoutWindows1251(r.children().first()), QString());
    EXPECT_EQ(Document::nameWithoutWindows1251(r.children().last()), u"Ω"_s);

    Document doc = reportLike();
    // The copy itself is accepted, and the fault shows when the document is serialised. The save
    // that follows must throw without leaving a Report.xml behind.
    doc.documentElement().appendChild(u"z:DTSKER_IP"_s).appendCopy(r.children().last());
    EXPECT_EQ(expectedError([&] { doc.toBytes(); }),
              u"Не вдалося записати XML: назву \"Ω\" не можна записати в кодуванні Windows-1251"_s);
    EXPECT_THROW(doc.save(path(u"Report.xml"_s)), PlatformError);
    EXPECT_FALSE(QFile::exists(filePath(u"Report.xml"_s)));
}

TEST_F(XmlDocumentTest, LoadsWindows1251AndUtf8Files)
{
    // The same content in two encodings. The first names Windows-1251 and uses a CRLF after its
    // declaration; the second has no declaration, for which XML prescribes UTF-8. Both must give
    // the same strings.
    const QByteArray cp1251 = kDeclaration
        + "\r\n<z:root xmlns:z=\"urn:q\" D_NAME=\"\xCF\xF0\xC0\xD2 \xAB\xBF\xE6\xE0\xEA\xBB\"><z:row A=\"\xB2\xB3\"/></z:root>";
    const QByteArray utf8 = u"<z:root xmlns:z=\"urn:q\" D_NAME=\"ПрАТ «їжак»\"><z:row A=\"Іі\"/></z:root>"_s.toUtf8();
    for (const QByteArray& bytes : {cp1251, utf8}) {
        const Document doc = Document::load(writeBytes(u"in.xml"_s, bytes));
        const Element root = doc.documentElement();
        EXPECT_EQ(root.attributeValue(u"D_NAME"_s), u"ПрАТ «їжак»"_s);
        EXPECT_EQ(root.firstChild(u"z:row"_s).attributeValue(u"A"_s), u"Іі"_s);
        EXPECT_EQ(root.namespaceDeclarations(), (QMap<QString, QString>{{u"z"_s, u"urn:q"_s}}));
    }
}

TEST_F(XmlDocumentTest, ReferencesInAWindows1251FileReadAsInAUtf8One)
{
    // A Windows-1251 file is parsed from its UTF-8 form: references and a byte the page lacks
    // must come out as the file means them.
    const QByteArray body = "<r A=\"&amp;&lt;&gt;&quot;&apos;&#1025;&#x451;&#10;\">x &amp; y</r>";
    const Document cp1251 = Document::load(writeBytes(u"in1251.xml"_s, kDeclaration + body));
    const Document utf8 = Document::load(writeBytes(u"in8.xml"_s, body));
    for (const Document* doc : {&cp1251, &utf8}) {
        EXPECT_EQ(doc->documentElement().attributeValue(u"A"_s), u"&<>\"'Ёё\n"_s);
        EXPECT_EQ(doc->documentElement().text(), u"x & y"_s);
    }
    // XML predefines five entities and nbsp, known from HTML, is not among them, so without a
    // document type it is undeclared. Byte 98 in the next check is unassigned in Windows-1251, and
    // the file is refused where a converter might have substituted a character.
    EXPECT_THROW(Document::load(writeBytes(u"undeclared.xml"_s, kDeclaration + "<r A=\"&nbsp;\"/>")), PlatformError);
    EXPECT_THROW(Document::load(writeBytes(u"undefined.xml"_s, kDeclaration + "<r A=\"\x98\"/>")), PlatformError);
}

TEST_F(XmlDocumentTest, MalformedInputThrowsWithWhereAndWhatTheParserFound)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* said; // part of the message: where and what
    };
    // The expected positions follow from the breaks in the input: in the first case the end tag
    // that does not match stands after two breaks, hence row 3. The last input needs its explicit
    // length of 10 because it starts with a zero byte, at which a plain C string would end.
    const Case cases[] = {
        {"unclosed element", "<r>\n<a>\n</r>", "(рядок 3: початковий і кінцевий теги елемента не збігаються)"},
        {"two document elements", "<r/>\n<s/>", "(рядок 2: зайвий вміст після кінця документа)"},
        {"unquoted attribute", "<r a=1/>", "(рядок 1: значення атрибута не взято в лапки)"},
        {"duplicate attribute", "<r a=\"1\" a=\"2\"/>", "(рядок 1: атрибут повторюється)"},
        {"empty file", "", "документ порожній"},
        {"not XML at all", QByteArray("\x00\x01\x02garbage", 10), "Файл пошкоджено або він не є документом XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = writeBytes(u"bad.xml"_s, c.bytes);
        const QString msg = expectedError([&] { Document::load(file); });
        EXPECT_TRUE(msg.startsWith(u"Не вдалося прочитати XML \""_s)) << msg.toStdString();
        EXPECT_TRUE(msg.contains(u"bad.xml\": Файл пошкоджено або він не є документом XML"_s)) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QString::fromUtf8(c.said))) << msg.toStdString();
    }
    EXPECT_THROW(Document::load(path(u"missing.xml"_s)), PlatformError);
}

TEST_F(XmlDocumentTest, EntitiesAndDtdsAreNeitherExpandedNorFetched)
{
    const QString secret = u"secret-content-42"_s;
    writeBytes(u"secret.txt"_s, secret.toUtf8());
    writeBytes(u"defaults.dtd"_s, "<!ATTLIST r d CDATA \"from-dtd\">\n<!ENTITY y \"from-dtd\">");
    const QByteArray secretUrl = QUrl::fromLocalFile(filePath(u"secret.txt"_s)).toEncoded();
    const QByteArray dtdUrl = QUrl::fromLocalFile(filePath(u"defaults.dtd"_s)).toEncoded();

    // Nested entities that would grow to a billion characters if expanded.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
    // Every level repeats the one below it ten times, so l9 would stand for ten to the ninth
    // copies of "lol". The text that says so is under a few kilobytes, which is why its size alone
    // gives no hint of the cost.
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&l" + QByteArray::number(i - 1) + ';';
        laughs += "\">";
    }
    laughs += "]><r a=\"&l9;\">&l9;</r>";

    // The variants differ in how an entity is reached: from an attribute, from text, through a
    // parameter entity, through an external subset, and from a harmless inner definition. That
    // last one shows the refusal rests on the declaration itself and not on what the entity does.
    const QByteArray inputs[] = {
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secretUrl + "\">]><r a=\"&x;\"/>",
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secretUrl + "\">]><r>&x;</r>",
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r a=\"&x;\">&x;</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + secretUrl + "\"> %p;]><r/>",
        "<!DOCTYPE r SYSTEM \"" + dtdUrl + "\"><r>&y;</r>",
        "<!DOCTYPE r [<!ENTITY x \"inner\">]><r a=\"&x;\">&x;</r>",
        laughs,
    };
    // Report files never declare a document type: each is refused, and nothing of what it refers to
    // reaches the message.
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        const QString msg = expectedError([&] { Document::fromBytes(input, u"entities.xml"_s); });
        EXPECT_EQ(msg,
                  u"Не вдалося прочитати XML \"entities.xml\": файл містить оголошення типу документа (DOCTYPE), "
                  u"якого файли звітності не мають"_s);
        EXPECT_FALSE(msg.contains(secret));
    }
    // In UTF-16 only the parser sees the declaration; it is refused alike.
    const QString wide = QString::fromLatin1(inputs[5]);
    // Takes QString's own UTF-16 units as raw bytes, two for each unit. They lie in the host's
    // byte order, so the FF FE mark in front describes them correctly on a little-endian machine.
    const QByteArray utf16 =
        QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2);
    EXPECT_TRUE(expectedError([&] { Document::fromBytes(utf16, u"entities.xml"_s); }).contains(u"DOCTYPE"_s));
}

TEST_F(XmlDocumentTest, ChildrenAreFoundByQualifiedNameAndRemoved)
{
    const Document doc = Document::fromBytes(
        "<z:root xmlns:z=\"urn:q\" xmlns:y=\"urn:y\">"
        "<z:DTSTOC><z:row ITEMCODE=\"UROSOB\" ITEMEXIST=\"1\"/><y:row/><z:row/><z:row ITEMCODE=\"PRIM\"/></z:DTSTOC>"
        "<z:Fin-empty/></z:root>");
    Element toc = doc.documentElement().firstChild(u"z:DTSTOC"_s);
    EXPECT_EQ(toc.children().size(), 4);
    // The filter goes by the name as written, prefix included: of the four children, y:row is left
    // out of the z:row list although the local names agree.
    QList<Element> rows = toc.children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(toc.children(u"y:row"_s).size(), 1);
    EXPECT_EQ(toc.children(u"y:row"_s)[0].namespaceUri(), u"urn:y"_s);
    EXPECT_EQ(rows[0].attributeNames(), (QStringList{u"ITEMCODE"_s, u"ITEMEXIST"_s}));
    EXPECT_FALSE(rows[1].hasAttributes());

    toc.removeChild(rows[1]);
    // The earlier list is a plain value that still holds the removed row, so it has to be fetched
    // again. What was third, the PRIM row, is now second.
    rows = toc.children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].attributeValue(u"ITEMCODE"_s), u"PRIM"_s);
    // The root is the parent of this element and not its child. Removal checks the relation and
    // throws instead of unlinking a node from somewhere else in the tree.
    EXPECT_THROW(toc.removeChild(doc.documentElement()), PlatformError);

    // A child appended to a loaded document takes the document's binding of its prefix.
    Element fresh = toc.appendChild(u"z:row"_s);
    EXPECT_EQ(fresh.namespaceUri(), u"urn:q"_s);
    EXPECT_EQ(fresh.qualifiedName(), u"z:row"_s);
    EXPECT_TRUE(doc.toBytes().contains("<z:row ITEMCODE=\"PRIM\"/>\n    <z:row/>\n  </z:DTSTOC>"))
        << doc.toBytes().toStdString();
}

TEST_F(XmlDocumentTest, UndeclaredPrefixStillReadsByTheWrittenName)
{
    // Older files of other programs sometimes lack the declaration; they are read all the same.
    const Document doc = Document::fromBytes("<z:root D_EDRPOU=\"1\"><z:DTSTOC><z:row A=\"1\"/></z:DTSTOC></z:root>");
    // With no binding for z there is no namespace to report, yet prefix and local name still come
    // apart from the written name, and lookups by "z:row" work. Reading must not add a declaration
    // of its own, which the check on xmlns:z guards.
    const Element root = doc.documentElement();
    EXPECT_EQ(root.qualifiedName(), u"z:root"_s);
    EXPECT_EQ(root.prefix(), u"z"_s);
    EXPECT_EQ(root.localName(), u"root"_s);
    EXPECT_TRUE(root.namespaceUri().isEmpty());
    EXPECT_FALSE(root.hasAttribute(u"xmlns:z"_s));
    EXPECT_EQ(root.firstChild(u"z:DTSTOC"_s).children(u"z:row"_s).size(), 1);
}

TEST_F(XmlDocumentTest, BuiltElementsAnswerNamesAndNamespaces)
{
    Document doc = reportLike();
    Element root = doc.documentElement();
    // These answers come from a tree that has not been serialised, so appendChild must have
    // resolved the prefix against the ancestors at the time of the call.
    Element row = root.firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.qualifiedName(), u"z:row"_s);
    EXPECT_EQ(row.localName(), u"row"_s);
    EXPECT_EQ(row.prefix(), u"z"_s);
    EXPECT_EQ(row.namespaceUri(), kQuarterNs);
    EXPECT_EQ(root.namespaceDeclarations().value(u"z"_s), kQuarterNs);
    EXPECT_TRUE(root.firstChild(u"z:DTSTITLIST"_s).hasChildNodes());

    // A row left without attributes is removed again by the writers.
    Element ker = root.firstChild(u"z:DTSKER_IP"_s);
    Element empty = ker.appendChild(u"z:row"_s);
    EXPECT_FALSE(empty.hasAttributes());
    // After the removal the parent reports no child nodes at all, so no blank remnant is left that
    // would keep it from being written as an empty tag.
    ker.removeChild(empty);
    EXPECT_FALSE(ker.hasChildNodes());
}

TEST_F(XmlDocumentTest, InvalidNamesAreRefused)
{
    Document doc = Document::create(u"z:root"_s);
    Element root = doc.documentElement();
    // Names are checked when they are given, since a space, a quote or an angle bracket in one
    // would change the markup around it. An empty name is refused too, and a null Element throws
    // when used as a parent.
    EXPECT_THROW(root.appendChild(u"bad name"_s), PlatformError);
    EXPECT_THROW(root.appendChild(QString()), PlatformError);
    EXPECT_THROW(root.setAttribute(u"a\"b"_s, u"x"_s), PlatformError);
    EXPECT_THROW(Document::create(u"<r>"_s), PlatformError);
    EXPECT_THROW(Element().appendChild(u"z:row"_s), PlatformError);
}

TEST_F(XmlDocumentTest, CopyFromAnotherDocumentKeepsItsNamespace)
{
    // Both documents use the prefix z, but for different URIs. A copy that carried over just the
    // written name would silently move the guarantor's elements into the report's namespace.
    const QString guarantorNs = u"http://www.ssmsc.gov.ua/Schem/FinGeneral"_s;
    // A guarantor's statements as read from its own file.
    const Document source = Document::fromBytes(
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"" + guarantorNs + "\" D_EDRPOU=\"1\">\n"
         "  <z:Fin-general>\n    <z:DTSBP><z:row KFV=\"1\" N1=\"Сума\"/></z:DTSBP>\n  </z:Fin-general>\n</z:root>")
            .toUtf8());
    const Element fin = source.documentElement().firstChild(u"z:Fin-general"_s);

    Document report = reportLike();
    Element garfin = report.documentElement().appendChild(u"z:DTSGARFIN"_s);
    Element copy = garfin.appendCopy(fin);
    EXPECT_EQ(copy.qualifiedName(), u"z:Fin-general"_s);
    EXPECT_EQ(copy.namespaceUri(), guarantorNs);
    EXPECT_EQ(copy.firstChild(u"z:DTSBP"_s).firstChild(u"z:row"_s).attributeValue(u"N1"_s), u"Сума"_s);
    // Whitespace between tags does not count as a child: children returns elements. The check on
    // the source at the end relies on the same, as its z:Fin-general has line breaks around
    // z:DTSBP.
    EXPECT_EQ(garfin.children().size(), 1);

    const QString file = filePath(u"Report.xml"_s);
    report.save(vz::files::toPath(file));
    const vz::support::ProcessResult lint = vz::support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(lint.err.isEmpty()) << lint.err.toStdString();
    const QByteArray bytes = report.toBytes();
    // The copied element itself must redeclare z, which limits the guarantor's URI to that
    // subtree. The report's own elements around it keep the binding from the root.
    EXPECT_TRUE(bytes.contains("<z:Fin-general xmlns:z=\"" + guarantorNs.toLatin1() + "\">")) << bytes.toStdString();

    // Read back, the copy still answers to the guarantor's namespace and the rest to the report's.
    const Document back = Document::load(vz::files::toPath(file));
    const Element backFin = back.documentElement().firstChild(u"z:DTSGARFIN"_s).firstChild(u"z:Fin-general"_s);
    EXPECT_EQ(backFin.namespaceUri(), guarantorNs);
    EXPECT_EQ(back.documentElement().firstChild(u"z:DTSGARFIN"_s).namespaceUri(), kQuarterNs);
    EXPECT_EQ(backFin.firstChild(u"z:DTSBP"_s).firstChild(u"z:row"_s).attributeNames(),
              (QStringList{u"KFV"_s, u"N1"_s}));

    // The source is untouched.
    EXPECT_EQ(source.documentElement().firstChild(u"z:Fin-general"_s).children().size(), 1);
}

// What libxml2's own indented save writes of a document in Windows-1251.
QByteArray savedByLibxml2(const Document& doc)
{
    // The order of calls matters: closing the save context flushes what it still holds, so the
    // buffer is complete only after xmlSaveClose. The QByteArray then takes a copy of the bytes,
    // which must happen before the buffer is freed.
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "Windows-1251", XML_SAVE_FORMAT);
    xmlSaveDoc(save, doc.handle());
    xmlSaveClose(save);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

TEST_F(XmlDocumentTest, TheDirectWriterWritesWhatLibxml2Writes)
{
    const QString guarantorNs = u"http://www.ssmsc.gov.ua/Schem/FinGeneral"_s;
    // Gathers what a loaded tree adds to a built one: a default namespace, a URI with letters
    // inside and outside the code page, a prefixed attribute, empty values, and tab, line feed and
    // carriage return given as references. Apart from the break after the root's tag there is no
    // text, so the direct writer can take it.
    const QByteArray loaded = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"" + guarantorNs
                               + "\" xmlns=\"urn:plain\" xmlns:q=\"urn:щα\" xmlns:xsi=\"" + kXsiNs + "\" xsi:type=\"t\" D=\"\">\n"
                               + "<z:DTSBP><z:row KFV=\"1\" N1=\"Сума &amp; &#945; &lt;\" E=\"\"/></z:DTSBP>"
                               + "<plain A=\"&#9;&#10;&#13;\"/></z:root>")
                                  .toUtf8();
    // Holds a recipe and not a finished document, so the tree is built inside the loop, used for
    // that case and released before the next.
    struct WriterCase {
        const char* what;
        std::function<Document()> make;
    };
    const WriterCase cases[] = {
        {"a report's shape", [] { return reportLike(); }},
        {"every character escaped in a value, each alone and together",
         [] {
             Document doc = Document::create(u"root"_s);
             Element e = doc.documentElement().appendChild(u"z:row"_s);
             // Eight characters, each set alone as A0 to A7 and then all of them in ALL. That
             // value also ends in a literal "&amp;", whose ampersand must be escaped again so that
             // it reads back as those five characters.
             const QString special = u"&<>\"'\t\n\r"_s;
             for (qsizetype i = 0; i < special.size(); ++i)
                 e.setAttribute(u"A%1"_s.arg(i), special.mid(i, 1));
             e.setAttribute(u"ALL"_s, u"x"_s + special + u"y;&amp;"_s);
             e.setAttribute(u"EMPTY"_s, QString());
             return doc;
         }},
        {"characters Windows-1251 has and lacks",
         [] {
             Document doc = Document::create(u"root"_s);
             // Mixes letters the page has with ones it lacks. U+0098 is a trap: its number matches
             // the byte Windows-1251 leaves unassigned, so it must not be written as that byte.
             doc.documentElement().setAttribute(u"T"_s, u"ЇжакҐґІіЄє€№\u00A0«»–— a→b ā α \u0098 \U0001F600 \uFFFD ї"_s);
             return doc;
         }},
        {"a name in Cyrillic",
         [] {
             Document doc = Document::create(u"корінь"_s);
             doc.documentElement().appendChild(u"рядок"_s).setAttribute(u"ПОЛЕ"_s, u"значення"_s);
             return doc;
         }},
        {"nested past libxml2's deepest indentation",
         [] {
             Document doc = Document::create(u"root"_s);
             Element e = doc.documentElement();
             // Forty levels go past the depth at which libxml2 stops widening its indentation. The
             // empty sibling added after each level makes the indentation visible on the way back
             // out as well as on the way in.
             for (int i = 0; i < 40; ++i) {
                 e = e.appendChild(u"z:level"_s);
                 e.setAttribute(u"N"_s, QString::number(i));
                 e.parent().appendChild(u"z:empty"_s);
             }
             return doc;
         }},
        {"a value set again in its place",
         [] {
             Document doc = reportLike();
             doc.documentElement().setAttribute(u"STD"_s, u"змінено"_s);
             doc.documentElement().setAttribute(u"xmlns:z"_s, u"urn:other"_s);
             return doc;
         }},
        {"a loaded document with namespaces, prefixed and empty attributes",
         [&] { return Document::fromBytes(loaded); }},
        {"a loaded element copied into a report",
         [&] {
             // The source document is destroyed when this lambda returns, while the report is
             // written later. The copy must therefore not depend on names or strings that belong
             // to the source.
             const Document source = Document::fromBytes(loaded);
             Document doc = reportLike();
             doc.documentElement().appendChild(u"z:DTSGARFIN"_s).appendCopy(source.documentElement());
             return doc;
         }},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Document doc = c.make();
        // An empty optional means the direct writer declines the document. That is asserted first
        // because toBytes could otherwise match through the libxml2 fallback, and the comparison
        // would prove nothing about the direct writer.
        const std::optional<QByteArray> direct = vz::xml::writeWindows1251(doc.handle());
        ASSERT_TRUE(direct.has_value());
        EXPECT_EQ(*direct, savedByLibxml2(doc));
        EXPECT_EQ(doc.toBytes(), *direct);
    }
}

TEST_F(XmlDocumentTest, TextAndCommentsAreLeftToLibxml2)
{
    // Each file holds one kind of node the direct writer declines: text, a comment inside or
    // before the root, an instruction, a CDATA section. It must return nothing, not partial
    // output, and toBytes then gives libxml2's bytes.
    const QByteArray files[] = {
        "<root><a>text &amp; more</a></root>",
        "<root><!-- note --><a/></root>",
        "<!-- before --><root/>",
        "<root><?pi data?></root>",
        "<root><a><![CDATA[x]]></a></root>",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Document doc = Document::fromBytes(file);
        EXPECT_FALSE(vz::xml::writeWindows1251(doc.handle()).has_value());
        EXPECT_EQ(doc.toBytes(), savedByLibxml2(doc));
    }
}

TEST_F(XmlDocumentTest, CopyOfABuiltElementCarriesTheDeclarationItNeeds)
{
    const Document source = reportLike();
    const Element title = source.documentElement().firstChild(u"z:DTSTITLIST"_s);

    // A target that does not bind z at all.
    Document target = Document::create(u"files"_s);
    // The copied element uses z but does not declare it; the declaration stands on the root of the
    // source. The copy has to bring it along, and it shows up as the element's one attribute.
    Element copy = target.documentElement().appendCopy(title);
    EXPECT_EQ(copy.namespaceUri(), kQuarterNs);
    EXPECT_EQ(copy.attributeNames(), (QStringList{u"xmlns:z"_s}));
    EXPECT_TRUE(target.toBytes().contains("<z:DTSTITLIST xmlns:z=\"" + kQuarterNs.toLatin1() + "\">\n    <z:row E_NAME="));

    // A target that binds z to the same namespace needs no new declaration.
    Document same = reportLike();
    // Here z already means the same URI where the copy lands, so repeating the declaration would
    // be redundant and must not happen.
    Element copy2 = same.documentElement().appendCopy(title);
    EXPECT_FALSE(copy2.hasAttribute(u"xmlns:z"_s));
    EXPECT_EQ(copy2.firstChild(u"z:row"_s).attributeNames(), (QStringList{u"E_NAME"_s, u"E_EDRPOU"_s, u"OPYS"_s}));

    const QString file = filePath(u"copy.xml"_s);
    target.save(vz::files::toPath(file));
    const vz::support::ProcessResult lint = vz::support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(lint.err.isEmpty()) << lint.err.toStdString();
}

TEST_F(XmlDocumentTest, SaveReplacesTheFileAndReportsAnUnwritableFolder)
{
    // The old content is far longer than the report. Writing over it without truncating or
    // replacing the file would leave a tail of x behind, which the byte comparison would show.
    writeBytes(u"Report.xml"_s, QByteArray(10000, 'x'));
    const Document doc = reportLike();
    doc.save(path(u"Report.xml"_s));
    QFile f(filePath(u"Report.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), doc.toBytes());

    // A missing folder is reported and not created on the way. The next check covers a Document
    // without a tree, which throws when it is serialised.
    EXPECT_THROW(doc.save(path(u"no-such-folder/Report.xml"_s)), PlatformError);
    EXPECT_THROW(Document().toBytes(), PlatformError);
}

TEST_F(XmlDocumentTest, DocumentsMoveWithoutCopying)
{
    Document a = reportLike();
    // The handle is taken before the move and still equals the root afterwards, so the move hands
    // over the tree itself and existing handles stay usable. The emptied document reports null and
    // can be assigned to again.
    const Element root = a.documentElement();
    Document b = std::move(a);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(b.documentElement(), root);
    a = std::move(b);
    EXPECT_EQ(a.documentElement().qualifiedName(), u"z:root"_s);
}

// ---- Hostile and broken files ----

// The message for `file`, with what follows the file's name.
QString reasonIn(const QString& message, const QString& file)
{
    // The expected head contains the full path, as messages carry it. If the head does not match,
    // the failure is recorded and the rest is still returned, so the caller's own comparison also
    // runs and shows what came.
    const QString head = u"Не вдалося прочитати XML \""_s + file + u"\": "_s;
    EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
    return message.mid(head.size());
}

// Gives one self-closing element with attributes a0, a1 and so on, whose value is the last digit
// of the index: a449 has the value 9. The tests that count attributes use that to check the parser
// reached the end of the list.
QByteArray manyAttributes(int count)
{
    QByteArray tag = "<r";
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i % 10) + '"';
    return tag + "/>";
}

TEST_F(XmlDocumentTest, AnElementWithTooManyAttributesIsRefusedAtOnce)
{
    // 100,000 attributes, some 1.4 MB: libxml2 alone would take minutes over it.
    const auto file = writeBytes(u"Report.xml"_s, kDeclaration + "\n<root>\n" + manyAttributes(100000) + "\n</root>");
    // The limit of one second is part of the proof: it can be met when the tag is refused by
    // counting, before the parser starts comparing attribute names with each other.
    QElapsedTimer clock;
    clock.start();
    const QString msg = expectedError([&] { Document::load(file); });
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(reasonIn(msg, filePath(u"Report.xml"_s)),
              u"Елемент має понад 500 атрибутів (рядок 3); документ XML звіту такого не має"_s);
    // The bound is pinned because the expected messages spell out 500. A change of the constant
    // fails here, next to the texts that have to change with it.
    EXPECT_EQ(vz::xml::MaxAttributesPerElement, 500);

    // One past the bound is refused alike, from bytes with no file name.
    const QString fromBytes = expectedError([&] { Document::fromBytes(manyAttributes(501)); });
    EXPECT_EQ(
        fromBytes,
        u"Не вдалося прочитати XML: Елемент має понад 500 атрибутів (рядок 1); документ XML звіту такого не має"_s);
}

// What one load of `file` took, run in a child process, as the fuzz replay measures it (costOf): the
// CPU time, the growth of the peak resident size, and the message (empty when the file parsed).
struct ReadCost {
    // The defaults of -1 mark a load that was not measured, which callers can tell from a cost of
    // zero.
    qint64 ms = -1;
    long peakKb = -1;
    QString message;
};

// A process's peak memory does not fall again, so after one large load a smaller one in the same
// process would show no growth. A fork for each load gives it a peak of its own, and the results
// return through a pipe.
ReadCost costOfLoading(const std::filesystem::path& file)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    // The child must not return into the test run. It leaves by _exit, which skips exit handlers
    // and does not flush the output buffers inherited from the parent, so nothing is printed
    // twice.
    if (pid == 0) {
        ::close(fds[0]);
        QString message;
        // The error is caught inside the measured callable, so a refusal is timed just as a
        // successful load is, and its text is kept for the parent.
        const vz::support::WorkCost cost = vz::support::costOf([&] {
            try {
                Document::load(file);
            } catch (const PlatformError& e) {
                message = e.message();
            }
        });
        const QByteArray out =
            QByteArray::number(cost.cpuMs) + '\n' + QByteArray::number(cost.peakGrowthKb) + '\n' + message.toUtf8();
        // A pipe may accept less than it is offered, so the loop goes on from where the last write
        // stopped. It gives up on an error, in which case the parent receives too little and sees
        // it from the number of parts.
        for (qsizetype at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + at, size_t(out.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent first closes its copy of the writing end, without which the reads would not meet
    // an end of file. It also reads everything before waiting: a child blocked on a full pipe
    // could not exit, and both would wait for each other.
    QByteArray in;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        in.append(buf, qsizetype(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const QList<QByteArray> parts = in.split('\n');
    // A failed fork leaves pid at -1 and nothing in the pipe, and a child that died early sends
    // fewer than three parts. Both give the default result with its -1.
    if (pid < 0 || parts.size() < 3)
        return {};
    // The message is cut out by position and not taken from the third part, so one with line
    // breaks stays whole. For "12", "340" and a message the offset is 2 + 3 + 2 = 7, the last 2
    // being the two separators.
    return {parts[0].toLongLong(), parts[1].toLong(), QString::fromUtf8(in.mid(parts[0].size() + parts[1].size() + 2))};
}

TEST_F(XmlDocumentTest, LargeSoundReportsParseAndHostileShapesAreRefusedCheaply)
{
    // Sizes near the bound, where libxml2's own limits and its square-of-attributes cost bite.
    const QByteArray head = kDeclaration + "\n<z:root xmlns:z=\"" + kQuarterNs.toUtf8() + "\"><z:DTSX>\n";
    const QByteArray tail = "</z:DTSX></z:root>\n";
    // Adds whole rows while the result with its closing tags still fits, so the file stays at or
    // under the requested size. The head takes two lines, which puts row n on line n + 2 of the
    // file.
    auto rows = [&](const QByteArray& row, qsizetype bytes) {
        QByteArray out = head;
        out.reserve(bytes + row.size() + tail.size());
        while (out.size() + row.size() + tail.size() <= bytes)
            out += row;
        return out + tail;
    };
    QByteArray sound = "<z:row";
    for (int i = 0; i < 30; ++i)
        sound += " FIELD" + QByteArray::number(i) + "=\"value " + QByteArray::number(i) + " \xF2\xE5\xEA\xF1\xF2\"";
    sound += "/>\n";
    QByteArray wide = "<z:row";
    for (int i = 0; i < vz::xml::MaxAttributesPerElement; ++i)
        wide += " A" + QByteArray::number(i) + "=\"1\"";
    wide += "/>\n";
    const QByteArray level = "<a b=\"" + QByteArray(560, 'x') + "\">";
    QByteArray deep = kDeclaration + '\n';
    deep.reserve(19 * 1024 * 1024);
    for (int i = 0; i < 30000; ++i)
        deep += level;
    for (int i = 0; i < 30000; ++i)
        deep += "</a>";

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason; // null: the file parses
        qint64 ms;
    };
    const Case cases[] = {
        {"a sound report of 12 MB", rows(sound, 12 * 1024 * 1024), nullptr, 10000},
        {"17 MB nested 30,000 deep", deep,
         "Елементи вкладено глибше ніж на 256 рівнів (рядок 2); документ XML звіту такого не має", 2000},
        {"19 MB of rows with 500 attributes each", rows(wide, 19 * 1024 * 1024),
         "У файлі понад 700000 атрибутів (рядок 1402); документ XML звіту такого не має", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size must stay under the bound, or the file would be refused for its length and the
        // case would say nothing about its shape.
        ASSERT_LT(c.bytes.size(), vz::xml::MaxDocumentBytes);
        const auto file = writeBytes(u"Report.xml"_s, c.bytes);
        const ReadCost cost = costOfLoading(file);
        // A time of -1 would slip under the upper limit below, so a failed measurement has to stop
        // the case first.
        ASSERT_GE(cost.ms, 0);
        if (c.reason)
            EXPECT_EQ(cost.message,
                      u"Не вдалося прочитати XML \""_s + filePath(u"Report.xml"_s) + u"\": "_s
                          + QString::fromUtf8(c.reason));
        else
            EXPECT_EQ(cost.message, QString());
        EXPECT_LT(cost.ms, c.ms);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
    }
}

TEST_F(XmlDocumentTest, AttributesAreCountedPerElementAndOnlyInTags)
{
    // The first value has "=" and ">" inside double quotes, the second has double quotes inside
    // single ones. A count that ended the tag or the value at the wrong sign would go astray in
    // what follows.
    const QByteArray quotedEquals = QByteArray(" v=\"a=b>c\" w='x=\"y\"'");
    // Two thousand equals signs, four times the bound for one element. If those in text, comments,
    // CDATA or instructions were counted as attributes, the file would be refused.
    QByteArray noise;
    for (int i = 0; i < 2000; ++i)
        noise += "=";
    // Two elements of 450 attributes make 900 together, so the count must start again with each
    // element. The third input opens its first comment and instruction with a lone apostrophe,
    // which must not be taken for the start of a quoted value.
    const QByteArray inputs[] = {
        // The bound itself, and two elements each near it.
        "<root>" + manyAttributes(500) + "</root>",
        "<root>" + manyAttributes(450) + manyAttributes(450) + "</root>",
        // Equals signs in values, text, comments, CDATA and instructions.
        "<!-- ' " + noise + " --><?pi '" + noise + "?>\n<root" + quotedEquals + ">" + noise + "<!--" + noise
            + "--><![CDATA[" + noise + "]]><?pi " + noise + "?>" + manyAttributes(499) + "</root>",
    };
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.left(120).toStdString());
        const Document doc = Document::fromBytes(input, u"Report.xml"_s);
        const Element last = doc.documentElement().children().last();
        EXPECT_GE(last.attributeNames().size(), 450);
        EXPECT_EQ(last.attributeValue(u"a449"_s), u"9"_s);
    }
}

TEST_F(XmlDocumentTest, AFileBeyondTheSizeBoundIsRefusedBeforeItIsRead)
{
    const QString name = filePath(u"Report.xml"_s);
    {
        // The inner block closes the file before it is loaded. One byte past the bound is enough,
        // and since nothing is written the contents are not XML either: the message must speak of
        // the size and not of damage.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(vz::xml::MaxDocumentBytes + 1)); // sparse: costs no disk
    }
    const QString tooLarge = u"Файл завеликий для документа XML звіту (понад 20 МБ)"_s;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(reasonIn(expectedError([&] { Document::load(path(u"Report.xml"_s)); }), name), tooLarge);
    EXPECT_LT(clock.elapsed(), 1000);
    const QByteArray bytes(vz::xml::MaxDocumentBytes + 1, ' ');
    // Bytes already in memory meet the same bound and the same words, with the name passed in
    // taking the place of the path.
    EXPECT_EQ(expectedError([&] { Document::fromBytes(bytes, name); }),
              u"Не вдалося прочитати XML \""_s + name + u"\": "_s + tooLarge);
}

TEST_F(XmlDocumentTest, TextThatIsNotInTheDeclaredEncodingIsRefused)
{
    // Read as Windows-1251 this would parse without complaint and give garbage: П is D0 9F in
    // UTF-8, and those bytes are the two letters Рџ in the code page. The mismatch has to be found
    // before parsing, because the parser has no reason to object.
    const QByteArray utf8Cyrillic = u"<r D_NAME=\"ПрАТ «Рівненський завод»\" A=\"Сімферополь, ґанок\"/>"_s.toUtf8();
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    // The row named in a mismatch is that of the first text betraying the encoding, such as 3
    // after a declaration and an empty line, and the encoding is quoted as the file spells it, in
    // its own letter case. The later cases are not valid UTF-8 at all: a letter cut short, a slash
    // in two bytes, an encoded surrogate.
    const Case cases[] = {
        {"declared Windows-1251, written in UTF-8", kDeclaration + "\n\n" + utf8Cyrillic,
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування Windows-1251 (рядок 3)"_s},
        {"the same with one Windows-1251 letter among the UTF-8",
         "<?xml version='1.0' encoding='windows-1251'?>\n" + utf8Cyrillic + "<!-- \xB3 -->",
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування windows-1251 (рядок 2)"_s},
        {"another one-byte encoding declared", "<?xml version=\"1.0\" encoding=\"KOI8-U\"?>" + utf8Cyrillic,
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування KOI8-U (рядок 1)"_s},
        {"declared Windows-1251, written in UTF-8 without a Cyrillic letter",
         kDeclaration + "\n<r A=\"1\"/>\n" + u"<r N=\"№ 5 — «Müller»\"/>"_s.toUtf8(),
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування Windows-1251 (рядок 3)"_s},
        {"declared UTF-16, written in UTF-8", "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n" + utf8Cyrillic,
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування utf-16 (рядок 1)"_s},
        {"declared UCS-4, written in ASCII", "<?xml version=\"1.0\" encoding=\"UCS-4\"?><r/>",
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування UCS-4 (рядок 1)"_s},
        {"declared UTF-32, written in Windows-1251",
         "<?xml version=\"1.0\" encoding=\"UTF-32\"?><r A=\"\xD0\xB3\xE2\"/>",
         u"Файл пошкоджено або він не є документом XML (рядок 1: кодування, вказане у файлі, не підтримується)"_s},
        {"declared Windows-1251, written in UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + kDeclaration + "<r/>",
         u"Файл записано в кодуванні UTF-8, хоча в ньому вказано кодування Windows-1251 (рядок 1)"_s},
        {"declared UTF-8, written in Windows-1251",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r A=\"ok\">\n<s B=\"\xCF\xF0\xC0\xD2\"/></r>",
         u"Файл пошкоджено або він не є документом XML (рядок 3: текст не в кодуванні UTF-8, вказаному у файлі)"_s},
        {"no declaration, written in Windows-1251", "<r>\n\xD0\xB3\xE2\xED\xE5</r>",
         u"Файл пошкоджено або він не є документом XML (рядок 2: текст не в кодуванні UTF-8, а іншого кодування у "
         u"файлі не вказано)"_s},
        {"UTF-8 cut in the middle of a letter", "<r A=\"\xD0\"/>",
         u"Файл пошкоджено або він не є документом XML (рядок 1: текст не в кодуванні UTF-8, а іншого кодування у "
         u"файлі не вказано)"_s},
        {"overlong form", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r A=\"\xC0\xAF\"/>",
         u"Файл пошкоджено або він не є документом XML (рядок 1: текст не в кодуванні UTF-8, вказаному у файлі)"_s},
        {"encoded surrogate", "<r A=\"\xED\xA0\x80\"/>",
         u"Файл пошкоджено або він не є документом XML (рядок 1: текст не в кодуванні UTF-8, а іншого кодування у "
         u"файлі не вказано)"_s},
        {"an encoding nobody knows", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><r/>",
         u"Файл пошкоджено або він не є документом XML (рядок 1: кодування, вказане у файлі, не підтримується)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = writeBytes(u"Report.xml"_s, c.bytes);
        EXPECT_EQ(reasonIn(expectedError([&] { Document::load(file); }), filePath(u"Report.xml"_s)), c.reason);
    }
}

TEST_F(XmlDocumentTest, GenuineWindows1251AndTheProgramsOwnFilesReadAsBefore)
{
    // Texts whose Windows-1251 bytes hold pairs that are valid UTF-8 ("Рі" is D0 B3, "Сі" D1 B3).
    const QString texts[] = {
        u"Рівне, вул. Січових Стрільців, 1"_s,
        u"ПрАТ «Рівнеазот» № 5 – Сі"_s,
        u"Ґанок, їжак, єнот, І, Ї, Є, ґ"_s,
        u"Р«"_s + QChar(0x00A0) + u"СІ"_s,
        // Pairs and a triple that read as UTF-8 signs, not letters ("«", "»", a byte-order mark).
        u"В«Ж» п»ї"_s,
        u"ТОВ «ВІК» — № 12, м’ясо; Ві, Ді, Лі"_s,
    };
    Document doc = Document::create(u"z:root"_s);
    doc.documentElement().setAttribute(u"xmlns:z"_s, kQuarterNs);
    for (const QString& t : texts)
        doc.documentElement().appendChild(u"z:row"_s).setAttribute(u"A"_s, t);
    doc.save(path(u"Report.xml"_s));

    // A Windows-1251 file of another program: "Рівне Сімферополь".
    const QByteArray handWritten =
        kDeclaration + "\n<r A=\"\xD0\xB3\xE2\xED\xE5 \xD1\xB3\xEC\xF4\xE5\xF0\xEE\xEF\xEE\xEB\xFC\"/>";

    const Document back = Document::load(path(u"Report.xml"_s));
    const QList<Element> rows = back.documentElement().children(u"z:row"_s);
    // Asserted before the loop, because the loop indexes the texts by the number of rows read.
    ASSERT_EQ(rows.size(), qsizetype(std::size(texts)));
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].attributeValue(u"A"_s), texts[i]);
    EXPECT_EQ(Document::load(writeBytes(u"hand.xml"_s, handWritten)).documentElement().attributeValue(u"A"_s),
              u"Рівне Сімферополь"_s);
    // Such files with the signs users type, and short values whose pairs read as UTF-8 signs or
    // other scripts' letters ("Ві Ні" as U+00B3 and U+0373).
    for (const QString& typed :
         {u"ПрАТ «Київ-Дніпро» — № 5, м’ясо"_s, u"Ві"_s + u" «Ж» № 1"_s, u"«Рівне» – №"_s, u"Ві Ні"_s}) {
        SCOPED_TRACE(typed.toStdString());
        const QByteArray other = kDeclaration + "\n<r A=\"" + vz::codepage::toCp1251(typed) + "\"/>";
        EXPECT_EQ(Document::fromBytes(other).documentElement().attributeValue(u"A"_s), typed);
    }
    // ASCII only, whatever the declaration.
    EXPECT_EQ(Document::fromBytes(kDeclaration + "<r A=\"1\"/>").documentElement().attributeValue(u"A"_s), u"1"_s);
}

TEST_F(XmlDocumentTest, MalformedFilesAreToldInTheProgramsWordsOnly)
{
    // Two hundred open elements stay under the depth bound of 256, so the complaint must be about
    // damage and not about nesting.
    QByteArray deep;
    for (int i = 0; i < 200; ++i)
        deep += "<e>";
    const QByteArray inputs[] = {
        "<r>\n<a>\n</r>",
        "<r",
        "<r a=\"1\" b></r>",
        "<r>&</r>",
        "<r>&#0;</r>",
        "<r><!-- a -- b --></r>",
        "<?xml version=\"1.0\" standalone=\"maybe\"?><r/>",
        "<r>\x01</r>",
        "<r><![CDATA[ no end </r>",
        deep,
        "\xEF\xBB\xBF",
        "<1r/>",
    };
    // After the file's name only the program's Ukrainian, with the names of XML and UTF-8.
    const QRegularExpression latin(u"[A-Za-z]"_s);
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.left(60).toStdString());
        const auto file = writeBytes(u"bad.xml"_s, input);
        const QString reason = reasonIn(expectedError([&] { Document::load(file); }), filePath(u"bad.xml"_s));
        EXPECT_TRUE(reason.startsWith(u"Файл пошкоджено або він не є документом XML"_s)) << reason.toStdString();
        QString rest = reason;
        rest.remove(u"XML"_s).remove(u"UTF-8"_s);
        EXPECT_FALSE(rest.contains(latin)) << reason.toStdString();
    }
}

// ---- files in UTF-16 and UTF-32, and what the writer writes ----

// `text` in a wide encoding, with or without its byte-order mark.
QByteArray inWideEncoding(const QString& text, QStringConverter::Encoding encoding, bool mark)
{
    // For an encoding with a fixed byte order the encoder writes a mark only when asked, which
    // makes it possible to produce the same text with and without one.
    QStringEncoder encode(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encode(text);
}

struct WideCase {
    const char* what;
    QStringConverter::Encoding encoding;
    bool mark;
    QString name; // as the program names it
};
// Three of the seven...
const WideCase kWideCases[] = {
    {"UTF-16LE with its mark", QStringConverter::Utf16LE, true, u"UTF-16LE"_s},
    {"UTF-16BE with its mark", QStringConverter::Utf16BE, true, u"UTF-16BE"_s},
    {"UTF-16LE without a mark", QStringConverter::Utf16LE, false, u"UTF-16LE"_s},
    {"UTF-16BE without a mark", QStringConverter::Utf16BE, false, u"UTF-16BE"_s},
    {"UTF-32LE with its mark", QStringConverter::Utf32LE, true, u"UTF-32LE"_s},
    {"UTF-32BE without a mark", QStringConverter::Utf32BE, false, u"UTF-32BE"_s},
};

// The XML declaration of a file in the case's encoding, naming it as the file's own.
QString wideDeclaration(const WideCase& c)
{
    // Cuts the name to its first six characters, so "UTF-16LE" is declared as "UTF-16". The byte
    // order is then known from the start of the file alone.
    return u"<?xml version=\"1.0\" encoding=\"%1\"?>\n"_s.arg(c.name.left(6));
}

// The scans read a wide file as the parser will: nested entities are refused before any expands,
// however many levels, and a sound notice of many rows reads as it does in UTF-8.
TEST_F(XmlDocumentTest, WideFilesAreScannedAsTheParserReadsThem)
{
    QString laughs = u"<!DOCTYPE r [<!ENTITY l0 \"lol\">"_s;
    for (int i = 1; i <= 9; ++i) {
        laughs += u"<!ENTITY l%1 \""_s.arg(i);
        for (int k = 0; k < 10; ++k)
            laughs += u"&l%1;"_s.arg(i - 1);
        laughs += u"\">"_s;
    }
    laughs += u"]><r a=\"&l9;\">&l9;</r>"_s;
    QString notice = u"<z:root xmlns:z=\"x\" D_EDRPOU=\"1\">"
                     "<z:DTSTITUL_O><z:row/></z:DTSTITUL_O><z:DTSVLASN>\n"_s;
    // The marker %1 stands twice in the text and one call replaces both, so the row number and the
    // owner's name agree. The last of the 300 rows is therefore № 299.
    for (int i = 0; i < 300; ++i)
        notice += u"<z:row NN=\"%1\" NAME=\"Власник №%1\"/>\n"_s.arg(i);
    notice += u"</z:DTSVLASN></z:root>\n"_s;

    for (const WideCase& c : kWideCases) {
        SCOPED_TRACE(c.what);
        // The entity file is loaded in a child process, because expanding it would take up memory
        // and time that have to be measured and kept out of the test process.
        const auto hostile = writeBytes(u"laughs.xml"_s, inWideEncoding(wideDeclaration(c) + laughs, c.encoding, c.mark));
        const ReadCost cost = costOfLoading(hostile);
        EXPECT_EQ(reasonIn(cost.message, filePath(u"laughs.xml"_s)),
                  u"файл містить оголошення типу документа (DOCTYPE), якого файли звітності не мають"_s);
        EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);

        const Document doc =
            Document::fromBytes(inWideEncoding(wideDeclaration(c) + notice, c.encoding, c.mark), u"notice.xml"_s);
        const QList<Element> rows = doc.documentElement().children().last().children();
        ASSERT_EQ(rows.size(), 300);
        EXPECT_EQ(rows.last().attributeValue(u"NAME"_s), u"Власник №299"_s);
    }
    // A wide file whose text is not in the encoding its start shows is refused as damaged.
    QByteArray broken = inWideEncoding(u"<r a=\"x\"/>"_s, QStringConverter::Utf16LE, true);
    // Offset 6 lies behind the two-byte mark and the two units of "<r", so the inserted unit D800
    // keeps the rest aligned. The length is given because the first byte is zero.
    broken.insert(6, "\x00\xD8", 2); // a lone surrogate
    EXPECT_TRUE(expectedError([&] { Document::fromBytes(broken, u"broken.xml"_s); })
                    .contains(u"текст не в кодуванні, яке показує початок файлу"_s));
}

// The scans read the markup as the parser will only in an encoding whose bytes below 0x80 are
// ASCII: a file that declares another (UTF-7, EBCDIC, a wide one in a file that does not begin as
// one) would bring elements, attributes and depth the scans never counted, and is refused; a
// declaration the scans do not see leaves the file read as the UTF-8 they checked.
TEST_F(XmlDocumentTest, AFileIsParsedOnlyInAnEncodingTheScansRead)
{
    const auto declared = [](const QByteArray& encoding) {
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n";
    };
    // 150,000 empty elements are more than the bound of 100,000. Once "<" is spelled +ADw- and ">"
    // +AD4-, a scan of the bytes finds no tag at all, although a parser decoding UTF-7 would build
    // every one.
    QByteArray rows = "<r>";
    for (int i = 0; i < 150 * 1000; ++i)
        rows += "<a/>";
    rows += "</r>";
    QByteArray utf7 = rows;
    utf7.replace("<", "+ADw-").replace(">", "+AD4-");
    QByteArray ebcdic = "<?xml version=\"1.0\" encoding=\"IBM037\"?>\n";
    for (int i = 0; i < 1000; ++i)
        ebcdic += QByteArray("\x4C\x81\x61\x6E", 4); // <a/> in EBCDIC
    // After an ASCII start the elements continue as UTF-16LE, with a zero byte behind each sign.
    // The length of 8 is needed because the literal contains zeros.
    QByteArray utf16 = "<r>";
    for (int i = 0; i < 1000; ++i)
        utf16 += QByteArray("<\0a\0/\0>\0", 8);
    const QString unsupported =
        u"Файл пошкоджено або він не є документом XML (рядок 1: кодування, вказане у файлі, не підтримується)"_s;
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason; // empty: read
    };
    const Case cases[] = {
        {"UTF-7", declared("UTF-7") + utf7, unsupported},
        {"EBCDIC", ebcdic, unsupported},
        {"UTF-16 declared in a file that begins in ASCII", declared("UTF-16LE") + utf16, unsupported},
        {"a declaration past where the scans look for it",
         "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"UTF-7\"?>\n" + utf7,
         u"Файл пошкоджено або він не є документом XML (рядок 2: документ порожній)"_s},
        {"KOI8-U", declared("KOI8-U") + "<r A=\"\xF0\xD2\xE1\xF4\"/>", QString()},
        {"ISO-8859-5", declared("ISO-8859-5") + "<r A=\"\xBF\xE0\xB0\xC2\"/>", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = writeBytes(u"Report.xml"_s, c.bytes);
        const ReadCost cost = costOfLoading(file);
        if (c.reason.isEmpty()) {
            EXPECT_EQ(cost.message, QString());
            EXPECT_EQ(Document::load(file).documentElement().attributeValue(u"A"_s), u"ПрАТ"_s);
        } else {
            EXPECT_EQ(reasonIn(cost.message, filePath(u"Report.xml"_s)), c.reason) << cost.message.toStdString();
        }
        EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
    }
}

TEST_F(XmlDocumentTest, AFileOfMillionsOfEmptyRowsIsRefusedCheaply)
{
    QByteArray rows = kDeclaration + "\n<z:root xmlns:z=\"x\"><z:DTSVLASN>\n";
    rows.reserve(19 * 1024 * 1024);
    while (rows.size() < 19 * 1024 * 1024)
        rows += "<z:row/>";
    rows += "</z:DTSVLASN></z:root>";
    const auto file = writeBytes(u"Report.xml"_s, rows);
    const ReadCost cost = costOfLoading(file);
    EXPECT_EQ(reasonIn(cost.message, filePath(u"Report.xml"_s)),
              u"У файлі понад 100000 елементів (рядок 3); документ XML звіту такого не має"_s);
    EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
    EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
}

// Comments, instructions and CDATA sections are nodes of the tree as elements are: a file of
// millions of empty ones is refused by the same bound before the parser builds them.
TEST_F(XmlDocumentTest, AFileOfMillionsOfEmptyCommentsOrInstructionsIsRefusedCheaply)
{
    // The units are 7, 5 and 12 bytes long, so 19 MB holds about 2.8, 4 and 1.7 million of them.
    // The three kinds share one bound and one message.
    for (const QByteArray unit : {QByteArray("<!---->"), QByteArray("<?a?>"), QByteArray("<![CDATA[]]>")}) {
        SCOPED_TRACE(unit.toStdString());
        QByteArray nodes = kDeclaration + "\n<z:root xmlns:z=\"x\">\n";
        nodes.reserve(19 * 1024 * 1024);
        while (nodes.size() < 19 * 1024 * 1024)
            nodes += unit;
        nodes += "</z:root>";
        const auto file = writeBytes(u"Report.xml"_s, nodes);
        const ReadCost cost = costOfLoading(file);
        EXPECT_EQ(reasonIn(cost.message, filePath(u"Report.xml"_s)),
                  u"У файлі понад 100000 коментарів, інструкцій обробки та розділів CDATA (рядок 3); документ XML "
                  "звіту такого не має"_s);
        EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
    }
}

// Whatever a file within every bound holds, it is read in the readers' bound; the shapes that cost
// more are refused as cheaply, by the bound they pass.
TEST_F(XmlDocumentTest, EveryFileWithinTheBoundsIsReadWithinTheReadersBound)
{
    const QByteArray head = kDeclaration + "\n<z:root xmlns:z=\"" + kQuarterNs.toUtf8() + "\"><z:DTSX>\n";
    const QByteArray tail = "</z:DTSX></z:root>\n";
    const QByteArray letters = "\xCF\xF0\xC0\xD2 \xF0\xB3\xE2\xED\xE5 ";
    // `count` rows of `attributes` values of `length` Windows-1251 letters, each row after a comment
    // while `comments` last.
    auto rows = [&](int count, int attributes, int length, int comments) {
        QByteArray value;
        // Fills in steps of 11 bytes and then cuts to the exact length: 18 is reached by 22 bytes
        // less 4. Each letter is one byte here, so bytes and letters agree.
        while (value.size() < length)
            value += letters;
        value.truncate(length);
        QByteArray row = "<z:row";
        for (int i = 0; i < attributes; ++i)
            row += " A" + QByteArray::number(i) + "=\"" + value + '"';
        row += "/>\n";
        QByteArray out = head;
        out.reserve(head.size() + count * (row.size() + 7) + comments * 7 + tail.size());
        // Runs to the longer of the two counts and lets the shorter run out, so rows and comments
        // alternate as long as both last.
        for (int i = 0; i < std::max(count, comments); ++i) {
            if (i < count)
                out += row;
            if (i < comments)
                out += "<!---->";
        }
        return out + tail;
    };
    // `count` rows of 500 attributes each, every attribute's name another: the parser's dictionary
    // of names costs as their square.
    auto differentNames = [&](int count) {
        QByteArray out = head;
        out.reserve(head.size() + count * 6500 + tail.size());
        for (int i = 0; i < count; ++i) {
            out += "<z:row";
            for (int a = 0; a < vz::xml::MaxAttributesPerElement; ++a)
                out += " F" + QByteArray::number(i * vz::xml::MaxAttributesPerElement + a) + "=\"1\"";
            out += "/>\n";
        }
        return out + tail;
    };
    QByteArray text = head + "<z:row>";
    text.reserve(vz::xml::MaxDocumentBytes);
    // Leaves 64 bytes free for the closing tags, which take 27, so the file comes close to the
    // size bound without passing it.
    while (text.size() + letters.size() + 64 < vz::xml::MaxDocumentBytes)
        text += letters;
    text += "</z:row>" + tail;
    // A fault the parser would raise again at every later sign: references to entities of
    // 1,900,000 names, or 19 MB of "<" in a value.
    QByteArray entities = head + "<z:row>";
    entities.reserve(19 * 1024 * 1024);
    for (int i = 0; i < 1900000; ++i)
        entities += "&e" + QByteArray::number(i) + ';';
    entities += "</z:row>" + tail;
    const QByteArray signs = head + "<z:row A=\"" + QByteArray(19 * 1000 * 1000, '<') + "\"/>\n" + tail;
    // A name of 19 MB before as many signs "=" as an element may have attributes.
    const QByteArray longName = head + "<z:row " + QByteArray(19 * 1000 * 1000, 'b')
        + QByteArray(vz::xml::MaxAttributesPerElement - 1, '=') + "/>\n" + tail;
    QString wideText = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<r>"_s;
    wideText.reserve(vz::xml::MaxDocumentBytes / 2);
    // QString counts two-byte units, so the bound is halved. The 16 spare units cover the end tag
    // and the mark the encoder adds.
    while (wideText.size() + 16 < vz::xml::MaxDocumentBytes / 2)
        wideText += u"Рівне "_s;
    wideText += u"</r>"_s;

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason; // null: the file is read
    };
    // The cases that are read push several bounds at once without passing one: 99,000 x 7 =
    // 693,000 attributes and 1,399 x 500 = 699,500 are both under 700,000, and the comments stay
    // under 100,000. A case that is refused must name the bound it passes.
    const Case cases[] = {
        {"99,000 rows of seven values, and as many comments", rows(99000, 7, 18, 99000), nullptr},
        {"1,399 rows of 500 attributes, and 99,000 comments", rows(1399, 500, 1, 99000), nullptr},
        {"20 MB of Cyrillic text", text, nullptr},
        {"20 MB of UTF-16", inWideEncoding(wideText, QStringConverter::Utf16LE, true), nullptr},
        {"63.5 MB of 999,900 attributes and 100,000 comments", rows(9999, 100, 56, 100000),
         "Файл завеликий для документа XML звіту (понад 20 МБ)"},
        {"999 rows of 1,000 attributes", rows(999, 1000, 1, 0),
         "Елемент має понад 500 атрибутів (рядок 3); документ XML звіту такого не має"},
        {"99 rows of 500 attributes, each named anew", differentNames(99), nullptr},
        {"1,399 rows of 500 attributes, each named anew", differentNames(1399),
         "У файлі понад 50000 різних імен елементів і атрибутів (рядок 102); документ XML звіту такого не має"},
        {"references to entities of 1,900,000 names", entities,
         "Файл пошкоджено або він не є документом XML (рядок 3: невідоме посилання на сутність)"},
        {"19 MB of \"<\" in a value", signs,
         "Файл пошкоджено або він не є документом XML (рядок 3: значення атрибута не взято в лапки)"},
        {"a name of 19 MB before 499 signs \"=\"", longName, "Файл пошкоджено або він не є документом XML (рядок 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case meant to be read has to fit the size bound; otherwise its failure would look like
        // a slow or broken parse.
        if (!c.reason)
            ASSERT_LE(c.bytes.size(), vz::xml::MaxDocumentBytes);
        const auto file = writeBytes(u"Report.xml"_s, c.bytes);
        const ReadCost cost = costOfLoading(file);
        ASSERT_GE(cost.ms, 0);
        if (c.reason)
            EXPECT_EQ(reasonIn(cost.message, filePath(u"Report.xml"_s)), QString::fromUtf8(c.reason));
        else
            EXPECT_EQ(cost.message, QString());
        EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
    }
}

// The parser looks up every prefixed name among the namespaces declared in scope: a file that
// declares them by the thousand on nested elements is refused before it is parsed, while
// declarations made again on siblings, each in scope of its own element only, are read.
TEST_F(XmlDocumentTest, NamespaceDeclarationsInScopeAreBounded)
{
    // 25 nested elements declaring 999 namespaces each, and 30,000 prefixed attributes within.
    QByteArray thousands = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (int level = 0; level < 25; ++level) {
        thousands += "<e";
        for (int j = 0; j < 999; ++j)
            thousands += " xmlns:p" + QByteArray::number(level) + 'x' + QByteArray::number(j) + "=\"u"
                + QByteArray::number(j) + '"';
        thousands += ">\n";
    }
    for (int row = 0; row < 31; ++row) {
        thousands += "<r";
        for (int j = 0; j < 999; ++j)
            thousands += " p0x" + QByteArray::number(j) + ":a=\"1\"";
        thousands += "/>\n";
    }
    for (int level = 0; level < 25; ++level)
        thousands += "</e>";
    // `count` declarations on an element, of prefixes from `first` on.
    auto declaring = [](const char* name, int first, int count) {
        QByteArray tag = "<" + QByteArray(name);
        for (int j = first; j < first + count; ++j)
            tag += " xmlns:n" + QByteArray::number(j) + "=\"u" + QByteArray::number(j) + '"';
        return tag;
    };
    QByteArray siblings = "<r>";
    // Nineteen declarations and xmlns:z make exactly twenty in scope for each row. A thousand rows
    // declare 20,000 in total, which is under the bound for the whole file.
    for (int i = 0; i < 1000; ++i)
        siblings += declaring("z:row", 0, 19) + " xmlns:z=\"" + kQuarterNs.toUtf8() + "\" n1:a=\"1\"/>";
    siblings += "</r>";
    // Ten on the outer element and ten on the inner one make twenty, the most that is read. In the
    // next input a third element adds one more and is refused, though it declares just a single
    // prefix itself.
    const QByteArray twenty = declaring("r", 0, 10) + ">" + declaring("s", 10, 10) + " n3:a=\"1\"/></r>";
    const QByteArray twentyOne =
        declaring("r", 0, 10) + ">" + declaring("s", 10, 10) + ">\n" + declaring("t", 20, 1) + "/></s></r>";

    // 99,000 rows each declaring seven prefixes, never more than eight in scope: new ones on every
    // row, or the same ones again.
    auto rowsDeclaring = [](bool anew) {
        QByteArray out = "<z:root xmlns:z=\"" + kQuarterNs.toUtf8() + "\">\n";
        out.reserve(99000 * 150);
        for (int i = 0; i < 99000; ++i) {
            out += "<z:row";
            for (int j = 0; j < 7; ++j)
                out += " xmlns:p" + QByteArray::number(anew ? i * 7 + j : j) + "=\"u" + QByteArray::number(j) + '"';
            out += " p" + QByteArray::number(anew ? i * 7 : 0) + ":a=\"1\"/>\n";
        }
        return out + "</z:root>\n";
    };

    const QString past = u"Для елемента чинні понад 20 оголошень просторів імен (рядок %1); документ XML звіту такого не має"_s;
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason; // empty: read
    };
    const Case cases[] = {
        {"999 on each of 25 nested elements", thousands, past.arg(2)},
        {"twenty on nested elements", twenty, QString()},
        {"one more on an element within", twentyOne, past.arg(2)},
        {"twenty on each of a thousand siblings", siblings, QString()},
        {"seven new prefixes on each of 99,000 rows", rowsDeclaring(true),
         u"У файлі понад 50000 різних імен елементів і атрибутів (рядок %1); документ XML звіту такого не має"_s.arg(
             6251)},
        {"the same seven prefixes on each of 99,000 rows", rowsDeclaring(false),
         u"У файлі понад 50000 оголошень просторів імен (рядок %1); документ XML звіту такого не має"_s.arg(7144)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = writeBytes(u"Report.xml"_s, c.bytes);
        const ReadCost cost = costOfLoading(file);
        if (c.reason.isEmpty())
            EXPECT_EQ(cost.message, QString());
        else
            EXPECT_EQ(reasonIn(cost.message, filePath(u"Report.xml"_s)), c.reason);
        EXPECT_LT(cost.ms, vz::support::BoundCpuMs);
        EXPECT_LT(cost.peakKb, vz::support::BoundPeakGrowthKb);
    }
    // Reads the accepted file once more in this process, to see that all twenty declarations of
    // the last sibling arrived and not merely that no error was raised.
    const Document doc = Document::fromBytes(siblings);
    EXPECT_EQ(doc.documentElement().children().last().namespaceDeclarations().size(), 20);
}

// A wide file is read in the encoding its start shows; a declaration that names another is the
// file contradicting itself, and the message names the encoding the bytes are in.
TEST_F(XmlDocumentTest, AWideFileThatDeclaresAnotherEncodingIsRefusedByName)
{
    const QString body = u"<r A=\"ПрАТ «Рівне»\"/>"_s;
    for (const WideCase& c : kWideCases) {
        SCOPED_TRACE(c.what);
        const bool sixteen = c.name.startsWith(u"UTF-16"_s);
        // The same width in the opposite byte order, for example UTF-16BE for a file in UTF-16LE.
        // It counts as a contradiction as much as a different encoding does.
        const QString otherOrder = c.name.left(6) + (c.name.endsWith(u"LE"_s) ? u"BE"_s : u"LE"_s);
        for (const QString& declared :
             {u"windows-1251"_s, u"KOI8-U"_s, u"UTF-8"_s, sixteen ? u"UTF-32"_s : u"UTF-16"_s, otherOrder}) {
            SCOPED_TRACE(declared.toStdString());
            const QByteArray bytes = inWideEncoding(
                u"<?xml version=\"1.0\" encoding=\"%1\"?>\n"_s.arg(declared) + body, c.encoding, c.mark);
            EXPECT_EQ(expectedError([&] { Document::fromBytes(bytes, u"wide.xml"_s); }),
                      u"Не вдалося прочитати XML \"wide.xml\": Файл записано в кодуванні %1, хоча в ньому вказано "
                      "кодування %2 (рядок 1)"_s.arg(c.name, declared));
        }
        // The spellings that agree with the bytes: the name without an order, the full name, the
        // full name in lower case, and no declaration at all.
        for (const QString& declared : {c.name.left(6), c.name, c.name.toLower(), QString()}) {
            SCOPED_TRACE(declared.toStdString());
            const QString decl =
                declared.isEmpty() ? QString() : u"<?xml version=\"1.0\" encoding=\"%1\"?>\n"_s.arg(declared);
            const Document doc = Document::fromBytes(inWideEncoding(decl + body, c.encoding, c.mark));
            EXPECT_EQ(doc.documentElement().attributeValue(u"A"_s), u"ПрАТ «Рівне»"_s);
        }
    }
}

// What the writer writes, the reader reads: every shape the fuzzing found is written and read back,
// or refused when it is written, never saved so that it does not read again.
TEST_F(XmlDocumentTest, WhatTheWriterWritesTheReaderReads)
{
    struct Case {
        const char* what;
        QString input; // UTF-8
        const char* refusal; // null: written and read back alike
    };
    // "РџСЂ" is what the UTF-8 bytes of "Пр" look like in Windows-1251, so written plainly it
    // would make the reader take the file for UTF-8. In values and text the writer can use
    // references to avoid that; in names, instructions and comments it cannot, and refuses. The
    // case with text beside the URI goes through libxml2, as the direct writer declines text.
    const Case cases[] = {
        {"a namespace URI with & and <", u"<r xmlns:a=\"x&amp;y&lt;z\"><a:b/></r>"_s, nullptr},
        {"the same beside text, written by libxml2", u"<r xmlns:a=\"x&amp;y\"><a:b/>текст</r>"_s,
         "містить символи \"&\" або \"<\""},
        {"an instruction whose target Windows-1251 lacks", u"<r><?目标 дані?><b/></r>"_s, "назву \"目标\""},
        {"the same beside the document element", u"<?目标 дані?><r/>"_s, "назву \"目标\""},
        {"a name that begins with a byte-order mark", u"<r><\uFEFFb/></r>"_s, "не можна записати в кодуванні Windows-1251"},
        {"text that reads as Cyrillic decoded wrongly", u"<r a=\"РџСЂРёРІС–С‚ РЎРІС–С‚\"/>"_s, nullptr},
        {"the same as an element's text", u"<r><b>РџСЂРёРІС–С‚</b></r>"_s, nullptr},
        // A name, an instruction and a comment take no references: such text there is refused.
        {"the same as an attribute's name", u"<r><b РџСЂРёРІ=\"1\"/></r>"_s, "читалися б як UTF-8"},
        {"the same in an instruction", u"<r><?a РџСЂРёРІС–С‚?><b/></r>"_s, "читалися б як UTF-8"},
        {"the same in a comment", u"<r><!--РџСЂРёРІС–С‚--><b/></r>"_s, "читалися б як UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Document doc = Document::fromBytes(c.input.toUtf8(), u"in.xml"_s);
        if (c.refusal) {
            EXPECT_TRUE(expectedError([&] { (void)doc.toBytes(); }).contains(QString::fromUtf8(c.refusal)));
            continue;
        }
        const QByteArray written = doc.toBytes();
        const Document again = Document::fromBytes(written, u"written.xml"_s);
        // Writing what was read back must give the same bytes, which also covers differences the
        // two checks on the first child and on attribute a would miss.
        EXPECT_EQ(again.toBytes(), written);
        // A root without children yields a default Element here instead of an access out of range,
        // as in the case that has just an attribute.
        const Element first = again.documentElement().children().value(0);
        EXPECT_EQ(first.namespaceUri(), doc.documentElement().children().value(0).namespaceUri());
        EXPECT_EQ(again.documentElement().attributeValue(u"a"_s), doc.documentElement().attributeValue(u"a"_s));
    }
}

// A document the reader would refuse for its size is not written, so that a save refuses it before
// it puts anything in place.
TEST_F(XmlDocumentTest, ADocumentPastTheReadersBoundIsNotWritten)
{
    Document doc = reportLike();
    // The value alone is as long as the bound, so the markup around it is what takes the document
    // over.
    doc.documentElement().setAttribute(u"BIG"_s, QString(vz::xml::MaxDocumentBytes, u'x'));
    // The size and the bound are told.
    const QString refusal = expectedError([&] { (void)doc.toBytes(); });
    EXPECT_TRUE(QRegularExpression(u"^Не вдалося записати XML: документ займає (\\d+) байт, а документ XML звіту не "
                                   u"перевищує 20 МБ \\(20971520 байт\\)$"_s)
                    .match(refusal)
                    .hasMatch())
        << refusal.toStdString();
    // The size told must be the real one and lie above the bound, whatever the exact figure is.
    EXPECT_GT(QRegularExpression(u"займає (\\d+)"_s).match(refusal).captured(1).toLongLong(),
              vz::xml::MaxDocumentBytes);
    // The refusal leaves the document usable: with a shorter value in the same place it is written
    // and read.
    doc.documentElement().setAttribute(u"BIG"_s, QString(1000, u'x'));
    EXPECT_NO_THROW(Document::fromBytes(doc.toBytes()));
}

// Nor is one past any other of the reader's bounds, while one at each of them is written and read.
TEST_F(XmlDocumentTest, ADocumentPastAnyOfTheReadersBoundsIsNotWritten)
{
    // `rows` rows of `attributes` values each.
    const auto rows = [](int count, int attributes) {
        Document doc = reportLike();
        Element block = doc.documentElement().appendChild(u"z:DTSX"_s);
        for (int r = 0; r < count; ++r) {
            Element row = block.appendChild(u"z:row"_s);
            for (int a = 0; a < attributes; ++a)
                row.setAttribute(u"A%1"_s.arg(a), u"1"_s);
        }
        return doc;
    };
    const auto nested = [](int depth) {
        Document doc = reportLike();
        Element e = doc.documentElement();
        // Starts at 1 because the root is the first level, so nested(3) has two elements below it.
        for (int i = 1; i < depth; ++i)
            e = e.appendChild(u"z:e"_s);
        return doc;
    };
    // The report's two namespaces and `more` declared on an element within.
    const auto declaring = [](int more) {
        Document doc = reportLike();
        Element e = doc.documentElement().appendChild(u"z:DTSX"_s).appendChild(u"z:row"_s);
        for (int i = 0; i < more; ++i)
            e.setAttribute(u"xmlns:n%1"_s.arg(i), u"urn:n%1"_s.arg(i));
        return doc;
    };
    struct Case {
        const char* what;
        Document doc;
        const char* refusal; // null: written and read
    };
    Case cases[] = {
        {"500 attributes in an element", rows(1, 500), nullptr},
        {"501 attributes in an element", rows(1, 501),
         "Елемент має понад 500 атрибутів (рядок 8); документ XML звіту такого не має"},
        {"more than 700,000 attributes", rows(1401, 500),
         "У файлі понад 700000 атрибутів (рядок 1407); документ XML звіту такого не має"},
        {"more than 100,000 elements", rows(100000, 0),
         "У файлі понад 100000 елементів (рядок 100003); документ XML звіту такого не має"},
        {"elements 257 deep, the innermost empty", nested(257), nullptr},
        {"elements 258 deep", nested(258),
         "Елементи вкладено глибше ніж на 256 рівнів (рядок 262); документ XML звіту такого не має"},
        {"20 namespaces in scope", declaring(18), nullptr},
        {"21 namespaces in scope", declaring(19),
         "Для елемента чинні понад 20 оголошень просторів імен (рядок 8); документ XML звіту такого не має"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refusal) {
            EXPECT_EQ(expectedError([&] { (void)c.doc.toBytes(); }),
                      u"Не вдалося записати XML: "_s + QString::fromUtf8(c.refusal));
            // Checked on both sides of the save: the first shows that no earlier case left a file,
            // the second that the failed save put nothing in place.
            EXPECT_FALSE(std::filesystem::exists(path(u"Report.xml"_s)));
            EXPECT_THROW(c.doc.save(path(u"Report.xml"_s)), PlatformError);
            EXPECT_FALSE(std::filesystem::exists(path(u"Report.xml"_s)));
        } else {
            EXPECT_NO_THROW(Document::fromBytes(c.doc.toBytes()));
        }
    }
}

} // namespace
