#pragma once
// The small dialog that picks the type of a report's financial statements.

#include <QDialog>

#include <optional>

class QPushButton;

namespace vz {

class RadioGroup;
struct ReportContext;

// The caller presets rgE_OZN's index (the statement type) and reads it back after OK.
class TFinzvitChangeTypeForm final : public QDialog {
    Q_OBJECT
public:
    explicit TFinzvitChangeTypeForm(QWidget* parent = nullptr);

    RadioGroup* rgE_OZN = nullptr;
    QPushButton* bOk = nullptr;     // "OK": accepted
    QPushButton* bCancel = nullptr; // "Відмінити": rejected
};

// A contents window's "Змінити тип фінансової звітності": the dialog preset to `current`, then the
// warning that the statements typed are lost. The type chosen, or none after a Cancel, the same
// type or a No.
std::optional<int> AskNewStatementType(QWidget* parent, int current);

// The open report's statement type (of an annual report or a quarterly one) becomes `type`: in its
// context, whose title page stores it at the next save, and in the main window's choices, which
// then shows it.
void SetReportStatementType(bool annual, int type, ReportContext* report);

} // namespace vz
