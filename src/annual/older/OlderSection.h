#pragma once
// What every section of the older annual report shares: its records made standard older sections,
// and the region and address words of its printouts.

#include "framework/sections/SectionSpec.h"

#include <QString>
#include <QStringList>

namespace vz::older {

// The templates of the securities issuer's and the local-loan-bond issuer's tables, under db/.
inline const QString IssuerTemplates = QStringLiteral("Annual/cp");
inline const QString LocalBondTemplates = QStringLiteral("Annual/omp");

// A record of the older annual report made a standard older section: it serves the report years
// before 2010 (unless it names others), its tables' templates lie in "Annual/cp" (a table that
// names a folder of its own keeps it), its rows are keyed by the issuer and the year and come over
// row by row from last year's folder (a record without carry-over keeps none), and its check block
// follows the list's line before it with no empty line; a grid without rows is a finding
// ("   Таблиця не заповнена").
section::SectionSpec olderSection(section::SectionSpec spec);

// A table brought to its template on every read, keeping its rows: every shape has the key.
inline void upgradeOnEveryRead(section::TableSpec& table)
{
    table.upgradeProbe = QStringLiteral("E_EDRPOU");
    table.upgradeWhenPresent = true;
}

// The region of the older classifier a_obl as an address names it: its name followed by " обл."
// when the name ends in "а", else nothing; nothing for an empty or unknown code.
QString RegionWord(const QString& code);
// The region's name with " обл." unless it is one of the cities of their own (80000, 85000); empty
// for an empty or unknown code.
QString RegionName(const QString& code);
// The name of a code of the older classifier `table`; empty when it has none.
QString OlderClassifierName(const QString& table, const QString& code);
// The district followed by " р-н" when it is filled.
QString DistrictWord(const QString& district);
// Whether an address's country names Ukraine (or is left empty): a region and a postcode are due.
bool InUkraine(const QString& country);
// "Розрахувати": each of `fields` summed over the rows of `tables` (an empty value counts 0) into
// the totals row, made where the table has none; the row stays in the cache until the save.
void SumIntoTotals(const QList<data::DataSet*>& tables, data::DataSet& totals, const QStringList& fields);
// An address on one line from its parts in order: each trimmed, the empty ones left out, the rest
// joined by ", ".
QString AddressLine(const QStringList& parts);

// A grid column with its check label (the caption, unless `label` names another) and its place in
// the printout; a number printed by `pattern` where one is given.
form::GridColumn Column(const QString& field, const QString& caption, int check, int print,
                        const QString& pattern = {}, int width = 110);
// A memo under the grid, of the grid's current row, checked (named `checkLabel` where it is not the
// label) and printed (RTF-safe) at its places.
form::Control Memo(const QString& field, const QString& label, int check, int print, const QString& checkLabel = {});
// A column of fixed choices, stored as their codes.
form::GridColumn ChoiceColumn(const QString& field, const QString& caption, int check,
                              const QList<std::pair<QString, QString>>& choices, int width = 110);

// The third part of part X (securities::OlderSecuritiesPart), the other securities: the
// derivatives open it when the other securities are not printed. The buy-back after it closes the
// part in its place.
const section::PrintGroup& OtherSecuritiesChapter();
// The item codes of the older contents lines whose printouts ask after their neighbours.
inline const QString OfficersCode = QStringLiteral("PERSON_P");
inline const QString OfficersSharesCode = QStringLiteral("OWNER_PO");
inline const QString SharesCode = QStringLiteral("PAPERY_A");
inline const QString BondsCode = QStringLiteral("OBLIG");
inline const QString OtherSecuritiesCode = QStringLiteral("PAPER_DR");
inline const QString DerivativesCode = QStringLiteral("POHID_CP");
inline const QString BuyBackCode = QStringLiteral("VYKUP");

} // namespace vz::older
