/*
 * Describes and runs the notice window of the public-interest entity itself. spec() gives the base
 * class the tabs and the fields to save; afterOpen then attaches the handlers and works out chkISI
 * from the stored codes. While chkISI is clear the entity and the filer are one: chkISIClick
 * copies the filer's name and code into the entity's fields and disables them, and leaving the
 * filer's name copies it again. While it is ticked the entity's fields are the user's to fill and
 * nothing is copied.
 */
#include "notices/uPIE.h"

#include "framework/sections/FormBuilder.h"
#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

using form::Control;
using form::Kind;

// The type list: item i ticked when its field is "1".
const QList<std::pair<QString, QString>> Types{
    {u"EM_TYPE"_s, u"Емітент цінних паперів"_s},
    {u"CL_TYPE"_s, u"Особа, яка провадить клірингову діяльність"_s},
    {u"DU_TYPE"_s, u"Депозитарна установа"_s},
    {u"KUA_TYPE"_s, u"Компанія з управління активами"_s},
    {u"KIF_TYPE"_s, u"Корпоративний інвестиційний фонд"_s},
    {u"SCD_TYPE"_s, u"ПАТ \"Національний депозитарій України\""_s},
    {u"IC_TYPE"_s, u"Інвестиційна фірма"_s},
    {u"ANPF_TYPE"_s, u"Адміністратор недержавного пенсійного фонду"_s},
    {u"FON_TYPE"_s, u"Управитель ФОН та/або ФФБ"_s},
    {u"TB_TYPE"_s, u"Оператор організованого товарного ринку (товарна біржа)"_s},
    {u"ORG_TYPE"_s, u"Оператор організованого ринку капіталу"_s},
};

// The entity's fields that chkISI enables, with their labels.
const QStringList EntityFields{u"SUB_TITLE"_s, u"SUB_LEID"_s, u"SUB_SEID"_s};

// Each entry of Types yields both a check box and a field to save, so a type added there needs no
// second change here. The box is named as its field, hence the pair {field, field}.
PieFormSpec spec()
{
    QList<Control> types;
    QList<std::pair<QString, QString>> checks{{u"AUD_SPAUD"_s, u"chkAUD_SPAUD"_s},
                                              {u"O_FIN"_s, u"chkO_FIN"_s},
                                              {u"K_FIN"_s, u"chkK_FIN"_s},
                                              {u"OZN_FIN"_s, u"chkOZN_FIN"_s}};
    for (const auto& [field, text] : Types) {
        types.append(FlagControl(field, text));
        checks.append({field, field});
    }
    QList<Control> filer = FilerControls(false, {});
    // Placed by position among the shared filer controls, so a change to the order in
    // FilerControls moves it. It has no field and is not among the saved checks: its state is
    // derived anew in afterOpen.
    filer.insert(4, {.kind = Kind::Check, .label = u"Інформація подається щодо інституту спільного інвестування "_s,
                     .name = u"chkISI"_s});
    // The three fields that chkISI switches carry a labelName of "lbl" plus the field, by which
    // chkISIClick finds their labels. SUB_BRIEF has none and stays enabled in either state.
    const QList<Control> entity{
        {.kind = Kind::Edit, .field = u"SUB_TITLE"_s, .label = u"Повне найменування"_s, .name = u"dbedtSUB_TITLE"_s,
         .labelName = u"lblSUB_TITLE"_s},
        {.kind = Kind::Edit, .field = u"SUB_BRIEF"_s, .label = u"Скорочене найменування"_s, .name = u"dbedtSUB_BRIEF"_s},
        {.kind = Kind::Edit, .field = u"SUB_LEID"_s, .label = u"Ідентифікаційний код"_s, .name = u"dbedtSUB_LEID"_s,
         .labelName = u"lblSUB_LEID"_s},
        {.kind = Kind::Edit, .field = u"SUB_SEID"_s, .label = u"Код за ЄДРІСІ"_s, .name = u"dbedtSUB_SEID"_s,
         .labelName = u"lblSUB_SEID"_s},
        {.kind = Kind::Group, .label = u"Тип особи"_s, .name = u"chklstType"_s, .controls = types},
        ListGrid({{.field = u"dp_id"_s, .caption = u"Ідентифікаційний код юридичної особи"_s, .width = 220},
                  {.field = u"dp_name"_s, .caption = u"Повне найменування"_s, .width = 520}}),
    };
    return {.kind = PieKind::Entity,
            .pages = {{.kind = Kind::Page, .label = u"Особа, що подає інформацію"_s, .name = u"tsFiler"_s, .controls = filer},
                      {.kind = Kind::Page, .label = u"Інформація про підприємство, що становить суспільний інтерес"_s,
                       .name = u"tsEntity"_s, .controls = entity},
                      {.kind = Kind::Page, .label = u"Інформація про суб'єкта аудиторської діяльності"_s,
                       .name = u"tsAuditor"_s, .controls = AuditorControls({}, {}, true, true)}},
            .listColumns = {u"dp_id"_s, u"dp_name"_s},
            .checkFields = checks,
            .checkEntityTitle = true};
}

} // namespace

TPIEForm::TPIEForm(QWidget* parent) : PieNoticeForm(spec(), parent)
{
    setObjectName(u"PIEForm"_s);
}

void TPIEForm::afterOpen()
{
    // The handlers outlive one opening, so they are attached once even if afterOpen runs again.
    if (!wired_) {
        for (const QString& box : {u"chkISI"_s, u"chkAUD_SPAUD"_s, u"chkO_FIN"_s, u"chkK_FIN"_s, u"chkOZN_FIN"_s})
            view()->on(box, [this] { chkISIClick(); });
        if (QWidget* name = view()->widget(u"dbedtd_name"_s))
            name->installEventFilter(this);
        wired_ = true;
    }
    data::DataSet* n = notice();
    // Ticked when the two codes differ: a notice with a filer's code and an empty SUB_LEID opens
    // ticked, one with equal codes or with both empty opens clear. The click handler is called
    // directly because setChecked signals nothing when the state stays the same.
    checkBox(u"chkISI"_s)->setChecked(n->value(u"D_EDRPOU"_s).toString() != n->value(u"SUB_LEID"_s).toString());
    chkISIClick();
}

void TPIEForm::chkISIClick()
{
    const bool other = checkBox(u"chkISI"_s)->isChecked();
    for (const QString& field : EntityFields) {
        if (QWidget* w = view()->widget(u"dbedt"_s + field))
            w->setEnabled(other);
        if (auto* l = findChild<QLabel*>(u"lbl"_s + field))
            l->setEnabled(other);
    }
    // What the user entered for another entity must survive a click on any of the five boxes, so
    // nothing is written past this point while chkISI is ticked.
    if (other)
        return;
    data::DataSet* n = notice();
    const QString code = n->value(u"D_EDRPOU"_s).toString();
    n->edit();
    // The short name is dropped only if it belonged to a different entity. This must be tested
    // before SUB_LEID is overwritten, after which the codes are equal: filer "111" over entity
    // "222" clears it, while a later click finds "111" twice and keeps what was typed since.
    if (n->value(u"SUB_LEID"_s).toString() != code)
        n->setValue(u"SUB_BRIEF"_s, QVariant());
    n->setValue(u"SUB_TITLE"_s, n->value(u"D_NAME"_s));
    n->setValue(u"SUB_LEID"_s, code);
    n->setValue(u"SUB_SEID"_s, QVariant());
    n->post();
}

void TPIEForm::dbedtd_nameExit()
{
    if (checkBox(u"chkISI"_s)->isChecked())
        return;
    auto* name = view()->widgetAs<QLineEdit>(u"dbedtd_name"_s);
    data::DataSet* n = notice();
    // Focus can leave the edit while the notice is closed or has no row, and there is then nothing
    // to write to.
    if (!name || !n->isActive() || n->isEmpty())
        return;
    // A row already being edited or inserted is carried on with; the post below then stores its
    // other pending values as well.
    if (n->state() == data::DataSet::State::Browse)
        n->edit();
    // Taken from the edit and not from D_NAME, because the event filter runs before the edit
    // handles its own loss of focus.
    n->setValue(u"SUB_TITLE"_s, name->text());
    n->post();
}

bool TPIEForm::eventFilter(QObject* watched, QEvent* event)
{
    // view() can be null while the window is being torn down. Qt also sends FocusOut when the
    // whole window loses activation, so the copy may happen without a move to another field. The
    // event is passed on, so the edit still gets it.
    if (event->type() == QEvent::FocusOut && view() && watched == view()->widget(u"dbedtd_name"_s))
        dbedtd_nameExit();
    return PieNoticeForm::eventFilter(watched, event);
}

} // namespace vz::notices
