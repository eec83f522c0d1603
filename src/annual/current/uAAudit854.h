#pragma once
// Item 44 of the annual report from 2010: the auditor's report on the annual statements, one
// record per auditor edited in boxes, each printed as a page of its own. The auditor's personal
// number prints as an empty cell and stays out of the twin without personal numbers. While the
// report folder holds rows of the predecessor table Audit, every read takes them over; an older
// shape of its own table is upgraded.

#include "framework/sections/Section.h"

namespace vz {

class TfAAudit854 final : public Section {
    Q_OBJECT
public:
    explicit TfAAudit854(QWidget* parent = nullptr);
    ~TfAAudit854() override;

    static const section::SectionSpec& record();

protected:
    void openTable(const section::TableSpec& table, data::DataSet& ds) override;
};

} // namespace vz
