#pragma once
// What every section of the older annual report shares: its records made standard older sections,
// and the region and address words of its printouts.

#include "framework/SectionSpec.h"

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

} // namespace vz::older
