/*
 * Builds a small dialog of one radio group with OK and Cancel buttons. The choice is kept in the
 * radio group alone: the index accessors pass straight through to it, so a caller may preset an
 * index before showing the dialog and read it back afterwards.
 */
#include "framework/widgets/uSetEmitent.h"

#include "framework/widgets/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

TSetEmitentForm::TSetEmitentForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"SetEmitentForm"_s);
    setWindowTitle(u"Оберить тип емітента"_s);

    // The Latin "c" in "здійcнено" is how the program spells these items.
    rgAE_type = new RadioGroup(u"rgAE_type"_s, u"Емітент"_s,
                               {u"ПАТ, банк"_s,
                                u"ПрАТ, щодо інших ЦП не здійcнено ПП"_s,
                                u"ПрАТ/ТОВ, щодо інших ЦП здійcнено ПП"_s,
                                u"ТОВ, щодо ЦП не здійcнено ПП"_s},
                               this);
    // An item is checked from the start, so OK without any other click gives index 0, the first
    // caption.
    rgAE_type->setItemIndex(0);

    btnOk = new QPushButton(u"OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(u"Відмінити"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // Neither button touches the radio group, so only the dialog's result tells a confirmed choice
    // from a cancelled one.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgAE_type);
    layout->addLayout(buttons);
}

int TSetEmitentForm::itemIndex() const
{
    return rgAE_type->itemIndex();
}

void TSetEmitentForm::setItemIndex(int index)
{
    rgAE_type->setItemIndex(index);
}

} // namespace vz
