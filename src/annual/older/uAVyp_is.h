#pragma once
// Item 41 of the older annual report ("21."): the issues of the issuer's mortgage certificates.
// A report made without the new format forced lays its table from the "102" template; the kinds
// of certificate come from the classifier of the report's year and format.

#include "framework/sections/Section.h"

namespace vz {

class TfAVyp_is final : public Section {
    Q_OBJECT
public:
    explicit TfAVyp_is(QWidget* parent = nullptr);
    ~TfAVyp_is() override;

    static const section::SectionSpec& record();

protected:
    void adjustWindow(form::FormSpec& spec) override;
};

} // namespace vz
