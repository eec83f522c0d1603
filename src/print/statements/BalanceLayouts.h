#pragma once
// The balance of the general statements (form 1, 1-к for the consolidated set): the codes block
// at its head, the assets page and the equity-and-liabilities page, each page also with a third
// value column for the date of transition to international standards. Pure functions: each
// appends its lines to the list and reads nothing.

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::print {

// One line of a statement page as its layout prints it: the pages are generated from the lines of
// the statement line catalogue that their caller hands down.
struct StatementRow {
    int code = 0;          // 0 for a heading line without code or amounts
    QString caption;       // without its indent; two paragraphs of one cell separated by "\n"
    int indent = 0;        // blanks the printed caption begins with
    bool heading = false;  // printed in header cells (shaded)
    bool deducted = false; // its amounts stand between parentheses: "( %s )"
    bool inserted = false; // only the consolidated set has it: the page holds an insertion line
};

// The codes block: 14 placeholders (date, issuer and its code, territory, legal form, activity
// and their codes, staff, address and telephone, the two boxes of the statement basis).
void LayoutQFinzvit73BalanceHead(QStringList& list);

// The assets page on the lines of the assets side (the consolidated one, with its line 1055
// printed through an insertion line): title, date, form, code, then two amounts a line (107
// placeholders on the balance's lines), or three in the transition twin (158).
void LayoutQFinzvit73BalanceAssets(QStringList& list, const QList<StatementRow>& lines);
void LayoutQFinzvit73BalanceAssetsTransition(QStringList& list, const QList<StatementRow>& lines);

// The equity-and-liabilities page: the amounts, the line 1490 insertion, the notes insertion, the
// head's and chief accountant's names, and the section end (102 placeholders; 151 in the twin).
void LayoutQFinzvit73BalanceLiab(QStringList& list, const QList<StatementRow>& lines);
void LayoutQFinzvit73BalanceLiabTransition(QStringList& list, const QList<StatementRow>& lines);

// The row a consolidated print puts into a page's insertion line, as one line of text with a
// placeholder per amount (two, or three with the transition column).
QString BalanceInsertedRow(const QString& caption, int code, bool transition);

} // namespace vz::print
