// Program start: the splash window, the order of creation and the windows of a run.

#include "app/Application.h"
#include "app/uBanner.h"
#include "app/uMain.h"

#include "test_fixture.h"

#include "framework/data/DataModules.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/widgets/uProgressBar.h"
#include "framework/sections/uWrongs.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace vz;
using vz::app::ProgramSession;
using vz::app::TfBanner;

namespace {

// Checks the splash on its own, without a program session: ShowNow puts it up, the picture fills
// all of its 600 by 400 pixels from the corner 0,0, and the one-shot timer is already counting.
TEST(TfBanner, IsABorderless600By400PictureWithATwoSecondOneShotTimer)
{
    TfBanner banner;
    banner.ShowNow();
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.size(), QSize(600, 400));
    EXPECT_TRUE(banner.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(banner.Image1, nullptr);
    EXPECT_EQ(banner.Image1->pixmap().size(), QSize(600, 400));
    EXPECT_EQ(banner.Image1->geometry(), QRect(0, 0, 600, 400));
    EXPECT_EQ(banner.Timer1->interval(), 2000);
    EXPECT_TRUE(banner.Timer1->isSingleShot());
    EXPECT_TRUE(banner.Timer1->isActive()); // running from the window's creation

    // Calling the handler directly stands in for the two seconds running out, so the test need not
    // sit through them.
    banner.Timer1Timer();
    EXPECT_FALSE(banner.Timer1->isActive());
    QElapsedTimer t;
    t.start();
    banner.WaitForTimer(); // the timer has fired: no further wait
    // 500 ms lies far below the 2000 ms interval: a WaitForTimer that waited a whole interval
    // again would fail, while a slow machine still has room.
    EXPECT_LT(t.elapsed(), 500);
}

// Watches the splash and the main window being shown and hidden during program start.
class StartWatcher final : public QObject {
public:
    // One show or hide event, in the order it arrived; ms counts from the start of clock, which
    // the test starts just before the program start.
    struct Seen {
        QString what;
        qint64 ms;
        bool sessionExisted;
    };
    QList<Seen> seen;
    QElapsedTimer clock;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool banner = qobject_cast<TfBanner*>(o) != nullptr;
        // The splash is told by its type, the main window by its object name; isWidgetType keeps
        // out a non-widget object of that name.
        const bool main = o->objectName() == u"fMain"_s && o->isWidgetType();
        if ((banner || main) && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
            const QString what = QString::fromLatin1(banner ? "banner " : "main ")
                + QString::fromLatin1(e->type() == QEvent::Show ? "shown" : "hidden");
            // The session is looked up while the event is delivered; asked after StartProgram has
            // returned, it would exist for every entry.
            seen.append({what, clock.elapsed(), ProgramSession::current() != nullptr});
        }
        // False passes the event on to its receiver; true would swallow it and change the start
        // being watched.
        return false;
    }
};

using ProgramStart = apptest::AppTest;

TEST_F(ProgramStart, CreatesEverythingWhileTheSplashShowsForTwoSecondsThenShowsTheMainWindow)
{
    StartWatcher watcher;
    // The filter sits on the application object because the windows do not exist yet: they are
    // created inside StartProgram.
    qApp->installEventFilter(&watcher);
    watcher.clock.start();
    std::unique_ptr<ProgramSession> session = app::StartProgram();
    const qint64 elapsed = watcher.clock.elapsed();
    qApp->removeEventFilter(&watcher);

    ASSERT_NE(session, nullptr);
    EXPECT_GE(elapsed, 2000);
    QStringList order;
    for (const auto& s : watcher.seen)
        order << s.what;
    // The exact list also rules out a repeated show or a main window that appears under the
    // splash. It is an ASSERT because the checks below index into seen.
    ASSERT_EQ(order, QStringList({u"banner shown"_s, u"banner hidden"_s, u"main shown"_s}));
    EXPECT_FALSE(watcher.seen[0].sessionExisted); // the splash comes first
    EXPECT_TRUE(watcher.seen[1].sessionExisted);  // everything exists before it goes
    EXPECT_GE(watcher.seen[1].ms, 2000);

    EXPECT_TRUE(session->main().isVisible());
    EXPECT_EQ(session->main().windowTitle(), u"Ведар:Звіт"_s);
    // topLevelWidgets also lists hidden windows, so a splash that was hidden but not destroyed is
    // found here.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfBanner*>(w), nullptr) << "the splash is freed";
}

TEST_F(ProgramStart, CreatesTheModulesAndWindowsInTheStartUpOrderWellWithinTheSplashTime)
{
    QElapsedTimer t;
    t.start();
    // The session is built directly, without StartProgram, so no splash runs and the main window
    // stays hidden.
    auto session = std::make_unique<ProgramSession>();
    EXPECT_LT(t.elapsed(), 2000);

    EXPECT_TRUE(DataModules::exist());
    EXPECT_EQ(ProgramSession::current(), session.get());
    app::ProgramWindows& w = session->windows();
    EXPECT_EQ(app::fMain(), w.fMain.get());
    EXPECT_FALSE(w.fMain->isVisible()); // shown by program start, after the splash
    EXPECT_EQ(w.fReportList->objectName(), u"fReportList"_s);
    EXPECT_EQ(w.fProgressBar->objectName(), u"fProgressBar"_s);
    EXPECT_EQ(fWrongs(), w.fWrongs.get());
    EXPECT_EQ(w.fAZmist->objectName(), u"TfAZmist"_s);
    EXPECT_EQ(w.fQTitlist->objectName(), u"TfQTitlist"_s);
    EXPECT_EQ(w.fAZmist854->objectName(), u"TfAZmist854"_s);

    const QStringList& classes = app::AnnualSectionClasses();
    ASSERT_EQ(classes.size(), 60);
    EXPECT_EQ(classes.first(), u"TfAIfrSPrimk"_s);
    EXPECT_EQ(classes.last(), u"TfAZam_uip"_s);
    // A set drops duplicates, so 60 entries here mean 60 different names and a lookup by name has
    // one possible answer.
    EXPECT_EQ(QSet<QString>(classes.begin(), classes.end()).size(), 60);
    // The window list must match the name list in length before the loop pairs them by index.
    ASSERT_EQ(w.annualSections.size(), 60u);
    for (int i = 0; i < classes.size(); ++i)
        EXPECT_EQ(w.annualSections[size_t(i)]->objectName(), classes[i]) << i;
    // The lookup by class name returns the very object the session holds, here the 56th; a name
    // outside the list gives null, as the next check shows.
    EXPECT_EQ(w.annualSection(u"TfACorp_cp"_s), w.annualSections[55].get());
    EXPECT_EQ(w.annualSection(u"TfQKer_ip"_s), nullptr);

    // FormCreate ran: the user has the databases, the help file lies beside the executable.
    EXPECT_TRUE(QFile::exists(userReferenceDb()));
    EXPECT_EQ(w.fMain->HelpFile, QStringLiteral(VZ_PROGRAM_DIR) + u"/VedarHelp.chm"_s);

    // Ending the session takes the modules, the main window and the current-session pointer with
    // it. The reference w points into the session and must not be used after this.
    session.reset();
    EXPECT_FALSE(DataModules::exist());
    EXPECT_EQ(app::fMain(), nullptr);
    EXPECT_EQ(ProgramSession::current(), nullptr);
}

} // namespace
