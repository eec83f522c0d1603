#pragma once
// The seven data modules of a run: created together in the start-up order, reached by name.

#include "framework/data/ErrorSink.h"
#include "framework/data/dmAnnual.h"
#include "framework/data/dmFinzvit48.h"
#include "framework/data/dmFinzvit73.h"
#include "framework/data/dmFinzvitISB.h"
#include "framework/data/dmGeneral.h"
#include "framework/data/dmOsoblyva.h"
#include "framework/data/dmQuarter.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace vz {

// Owns the modules; while it lives, dmGeneral() and the others reach them. The application
// makes one for the whole run; a test makes one for its own span. Only one lives at a time.
// While it lives, what a dataset finds wrong with a report table is kept in tableProblems(), each
// finding once (a table opened again by every window that uses it tells its fault only once), and
// the listener the window side set is told; the data side shows nothing itself.
class DataModules final {
public:
    DataModules();  // dmGeneral, dmQuarter, dmOsoblyva, dmAnnual, dmFinzvit73, dmFinzvit48, dmFinzvitISB
    ~DataModules(); // closes every connection, frees the modules in the reverse order
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    static bool exist();

    // The findings not taken yet, in the order found.
    ErrorSink& tableProblems() { return problems_; }
    // Called after each open that found something new; the listener takes and shows the findings.
    void setProblemListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    friend TdmGeneral& dmGeneral();
    friend TdmQuarter& dmQuarter();
    friend TdmOsoblyva& dmOsoblyva();
    friend TdmAnnual& dmAnnual();
    friend TdmFinzvit73& dmFinzvit73();
    friend TdmFinzvit48& dmFinzvit48();
    friend TdmFinzvitISB& dmFinzvitISB();

    std::unique_ptr<TdmGeneral> general_;
    std::unique_ptr<TdmQuarter> quarter_;
    std::unique_ptr<TdmOsoblyva> osoblyva_;
    std::unique_ptr<TdmAnnual> annual_;
    std::unique_ptr<TdmFinzvit73> finzvit73_;
    std::unique_ptr<TdmFinzvit48> finzvit48_;
    std::unique_ptr<TdmFinzvitISB> finzvitISB_;
    data::ProblemReporter previousReporter_;
    QSet<QString> toldProblems_;
    ErrorSink problems_;
    std::function<void()> listener_;
};

// The modules of the living DataModules; reaching one when none lives is a fault of the caller.
TdmGeneral& dmGeneral();
TdmQuarter& dmQuarter();
TdmOsoblyva& dmOsoblyva();
TdmAnnual& dmAnnual();
TdmFinzvit73& dmFinzvit73();
TdmFinzvit48& dmFinzvit48();
TdmFinzvitISB& dmFinzvitISB();

// Points the reference connections of the report modules (`first`, then the three statement
// modules) at the user's reference database.
void PointReportReferences(ReportDataModule& first);

// Opens the report's folder connections on `workDir`: that of `report` (dmQuarter or dmAnnual)
// and those of the three statement modules, whose AnnualMode is set to `annual` afterwards.
void OpenReportFolders(ReportDataModule& report, const QString& workDir, bool annual);

} // namespace vz
