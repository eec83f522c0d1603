#pragma once
// Item 43 of the annual report from 2010: the web page where the annual financial statements
// are published, one memo. Its check asks for the address; last year's address comes over as
// the table's files, and the item counts as carried over also when last year had none.

#include "framework/sections/Section.h"

namespace vz {

class TfAFinzvit final : public Section {
    Q_OBJECT
public:
    explicit TfAFinzvit(QWidget* parent = nullptr);
    ~TfAFinzvit() override;

    static const section::SectionSpec& record();

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
};

} // namespace vz
