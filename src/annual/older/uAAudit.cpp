/*
 * Builds two sections of the auditor's report from one recipe. A Twin constant holds what differs
 * between them, and auditRecord() turns it into a complete record: window, table, check and
 * printout. Each class keeps its record in a static built at the first record() call and passes it
 * to the Section constructor, so every window of the class shares it. The publication paragraph is
 * made apart from the record, by publication(), from the row the data set stands on.
 */
#include "annual/older/uAAudit.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/AuditRules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/AuditLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::ValueKind;

// Makes one control with its place in the check and its place in the printout. The register
// certificate's fields get 0 for both, since they reach the printout together as one computed
// sentence. The separate checkLabel serves a label with a footnote asterisk: EDRPOUAU shows the
// asterisk in the window but is named without it in the check.
Control edit(const char* field, const QString& label, int check, int print, Kind kind = Kind::Edit,
             const QString& checkLabel = {})
{
    return {.kind = kind,
            .field = QString::fromLatin1(field),
            .label = label,
            .use = {.check = check, .checkLabel = checkLabel.isEmpty() ? label : checkLabel, .print = print}};
}

// What the twins differ in.
struct Twin {
    QString className;
    int slot;
    QString caption;
    QString flag;
    QString table;
    QString dataSet;
    QString aside;
    bool text; // the report's full text
    section::LayoutFn layout;
};

// The check and print places drift apart on purpose. Up to DAT_SV both are 5; the certificate's
// sentence takes print place 6, so CHMB_QSN is 6 in the check and 7 in print. The opinion's code
// at 11 widens the gap to two (opinion 10 and 12), and the unchecked AUD_EXPL at 13 to three
// (contract 11 and 14, fee 16 and 19). A field added in between shifts the later places, and the
// layout must follow.
section::SectionSpec auditRecord(const Twin& t)
{
    // Ends in a colon and a blank so the check labels can append their own word; the group's title
    // cuts off those two characters.
    const QString quality = u"Номер та дата видачі свідоцтва про відповідність системи контролю якості, виданого "
                            u"Аудиторською палатою України: "_s;
    // The heading is the caption without its item number: in "28. Відомості..." the first blank is
    // at index 3, so the text is taken from index 4. A caption with no blank would be kept whole,
    // since indexOf() then gives -1.
    form::FormSpec w{
        .heading = t.caption.mid(t.caption.indexOf(u' ') + 1),
        .controls =
            {edit("NAMEAUD", audit::FirmLabel, 1, 1),
             edit("EDRPOUAU", u"Код за ЄДРПОУ (реєстраційний номер облікової картки платника податків - фізичної "
                              u"особи)*"_s,
                  2, 2, Kind::Edit,
                  u"Код за ЄДРПОУ (реєстраційний номер облікової картки платника податків - фізичної особи)"_s),
             edit("MSZNAUD", audit::SeatLabel, 3, 3),
             edit("NUM_SV", audit::ChamberNumberLabel, 4, 4),
             edit("DAT_SV", audit::ChamberDateLabel, 5, 5, Kind::Date),
             {.kind = Kind::Group,
              .label = u"Свідоцтво про внесення до реєстру аудиторських фірм, які можуть проводити аудиторські "
                       u"перевірки професійних учасників ринку цінних паперів**"_s,
              .name = u"grpSvid"_s,
              .controls = {edit("SVID_RN", u"Реєстраційний номер"_s, 0, 0), edit("SVID_SER", u"Серія"_s, 0, 0),
                           edit("SVID_NUM", u"Номер"_s, 0, 0), edit("SVID_DAT", u"Дата видачі"_s, 0, 0, Kind::Date),
                           edit("SVID_STR", u"Строк дії"_s, 0, 0)}},
             {.kind = Kind::Group,
              .label = quality.chopped(2),
              .name = u"grpQs"_s,
              .controls = {edit("CHMB_QSN", u"Номер"_s, 6, 7, Kind::Edit, quality + u"Номер"_s),
                           edit("CHMB_QSD", u"Дата"_s, 7, 8, Kind::Date, quality + u"Дата"_s)}},
             audit::periodGroup(8, 9),
             audit::opinionChoice(audit::OlderOpinions(), 10, 12),
             {.kind = Kind::Memo,
              .field = u"AUD_EXPL"_s,
              .label = u"Пояснювальний параграф (у разі наявності)"_s,
              .hint = audit::AbsenceHint,
              .use = {.print = 13, .printAs = ValueKind::Memo}},
             audit::contractGroup(audit::ContractCaption, 11, 14),
             audit::termGroup(13, 16),
             edit("AUD_DATE", audit::ReportDateLabel, 15, 18, Kind::Date),
             {.kind = Kind::Number,
              .field = u"AUD_FEE"_s,
              .label = audit::FeeLabel,
              .use = {.check = 16,
                      .print = 19,
                      .printAs = ValueKind::Number,
                      .pattern = u"#,##0.00"_s}}},
        .footnote = u"* Для фізичних осіб, які через свої релігійні переконання відмовилися від прийняття "
                    u"реєстраційного номера облікової картки платника податків, - серія та номер паспорта\n** "
                    u"Заповнюють емітенти - професійні учасники ринку цінних паперів"_s,
        .okCaption = u"Ok"_s,
        .minimumSize = QSize(900, 700),
    };
    // The full text comes last in both orders, at check 17 and print 20, so leaving it out for the
    // other twin moves no place before it.
    if (t.text)
        w.controls << Control{.kind = Kind::Memo,
                              .field = u"AUDIT"_s,
                              .label = audit::OlderTextLabel,
                              .hint = audit::AbsenceHint,
                              .use = {.check = 17, .print = 20, .printAs = ValueKind::Memo}};
    w.okButton = u"btn1"_s;
    section::SectionSpec s = section::declared(older::olderSection({
        .className = t.className,
        .slot = t.slot,
        .caption = t.caption,
        .flag = t.flag,
        .tables = {{.table = t.table, .dataSet = t.dataSet, .upgradeProbe = u"AUD_OPIN"_s, .upgradeAside = t.aside}},
        .window = w,
        .check = {.header = t.caption + u":"_s, .emptyTable = true},
        // The register certificate's sentence at place 6 and the opinion's code at 11.
        .print = {.row = t.layout,
                  .fields = {{.kind = ValueKind::Computed, .compute = audit::RegisterCertificate}, {u"AUD_OPIN"_s}},
                  .everyRow = true,
                  .closing = u"\\pard\\par"_s},
    }));
    // Every row is checked; an opinion outside the list prints nothing.
    s.tables.first().detail = true;
    s.check.emptyTable = true;
    // The opinion's field is found by its kind, not by an index, so the loop still works when
    // fields are added or moved.
    for (section::PrintField& f : s.print.fields)
        if (f.kind == ValueKind::Choice)
            f.noChoice.clear();
    return s;
}

// record() reads these namespace-scope constants, so it must not be called while another source
// file is still initialising its own statics: they might not be built yet.
const Twin Info{u"TfAAuditinfo"_s, 48, u"28. Відомості про аудиторський висновок (звіт)"_s, u"INF_53"_s,
                u"Auditinf"_s, u"adodsAuditinfo"_s, u"_Auditin"_s, false, LayoutAAuditinfoTable};
const Twin Text{u"TfAAudit"_s, 49, u"29. Текст аудиторського висновку (звіту)"_s, u"INF_45"_s,
                u"Audit"_s, {}, u"_Audit"_s, true, LayoutAAuditTable};

// The publication edition's paragraph of the auditor: its name and code on the row shown.
QStringList publication(Section& s, const QString& lead)
{
    // Only the two field values go through TextToRtf. The strings around them hold RTF control
    // words, which escaping would turn into printed text. Bold is opened before the lead and
    // closed just before the auditor's name.
    data::DataSet& ds = s.dataSet();
    return {u"\\pard\\slmult1\\f0\\b\\qj 4. "_s + lead
            + u", якою проведений аудит фінансової звітності: \\b0 "_s + TextToRtf(FieldText(ds, u"NAMEAUD"_s))
            + u", "_s + TextToRtf(FieldText(ds, u"EDRPOUAU"_s)) + u"\\par"_s};
}

} // namespace

TfAAuditinfo::TfAAuditinfo(QWidget* parent) : Section(record(), parent) {}
TfAAuditinfo::~TfAAuditinfo() = default;

const section::SectionSpec& TfAAuditinfo::record()
{
    static const section::SectionSpec s = auditRecord(Info);
    return s;
}

QStringList TfAAuditinfo::PrintPublicationFile()
{
    return publication(*this, u"Найменування, код за ЄДРПОУ аудиторської фірми (П.І.Б. аудитора - фізичної особи - "
                              u"підприємця)"_s);
}

TfAAudit::TfAAudit(QWidget* parent) : Section(record(), parent) {}
TfAAudit::~TfAAudit() = default;

const section::SectionSpec& TfAAudit::record()
{
    static const section::SectionSpec s = auditRecord(Text);
    return s;
}

QStringList TfAAudit::PrintPublicationFile()
{
    return publication(*this, u"Найменування, ідентифікаційний код юридичної особи аудиторської фірми (П.І.Б. аудитора "
                              u"- фізичної особи - підприємця)"_s);
}

} // namespace vz
