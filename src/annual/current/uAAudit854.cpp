/*
 * Describes the auditor's report as one record and opens its table with the predecessor's rows
 * taken over. auditWindow lays out the boxes and gives each its places in the check and in the
 * print; auditRecord puts that window together with the table, the paired check rules and the
 * print layout. record() builds the result once and keeps it, and the constructor hands it to
 * Section. openTable then adds one step to the base class: when the report folder still has the
 * predecessor's file, its rows are loaded into the data set that was just opened.
 */
#include "annual/current/uAAudit854.h"

#include "annual/current/AnnualGroups.h"
#include "framework/rules/AuditRules.h"
#include "framework/data/RowWriters.h"
#include "platform/data/Connection.h"
#include "platform/FileLookup.h"
#include "print/sections/AuditLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The predecessor table whose rows the auditor's table takes over.
const QString Predecessor = u"Audit"_s;

// Lets a check rule look at a second field of the same row: the two whenRow tests in auditRecord
// call it with the partner of the field their rule names.
bool empty(data::DataSet& ds, const char* field)
{
    return FieldText(ds, QString::fromLatin1(field)).isEmpty();
}

// The field name is widened from Latin-1, so Cyrillic belongs in the label and not in the name. A
// control made without a use gets neither a check place nor a print place, as O_ID does. The kind
// comes last because only the date boxes change it.
form::Control audit854Edit(const char* field, const QString& label, form::FieldUse use = {}, Kind kind = Kind::Edit)
{
    return {.kind = kind, .field = QString::fromLatin1(field), .label = label, .use = use};
}

// Check and print places are two separate numberings, and neither has to follow the order of the
// boxes. The controls leave print places 5 and 12 free, and the two print fields listed in
// auditRecord stand for these: the fixed empty cell and the opinion's code. Check places 2 and 3
// are likewise taken by no control here, while auditRecord lists two rules of its own. A new box
// must not reuse a number, and a moved print place has to agree with LayoutAAudit854Table.
form::FormSpec auditWindow()
{
    // These bare words suit a box inside a titled group. A finding has no group around it, so the
    // quality control boxes also give a full checkLabel.
    const QString number = u"Номер"_s;
    const QString date = u"Дата"_s;
    return {
        .heading = u"Аудиторський звіт до річної фінансової звітності"_s,
        .controls =
            {audit854Edit("NAMEUR", u"Повне найменування"_s, {.print = 1}),
             audit854Edit("EDRPOUUR", u"Ідентифікаційний код юридичної особи"_s, {.print = 2}),
             audit854Edit("NAMEAUD", u"Найменування САД"_s,
                  {.check = 1, .checkLabel = audit::FirmLabel, .print = 3}),
             audit854Edit("EDRPOUAU", u"Ідентифікаційний код САД"_s, {.print = 4}),
             // A personal number: printed as an empty cell (place 5).
             audit854Edit("O_ID", u"РНОКПП/серія та номер паспорта для аудитора, який одноосібно провадить аудиторську "
                          u"діяльність"_s),
             {.kind = Kind::Group,
              .label = u"Реєстрація аудиторської фірми в Реєстрі аудиторів та суб'єктів аудиторської діяльності"_s,
              .name = u"grpRi"_s,
              .controls = {audit854Edit("NUM_RI", number, {.print = 6}), audit854Edit("DAT_RI", date, {.print = 7}, Kind::Date)}},
             {.kind = Kind::Group,
              .label = u"Реєстрація аудитора, який одноосібно провадить аудиторську діяльність, в Реєстрі аудиторів "
                       u"та суб'єктів аудиторської діяльності"_s,
              .name = u"grpSv"_s,
              .controls = {audit854Edit("NUM_SV", number, {.print = 8})}},
             {.kind = Kind::Choice,
              .field = u"AUDREGR"_s,
              .label = audit::RegisterSectionLabel,
              .choices = audit::RegisterSections(),
              .use = {.check = 4, .print = 9}},
             audit::periodGroup(7, 10),
             // The code prints at place 12, its word here.
             audit::opinionChoice(audit::Opinions(), 9, 13),
             {.kind = Kind::Group,
              .label = u"Рішення про проходження перевірки системи контролю якості аудиторських послуг (за "
                       u"наявності)"_s,
              .name = u"grpQs"_s,
              .controls = {audit854Edit("CHMB_QSN", number,
                                {.check = 5,
                                 .checkLabel = u"Номер рішення про проходження перевірки системи контролю якості "
                                               u"аудиторських послуг"_s}),
                           audit854Edit("CHMB_QSD", date,
                                {.check = 6,
                                 .checkLabel = u"Дата рішення про проходження перевірки системи контролю якості "
                                               u"аудиторських послуг"_s},
                                Kind::Date)}},
             audit::contractGroup(u"Договір на проведення аудиту"_s, 10, 14),
             audit::termGroup(12, 16),
             audit854Edit("AUD_DATE", u"Дата аудиторського звіту"_s,
                  {.check = 14, .checkLabel = audit::ReportDateLabel, .print = 18}, Kind::Date),
             {.kind = Kind::Memo,
              .field = u"AUD_EXPL"_s,
              .label = u"Пояснювальний параграф (за наявності)"_s,
              .hint = audit::AbsenceHint,
              .use = {.print = 19, .printAs = ValueKind::Memo}},
             {.kind = Kind::Memo,
              .field = u"AUDIT"_s,
              .label = audit::TextLabel,
              .hint = audit::AbsenceHint,
              .use = {.check = 15, .print = 20, .printAs = ValueKind::Memo}}},
        // Its last letter is the Cyrillic one.
        .okCaption = u"&OК"_s,
        .minimumSize = QSize(900, 700),
    };
}

section::SectionSpec auditRecord()
{
    // Each of the two rules covers a pair of fields, and its text names both. With EDRPOUAU empty
    // but O_ID filled there is no finding; with both empty there is one. NUM_SV and NUM_RI work
    // the same way, since an auditor is registered either as a firm or as a sole practitioner.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfAAudit854"_s,
        .slot = 44,
        .caption = u"Аудиторський звіт до річної фінансової звітності"_s,
        .itemCode = u"AUDITINFO"_s,
        .tables = {{.table = u"Auditinf"_s,
                    .dataSet = u"adodsAuditinfo"_s,
                    // Last year's predecessor table, where there is one, wins over its successor.
                    .carryFrom = {Predecessor, u"Auditinf"_s},
                    .upgradeProbe = u"NAMEUR"_s,
                    .upgradeAside = u"_Auditin"_s}},
        .window = auditWindow(),
        .xmlElement = u"z:DTSAUDITINFO"_s,
        .personal = {u"O_ID"_s},
        .check = {.header = u"III.3. Аудиторський звіт до річної фінансової звітності:"_s,
                  .rules = {{.field = u"EDRPOUAU"_s,
                             .text = u"   Не заповнені поля \"Ідентифікаційний код САД\" та \"РНОКПП\""_s,
                             .whenRow = [](data::DataSet& ds) { return empty(ds, "O_ID"); }},
                            {.field = u"NUM_SV"_s,
                             .text = u"   Не заповнені поля \"Номер реєстрації аудиторської фірми/аудитора в Реєстрі "
                                     u"аудиторів та суб'єктів аудиторської діяльності\""_s,
                             .whenRow = [](data::DataSet& ds) { return empty(ds, "NUM_RI"); }}}},
        // Each record is a page of its own with the point's heading; part III opens here when
        // neither item before it is ticked.
        .print = {.row = LayoutAAudit854Table,
                  .fields = {{.kind = ValueKind::Fixed}, {u"AUD_OPIN"_s}},
                  .everyRow = true,
                  .frame = {.group = &annual854::FinancialPart()}},
    }));
    // Every record is checked; a code outside the lists prints nothing.
    s.tables.first().detail = true;
    // The literal above marks no print field as a Choice, so this has to run after the wrapping
    // calls have added the controls' own fields. The loop variable is a reference because the
    // change must land in the record and not in a copy.
    for (section::PrintField& f : s.print.fields)
        if (f.kind == ValueKind::Choice)
            f.noChoice.clear();
    return s;
}

} // namespace

// The record lives in a function static, so the reference given to the base class stays valid for
// as long as the window exists.
TfAAudit854::TfAAudit854(QWidget* parent) : Section(record(), parent) {}

TfAAudit854::~TfAAudit854() = default;

// Built on the first call and shared from then on. The first call should come after program
// start-up, because the record reads Predecessor, a file-level string that is set only then.
const section::SectionSpec& TfAAudit854::record()
{
    static const section::SectionSpec s = auditRecord();
    return s;
}

// The folder is looked at again on each opening, so the takeover depends on what lies there at
// that moment and not on a stored flag.
void TfAAudit854::openTable(const section::TableSpec& table, data::DataSet& ds)
{
    // The base class goes first: the load below writes into this data set and uses its connection,
    // so both must be ready by then.
    Section::openTable(table, ds);
    // While the folder holds rows of the predecessor table, they replace the auditor's rows.
    auto* folder = qobject_cast<data::DbfConnection*>(ds.connection());
    // The cast gives null when the data set has no connection or one of another class, and the
    // table then stays as the base class opened it. The file name is compared without regard to
    // case, so AUDIT.DBF is found as well as Audit.dbf.
    if (folder && files::existsNoCase(folder->folder(), Predecessor + u".dbf"_s))
        LoadTableFromFolder(*this, files::fromPath(folder->folder()), Predecessor, *folder, ds, {});
}

} // namespace vz
