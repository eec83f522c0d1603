#pragma once
// Item 23 of the annual report from 2010: the issuer's separate subdivisions, each with its type,
// composed address and functions; the web address of a full list, given on any row, prints once
// after them. A table of an earlier layout, without the row number, is brought to the template
// when the report opens.

#include "framework/sections/Section.h"

namespace vz {

class TfAOrgstr854 final : public Section {
    Q_OBJECT
public:
    explicit TfAOrgstr854(QWidget* parent = nullptr);
    ~TfAOrgstr854() override;

    static const section::SectionSpec& record();

    // The rows' printout, then "URL-адреса: " with each web address given once (letter case aside).
    QStringList PrintFile() override;
};

} // namespace vz
