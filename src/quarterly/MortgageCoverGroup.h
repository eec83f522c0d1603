#pragma once
// The four parts of item 17 of the quarterly report (the mortgage cover) print as one landscape
// section under one group heading: the head of the replacements opens it, a later part opens it
// when no earlier part is ticked, and the last ticked part closes it.

#include "framework/Section.h"

#include <QString>
#include <QStringList>

namespace vz {

// The contents codes of the parts of item 17, in contents order.
const QStringList& MortgageCoverItems();

// The section break, the landscape page and the group heading that a later part puts before its
// fragment, with the blank after it.
QString MortgageCoverOpening();

// What parts 2, 3 and 4 begin their rows with: the number, the registration date and the
// certificate of the bond issue; their grid columns, check rules and print fields.
QList<form::GridColumn> MortgageIssueColumns();
QList<section::CheckRule> MortgageIssueRules();
QList<section::PrintField> MortgageIssueFields();

// One part of item 17: a grid section whose printout is framed by the ticks of the other parts.
class MortgageCoverSection : public Section {
    Q_OBJECT
public:
    // `part`: the part's place in MortgageCoverItems().
    MortgageCoverSection(const section::SectionSpec& spec, int part, QWidget* parent = nullptr);
    ~MortgageCoverSection() override;

protected:
    void framePrint(QStringList& list) override;

private:
    int part_;
};

} // namespace vz
