/*
 * Describes the notice window of a legal person that files for the entities it serves. It is all
 * data: the constructor hands the specification to PieNoticeForm, and with no override of
 * afterOpen the loading, checking and saving are the base class's own.
 */
#include "notices/uPIE_UR.h"

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

using form::Control;
using form::Kind;

// The two type flags go through FilerControls to the first tab and are named as their fields, so
// checkFields repeats each name. Both must be listed there for the save to set them to "1" or "0".
// In the grid OZN_FOND is shown by its choices: a stored "2" reads as the pension fund.
PieFormSpec pIEURSpec()
{
    const QList<Control> types{
        {.kind = Kind::Group,
         .label = u"Тип особи"_s,
         .name = u"chklstType"_s,
         .controls = {FlagControl(u"KUA_TYPE"_s, u"Компанія з управління активами"_s),
                      FlagControl(u"ANPF_TYPE"_s, u"Адміністратор недержавного пенсійного фонду"_s)}}};
    const QList<Control> served{
        ListGrid({{.field = u"dp_name"_s, .caption = u"Повне найменування"_s, .width = 300},
                  {.field = u"SUB_BRIEF"_s, .caption = u"Скорочене найменування"_s, .width = 180},
                  {.field = u"SUB_SEID"_s, .caption = u"Код за ЄДРІСІ"_s, .width = 100},
                  {.field = u"dp_id"_s, .caption = u"Ідентифікаційний код юридичної особи"_s, .width = 140},
                  {.field = u"OZN_FOND"_s, .caption = u"Ознака"_s, .width = 180,
                   .choices = {{u"1"_s, u"Корпоративний фонд"_s}, {u"2"_s, u"Недержавний пенсійний фонд"_s}}}})};
    return {.kind = PieKind::LegalPerson,
            .pages = {{.kind = Kind::Page, .label = u"Особа, що подає інформацію"_s, .name = u"tsFiler"_s,
                       .controls = FilerControls(true, types)},
                      {.kind = Kind::Page, .label = u"Інформація про підприємство, що становить суспільний інтерес"_s,
                       .name = u"tsEntity"_s, .controls = served},
                      {.kind = Kind::Page, .label = u"Інформація про суб'єкта аудиторської діяльності"_s,
                       .name = u"tsAuditor"_s, .controls = AuditorControls({}, {}, true, false)}},
            .listColumns = {u"dp_id"_s, u"dp_name"_s, u"OZN_FOND"_s, u"SUB_BRIEF"_s, u"SUB_SEID"_s},
            .checkFields = {{u"AUD_SPAUD"_s, u"chkAUD_SPAUD"_s}, {u"KUA_TYPE"_s, u"KUA_TYPE"_s}, {u"ANPF_TYPE"_s, u"ANPF_TYPE"_s}}};
}

} // namespace

TPIE_URForm::TPIE_URForm(QWidget* parent) : PieNoticeForm(pIEURSpec(), parent)
{
    setObjectName(u"PIE_URForm"_s);
}

} // namespace vz::notices
