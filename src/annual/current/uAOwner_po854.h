#pragma once
// Item 11 of the annual report from 2010: the shares of the issuer its officials hold, one
// official per row of a grid, printed on a landscape page with the personal numbers as empty
// cells. The rows can be taken over from the officials' table. Its totals table is laid, read,
// carried over and rebuilt with it, but nothing fills it: the save leaves its empty template.

#include "framework/sections/Section.h"

namespace vz {

class TfAOwner_po854 final : public Section {
    Q_OBJECT
public:
    explicit TfAOwner_po854(QWidget* parent = nullptr);
    ~TfAOwner_po854() override;

    static const section::SectionSpec& record();

    bool IsPortrait() override { return false; }

    // "Перенести дані з Інформації щодо посадових осіб": once confirmed, the rows become one per
    // official (number, position, name, personal numbers), the holdings left to fill.
    void btnPersonClick();

protected:
    void buildWindow() override;
};

} // namespace vz
