#pragma once
// Item 7 of the quarterly report: the corporate secretary of a joint-stock issuer, one record of
// labelled boxes and a description. The date the post was introduced is no longer asked for: the
// window hides it, and neither the check, the printout nor Report.xml takes it.

#include "framework/sections/Section.h"

namespace vz {

class TfQKorp_sec final : public Section {
    Q_OBJECT
public:
    explicit TfQKorp_sec(QWidget* parent = nullptr);
    ~TfQKorp_sec() override;

    static const section::SectionSpec& record();

protected:
    void FormShow() override;
};

} // namespace vz
