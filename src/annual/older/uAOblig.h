#pragma once
// The issuer's outstanding bonds in three lists: interest-bearing, discount and target bonds. The
// second part of the issuer's securities (part X), opened by it when the share issues are not
// printed; a report without bonds prints nothing of them but the part's opening or closing its
// other ticked members count on.

#include "framework/sections/Section.h"

namespace vz {

class TfAOblig final : public Section {
    Q_OBJECT
public:
    explicit TfAOblig(QWidget* parent = nullptr);
    ~TfAOblig() override;

    static const section::SectionSpec& record();

    QStringList PrintFile() override;
};

} // namespace vz
