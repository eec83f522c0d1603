// The error list: the block contract of the checks, the window around a check, and its printout.
#include "framework/sections/uWrongs.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "platform/Codepage.h"
#include "platform/Shell.h"
#include "support/Files.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The three leading spaces are part of the line. The tests compare lines exactly, so a change of
// indentation in the list has to be made here as well.
const QString Clean = u"   Не містить критичних помилок"_s;

// How a line of the list is set: bold, plain, or empty (no characters to tell).
enum class Style { Empty, Plain, Bold, Mixed };

// Gives one entry per text block of the document, in order, so the result can be set against
// wrongs.lines() position by position. It reads the character formats of the fragments, because
// the plain text says nothing about weight.
QList<Style> styles(const QTextEdit* edit)
{
    QList<Style> result;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        // Stays unset until a fragment with characters turns up, which is how an empty line is
        // told from a plain one.
        std::optional<Style> s;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.length() == 0)
                continue;
            // The threshold is QFont::Bold itself, so a lighter weight such as DemiBold counts as
            // plain.
            const Style here = f.charFormat().fontWeight() >= QFont::Bold ? Style::Bold : Style::Plain;
            // Mixed is final for a line: no fragment yields Mixed as its own style, so the
            // comparison fails from then on. Bold, plain, bold runs through Bold, Mixed, Mixed.
            s = (!s || *s == here) ? here : Style::Mixed;
        }
        result << s.value_or(Style::Empty);
    }
    return result;
}

class ErrorList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        // Printing hands the finished file to this opener. Recording the address and answering
        // true lets a test see what would be opened without starting a program.
        previousOpener_ = vz::shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        wrongs.beginCheck();
    }

    void TearDown() override
    {
        // The installed opener captures this fixture, so it has to be taken out before the fixture
        // is destroyed. Otherwise a later opening would call into a dead object.
        vz::shell::setOpener(previousOpener_);
    }

    // The quarterly report of issuer 12345678 for the second quarter of 2015, with one failing
    // and one passing section.
    void fillQuarterly()
    {
        // The selection is one shared instance and keeps these values after the test. A test that
        // depends on the report kind, period or issuer has to set them itself, as here.
        vz::Selection& sel = vz::Selection::instance();
        sel.reportType = vz::rtQuarter;
        sel.qZvitKv = u"2"_s;
        sel.qZvitGod = u"2015"_s;
        sel.edrpou = u"12345678"_s;
        wrongs.beginCheck();
        // Both results are stored before they are combined. Written directly as a && b, the
        // failing first block would short-circuit and the second would be missing from the list.
        // Here a is false and b true, so endCheck receives false and the window is shown.
        const bool a = wrongs.writeBlock(u"14. Інформація про керуючого іпотекою"_s, {u"   Заповніть інформацію"_s});
        const bool b = wrongs.writeBlock(u"12. Інформація про конвертацію цінних паперів"_s, {});
        wrongs.endCheck(a && b);
    }

    QString reportPath() const
    {
        // The name starts with the issuer code that fillQuarterly() selects, so the path fits only
        // while that code is the selected one.
        return vz::Folders::AppendSlash(vz::Folders::GetProgramTempPath()) + u"12345678_wrongs.rtf"_s;
    }

    void clickPrint()
    {
        // The button is found by its object name and clicked as a user would, so the link from
        // button to printing is tested too. A failed assertion leaves only this helper, and the
        // calling test goes on.
        auto* button = wrongs.findChild<QPushButton*>(u"bShowReport"_s);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    vz::support::PrivateUser user;
    // Refers to the folder inside user, which therefore has to be declared first.
    QTemporaryDir& tmp = user.root;
    vz::TfWrongs wrongs;
    QList<QUrl> opened;

private:
    vz::shell::Opener previousOpener_;
};

} // namespace

TEST_F(ErrorList, WindowHasTheProgramsCaptionSizeAndControls)
{
    EXPECT_EQ(wrongs.windowTitle(), u"Перелік помилок"_s);
    EXPECT_EQ(wrongs.minimumSize(), QSize(700, 429));
    auto* edit = wrongs.findChild<QTextEdit*>(u"mMyWrongs"_s);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    auto* button = wrongs.findChild<QPushButton*>(u"bShowReport"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"Надрукувати"_s);
    EXPECT_FALSE(wrongs.isVisible()) << "hidden until a check fails";
}

TEST_F(ErrorList, BlockIsEmptyLineHeaderAndFindingsBoldOnlyWhenFailing)
{
    const QString header = u"14. Інформація про керуючого іпотекою"_s;
    // The flag leadingEmptyLine is false for the title page, which opens the list and needs no gap
    // above it. The members lines and look describe the same lines, so they have to be of equal
    // length.
    struct Case {
        const char* name;
        bool leadingEmptyLine;
        QStringList findings;
        bool passed;
        QStringList lines;
        QList<Style> look;
    };
    const Case cases[] = {
        {"clean", true, {}, true, {u""_s, header, Clean}, {Style::Empty, Style::Plain, Style::Plain}},
        {"failing", true, {u"   Заповніть інформацію"_s, u"   Не заповнене поле \"Опис\""_s}, false,
         {u""_s, header, u"   Заповніть інформацію"_s, u"   Не заповнене поле \"Опис\""_s},
         {Style::Empty, Style::Bold, Style::Bold, Style::Bold}},
        {"title page, clean", false, {}, true, {header, Clean}, {Style::Plain, Style::Plain}},
        {"title page, failing", false, {u"   Таблиця не заповнена"_s}, false,
         {header, u"   Таблиця не заповнена"_s}, {Style::Bold, Style::Bold}},
    };
    for (const Case& c : cases) {
        // Clears the block of the previous case. Without it the lines would pile up and only the
        // first case could match.
        wrongs.beginCheck();
        EXPECT_EQ(wrongs.writeBlock(header, c.findings, c.leadingEmptyLine), c.passed) << c.name;
        EXPECT_EQ(wrongs.lines(), c.lines) << c.name;
        EXPECT_EQ(styles(wrongs.mMyWrongs), c.look) << c.name;
    }
}

TEST_F(ErrorList, BlocksFollowInCheckOrderAndOnlyFailingOnesAreBold)
{
    EXPECT_FALSE(wrongs.writeBlock(u"Титульний аркуш"_s, {u"   Не заповнене поле \"Посада\""_s}, false));
    EXPECT_TRUE(wrongs.writeBlock(u"1. Основні відомості про емітента"_s, {}));
    // A section that does the contract step by step, as the program's checks do.
    wrongs.addLine(QString());
    // Taken after the empty line and before the header. Bolding from here to the end covers the
    // header and its finding, while the separating line stays without a style.
    const int start = wrongs.textLength();
    wrongs.addLine(u"3. Інформація про посадових осіб емітента"_s);
    wrongs.addLine(u"   Таблиця не заповнена"_s);
    wrongs.boldFrom(start);
    EXPECT_TRUE(wrongs.writeBlock(u"7. Інформація щодо корпоративного секретаря"_s, {}));

    EXPECT_EQ(wrongs.lines(), (QStringList{
                                  u"Титульний аркуш"_s, u"   Не заповнене поле \"Посада\""_s,
                                  u""_s, u"1. Основні відомості про емітента"_s, Clean,
                                  u""_s, u"3. Інформація про посадових осіб емітента"_s, u"   Таблиця не заповнена"_s,
                                  u""_s, u"7. Інформація щодо корпоративного секретаря"_s, Clean}));
    EXPECT_EQ(styles(wrongs.mMyWrongs),
              (QList<Style>{Style::Bold, Style::Bold, Style::Empty, Style::Plain, Style::Plain, Style::Empty,
                            Style::Bold, Style::Bold, Style::Empty, Style::Plain, Style::Plain}));
    // The title page gives 2 lines and the three sections 3 each, so 2 + 3 + 3 + 3 = 11. The last
    // line has its ending too.
    EXPECT_EQ(wrongs.text().count(u"\r\n"_s), 11) << "every line ends with CR LF";
}

TEST_F(ErrorList, CheckThatPassesLeavesTheListHidden)
{
    EXPECT_TRUE(wrongs.writeBlock(u"Титульний аркуш"_s, {}, false));
    EXPECT_TRUE(wrongs.writeBlock(u"1. Основні відомості про емітента"_s, {}));
    wrongs.endCheck(true);
    EXPECT_FALSE(wrongs.isVisible());
    EXPECT_FALSE(styles(wrongs.mMyWrongs).contains(Style::Bold));
}

TEST_F(ErrorList, FailedCheckShowsTheListReadOnlyAndTheNextCheckStartsAfresh)
{
    EXPECT_FALSE(wrongs.writeBlock(u"1. Основні відомості про емітента"_s, {u"   Заповніть інформацію"_s}));
    wrongs.endCheck(false);
    EXPECT_TRUE(wrongs.isVisible());
    EXPECT_TRUE(wrongs.mMyWrongs->isReadOnly());
    // With the cursor at the start, the reader sees the first finding rather than the end of a
    // long list.
    EXPECT_EQ(wrongs.mMyWrongs->textCursor().position(), 0);
    EXPECT_FALSE(wrongs.isModal());

    wrongs.beginCheck();
    EXPECT_FALSE(wrongs.mMyWrongs->isReadOnly());
    EXPECT_TRUE(wrongs.lines().isEmpty());
    EXPECT_EQ(wrongs.textLength(), 0);
    EXPECT_TRUE(wrongs.writeBlock(u"1. Основні відомості про емітента"_s, {}));
    EXPECT_EQ(wrongs.lines(), (QStringList{u""_s, u"1. Основні відомості про емітента"_s, Clean}));
    // The block before the restart was bold. Plain lines here show that its character format does
    // not carry over into the new check.
    EXPECT_EQ(styles(wrongs.mMyWrongs), (QList<Style>{Style::Empty, Style::Plain, Style::Plain}));
    wrongs.hide();
}

TEST_F(ErrorList, PeriodTextFollowsTheReportKind)
{
    struct Case {
        int reportType;
        QString expected;
    };
    const Case cases[] = {
        {vz::rtQuarter, u"Квартальна інформація за 2 квартал 2015 року"_s},
        {vz::rtAnnual, u"Річна інформація за 2014 рік"_s},
        {vz::rtOsoblyva, u""_s},
        {vz::rtAuditor, u""_s},
    };
    // The quarterly and annual years differ on purpose, 2015 against 2014, so a text built from
    // the wrong field would show. All fields stay filled for the kinds that expect an empty text,
    // so the emptiness comes from the kind.
    vz::Selection& sel = vz::Selection::instance();
    sel.qZvitKv = u"2"_s;
    sel.qZvitGod = u"2015"_s;
    sel.aZvitGod = u"2014"_s;
    for (const Case& c : cases) {
        sel.reportType = c.reportType;
        EXPECT_EQ(vz::TfWrongs::periodText(), c.expected) << c.reportType;
    }
}

TEST_F(ErrorList, PrintWritesTheListAsRtfInTheTemporaryFolderAndOpensIt)
{
    fillQuarterly();
    // A file of the same name is already there, so the test also covers replacing an earlier
    // printout.
    QFile old(reportPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier printout");
    old.close();

    vz::msg::Recorder boxes;
    clickPrint();

    EXPECT_TRUE(boxes.requests.isEmpty());
    const QByteArray bytes = vz::support::fileBytes(reportPath());
    ASSERT_TRUE(bytes.startsWith(QByteArray(vz::RtfHead.data(), vz::RtfHead.size())));
    // The heading is centred and bold, the list left-aligned and plain, even for the failing
    // section. Each line of the list ends in \par, a space and a line feed, so the empty line
    // before a section becomes a bare \par.
    const QString expected =
        QString(vz::RtfHead)
        + u"\\sectd\r\n"
          u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs24 Квартальна інформація за 2 квартал 2015 року емітента 12345678\\par Перелік помилок\\par\r\n"
          u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0 "
          u"\\par \n14. Інформація про керуючого іпотекою\\par \n   Заповніть інформацію\\par \n"
          u"\\par \n12. Інформація про конвертацію цінних паперів\\par \n   Не містить критичних помилок\\par \n"
          u"\\par\r\n\\pard\\sect}"_s;
    // The decoded text is compared first because a difference is readable there. The bytes are
    // compared after it.
    EXPECT_EQ(vz::codepage::fromCp1251(bytes), expected);
    EXPECT_EQ(bytes, vz::codepage::toCp1251(expected)) << "Windows-1251 bytes";
    ASSERT_EQ(opened.size(), 1);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which would make two spellings of one file differ.
    EXPECT_EQ(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(), QFileInfo(reportPath()).canonicalFilePath());
    EXPECT_EQ(wrongs.lines().size(), 6) << "printing leaves the list as it was";
    wrongs.hide();
}

TEST_F(ErrorList, PrintedListReadsInLibreOffice)
{
    fillQuarterly();
    clickPrint();
    ASSERT_TRUE(QFileInfo::exists(reportPath()));

    const QString out = tmp.filePath(u"out"_s);
    // A real RTF reader shows that the control words hold together, which the exact comparison of
    // the previous test cannot. Only the presence of texts is checked afterwards, since spacing
    // and line breaks are the converter's choice.
    ASSERT_TRUE(vz::support::convertWithLibreOffice(tmp.path(), u"txt:Text (encoded):UTF8"_s, out, {reportPath()}));
    const QString text = vz::support::fileText(out + u"/12345678_wrongs.txt"_s);
    EXPECT_TRUE(text.contains(u"Квартальна інформація за 2 квартал 2015 року емітента 12345678"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Перелік помилок"_s));
    EXPECT_TRUE(text.contains(u"14. Інформація про керуючого іпотекою"_s));
    EXPECT_TRUE(text.contains(u"Заповніть інформацію"_s));
    EXPECT_TRUE(text.contains(u"Не містить критичних помилок"_s));
    wrongs.hide();
}

TEST_F(ErrorList, PrintOverAFileThatCannotBeReplacedWarnsAndLeavesIt)
{
    fillQuarterly();
    const QString path = reportPath();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("held by another program");
    old.close();
    // Without write permission the file cannot be replaced, which stands in for another program
    // holding it. The permission is given back at the end so the file can be changed and removed
    // again.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    vz::msg::Recorder boxes;
    clickPrint();

    ASSERT_EQ(boxes.requests.size(), 1);
    const vz::msg::MessageRequest& box = boxes.requests.first();
    EXPECT_EQ(box.kind, vz::msg::Kind::Warning);
    EXPECT_EQ(box.buttons, vz::msg::Buttons::Ok);
    EXPECT_EQ(box.text, u"Файл "_s + vz::Folders::AppendSlash(vz::Folders::GetProgramTempPath())
                            + u"12345678_wrongs.rtf відкритий іншою програмою. Закрийте його та повторіть спробу."_s);
    EXPECT_EQ(vz::support::fileBytes(path), QByteArray("held by another program"));
    EXPECT_TRUE(opened.isEmpty()) << "nothing is opened";
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    wrongs.hide();
}

TEST_F(ErrorList, IssuerCodeThatIsNoFileNameIsRefused)
{
    fillQuarterly();
    // The code becomes the start of a file name, so a separator in it would lead elsewhere:
    // "../12345678" to the parent folder, "a/b" to a subfolder "a". Both have to be refused before
    // anything is written.
    for (const QString& code : {u"../12345678"_s, u"a/b"_s}) {
        vz::Selection::instance().edrpou = code;
        // A new recorder for each code keeps the count at one per refusal.
        vz::msg::Recorder boxes;
        QString written;
        EXPECT_FALSE(wrongs.writeReport(&written)) << code.toStdString();
        ASSERT_EQ(boxes.requests.size(), 1);
        EXPECT_EQ(boxes.requests.first().kind, vz::msg::Kind::Warning);
        EXPECT_TRUE(written.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(u"12345678_wrongs.rtf"_s)));
    EXPECT_FALSE(QFileInfo::exists(vz::Folders::AppendSlash(vz::Folders::GetProgramTempPath()) + u"a"_s));
    EXPECT_TRUE(opened.isEmpty());
    wrongs.hide();
}
