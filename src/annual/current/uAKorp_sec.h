#pragma once
// Item 10 of the annual report: the corporate secretary of a joint-stock issuer, one record of
// labelled boxes, printed on a landscape page. Its personal numbers are kept and shown but printed
// as empty cells. A table without them is brought up to the template when the section reads it.
// The annual report before 2010 takes the same section: its save then marks the item in that
// edition's contents table (the record's flag), and its printout is that edition's head alone.

#include "framework/sections/Section.h"

namespace vz {

class TfAKorp_sec final : public Section {
    Q_OBJECT
public:
    explicit TfAKorp_sec(QWidget* parent = nullptr);
    ~TfAKorp_sec() override;

    static const section::SectionSpec& record();

    // The head and the rows; before them a page break and the chapter heading as the ticks of the
    // chapter's earlier items ask.
    QStringList PrintFile() override;
    bool IsPortrait() override { return false; }
};

} // namespace vz
