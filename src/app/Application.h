#pragma once
// Program start: the application object with its error handler, and the modules and windows of a run.

#include <QApplication>
#include <QStringList>

#include <memory>
#include <vector>

namespace vz {
class DataModules;
class TfProgressBar;
class TfWrongs;
class tBaseForm;
} // namespace vz

namespace vz::app {

class TfMain;

// Whatever an event handler leaves uncaught is shown by HandleException instead of ending
// the program.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The long-lived windows, created once in the start-up order. Windows whose classes are not
// built yet are stub sections under their class names.
struct ProgramWindows {
    std::unique_ptr<TfMain> fMain;
    std::unique_ptr<QWidget> fReportList;
    std::unique_ptr<TfProgressBar> fProgressBar;
    std::unique_ptr<TfWrongs> fWrongs;
    std::unique_ptr<tBaseForm> fAZmist;
    std::unique_ptr<tBaseForm> fQTitlist; // also the program's reader of report tables from XML
    std::unique_ptr<tBaseForm> fAZmist854;
    // One window of each annual section class, in the order of AnnualSectionClasses().
    std::vector<std::unique_ptr<tBaseForm>> annualSections;

    // The annual section window of that class; nullptr when there is none.
    tBaseForm* annualSection(const QString& className) const;
};

// The annual section classes of which program start creates one window each, in order.
const QStringList& AnnualSectionClasses();

// The data modules and windows of one run: program start makes one, and so can a test, which
// then shows the main window itself. Only one lives at a time.
class ProgramSession final {
public:
    // Registers the section classes, then creates in order: the seven data modules, the main
    // window (FormCreate runs), the long-lived windows and the annual section windows.
    ProgramSession();
    // Frees the windows in the reverse order, then the data modules.
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    static ProgramSession* current();

    TfMain& main() const { return *windows_.fMain; }
    ProgramWindows& windows() { return windows_; }

private:
    std::unique_ptr<DataModules> modules_; // declared first: it outlives every window
    ProgramWindows windows_;
};

// Program start up to the message loop: the splash is shown and painted, the session is
// created while it shows, the splash stays until its timer has fired, then it is freed and
// the main window shown (its FormShow runs).
std::unique_ptr<ProgramSession> StartProgram();

// The program: StartProgram, then the message loop until the main window closes.
int run(int argc, char** argv);

} // namespace vz::app
