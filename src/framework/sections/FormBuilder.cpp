/*
 * Turns the description of a form into a live window. FormBuilder makes each control through the
 * functions of its kind, registers it in the FormView, connects it to its dataset and lays it out,
 * going down through groups, pages and rows. The FormView belongs to the window and so outlasts
 * the builder; it finds widgets by name and keeps the value each field was loaded with, to tell
 * real changes. build() fixes the order: controls, buttons, handlers by name, showing the parts,
 * and last the size and place, which depend on all that came before.
 */
#include "framework/sections/FormBuilder.h"

#include "framework/data/DataModule.h"
#include "framework/widgets/WrappingCheckBox.h"
#include "platform/data/FieldValues.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::form {

// ---- sources and help ----

FormSources FormSources::of(const ReportDataModule& module)
{
    // The returned function keeps the module's address, so the module must outlive these sources
    // and everything built from them.
    const ReportDataModule* m = &module;
    return {[m](const QString& name) { return m->ds(name); }, module.adocReference};
}

namespace {
// One handler serves the whole program; it is created at first use and stays empty until one is
// set.
HelpHandler& helpHandler()
{
    static HelpHandler handler;
    return handler;
}
} // namespace

// The previous handler is returned so that a caller can put it back later.
HelpHandler setSectionHelpHandler(HelpHandler handler)
{
    HelpHandler old = std::move(helpHandler());
    helpHandler() = std::move(handler);
    return old;
}

void showSectionHelp(int topic, QWidget* from)
{
    if (helpHandler())
        helpHandler()(topic, from);
}

namespace {

// F1 anywhere in the window presses its help button. The key reaches the window from whichever
// of its controls has the focus, so it works whether or not the window is the active one.
class HelpKey final : public QObject {
public:
    // The filter is a child of the button, so the two go together and button_ does not outlive its
    // target while the window lives on.
    HelpKey(QToolButton* button, QWidget* window) : QObject(button), button_(button)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(e)->matches(QKeySequence::HelpContents))
            return false;
        // The key is consumed even when the button is disabled, in which case click() does
        // nothing.
        button_->click();
        return true;
    }

private:
    QToolButton* button_;
};

} // namespace

// ---- the view ----

FormView::FormView(QObject* parent) : QObject(parent)
{
    // The binding reports only changes made in the widget, never its own loading, so `touched`
    // means that the widget was changed since the last snapshot.
    connect(&binding_, &DataBinding::edited, this, [this](QWidget* w, const QString& field) {
        for (Tracked& t : tracked_)
            if (t.widget == w)
                t.touched = true;
        emit edited(field);
    });
}

FormView::~FormView() = default;

// A window may hold several views, one for each builder used on it; their controls are joined into
// one list.
QList<BoundControl> FormView::boundControlsOf(const QObject& window)
{
    QList<BoundControl> all;
    for (const FormView* v : window.findChildren<FormView*>())
        all += v->bound_;
    return all;
}

void FormView::add(const QString& name, QWidget* w)
{
    // Keys are lower-cased, which makes the lookup in widget() blind to case. A second widget of
    // the same name takes the place of the first.
    if (!name.isEmpty() && w)
        widgets_.insert(name.toLower(), w);
}

QWidget* FormView::widget(const QString& name) const
{
    return widgets_.value(name.toLower());
}

QStringList FormView::names() const
{
    QStringList out;
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        if (it.value())
            out << it.value()->objectName();
    // The names are given as the widgets spell them, not as the lower-cased keys, and entries
    // without a widget are passed over.
    out.sort();
    return out;
}

bool FormView::refillChoices(const QString& name, const QList<std::pair<QVariant, QString>>& items,
                             data::DataSet* dataSet)
{
    auto* box = widgetAs<QComboBox>(name);
    if (!box)
        return false;
    {
        // Clearing and filling the box moves its current index, and the binding would write that
        // into the row as if the user had chosen it.
        const QSignalBlocker block(box);
        box->clear();
        for (const auto& [kd, nu] : items)
            box->addItem(nu, kd.toString().trimmed());
    }
    // Clearing lost the selection, so the stored value is looked up again among the new items.
    // This waits until the box may signal again and reloads the dataset's other widgets too.
    binding_.refresh(dataSet);
    return true;
}

// Which signal counts depends on the widget: a click, a choice made by the user in a combo, or a
// double click in a list or grid. An unknown name or another sort of widget gives false. The
// connection hangs on the widget and ends with it.
bool FormView::on(const QString& name, std::function<void()> handler)
{
    QWidget* w = widget(name);
    auto run = [handler = std::move(handler)] { handler(); };
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::clicked, b, run);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::activated, c, run);
    else if (auto* v = qobject_cast<QAbstractItemView*>(w))
        connect(v, &QAbstractItemView::doubleClicked, v, run);
    else
        return false;
    return true;
}

void FormView::track(const Control& c, QWidget* w, data::DataSet* ds)
{
    tracked_.append({c, w, ds, {}, false});
    if (!watched_.contains(QPointer<data::DataSet>(ds))) {
        watched_.append(ds);
        // A new row under the widgets is a load: the loaded values are taken afresh.
        auto again = [this, ds] { snapshot(ds); };
        // The dataset's dataChanged is not among these signals: a snapshot taken on each edit
        // would make the edited value its own starting point, and differs() would never see a
        // change.
        connect(ds, &data::DataSet::afterOpen, this, again);
        connect(ds, &data::DataSet::scrolled, this, again);
        connect(ds, &data::DataSet::rowsReset, this, again);
    }
    // This clears the `touched` mark of every control on the dataset, so controls are to be added
    // before the user edits the row.
    snapshot(ds);
}

void FormView::snapshot(data::DataSet* ds)
{
    // Without a current row the loaded values stay empty, and an old row's values are not carried
    // over.
    const bool hasRow = ds && ds->isActive() && ds->recNo() > 0;
    for (Tracked& t : tracked_) {
        if (t.dataSet != ds)
            continue;
        t.touched = false;
        t.loaded = QVariant();
        if (hasRow)
            if (const auto f = ds->findField(t.control.field))
                t.loaded = f->value();
    }
}

// Only the field's name is compared, not its dataset; where two controls share a name, the one
// tracked first answers.
const FormView::Tracked* FormView::tracked(const QString& field) const
{
    for (const Tracked& t : tracked_)
        if (t.control.field.compare(field, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::optional<data::FieldInfo> FormView::fieldOf(const Tracked& t)
{
    if (t.dataSet && t.dataSet->isActive())
        if (const auto f = t.dataSet->findField(t.control.field))
            return f->info();
    return std::nullopt;
}

QVariant FormView::loadedValue(const QString& field) const
{
    const Tracked* t = tracked(field);
    return t ? t->loaded : QVariant();
}

QVariant FormView::editedValue(const QString& field) const
{
    const Tracked* t = tracked(field);
    if (!t || !t->widget)
        return {};
    // Read from the widget and not from the dataset, so it gives what the window shows at this
    // moment.
    return controlKind(t->control.kind).read(t->widget, t->control, fieldOf(*t));
}

// Being touched is necessary but not enough. A field loaded with 5, changed to 6 and typed back to
// 5 is touched but does not differ, because both values are brought to the field's kind and
// compared as text.
bool FormView::differs(const QString& field) const
{
    const Tracked* t = tracked(field);
    if (!t || !t->touched || !t->widget)
        return false;
    const auto f = fieldOf(*t);
    // While the dataset is closed its field's kind is unknown and both values are compared as
    // Other.
    const data::FieldKind kind = f ? f->kind : data::FieldKind::Other;
    const QVariant a = data::values::normalize(kind, t->loaded);
    const QVariant b = data::values::normalize(kind, editedValue(field));
    return data::values::asString(kind, a) != data::values::asString(kind, b);
}

bool FormView::isModified() const
{
    for (const Tracked& t : tracked_)
        if (differs(t.control.field))
            return true;
    return false;
}

// ---- the builder ----

FormBuilder::FormBuilder(QWidget& form, FormSources sources) : form_(form), sources_(std::move(sources)) {}

FormView& FormBuilder::view()
{
    // Created at first need as a child of the window, which owns it; later calls return the same
    // view.
    if (!view_)
        view_ = new FormView(&form_);
    return *view_;
}

data::DataSet* FormBuilder::dataSetOf(const Control& c, const QString& defaultDataSet) const
{
    // A control's own dataset goes before the one handed down by its container.
    const QString name = c.dataSet.isEmpty() ? defaultDataSet : c.dataSet;
    if (name.isEmpty() || !sources_.dataSet)
        return nullptr;
    return sources_.dataSet(name);
}

QWidget* FormBuilder::control(const Control& c, const QString& defaultDataSet, QWidget* parent)
{
    return make(c, defaultDataSet, parent).outer;
}

FormBuilder::Built FormBuilder::make(const Control& c, const QString& defaultDataSet, QWidget* parent)
{
    // A control without a field shows what the window puts into it; only a grid or a navigator
    // needs its dataset then.
    const bool bound = !c.field.isEmpty() || c.kind == Kind::Grid || c.kind == Kind::Navigator;
    data::DataSet* ds = bound ? dataSetOf(c, defaultDataSet) : nullptr;
    Q_ASSERT_X(ds || !bound, "FormBuilder::control", "a control without its dataset");
    std::optional<data::FieldInfo> field;
    if (ds && !c.field.isEmpty())
        if (const auto f = ds->findField(c.field))
            field = f->info();
    Control resolved = c;
    // The declared kind may give way to one chosen from the field, so everything below works with
    // `resolved` and not with `c`.
    resolved.kind = resolveKind(c, field);

    QString name = c.name;
    // Unnamed controls take the name of their field. Grids are numbered in the order they are made
    // ("DBGrid1", "DBGrid2"), and a grid with its own name uses up no number.
    if (name.isEmpty())
        name = resolved.kind == Kind::Grid        ? u"DBGrid%1"_s.arg(++grids_)
               : resolved.kind == Kind::Navigator ? u"DBNavigator_"_s + (c.dataSet.isEmpty() ? defaultDataSet : c.dataSet)
                                                  : c.field;

    ControlContext ctx{resolved, name, ds, field, sources_.reference, parent, view().binding()};
    // Two widgets may come back: `widget` is the one that holds the value and is registered,
    // `outer` the one that goes into the layout.
    const MadeControl made = controlKind(resolved.kind).make(ctx);
    view().add(name, made.widget);
    // A grid has no single value to compare, so it is listed among the bound controls but not
    // tracked.
    if (ds && !c.field.isEmpty() && resolved.kind != Kind::Grid)
        view().track(resolved, made.widget, ds);
    if (ds && (!c.field.isEmpty() || resolved.kind == Kind::Grid))
        view().bound_.append({resolved, ds});
    // The first heading counts. When build() has already placed the form's own heading, a heading
    // among the controls does not replace it.
    if (resolved.kind == Kind::Heading && !view().heading_)
        view().heading_ = qobject_cast<QLabel*>(made.widget);
    // The children inherit this container's dataset, or the one it inherited itself.
    if (holdsControls(resolved.kind))
        fill(resolved, made.widget, c.dataSet.isEmpty() ? defaultDataSet : c.dataSet);
    return {made.outer, made.widget, resolved.kind};
}

void FormBuilder::fill(const Control& c, QWidget* box, const QString& defaultDataSet)
{
    if (c.kind == Kind::Pages) {
        // The cast is unchecked: the kind for pages must make a QTabWidget, just as the other
        // containers below must come with a box layout.
        auto* tabs = static_cast<QTabWidget*>(box);
        for (const Control& page : c.controls) {
            Q_ASSERT_X(page.kind == Kind::Page, "FormBuilder::fill", "a set of pages holds pages");
            tabs->addTab(make(page, defaultDataSet, tabs).outer, page.label);
        }
        return;
    }
    if (c.kind == Kind::Row) {
        // Side by side, each after its label; the first that takes the focus takes the row's.
        auto* line = static_cast<QBoxLayout*>(box->layout());
        for (const Control& child : c.controls) {
            const Built b = make(child, defaultDataSet, box);
            if (QLabel* label = sideLabel(child, b, box))
                line->addWidget(label);
            line->addWidget(b.outer, controlKind(b.kind).fills ? 1 : 0);
            if (!box->focusProxy() && b.widget->focusPolicy() != Qt::NoFocus)
                box->setFocusProxy(b.widget);
        }
        // The spare width gathers at the end, so the controls stay together at the start of the
        // row.
        line->addStretch();
        return;
    }
    // A group or a page: rows of controls; a page keeps them at its top.
    auto* column = static_cast<QBoxLayout*>(box->layout());
    // The controls are added first, as the left side of the condition. The stretch is left out
    // when one of them fills the page, since the two would share the free height.
    if (!addControls(*column, c.controls, defaultDataSet, box) && c.kind == Kind::Page)
        column->addStretch();
}

// Gives null when the kind shows its caption itself or there is none; callers then place the
// control without a label.
QLabel* FormBuilder::sideLabel(const Control& c, const Built& b, QWidget* parent)
{
    if (controlKind(b.kind).ownsLabel || c.label.isEmpty())
        return nullptr;
    QString name = c.labelName;
    if (name.isEmpty()) {
        // A composite control hands its focus to an inner widget, and the label is named after
        // that one: an inner "X" gives "lblX".
        const QWidget* named = b.widget->focusProxy() ? b.widget->focusProxy() : b.widget;
        if (!named->objectName().isEmpty())
            name = u"lbl"_s + named->objectName();
    }
    auto* label = new QLabel(c.label, parent);
    label->setObjectName(name);
    if (c.boldLabel) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // Short captions keep to one line.
    label->setWordWrap(c.label.size() > OneLineCaption);
    label->setBuddy(b.widget);
    return label;
}

// Neighbouring controls share one form layout, so their labels line up; a control that fills ends
// it. Two edits, a grid and another edit give a form layout, the grid, and a second form layout.
// The result tells whether any control took the free height.
bool FormBuilder::addControls(QBoxLayout& layout, const QList<Control>& controls, const QString& defaultDataSet,
                              QWidget* parent)
{
    QFormLayout* rows = nullptr;
    bool filled = false;
    for (const Control& c : controls) {
        const Built b = make(c, defaultDataSet, parent);
        const ControlKind& ck = controlKind(b.kind);
        QLabel* label = sideLabel(c, b, parent);
        QWidget* w = b.outer;
        if (ck.fills) {
            rows = nullptr;
            filled = true;
            if (label)
                layout.addWidget(label);
            layout.addWidget(w, 1);
            continue;
        }
        if (!rows) {
            rows = new QFormLayout;
            rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            layout.addLayout(rows);
        }
        if (label)
            rows->addRow(label, w);
        else
            rows->addRow(w);
    }
    return filled;
}

QLabel* FormBuilder::heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(u"lblHeading"_s);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    view().heading_ = l;
    return l;
}

QLabel* FormBuilder::footnote(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(u"lblFootnote"_s);
    l->setWordWrap(true);
    view().footnote_ = l;
    return l;
}

QHBoxLayout* FormBuilder::buttons(const FormSpec& spec, const FormHandlers& handlers, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right: first OK, then the form's own, then
    // help.
    row->addStretch();
    if (!spec.okButton.isEmpty()) {
        auto* ok = new QPushButton(spec.okCaption, parent);
        ok->setObjectName(spec.okButton);
        // Enter in an edit must not close the window.
        ok->setAutoDefault(false);
        ok->setDefault(false);
        // A handler replaces the default closing, so the window then stays open unless the handler
        // closes it. Without a handler only a dialog reacts to the button.
        if (handlers.ok)
            QObject::connect(ok, &QPushButton::clicked, ok, handlers.ok);
        else if (auto* dlg = qobject_cast<QDialog*>(&form_))
            QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
        row->addWidget(ok);
        view().ok_ = ok;
    }
    // Made like any other control, so these buttons are registered by name and build() can attach
    // actions to them.
    for (const Control& c : spec.buttons)
        row->addWidget(control(c, spec.dataSet, parent));
    // Without a positive topic there is neither a help button nor the F1 key, which works by
    // pressing that button.
    if (spec.helpTopic > 0) {
        auto* help = new QToolButton(parent);
        help->setObjectName(spec.helpButton);
        help->setIcon(parent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        // Asking for help leaves the focus in the control being edited.
        help->setFocusPolicy(Qt::NoFocus);
        new HelpKey(help, &form_);
        // Copied for the lambda, which runs long after the form's description may be gone.
        const int topic = spec.helpTopic;
        QWidget* from = &form_;
        if (handlers.help)
            QObject::connect(help, &QToolButton::clicked, help, handlers.help);
        else
            QObject::connect(help, &QToolButton::clicked, help, [topic, from] { showSectionHelp(topic, from); });
        row->addWidget(help);
        view().help_ = help;
    }
    return row;
}

// Children added to a window that is already visible stay hidden until shown. Those already shown
// or hidden by an explicit call keep their state, and separate windows are not opened.
void FormBuilder::showParts(QWidget& form)
{
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

namespace {
// Room a window's frame takes around it (title bar and borders) before it is first shown.
const QSize FrameRoom(16, 40);
} // namespace

// The largest inner size the window may take. A screen area of 1920 by 1080 leaves 1904 by 1040
// before the first showing; a visible window's real frame is measured instead. Without a screen
// the limit is so large that it has no effect.
QSize FormBuilder::screenRoom(const QWidget& form)
{
    const QScreen* screen = form.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = FrameRoom;
    if (form.isVisible())
        frame = form.frameGeometry().size() - form.geometry().size();
    return screen->availableGeometry().size() - frame;
}

QSize FormBuilder::scrollWhenLarger(QWidget& form, const QSize& room)
{
    QLayout* inner = form.layout();
    // A window already wrapped is left as it is, so placing it twice does not nest scroll areas.
    // An invalid size tells the caller that nothing was wrapped now.
    if (!inner || form.findChild<QScrollArea*>(u"scrollForm"_s, Qt::FindDirectChildrenOnly))
        return {};
    inner->activate();
    // Wrapped captions are measured at the width the window would take.
    const QSize hint = inner->sizeHint();
    // The width is the wanted one, cut to the screen but never below the minimum. Wanting 900 with
    // a minimum of 600 on 800 gives 800; a minimum of 850 gives 850, which is too wide and makes
    // the window scroll.
    const int width = qMax(inner->minimumSize().width(), qMin(hint.width(), room.width()));
    const int height = inner->hasHeightForWidth() ? inner->minimumHeightForWidth(width) : inner->minimumSize().height();
    if (inner->minimumSize().width() <= room.width() && height <= room.height())
        return {};
    // The whole window scrolls, its buttons included, so every control stays reachable.
    auto* content = new QWidget;
    content->setObjectName(u"scrollFormContent"_s);
    // This must come before the new outer layout is made, because a widget can hold only one
    // layout and the window has to give up its own first.
    content->setLayout(inner); // takes the layout and the widgets it lays out
    auto* scroll = new QScrollArea(&form);
    scroll->setObjectName(u"scrollForm"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(&form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Shown explicitly, because build() has already shown the window's parts by the time this area
    // is created.
    scroll->show();
    content->show();
    // As wide as the page wants with room for the scroll bar, as tall as the screen allows.
    const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    return QSize(hint.width() + bar, room.height()).boundedTo(room);
}

// Wrapping comes first because it changes the layout the later steps measure; the position comes
// last because it needs the final size.
void FormBuilder::placeWindow(QWidget& form, const QSize& minimumSize)
{
    const QSize room = screenRoom(form);
    const QSize scrolled = scrollWhenLarger(form, room);
    // A minimum larger than the screen is cut down, or the window could not be made to fit.
    if (minimumSize.isValid())
        form.setMinimumSize(minimumSize.boundedTo(room));
    // A window built while it is being shown lays out now, not after the next event.
    if (form.layout())
        form.layout()->activate();
    const QSize wanted = scrolled.isValid() ? scrolled : form.sizeHint();
    // The limit of the screen is applied last and so wins over the minimum. A wanted 500 by 300
    // with a minimum of 640 by 480 becomes 640 by 480.
    form.resize(wanted.expandedTo(form.minimumSize()).boundedTo(room));
    if (QScreen* screen = form.screen()) {
        // Centred with its frame, never past the screen's top left.
        const QRect area = screen->availableGeometry();
        // The difference between the screen area and the room is the frame. On 1920 by 1080, a
        // window of 640 by 480 counts as 656 by 520 and is placed 632 from the left and 280 from
        // the top.
        const QSize framed = form.size() + (area.size() - room);
        const QPoint at = area.topLeft() + QPoint(qMax(0, (area.width() - framed.width()) / 2),
                                                  qMax(0, (area.height() - framed.height()) / 2));
        form.move(at);
    }
}

FormView& FormBuilder::build(const FormSpec& spec, const FormHandlers& handlers)
{
    FormView& v = view();
    if (!spec.caption.isEmpty())
        form_.setWindowTitle(spec.caption);
    // The window must not have a layout yet, since Qt does not replace an existing one.
    auto* layout = new QVBoxLayout(&form_);
    if (!spec.heading.isEmpty())
        layout->addWidget(heading(spec.heading, &form_));
    addControls(*layout, spec.controls, spec.dataSet, &form_);
    if (!spec.footnote.isEmpty())
        layout->addWidget(footnote(spec.footnote, &form_));
    layout->addLayout(buttons(spec, handlers, &form_));
    // Handlers are found by name, so they are attached only after all controls and buttons have
    // been made.
    for (const auto& [name, handler] : handlers.actions) {
        [[maybe_unused]] const bool taken = v.on(name, handler);
        Q_ASSERT_X(taken, "FormBuilder::build", "a handler for a control the window lacks");
    }
    // A layout leaves hidden widgets out of its size, so the parts are shown before the window is
    // measured.
    showParts(form_);
    placeWindow(form_, spec.minimumSize);
    return v;
}

} // namespace vz::form
