// The quarterly printout: one RTF document of the title page, the contents page and the ticked
// sections, written into the program's temporary folder and opened.
#include "test_uQZmist_support.h"

#include "platform/Codepage.h"
#include "platform/Shell.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

// Clicks the report button, or calls the contents page builder directly, and checks the RTF that
// results. The fixture swaps the program's file opener for one that records paths, so each test
// sees what would have been opened without launching a viewer. Whole-document tests read the file
// back as Windows-1251 and compare positions of known text, while contents page tests look at the
// strings PrintFile72 returns. The last test sends the file through LibreOffice and reads the
// marks from the PDF text.
const QByteArray Header =
    R"({\rtf1\ansi\ansicpg1251\deff0\deflang1049{\fonttbl{\f0\froman\fprq2\fcharset204 Times New Roman CYR;}{\f1\froman\fprq2\fcharset0 Times New Roman;}{\f2\fswiss\fcharset204 Arial CYR;}}{\colortbl ;\red0\green255\blue255;\red230\green230\blue230;}\viewkind1\uc1\margl1400\margr850\margt850\margb850)";
// Header ends with this same run, so a search for the second copy has to start past Header.size().
const QByteArray Margins = R"(\viewkind1\uc1\margl1400\margr850\margt850\margb850)";

class QZmistPrint : public QZmistTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the opener is replaced only
        // while the rest of the fixture stands.
        QZmistTest::SetUp();
        previous_ = shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // The recording opener captures this fixture, so leaving it installed would keep a
        // dangling pointer for the next test.
        shell::setOpener(previous_);
        QZmistTest::TearDown();
    }
    QString printoutPath() const
    {
        // The name is built from issuer code, quarter and year, in that order: 12345678, quarter
        // 2, 2024.
        return Folders::AppendSlash(Folders::GetProgramTempPath()) + u"12345678_2_2024.rtf"_s;
    }
    // Reads the file after the click, so it suits only printouts expected to succeed; the opened
    // path lands in `opened` as a side effect.
    QString print()
    {
        QTest::mouseClick(window->bShowReport, Qt::LeftButton);
        return codepage::fromCp1251(support::fileBytes(printoutPath()));
    }

    QStringList opened;

private:
    shell::Opener previous_;
};

TEST_F(QZmistPrint, WritesTheHeadTitleContentsAndTickedSectionsAndOpensTheFile)
{
    build();
    window->setTicked(1, true);
    Probe* p = probe(21);
    p->print = {u"\\pard KER_IP_FRAGMENT\\par"_s};
    window->setTicked(21, true);
    // This section has a fragment to print but no tick, so its absence from the file shows that
    // the tick decides.
    Probe* unticked = probe(22);
    unticked->print = {u"\\pard TRANS_IA_FRAGMENT\\par"_s};
    msg::Recorder rec;
    const QString text = print();

    EXPECT_TRUE(rec.requests.isEmpty()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(opened, QStringList{printoutPath()});
    EXPECT_TRUE(printoutPath().startsWith(tmp.filePath(u"tmp"_s)));
    const QByteArray bytes = support::fileBytes(printoutPath());
    // Stops the test here on a mismatch, since the offsets below count from the end of Header.
    ASSERT_TRUE(bytes.startsWith(Header)) << bytes.left(Header.size()).toStdString();
    EXPECT_TRUE(bytes.endsWith("}"));
    EXPECT_EQ(codepage::toCp1251(text), bytes); // Windows-1251 throughout

    // Head, title page, the margins again, the contents page, then the ticked fragments.
    const qsizetype title = text.indexOf(u"ТИТУЛЬНИЙ АРКУШ"_s);
    const qsizetype margins = text.indexOf(QString::fromLatin1(Margins), Header.size());
    const qsizetype contents = text.indexOf(u"Зміст"_s);
    const qsizetype fragment = text.indexOf(u"KER_IP_FRAGMENT"_s);
    // Windows-1251 decodes one byte to one character, so byte and text offsets agree: the title
    // starts 22 characters after Header, the length of this formatting run.
    EXPECT_EQ(title, Header.size() + qsizetype(QStringLiteral("\\sectd\\pard\\qc\\b\\fs28 ").size()));
    // A missing text gives -1, so this chain of comparisons fails for absence as well as for wrong
    // order.
    EXPECT_GT(margins, title);
    EXPECT_GT(contents, margins);
    EXPECT_GT(fragment, contents);
    EXPECT_FALSE(text.contains(u"TRANS_IA_FRAGMENT"_s));
    // Item 1 is ticked: the contents page ends its section.
    EXPECT_TRUE(text.contains(u"\\pard\r\n\\sect \r\n"_s));
}

struct SectCase {
    const char* name;
    QList<int> ticked;
    // True when the page comes as two strings, the second being the section break.
    bool sect;
};

class QZmistPrintSect : public QZmistPrint, public ::testing::WithParamInterface<SectCase> {};

TEST_P(QZmistPrintSect, TheContentsPageEndsItsSectionWhenAnEarlyItemFollows)
{
    build();
    for (int line : GetParam().ticked)
        window->setTicked(line, true);
    const QStringList page = window->PrintFile72();
    EXPECT_EQ(page.size(), GetParam().sect ? 2 : 1);
    if (GetParam().sect) {
        EXPECT_EQ(page.last(), u"\\sect "_s);
    }
    // One mark per ticked item with a mark of its own.
    EXPECT_EQ(page.first().count(u"\\qc X\\cell"_s), GetParam().ticked.size());
}

// The cases pin the boundary: item 5 brings the break and item 6 does not. Licences shows that one
// early item is enough even with item 36 ticked too.
INSTANTIATE_TEST_SUITE_P(Ticks, QZmistPrintSect,
                         ::testing::Values(SectCase{"NothingButTheTitle", {}, false},
                                           SectCase{"Liabilities", {5}, true},
                                           SectCase{"Licences", {2, 36}, true},
                                           SectCase{"LaterItemsOnly", {6, 21, 36}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QZmistPrint, TheNoteIsPrintedEscaped)
{
    build();
    // Braces and the backslash are RTF syntax, so a raw note could break the document's groups.
    const QString note = u"Причина {немає} \\ кінець"_s;
    typeText(window->dbmPrim, note);
    const QString page = window->PrintFile72().first();
    EXPECT_TRUE(page.contains(u"26. Примітки:\\par "_s + TextToRtf(note) + u"\\cell"_s)) << page.right(200).toStdString();
    // The expected text above comes from TextToRtf itself, so these two checks test the escaping
    // independently. A backslash before the brace alone would still leave this substring; the
    // letters after it must be encoded too.
    EXPECT_FALSE(page.contains(u"{немає"_s));
    EXPECT_FALSE(page.contains(u"\\ кінець"_s));
}

TEST_F(QZmistPrint, AFileThatCannotBeWrittenGivesTheWarningAndStops)
{
    build();
    // Something that is not a file stands where the printout goes, and stays as it was.
    ASSERT_TRUE(QDir().mkpath(printoutPath()));
    // A file inside keeps the folder from being removed as an empty one, and its survival is
    // checked at the end.
    QFile keep(printoutPath() + u"/keep.txt"_s);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    msg::Recorder rec;
    // Clicks directly instead of using print(), as there is no printout to read back.
    QTest::mouseClick(window->bShowReport, Qt::LeftButton);
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(rec.requests[0].text, u"Файл "_s + printoutPath()
                                        + u" відкритий іншою програмою. Закрийте його та повторіть спробу."_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFile::exists(printoutPath() + u"/keep.txt"_s));
}

TEST_F(QZmistPrint, PrintingAgainReplacesTheEarlierFile)
{
    build();
    QFile old(printoutPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old printout");
    old.close();
    const QString text = print();
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(Header)));
    EXPECT_EQ(opened.size(), 1);
}

// LibreOffice renders the document: the contents page shows "X" at the ticked items only.
TEST_F(QZmistPrint, LibreOfficeShowsTheContentsPageWithMarksAtTickedItems)
{
    // Both tools are optional on a machine, so their absence skips the test instead of failing it.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    build();
    window->setTicked(1, true);
    window->setTicked(14, true);
    msg::Recorder rec;
    print();
    ASSERT_EQ(opened.size(), 1);

    const QString out = tmp.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, out, {printoutPath()}));
    const QString pdf = out + u"/12345678_2_2024.pdf"_s;
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = support::pdfText(pdf);

    EXPECT_TRUE(text.contains(u"ТИТУЛЬНИЙ АРКУШ"_s));
    EXPECT_TRUE(text.contains(u"Зміст"_s));
    // Returns the first line holding the caption, trimmed so that a mark can be tested as its last
    // character, or an empty string when no line has it.
    auto lineOf = [&text](const QString& caption) {
        for (const QString& line : text.split(u'\n'))
            if (line.contains(caption))
                return line.trimmed();
        return QString();
    };
    const QString ticked = lineOf(u"1. Основні відомості про емітента"_s);
    // The tick index is not the printed number: ticking 14 above marks the item captioned 7.
    const QString secretary = lineOf(u"7. Інформація щодо корпоративного секретаря"_s);
    const QString unticked = lineOf(u"12. Інформація про конвертацію цінних паперів"_s);
    EXPECT_TRUE(ticked.endsWith(u"X"_s)) << ticked.toStdString();
    EXPECT_TRUE(secretary.endsWith(u"X"_s)) << secretary.toStdString();
    // An empty string does not end in X either, so without this a caption missing from the PDF
    // would pass as unticked.
    ASSERT_FALSE(unticked.isEmpty());
    EXPECT_FALSE(unticked.endsWith(u"X"_s)) << unticked.toStdString();
}

} // namespace
