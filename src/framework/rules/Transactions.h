#pragma once
// What the transaction sections of every report kind share: a decision on consent to a
// transaction, one per row of a grid, its fields' captions, its check and its printed values.
// Each edition's record states only what it adds: the date the transaction was made, the row
// buttons, the titles of the disclosure columns and the label of the description.

#include "framework/sections/SectionSpec.h"

namespace vz::transactions {

// The first line of every transaction section's footnote.
inline const QString JointStockFootnote = QStringLiteral("* Заповнюється емітентами - акціонерними товариствами");
// The transaction's subject, the memo's label and its name in the findings.
inline const QString SubjectLabel = QStringLiteral("Предмет правочину");
// The date the transaction was made, the column's title and its name in the findings.
inline const QString MadeLabel = QStringLiteral("Дата вчинення правочину");

// What an edition's decision grid gives beside the decision's own fields.
struct Decision {
    QString placedTitle;    // the grid title of discldt, the date of placing the information
    QString webTitle;       // the grid title of disclweb, the company's web address
    QString describedLabel; // the label of the ZMIST memo
    // With the date the transaction was made (dealdt): a column after the ratio, checked after
    // the description, printed after the subject.
    bool made = false;
    bool rowButtons = false; // the grid's up, down and copy buttons
    int width = 0;           // every column's width; 0: each its own
};

// The grid of decisions (decdt, decsrc, value, assets, weight, [dealdt], discldt, disclweb) and the
// two memos under it, SUBJ and ZMIST.
QList<form::Control> decisionControls(const Decision& decision);

// Each decision's required fields in the check's order: decdt, value, assets, weight, decsrc,
// SUBJ, ZMIST, then dealdt where the edition has it.
QList<section::CheckRule> decisionRules(bool made);

// A decision's printed values: the row's number, decdt, decsrc, value, assets, weight, SUBJ,
// [dealdt], discldt, disclweb, ZMIST.
QList<section::PrintField> decisionFields(bool made);

} // namespace vz::transactions
