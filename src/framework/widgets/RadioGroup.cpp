/*
 * Keeps a list of radio buttons whose id in the QButtonGroup is their index in buttons_, so the
 * group's checked id serves as the item index. Selection changes, by the user or by setItemIndex,
 * come out through itemIndexChanged. setItems and setColumns both end by laying the buttons out
 * again.
 */
#include "framework/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vz {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this))
{
    setObjectName(name);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change of choice toggles two buttons, the old one off and the new one on; reporting
        // the second alone gives one signal.
        if (checked)
            emit itemIndexChanged(id);
    });
    setItems(items);
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
        // The idToggled handler skips unchecking, so -1 is sent here.
        emit itemIndexChanged(-1);
    }
}

void RadioGroup::setItems(const QStringList& items)
{
    // New buttons start unchecked, so the index is -1 after this call, without itemIndexChanged
    // being sent.
    for (QRadioButton* b : std::as_const(buttons_)) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        b->setObjectName(objectName() + u'_' + QString::number(i));
        group_->addButton(b, i);
        buttons_.append(b);
    }
    layoutButtons();
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    layoutButtons();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void RadioGroup::layoutButtons()
{
    for (QRadioButton* b : std::as_const(buttons_))
        layout_->removeWidget(b);
    // Rounded up: 5 items in 4 columns need 2 rows, and filled downwards they take 3 columns.
    const int rows = (int(buttons_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < buttons_.size(); ++i)
        layout_->addWidget(buttons_[i], i % qMax(1, rows), i / qMax(1, rows));
}

} // namespace vz
