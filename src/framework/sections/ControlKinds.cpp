#include "framework/sections/ControlKinds.h"

#include "framework/widgets/GridHelpers.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/ValueEdits.h"
#include "framework/widgets/WrappingCheckBox.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/FieldValues.h"
#include "platform/sql/SqlDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz::form {

namespace {

void common(QWidget* w, const ControlContext& ctx)
{
    w->setObjectName(ctx.name);
    if (!ctx.control.hint.isEmpty())
        w->setToolTip(ctx.control.hint);
    if (ctx.control.width > 0)
        w->setMaximumWidth(ctx.control.width);
}

void bindTo(QWidget* w, ControlContext& ctx)
{
    if (ctx.dataSet && !ctx.control.field.isEmpty())
        ctx.binding.bind(w, ctx.dataSet, ctx.control.field, ctx.control.bind);
}

// ---- Edit ----

MadeControl makeEdit(ControlContext& ctx)
{
    auto* w = new QLineEdit(ctx.parent);
    common(w, ctx);
    w->setReadOnly(ctx.control.readOnly);
    bindTo(w, ctx); // a text field's width becomes the edit's maximum length as it loads
    if (ctx.control.maxLength > 0)
        w->setMaxLength(ctx.control.maxLength);
    return {w, w};
}

QVariant readEdit(const QWidget* w, const Control&, const std::optional<data::FieldInfo>&)
{
    return static_cast<const QLineEdit*>(w)->text();
}

// ---- Memo ----

MadeControl makeMemo(ControlContext& ctx)
{
    auto* w = new QPlainTextEdit(ctx.parent);
    common(w, ctx);
    w->setReadOnly(ctx.control.readOnly);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setTabChangesFocus(true);
    bindTo(w, ctx);
    return {w, w};
}

QVariant readMemo(const QWidget* w, const Control&, const std::optional<data::FieldInfo>&)
{
    return static_cast<const QPlainTextEdit*>(w)->toPlainText();
}

// ---- Number ----

// The limits follow the field's width and decimals; a dataset opened after the window was built
// gives them then.
void configureNumber(NumberEdit* w, const Control& c, const std::optional<data::FieldInfo>& f)
{
    const bool fromTable = f && f->dbfType != 0; // database columns carry no width
    const bool integer = f && (f->kind == data::FieldKind::Integer || f->kind == data::FieldKind::SmallInt ||
                               f->kind == data::FieldKind::AutoInc);
    int decimals = c.decimals;
    if (decimals < 0)
        decimals = fromTable ? f->decimals : (integer ? 0 : -1);
    w->setLimits(fromTable ? f->size : 0, decimals, fromTable ? f : std::nullopt);
}

MadeControl makeNumber(ControlContext& ctx)
{
    auto* w = new NumberEdit(ctx.parent);
    common(w, ctx);
    w->setReadOnly(ctx.control.readOnly);
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    configureNumber(w, ctx.control, ctx.field);
    if (ctx.dataSet) {
        const Control c = ctx.control;
        data::DataSet* ds = ctx.dataSet;
        QObject::connect(ds, &data::DataSet::afterOpen, w, [w, c, ds] {
            std::optional<data::FieldInfo> f;
            if (auto fld = ds->findField(c.field))
                f = fld->info();
            configureNumber(w, c, f);
        });
    }
    bindTo(w, ctx);
    return {w, w};
}

QVariant readNumber(const QWidget* w, const Control&, const std::optional<data::FieldInfo>&)
{
    return static_cast<const NumberEdit*>(w)->value();
}

// ---- Date ----

MadeControl makeDate(ControlContext& ctx)
{
    auto* w = new DateEdit(ctx.parent);
    common(w, ctx);
    w->setReadOnly(ctx.control.readOnly);
    bindTo(w, ctx);
    return {w, w};
}

QVariant readDate(const QWidget* widget, const Control&, const std::optional<data::FieldInfo>&)
{
    const QDate d = static_cast<const DateEdit*>(widget)->date();
    return d.isValid() ? QVariant(d) : QVariant();
}

// ---- Check ----

MadeControl makeCheck(ControlContext& ctx)
{
    // A flag worded at length wraps its caption.
    QCheckBox* w = checkBox(ctx.name, ctx.control.label, ctx.parent);
    common(w, ctx);
    if (ctx.control.readOnly) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
    }
    bindTo(w, ctx);
    return {w, w};
}

QVariant readCheck(const QWidget* w, const Control& c, const std::optional<data::FieldInfo>& f)
{
    const bool logical = f && f->kind == data::FieldKind::Boolean;
    if (static_cast<const QCheckBox*>(w)->isChecked())
        return c.bind.checkedValue ? *c.bind.checkedValue : (logical ? QVariant(true) : QVariant(1));
    return c.bind.uncheckedValue ? *c.bind.uncheckedValue : (logical ? QVariant(false) : QVariant(2));
}

// ---- ClassifierCombo ----

MadeControl makeCombo(ControlContext& ctx)
{
    auto* w = new QComboBox(ctx.parent);
    common(w, ctx);
    w->setEnabled(!ctx.control.readOnly);
    if (ctx.reference) {
        // A window that cannot read its classifier still opens: the user is told why.
        try {
            for (const auto& [kd, nu] : readClassifier(*ctx.reference, ctx.control.classifier))
                w->addItem(nu, kd);
        } catch (const PlatformError& e) {
            msg::error(ctx.parent, e.message());
        }
    }
    bindTo(w, ctx); // loading picks the item whose kd the field holds
    return {w, w};
}

QVariant readCombo(const QWidget* widget, const Control&, const std::optional<data::FieldInfo>&)
{
    const auto* w = static_cast<const QComboBox*>(widget);
    return w->currentIndex() < 0 ? QVariant() : w->currentData();
}

// ---- Grid ----

using Choices = QList<std::pair<QVariant, QString>>;

// `a` a choice's code, `b` a stored value; a code with letters that code page 866 lacks comes
// back from its table with their nearest plain letters.
bool sameCode(const QVariant& a, const QVariant& b)
{
    const QString code = a.toString().trimmed();
    const QString stored = b.toString().trimmed();
    return code == stored || codepage::fitCp866(code) == stored;
}

// A grid column whose cell holds a code: the cell shows the code's text and edits it with a
// drop-down of the texts, storing the chosen code.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    ChoiceDelegate(Choices choices, QObject* parent) : QStyledItemDelegate(parent), choices_(std::move(choices)) {}

    // The list offered from now on; the names of those offered before still show their codes.
    void setChoices(Choices choices)
    {
        earlier_ += choices_;
        choices_ = std::move(choices);
    }

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        for (const Choices* list : {&choices_, &earlier_})
            for (const auto& [code, text] : *list)
                if (sameCode(code, value))
                    return text;
        return value.toString(); // a code the list lacks is shown as it is
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(u"cbChoice"_s);
        for (const auto& [code, text] : choices_)
            box->addItem(text, code);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        const QVariant stored = index.data(Qt::EditRole);
        box->setCurrentIndex(-1);
        for (int i = 0; i < box->count(); ++i)
            if (sameCode(box->itemData(i), stored))
                box->setCurrentIndex(i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* box = static_cast<QComboBox*>(editor);
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData(), Qt::EditRole);
    }

private:
    Choices choices_;
    Choices earlier_;
};

// The cells of dates and numbers take what is typed as the date and number boxes do: exactly that
// value, or refused with a message. Other cells edit as the grid edits them.
class FieldDelegate final : public QStyledItemDelegate {
public:
    // A column with a mask shows its numbers by it.
    explicit FieldDelegate(QObject* parent, QString mask = {}) : QStyledItemDelegate(parent), mask_(std::move(mask)) {}

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        if (!mask_.isEmpty())
            if (const auto number = fmt::ParseNumber(value.toString()))
                return fmt::FormatFloat(mask_, *number);
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto f = fieldAt(index);
        switch (f ? defaultKind(*f) : Kind::Edit) {
        case Kind::Date: return new DateEdit(parent);
        case Kind::Number: {
            auto* w = new NumberEdit(parent);
            w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            configureNumber(w, Control{}, f);
            return w;
        }
        default: {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            // A text cell takes no more than its field keeps, as a text box does.
            if (auto* line = qobject_cast<QLineEdit*>(editor); line && f && f->kind == data::FieldKind::String
                                                               && f->size > 0)
                line->setMaxLength(f->size);
            return editor;
        }
        }
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* date = qobject_cast<DateEdit*>(editor))
            date->setDate(index.data(Qt::EditRole).toDate());
        else if (auto* number = qobject_cast<NumberEdit*>(editor))
            number->setValue(index.data(Qt::EditRole), index.data(Qt::DisplayRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // A text the editor refuses leaves the cell as it was: the editor tells why when it loses
    // the focus, which may be after the view has taken the cell's value.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* value = qobject_cast<ValueEdit*>(editor)) {
            if (value->readsAsValue())
                model->setData(index, value->value(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
    // Escape closes the cell without its text: the editor leaving the focus then refuses nothing.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            if (auto* value = qobject_cast<ValueEdit*>(object))
                value->revert();
        return QStyledItemDelegate::eventFilter(object, event);
    }
    // The view frees the editor it closes; one closed while its refusal's box is up goes once the
    // box is answered, since the box's own handler is still running in it.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* value = qobject_cast<ValueEdit*>(editor))
            value->release();
        else
            QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    QString mask_;

    static std::optional<data::FieldInfo> fieldAt(const QModelIndex& index)
    {
        const auto* model = qobject_cast<const data::DataSetModel*>(index.model());
        const int f = model ? model->fieldOfColumn(index.column()) : -1;
        if (f < 0)
            return std::nullopt;
        return model->dataSet()->fieldDefs()[f];
    }
};

// The drop-down of a column: its fixed texts, or its classifier's rows read now. A window
// that cannot read its classifier still opens, showing the codes: the user is told why.
std::optional<Choices> columnChoices(const GridColumn& c, data::SqlConnection* reference, QWidget* parent)
{
    Choices out;
    for (const auto& [code, text] : c.choices)
        out.append({code, text});
    if (!c.classifier.isEmpty() && reference) {
        try {
            out += readClassifier(*reference, c.classifier, c.kdLike, c.kdNotLike, c.ids);
        } catch (const PlatformError& e) {
            msg::error(parent, e.message());
        }
    }
    if (c.choices.isEmpty() && c.classifier.isEmpty())
        return std::nullopt;
    return out;
}

// A classifier column that follows another: a value entered in that column refills its list.
void followColumn(const ControlContext& ctx, int column, ChoiceDelegate* delegate, data::DataSetModel* model,
                  const std::shared_ptr<QString>& last)
{
    const GridColumn& c = ctx.control.columns[column];
    if (c.follows.isEmpty() || c.classifier.isEmpty() || !ctx.reference)
        return;
    int source = -1;
    for (int i = 0; i < ctx.control.columns.size(); ++i)
        if (ctx.control.columns[i].field.compare(c.follows, Qt::CaseInsensitive) == 0)
            source = i;
    if (source < 0)
        return;
    data::SqlConnection* reference = ctx.reference;
    QWidget* parent = ctx.parent;
    // The grid and the dataset both report one entry: the list is read once per value.
    QObject::connect(model, &QAbstractItemModel::dataChanged, delegate,
                     [=, table = c.classifier, like = c.followLike](const QModelIndex& from, const QModelIndex& to) {
                         if (from.column() != source || to.column() != source || from.row() != to.row())
                             return;
                         const QString value = from.data(Qt::EditRole).toString().trimmed();
                         if (value.isEmpty() || value == *last)
                             return;
                         *last = value; // a list that cannot be read is told once too
                         try {
                             delegate->setChoices(readClassifier(*reference, table, {like.arg(value)}));
                         } catch (const PlatformError& e) {
                             msg::error(parent, e.message());
                         }
                     });
}

// A classifier column's drop-down, and the value of the column it follows that last narrowed it.
struct ShownList {
    GridColumn column;
    ChoiceDelegate* delegate;
    std::shared_ptr<QString> narrowedBy;
};

// What a grid does each time its window is shown: the titles of the columns over those of its
// design, and the classifier lists read anew (a list narrowed by the column it follows is whole
// again; the first showing takes the lists the building has just read).
class ShownTitles final : public QObject {
public:
    ShownTitles(QTableView* view, data::DataSetModel* model, QList<GridColumn> columns, QList<ShownList> lists,
                data::SqlConnection* reference)
        : QObject(view), view_(view), model_(model), columns_(std::move(columns)), lists_(std::move(lists)),
          reference_(reference)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        for (const GridColumn& c : columns_)
            if (!c.shownCaption.isEmpty())
                model_->setColumnCaption(c.field, QString(c.shownCaption).replace(u'|', u'\n'));
        if (shown_ && reference_)
            for (const ShownList& l : lists_)
                if (!l.column.classifier.isEmpty())
                    if (const auto choices = columnChoices(l.column, reference_, view_)) {
                        l.delegate->setChoices(*choices);
                        l.narrowedBy->clear();
                    }
        shown_ = true;
        return false;
    }

private:
    QTableView* view_;
    data::DataSetModel* model_;
    QList<GridColumn> columns_;
    QList<ShownList> lists_;
    data::SqlConnection* reference_;
    bool shown_ = false;
};

QToolButton* moveButton(bool down, data::DataSet* ds, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(down ? MoveDownButton : MoveUpButton));
    b->setToolTip(moveButtonHint(down));
    b->setArrowType(down ? Qt::DownArrow : Qt::UpArrow);
    QObject::connect(b, &QToolButton::clicked, b, [ds, down] { MoveRecord(*ds, down); });
    return b;
}

QToolButton* copyButton(data::DataSet* ds, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(CopyButton));
    b->setToolTip(copyButtonHint());
    b->setText(u"+"_s);
    QObject::connect(b, &QToolButton::clicked, b, [ds, parent] {
        if (!ds->isActive() || ds->isEmpty())
            return;
        // The rows typed so far go into the report folder's table first; the save replaces it later.
        try {
            if (ds->state() != data::DataSet::State::Browse)
                ds->post();
            ds->applyUpdates();
        } catch (const PlatformError& e) {
            msg::error(parent, e.message());
            return;
        }
        DuplicateRecord(*ds);
    });
    return b;
}

// The row buttons act on a current row: they are enabled only while the table has one.
void followRows(const QList<QToolButton*>& buttons, data::DataSet* ds, QObject* owner)
{
    const auto update = [buttons, ds] {
        const bool rows = ds->isActive() && !ds->isEmpty();
        for (QToolButton* b : buttons)
            b->setEnabled(rows);
    };
    for (auto signal : {&data::DataSet::afterOpen, &data::DataSet::beforeClose, &data::DataSet::rowsReset,
                        &data::DataSet::newRecord, &data::DataSet::stateChanged, &data::DataSet::scrolled})
        QObject::connect(ds, signal, owner, update);
    QObject::connect(ds, &data::DataSet::dataChanged, owner, update);
    update();
}

// The navigators' and the row buttons act on a dataset, which knows nothing of a grid's cell still
// being typed (the grid would close the cell's editor under the button's change and put the text
// into another row, or lose it): pressing one first ends the typing as leaving the cell does, the
// value taken into its own row or refused with its message.
void endTypingFirst(const QList<QToolButton*>& buttons)
{
    for (QToolButton* b : buttons)
        QObject::connect(b, &QToolButton::pressed, b, [] {
            QWidget* typing = QApplication::focusWidget();
            for (QWidget* w = typing ? typing->parentWidget() : nullptr; w; w = w->parentWidget())
                if (auto* grid = qobject_cast<QAbstractItemView*>(w)) {
                    grid->setFocus();
                    return;
                }
        });
}

MadeControl makeGrid(ControlContext& ctx)
{
    auto* box = new QWidget(ctx.parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QTableView(box);
    common(view, ctx);
    layout->addWidget(view, 1);
    if (!ctx.dataSet)
        return {box, view};

    data::DataSet* ds = ctx.dataSet;
    auto* model = new data::DataSetModel(ds, view);
    QList<data::DataSetModel::Column> columns;
    for (const GridColumn& c : ctx.control.columns) {
        QString caption = c.caption;
        caption.replace(u'|', u'\n'); // the levels of a title as lines of the header
        columns.append({c.field, caption});
    }
    model->setColumns(columns);
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setItemDelegate(new FieldDelegate(view));
    // Long titles wrap onto several lines of the header.
    view->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    for (int i = 0; i < ctx.control.columns.size(); ++i)
        if (!ctx.control.columns[i].mask.isEmpty())
            view->setItemDelegateForColumn(i, new FieldDelegate(view, ctx.control.columns[i].mask));
    QList<ShownList> lists;
    for (int i = 0; i < ctx.control.columns.size(); ++i)
        if (const auto choices = columnChoices(ctx.control.columns[i], ctx.reference, ctx.parent)) {
            auto* delegate = new ChoiceDelegate(*choices, view);
            view->setItemDelegateForColumn(i, delegate);
            lists.append({ctx.control.columns[i], delegate, std::make_shared<QString>()});
            followColumn(ctx, i, delegate, model, lists.last().narrowedBy);
        }
    new ShownTitles(view, model, ctx.control.columns, std::move(lists), ctx.reference);
    if (ctx.control.readOnly)
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < ctx.control.columns.size(); ++i)
        if (ctx.control.columns[i].width > 0)
            view->setColumnWidth(i, ctx.control.columns[i].width);

    // The grid's current row is the dataset's cursor, both ways.
    auto showCursor = [view, model, ds] {
        if (!ds->isActive() || ds->recNo() <= 0)
            return;
        const int row = ds->recNo() - 1;
        if (view->currentIndex().row() != row)
            view->setCurrentIndex(model->index(row, qMax(0, view->currentIndex().column())));
    };
    QObject::connect(ds, &data::DataSet::scrolled, view, showCursor);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, showCursor);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [ds](const QModelIndex& current) {
                         if (current.isValid() && ds->isActive() && ds->recNo() != current.row() + 1)
                             ds->setRecNo(current.row() + 1);
                     });
    showCursor();

    if (ctx.control.navigator == 0 && !ctx.control.moveButtons && !ctx.control.copyButton)
        return {box, view};
    auto* bar = new QHBoxLayout;
    if (ctx.control.navigator != 0) {
        auto* nav = new DbNavigator(box);
        const QString suffix = ctx.name.startsWith(u"DBGrid"_s) ? ctx.name.mid(6) : u"_"_s + ctx.name;
        nav->setObjectName(u"DBNavigator"_s + suffix);
        nav->setVisibleButtons(DbNavigator::Buttons(ctx.control.navigator));
        nav->setDataSet(ds);
        bar->addWidget(nav);
        endTypingFirst(nav->findChildren<QToolButton*>());
    }
    QList<QToolButton*> rowButtons;
    if (ctx.control.moveButtons)
        rowButtons << moveButton(false, ds, box) << moveButton(true, ds, box);
    if (ctx.control.copyButton)
        rowButtons << copyButton(ds, box);
    for (QToolButton* b : rowButtons)
        bar->addWidget(b);
    endTypingFirst(rowButtons);
    if (ctx.control.copyButton || ctx.control.moveWhileRows)
        followRows(rowButtons, ds, box);
    bar->addStretch();
    layout->addLayout(bar);
    return {box, view};
}

QVariant readNothing(const QWidget*, const Control&, const std::optional<data::FieldInfo>&)
{
    return {};
}

// ---- Label ----

MadeControl makeLabel(ControlContext& ctx)
{
    auto* w = new QLabel(ctx.control.label, ctx.parent);
    if (!ctx.name.isEmpty())
        w->setObjectName(ctx.name);
    w->setWordWrap(true);
    if (!ctx.control.hint.isEmpty())
        w->setToolTip(ctx.control.hint);
    return {w, w};
}

// ---- Heading ----

MadeControl makeHeading(ControlContext& ctx)
{
    auto* w = new QLabel(ctx.control.label, ctx.parent);
    w->setObjectName(ctx.name.isEmpty() ? u"lblHeading"_s : ctx.name);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    w->setAlignment(Qt::AlignCenter);
    w->setWordWrap(true);
    return {w, w};
}

// ---- Choice ----

MadeControl makeChoice(ControlContext& ctx)
{
    auto* w = new QComboBox(ctx.parent);
    common(w, ctx);
    w->setEnabled(!ctx.control.readOnly);
    for (const auto& [value, text] : ctx.control.choices)
        w->addItem(text, value);
    bindTo(w, ctx); // loading picks the item whose value the field holds
    return {w, w};
}

// ---- Button ----

MadeControl makeButton(ControlContext& ctx)
{
    auto* w = new QPushButton(ctx.control.label, ctx.parent);
    common(w, ctx);
    // Enter in an edit must not press it.
    w->setAutoDefault(false);
    return {w, w};
}

// ---- the shapes that hold controls; the builder lays out what they hold ----

MadeControl makeGroup(ControlContext& ctx)
{
    auto* w = new QGroupBox(ctx.control.label, ctx.parent);
    common(w, ctx);
    new QVBoxLayout(w);
    return {w, w};
}

MadeControl makeRow(ControlContext& ctx)
{
    auto* w = new QWidget(ctx.parent);
    common(w, ctx);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    return {w, w};
}

MadeControl makePages(ControlContext& ctx)
{
    auto* w = new QTabWidget(ctx.parent);
    common(w, ctx);
    return {w, w};
}

MadeControl makePage(ControlContext& ctx)
{
    auto* w = new QWidget(ctx.parent);
    common(w, ctx);
    new QVBoxLayout(w);
    return {w, w};
}

// ---- Navigator ----

MadeControl makeNavigator(ControlContext& ctx)
{
    auto* nav = new DbNavigator(ctx.parent);
    nav->setObjectName(ctx.name);
    nav->setVisibleButtons(DbNavigator::Buttons(ctx.control.navigator));
    nav->setDataSet(ctx.dataSet);
    endTypingFirst(nav->findChildren<QToolButton*>());
    if (!ctx.control.hint.isEmpty())
        nav->setToolTip(ctx.control.hint);
    return {nav, nav};
}

const ControlKind kKinds[] = {
    // Auto is resolved before a kind is looked up; Edit stands in for it.
    {"Auto", false, false, makeEdit, readEdit},
    {"Edit", false, false, makeEdit, readEdit},
    {"Memo", true, false, makeMemo, readMemo},
    {"Number", false, false, makeNumber, readNumber},
    {"Date", false, false, makeDate, readDate},
    {"Check", false, true, makeCheck, readCheck},
    {"ClassifierCombo", false, false, makeCombo, readCombo},
    {"Grid", true, false, makeGrid, readNothing},
    {"Label", false, true, makeLabel, readNothing},
    {"Heading", false, true, makeHeading, readNothing},
    {"Choice", false, false, makeChoice, readCombo},
    {"Button", false, true, makeButton, readNothing},
    {"Group", false, true, makeGroup, readNothing},
    {"Row", false, false, makeRow, readNothing},
    {"Pages", true, true, makePages, readNothing},
    {"Page", true, true, makePage, readNothing},
    {"Navigator", false, true, makeNavigator, readNothing},
};
static_assert(std::size(kKinds) == size_t(Kind::Navigator) + 1, "one registry entry per kind");

} // namespace

const ControlKind& controlKind(Kind kind)
{
    return kKinds[size_t(kind)];
}

Kind defaultKind(const data::FieldInfo& field)
{
    switch (field.kind) {
    case data::FieldKind::Memo: return Kind::Memo;
    case data::FieldKind::Float:
    case data::FieldKind::Integer:
    case data::FieldKind::SmallInt:
    case data::FieldKind::AutoInc: return Kind::Number;
    case data::FieldKind::Boolean: return Kind::Check;
    case data::FieldKind::Date:
    case data::FieldKind::DateTime: return Kind::Date;
    default: return Kind::Edit;
    }
}

Kind resolveKind(const Control& control, const std::optional<data::FieldInfo>& field)
{
    if (control.kind != Kind::Auto)
        return control.kind;
    return field ? defaultKind(*field) : Kind::Edit;
}

QString moveButtonHint(bool down)
{
    return down ? u"Перемістити запис вниз"_s : u"Перемістити запис вгору"_s;
}

QString copyButtonHint()
{
    return u"Скопіювати запис"_s;
}

QList<std::pair<QVariant, QString>> readClassifier(data::SqlConnection& connection, const QString& table,
                                                   const QStringList& kdLike, const QStringList& kdNotLike,
                                                   const std::optional<std::pair<int, int>>& ids)
{
    if (!connection.isOpen())
        connection.open();
    QString known;
    for (const QString& t : connection.database().tables())
        if (t.compare(table, Qt::CaseInsensitive) == 0) {
            known = t;
            break;
        }
    if (known.isEmpty())
        throw PlatformError(u"Довідник не містить таблиці \"%1\""_s.arg(table));

    data::DataSet ds(u"adoqClassifier"_s);
    ds.setConnection(&connection);
    QString sql = u"select kd, nu from "_s + sql::quoteIdentifier(known);
    QVariantList patterns;
    QStringList alternatives;
    for (const QString& like : kdLike) {
        alternatives << u"(kd like ?)"_s;
        patterns << QVariant(like);
    }
    QStringList conditions;
    if (!alternatives.isEmpty())
        conditions << u"("_s + alternatives.join(u" or "_s) + u")"_s;
    for (const QString& unlike : kdNotLike) {
        conditions << u"(kd not like ?)"_s;
        patterns << QVariant(unlike);
    }
    if (ids) {
        conditions << u"(id >= ?) and (id <= ?)"_s;
        patterns << QVariant(ids->first) << QVariant(ids->second);
    }
    if (!conditions.isEmpty())
        sql += u" where "_s + conditions.join(u" and "_s);
    ds.setCommandText(sql);
    ds.setParameters(patterns);
    ds.open();
    QList<std::pair<QVariant, QString>> rows;
    for (int r = 0; r < ds.recordCount(); ++r)
        rows.append({ds.rowValue(r, 0), ds.rowValue(r, 1).toString().trimmed()});
    ds.close();
    return rows;
}

} // namespace vz::form
