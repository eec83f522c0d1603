/*
 * Describes the asset management company's notice window and adds what its fund auditor needs. The
 * fund's auditing subject is a row of its own in adoqPIE_AUD, edited with a second set of auditor
 * controls whose names end in "1". After opening, afterOpen makes sure that row exists and then
 * sets the labels to suit its status.
 */
#include "notices/uPIE_KUA.h"

#include "framework/data/DataModules.h"
#include "framework/sections/FormBuilder.h"
#include "platform/data/DataSet.h"

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

using form::Control;
using form::Kind;

// dp_id and OZN_FOND are kept by the list though the grid has no column for them. The fund
// auditor's controls are built without the joint audit part, so AUD_SPAUD is the one check box to
// save.
PieFormSpec pIEKUASpec()
{
    const QList<Control> funds{ListGrid({{.field = u"dp_name"_s, .caption = u"Повне найменування"_s, .width = 380},
                                         {.field = u"SUB_BRIEF"_s, .caption = u"Скорочене найменування"_s, .width = 240},
                                         {.field = u"SUB_SEID"_s, .caption = u"Код за ЄДРІСІ"_s, .width = 120}})};
    return {.kind = PieKind::AssetManager,
            .pages = {{.kind = Kind::Page, .label = u"Особа, що подає інформацію"_s, .name = u"tsFiler"_s,
                       .controls = FilerControls(true, {})},
                      {.kind = Kind::Page, .label = u"Інформація про пайовий інвестиційний фонд"_s, .name = u"tsFunds"_s,
                       .controls = funds},
                      {.kind = Kind::Page, .label = u"Інформація про суб'єкта аудиторської діяльності"_s,
                       .name = u"tsAuditor"_s, .controls = AuditorControls({}, {}, true, false)},
                      {.kind = Kind::Page, .label = u"Інформація про суб'єкта аудиторської діяльності ПІФ"_s,
                       .name = u"tsFundAuditor"_s, .controls = AuditorControls(u"1"_s, u"adoqPIE_AUD"_s, false, false)}},
            .listColumns = {u"dp_id"_s, u"dp_name"_s, u"OZN_FOND"_s, u"SUB_BRIEF"_s, u"SUB_SEID"_s},
            .checkFields = {{u"AUD_SPAUD"_s, u"chkAUD_SPAUD"_s}}};
}

} // namespace

TPIE_KUAForm::TPIE_KUAForm(QWidget* parent) : PieNoticeForm(pIEKUASpec(), parent)
{
    setObjectName(u"PIE_KUAForm"_s);
}

void TPIE_KUAForm::afterOpen()
{
    if (!wired_) {
        view()->on(u"cbbAUD_FORM1"_s, [this] { cbbAUD_FORM1Change(); });
        wired_ = true;
    }
    // A notice without its fund auditor gets one to fill, under the notice's id.
    data::DataSet* fund = dmOsoblyva().adoqPIE_AUD;
    // Needs PieId to be set already, as the row is filed under it. The row is posted at once, so
    // the tab's controls have a record to work on; an existing row is left as it is.
    if (fund->isEmpty()) {
        fund->append();
        fund->setValue(u"pie_id"_s, PieId);
        fund->post();
    }
    // Called after the row is there and without waiting for a change of the box, so the labels fit
    // the status from the start.
    cbbAUD_FORM1Change();
}

void TPIE_KUAForm::cbbAUD_FORM1Change()
{
    relabel(u"cbbAUD_FORM1"_s, u"lblAUD_NAME1"_s, u"lblAUD_EID1"_s);
}

} // namespace vz::notices
