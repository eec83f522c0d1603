#pragma once
// Binds single-row editors (edits, memos, dates, check boxes, code combos, numbers) by field
// name to the current row of a dataset.

#include "platform/data/DataSet.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace vz {

struct BindOptions {
    // Check boxes: the values stored when ticked and when not. Unset: true and false for a
    // logical field, else 1 and 2, the report tables' convention for check boxes.
    std::optional<QVariant> checkedValue;
    std::optional<QVariant> uncheckedValue;
};

// Loading a widget from the dataset is never an edit; any other change of the widget writes back,
// however the text came (keys, paste, input method, assistive technology).
// A user edit puts the dataset into edit state and sets the value at once, so the dataset
// holds it before anything reads the row. Moving the cursor, reopening or resetting the
// dataset reloads its widgets.
//
//   DateEdit,
//   NumberEdit         the value it reads from its text; text it refuses never reaches the field
//   QLineEdit          text (maxLength from a text field's size)
//   QPlainTextEdit,
//   QTextEdit          plain text (memo)
//   QDateEdit          date; an empty date shows as the minimum date with a blank special text
//   QCheckBox          checkedValue / uncheckedValue
//   QComboBox          the item whose data (or, without data, whose text) equals the value;
//                      choosing an item stores its data (or its text)
//   QSpinBox,
//   QDoubleSpinBox     the number
class DataBinding final : public QObject {
    Q_OBJECT
public:
    explicit DataBinding(QObject* parent = nullptr);
    ~DataBinding() override;

    // Binds `widget` to `field` (matched without regard to case) of `dataSet` and loads it.
    void bind(QWidget* widget, data::DataSet* dataSet, const QString& field, const BindOptions& options = {});
    void unbind(QWidget* widget);
    bool isBound(const QWidget* widget) const;

    void refresh();                         // every bound widget
    void refresh(data::DataSet* dataSet);   // the widgets of one dataset

signals:
    void edited(QWidget* widget, const QString& field); // the user changed a bound widget

private:
    struct Entry {
        QPointer<QWidget> widget;
        QPointer<data::DataSet> dataSet;
        QString field;
        BindOptions options;
    };

    void watch(data::DataSet* dataSet);
    void refreshField(data::DataSet* dataSet, int field);
    void load(const Entry& e);
    void write(QWidget* widget, const QVariant& value);
    const Entry* entryOf(const QObject* widget) const;
    QVariant checkedValue(const Entry& e) const;
    QVariant uncheckedValue(const Entry& e) const;

    QList<Entry> entries_;
    QList<QPointer<data::DataSet>> watched_;
    int loading_ = 0;
    QWidget* writing_ = nullptr;
};

} // namespace vz
