/*
 * Describes a section that records the replacement of a manager, with the same seven fields kept
 * for the new manager and for the former one. The array Managers holds what differs between the
 * two, and field() builds the table's field names from it, so columns and check rules come from
 * one loop body each. fields() and licence() pick the managers by index instead and condense the
 * seven values into four printed ones. administratorRecord() puts the parts together, and record()
 * does this once.
 */
#include "annual/current/uAZam_uip.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/CapitalSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using section::CheckRule;
using section::Rule;
using section::ValueKind;

const QString ZamUipCaption = u"Відомості про заміну адміністратора за випуском облігацій, управителя іпотечних активів"_s;
// The lower bound that tooEarly() sets for the contract's date and for both licence dates.
const QDate Earliest(1991, 1, 1);

// The two managers' columns: the one contracted ("NU"/"nu_") and the one whose contract ended.
struct Manager {
    QString group;    // the grid's upper title
    // Two capital letters in the entries below. The length matters: field() adds up to six
    // characters, and a longer prefix would break the limit of eight.
    QString prefix;   // "nu" / "su"
    // In the genitive, because it is joined directly after a field's title, as in "Найменування
    // управителя, з яким укладено договір".
    QString words;    // how the findings name the manager
    QString streetOf; // the street's finding names the manager in words of its own
};

// The position has a meaning: 0 is the manager with a contract, 1 the one whose contract ended.
// fields() and licence() rely on it, so swapping the entries would swap the printed columns.
const Manager Managers[] = {
    {u"Управитель іпотечного покриття або іпотечних активів, з яким укладено договір"_s, u"NU"_s,
     u"управителя, з яким укладено договір"_s,
     u"адміністратора за випуском облігацій або іпотечних активів, з яким укладено (планується укласти) договір"_s},
    {u"Управитель іпотечного покриття або іпотечних активів, з яким розірвано договір"_s, u"SU"_s,
     u"управителя, з яким розірвано договір"_s,
     u"адміністратора за випуском облігацій або іпотечних активів з яким розірвано договір"_s},
};

// A finding of the boxes: the field's empty text, with no leading blanks.
CheckRule boxed(const QString& field, const QString& text)
{
    return {.field = field, .text = u"Не заповнене поле \""_s + text + u'"', .inBox = true};
}

// The caller's text becomes the subject of the sentence, so it is passed without quotation marks
// or a full stop.
CheckRule tooEarly(const QString& field, const QString& text)
{
    return {.field = field,
            .rule = Rule::NotBefore,
            .text = text + u" виходить за межі можливого"_s,
            .notBefore = Earliest,
            .inBox = true};
}

QString field(const Manager& m, const char* stem)
{
    // For the first manager "NAME" gives NU_NAME, while "STREET" gives NUSTREET, since NU_STREET
    // would have nine characters.
    const QString s = QString::fromLatin1(stem);
    // Fields keep to eight characters: the code and the street lose the underscore.
    return s == u"EDRPOU"_s || s == u"STREET"_s ? m.prefix + s : m.prefix + u'_' + s;
}

QList<form::GridColumn> zamUipColumns()
{
    QList<form::GridColumn> c = {
        {.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
        {.field = u"DAT_DOG"_s,
         .caption = u"Дата укладення договору про управління іпотечним покриттям або іпотечними активами"_s,
         .width = 110},
    };
    for (const Manager& m : Managers) {
        // Each bar opens a lower level of the title, so the three address columns share two upper
        // titles: the manager's and that of the location.
        const QString place = m.group + u"|Місцезнаходження|"_s;
        c += QList<form::GridColumn>{
            {.field = field(m, "NAME"), .caption = m.group + u"|Найменування"_s, .width = 160},
            {.field = field(m, "EDRPOU"), .caption = m.group + u"|Код за ЄДРПОУ"_s, .width = 90},
            {.field = field(m, "POST"), .caption = place + u"поштовий індекс"_s, .width = 80},
            {.field = field(m, "ADRES"), .caption = place + u"населений пункт"_s, .width = 110},
            {.field = field(m, "STREET"), .caption = place + u"вулиця, будинок"_s, .width = 140},
            {.field = field(m, "D_LIC"), .caption = m.group + u"|Дата ліцензії (дозволу)"_s, .width = 100},
            {.field = field(m, "N_LIC"), .caption = m.group + u"|Номер та серія ліцензії (дозволу)"_s, .width = 110},
        };
    }
    return c;
}

QList<CheckRule> zamUipRules()
{
    const QString contract = u"Дата укладення договору про управління іпотечним покриттям або іпотечними активами"_s;
    // NZP gives only its field and a bare title; it is the one rule here not marked inBox. The
    // contract's date has two rules, one for a missing value and one for a date that is too early.
    QList<CheckRule> r = {
        {u"NZP"_s, u"Номер за порядком"_s},
        boxed(u"DAT_DOG"_s, contract),
        tooEarly(u"DAT_DOG"_s, contract),
    };
    for (const Manager& m : Managers) {
        // Shared by the two rules on the licence date. The second adds a comma, which closes the
        // clause that ends the manager's words: "..., з яким укладено договір, виходить за межі
        // можливого".
        const QString licence = u"Дата ліцензії (дозволу) "_s + m.words;
        r += QList<CheckRule>{
            boxed(field(m, "NAME"), u"Найменування "_s + m.words),
            boxed(field(m, "EDRPOU"), u"Ідентифікаційний код за ЄДРПОУ "_s + m.words),
            boxed(field(m, "POST"), u"Поштовий індекс "_s + m.words),
            boxed(field(m, "ADRES"), u"Населений пункт "_s + m.words),
            boxed(field(m, "STREET"), u"Вулиця, будинок "_s + m.streetOf),
            boxed(field(m, "D_LIC"), licence),
            tooEarly(field(m, "D_LIC"), licence + u','),
            boxed(field(m, "N_LIC"), u"Номер та серія ліцензії (дозволу) "_s + m.words),
        };
    }
    // Written out because its text is a request and does not fit the quoted form that boxed()
    // makes.
    r << CheckRule{.field = u"ZMIST"_s, .text = u"Заповніть зміст Повідомлення"_s, .inBox = true};
    return r;
}

// The licence's date above its number.
template <int M>
QString licence(const section::PrintRow& row)
{
    // The index is a template argument, so licence<0> and licence<1> are plain functions of a row
    // and can be passed as compute. The paragraph break is put in even if the date or the number
    // is empty, which keeps the number on the second line.
    const Manager& m = Managers[M];
    return TextToRtf(row.text(field(m, "D_LIC"))) + u"\\par "_s + TextToRtf(row.text(field(m, "N_LIC")));
}

QList<section::PrintField> fields()
{
    // Has no field name of its own, as the value is joined from three fields: postcode, settlement
    // and street, two blanks apart.
    const auto place = [](const Manager& m) {
        return section::PrintField{.kind = ValueKind::Joined,
                                   .parts = {field(m, "POST"), field(m, "ADRES"), field(m, "STREET")},
                                   .separator = u"  "_s};
    };
    return {{u"NZP"_s},
            {u"DAT_DOG"_s},
            {field(Managers[0], "NAME")},
            {field(Managers[0], "EDRPOU")},
            place(Managers[0]),
            {.kind = ValueKind::ComputedRtf, .compute = licence<0>},
            {field(Managers[1], "NAME")},
            {field(Managers[1], "EDRPOU")},
            place(Managers[1]),
            {.kind = ValueKind::ComputedRtf, .compute = licence<1>},
            {u"ZMIST"_s, ValueKind::Memo}};
}

section::SectionSpec administratorRecord()
{
    // The columns carry no check or print places, unlike a record that goes through
    // section::declared; rules and printed fields are given as complete lists. A new column
    // therefore has to be added to zamUipRules() and fields() as well.
    return annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfAZam_uip"_s,
        .slot = 108,
        .caption = ZamUipCaption,
        .itemCode = u"ZAM_UIP"_s,
        .tables = {{.table = u"Zam_uip"_s}},
        .grid = true,
        .window =
            {
                .heading = ZamUipCaption,
                .controls = {{.kind = form::Kind::Grid, .name = u"DBGrid1"_s, .columns = zamUipColumns()},
                             {.kind = form::Kind::Memo, .field = u"ZMIST"_s, .label = u"Опис"_s}},
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1100, 600),
            },
        .check = {.header = u"V.2.1. "_s + ZamUipCaption, .rules = zamUipRules()},
        // Its head carries part V's and the fund chapter's headings: it is the chapter's first item.
        .print = {.head = LayoutAZam_uipHead, .row = LayoutAZam_uipRow, .fields = fields()},
        .landscape = true,
    }));
}

} // namespace

const section::SectionSpec& TfAZam_uip::record()
{
    static const section::SectionSpec s = administratorRecord();
    return s;
}

} // namespace vz
