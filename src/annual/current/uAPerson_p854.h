#pragma once
// Item 9 of the annual report from 2010: the issuer's officials, one per row of a grid, printed on
// a landscape page in three groups by the body they sit on (the board, the executive body, the
// other officials), each numbered from 1. Their personal numbers are kept and shown but printed as
// empty cells. A table without the body is brought up to the template when the section reads it.

#include "framework/sections/Section.h"

namespace vz {

class TfAPerson_p854 final : public Section {
    Q_OBJECT
public:
    explicit TfAPerson_p854(QWidget* parent = nullptr);
    ~TfAPerson_p854() override;

    static const section::SectionSpec& record();
    // The heading of the chapter on governing bodies and officials, which the first ticked item
    // of the chapter prints (without its closing paragraph mark).
    static QString ChapterHeading();

    QStringList PrintFile() override;
    bool IsPortrait() override { return false; }
};

} // namespace vz
