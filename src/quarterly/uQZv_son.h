#pragma once
// The quarterly report's account of the state of a real-estate object, for issuers of target
// bonds met by handing over housing under construction: one memo, printed under its title.

#include "framework/Section.h"

namespace vz {

class TfQZv_son final : public Section {
    Q_OBJECT
public:
    explicit TfQZv_son(QWidget* parent = nullptr);
    ~TfQZv_son() override;

    static const section::SectionSpec& record();

protected:
    QVariantList printValues(data::DataSet& ds) override; // the title, then the memo
};

} // namespace vz
