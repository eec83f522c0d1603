#pragma once
// The ten statement entry windows of the general statements (balance, results, both cash-flow
// methods and equity, for the individual and the consolidated set), laid out from the line
// catalogue and bound to the statement datasets of dmFinzvit73.

#include "framework/data/tBaseForm.h"

#include <QString>
#include <QStringList>

namespace vz::finzvit {

// The entry window classes in the order the container creates them: "TfQBp73", "TfQFp73",
// "TfQBp73K", "TfQFp73K", "TfQRk73_1", "TfQRk73k_1", "TfQRk73_2", "TfQRk73k_2", "TfQVk73", "TfQVk73k".
QStringList StatementWindowClasses();

// A new entry window of that class (its object name is the class name); null for another name.
// The caller gives it the report key (SetKey or SetAnnualKey) before it is shown or carried over.
tBaseForm* CreateStatementWindow(const QString& className, QWidget* parent = nullptr);

// The files of the entry window of that class, in the order they are laid; empty for another name.
QStringList StatementWindowFiles(const QString& className);

} // namespace vz::finzvit
