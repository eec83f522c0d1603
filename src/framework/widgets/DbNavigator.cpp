/*
 * Draws a row of record buttons from one table and keeps them in step with a dataset. The
 * dataset's signals lead to updateButtons, which works out afresh what is allowed from the open
 * state, edit state and cursor position. A click goes through BtnClick, which checks the button
 * again, acts on the dataset, refreshes the buttons and then emits clicked.
 */
#include "framework/widgets/DbNavigator.h"

#include "framework/widgets/MessageBoxes.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// The name is also the key by which button() finds the widget, so names must be unique within the
// table.
struct ButtonInfo {
    DbNavigator::Button button;
    const char* name;
    const char16_t* glyph;
    const char16_t* hint;
};

// In the order shown.
const ButtonInfo kButtons[] = {
    {DbNavigator::nbFirst, "nbFirst", u"|\u25C4", u"Перший запис"},
    {DbNavigator::nbPrior, "nbPrior", u"\u25C4", u"Попередній запис"},
    {DbNavigator::nbNext, "nbNext", u"\u25BA", u"Наступний запис"},
    {DbNavigator::nbLast, "nbLast", u"\u25BA|", u"Останній запис"},
    {DbNavigator::nbInsert, "nbInsert", u"+", u"Додати запис"},
    {DbNavigator::nbDelete, "nbDelete", u"\u2212", u"Видалити запис"},
    {DbNavigator::nbEdit, "nbEdit", u"\u25B2", u"Редагувати запис"},
    {DbNavigator::nbPost, "nbPost", u"\u2714", u"Зберегти зміни"},
    {DbNavigator::nbCancel, "nbCancel", u"\u2716", u"Скасувати зміни"},
};

// Gives null for a value that has no row of its own, such as two flags combined; buttonName and
// buttonHint then return an empty string.
const ButtonInfo* infoOf(DbNavigator::Button b)
{
    for (const ButtonInfo& i : kButtons)
        if (i.button == b)
            return &i;
    return nullptr;
}

} // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonInfo& i : kButtons) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(i.name));
        b->setText(QString::fromUtf16(i.glyph));
        b->setToolTip(QString::fromUtf16(i.hint));
        b->setAutoRaise(false);
        // Clicking a button leaves the keyboard focus where it was, for instance in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        const Button which = i.button;
        connect(b, &QToolButton::clicked, this, [this, which] { BtnClick(which); });
        layout->addWidget(b);
    }
    layout->addStretch();
    // No dataset is set yet, so this disables every button.
    updateButtons();
}

DbNavigator::~DbNavigator() = default;

QString DbNavigator::buttonName(Button b)
{
    const ButtonInfo* i = infoOf(b);
    return i ? QString::fromLatin1(i->name) : QString();
}

QString DbNavigator::buttonHint(Button b)
{
    const ButtonInfo* i = infoOf(b);
    return i ? QString::fromUtf16(i->hint) : QString();
}

QToolButton* DbNavigator::button(Button b) const
{
    return findChild<QToolButton*>(buttonName(b), Qt::FindDirectChildrenOnly);
}

void DbNavigator::setDataSet(data::DataSet* dataSet)
{
    // The old connections go first: the previous dataset stops driving the buttons, and setting
    // the same one twice does not double the updates.
    for (const auto& c : std::as_const(watch_))
        disconnect(c);
    watch_.clear();
    ds_ = dataSet;
    if (dataSet) {
        auto update = [this] { updateButtons(); };
        // On destroyed, the QPointer ds_ is already null, so the update turns everything off
        // instead of reading a dying dataset.
        watch_ << connect(dataSet, &data::DataSet::stateChanged, this, update)
               << connect(dataSet, &data::DataSet::scrolled, this, update)
               << connect(dataSet, &data::DataSet::rowsReset, this, update)
               << connect(dataSet, &data::DataSet::afterOpen, this, update)
               << connect(dataSet, &QObject::destroyed, this, update);
    }
    updateButtons();
}

void DbNavigator::setVisibleButtons(Buttons buttons)
{
    // The choice is remembered because BtnClick tests it. A widget's own isVisible would also be
    // false while the window is not shown.
    visible_ = buttons;
    for (const ButtonInfo& i : kButtons)
        button(i.button)->setVisible(buttons.testFlag(i.button));
    updateButtons();
}

void DbNavigator::updateButtons()
{
    data::DataSet* ds = ds_;
    const bool active = ds && ds->isActive();
    // Any state other than browsing counts as editing, so a newly inserted row enables post and
    // cancel too.
    const bool editing = active && ds->state() != data::DataSet::State::Browse;
    const bool empty = !active || ds->isEmpty();
    // The ends as the cursor stands: recNo 1 is the first row, recordCount the last.
    const bool atFirst = empty || ds->recNo() <= 1;
    // With 3 rows and the cursor on row 3, next and last go off while first and prior stay on. An
    // open but empty dataset counts as being at both ends, which leaves only insert enabled.
    const bool atLast = empty || ds->recNo() >= ds->recordCount();
    const auto set = [this](Button b, bool on) { button(b)->setEnabled(on); };
    set(nbFirst, active && !atFirst);
    set(nbPrior, active && !atFirst);
    set(nbNext, active && !atLast);
    set(nbLast, active && !atLast);
    set(nbInsert, active && !editing);
    set(nbDelete, active && !empty && !editing);
    set(nbEdit, active && !empty && !editing);
    set(nbPost, editing);
    set(nbCancel, editing);
}

void DbNavigator::BtnClick(Button b)
{
    QToolButton* tb = button(b);
    data::DataSet* ds = ds_;
    // BtnClick is public and can be called without a mouse click, so it applies the same limits as
    // the buttons on screen.
    if (!ds || !tb || !tb->isEnabled() || !visible_.testFlag(b))
        return;
    switch (b) {
    case nbFirst: ds->first(); break;
    case nbPrior: ds->prior(); break;
    case nbNext: ds->next(); break;
    case nbLast: ds->last(); break;
    case nbInsert: ds->insert(); break;
    case nbDelete:
        // Any answer but Yes leaves the method here, so clicked is not emitted for a refused
        // delete.
        if (confirmDelete_ && msg::confirm(this, u"Видалити запис?"_s, msg::Buttons::YesNo) != msg::Answer::Yes)
            return;
        ds->deleteRecord();
        break;
    case nbEdit: ds->edit(); break;
    case nbPost: ds->post(); break;
    case nbCancel: ds->cancel(); break;
    }
    // Refreshed before the signal, so receivers of clicked find the buttons matching the dataset's
    // new state.
    updateButtons();
    emit clicked(b);
}

} // namespace vz
