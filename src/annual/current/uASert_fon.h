#pragma once
// Item 110 of the annual report (24 of the older edition): the issues of the fund's certificates,
// on a landscape page. The forms of existence and issue follow the edition: from 2010, or in an
// older report made with the new format forced, one classifier names both and the form of issue is
// neither shown, asked for, printed nor written to Report.xml; before, each has its classifier.

#include "framework/sections/Section.h"

namespace vz {

class TfASert_fon final : public Section {
    Q_OBJECT
public:
    explicit TfASert_fon(QWidget* parent = nullptr);
    ~TfASert_fon() override;

    static const section::SectionSpec& record();
    // Whether the report takes the forms of the current edition.
    static bool NewForms(const ReportContext& report);

protected:
    void adjustWindow(form::FormSpec& spec) override;
};

} // namespace vz
