#pragma once
// The statement of financial results (statement of comprehensive income, form 2 and 2-к): its
// codes block, title and four tables, the notes and the signatures on one page run. The tables'
// titles and lines are those of the statement line catalogue.

#include <QStringList>

namespace vz {

// Appends the whole statement as one section. Values: the date, the enterprise's name and code,
// the title, the period, the form number, the form's code, the two amounts of every line 2000 to
// 2465, the consolidated statement's attribution rows (or nothing), the two amounts of every line
// 2500 to 2650, the notes paragraph, the head's and the chief accountant's names.
void LayoutQFinzvit73Results(QStringList& list); // 129 values

// The four rows only the consolidated statement has (2470 to 2485), in the row style of the
// statement's other lines, as one line for the results' insertion line. Values: the two amounts
// of each row.
void LayoutQFinzvit73ResultsAttribution(QStringList& list); // 8 values

} // namespace vz
