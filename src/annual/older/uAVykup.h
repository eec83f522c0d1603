#pragma once
// Item 19 of the older annual contents: the buy-backs of the issuer's own shares and the sales of
// shares it had bought back during the year. Sub-part 4 of part X of the printout, which it always
// closes and opens itself when none of the securities items before it is ticked.

#include "framework/sections/Section.h"

namespace vz {

class TfAVykup final : public Section {
    Q_OBJECT
public:
    explicit TfAVykup(QWidget* parent = nullptr);
    ~TfAVykup() override;

    static const section::SectionSpec& record();

};

} // namespace vz
