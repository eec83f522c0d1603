/*
 * Keeps editor widgets and the current row of their datasets in step, in both directions. bind()
 * records an entry, connects the widget's change signal to write() and the dataset's signals to a
 * reload, then load() shows the row. Two pieces of state keep the directions apart: loading_ is
 * raised while load() sets a widget, so that write() drops the signals this causes, and writing_
 * names the widget whose change is being stored, so that the dataset's own signals do not reload
 * it. Entries hold guarded pointers and are dropped once their widget or dataset is destroyed.
 */
#include "framework/sections/DataBinding.h"

#include "framework/data/MissingFields.h"
#include "framework/widgets/ValueEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace vz {

namespace {

// The current row's field, if the dataset has a current row and the field.
std::optional<data::Field> currentField(data::DataSet* ds, const QString& name)
{
    // An inactive dataset is not asked for the field, so callers get the same empty answer for a
    // closed dataset as for a null one.
    if (!ds || !ds->isActive())
        return std::nullopt;
    return ds->findField(name);
}

// A field the open dataset lacks: the binding keeps nothing of it, which is told.
void tellMissingBoundField(const QWidget* widget, data::DataSet* ds, const QString& field)
{
    const QWidget* window = widget->window();
    QString title = window ? window->windowTitle() : QString();
    if (title.isEmpty() && window)
        title = window->objectName();
    // The dataset's own name stands in where it has no table name.
    const QString table = ds->tableName().isEmpty() ? ds->name() : ds->tableName();
    ReportMissingField(title, table, field);
}

// Numbers compare by value, so an integer 1 equals a double 1.0. As soon as one side is text the
// numeric path is left and the trimmed texts are compared: "1 " equals 1, but "01" does not.
bool sameStored(const QVariant& a, const QVariant& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB && a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString)
        return x == y;
    // A boolean against a number was already settled above (true counts as 1), so this mainly
    // serves a boolean against text, where Qt reads empty text, "0" and "false" as false and other
    // text as true.
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool)
        return a.toBool() == b.toBool();
    return a.toString().trimmed() == b.toString().trimmed();
}

// An item without data is known by its text. The key is trimmed here and the field's text in
// load(), so padding on either side does not prevent a match.
QString comboKey(const QComboBox* c, int i)
{
    const QVariant d = c->itemData(i);
    return (d.isValid() ? d.toString() : c->itemText(i)).trimmed();
}

} // namespace

DataBinding::DataBinding(QObject* parent) : QObject(parent) {}

DataBinding::~DataBinding() = default;

void DataBinding::bind(QWidget* widget, data::DataSet* dataSet, const QString& field, const BindOptions& options)
{
    Q_ASSERT(widget && dataSet);
    // Binding a widget again replaces its earlier binding; with the old connections left in place
    // each change would be written twice.
    unbind(widget);
    entries_.append({widget, dataSet, field, options});
    watch(dataSet);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        // The guarded pointer may already be cleared when destroyed() arrives, so a null entry is
        // dropped as well as one that still holds the address.
        entries_.removeIf([widget](const Entry& e) { return e.widget.isNull() || e.widget == widget; });
    });

    // Every change of what a widget holds reaches the field (typed, pasted, composed by an input
    // method or set by assistive technology); the loading flag keeps the widget's own loading out.
    if (auto* w = qobject_cast<QCheckBox*>(widget)) {
        // The stored values are looked up at each toggle and not once at binding, because their
        // defaults depend on the field's kind, which is known only while the dataset is open.
        connect(w, &QCheckBox::toggled, this, [this, w](bool on) {
            if (const Entry* e = entryOf(w))
                write(w, on ? checkedValue(*e) : uncheckedValue(*e));
        });
    } else if (auto* w = qobject_cast<QComboBox*>(widget)) {
        connect(w, &QComboBox::currentIndexChanged, this, [this, w](int i) {
            // Index -1 means that no item is chosen, as after the list is cleared; the stored
            // value is then left alone.
            if (i < 0)
                return;
            const QVariant d = w->itemData(i);
            write(w, d.isValid() ? d : QVariant(w->itemText(i)));
        });
        if (w->isEditable() && w->lineEdit())
            connect(w->lineEdit(), &QLineEdit::textChanged, this, [this, w](const QString& t) { write(w, t); });
    } else if (auto* w = qobject_cast<QDateTimeEdit*>(widget)) {
        // Qt shows the special text in place of the minimum date, but only when that text is not
        // empty, hence a single space.
        if (w->specialValueText().isEmpty())
            w->setSpecialValueText(QStringLiteral(" "));
        connect(w, &QDateTimeEdit::dateChanged, this, [this, w](const QDate& date) {
            // The minimum date stands for "no date" and is stored as an empty value, the reverse
            // of what load() does with an invalid date.
            const bool empty = date == w->minimumDate() && !w->specialValueText().isEmpty();
            write(w, empty ? QVariant() : QVariant(date));
        });
    } else if (auto* w = qobject_cast<QDoubleSpinBox*>(widget)) {
        connect(w, &QDoubleSpinBox::valueChanged, this, [this, w](double v) { write(w, v); });
    } else if (auto* w = qobject_cast<QSpinBox*>(widget)) {
        connect(w, &QSpinBox::valueChanged, this, [this, w](int v) { write(w, v); });
    } else if (auto* w = qobject_cast<ValueEdit*>(widget)) {
        // Tested before QLineEdit, so an edit that is both delivers its parsed value and not its
        // raw text.
        connect(w, &ValueEdit::valueChanged, this, [this, w](const QVariant& v) { write(w, v); });
    } else if (auto* w = qobject_cast<QLineEdit*>(widget)) {
        connect(w, &QLineEdit::textChanged, this, [this, w](const QString& t) { write(w, t); });
    } else if (auto* w = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(w, &QPlainTextEdit::textChanged, this, [this, w] { write(w, w->toPlainText()); });
    } else if (auto* w = qobject_cast<QTextEdit*>(widget)) {
        connect(w, &QTextEdit::textChanged, this, [this, w] { write(w, w->toPlainText()); });
    } else {
        Q_ASSERT_X(false, "DataBinding::bind", "a kind of widget that cannot be bound");
    }
    load(entries_.last());
}

void DataBinding::unbind(QWidget* widget)
{
    if (!widget)
        return;
    const auto before = entries_.size();
    entries_.removeIf([widget](const Entry& e) { return e.widget == widget; });
    if (entries_.size() != before) {
        // This also drops the destroyed() connection made in bind(). The dataset stays watched;
        // its signals simply find no entry for this widget any more.
        disconnect(widget, nullptr, this, nullptr);
        for (QObject* child : widget->children()) // an editable combo's line edit
            disconnect(child, nullptr, this, nullptr);
    }
}

bool DataBinding::isBound(const QWidget* widget) const
{
    return entryOf(widget) != nullptr;
}

void DataBinding::watch(data::DataSet* ds)
{
    // Pointers of destroyed datasets have become null and are swept out here. Each live dataset is
    // connected once, however many widgets are bound to it.
    watched_.removeAll(QPointer<data::DataSet>());
    if (watched_.contains(QPointer<data::DataSet>(ds)))
        return;
    watched_.append(ds);
    connect(ds, &data::DataSet::scrolled, this, [this, ds] { refresh(ds); });
    connect(ds, &data::DataSet::rowsReset, this, [this, ds] { refresh(ds); });
    connect(ds, &data::DataSet::afterOpen, this, [this, ds] { refresh(ds); });
    connect(ds, &data::DataSet::dataChanged, this, [this, ds](int f) { refreshField(ds, f); });
    connect(ds, &QObject::destroyed, this, [this] {
        entries_.removeIf([](const Entry& e) { return e.dataSet.isNull(); });
    });
}

void DataBinding::refresh()
{
    for (const Entry& e : std::as_const(entries_))
        if (e.widget != writing_)
            load(e);
}

void DataBinding::refresh(data::DataSet* ds)
{
    for (const Entry& e : std::as_const(entries_))
        if (e.dataSet == ds && e.widget != writing_)
            load(e);
}

void DataBinding::refreshField(data::DataSet* ds, int field)
{
    // An index outside the field list names no single field, so the change is taken to concern the
    // whole row.
    if (field < 0 || field >= ds->fieldCount()) {
        refresh(ds);
        return;
    }
    // The signal carries an index while entries know names. Several widgets may show one field:
    // the one being typed in is skipped and the others follow it.
    const QString name = ds->fieldDefs()[field].name;
    for (const Entry& e : std::as_const(entries_))
        if (e.dataSet == ds && e.widget != writing_ && e.field.compare(name, Qt::CaseInsensitive) == 0)
            load(e);
}

QVariant DataBinding::checkedValue(const Entry& e) const
{
    if (e.options.checkedValue)
        return *e.options.checkedValue;
    const auto f = currentField(e.dataSet, e.field);
    return f && f->kind() == data::FieldKind::Boolean ? QVariant(true) : QVariant(1);
}

QVariant DataBinding::uncheckedValue(const Entry& e) const
{
    if (e.options.uncheckedValue)
        return *e.options.uncheckedValue;
    const auto f = currentField(e.dataSet, e.field);
    return f && f->kind() == data::FieldKind::Boolean ? QVariant(false) : QVariant(2);
}

// The pointer leads into entries_ and holds only until an entry is added or removed.
const DataBinding::Entry* DataBinding::entryOf(const QObject* widget) const
{
    for (const Entry& e : entries_)
        if (e.widget == widget)
            return &e;
    return nullptr;
}

void DataBinding::load(const Entry& e)
{
    QWidget* widget = e.widget;
    if (!widget)
        return;
    const auto f = currentField(e.dataSet, e.field);
    if (!f && e.dataSet && e.dataSet->isActive())
        tellMissingBoundField(widget, e.dataSet, e.field);
    // A record number of 0 or less means no current row; the widget is then shown empty, as it is
    // when the field is missing.
    const bool hasRow = f && e.dataSet->recNo() > 0;
    const QVariant value = hasRow ? f->value() : QVariant();
    // A counter and not a flag: a load that starts inside another must not lift the guard when it
    // ends.
    ++loading_;
    if (auto* w = qobject_cast<QCheckBox*>(widget)) {
        // Only the checked value ticks the box. With the defaults on a number field, 1 ticks it,
        // while 2, 0, null or no row leave it clear.
        w->setChecked(hasRow && !f->isNull() && sameStored(value, checkedValue(e)));
    } else if (auto* w = qobject_cast<QComboBox*>(widget)) {
        const QString key = hasRow ? f->asString().trimmed() : QString();
        int found = -1;
        // An empty key matches no item, even one whose own key is empty; otherwise the first match
        // wins.
        for (int i = 0; i < w->count() && !key.isEmpty(); ++i)
            if (comboKey(w, i) == key) {
                found = i;
                break;
            }
        w->setCurrentIndex(found);
        // A code missing from the list stays visible in an editable combo. Elsewhere the combo
        // goes blank, and the field keeps its code because nothing is written during a load.
        if (found < 0 && w->isEditable())
            w->setEditText(key);
    } else if (auto* w = qobject_cast<QDateTimeEdit*>(widget)) {
        const QDate d = hasRow ? f->asDate() : QDate();
        w->setDate(d.isValid() ? d : w->minimumDate());
    } else if (auto* w = qobject_cast<QDoubleSpinBox*>(widget)) {
        // Qt clamps a number outside the box's range. That changes only what is shown, since
        // write() ignores the signal here.
        w->setValue(hasRow ? f->asFloat() : 0.0);
    } else if (auto* w = qobject_cast<QSpinBox*>(widget)) {
        w->setValue(hasRow ? int(f->asInteger()) : 0);
    } else if (auto* w = qobject_cast<DateEdit*>(widget)) {
        w->setDate(hasRow ? f->asDate() : QDate());
    } else if (auto* w = qobject_cast<ValueEdit*>(widget)) {
        const bool empty = !hasRow || f->isNull();
        w->setValue(empty ? QVariant() : value, empty ? QString() : f->displayText());
    } else if (auto* w = qobject_cast<QLineEdit*>(widget)) {
        // The limit is set at loading because the field's size is known only from an open dataset.
        if (f && f->kind() == data::FieldKind::String && f->info().size > 0)
            w->setMaxLength(f->info().size);
        const QString text = hasRow ? f->displayText() : QString();
        // Setting the text moves the cursor and clears the undo history, so equal text is left
        // untouched; the memos below do the same.
        if (w->text() != text)
            w->setText(text);
    } else if (auto* w = qobject_cast<QPlainTextEdit*>(widget)) {
        const QString text = hasRow ? f->asString() : QString();
        if (w->toPlainText() != text)
            w->setPlainText(text);
    } else if (auto* w = qobject_cast<QTextEdit*>(widget)) {
        const QString text = hasRow ? f->asString() : QString();
        if (w->toPlainText() != text)
            w->setPlainText(text);
    }
    --loading_;
}

void DataBinding::write(QWidget* widget, const QVariant& value)
{
    if (loading_ > 0)
        return;
    const Entry* e = entryOf(widget);
    if (!e || !e->dataSet || !e->dataSet->isActive())
        return;
    data::DataSet* ds = e->dataSet;
    // Copied out of the entry, because edit() and setValue() may raise signals whose handlers bind
    // or unbind and so move the entries.
    const QString field = e->field;
    if (!ds->findField(field)) {
        tellMissingBoundField(widget, ds, field);
        return;
    }
    // Storing one value may change another bound widget, which writes in turn; the outer name is
    // put back so that the first widget stays protected until its own write ends.
    QWidget* const outer = writing_;
    writing_ = widget; // the widget being typed in is not reloaded under the user's hands
    // Only a row being browsed is put into edit state; a dataset in another state is left in it.
    if (ds->state() == data::DataSet::State::Browse)
        ds->edit();
    ds->setValue(field, value);
    writing_ = outer;
    // Sent after writing_ is restored, so a handler that calls refresh() reloads this widget too.
    // A value that was not stored sends nothing.
    emit edited(widget, field);
}

} // namespace vz
