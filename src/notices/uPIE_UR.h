#pragma once
// The auditor notice a legal person files for the public-interest entities it serves (pie_type "1").

#include "notices/PieNoticeForm.h"

namespace vz::notices {

class TPIE_URForm final : public PieNoticeForm {
    Q_OBJECT
public:
    explicit TPIE_URForm(QWidget* parent = nullptr);
};

} // namespace vz::notices
