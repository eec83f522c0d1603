/*
 * Creates the seven data modules as one set and publishes it through a file-level pointer that the
 * free accessors follow. While the set lives, one handler collects dataset problems and missing
 * bound fields, drops repeats and tells a listener. The two functions at the end move the given
 * report module and the three statement modules together, to the reference database or to a report
 * folder.
 */
#include "framework/data/DataModules.h"

#include "framework/data/MissingFields.h"
#include "platform/FileLookup.h"

#include <QtGlobal>

#include <utility>

namespace vz {

namespace {

// Set last in the constructor and cleared first in the destructor, so a module that used these
// accessors while being built or freed would stop the program in living().
DataModules* current = nullptr;
// The handler of missing bound fields set before the living modules set theirs (a test run's).
MissingFieldHandler missingBefore;

DataModules& living()
{
    if (!current)
        qFatal("The data modules are reached before they are created or after they are freed");
    return *current;
}

} // namespace

DataModules::DataModules()
{
    if (current)
        qFatal("The data modules are created twice");
    general_ = std::make_unique<TdmGeneral>();
    quarter_ = std::make_unique<TdmQuarter>();
    osoblyva_ = std::make_unique<TdmOsoblyva>();
    annual_ = std::make_unique<TdmAnnual>();
    finzvit73_ = std::make_unique<TdmFinzvit73>();
    finzvit48_ = std::make_unique<TdmFinzvit48>();
    finzvitISB_ = std::make_unique<TdmFinzvitISB>();
    // Repeats are dropped for the life of the set, even after the listener has taken the earlier
    // finding. If {a, b} is followed by {b, c}, only c is added the second time, and the listener
    // is called once per batch.
    auto tell = [this](const QStringList& problems) {
        bool fresh = false;
        for (const QString& p : problems)
            if (!toldProblems_.contains(p)) {
                toldProblems_.insert(p);
                problems_.report(QString(), p);
                fresh = true;
            }
        if (fresh && listener_)
            listener_();
    };
    previousReporter_ = data::setProblemReporter(tell);
    // A field a window binds that its table lacks is told as a table's fault is, once.
    missingBefore = setMissingFieldHandler([tell](const QString& window, const QString& table, const QString& field) {
        tell({MissingFieldText(window, table, field)});
        if (missingBefore)
            missingBefore(window, table, field);
    });
    current = this;
}

DataModules::~DataModules()
{
    current = nullptr;
    // The installed handlers capture this object, so the earlier ones go back before the modules
    // and the problem lists are destroyed.
    data::setProblemReporter(std::move(previousReporter_));
    setMissingFieldHandler(std::exchange(missingBefore, {}));
    // Each module closes its datasets and connections as it goes; the last created goes first.
    finzvitISB_.reset();
    finzvit48_.reset();
    finzvit73_.reset();
    annual_.reset();
    osoblyva_.reset();
    quarter_.reset();
    general_.reset();
}

bool DataModules::exist()
{
    return current != nullptr;
}

TdmGeneral& dmGeneral() { return *living().general_; }
TdmQuarter& dmQuarter() { return *living().quarter_; }
TdmOsoblyva& dmOsoblyva() { return *living().osoblyva_; }
TdmAnnual& dmAnnual() { return *living().annual_; }
TdmFinzvit73& dmFinzvit73() { return *living().finzvit73_; }
TdmFinzvit48& dmFinzvit48() { return *living().finzvit48_; }
TdmFinzvitISB& dmFinzvitISB() { return *living().finzvitISB_; }

void PointReportReferences(ReportDataModule& first)
{
    first.pointReference();
    dmFinzvit73().pointReference();
    dmFinzvit48().pointReference();
    dmFinzvitISB().pointReference();
}

void OpenReportFolders(ReportDataModule& report, const QString& workDir, bool annual)
{
    const std::filesystem::path folder = files::toPath(workDir);
    report.openReportFolder(folder);
    for (StatementDataModule* dm : {static_cast<StatementDataModule*>(&dmFinzvit73()),
                                    static_cast<StatementDataModule*>(&dmFinzvit48()),
                                    static_cast<StatementDataModule*>(&dmFinzvitISB())}) {
        dm->openReportFolder(folder);
        // Set only after the folder has opened: if an open throws, that module and those after it
        // keep their former mode.
        dm->AnnualMode = annual;
    }
}

} // namespace vz
