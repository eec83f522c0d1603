/*
 * Brings up and tears down one run of the program: run() makes the application object,
 * StartProgram() shows the splash while a ProgramSession builds the data modules and windows, and
 * the event loop then runs until the main window reports that it has closed. Exceptions reach
 * HandleException by two routes, from start-up through run() and from event handlers through
 * Application::notify. The session's constructor publishes it to current() as its last step, and
 * the destructor withdraws it before the first window is freed.
 */
#include "app/Application.h"

#include "app/ErrorHandler.h"
#include "app/RegisterSections.h"
#include "app/uBanner.h"
#include "app/uMain.h"
#include "app/uOpenCommands.h"
#include "app/uReportList.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/widgets/Translations.h"
#include "framework/widgets/uProgressBar.h"
#include "framework/sections/uWrongs.h"

using namespace Qt::StringLiterals;

namespace vz::app {

// ---- the application object ----

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(u"VedarZvit"_s);
    setOrganizationName(u"Vedar"_s);
    installQtTranslations(*this);
}

// Events sent to objects pass through here, so a throwing handler costs only its own event; false
// tells Qt that the event was not handled.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

// ---- the windows of a run ----

const QStringList& AnnualSectionClasses()
{
    // Built on the first call and then shared by reference. The order here is both the creation
    // order of the windows and their order in annualSections.
    static const QStringList classes = {
        u"TfAIfrSPrimk"_s,    u"TfACp_zab854"_s,    u"TfAOs_zab854"_s,    u"TfABanks854"_s,
        u"TfAOs"_s,           u"TfAStrvl"_s,        u"TfAGospfin"_s,      u"TfAZminakc"_s,
        u"TfAObmcp"_s,        u"TfAFinzvit"_s,      u"TfADohid_vd"_s,     u"TfATvzvit"_s,
        u"TfAManrepa"_s,      u"TfACorp_kd"_s,      u"TfACorp_as"_s,      u"TfACorp_nr"_s,
        u"TfACorp_vo"_s,      u"TfACorp_rd"_s,      u"TfACorp_vd"_s,      u"TfACorp_ri"_s,
        u"TfACorp_sk"_s,      u"TfACorp_ku"_s,      u"TfACorpzzbory_r"_s, u"TfACorpvzbory_r"_s,
        u"TfACorpssk_r"_s,    u"TfACorppzr_or"_s,   u"TfACorppkzr_or"_s,  u"TfACorpzvtrada"_s,
        u"TfACorpssk_v"_s,    u"TfACorppzv_or"_s,   u"TfACorppkzv_or"_s,  u"TfACorpzvtviko"_s,
        u"TfACorpovo_pr"_s,   u"TfACorpskr_rd"_s,   u"TfACorpooh_vk"_s,   u"TfACorpovzp_a"_s,
        u"TfACorpopu_ga"_s,   u"TfACorpppz_po"_s,   u"TfACorpvcvorp"_s,   u"TfACorppriosob"_s,
        u"TfACorpinrorad"_s,  u"TfACorpdiyrfp"_s,   u"TfACorpsubaud"_s,   u"TfASt_rozv"_s,
        u"TfAVla_cship"_s,    u"TfAVla_res"_s,      u"TfAOrg_cship"_s,    u"TfAOrg_cship_ur"_s,
        u"TfAVla_registr"_s,  u"TfAOrg_cont"_s,     u"TfAOrg_cont_f"_s,   u"TfAOrg_filia"_s,
        u"TfAOrg_zasn"_s,     u"TfAOrg_zasn_ur"_s,  u"TfACorp_registr"_s, u"TfACorp_cp"_s,
        u"TfADyvidend_p"_s,   u"TfALinkvd"_s,       u"TfAZmdeproz"_s,     u"TfAZam_uip"_s,
    };
    return classes;
}

// Searches linearly by objectName, so a section is found only if its object name equals its class
// name. The vector keeps ownership, and the pointer dies with the session.
tBaseForm* ProgramWindows::annualSection(const QString& className) const
{
    for (const auto& form : annualSections)
        if (form->objectName() == className)
            return form.get();
    return nullptr;
}

namespace {

ProgramSession* g_session = nullptr;

std::unique_ptr<tBaseForm> section(const QString& className)
{
    return std::unique_ptr<tBaseForm>(createSection(className));
}

} // namespace

ProgramSession::ProgramSession()
{
    // Must come before the first section() call: createSection() makes a stub for a class that is
    // not registered yet.
    RegisterSections();
    modules_ = std::make_unique<DataModules>();
    // What the datasets find wrong with a report table is shown as they find it, once each.
    modules_->setProblemListener([modules = modules_.get()] {
        QStringList told;
        for (const SectionFault& f : modules->tableProblems().take())
            told << f.text();
        msg::warning(told.join(u'\n'));
    });
    windows_.fMain = std::make_unique<TfMain>();
    // The open routines are installed while the pointer still has its own type; the member keeps
    // the window only as a QWidget.
    auto reportList = std::make_unique<TfReportList>();
    open::InstallOpenRoutines(*reportList);
    windows_.fReportList = std::move(reportList);
    windows_.fProgressBar = std::make_unique<TfProgressBar>();
    windows_.fWrongs = std::make_unique<TfWrongs>();
    // Publishes a plain pointer; windows_ stays the owner.
    setFWrongs(windows_.fWrongs.get());
    windows_.fAZmist = section(u"TfAZmist"_s);
    windows_.fQTitlist = section(u"TfQTitlist"_s);
    windows_.fAZmist854 = section(u"TfAZmist854"_s);
    windows_.annualSections.reserve(AnnualSectionClasses().size());
    for (const QString& className : AnnualSectionClasses())
        windows_.annualSections.push_back(section(className));
    // Set last, so current() never returns a half-built session: if an earlier step throws, the
    // destructor does not run and could not clear the pointer.
    g_session = this;
}

ProgramSession::~ProgramSession()
{
    if (g_session == this)
        g_session = nullptr;
    // Popping from the back frees the windows in the reverse of their creation; the standard
    // leaves the order in which a vector destroys its elements open.
    while (!windows_.annualSections.empty())
        windows_.annualSections.pop_back();
    windows_.fAZmist854.reset();
    windows_.fQTitlist.reset();
    windows_.fAZmist.reset();
    windows_.fWrongs.reset(); // unsets itself as the program's error list
    windows_.fProgressBar.reset();
    windows_.fReportList.reset();
    windows_.fMain.reset();
    // Only now is no window of the session left that could still use a data module.
    modules_.reset();
}

ProgramSession* ProgramSession::current()
{
    return g_session;
}

// ---- program start ----

std::unique_ptr<ProgramSession> StartProgram()
{
    // The application's title is what the task bar shows, which on these desktops is the main
    // window's caption "Ведар:Звіт". Qt's display name is left unset: Qt would append it to
    // the caption of every other window and message box.
    auto banner = std::make_unique<TfBanner>();
    // Must precede the session, whose constructor keeps this thread busy without returning to an
    // event loop.
    banner->ShowNow();
    auto session = std::make_unique<ProgramSession>();
    // The timer has been running since the banner was made: with 2000 ms to show and 500 ms spent
    // on the session, about 1500 ms remain to wait.
    banner->WaitForTimer();
    banner->hide();
    banner.reset();
    session->main().show();
    return session;
}

int run(int argc, char** argv)
{
    Application app(argc, argv);
    // Declared after app and so destroyed before it, because widgets must be gone before the
    // QApplication is.
    std::unique_ptr<ProgramSession> session;
    try {
        session = StartProgram();
    } catch (...) {
        HandleException(std::current_exception());
        return 1;
    }
    // Closing the main window ends the program even while a modeless window (the error
    // list) is still open.
    QObject::connect(&session->main(), &TfMain::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

} // namespace vz::app
