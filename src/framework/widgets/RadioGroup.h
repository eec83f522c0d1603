#pragma once
// A titled group of radio buttons with one checked item, addressed by index.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vz {

// The buttons are named {group name}_{index}, so tests find them with findChild.
class RadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items,
               QWidget* parent = nullptr);

    // -1 when no item is checked.
    int itemIndex() const;
    // An index outside the items unchecks every button.
    void setItemIndex(int index);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);

    // Items fill the columns top to bottom, one column after another.
    int columns() const { return columns_; }
    void setColumns(int columns);

    QRadioButton* button(int index) const;

signals:
    void itemIndexChanged(int index);

private:
    void layoutButtons();

    QStringList items_;
    QList<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QGridLayout* layout_;
    int columns_ = 1;
};

} // namespace vz
