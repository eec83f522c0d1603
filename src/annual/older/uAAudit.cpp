#include "annual/older/uAAudit.h"

#include "annual/older/OlderSection.h"
#include "framework/LayoutValues.h"
#include "framework/RtfText.h"
#include "print/sections/AuditLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::ValueKind;

Control edit(const char* field, const QString& label, int check, int print, Kind kind = Kind::Edit,
             const QString& checkLabel = {})
{
    return {.kind = kind,
            .field = QString::fromLatin1(field),
            .label = label,
            .use = {.check = check, .checkLabel = checkLabel.isEmpty() ? label : checkLabel, .print = print}};
}

const QList<std::pair<QString, QString>> Opinions{{u"01"_s, u"безумовно позитивна"_s},
                                                  {u"02"_s, u"із застереженням"_s},
                                                  {u"03"_s, u"негативна"_s},
                                                  {u"04"_s, u"відмова від висловлення думки"_s}};

// The certificate of the register of audit firms that may audit securities-market participants:
// its sentence once any of its five parts is given.
QString registerCertificate(const section::PrintRow& row)
{
    QStringList parts;
    bool any = false;
    for (const char* f : {"SVID_RN", "SVID_SER", "SVID_NUM", "SVID_DAT", "SVID_STR"}) {
        parts << row.text(QString::fromLatin1(f));
        any = any || !parts.last().isEmpty();
    }
    if (!any)
        return {};
    return u"Реєстраційний номер %1, серія %2,  номер %3, дата видачі %4, строк дії %5"_s.arg(parts[0], parts[1],
                                                                                           parts[2], parts[3], parts[4]);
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

section::SectionSpec auditRecord(const Twin& t)
{
    const QString hint = u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s;
    const QString register_ = u"Дата видачі свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, "
                              u"виданого Аудиторською палатою України"_s;
    const QString quality = u"Номер та дата видачі свідоцтва про відповідність системи контролю якості, виданого "
                            u"Аудиторською палатою України: "_s;
    form::FormSpec w{
        .heading = t.caption.mid(t.caption.indexOf(u' ') + 1),
        .controls =
            {edit("NAMEAUD", u"Найменування аудиторської фірми (П. І. Б. аудитора - фізичної особи - підприємця)"_s, 1,
                  1),
             edit("EDRPOUAU", u"Код за ЄДРПОУ (реєстраційний номер облікової картки платника податків - фізичної "
                              u"особи)*"_s,
                  2, 2, Kind::Edit,
                  u"Код за ЄДРПОУ (реєстраційний номер облікової картки платника податків - фізичної особи)"_s),
             edit("MSZNAUD", u"Місцезнаходження аудиторської фірми, аудитора"_s, 3, 3),
             edit("NUM_SV", u"Номер свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого "
                            u"Аудиторською палатою України"_s,
                  4, 4),
             edit("DAT_SV", register_, 5, 5, Kind::Date),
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
             {.kind = Kind::Group,
              .label = u"Звітний період, за який проведений аудит фінансової звітності"_s,
              .name = u"grpRep"_s,
              .controls = {edit("AUD_REPS", u"З"_s, 9, 9, Kind::Date,
                                u"Звітний період, за який проведений аудит фінансової звітності: З"_s),
                           edit("AUD_REPF", u"До"_s, 8, 10, Kind::Date,
                                u"Звітний період, за який проведений аудит фінансової звітності: До"_s)}},
             {.kind = Kind::Choice,
              .field = u"AUD_OPIN"_s,
              .label = u"Думка аудитора"_s,
              .choices = Opinions,
              .use = {.check = 10, .print = 12}},
             {.kind = Kind::Memo,
              .field = u"AUD_EXPL"_s,
              .label = u"Пояснювальний параграф (у разі наявності)"_s,
              .hint = hint,
              .use = {.print = 13, .printAs = ValueKind::Memo}},
             {.kind = Kind::Group,
              .label = u"Номер та дата договору на проведення аудиту"_s,
              .name = u"grpSvc"_s,
              .controls = {edit("AUD_SVCN", u"Номер"_s, 11, 14, Kind::Edit,
                                u"Номер та дата договору на проведення аудиту: Номер"_s),
                           edit("AUD_SVCD", u"Дата"_s, 12, 15, Kind::Date,
                                u"Номер та дата договору на проведення аудиту: Дата"_s)}},
             {.kind = Kind::Group,
              .label = u"Дата початку та дата закінчення аудиту"_s,
              .name = u"grpTerm"_s,
              .controls = {edit("AUD_BEG", u"Дата початку"_s, 13, 16, Kind::Date,
                                u"Дата початку та дата закінчення аудиту: Дата початку"_s),
                           edit("AUD_END", u"Дата закінчення"_s, 14, 17, Kind::Date,
                                u"Дата початку та дата закінчення аудиту: Дата закінчення"_s)}},
             edit("AUD_DATE", u"Дата аудиторського висновку (звіту)"_s, 15, 18, Kind::Date),
             {.kind = Kind::Number,
              .field = u"AUD_FEE"_s,
              .label = u"Розмір винагороди за проведення річного аудиту, грн"_s,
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
    if (t.text)
        w.controls << Control{.kind = Kind::Memo,
                              .field = u"AUDIT"_s,
                              .label = u"Текст аудиторського висновку (звіту)"_s,
                              .hint = hint,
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
                  .fields = {{.kind = ValueKind::Computed, .compute = registerCertificate}, {u"AUD_OPIN"_s}},
                  .everyRow = true,
                  .closing = u"\\pard\\par"_s},
    }));
    // Every row is checked; an opinion outside the list prints nothing.
    s.tables.first().detail = true;
    s.check.emptyTable = true;
    for (section::PrintField& f : s.print.fields)
        if (f.kind == ValueKind::Choice)
            f.noChoice.clear();
    return s;
}

const Twin Info{u"TfAAuditinfo"_s, 48, u"28. Відомості про аудиторський висновок (звіт)"_s, u"INF_53"_s,
                u"Auditinf"_s, u"adodsAuditinfo"_s, u"_Auditin"_s, false, LayoutAAuditinfoTable};
const Twin Text{u"TfAAudit"_s, 49, u"29. Текст аудиторського висновку (звіту)"_s, u"INF_45"_s,
                u"Audit"_s, {}, u"_Audit"_s, true, LayoutAAuditTable};

// The publication edition's paragraph of the auditor: its name and code on the row shown.
QStringList publication(Section& s, const QString& lead)
{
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
