/*
 * Declares the auditor's review section for reports from NewEditionYear2 on, with a wider set of
 * fields than the older form: the register section, the reviewed period, the opinion, the
 * contract, the review dates and the fee. Its place in the contents is copied from the older
 * record, so both editions answer to the same slot, flag and item code, and the report year
 * decides which one is used. The table has the older one's name but lives in the folder
 * Quarter/854, which keeps the two structures apart. One printed value, the quality-control
 * decision, is composed in code; the others are described by field.
 */
#include "quarterly/uQAuditq854.h"

#include "framework/rules/AuditRules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/uQAuditq.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The quality-control decision in one text; nothing without its number.
QString decision(const section::PrintRow& row)
{
    // The number decides whether anything is printed: a row with a decision date but no number
    // gives an empty text, and the date is dropped. The decision is optional on the form, which is
    // also why neither of its fields appears among the checks.
    const QString number = row.text(u"CHMB_QSN"_s);
    // Number 15 with the date 01.02.2012 gives "номер: 15, дата: 01.02.2012"; with an empty date
    // the text ends after "дата: ". Both values go into a single arg call, which replaces the
    // markers in one pass, so a number that itself contains "%2" is printed as typed. Two chained
    // calls would put the date into it.
    return number.isEmpty() ? QString() : u"номер: %1, дата: %2"_s.arg(number, row.text(u"CHMB_QSD"_s));
}
} // namespace

// Depends on the older record, which is built on first use while this one is being initialised.
// The dependency must stay one-way: if TfQAuditq::record() ever read this record in return, the
// two static initialisers would wait on each other. The check header is the older caption with a
// colon added, so a reworded caption changes the contents line of both editions and the heading of
// these findings together.
const section::SectionSpec& TfQAuditq854::record()
{
    // The print list is positional and follows the table layout, not the window: the register
    // section comes second, right after the firm's name, though its box stands fifth. There are 17
    // values, and AUD_OPIN supplies two neighbouring ones, first the stored code and then its text
    // from audit::Opinions(). The same choice lists feed the window and the printout, so a code
    // shows the same text in both. The fee format gives two decimals and grouped thousands, so
    // 12500 prints with a separator and two zeros. Adding or moving a value means changing
    // LayoutQAuditq854Table in step.
    static const section::SectionSpec s{
        .className = u"TfQAuditq854"_s,
        .slot = TfQAuditq::record().slot,
        .fromYear = NewEditionYear2,
        .caption = TfQAuditq::record().caption,
        .flag = TfQAuditq::record().flag,
        .itemCode = TfQAuditq::record().itemCode,
        .tables = {{.table = u"Auditq"_s, .folder = u"Quarter/854"_s, .upgradeProbe = u"AUDREGR"_s}},
        .carry = section::CarryOver::RowCopy,
        // The issuer and the year are the key; the row keeps the quarter it holds.
        .annualKey = true,
        // The window shows one record, but every record is checked and printed, as a grid's are.
        .grid = true,
        .window =
            {
                .controls =
                    {{.kind = Kind::Edit,
                      .field = u"NAMEAUD"_s,
                      .label = u"Найменування аудиторської фірми (П. І. Б. аудитора - фізичної особи - "
                               u"підприємця):"_s},
                     {.kind = Kind::Edit,
                      .field = u"EDRPOUAU"_s,
                      .label = u"Ідентифікаційний код юридичної особи (реєстраційний номер облікової "
                               u"картки платника податків - фізичної особи):"_s},
                     {.kind = Kind::Label,
                      .label = u"Фізичні особи, які через свої релігійні переконання відмовилися від прийняття "
                               u"реєстраційного номера облікової картки платника податків, зазначають серію та номер "
                               u"паспорта"_s,
                      .name = u"lblPassport"_s},
                     {.kind = Kind::Edit,
                      .field = u"MSZNAUD"_s,
                      .label = u"Місцезнаходження аудиторської фірми, аудитора:"_s},
                     {.kind = Kind::Edit,
                      .field = u"NUM_SV"_s,
                      .label = u"Номер реєстрації аудиторської фірми (аудитора) в Реєстрі аудиторів та "
                               u"суб'єктів аудиторської діяльності:"_s},
                     {.kind = Kind::Choice,
                      .field = u"AUDREGR"_s,
                      .label = u"Розділ Реєстру:"_s,
                      .choices = audit::RegisterSections()},
                     {.kind = Kind::Row,
                      .controls = {{.kind = Kind::Edit,
                                    .field = u"CHMB_QSN"_s,
                                    .label = u"Рішення про проходження перевірки системи контролю якості аудиторських "
                                             u"послуг (за наявності): номер"_s},
                                   {.kind = Kind::Date, .field = u"CHMB_QSD"_s, .label = u"дата"_s, .width = 120}}},
                     {.kind = Kind::Row,
                      .controls = {{.kind = Kind::Date,
                                    .field = u"AUD_REPS"_s,
                                    .label = u"Звітний період, за який проведено огляд проміжної фінансової "
                                             u"звітності: з"_s,
                                    .width = 120},
                                   {.kind = Kind::Date, .field = u"AUD_REPF"_s, .label = u"по"_s, .width = 120}}},
                     {.kind = Kind::Choice, .field = u"AUD_OPIN"_s, .label = u"Думка аудитора:"_s, .choices = audit::Opinions()},
                     {.kind = Kind::Row,
                      .controls = {{.kind = Kind::Edit,
                                    .field = u"AUD_SVCN"_s,
                                    .label = u"Договір на проведення огляду: номер"_s,
                                    .labelName = u"lblContract"_s},
                                   {.kind = Kind::Date, .field = u"AUD_SVCD"_s, .label = u"дата"_s, .width = 120}}},
                     {.kind = Kind::Row,
                      .controls =
                          {{.kind = Kind::Date,
                            .field = u"AUD_BEG"_s,
                            .label = u"Дата початку та дата закінчення огляду: дата початку"_s,
                            .labelName = u"lblReviewDates"_s,
                            .width = 120},
                           {.kind = Kind::Date, .field = u"AUD_END"_s, .label = u"дата закінчення"_s, .width = 120}}},
                     {.kind = Kind::Row,
                      .controls = {{.kind = Kind::Date,
                                    .field = u"AUD_DATE"_s,
                                    .label = u"Дата звіту щодо огляду"_s,
                                    .labelName = u"lblReportDate"_s,
                                    .width = 120},
                                   {.kind = Kind::Number,
                                    .field = u"AUD_FEE"_s,
                                    .label = u"Розмір винагороди за проведення огляду, грн"_s,
                                    .width = 160}}},
                     {.kind = Kind::Memo, .field = u"AUDIT"_s, .label = u"Текст звіту щодо огляду"_s}},
                .okButton = u"btn1"_s,
                .okCaption = u"&OК"_s, // a Latin O and a Cyrillic К, as the window has it
                .minimumSize = QSize(900, 700),
            },
        .check = {.header = TfQAuditq::record().caption + u':',
                  .leadingEmptyLine = false,
                  .emptyTable = true,
                  .rules = {{u"NAMEAUD"_s, audit::FirmLabel},
                            {u"EDRPOUAU"_s, audit::CodeLabel},
                            {u"MSZNAUD"_s, audit::SeatLabel},
                            {u"NUM_SV"_s,
                             u"Номер реєстрації аудиторської фірми (аудитора) в Реєстрі аудиторів та суб'єктів "
                             u"аудиторської діяльності"_s},
                            {u"AUDREGR"_s, audit::RegisterSectionLabel},
                            // The review is named in the findings as the annual audit is.
                            {u"AUD_REPF"_s, audit::grouped(audit::PeriodCaption, u"До"_s)},
                            {u"AUD_REPS"_s, audit::grouped(audit::PeriodCaption, u"З"_s)},
                            {u"AUD_OPIN"_s, audit::OpinionLabel},
                            {u"AUD_SVCN"_s, audit::grouped(audit::ContractCaption, u"Номер"_s)},
                            {u"AUD_SVCD"_s, audit::grouped(audit::ContractCaption, u"Дата"_s)},
                            {u"AUD_BEG"_s, audit::grouped(audit::TermCaption, u"Дата початку"_s)},
                            {u"AUD_END"_s, audit::grouped(audit::TermCaption, u"Дата закінчення"_s)},
                            {u"AUD_DATE"_s, audit::ReportDateLabel},
                            {u"AUD_FEE"_s, audit::FeeLabel},
                            {u"AUDIT"_s, audit::TextLabel}}},
        // Each record is a table of its own; a choice's code without a text prints nothing.
        .print = {.row = LayoutQAuditq854Table,
                  .fields = {{u"NAMEAUD"_s},
                             {.field = u"AUDREGR"_s, .kind = ValueKind::Choice, .choices = audit::RegisterSections(), .noChoice = {}},
                             {u"EDRPOUAU"_s},
                             {u"MSZNAUD"_s},
                             {u"NUM_SV"_s},
                             {.kind = ValueKind::Computed, .compute = decision},
                             {u"AUD_REPS"_s},
                             {u"AUD_REPF"_s},
                             {u"AUD_OPIN"_s},
                             {.field = u"AUD_OPIN"_s, .kind = ValueKind::Choice, .choices = audit::Opinions(), .noChoice = {}},
                             {u"AUD_SVCN"_s},
                             {u"AUD_SVCD"_s},
                             {u"AUD_BEG"_s},
                             {u"AUD_END"_s},
                             {u"AUD_DATE"_s},
                             {u"AUD_FEE"_s, ValueKind::Number, {}, {}, u"#,##0.00"_s},
                             {u"AUDIT"_s, ValueKind::Memo}},
                  .closing = u"\\pard\\par"_s},
    };
    // The strings copied from the older record are held by value here, so this record is complete
    // once built and later calls do not consult the other one again.
    return s;
}

} // namespace vz
