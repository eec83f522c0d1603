#pragma once
// What the two transaction sections of the quarterly report share (items 8 and 9, the decisions
// on significant and on interested-party transactions): one record shape, told apart by their
// own texts.

#include "framework/sections/SectionSpec.h"

namespace vz {

// The texts and numbers in which the two transaction sections differ.
struct TransactionTexts {
    QString className;
    int slot = -1;
    QString caption;
    QString flag;
    QString itemCode;
    int helpTopic = 0;
    QString table;            // "Deal_bc"
    QString heading;          // the window's heading
    QString footnote;         // its second paragraph
    QString placedTitle;      // the grid title of discldt
    QString webTitle;         // the grid title of disclweb
    QString webCaption;       // its name in the warning about its form
    QString checkHeader;
    section::YearLayoutFn printHead = nullptr;
    section::LayoutFn printRow = nullptr;
    QString closing{};        // the line the printout ends with
    section::PrintFrame frame{}; // how its group frames it
};

// The record of a transaction section: a grid of decisions with row move and copy buttons, two
// memos, never carried over, the regulator's page address left out of Report.xml, a web address
// of another form warned of.
section::SectionSpec transactionRecord(const TransactionTexts& texts);

} // namespace vz
