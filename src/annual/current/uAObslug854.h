#pragma once
// Item 21 of the annual report from 2010: the persons whose services the issuer uses (auditor,
// registrar, depository...), one grid row each, printed as a table of labelled values with the
// address composed from its parts. Region and postcode are required of a provider in Ukraine,
// whether its country is named or coded. A table of an older shape, without the activities, is
// brought to the template when the report opens.

#include "framework/sections/Section.h"

namespace vz {

class TfAObslug854 final : public Section {
    Q_OBJECT
public:
    explicit TfAObslug854(QWidget* parent = nullptr);
    ~TfAObslug854() override;

    static const section::SectionSpec& record();
};

} // namespace vz
