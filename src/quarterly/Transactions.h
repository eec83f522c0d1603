#pragma once
// What the two transaction sections of the quarterly report share (items 8 and 9, the decisions
// on significant and on interested-party transactions): one record shape, told apart by their
// own texts, and the rules both add to the generic section.

#include "framework/Section.h"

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
    QString checkHeader;
    section::YearLayoutFn printHead = nullptr;
    section::LayoutFn printRow = nullptr;
    QString closing{};        // the line the printout ends with
    section::PrintFrame frame{}; // how its group frames it
};

// The record of a transaction section: a grid of decisions with row move and copy buttons, two
// memos, never carried over, the regulator's page address left out of Report.xml.
section::SectionSpec transactionRecord(const TransactionTexts& texts);

class TransactionSection : public Section {
    Q_OBJECT
public:
    // `webCaption` names the web address in the warning about its form.
    TransactionSection(const section::SectionSpec& spec, QString webCaption, QWidget* parent = nullptr);
    ~TransactionSection() override;

protected:
    // A web address that begins with neither scheme gets a warning box, no finding.
    void checkRow(data::DataSet& ds, QStringList& findings) override;

private:
    QString webCaption_;
};

} // namespace vz
