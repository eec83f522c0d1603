/*
 * Describes a section whose row holds two managers of the same shape: the fields beginning with nu
 * belong to the contract concluded, those beginning with su to the contract ended.
 * managerColumns() makes both halves of the grid from one pattern, and joined() folds address and
 * licence parts into single printed fields. record() puts these together with the check and the
 * layouts. There the field names are written out by hand, so a column renamed in the pattern has
 * to be renamed there too.
 */
#include "quarterly/uQZam_upr.h"

#include "framework/sections/RtfText.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// One manager's columns under its title: name, code, the three parts of the location, the
// licence's number and date ("nu_name" ... "nu_l_dat"; the street is "nustreet").
QList<form::GridColumn> managerColumns(const QString& title, const QString& prefix, const QString& licenceOf)
{
    // The columns of one manager share their caption up to the first bar, and the address columns
    // share it up to the second. With title T the name is captioned T|найменування and the town
    // T|місцезнаходження|населений пункт.
    const QString t = title + u'|';
    const QString at = t + u"місцезнаходження|"_s;
    // Two names, edrpou and street, follow the prefix without an underscore, so nu gives nu_name
    // but nuedrpou; the underscore therefore cannot move into the prefix. licenceOf is put
    // straight after the two licence captions, so it must bring its own leading blank or be empty.
    // The widths add up to 880 for one manager.
    return {{.field = prefix + u"_name"_s, .caption = t + u"найменування"_s, .width = 180},
            {.field = prefix + u"edrpou"_s, .caption = t + u"код за ЄДРПОУ"_s, .width = 90},
            {.field = prefix + u"_post"_s, .caption = at + u"індекс"_s, .width = 70},
            {.field = prefix + u"_adres"_s, .caption = at + u"населений пункт"_s, .width = 130},
            {.field = prefix + u"street"_s, .caption = at + u"вулиця, будинок"_s, .width = 150},
            {.field = prefix + u"_l_num"_s, .caption = t + u"номер ліцензії (дозволу)"_s + licenceOf, .width = 130},
            {.field = prefix + u"_l_dat"_s, .caption = t + u"дата ліцензії (дозволу)"_s + licenceOf, .width = 130}};
}

// A manager's location or licence in one text: its parts joined by single blanks, empty parts
// included (an address without a postcode begins with a blank).
section::PrintField joined(const QStringList& parts)
{
    // The parts are field names, and their order is the order in the text: a postcode 01001, town
    // Київ and street Садова 1 give "01001 Київ Садова 1".
    return {.kind = ValueKind::Joined, .parts = parts, .separator = u" "_s};
}
} // namespace

// A row has 17 fields: number, date, seven for each manager and the description. The check names
// 13 of them, all but the four licence fields. The print has 11 entries, because each manager's
// three address parts become one entry and the two licence parts another: 2 + 4 + 4 + 1.
const section::SectionSpec& TfQZam_upr::record()
{
    // Filled once, on the first call, when the grid's column lists are joined as 2 + 7 + 7; later
    // calls hand out the same object.
    static const section::SectionSpec s{
        .className = u"TfQZam_upr"_s,
        .slot = 20,
        .caption = u"13. Інформація про заміну управителя"_s,
        .flag = u"INF_19"_s,
        .itemCode = u"ZAM_UPR"_s,
        .helpTopic = 35,
        .tables = {{.table = u"Zam_upr"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = u"Інформація про заміну управителя"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns =
                                  QList<form::GridColumn>{{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50},
                                                          {.field = u"dt_dog"_s,
                                                           .caption = u"Дата укладення договору про управління"_s,
                                                           .width = 110}}
                                  + managerColumns(u"Управитель, з яким укладено договір"_s, u"nu"_s,
                                                   u" управителя іпотечним покриттям"_s)
                                  + managerColumns(u"Управитель, з яким розірвано договір"_s, u"su"_s, QString())},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис:"_s}},
                .minimumSize = QSize(980, 560),
            },
        // The licences are not required; the lines are the program's, double blanks and all.
        .check = {.emptyTable = true,
                  .rules = {{u"nzp"_s, u"Номер за порядком"_s},
                            {u"dt_dog"_s, u"Дата укладання договору про управління"_s},
                            {u"nu_name"_s, u"Найменування управителя, з яким укладено договір"_s},
                            {u"nuedrpou"_s, u"Ідентифікаційний код за ЄДРПОУ управителя, з яким укладено договір"_s},
                            {u"nu_post"_s, u"Поштовий індекс управителя, з яким укладено договір"_s},
                            {u"nu_adres"_s, u"Населений пункт управителя, з яким укладено договір"_s},
                            {u"nustreet"_s, u"ІВулиця, будинок управителя, з яким укладено договір"_s},
                            {u"su_name"_s, u"Найменування управителя, з яким розірвано договір"_s},
                            {u"suedrpou"_s, u"Ідентифікаційний код за ЄДРПОУ управителя, з яким розірвано договір"_s},
                            {u"su_post"_s, u"Поштовий індекс управителя,  з яким розірвано договір"_s},
                            {u"su_adres"_s, u"Населений пункт  управителя,  з яким розірвано договір"_s},
                            {u"sustreet"_s, u"Вулиця, будинок управителя,  з яким розірвано договір"_s},
                            {u"OPYS"_s, u"Опис"_s}}},
        .print = {.head = LayoutQZam_uprHead,
                  .row = LayoutQZam_uprRow,
                  .fields = {{u"nzp"_s},
                             {u"dt_dog"_s},
                             {u"nu_name"_s},
                             {u"nuedrpou"_s},
                             joined({u"nu_post"_s, u"nu_adres"_s, u"nustreet"_s}),
                             joined({u"nu_l_num"_s, u"nu_l_dat"_s}),
                             {u"su_name"_s},
                             {u"suedrpou"_s},
                             joined({u"su_post"_s, u"su_adres"_s, u"sustreet"_s}),
                             joined({u"su_l_num"_s, u"su_l_dat"_s}),
                             {u"OPYS"_s, ValueKind::Memo}},
                  // The landscape section ends; what follows starts a portrait one.
                  .closing = u"\\pard\\sect\\sectd"_s},
    };
    return s;
}

} // namespace vz
