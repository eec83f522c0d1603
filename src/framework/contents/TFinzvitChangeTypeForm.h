#pragma once
// The small dialog that picks the type of a report's financial statements.

#include <QDialog>

#include <functional>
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

// The report's statement type changed from `previous` to `chosen` around `makeWindows`, which
// makes and reads the new type's windows without touching the old ones. When it raises, the type
// goes back to `previous`, the user is told that the type stays, and the answer is false; then the
// caller leaves its windows as they were and says nothing more.
bool ChangeReportStatementType(QWidget* parent, bool annual, int previous, int chosen, ReportContext* report,
                               const std::function<void()>& makeWindows);

} // namespace vz
