/*
 * Builds a small modal dialog that takes a digits-only code and can be confirmed only once
 * something is typed. Each text change re-reads the field through edrpou() to switch bOk, and the
 * accept handler repeats that test before it closes the dialog; edrpou() also hands out the
 * result.
 */
#include "app/uNewEmitent.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::app {

TfNewEmitent::TfNewEmitent(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"fNewEmitent"_s);
    setWindowTitle(u"Додати новий"_s);
    setModal(true);

    lEdrpou = new QLabel(u"Ідентифікаційний  код емітента"_s, this);
    lEdrpou->setObjectName(u"lEdrpou"_s);

    // The code later names the issuer's report folders, so it is held to digits: an
    // identification code has 8 of them, a personal tax number 10.
    eEdrpou = new QLineEdit(this);
    eEdrpou->setObjectName(u"eEdrpou"_s);
    eEdrpou->setMaxLength(10);
    // QLineEdit does not take ownership of a validator, so the field is passed as its parent to
    // free it.
    eEdrpou->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), eEdrpou));
    lEdrpou->setBuddy(eEdrpou);

    auto* buttons = new QDialogButtonBox(this);
    bOk = buttons->addButton(QDialogButtonBox::Ok);
    bOk->setObjectName(u"bOk"_s);
    bCancel = buttons->addButton(QDialogButtonBox::Cancel);
    bCancel->setObjectName(u"bCancel"_s);
    // The field starts empty and textChanged fires only on a change, so the first state is set by
    // hand.
    bOk->setEnabled(false);
    connect(eEdrpou, &QLineEdit::textChanged, this, [this] { bOk->setEnabled(!edrpou().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!edrpou().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lEdrpou);
    layout->addWidget(eEdrpou);
    layout->addWidget(buttons);
    setFixedWidth(320);
}

QString TfNewEmitent::edrpou() const
{
    return eEdrpou->text().trimmed();
}

} // namespace vz::app
