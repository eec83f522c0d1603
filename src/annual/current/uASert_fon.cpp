/*
 * Describes the section of certificate issues, whose form is recorded in one of two ways depending
 * on the report, and fits its window to the way in force. NewForms() makes the choice for three
 * users: adjustWindow() shapes the grid, olderForms() switches the check of FV_SF and form() picks
 * the classifiers for print, so window, check and printout agree. The record is built once with
 * the columns for both ways; adjustWindow() then removes or alters columns in the spec it is
 * handed.
 */
#include "annual/current/uASert_fon.h"

#include "annual/current/FundSections.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/sections/FundLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

const QString SertFonTitle = u"Інформація про випуски сертифікатів ФОН"_s;
const QString Forms = u"Форма існування та форма випуску сертифікатів ФОН"_s;
const QString NewFormsTable = u"total_form_cp_1160"_s;
const QString ExistenceTable = u"a_fisn_cp"_s;
const QString IssueTable = u"a_fvyp_cp"_s;

// The condition on the FV_SF rule: the form of issue is asked for just in those reports where
// adjustWindow() leaves its column in the grid.
bool olderForms(const ReportContext& report)
{
    return !TfASert_fon::NewForms(report);
}

// The form's name by the report's classifiers: one of the current edition's, or the form of
// existence and the form of issue.
QString form(const section::PrintRow& row)
{
    // A row without a report is treated as one of the current edition, and the test must come
    // first, before the pointer is dereferenced. In that edition FI_SV alone stands for the whole
    // form.
    if (!row.report || TfASert_fon::NewForms(*row.report))
        return row.name(NewFormsTable, row.text(u"FI_SV"_s).trimmed());
    // The older way looks up two codes in two tables and joins the names with a blank, which stays
    // even if one name comes back empty.
    return row.name(ExistenceTable, row.text(u"FI_SV"_s).trimmed()) + u' '
        + row.name(IssueTable, row.text(u"FV_SF"_s).trimmed());
}

// Returns ready RTF, which is why its print field is of the kind ComputedRtf while that of form()
// is Computed.
QString nominal(const section::PrintRow& row)
{
    const QVariant value = row.value(u"NV_FD"_s);
    // A null value prints as 0. NV_FD1 is text from the table and goes through TextToRtf, since a
    // brace or a backslash in it would otherwise be read as RTF control; the formatted number
    // needs no such step.
    return u"Номінальна вартість: "_s + fmt::FormatFloat(u"#,##0.###"_s, value.isNull() ? 0.0 : value.toDouble())
        + u"\\par Фіксований дохід: "_s + TextToRtf(row.text(u"NV_FD1"_s));
}

// One format for six of the printed amounts: grouped thousands and up to three decimals. nominal()
// repeats the same pattern in its own text, so a change of format has to be made there too; the
// count KL_SF has a pattern without decimals.
section::PrintField sertFonAmount(const QString& field)
{
    return {field, ValueKind::Number, {}, {}, u"#,##0.###"_s};
}

section::SectionSpec issuesRecord()
{
    // Ends with the bar, so the captions of the two columns share the words before it and differ
    // after it. The check labels spell the same words out without the bar.
    const QString offered = u"Обсяг випуску сертифікатів ФОН, розміщених шляхом|"_s;
    // The grid holds FI_SV with the current classifier and also the older FV_SF, a mix that
    // belongs to neither way as it stands; adjustWindow() settles it for the report.
    section::SectionSpec s = annual854::fundSection(
        {
            .className = u"TfASert_fon"_s,
            .slot = 110,
            .caption = SertFonTitle,
            .flag = u"INF_39"_s,
            .itemCode = u"SERT_FON"_s,
            .helpTopic = 41,
            .tables = {{.table = u"Sert_fon"_s}},
            .grid = true,
            .window =
                {
                    .heading = SertFonTitle,
                    .controls = {{.kind = Kind::Grid,
                                  .name = u"DBGrid1"_s,
                                  .columns = {{.field = u"DT_SF"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                                              {.field = u"NS_SF"_s,
                                               .caption = u"Номер свідоцтва про реєстрацію випуску сертифікатів ФОН"_s,
                                               .width = 110},
                                              {.field = u"FI_SV"_s, .caption = Forms, .width = 160,
                                               .classifier = NewFormsTable},
                                              {.field = u"FV_SF"_s, .caption = Forms + u"|Форма випуску"_s, .width = 130,
                                               .classifier = IssueTable},
                                              {.field = u"SUM_SF"_s,
                                               .caption = u"Загальна вартість розміщених сертифікатів ФОН "_s,
                                               .width = 110},
                                              {.field = u"KL_SF"_s, .caption = u"Кількість сертифікатів ФОН (шт.)"_s,
                                               .width = 90},
                                              {.field = u"OV_SF_PR"_s, .caption = offered + u"приватної пропозиції "_s,
                                               .width = 100},
                                              {.field = u"OV_SF_PB"_s, .caption = offered + u"публічної пропозиції "_s,
                                               .width = 100},
                                              {.field = u"P_PRICE"_s, .caption = u"Ціна розміщення"_s, .width = 90},
                                              {.field = u"STR_OBIG"_s, .caption = u"Строк обігу сертифікатів ФОН"_s,
                                               .width = 100},
                                              {.field = u"CH_CHA"_s,
                                               .caption = u"Частка чистих активів із розрахунку на один сертифікат"_s,
                                               .width = 110},
                                              {.field = u"VL_KAP"_s, .caption = u"Розмір власного капіталу емітента"_s,
                                               .width = 110},
                                              {.field = u"NV_FD"_s, .caption = u"Номінальна вартість "_s, .width = 90},
                                              {.field = u"NV_FD1"_s, .caption = u"Фіксований дохід"_s, .width = 90}}},
                                 {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(1150, 560),
                },
            .check = {.rules = {{u"DT_SF"_s, u"Дата реєстрації випуску"_s},
                                {u"NS_SF"_s, u"Номер свідоцтва про реєстрацію випуску сертифікатів ФОН"_s},
                                {u"FI_SV"_s, u"Форма існування сертифікатів ФОН"_s},
                                {.field = u"FV_SF"_s, .label = u"Форма випуску сертифікатів ФОН"_s,
                                 .whenReport = olderForms},
                                {u"SUM_SF"_s, u"Загальна вартість розміщених сертифікатів ФОН"_s},
                                {u"KL_SF"_s, u"Кількість сертифікатів ФОН"_s},
                                {u"OV_SF_PR"_s,
                                 u"Обсяг випуску сертифікатів ФОН, розміщених шляхом приватної пропозиції"_s},
                                {u"OV_SF_PB"_s,
                                 u"Обсяг випуску сертифікатів ФОН, розміщених шляхом публічної пропозиції"_s},
                                {u"P_PRICE"_s, u"Ціна розміщення"_s},
                                {u"STR_OBIG"_s, u"Строк обігу сертифікатів ФОН"_s},
                                {u"CH_CHA"_s, u"Частка чистих активів із розрахунку на один сертифікат"_s},
                                {u"VL_KAP"_s, u"Розмір власного капіталу емітента"_s},
                                {u"NV_FD"_s, u"Номінальна вартість"_s},
                                {u"NV_FD1"_s, u"Фіксований дохід"_s},
                                {u"OPYS"_s, u"Опис"_s}}},
            .print = {.head = LayoutASert_fonHead,
                      .row = LayoutASert_fonRow,
                      .fields = {{.kind = ValueKind::RowNumber, .pattern = u"0"_s},
                                 {u"NS_SF"_s},
                                 {.kind = ValueKind::Computed, .compute = form},
                                 sertFonAmount(u"SUM_SF"_s),
                                 {u"KL_SF"_s, ValueKind::Number, {}, {}, u"#,##0"_s},
                                 sertFonAmount(u"OV_SF_PR"_s),
                                 sertFonAmount(u"OV_SF_PB"_s),
                                 sertFonAmount(u"P_PRICE"_s),
                                 {u"STR_OBIG"_s},
                                 sertFonAmount(u"CH_CHA"_s),
                                 sertFonAmount(u"VL_KAP"_s),
                                 {.kind = ValueKind::ComputedRtf, .compute = nominal},
                                 {u"OPYS"_s, ValueKind::Memo}}},
            .landscape = true,
        },
        SertFonTitle, u"3"_s, u"24. "_s);
    return s;
}

} // namespace

// record() is static, so it can be called here before the base class has been built.
TfASert_fon::TfASert_fon(QWidget* parent) : Section(record(), parent) {}

TfASert_fon::~TfASert_fon() = default;

const section::SectionSpec& TfASert_fon::record()
{
    static const section::SectionSpec s = issuesRecord();
    return s;
}

// A year equal to NewEditionYear already counts as current; ForceNewFormat gives an earlier year
// the current forms too.
bool TfASert_fon::NewForms(const ReportContext& report)
{
    return report.year >= NewEditionYear || report.selection.ForceNewFormat;
}

void TfASert_fon::adjustWindow(form::FormSpec& spec)
{
    // Called before context() is read, as NewForms() takes the year from that context; keep the
    // order.
    reportYear();
    const bool current = NewForms(context());
    for (form::Control& c : spec.controls) {
        if (c.kind != Kind::Grid)
            continue;
        // Goes from the last column to the first, because removeAt(i) moves the later columns down
        // by one. FV_SF stands at 3: once it is removed, SUM_SF moves from 4 to 3, already
        // visited, and the loop goes on to FI_SV at 2. For a grid without columns the signed index
        // starts at -1 and the loop does not run.
        for (qsizetype i = c.columns.size() - 1; i >= 0; --i) {
            // This reference no longer holds once removeAt() has run, so the branch that removes
            // must not use it afterwards.
            form::GridColumn& column = c.columns[i];
            if (column.field == u"FV_SF"_s && current)
                c.columns.removeAt(i);
            else if (column.field == u"FI_SV"_s && !current) {
                // The caption gains a part after the bar to pair with that of FV_SF, and the codes
                // now come from the table form() uses for the older way.
                column.caption = Forms + u"|Форма існування"_s;
                column.classifier = ExistenceTable;
            }
        }
    }
}

} // namespace vz
