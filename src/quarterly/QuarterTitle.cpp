/*
 * Moves the title page's key, its two check boxes and the issuer flags between the window, the
 * title's table and the printout. The controls and the code that fills them are tied by widget
 * names such as chkFST_OZN, so a name has to change in both places. On show, showKey and
 * showOwnFlags fill the window; at the save, storeChoices writes the row. The print fields hold no
 * values of their own: they compute them from the section and the report when a row is printed.
 */
#include "quarterly/QuarterTitle.h"

#include "framework/sections/Section.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/ReportContext.h"
#include "framework/files/Selection.h"
#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz::qtitle {

namespace {

// An open table without a current row counts as having none, so its fields are not read.
bool hasRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

// The box decides when there is one; otherwise the stored text does, and anything but "1" counts
// as unticked. A null box over a stored "1" therefore gives the ticked flag again.
int ownFlag(data::DataSet& ds, const QCheckBox* box, const QString& field)
{
    const bool ticked = box ? box->isChecked() : FieldText(ds, field) == u"1"_s;
    return Selection::flagValue(ticked);
}

} // namespace

// The pointers are borrowed from the view and must not be kept beyond its life. Without a view
// both are null, the case that storeChoices and showOwnFlags test for.
OwnBoxes ownBoxes(const form::FormView* view)
{
    if (!view)
        return {};
    return {view->widgetAs<QCheckBox>(u"chkE_KONSFZ"_s), view->widgetAs<QCheckBox>(u"chkFST_OZN"_s)};
}

form::Control issuerCodeBox()
{
    return {.kind = form::Kind::Edit, .label = u"3. Ідентифікаційний код юридичної особи"_s, .readOnly = true,
            .name = u"edtE_EDRPOU"_s};
}

form::Control periodLine()
{
    using form::Kind;
    // A label stands before its own box, so "квартал" is the label of the year box and the closing
    // "року" needs a control of its own.
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Edit, .label = u"за"_s, .readOnly = true, .name = u"edtZvit_kv"_s, .width = 80},
                         {.kind = Kind::Edit, .label = u"квартал"_s, .readOnly = true, .name = u"edtZvit_god"_s,
                          .width = 80},
                         {.kind = Kind::Label, .label = u"року"_s}}};
}

QList<form::Control> ownFlagControls()
{
    // Neither box names a table field, so their state reaches the row through storeChoices and
    // comes back through showOwnFlags.
    return {
        {.kind = form::Kind::Check,
         .label = u"Емітент має дочірні підприємства і складає та подає консолідовану фінансову звітність "_s,
         .name = u"chkE_KONSFZ"_s},
        {.kind = form::Kind::Check,
         .label =
             u"Надається у складі квартальної інформації фінансова звітність емітента, яка складена (\"відмічено\" - за положеннями (стандартами) бухгалтерського обліку, \"не відмічено\" - за міжнародними стандартами фінансової звітності)"_s,
         .name = u"chkFST_OZN"_s},
    };
}

// The view must already hold the controls of issuerCodeBox and periodLine, since the boxes are
// found by name and written to directly.
void showKey(const form::FormView& view, const QString& edrpou, int quarter, int year)
{
    view.widgetAs<QLineEdit>(u"edtE_EDRPOU"_s)->setText(edrpou);
    view.widgetAs<QLineEdit>(u"edtZvit_kv"_s)->setText(QString::number(quarter));
    view.widgetAs<QLineEdit>(u"edtZvit_god"_s)->setText(QString::number(year));
}

QString legalFormName(const QString& code, data::SqlConnection& reference)
{
    // The code is bound as a parameter, so it needs no quoting.
    const auto q = OpenQuery(u"select * from total_opf where kd=?"_s, reference, {code});
    if (q->isEmpty())
        return u" "_s;
    return q->value(u"nu"_s).toString();
}

section::PrintField quarterValue()
{
    // Reads the section when the row is printed, so the value follows the report's key rather than
    // a field of the title's table.
    return {.kind = section::ValueKind::Computed,
            .compute = [](const section::PrintRow& row) { return QString::number(row.section->ZvitKv); }};
}

section::PrintField yearValue()
{
    return {.kind = section::ValueKind::Computed,
            .compute = [](const section::PrintRow& row) { return QString::number(row.section->ZvitGod); }};
}

section::PrintField issuerCodeValue()
{
    return {.kind = section::ValueKind::Computed,
            .compute = [](const section::PrintRow& row) { return row.section->Edrpou; }};
}

section::PrintField legalFormValue()
{
    // Queries the classifier at printing, so the report's reference connection must be open by
    // then.
    return {.kind = section::ValueKind::Computed, .compute = [](const section::PrintRow& row) {
                return legalFormName(row.text(u"E_OPF"_s), *row.report->reference);
            }};
}

void storeChoices(data::DataSet& ds, const SelectionValues& s, bool ordinary, const OwnBoxes& boxes)
{
    // Read before the edit: a box never shown keeps the stored flag.
    const int konsfzFlag = ownFlag(ds, boxes.konsfz, u"E_KONSFZ"_s);
    const int fstFlag = ownFlag(ds, boxes.fstOzn, u"FST_OZN"_s);
    ds.edit();
    ds.setValue(u"E_OZN"_s, Selection::EOznFromIndex(s.qE_OZN));
    // In any other report these flags and E_KONSFZ keep what the row holds; only E_OZN and FST_OZN
    // are written.
    if (ordinary) {
        const std::pair<const char*, bool> flags[] = {
            {"E_ATDCH", s.qE_atdch}, {"E_DAT", s.qE_DAT},       {"E_HKDCH", s.qE_HKDCH},
            {"E_PIDPR", s.qE_PIDPR}, {"E_CPINBR", s.e_CPINBR}, {"ROZM_OP", s.qRozm_op},
            {"ROZM_IO", s.qRozm_io}, {"ROZM_IS", s.qRozm_is},   {"ROZM_FON", s.qRozm_fon},
        };
        for (const auto& [field, ticked] : flags)
            ds.setValue(QString::fromLatin1(field), Selection::flagValue(ticked));
        ds.setValue(u"E_KONSFZ"_s, konsfzFlag);
    }
    ds.setValue(u"FST_OZN"_s, fstFlag);
    ds.post();
}

void showOwnFlags(data::DataSet& ds, const OwnBoxes& boxes)
{
    // Without a row the boxes stay as they are instead of being cleared.
    if (!hasRow(ds))
        return;
    if (boxes.konsfz)
        boxes.konsfz->setChecked(FieldText(ds, u"E_KONSFZ"_s) == u"1"_s);
    if (boxes.fstOzn)
        boxes.fstOzn->setChecked(FieldText(ds, u"FST_OZN"_s) == u"1"_s);
}

} // namespace vz::qtitle
