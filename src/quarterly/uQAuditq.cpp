/*
 * Declares the auditor's review section of the older form as data: its place in the contents, the
 * table, the window, the checks and the printout. No behaviour is coded here beyond a reference to
 * a shared function that composes one printed value. The window, check and print lists name the
 * same table fields independently, so a renamed or added field has to be followed through all
 * three. The later edition's record copies its slot, caption, flag and item code from this one, so
 * a change to those reaches both.
 */
#include "quarterly/uQAuditq.h"

#include "framework/rules/AuditRules.h"
#include "framework/files/Selection.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

const section::SectionSpec& TfQAuditq::record()
{
    // The order of the print fields matters, as they are handed to the row layout by position:
    // seven values, the sixth composed by audit::RegisterCertificate and the last a memo. The five
    // SVID_ fields have boxes in the window but are neither checked nor listed for print by
    // themselves. The number and date of the first certificate have short box labels that make
    // sense only inside their group, so their checks use separate texts from audit. The check is
    // set to the current row, the printout to every row.
    static const section::SectionSpec s{
        .className = u"TfQAuditq"_s,
        .slot = 34,
        .beforeYear = NewEditionYear2,
        .caption = u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською "
                   u"фірмою)"_s,
        .flag = u"INF_61"_s,
        .itemCode = u"AUDITQ"_s,
        .helpTopic = 51,
        .tables = {{.table = u"Auditq"_s}},
        .carry = section::CarryOver::FileCopy,
        .window =
            {
                .heading = u"XIV. Висновок про огляд проміжної фінансової звітності"_s,
                .controls =
                    {{.kind = Kind::Edit,
                      .field = u"NAMEAUD"_s,
                      .label = u"Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"_s},
                     {.kind = Kind::Edit,
                      .field = u"EDRPOUAU"_s,
                      .label = audit::CodeLabel},
                     {.kind = Kind::Edit,
                      .field = u"MSZNAUD"_s,
                      .label = audit::SeatLabel},
                     {.kind = Kind::Group,
                      .label =
                          u"Свідоцтво про включення до Реєстру аудиторських фірм та аудиторів, видане Аудиторською "
                          u"палатою України"_s,
                      .name = u"grpRegister"_s,
                      .controls = {{.kind = Kind::Row,
                                    .controls = {{.kind = Kind::Edit, .field = u"NUM_SV"_s, .label = u"Номер"_s},
                                                 {.kind = Kind::Date,
                                                  .field = u"DAT_SV"_s,
                                                  .label = u"Дата видачі"_s,
                                                  .width = 120}}}}},
                     {.kind = Kind::Group,
                      .label = u"Свідоцтво про внесення до Реєстру аудиторських фірм, які можуть проводити аудиторські "
                               u"перевірки професійних учасників ринку цінних паперів"_s,
                      .name = u"grpMarketRegister"_s,
                      .controls =
                          {{.kind = Kind::Row,
                            .controls = {{.kind = Kind::Edit, .field = u"SVID_RN"_s, .label = u"Реєстраційний номер"_s},
                                         {.kind = Kind::Edit, .field = u"SVID_SER"_s, .label = u"Серія"_s},
                                         {.kind = Kind::Edit, .field = u"SVID_NUM"_s, .label = u"Номер"_s}}},
                           {.kind = Kind::Row,
                            .controls =
                                {{.kind = Kind::Date, .field = u"SVID_DAT"_s, .label = u"Дата видачі"_s, .width = 120},
                                 {.kind = Kind::Edit, .field = u"SVID_STR"_s, .label = u"Строк дії"_s}}}}},
                     {.kind = Kind::Memo,
                      .field = u"AUDIT"_s,
                      .label = u"Текст висновку про огляд проміжної фінансової звітності"_s,
                      .hint = audit::AbsenceHint}},
                .minimumSize = QSize(820, 640),
            },
        .check = {.rules = {{u"NAMEAUD"_s,
                             u"Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"_s},
                            {u"EDRPOUAU"_s, audit::CodeLabel},
                            {u"MSZNAUD"_s, audit::SeatLabel},
                            {u"NUM_SV"_s, audit::ChamberNumberLabel},
                            {u"DAT_SV"_s, audit::ChamberDateLabel},
                            {u"AUDIT"_s, audit::OlderTextLabel}},
                  .currentRow = true},
        // Each record is a page of its own.
        .print = {.row = LayoutQAuditqTable,
                  .fields = {{u"NAMEAUD"_s},
                             {u"EDRPOUAU"_s},
                             {u"MSZNAUD"_s},
                             {u"NUM_SV"_s},
                             {u"DAT_SV"_s},
                             {.kind = ValueKind::Computed, .compute = audit::RegisterCertificate},
                             {u"AUDIT"_s, ValueKind::Memo}},
                  .everyRow = true,
                  .closing = u"\\pard\\par"_s},
    };
    // The reference stays valid for the whole run, so callers may keep a pointer to the record.
    return s;
}

} // namespace vz
