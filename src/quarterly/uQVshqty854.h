#pragma once
// Item 10 of a quarterly report from 2010: the restrictions on the circulation of the issuer's
// securities (page "1") and its voting shares (page "2"), each a grid of its own.

#include "framework/Section.h"

namespace vz {

class TfQVshqty854 final : public Section {
    Q_OBJECT
public:
    explicit TfQVshqty854(QWidget* parent = nullptr);
    ~TfQVshqty854() override;

    static const section::SectionSpec& record();
};

} // namespace vz
