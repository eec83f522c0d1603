// A new annual report of a year before 2010, created from the main window: the folder, the older
// annual contents built for the issuer kind chosen, its window shown, and its item windows freed
// when it closes.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "annual/older/uAZmist.h"
#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/FolderTreeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;

namespace {

// Drives the real main window through the new-report command for the year 2009, once for each of
// three issuer kinds, and checks what the command leaves in Selection, on disk and in the contents
// window. Widgets are reached by object name, and a name that is not found fails the test and
// yields null. The handlers for the modal windows are queued before the click that opens them.
// What the contents window shows is copied into a shared record while it is open and compared once
// the click returns. The cases share one session, one contents window object and one report
// folder, so their order matters.
template <class T>
T* childOf(QWidget* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

bool holds(const QString& dir, const QString& file)
{
    return files::existsNoCase(files::toPath(dir), file);
}

class AnnualCreate : public guitest::RoadTest {
protected:
    void SetUp() override { RoadTest::SetUp(); }
    void TearDown() override
    {
        answers.reset();
        session.reset();
        RoadTest::TearDown();
    }
};

// What the contents window showed while it was open.
struct Seen {
    // Stays false when the handler never ran; the test asserts it first, so the defaults below are
    // not compared as if they had been seen.
    bool shown = false;
    QString caption;
    int lines = 0;
    bool firstTicked = false;
    bool publication = false;
    // One entry per contents line, in line order. It is read with value(), which gives false past
    // the end, so the line count has to be checked as well.
    QList<bool> enabled;
    bool titleMade = false;
    QString titleClass;
};

// The description and the issuer kind go in, the rest is expected to come out. The two kinds are
// numbered differently: issuer kinds 0 and 2 both give annual kind 0, issuer kind 1 gives 1.
struct KindCase {
    const char* what;
    int issuerKind; // rgAE_type of the older kinds
    int annualKind;
    int lines;
    bool publication;
    bool firstTicked;
    QString titleClass;
};

TEST_F(AnnualCreate, AReportBefore2010FromTheMainWindowShowsTheOlderContentsOfTheIssuerKind)
{
    // The contents window closed by Escape saves nothing.
    msg::ResponderGuard responder([](const msg::MessageRequest& r) {
        // Any message other than the save question takes the first answer its buttons offer, so no
        // box waits for a user.
        return r.text == u"Зберегти річну інформацію?"_s ? msg::Answer::No : msg::answersOf(r.buttons).first();
    });
    const QString parent = root.filePath(u"reports"_s);
    ASSERT_TRUE(QDir().mkpath(parent));

    QWidget* main = showProgram();
    // The contents window exists before any report is made, and closing it does not destroy it.
    // That is why its fields can still be read after each case.
    auto* contents = qobject_cast<TfAZmist*>(session->windows().fAZmist.get());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(fAZmist(), contents);

    addIssuer(main);
    ASSERT_EQ(Selection::instance().edrpou, Code);

    apptest::click(childOf<QRadioButton>(main, u"rgReportType_2"_s));
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    // Emptied first, so that the typed digits are the whole text; the assert below shows that
    // typing reaches Selection.
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    ASSERT_EQ(Selection::instance().aZvitGod, u"2009"_s);
    apptest::click(childOf<QCheckBox>(main, u"cbARozm_io"_s));
    apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_3"_s));

    // The 54-line contents come before and after the 2-line ones, so the window has to rebuild its
    // lines in both directions.
    const KindCase cases[] = {
        {"private placement", 2, 0, 54, true, true, u"TfATitlist"_s},
        {"local-loan bonds", 1, 1, 2, false, false, u"TfAOmpTitlist"_s},
        {"public placement", 0, 0, 54, true, true, u"TfATitlist"_s},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::click(childOf<QRadioButton>(main, u"rgAE_type_%1"_s.arg(c.issuerKind)));
        ASSERT_EQ(Selection::instance().aE_type, c.issuerKind);

        // Only the parent is chosen here; the command adds the report's own folder, 12345678_2009,
        // beneath it.
        answerModal(named(u"fSetDir"_s), [parent](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            QTest::mouseClick(childOf<QPushButton>(d, u"bOk"_s), Qt::LeftButton);
        });
        auto seen = std::make_shared<Seen>();
        answerModal(named(u"TfAZmist"_s), [seen](QWidget* w) {
            auto* z = static_cast<TfAZmist*>(w);
            seen->shown = true;
            seen->caption = z->windowTitle();
            seen->lines = z->lineCount();
            seen->firstTicked = z->isTicked(0);
            seen->publication = z->bNewspaperPrint->isEnabled();
            for (int i = 0; i < z->lineCount(); ++i)
                seen->enabled << z->isLineEnabled(i);
            seen->titleMade = z->lineForm(0) != nullptr;
            seen->titleClass = classOf(z->lineForm(0));
            QTest::keyClick(z, Qt::Key_Escape);
        });
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

        ASSERT_TRUE(seen->shown);
        const Selection& s = Selection::instance();
        EXPECT_EQ(s.AnnualKind, c.annualKind);
        EXPECT_TRUE(s.ForceNewFormat);
        EXPECT_EQ(s.WorkDir, parent + u"/12345678_2009"_s);
        EXPECT_EQ(contents->Edrpou, Code);
        EXPECT_EQ(contents->ZvitGod, 2009);
        EXPECT_EQ(seen->caption, u"Зміст. Річна регулярна інформація за 2009 рік емітента 12345678"_s);
        EXPECT_EQ(seen->lines, c.lines);
        EXPECT_EQ(seen->firstTicked, c.firstTicked);
        EXPECT_EQ(seen->publication, c.publication);
        EXPECT_TRUE(seen->titleMade);
        EXPECT_EQ(seen->titleClass, c.titleClass);
        if (c.lines == 54) {
            // Bank statements: the general statements item is off and the bank one on; mortgage
            // bonds are placed, certificates are not.
            EXPECT_FALSE(seen->enabled.value(50));
            EXPECT_TRUE(seen->enabled.value(51));
            EXPECT_TRUE(seen->enabled.value(33));
            EXPECT_TRUE(seen->enabled.value(40));
            EXPECT_FALSE(seen->enabled.value(41));
            EXPECT_FALSE(seen->enabled.value(43));
            EXPECT_EQ(contents->contentsSpec()->statementsLine(), 51);
            EXPECT_TRUE(holds(s.WorkDir, u"Zmist.dbf"_s));
        } else {
            EXPECT_TRUE(holds(s.WorkDir, u"Obl_inf.dbf"_s));
            // The case before laid Zmist.dbf in this same folder, so its absence also shows that
            // the old tables are cleared when the report is made anew.
            EXPECT_FALSE(holds(s.WorkDir, u"Zmist.dbf"_s));
        }
        EXPECT_TRUE(holds(s.WorkDir, u"Titlist.dbf"_s));
        // The window closed: every item window made for the report is gone.
        for (int i = 0; i < contents->lineCount(); ++i)
            EXPECT_EQ(contents->lineForm(i), nullptr) << i;
    }
}

} // namespace
