#pragma once
// Item 3 of the quarterly report from the 2010 edition: the issuer's officials, one per row of a
// grid with the previous employer in columns of its own. A table without them is brought up to
// the template when the section reads it.

#include "framework/Section.h"

namespace vz {

class TfQPerson_p854 final : public Section {
    Q_OBJECT
public:
    explicit TfQPerson_p854(QWidget* parent = nullptr);
    ~TfQPerson_p854() override;

    static const section::SectionSpec& record();

protected:
    // The previous employer prints as one text: name, code and position, each one given.
    QVariantList printValues(data::DataSet& ds) override;
};

} // namespace vz
