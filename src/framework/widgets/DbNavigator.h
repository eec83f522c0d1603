#pragma once
// The record navigator under a grid: first, prior, next, last, insert, delete, edit, post, cancel.

#include "platform/data/DataSet.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace vz {

// Buttons are tool buttons named as the program names them ("nbFirst", "nbNext", ...), each with
// its hint. They follow the dataset: moving is off at the ends, insert and delete while a row is
// edited, post and cancel unless one is. Delete asks first unless told not to.
class DbNavigator final : public QWidget {
    Q_OBJECT
public:
    enum Button : unsigned {
        nbFirst = 0x001,
        nbPrior = 0x002,
        nbNext = 0x004,
        nbLast = 0x008,
        nbInsert = 0x010,
        nbDelete = 0x020,
        nbEdit = 0x040,
        nbPost = 0x080,
        nbCancel = 0x100,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)

    // The set the report grids show.
    static constexpr unsigned BrowseButtons = nbFirst | nbPrior | nbNext | nbLast | nbInsert | nbDelete;
    static constexpr unsigned AllButtons = BrowseButtons | nbEdit | nbPost | nbCancel;

    explicit DbNavigator(QWidget* parent = nullptr);
    ~DbNavigator() override;

    void setDataSet(data::DataSet* dataSet);
    data::DataSet* dataSet() const { return ds_; }

    void setVisibleButtons(Buttons buttons);
    Buttons visibleButtons() const { return visible_; }
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }
    bool confirmDelete() const { return confirmDelete_; }

    QToolButton* button(Button b) const;
    static QString buttonName(Button b); // "nbFirst"
    static QString buttonHint(Button b); // "Перший запис"

    // What a click on the button does; a click on a disabled or hidden button does nothing.
    void BtnClick(Button b);

signals:
    void clicked(vz::DbNavigator::Button button); // after the button's action

private:
    void updateButtons();

    QPointer<data::DataSet> ds_;
    QList<QMetaObject::Connection> watch_;
    Buttons visible_ = Buttons(AllButtons);
    bool confirmDelete_ = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DbNavigator::Buttons)

} // namespace vz
