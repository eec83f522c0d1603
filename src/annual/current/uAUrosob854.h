#pragma once
// Item 1 of the annual report from 2010: who discloses the report, its names, registration, both
// locations, contacts, capital, staff, main activities, category and management structure, one
// row in two pages. It checks nothing. A table of an older shape, lacking the short name or the
// other management structure, is brought to the template when the report opens.

#include "framework/sections/Section.h"

namespace vz {

class TfAUrosob854 final : public Section {
    Q_OBJECT
public:
    explicit TfAUrosob854(QWidget* parent = nullptr);
    ~TfAUrosob854() override;

    static const section::SectionSpec& record();

    // The official address, then ". Фактичне: " and the actual one where it is given.
    static QString addressText(const std::function<QString(const QString& field)>& text,
                               data::SqlConnection* reference = nullptr);

protected:
    // Either marker field missing brings the table to the template.
    void openTable(const section::TableSpec& table, data::DataSet& ds) override;
};

} // namespace vz
