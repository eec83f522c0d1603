// Rows kept in a block of the document: written byte for byte as the same rows made elements, and
// ordinary elements to everything that reads or changes the tree.

#include "platform/Error.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlRows.h"
#include "platform/xml/XmlWriter.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using vz::PlatformError;
using vz::support::expectedError;
using vz::xml::Document;
using vz::xml::Element;
using vz::xml::Name;
using vz::xml::RowBlock;

namespace {

const QString kQuarterNs = u"http://www.ssmsc.gov.ua/Schem/QwartEmEs"_s;

using Row = QList<std::pair<QString, QString>>;
using Rows = QList<Row>;

Document reportRoot()
{
    Document doc = Document::create(u"z:root"_s);
    Element root = doc.documentElement();
    root.setAttribute(u"xmlns:z"_s, kQuarterNs);
    root.setAttribute(u"STD"_s, u"2024-04-01T00:00:00"_s);
    return doc;
}

// Rows appended as elements, as the tree has always been built: a row without attributes removed.
void appendAsElements(Element table, const Rows& rows)
{
    for (const Row& r : rows) {
        Element row = table.appendChild(u"z:row"_s);
        for (const auto& [name, value] : r)
            row.setAttribute(name, value);
        if (!row.hasAttributes())
            table.removeChild(row);
    }
}

// The same rows through a block, each name made once as a table's writer makes it.
void appendAsBlock(Element table, const Rows& rows)
{
    QList<std::pair<QString, Name>> names;
    const auto nameOf = [&names](const QString& text) -> const Name& {
        for (const auto& [t, n] : names)
            if (t == text)
                return n;
        names.append({text, Name(text)});
        return names.constLast().second;
    };
    RowBlock block(table, Name(u"z:row"_s));
    for (const Row& r : rows) {
        block.beginRow();
        for (const auto& [name, value] : r)
            block.set(nameOf(name), value);
        block.endRow();
    }
}

// The same rows through a block whose names are taken as columns first, as a dataset's writer
// takes its fields: every other row set through the columns (a value that Latin-1 holds as
// Latin-1), the rest through names. One column more is taken and never set: a name Windows-1251
// lacks, which would refuse the document if it were written.
void appendThroughColumns(Element table, const Rows& rows)
{
    RowBlock block(table, Name(u"z:row"_s));
    QStringList names;
    QList<RowBlock::Column> columns;
    for (const Row& r : rows)
        for (const auto& [name, value] : r)
            if (!names.contains(name)) {
                names.append(name);
                columns.append(block.column(Name(name)));
            }
    block.column(Name(u"Ω"_s));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        block.beginRow();
        for (const auto& [name, value] : rows[i]) {
            const RowBlock::Column column = columns[names.indexOf(name)];
            const QByteArray latin1 = value.toLatin1();
            if (i % 2)
                block.set(Name(name), value);
            else if (QString::fromLatin1(latin1) == value)
                block.set(column, QLatin1StringView(latin1));
            else
                block.set(column, value);
        }
        block.endRow();
    }
}

enum class Through { Elements, Names, Columns };

// A report with one table of `rows` between two other elements, built either way.
Document reportWith(const Rows& rows, Through through)
{
    Document doc = reportRoot();
    Element root = doc.documentElement();
    root.appendChild(u"z:DTSTITLIST"_s).appendChild(u"z:row"_s).setAttribute(u"E_EDRPOU"_s, u"12345678"_s);
    Element table = root.appendChild(u"z:DTSKER_IP"_s);
    if (through == Through::Names)
        appendAsBlock(table, rows);
    else if (through == Through::Columns)
        appendThroughColumns(table, rows);
    else
        appendAsElements(table, rows);
    root.appendChild(u"z:DTSPRIM"_s);
    return doc;
}

Document reportWith(const Rows& rows, bool asBlock)
{
    return reportWith(rows, asBlock ? Through::Names : Through::Elements);
}

QString everyLatin1Character()
{
    QString text;
    for (char16_t c = 1; c < 0x100; ++c)
        text += QChar(c);
    return text;
}

struct RowsCase {
    const char* what;
    Rows rows;
};

const RowsCase kRowsCases[] = {
    {"plain ASCII", {{{u"P_NAME"_s, u"Alpha"_s}, {u"SUMA"_s, u"12.50"_s}}, {{u"P_NAME"_s, u"Beta"_s}}}},
    {"Cyrillic", {{{u"P_NAME"_s, u"ПрАТ «Їжак і Ґава» №1"_s}, {u"ПОСАДА"_s, u"голова"_s}}}},
    {"markup characters", {{{u"A"_s, u"\"<quoted> & 'single'\""_s}, {u"B"_s, u"&amp;"_s}}}},
    {"tab, carriage return and line feed", {{{u"OPYS"_s, u"a\tb\r\nc\nd\re"_s}}}},
    {"a character Windows-1251 lacks", {{{u"A"_s, u"αβ Ω ½ €"_s}}}},
    {"every Latin-1 character", {{{u"A"_s, everyLatin1Character()}, {u"B"_s, u"café ½ § ©\u00A0«»"_s}}}},
    {"numbers", {{{u"SUMA"_s, u"-1234.5"_s}, {u"K"_s, u"0.000001"_s}}, {{u"SUMA"_s, u"7"_s}}, {{u"K"_s, u"3"_s}}}},
    {"a surrogate pair", {{{u"A"_s, u"x\U0001F600y"_s}}}},
    {"a lone surrogate and control characters", {{{u"A"_s, u"a\u0001b\u001Fc"_s + QChar(0xD800) + u"d"_s}}}},
    {"an empty value", {{{u"A"_s, u""_s}, {u"B"_s, u"1"_s}}, {{u"A"_s, u""_s}}}},
    {"a name set twice keeps its place",
     {{{u"A"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"A"_s, u"3"_s}, {u"C"_s, u"4"_s}, {u"B"_s, u"5"_s}}}},
    {"a row without attributes is left out", {{{u"A"_s, u"1"_s}}, {}, {{u"A"_s, u"2"_s}}, {}}},
    {"no rows kept: the table stays empty", {{}, {}}},
    {"rows of differing names",
     {{{u"A"_s, u"1"_s}}, {{u"B"_s, u"2"_s}, {u"A"_s, u"3"_s}}, {{u"C"_s, u"4"_s}, {u"D"_s, u"5"_s}}}},
    {"prefixed and declaring names", {{{u"z:A"_s, u"1"_s}, {u"xmlns:q"_s, u"urn:q"_s}, {u"q:B"_s, u"2"_s}}}},
};

TEST(XmlRows, ABlockWritesTheBytesTheSameRowsAsElementsWrite)
{
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.what);
        const QByteArray asElements = reportWith(c.rows, false).toBytes();
        const Document block = reportWith(c.rows, true);
        // Written by the direct writer itself, not left to libxml2 (which would make the rows elements).
        EXPECT_EQ(vz::xml::writeWindows1251(block.handle()), std::optional<QByteArray>(asElements));
        EXPECT_EQ(block.toBytes(), asElements);
        // Made elements, the rows write the same again.
        block.documentElement().children(u"z:DTSKER_IP"_s).first().children();
        EXPECT_EQ(block.toBytes(), asElements);
    }
}

TEST(XmlRows, ColumnsWriteTheBytesThatNamesWrite)
{
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.what);
        const QByteArray asElements = reportWith(c.rows, Through::Elements).toBytes();
        const Document block = reportWith(c.rows, Through::Columns);
        EXPECT_EQ(vz::xml::writeWindows1251(block.handle()), std::optional<QByteArray>(asElements));
        block.documentElement().children(u"z:DTSKER_IP"_s).first().children();
        EXPECT_EQ(block.toBytes(), asElements);
    }
}

TEST(XmlRows, AColumnAndANameOfOneTextAreOneAttribute)
{
    Document expected = reportRoot();
    appendAsElements(expected.documentElement().appendChild(u"z:T"_s),
                     {{{u"A"_s, u"3"_s}, {u"B"_s, u"2"_s}}, {{u"B"_s, u"4"_s}, {u"A"_s, u"6"_s}}});

    Document doc = reportRoot();
    RowBlock block(doc.documentElement().appendChild(u"z:T"_s), Name(u"z:row"_s));
    const RowBlock::Column a = block.column(Name(u"A"_s));
    const RowBlock::Column b = block.column(Name(u"B"_s));
    const RowBlock::Column alsoA = block.column(Name(u"A"_s));
    block.beginRow();
    block.set(a, u"1"_s);
    block.set(b, QLatin1StringView("2"));
    block.set(Name(u"A"_s), u"3"_s); // in the place of the column's value
    block.endRow();
    block.beginRow();
    block.set(Name(u"B"_s), u"4"_s);
    block.set(alsoA, u"5"_s);
    block.set(a, QLatin1StringView("6"));
    block.endRow();
    EXPECT_EQ(doc.toBytes(), expected.toBytes());
    EXPECT_THROW(block.set(a, u"7"_s), PlatformError); // outside a row
}

TEST(XmlRows, EveryCharacterIsWrittenAndReadBackAsThroughAnElement)
{
    // Every unit of UTF-16 (lone surrogates among them), and pairs from the first plane above it
    // to the last, in values of some length each.
    Rows rows;
    for (char32_t from = 1; from < 0x10000; from += 0x400) {
        QString value;
        for (char32_t c = from; c < from + 0x400 && c < 0x10000; ++c)
            value += QChar(char16_t(c));
        rows.append({{u"A"_s, value}});
    }
    QString pairs;
    for (const char32_t c : {0x10000u, 0x1F600u, 0x2A6D6u, 0x10FFFFu})
        pairs += QStringView(QChar::fromUcs4(c));
    rows.append({{u"A"_s, pairs + u"\xE9"_s + QChar(0xDC00) + QChar(0xD800)}});

    const Document asElements = reportWith(rows, false);
    const Document block = reportWith(rows, true);
    EXPECT_EQ(vz::xml::writeWindows1251(block.handle()), std::optional<QByteArray>(asElements.toBytes()));
    const QList<Element> expected = asElements.documentElement().children(u"z:DTSKER_IP"_s).first().children();
    const QList<Element> made = block.documentElement().children(u"z:DTSKER_IP"_s).first().children();
    ASSERT_EQ(made.size(), expected.size());
    for (qsizetype i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].attributeValue(u"A"_s), expected[i].attributeValue(u"A"_s)) << "row " << i;
}

TEST(XmlRows, AValueWithoutTheRefusedCharactersIsSetAsAnyOther)
{
    // Refused: 7 and 31. Other control characters, references, Cyrillic, characters the page lacks
    // and pairs are written as set() writes them; a refused one leaves the row as it was.
    constexpr std::uint32_t refused = (1u << 7) | (1u << 31);
    const std::pair<QString, bool> cases[] = {
        {u""_s, true},
        {u"plain"_s, true},
        {u"&<>\"'"_s, true},
        {u"Іванов і син ґ"_s, true},
        {u"tab\tline\ncr\r"_s, true},
        {u"a\u0001b\u0011c\u0015d\u001E"_s, true},
        {u"\u20AC\u4E2D\u00E9"_s, true},
        {QStringView(QChar::fromUcs4(0x1F600)).toString() + QChar(0xD800) + u"x"_s, true},
        {u"\u0007"_s, false},
        {u"a\u001Fb"_s, false},
        {u"текст довший за вісім знаків\u0007"_s, false},
        {QChar(0xD83D) + u"\u001F"_s + QChar(0xDE00), false},
    };
    for (const auto& [value, taken] : cases) {
        SCOPED_TRACE(value.toStdString());
        Document expected = reportRoot();
        appendAsElements(expected.documentElement().appendChild(u"z:T"_s),
                         {{{u"A"_s, u"1"_s}, {u"B"_s, taken ? value : u"2"_s}}});

        Document doc = reportRoot();
        RowBlock block(doc.documentElement().appendChild(u"z:T"_s), Name(u"z:row"_s));
        const RowBlock::Column a = block.column(Name(u"A"_s));
        const RowBlock::Column b = block.column(Name(u"B"_s));
        block.beginRow();
        block.set(a, QLatin1StringView("1"));
        block.set(b, u"2"_s);
        EXPECT_EQ(block.setWithout(b, value, refused), taken);
        block.endRow();
        EXPECT_EQ(vz::xml::writeWindows1251(doc.handle()), std::optional<QByteArray>(expected.toBytes()));
    }
}

TEST(XmlRows, RowsFollowTheTablesOwnChildrenAndPrecedeLaterOnes)
{
    const Rows first = {{{u"A"_s, u"1"_s}}, {{u"A"_s, u"2"_s}}};
    const Rows second = {{{u"B"_s, u"3"_s}}};
    Document expected = reportRoot();
    {
        Element table = expected.documentElement().appendChild(u"z:T"_s);
        table.appendChild(u"z:head"_s);
        appendAsElements(table, first);
        table.appendChild(u"z:middle"_s);
        appendAsElements(table, second);
    }
    Document doc = reportRoot();
    Element table = doc.documentElement().appendChild(u"z:T"_s);
    table.appendChild(u"z:head"_s);
    appendAsBlock(table, first);
    table.appendChild(u"z:middle"_s); // the rows become elements before it is appended
    appendAsBlock(table, second);
    EXPECT_EQ(doc.toBytes(), expected.toBytes());
}

TEST(XmlRows, AHandleGoesOnAfterItsRowsWereMadeElements)
{
    Document expected = reportRoot();
    appendAsElements(expected.documentElement().appendChild(u"z:T"_s),
                     {{{u"A"_s, u"1"_s}}, {{u"A"_s, u"2"_s}, {u"B"_s, u"x"_s}}, {{u"A"_s, u"3"_s}}});

    Document doc = reportRoot();
    Element table = doc.documentElement().appendChild(u"z:T"_s);
    const Name a(u"A"_s);
    const Name b(u"B"_s);
    RowBlock block(table, Name(u"z:row"_s));
    block.beginRow();
    block.set(a, u"1"_s);
    block.endRow();
    block.beginRow();
    block.set(a, u"2"_s);
    EXPECT_EQ(table.children().size(), 1); // a row is part of the table once ended
    block.set(b, u"x"_s);
    block.endRow();
    EXPECT_EQ(table.children().size(), 2);
    block.beginRow();
    block.set(a, u"3"_s);
    block.endRow();
    EXPECT_EQ(doc.toBytes(), expected.toBytes());
    EXPECT_THROW(block.set(a, u"4"_s), PlatformError); // outside a row
}

TEST(XmlRows, ReadersSeeTheRowsAsElements)
{
    // Each reader on a fresh document, so that each is the first to look.
    const Rows rows = {{{u"A"_s, u"1"_s}, {u"B"_s, u"ї\u0001"_s}}, {{u"B"_s, u"2"_s}}};
    const auto table = [&](Document& doc) {
        doc = reportWith(rows, true);
        return doc.documentElement().children(u"z:DTSKER_IP"_s).first();
    };
    Document doc;
    {
        const QList<Element> found = table(doc).children();
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found[0].qualifiedName(), u"z:row"_s);
        EXPECT_EQ(found[0].attributes(), (QList<std::pair<QString, QString>>{{u"A"_s, u"1"_s}, {u"B"_s, u"ї?"_s}}));
        EXPECT_EQ(found[1].attribute(u"B"_s), u"2"_s);
        EXPECT_FALSE(found[1].hasAttribute(u"A"_s));
        EXPECT_EQ(found[1].parent().qualifiedName(), u"z:DTSKER_IP"_s);
    }
    EXPECT_EQ(table(doc).children(u"z:row"_s).size(), 2);
    EXPECT_EQ(table(doc).children(u"z:other"_s).size(), 0);
    EXPECT_EQ(table(doc).firstChild(u"z:row"_s).attributeValue(u"A"_s), u"1"_s);
    EXPECT_TRUE(table(doc).hasChildNodes());
    EXPECT_EQ(table(doc).text(), QString());
    EXPECT_EQ(doc.documentElement().text(), QString());
    EXPECT_FALSE(reportWith({{}, {}}, true).documentElement().children(u"z:DTSKER_IP"_s).first().hasChildNodes());
    // Asked whether it holds rows, a table answers from its block, which stays one.
    EXPECT_TRUE(table(doc).hasChild(u"z:row"_s));
    EXPECT_NE(vz::xml::detail::blockOf(table(doc).handle()), nullptr);
    EXPECT_FALSE(table(doc).hasChild(u"z:other"_s));
    EXPECT_TRUE(doc.documentElement().hasChild(u"z:DTSKER_IP"_s));
    EXPECT_FALSE(reportWith({{}, {}}, true).documentElement().children(u"z:DTSKER_IP"_s).first().hasChild(u"z:row"_s));
    EXPECT_TRUE(reportWith(rows, false).documentElement().children(u"z:DTSKER_IP"_s).first().hasChild(u"z:row"_s));
}

TEST(XmlRows, ACopyOfATableCarriesItsRows)
{
    const Rows rows = {{{u"A"_s, u"один"_s}}, {{u"A"_s, u"2"_s}, {u"B"_s, u"<3>"_s}}};
    const Document source = reportWith(rows, true);
    const QByteArray sourceBytes = reportWith(rows, false).toBytes();
    const Element table = source.documentElement().children(u"z:DTSKER_IP"_s).first();

    // The table as a whole, and the document element holding it.
    Document target = reportRoot();
    target.documentElement().appendCopy(table);
    Document expected = reportRoot();
    appendAsElements(expected.documentElement().appendChild(u"z:DTSKER_IP"_s), rows);
    EXPECT_EQ(target.toBytes(), expected.toBytes());

    Document whole = Document::create(u"outer"_s);
    whole.documentElement().appendCopy(reportWith(rows, true).documentElement());
    EXPECT_EQ(whole.documentElement().children().first().children(u"z:DTSKER_IP"_s).first().children().size(), 2);

    // A table with rows of its own takes the copies after them.
    Document into = reportWith(rows, true);
    into.documentElement().children(u"z:DTSKER_IP"_s).first().appendCopy(table.children().first());
    Document intoExpected = reportWith(rows + Rows{rows.first()}, false);
    EXPECT_EQ(into.toBytes(), intoExpected.toBytes());

    EXPECT_EQ(source.toBytes(), sourceBytes); // the source is as it was
}

TEST(XmlRows, ARowMadeAnElementIsRemovedAsAnyOther)
{
    const Rows rows = {{{u"A"_s, u"1"_s}}, {{u"A"_s, u"2"_s}}, {{u"A"_s, u"3"_s}}};
    Document doc = reportWith(rows, true);
    Element table = doc.documentElement().children(u"z:DTSKER_IP"_s).first();
    table.removeChild(table.children().at(1));
    EXPECT_EQ(doc.toBytes(), reportWith({rows[0], rows[2]}, false).toBytes());

    // A table removed with its rows still in the block; the document is written and freed without them.
    Document other = reportWith(rows, true);
    Element root = other.documentElement();
    root.removeChild(root.children(u"z:DTSKER_IP"_s).first());
    const QByteArray bytes = other.toBytes();
    EXPECT_FALSE(bytes.contains("z:DTSKER_IP"));
    EXPECT_FALSE(bytes.contains("A=\"2\""));
}

TEST(XmlRows, ANameWindows1251CannotWriteIsRefused)
{
    const QString refused = u"Не вдалося записати XML: назву \"%1\" не можна записати в кодуванні Windows-1251"_s;
    for (const QString& name : {u"Ω"_s, u"z:数"_s}) {
        SCOPED_TRACE(name.toStdString());
        Document doc = reportRoot();
        RowBlock block(doc.documentElement().appendChild(u"z:T"_s), Name(u"z:row"_s));
        block.beginRow();
        block.set(Name(u"Їжак"_s), u"1"_s); // Cyrillic names are written
        block.set(Name(name), u"1"_s);
        block.endRow();
        EXPECT_EQ(expectedError([&] { doc.toBytes(); }), refused.arg(name));
        EXPECT_EQ(Document::nameWithoutWindows1251(doc.documentElement()), name);
    }
    Document doc = reportRoot();
    RowBlock block(doc.documentElement().appendChild(u"z:T"_s), Name(u"z:рядΩ"_s));
    block.beginRow();
    block.set(Name(u"A"_s), u"1"_s);
    block.endRow();
    EXPECT_EQ(expectedError([&] { doc.toBytes(); }), refused.arg(u"z:рядΩ"_s));
}

TEST(XmlRows, ALoadedDocumentTakesRowsAsItTakesElements)
{
    // Namespaces bound by the parser: rows made elements take the bindings, and write the same.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n<z:root xmlns:z=\""
        + kQuarterNs.toLatin1() + "\" xmlns=\"urn:default\"><z:T/><U/></z:root>";
    const Rows rows = {{{u"z:A"_s, u"\xE0"_s}, {u"B"_s, u"2"_s}}};
    Document expected = Document::fromBytes(file);
    appendAsElements(expected.documentElement().children().at(0), rows);
    Element u = expected.documentElement().children().at(1);
    u.appendChild(u"row"_s).setAttribute(u"C"_s, u"3"_s);

    Document doc = Document::fromBytes(file);
    appendAsBlock(doc.documentElement().children().at(0), rows);
    RowBlock plain(doc.documentElement().children().at(1), Name(u"row"_s));
    plain.beginRow();
    plain.set(Name(u"C"_s), u"3"_s);
    plain.endRow();
    EXPECT_EQ(doc.toBytes(), expected.toBytes());
    const Element row = doc.documentElement().children().at(0).children().first();
    EXPECT_EQ(row.namespaceUri(), kQuarterNs);
    EXPECT_EQ(doc.documentElement().children().at(1).children().first().namespaceUri(), u"urn:default"_s);
    EXPECT_EQ(doc.toBytes(), expected.toBytes());
}

TEST(XmlRows, DocumentsMoveWithTheirRows)
{
    const Rows rows = {{{u"A"_s, u"1"_s}}, {{u"A"_s, u"2"_s}}};
    const QByteArray bytes = reportWith(rows, false).toBytes();
    Document a = reportWith(rows, true);
    Document b = std::move(a);
    EXPECT_EQ(b.toBytes(), bytes);
    a = reportWith(rows, true);
    a = std::move(b); // the rows a held go with it
    EXPECT_EQ(a.toBytes(), bytes);
    b = reportWith(rows, true);
    b = Document();
    EXPECT_TRUE(b.isNull());
}

TEST(XmlRows, TextThatLibxml2WritesTakesTheRowsAsElements)
{
    // A comment is libxml2's to write, and so is then the whole document, rows included.
    const Rows rows = {{{u"A"_s, u"x\u03B1"_s}}};
    Document expected = Document::fromBytes("<?xml version=\"1.0\"?><r><!--c--><T/></r>");
    appendAsElements(expected.documentElement().children().first(), rows);
    Document doc = Document::fromBytes("<?xml version=\"1.0\"?><r><!--c--><T/></r>");
    appendAsBlock(doc.documentElement().children().first(), rows);
    const QByteArray bytes = doc.toBytes();
    EXPECT_EQ(bytes, expected.toBytes());
    EXPECT_TRUE(bytes.contains("<z:row A=\"x&#945;\"/>")) << bytes.toStdString();
}

} // namespace
