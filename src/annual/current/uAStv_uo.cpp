/*
 * Describes the section on participation in other legal entities: a grid with a memo for the
 * assets handed over, nine check rules and a printed table. The record is built by stvRecord on
 * the first call of record(), and the constructor hands it to Section. Printing draws its values
 * straight from the row's fields, except the legal form, which stvUoLegalForm turns from a stored
 * code into a name.
 */
#include "annual/current/uAStv_uo.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "print/sections/AuditLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The legal form's name; a code the classifier lacks, or none, prints one blank.
QString stvUoLegalForm(const section::PrintRow& row)
{
    // The code is trimmed before the lookup, so blanks around the stored value do not spoil the
    // match. A row may come without a report, and then a null reference is passed instead of
    // dereferencing the missing report.
    return ClassifierName(u"total_opf"_s, row.text(u"UR_OPF"_s).trimmed(),
                          row.report ? row.report->reference : nullptr);
}

section::SectionSpec stvRecord()
{
    // The same nine fields are listed separately for the window, the checks and the print, each in
    // its own order: the checks take UREDRPOU straight after NZP, while the print puts it after
    // the address. A field added to one list does not appear in the others. The print fields
    // follow the columns of LayoutAStv_uoRow, so the computed legal form has to stay third,
    // between the name and the address. OZN, the probe for an older table shape, is neither shown,
    // checked nor printed.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAStv_uo"_s,
        .slot = 22,
        .caption = u"Участь в інших юридичних особах"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_51"_s,
        .itemCode = u"STV_UO"_s,
        .helpTopic = 3,
        .tables = {{.table = u"Stv_uo"_s, .upgradeProbe = u"OZN"_s, .upgradeAside = u"Stv_uoo"_s}},
        .grid = true,
        .window =
            {.controls = {{.kind = Kind::Grid,
                           .name = u"DBGrid1"_s,
                           .columns = {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                                       {.field = u"UR_NAME"_s, .caption = u"Повне найменування"_s, .width = 220},
                                       {.field = u"UR_OPF"_s,
                                        .caption = u"Організаційно-правова форма"_s,
                                        .width = 200,
                                        .classifier = u"total_opf"_s},
                                       {.field = u"UR_ADRES"_s, .caption = u"Місцезнаходження "_s, .width = 220},
                                       {.field = u"UREDRPOU"_s, .caption = u"Код за ЄДРПОУ "_s, .width = 110},
                                       {.field = u"PC_PR"_s, .caption = u"Розмір участі особи, %|пряма"_s},
                                       {.field = u"PC_OU"_s, .caption = u"Розмір участі особи, %|опосередкована"_s},
                                       {.field = u"PC_SU"_s, .caption = u"Розмір участі особи, %|сукупна"_s}},
                           .moveButtons = true},
                          {.kind = Kind::Memo, .field = u"ACTYVE"_s, .label = u"Активи, які було передано особі:"_s}},
             .footnote = u"* Інформація щодо кожної юридичної особи заповнюється окремо"_s,
             .minimumSize = QSize(980, 600)},
        .check = {.header = u"5. Участь в інших юридичних особах:"_s,
                  .rules = {{u"NZP"_s, u"№ з/п"_s},
                            {u"UREDRPOU"_s, u"Ідентифікаційний код"_s},
                            {u"UR_NAME"_s, u"Найменування"_s},
                            {u"UR_ADRES"_s, u"Місцезнаходження"_s},
                            {u"UR_OPF"_s, u"Організаційно-правова форма"_s},
                            {u"PC_PR"_s, u"Розмір прямої участі особи"_s},
                            {u"PC_OU"_s, u"Розмір опосередкованої участі особи"_s},
                            {u"PC_SU"_s, u"Розмір сукупної участі особи"_s},
                            {u"ACTYVE"_s, u"Активи, які було передано особі"_s}}},
        .print = {.head = LayoutAStv_uoHead,
                  .row = LayoutAStv_uoRow,
                  .fields = {{u"NZP"_s},
                             {u"UR_NAME"_s},
                             {.kind = ValueKind::Computed, .compute = stvUoLegalForm},
                             {u"UR_ADRES"_s},
                             {u"UREDRPOU"_s},
                             {u"PC_PR"_s},
                             {u"PC_OU"_s},
                             {u"PC_SU"_s},
                             {u"ACTYVE"_s, ValueKind::Memo}},
                  .frame = {.group = &annual854::ActivityChapter()},
                  // An older report has no such chapter: the participations stand among its basic data.
                  .olderFrame = section::PrintFrame{}},
    });
    // The table's head stands also over no entity.
    s.print.headWhenEmpty = true;
    // Returned by value, so the change to headWhenEmpty is made before the record becomes the
    // constant one in record().
    return s;
}

} // namespace

// Section receives the shared static record, so every window of this class works from the same
// description.
TfAStv_uo::TfAStv_uo(QWidget* parent) : Section(record(), parent) {}

TfAStv_uo::~TfAStv_uo() = default;

const section::SectionSpec& TfAStv_uo::record()
{
    // Initialised once, on the first call; the reference stays valid until the program ends, which
    // the constructor relies on when it passes it to Section.
    static const section::SectionSpec s = stvRecord();
    return s;
}

} // namespace vz
