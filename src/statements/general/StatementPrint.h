#pragma once
// What the prints of the general statements read from the report: the statement tables' current
// rows as the pages' source of values, and the texts the pages take from the report.

#include "print/statements/StatementPages.h"

namespace vz::finzvit {

class TfQFinzvit73;

// The statement tables of the statements module, each on its current row (opened when it is
// not); a field the table lacks raises the dataset's error once the table has a row.
class ReportStatementValues : public StatementValues {
public:
    bool hasRow(const QString& table) const override;
    double number(const QString& table, const QString& field) const override;
    QString text(const QString& table, const QString& field) const override;
    QString date(const QString& table, const QString& field) const override;
};

// The enterprise, its code and the period as the report's statements print them.
StatementTexts reportTexts(const TfQFinzvit73& form);

} // namespace vz::finzvit
