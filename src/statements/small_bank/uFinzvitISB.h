#pragma once
// The statements container of the bank set: the statement of financial position, profit or loss
// and other comprehensive income as one report (ISFB) or as two (ISPZ, ISSD), both cash-flow
// methods, the changes in equity and the notes; `z:Fin-bank`, or `z:Fin-empty` while every
// statement is empty. Declared on StatementContainer, its statements on BankStatementWindow.

#include "framework/sections/StatementContainer.h"

namespace vz::smallbank {

class TfFinzvitISB final : public StatementContainer {
    Q_OBJECT
public:
    explicit TfFinzvitISB(QWidget* parent = nullptr);
    ~TfFinzvitISB() override;
    // Captioned as the annual or the interim statements first, then the statements read.
    bool ReadFromTable() override;
    static const section::SectionSpec& record();
    // The set with form 2 as one report, and as two.
    static const statements::StatementSetSpec& statementSet(bool oneIncomeReport);
    // Form 2 is one report unless the main window's type for the report kind is 4.
    static bool OneIncomeReportChosen();

    const bool OneIncomeReport;

    // Window handlers: each shows its statement window modally.
    void bBalansClick();
    void bFinRezClick();
    void bFinRez1Click();
    void bFinRez2Click();
    void Button3Click();
    void Button1Click();
    void Button2Click();
    void bF5Click();

protected:
    void buildWindow() override;

private:
    void show(const QString& className);
};

} // namespace vz::smallbank
