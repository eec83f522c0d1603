#pragma once
// Item 107 of the annual report from 2010: the debtors' overdue payments on the credits whose
// claims are in the mortgage cover, one row of 25 numbers by length of delay, made with their
// check messages from one table of the delays. Last year's table comes over as its file, and the
// item is ticked only when it brought a row.

#include "framework/Section.h"

namespace vz {

class TfABorg final : public Section {
    Q_OBJECT
public:
    explicit TfABorg(QWidget* parent = nullptr);
    ~TfABorg() override;

    static const section::SectionSpec& record();

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
};

} // namespace vz
