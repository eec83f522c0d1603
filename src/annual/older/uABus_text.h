#pragma once
// The business description of the older annual report: nineteen texts in one row, checked and
// printed in one order; an earlier table without SERCHIS is brought to the template, its AUDIT
// text left behind (and never carried over). Two buttons scale the memos' font alike.

#include "framework/sections/Section.h"

namespace vz {

class TfABus_text final : public Section {
    Q_OBJECT
public:
    explicit TfABus_text(QWidget* parent = nullptr);
    ~TfABus_text() override;

    static const section::SectionSpec& record();

    // The font of every memo two points larger; smaller, but never below 8 points.
    void sbScalePlusClick();
    void sbScaleMinusClick();

protected:
    void FormShow() override;

private:
    void scale(int step);
};

} // namespace vz
