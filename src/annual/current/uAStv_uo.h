#pragma once
// Item 22 of the annual report: the legal entities the issuer participates in, with its direct,
// indirect and total share and the assets it transferred, printed on a landscape page. Reports
// of the older editions use the same section. A table of an earlier layout, without its marker
// field, is brought to the template when the report opens.

#include "framework/sections/Section.h"

namespace vz {

class TfAStv_uo final : public Section {
    Q_OBJECT
public:
    explicit TfAStv_uo(QWidget* parent = nullptr);
    ~TfAStv_uo() override;

    static const section::SectionSpec& record();

    bool IsPortrait() override { return false; }
};

} // namespace vz
