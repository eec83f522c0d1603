#pragma once
// Item 10 of a quarterly report before 2010: the issuer's voting shares, one share issue per row
// of a grid. Nothing comes over from an earlier report. The later edition's window
// (uQVshqty854) shows the same table beside the restrictions on the securities.

#include "framework/Section.h"

namespace vz {

class TfQVshqty final : public Section {
    Q_OBJECT
public:
    explicit TfQVshqty(QWidget* parent = nullptr);
    ~TfQVshqty() override;

    static const section::SectionSpec& record();

    // The voting-share table as both editions show, check and print it, with the table's place
    // among the section's tables.
    static QList<form::Control> votingControls(); // the grid, its footnote and the memo
    static QList<section::CheckRule> votingRules(int table);
    static section::PrintSpec votingPrint(int table);

protected:
    void framePrint(QStringList& list) override;
};

} // namespace vz
