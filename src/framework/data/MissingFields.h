#pragma once
// A field that a window binds and its table lacks: what the user typed there would be kept
// nowhere, so it is told, never dropped in silence. The data modules show it to the user; a test
// run fails on it.

#include <QString>

#include <functional>

namespace vz {

// Told of each such field: the window's title, the dataset's table and the field.
using MissingFieldHandler = std::function<void(const QString& window, const QString& table, const QString& field)>;

// Sets the handler; returns the one set before, which the new one may hand on to.
MissingFieldHandler setMissingFieldHandler(MissingFieldHandler handler);

// Hands the field to the handler; without one nothing is told.
void ReportMissingField(const QString& window, const QString& table, const QString& field);

// "Вікно ...: таблиця ... не має поля ...", as the user is told.
QString MissingFieldText(const QString& window, const QString& table, const QString& field);

} // namespace vz
