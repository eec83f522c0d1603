#pragma once
// The printed statements of a small enterprise: the balance (form 1-м) in two halves, assets and
// liabilities, and the statement of financial results (form 2-м). Each appends to the caller's
// list without clearing it; the assets half carries the set's heading and the codes block.
//
// The page they are built on (heading, codes block, form code row, the four-column grid and its
// lines) is declared here too: the micro-enterprise statements are its shorter twins.

#include "print/LayoutStyles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vz {

// Heading, codes block, balance title and assets. Values: the statement date, the enterprise's
// name, its EDRPOU code, territory and its code, legal form and its code, activity and its code,
// average number of employees, address and telephone, the balance's title, the balance date;
// then column 3 and column 4 of each line, top to bottom.
void LayoutBm48BalanceAssets(QStringList& list); // 63 values
// Liabilities, the notes paragraph and the end of the section. Values: column 3 and column 4 of
// each line, top to bottom; the notes paragraph (or a bare paragraph reset).
void LayoutBm48BalanceLiab(QStringList& list); // 39 values
// The statement of financial results in a section of its own. Values: the title, the period,
// column 3 and column 4 of each line, the notes paragraph, the manager, the chief accountant.
void LayoutFm48Results(QStringList& list); // 27 values

} // namespace vz

namespace vz::print::enterprise {

// One line of a statement's grid: caption, line code, two value columns.
struct StatementLine {
    QString caption;         // as printed; an indented caption begins with its four blanks
    int code = 0;            // 0: a section heading, its caption bold and three empty cells
    bool bold = false;       // the caption alone in bold
    bool deducted = false;   // both amounts printed between parentheses
    QString regular = {};    // of a split caption: the part in parentheses after the bold one, regular
    RowStyle row = gridRow(200);
};

// The pages the small- and micro-enterprise statements share; they differ in the heading's second
// line, the form numbers, one column header and their lines.

// Section start, heading, codes block, title and date lines, form code row, the "Актив" header,
// the column numbers, the lines and a blank paragraph: 13 values and two per line with a code.
void addBalanceAssets(QStringList& list, const QString& enterprise, const QString& form,
                      const QList<StatementLine>& lines);
// The "Пасив" header, the column numbers, the lines, the notes' insertion line and the section
// end: two values per line with a code and one.
void addBalanceLiab(QStringList& list, const QList<StatementLine>& lines);
// The results in a section of their own: title, period, form line and code row, the header with
// `previousHeader` over column 4, the lines, the notes and the two signatures.
void addResults(QStringList& list, const QString& form, const QString& previousHeader,
                const QList<StatementLine>& lines);

} // namespace vz::print::enterprise
