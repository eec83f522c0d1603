#pragma once
// The mortgage bond and mortgage certificate sections: bond issues, the size of the mortgage cover
// and its ratio to the bond liabilities, the replacements of mortgage assets, the structure of the
// cover, the grounds of the rights to the assets, the debtors' overdue payments, certificate issues
// and the register of mortgage assets. A head is appended once as it stands and sets the 11-point
// size its records keep; a row is formatted once per record, a table once.

#include <QStringList>

namespace vz {

void LayoutAOblig_ipHead(QStringList& list);
// The twenty columns, then the description.
void LayoutAOblig_ipRow(QStringList& list); // 21 values

void LayoutARozm_ipHead(QStringList& list);
// The seven columns.
void LayoutARozm_ipRow(QStringList& list); // 7 values

void LayoutAZob_ipHead(QStringList& list);
// The seven columns, then the description.
void LayoutAZob_ipRow(QStringList& list); // 8 values

void LayoutAZminy_iaHead(QStringList& list);
// The nine columns, then the description.
void LayoutAZminy_iaRow(QStringList& list); // 10 values

// The twelve components of the cover in order, each with the previous and the reporting period's
// percentage and sum of the share in the mortgage (or other) assets, then the same four of the
// share in the whole cover; the rows "I.", "1." and "II." print "100" for their two first percentages.
void LayoutAStr_ipTable(QStringList& list); // 90 values

// Percentage and sum of the loans, of the assignments; the other ground, its percentage and sum.
void LayoutAPrava_iaTable(QStringList& list); // 7 values

// Opens a section. For each of the five overdue terms: the number of assets, then percentage and
// sum of the share in the assets and in the cover.
void LayoutABorgTable(QStringList& list); // 25 values

// Ends the section in force and opens a landscape one.
void LayoutAVyp_isHead(QStringList& list);
// The sixteen columns, then the description.
void LayoutAVyp_isRow(QStringList& list); // 17 values

void LayoutARstr_iaHead(QStringList& list);
// The ten columns, then the description.
void LayoutARstr_iaRow(QStringList& list); // 11 values

} // namespace vz
