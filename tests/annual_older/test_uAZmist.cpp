// The older annual contents window: its controls, its caption and title page on showing, the rules
// of opening an item by a double click, and the freeing of the item windows when it closes.

#include "annual/older/RegisterSections.h"
#include "annual/older/uAZmist.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <ostream>


using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// An item window that records its showing instead of running a modal loop.
class Probe final : public tBaseForm {
public:
    using tBaseForm::tBaseForm;
    // Counts the calls of exec(). 0 on a living probe means that the window was made but not
    // shown, which is how the title page is checked.
    int shown = 0;
    int exec() override
    {
        // Returning at once keeps a test from blocking in a modal loop, so openLine() comes back
        // and the checks after it can run.
        ++shown;
        return QDialog::Accepted;
    }
};

// Makes the windows of the test's classes TfAItem<i>: a probe, every call recorded.
struct Maker {
    // Item numbers in the order of making, one entry for each run of a factory. A run that then
    // throws is recorded too, since the number is appended before failWith is looked at.
    QList<int> calls;
    QString failWith; // when set, making a window throws PlatformError with it
};

// The factories stay in the registry after a test ends, so they reach the fixture's recorder
// through this pointer instead of capturing it. While it is null they still make probes but record
// nothing.
Maker* g_maker = nullptr;

// Registers TfAItem0 to TfAItem54, one more than the 54 lines that fill() builds by default. It
// runs in every SetUp(), so the registry has to accept the same names again.
void registerItems()
{
    for (int i = 0; i <= 54; ++i)
        registerSection(u"TfAItem%1"_s.arg(i), [i](QWidget* parent) -> tBaseForm* {
            if (g_maker) {
                g_maker->calls.append(i);
                if (!g_maker->failWith.isEmpty())
                    throw PlatformError(g_maker->failWith);
            }
            return new Probe(parent);
        });
}

class AZmistWindow : public ::testing::Test {
protected:
    // The recorder is attached before the window is constructed, so a factory run by the window is
    // recorded from the start. SetAnnualKey() gives the key alone; a test that needs contents
    // calls fill() afterwards.
    void SetUp() override
    {
        Selection::instance().reset();
        registerItems();
        g_maker = &maker;
        zmist = std::make_unique<TfAZmist>();
        zmist->SetAnnualKey(u"12345678"_s, 2008);
    }

    void TearDown() override
    {
        // The window goes first, while the recorder is still attached. g_maker is cleared next,
        // because it points at a member of this fixture and would dangle once the test object is
        // destroyed.
        zmist.reset();
        g_maker = nullptr;
        Selection::instance().reset();
    }

    // The unchecked cast holds because the lines' classes here are TfAItem names, whose factory
    // returns a Probe. A line without a window gives null, and the cast keeps it null.
    Probe* probeOf(int line) const { return static_cast<Probe*>(zmist->lineForm(line)); }

    // The contents of a securities issuer with statements lines 50 (statements, -1 none) and 51
    // (its second entry, or the statements alone without line 50): every line has a class and is
    // enabled unless `disabled` names it; `lines` lines in all.
    void fill(int statements = 50, int alternative = 51, QList<int> disabled = {}, QList<int> notPrivate = {},
              int lines = 54)
    {
        contents::ContentsSpec record{.madeOnOpening = true};
        for (int i = 0; i < lines; ++i)
            record.lines.append(contents::Line{.className = u"TfAItem%1"_s.arg(i),
                                               .caption = u"Пункт %1"_s.arg(i),
                                               .enabled = !disabled.contains(i),
                                               .optionalForPrivate = notPrivate.contains(i)});
        // The range check lets a caller pass -1 for no statements line and also guards short
        // records. In fill(-1, -1, {}, {}, 2) neither kind is set and both lines stay ordinary.
        if (statements >= 0 && statements < lines)
            record.lines[statements].kind = contents::LineKind::Statements;
        if (alternative >= 0 && alternative < lines)
            record.lines[alternative].kind =
                statements >= 0 ? contents::LineKind::AltStatements : contents::LineKind::Statements;
        auto context = std::make_shared<ReportContext>();
        context->kind = ReportContext::Kind::Annual;
        context->edrpou = u"12345678"_s;
        context->year = 2008;
        zmist->Build(std::move(record), std::move(context));
        // Drops whatever was recorded up to the end of Build(), so that a test counts just the
        // windows made by its own steps.
        maker.calls.clear();
    }

    // Processing the events lets the work done on showing finish. That work makes the title page,
    // item 0, and its entry is then cleared, so later checks of maker.calls see only what the test
    // opens.
    void showWindow()
    {
        zmist->show();
        QCoreApplication::processEvents();
        maker.calls.clear();
    }

    void doubleClickLine(int line)
    {
        QListWidget* list = zmist->clbZmist;
        // visualItemRect() answers in viewport coordinates, so a line far down a list of 54 must
        // be scrolled into view first, or the point would lie outside the viewport and the click
        // would miss it.
        list->scrollToItem(list->item(line));
        const QPoint at = list->visualItemRect(list->item(line)).center();
        // The click is sent to the viewport, not to the list, because in Qt's scrolling views the
        // viewport receives the mouse events and the coordinates are relative to it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    Maker maker;
    std::unique_ptr<TfAZmist> zmist;
};

TEST_F(AZmistWindow, ShowsTheContentsListTheNotesAndTheCommandsWithTheirTexts)
{
    EXPECT_EQ(fAZmist(), zmist.get());
    EXPECT_EQ(zmist->objectName(), u"TfAZmist"_s);
    auto* label = zmist->findChild<QLabel*>(u"Label1"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Відмітьте пункт змісту, якщо відповідна інформація міститься у річній інформації"_s);
    ASSERT_EQ(zmist->findChild<QListWidget*>(u"clbZmist"_s), zmist->clbZmist);
    EXPECT_EQ(zmist->clbZmist->toolTip(), u"Двічі натисніть лівою кнопкою миші на потрібному пункті змісту"_s);
    auto* publication = zmist->findChild<QPushButton*>(u"bNewspaperPrint"_s);
    ASSERT_EQ(publication, zmist->bNewspaperPrint);
    EXPECT_EQ(publication->text(), u"Для опублікування"_s);
    EXPECT_EQ(publication->toolTip(),
              u"Переглянути друковану форму звіту для опублікування в офіціїному друкованому виданні"_s);
    const std::pair<const char*, QString> commands[] = {{"bSaveResult", u"Зберегти звіт"_s},
                                                        {"bShowReport", u"Текстовий звіт"_s},
                                                        {"bCheckzvit", u"Перевірити звіт"_s},
                                                        {"bFromOldZvit", u"Завантажити звіт попереднього періоду"_s}};
    for (const auto& [name, text] : commands) {
        auto* b = zmist->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), text);
    }
    EXPECT_EQ(zmist->findChild<QPushButton*>(u"bShowReport"_s)->toolTip(), u"Переглянути друковану форму звіту"_s);
    EXPECT_EQ(zmist->findChild<QPushButton*>(u"bFromOldZvit"_s)->toolTip(),
              u"Завантажити дані з попереднього річного звіту"_s);
    // The older report has no attached documents.
    EXPECT_EQ(zmist->findChild<QPushButton*>(u"btnExtparts"_s), nullptr);
    // The four commands checked above and bNewspaperPrint make five, so a button added to the
    // window fails here even if its name is not known to the test.
    EXPECT_EQ(zmist->findChildren<QPushButton*>().size(), 5);
    auto* notes = zmist->findChild<QPlainTextEdit*>(u"dbmPrim"_s);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toolTip(), u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
    EXPECT_EQ(zmist->findChild<QLabel*>(u"Label2"_s)->text(), u"Примітки"_s);
}

TEST_F(AZmistWindow, TheListTakesLinesWithTheirEnabledStateUntickedAndTicksThemOnRequest)
{
    // Lines are added directly, without Build(), so this covers the list by itself. The second
    // argument is the enabled state; the tick is separate and starts off even for an enabled line.
    zmist->addItem(u"Титульний аркуш"_s, true);
    zmist->addItem(u"7. Інформація про посадових осіб  емітента:"_s, false);
    ASSERT_EQ(zmist->lineCount(), 2);
    EXPECT_EQ(zmist->clbZmist->item(1)->text(), u"7. Інформація про посадових осіб  емітента:"_s);
    EXPECT_TRUE(zmist->isLineEnabled(0));
    EXPECT_FALSE(zmist->isLineEnabled(1));
    EXPECT_FALSE(zmist->isTicked(0));
    zmist->setTicked(0, true);
    EXPECT_TRUE(zmist->isTicked(0));
    EXPECT_EQ(zmist->clbZmist->item(0)->checkState(), Qt::Checked);
    zmist->setLineEnabled(1, true);
    EXPECT_TRUE(zmist->isLineEnabled(1));
    zmist->clearItems();
    EXPECT_EQ(zmist->lineCount(), 0);
}

TEST_F(AZmistWindow, OnShowingItIsCaptionedWithTheKeyAndMakesTheTitlePage)
{
    fill();
    // Shown by hand instead of through showWindow(), which would clear the very record of item 0
    // that is checked below.
    zmist->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(zmist->windowTitle(), u"Зміст. Річна регулярна інформація за 2008 рік емітента 12345678"_s);
    EXPECT_EQ(maker.calls, QList<int>{0});
    ASSERT_NE(probeOf(0), nullptr);
    EXPECT_EQ(probeOf(0)->shown, 0); // made, not shown
}

// ---- opening an item ----

struct OpenCase {
    const char* what;
    // The line that is double-clicked. It differs from the opened item when an alternative
    // statements line leads to the statements line.
    int line;
    int issuerKind;          // rgAE_type: 2 private placement
    QList<int> notPrivate;   // items not required of private-placement issuers
    QList<int> disabled;
    // Passed on to fill() as they are, with -1 for a line that is absent.
    int statements, alternative;
    bool notice;             // the private-placement notice is shown
    int opened;              // the item whose window is made and shown; -1 none
};

TEST_F(AZmistWindow, ADoubleClickOpensTheItemUnderTheCursorByTheContentsRules)
{
    const OpenCase cases[] = {
        {"an enabled item", 8, 0, {}, {}, 50, 51, false, 8},
        {"a disabled item", 35, 0, {}, {35}, 50, 51, false, -1},
        {"not required, public issuer", 5, 0, {5}, {}, 50, 51, false, 5},
        {"not required, private placement", 5, 2, {5}, {}, 50, 51, true, 5},
        {"required, private placement", 6, 2, {5}, {}, 50, 51, false, 6},
        {"not required and disabled, private placement", 5, 2, {5}, {5}, 50, 51, true, -1},
        {"alternative statements, general type", 51, 0, {}, {}, 50, 51, false, 50},
        {"alternative statements, bank type", 51, 0, {}, {50}, -1, 51, false, 51},
        {"statements, small enterprise", 50, 0, {}, {51}, 50, -1, false, 50},
        {"a disabled statements item, bank type", 50, 0, {}, {50}, -1, 51, false, -1},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Selection::instance().aE_type = c.issuerKind;
        // Building anew for each case also frees the item windows of the case before, so a probe
        // found after the click was made by this click.
        fill(c.statements, c.alternative, c.disabled, c.notPrivate);
        showWindow();
        // Created after the showing and anew for each case, so its requests belong to this double
        // click alone. It must exist before the click, as the notice is asked for during it.
        msg::Recorder recorder;

        doubleClickLine(c.line);

        if (c.notice) {
            ASSERT_EQ(recorder.requests.size(), 1);
            EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Information);
            EXPECT_EQ(recorder.requests[0].buttons, msg::Buttons::Yes);
            EXPECT_EQ(recorder.requests[0].text, PrivatePlacementText);
        } else {
            EXPECT_TRUE(recorder.requests.isEmpty());
        }
        if (c.opened < 0) {
            EXPECT_TRUE(maker.calls.isEmpty());
            // The loop starts at 1 because showing the window may already have made item 0, the
            // title page.
            for (int i = 1; i <= 53; ++i)
                EXPECT_EQ(probeOf(i), nullptr) << i;
            continue;
        }
        EXPECT_EQ(maker.calls, QList<int>{c.opened});
        ASSERT_NE(probeOf(c.opened), nullptr);
        EXPECT_EQ(probeOf(c.opened)->shown, 1);
        if (c.opened != c.line) {
            EXPECT_EQ(probeOf(c.line), nullptr);
        }
        zmist->hide();
    }
}

TEST_F(AZmistWindow, AnItemOpenedAgainShowsItsOneWindowAndAnItemWithoutAWindowShowsNothing)
{
    fill();
    showWindow();

    doubleClickLine(3);
    // A QPointer turns null when its object is deleted, so the comparison after the second double
    // click also proves that the first window was kept and not replaced.
    QPointer<Probe> first = probeOf(3);
    doubleClickLine(3);
    EXPECT_EQ(maker.calls, QList<int>{3}); // made once
    EXPECT_EQ(probeOf(3), first.data());
    EXPECT_EQ(first->shown, 2);

    // A heading: a line without a class.
    contents::ContentsSpec record = *zmist->contentsSpec();
    // Only the copy of the record is changed here; the window sees the heading once the copy is
    // given to Build() together with the same report context.
    record.lines[7].className.clear();
    zmist->Build(record, zmist->reportContext());
    maker.calls.clear();
    doubleClickLine(7);
    EXPECT_TRUE(maker.calls.isEmpty());
    EXPECT_EQ(probeOf(7), nullptr);
}

TEST_F(AZmistWindow, TheCurrentLineOpensAsTheDoubleClickDoesAndNoLineOpensNothing)
{
    fill();
    // The window is not shown in this test, so no title page is made and the calls hold exactly
    // the opened line.
    zmist->clbZmist->setCurrentRow(12);
    zmist->clbZmistDblClick();
    EXPECT_EQ(maker.calls, QList<int>{12});
    ASSERT_NE(probeOf(12), nullptr);
    EXPECT_EQ(probeOf(12)->shown, 1);

    maker.calls.clear();
    zmist->clbZmist->setCurrentRow(-1);
    zmist->clbZmistDblClick();
    zmist->openLine(54); // no line
    zmist->openLine(-3);
    EXPECT_TRUE(maker.calls.isEmpty());
}

TEST_F(AZmistWindow, EnterOpensTheCurrentLineAndScreenReadersReadItsTick)
{
    fill();
    showWindow();
    QListWidget* list = zmist->clbZmist;
    zmist->setTicked(12, true);
    list->setFocus();
    list->setCurrentRow(12);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(maker.calls, QList<int>{12});
    ASSERT_NE(probeOf(12), nullptr);
    EXPECT_EQ(probeOf(12)->shown, 1);
    // In a QDialog, Return can press the default button and so close the dialog. The window
    // staying visible shows that the key was used up by opening the line.
    EXPECT_TRUE(zmist->isVisible());

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->child(12), nullptr);
    EXPECT_TRUE(a->child(12)->state().checkable);
    EXPECT_TRUE(a->child(12)->state().checked);
    EXPECT_FALSE(a->child(3)->state().checked);
}

TEST_F(AZmistWindow, NoLineBeyondTheRecordOfTheReportIsReached)
{
    fill();
    fill(-1, -1, {}, {}, 2); // a local-loan-bond report after a securities-issuer report
    zmist->openLine(5);
    EXPECT_TRUE(maker.calls.isEmpty());
    zmist->openLine(1);
    EXPECT_EQ(maker.calls, QList<int>{1});
}

TEST_F(AZmistWindow, AWindowThatCannotBeMadeIsReportedInAnErrorBox)
{
    fill();
    // Set after fill(), so the first factory to fail is the one run by openLine(2). The text of
    // the exception has to arrive in the error box unchanged.
    maker.failWith = u"Zmist.dbf: not a table"_s;
    msg::Recorder recorder;
    zmist->openLine(2);
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error);
    EXPECT_EQ(recorder.requests[0].text, u"Zmist.dbf: not a table"_s);
    // The failed making leaves the line without a window, so no half-made entry is kept for it.
    EXPECT_EQ(probeOf(2), nullptr);
}

TEST_F(AZmistWindow, WithoutAReportNothingIsMadeOrShown)
{
    // SetUp() has set the key but no contents were built, so both opening a line and showing the
    // window must cope with an empty list, without a title page.
    zmist->openLine(4);
    zmist->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(maker.calls.isEmpty());
    EXPECT_EQ(zmist->lineCount(), 0);
}

// ---- closing ----

TEST_F(AZmistWindow, ClosingFreesEveryItemWindowMadeForTheReportAndKeepsTheContents)
{
    fill();
    showWindow();
    for (int i : {1, 12, 50})
        zmist->openLine(i);
    // Item 0 is in the list although it was not opened here, because showWindow() made it. The
    // pointers are guarded ones, so they can be examined after the windows are gone.
    QList<QPointer<tBaseForm>> made;
    for (int i : {0, 1, 12, 50})
        made.append(zmist->lineForm(i));
    // A window that the statements window made goes with it.
    QPointer<QWidget> entry = new QWidget(zmist->lineForm(50));

    // No events are processed between this call and the checks, so the windows must be freed
    // during the closing itself; a deletion left to the event loop would fail the test.
    zmist->reject();

    EXPECT_FALSE(zmist->isVisible());
    for (const QPointer<tBaseForm>& w : made)
        EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(entry.isNull());
    for (int i = 0; i <= 53; ++i) {
        EXPECT_EQ(zmist->lineForm(i), nullptr) << i;
        EXPECT_EQ(zmist->contentsSpec()->lines[i].caption, u"Пункт %1"_s.arg(i)) << i; // the contents stay
    }
}

TEST_F(AZmistWindow, EveryWayOfClosingFreesTheItemWindows)
{
    for (const char* way : {"accept", "close box", "Escape"}) {
        SCOPED_TRACE(way);
        fill();
        // Needed in each round, since the round before closed the window, and the close box and
        // Escape are tried on a visible dialog.
        showWindow();
        zmist->openLine(9);
        QPointer<tBaseForm> w = zmist->lineForm(9);
        ASSERT_FALSE(w.isNull());
        const QString how = QString::fromLatin1(way);
        if (how == u"accept"_s)
            zmist->accept();
        else if (how == u"close box"_s)
            zmist->close();
        else
            QTest::keyClick(zmist.get(), Qt::Key_Escape);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(zmist->lineForm(9), nullptr);
    }
}

TEST_F(AZmistWindow, TheNextReportFreesTheWindowsOfTheEarlierOneBeyondItsLinesToo)
{
    fill();
    zmist->openLine(5);
    QPointer<tBaseForm> w = zmist->lineForm(5);
    ASSERT_FALSE(w.isNull());
    fill(-1, -1, {}, {}, 2);
    EXPECT_TRUE(w.isNull());
}

// ---- the window of the program ----

TEST_F(AZmistWindow, TheRegistryMakesTheRealWindowWhichBecomesTheProgramsContentsWindow)
{
    registerAnnualOlderSections();
    ASSERT_TRUE(isSectionRegistered(u"TfAZmist"_s));
    // A second window beside the fixture's one. Its making takes over fAZmist(), which until now
    // gave the fixture's window.
    std::unique_ptr<tBaseForm> made(createSection(u"TfAZmist"_s));
    auto* z = qobject_cast<TfAZmist*>(made.get());
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(fAZmist(), z);
    made.reset();
    // Destroying the newer window leaves fAZmist() null; it does not go back to the fixture's
    // window, which still exists.
    EXPECT_EQ(fAZmist(), nullptr);
}

TEST_F(AZmistWindow, FreeingTheWindowTakesItsItemWindows)
{
    fill();
    zmist->openLine(3);
    QPointer<tBaseForm> w = zmist->lineForm(3);
    ASSERT_FALSE(w.isNull());
    // The window is destroyed here without having been closed, so the freeing cannot rest on the
    // closing alone. The reset in TearDown() then finds an empty pointer and does nothing.
    zmist.reset();
    EXPECT_TRUE(w.isNull());
}

} // namespace
