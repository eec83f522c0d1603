#pragma once
// The general statements of a guarantor's file on the pages the report's own general statements
// print: the file's statement tables as the pages' source of values, and the texts the pages take
// from the file and the report.

#include "print/statements/StatementPages.h"
#include "statements/guarantor/GarfinPrint.h"

namespace vz::garfin {

// The tables of the statements element `fin`, each on its first z:row. The consolidated equity
// statement is one table in the file, its lines 4111 to 4116 included.
class GarfinStatementValues : public finzvit::StatementValues {
public:
    GarfinStatementValues(const TGarfinWrapper& wrapper, const xml::Element& fin) : wrapper_(wrapper), fin_(fin) {}
    bool hasRow(const QString& table) const override;
    double number(const QString& table, const QString& field) const override;
    QString text(const QString& table, const QString& field) const override;
    QString date(const QString& table, const QString& field) const override;

private:
    const TGarfinWrapper& wrapper_;
    xml::Element fin_;
};

// The guarantor's name and code from the file's document element, the report's period, and the
// notes escaped as the guarantor's running text is.
finzvit::StatementTexts GeneralTexts(const TGarfinPrint& print, const xml::Element& fin);

} // namespace vz::garfin
