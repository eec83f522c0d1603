/*
 * Asks for another statement type and puts it into effect, in two steps that the caller joins.
 * AskNewStatementType only returns a confirmed choice and stores nothing.
 * ChangeReportStatementType stores it in the shared Selection and in the open report's context,
 * runs the caller's window building, and stores the previous type again if that throws.
 */
#include "framework/contents/TFinzvitChangeTypeForm.h"

#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/sections/ReportContext.h"
#include "framework/files/Selection.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

TFinzvitChangeTypeForm::TFinzvitChangeTypeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FinzvitChangeTypeForm"_s);
    setWindowTitle(u"Тип фінансової звітності"_s);

    // The index of a button is used unchanged as the type, so the order of these labels is part of
    // the data: moving one would change the meaning of the numbers already stored.
    rgE_OZN = new RadioGroup(u"rgE_OZN"_s, u" Тип фінансової звітності "_s,
                             {u"Підприємство"_s, u"Суб'єкт малого підприємництва"_s, u"СМП, спрощений звіт"_s,
                              u"Банк (Ф.2 в одному звіті)"_s, u"Банк (Ф.2 в двох звітах)"_s},
                             this);

    bOk = new QPushButton(u"OK"_s, this);
    bOk->setObjectName(u"bOk"_s);
    bOk->setDefault(true);
    bCancel = new QPushButton(u"Відмінити"_s, this);
    bCancel->setObjectName(u"bCancel"_s);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgE_OZN);
    layout->addLayout(buttons);
}

std::optional<int> AskNewStatementType(QWidget* parent, int current)
{
    // The inner block destroys the dialog before the warning below is shown.
    int chosen = current;
    {
        TFinzvitChangeTypeForm dialog(parent);
        dialog.rgE_OZN->setItemIndex(current);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        chosen = dialog.rgE_OZN->itemIndex();
    }
    // The same type needs no warning, as nothing would be lost; a negative index means that no
    // button was selected.
    if (chosen == current || chosen < 0)
        return std::nullopt;
    if (msg::confirm(parent,
                     u"УВАГА! При зміні типу фінансової звітності вся інформація, внесена до фінансової звітності буде "
                     u"втрачена. Продовжити?"_s,
                     msg::Buttons::YesNo)
        != msg::Answer::Yes)
        return std::nullopt;
    return chosen;
}

void SetReportStatementType(bool annual, int type, ReportContext* report)
{
    // Annual and quarterly reports keep separate types, and only the one asked for changes.
    // Without an open report the Selection alone is set.
    Selection& s = Selection::instance();
    (annual ? s.aE_OZN : s.qE_OZN) = type;
    if (report)
        (annual ? report->selection.aE_OZN : report->selection.qE_OZN) = type;
    // Emitted once both places hold the new type, so a slot that reads either of them sees the
    // same value.
    emit s.statementTypeChanged();
    emit s.changed();
}

bool ChangeReportStatementType(QWidget* parent, bool annual, int previous, int chosen, ReportContext* report,
                               const std::function<void()>& makeWindows)
{
    // Stored before the windows are made, so that code reading the type while they are built finds
    // the chosen one.
    SetReportStatementType(annual, chosen, report);
    try {
        makeWindows();
        return true;
    } catch (const std::exception& e) {
        // Put back before the message opens, with the signals emitted again, so listeners that
        // took up the chosen type return to the previous one.
        SetReportStatementType(annual, previous, report);
        msg::error(parent,
                   u"Не вдалося змінити тип фінансової звітності: %1\nТип фінансової звітності не змінено."_s.arg(
                       msg::errorText(e)));
        return false;
    }
}

} // namespace vz
