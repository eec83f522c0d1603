#pragma once
// The questionnaire on the state of corporate governance of the older annual report: 239 answers
// in six one-row tables (general meetings, the board and the revision commission, the competence
// of the bodies, self-assessment and transparency, investment and the governance code, the
// governance report of a financial institution). Its answers and their codings are one table that
// lays out the window, fills the save's defaults and orders the printout; it checks nothing.

#include "framework/sections/Section.h"

namespace vz {

class TfACorp65 final : public Section {
    Q_OBJECT
public:
    explicit TfACorp65(QWidget* parent = nullptr);
    ~TfACorp65() override;

    static const section::SectionSpec& record();

    // A table whose Corp_ou1 lacks OUP_Q18C brings Corp_zza to its template as well.
    bool ReadFromTable() override;
    // An unanswered yes/no (and OUP_Q23, ZIK_Q51) is saved as 2, "ні"; a count left empty stays
    // empty. Every table gets its row.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // The six parts of the questionnaire, each filled from its tables' rows.
    QStringList PrintFile() override;

protected:
    void FormShow() override;

private:
    void gate(const QString& answer, const QString& text);
};

} // namespace vz
