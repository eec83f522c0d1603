#pragma once
// The statements containers of the small-enterprise set (balance 1-м and results 2-м) and of the
// micro-enterprise set (1-мс and 2-мс): to a contents window the one section of its statements
// entry, a small window with a button per statement. Both are declared on StatementContainer;
// their statement windows are the generic SmallStatementWindow over SmallForms.

#include "framework/sections/StatementContainer.h"

namespace vz::smallbank {

class TfFinzvitS48 : public StatementContainer {
    Q_OBJECT
public:
    explicit TfFinzvitS48(QWidget* parent = nullptr);
    ~TfFinzvitS48() override;
    static const section::SectionSpec& record();
    static const statements::StatementSetSpec& statementSet();

    // The balances' KOATYY is never written.
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    // Captioned as the annual or the interim statements first, then the statements read.
    bool ReadFromTable() override;

    // Window handlers: each shows its statement window modally.
    void bBalansClick();
    void bFinRezClick();

protected:
    TfFinzvitS48(const section::SectionSpec& record, const statements::StatementSetSpec& set, QWidget* parent);
    void buildWindow() override;
};

class TfFinzvitSs48 final : public TfFinzvitS48 {
    Q_OBJECT
public:
    explicit TfFinzvitSs48(QWidget* parent = nullptr);
    static const section::SectionSpec& record();
    static const statements::StatementSetSpec& statementSet();
};

} // namespace vz::smallbank
