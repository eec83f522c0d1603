/*
 * Describes the corporate secretary's form as data and lets the generic Section run it, adding
 * only its own start of the printout. secretaryWindow lists the boxes; secretaryRecord joins them
 * to the table, the check rules and the print fields, then adjusts what annualSection returned.
 * record() keeps that result, and the constructor hands it to Section. PrintFile takes the printed
 * body by report year and sets a break and a chapter heading before it according to the ticks in
 * the report's context.
 */
#include "annual/current/uAKorp_sec.h"

#include "annual/current/uAPerson_p854.h"
#include "framework/files/Selection.h"
#include "print/sections/AuditLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

form::FormSpec secretaryWindow()
{
    return {
        .heading = u"Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s,
        .controls = {{.kind = Kind::Date, .field = u"DT_PRYZN"_s, .label = u"Дата призначення особи на посаду:"_s},
                     {.kind = Kind::Edit, .field = u"PIB_SECR"_s, .label = u"Ім'я:"_s},
                     {.kind = Kind::Edit, .field = u"RNOKPP"_s, .label = u"РНОКПП*:"_s},
                     {.kind = Kind::Edit, .field = u"UNZR"_s, .label = u"УНЗР*:"_s},
                     {.kind = Kind::Number, .field = u"STAG"_s, .label = u"Стаж роботи (років):"_s},
                     {.kind = Kind::Edit,
                      .field = u"P_NAME"_s,
                      .label = u"Повне найменування юридичної особи та посада, яку займав:"_s},
                     {.kind = Kind::Edit, .field = u"P_EDRPOU"_s, .label = u"Ідентифікаційний код:"_s},
                     {.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"Телефон:"_s},
                     {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"Адреса електронної пошти:"_s},
                     // Stores "1" ticked, "2" not.
                     {.kind = Kind::Check,
                      .field = u"N_SUD"_s,
                      .label = u"Непогашена судимість за корисливі та посадові злочини"_s}},
        .okButton = u"btn1"_s,
        .okCaption = u"&OK"_s,
        .minimumSize = QSize(690, 480),
    };
}

section::SectionSpec secretaryRecord()
{
    // The print fields follow the cells of the row layout. The two Fixed entries after PIB_SECR
    // carry no text and hold the places of RNOKPP and UNZR; without them STAG and the fields after
    // it would move two cells left. N_SUD prints "Так" for "1" and "Ні" for any other value, so
    // "2" and an empty field look the same on paper. RNOKPP, UNZR, P_NAME and N_SUD have no check
    // rule.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAKorp_sec"_s,
        .slot = 10,
        .caption = u"Інформація щодо корпоративного секретаря"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_52"_s,
        .itemCode = u"KORP_SEC"_s,
        .tables = {{.table = u"Korp_sec"_s, .upgradeProbe = u"RNOKPP"_s, .upgradeAside = u"_Korpsec"_s}},
        .window = secretaryWindow(),
        .check = {.header = u"2.3. Інформація щодо корпоративного секретаря"_s,
                  .rules = {{u"DT_PRYZN"_s, u"Дата призначення особи на посаду"_s},
                            {u"PIB_SECR"_s, u"Ім'я"_s},
                            {u"STAG"_s, u"Стаж роботи"_s},
                            {u"E_MAIL"_s, u"Адреса електронної пошти"_s},
                            {u"P_EDRPOU"_s, u"Ідентифікаційний код юридичної особи, де займав попередню посаду"_s},
                            {u"E_PHONE"_s, u"Телефон"_s}}},
        .print = {.head = LayoutAKorp_secHead,
                  .row = LayoutAKorp_secRow,
                  .fields = {{u"DT_PRYZN"_s},
                             {u"PIB_SECR"_s},
                             {.kind = ValueKind::Fixed},
                             {.kind = ValueKind::Fixed},
                             {u"STAG"_s},
                             {u"P_NAME"_s},
                             {u"P_EDRPOU"_s},
                             {.field = u"N_SUD"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"Так"_s}},
                              .noChoice = u"Ні"_s},
                             {u"E_PHONE"_s},
                             {u"E_MAIL"_s}},
                  .everyRow = true},
    });
    // An empty line before its block; every row is checked and printed, and the head prints
    // without one.
    s.check.leadingEmptyLine = true;
    s.tables.first().detail = true;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

TfAKorp_sec::TfAKorp_sec(QWidget* parent) : Section(record(), parent) {}

TfAKorp_sec::~TfAKorp_sec() = default;

const section::SectionSpec& TfAKorp_sec::record()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Being static, record() can be called in the constructor's initialiser before
    // the object exists.
    static const section::SectionSpec s = secretaryRecord();
    return s;
}

QStringList TfAKorp_sec::PrintFile()
{
    QStringList list;
    // The year decides only what goes into list; the break and the heading below are worked out
    // the same way for both editions.
    if (reportYear() < NewEditionYear)
        LayoutAKorp_secHeadPre2010(list, reportYear()); // that edition's rows have no layout filled
    else
        list = Section::PrintFile();
    const ReportContext& c = context();
    const bool bodies = c.ticked(u"ORGUPR"_s);
    const bool officials = c.ticked(u"PERSON_P"_s);
    QStringList before;
    // Either condition is enough for the break. ORGUPR ticked without PERSON_P gives it whatever
    // else is ticked; so does a report with neither SUDSPRV nor SHTRAF. With ORGUPR, PERSON_P and
    // SHTRAF all ticked, nothing is put before the list.
    if ((bodies && !officials) || (!c.ticked(u"SUDSPRV"_s) && !c.ticked(u"SHTRAF"_s)))
        before << u"\\pard\\sect"_s;
    // Added after the break, so the heading stands on the new page. With none of the four items
    // ticked, the result is break, heading, list.
    if (!bodies && !officials)
        before << TfAPerson_p854::ChapterHeading();
    return before + list;
}

} // namespace vz
