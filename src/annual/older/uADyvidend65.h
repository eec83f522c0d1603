#pragma once
// The dividends accrued and paid, for the year's results and paid in the year for the year
// before, with the dates and sums of the payments. Last year's figures for its own year come over
// as this year's for the year before, and its older payment dates as payment rows.

#include "framework/sections/Section.h"

namespace vz {

class TfADyvidend65 final : public Section {
    Q_OBJECT
public:
    explicit TfADyvidend65(QWidget* parent = nullptr);
    ~TfADyvidend65() override;

    static const section::SectionSpec& record();

    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    // The dividends part of the publication edition: the table, or the line that no decision was taken.
    QStringList PrintPublicationFile() override;
    // The payments of the period, shares and way (their codes), as "date, sum" in table order, a
    // blank line between two; empty without one.
    QString GetPayList(int period, int shares, int way) const;
};

} // namespace vz
