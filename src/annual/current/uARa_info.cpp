/*
 * Describes a grid section of rating agencies and turns the codes it stores into printed words.
 * record() runs the description through annualSection, declared and printedWhenEmpty, from the
 * inside out, and does so once. determinations() gives the pairs of code and text that the window
 * offers as choices and determinedOn() looks up again at printing, so both show the same wording.
 * The agency's kind works differently: the window and the printout have separate word lists for
 * the same codes 1 and 2.
 */
#include "annual/current/uARa_info.h"

#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The pairs of a VZ_RO code and its text. Rows are matched by the code, so a text may be reworded
// but a code already in use must keep its meaning. The codes have to stay distinct, as
// determinedOn() goes through the whole list and keeps the last match.
const QList<std::pair<QString, QString>>& determinations()
{
    // A function-local static is built when first asked for, so record() can use the list without
    // depending on the order in which namespace constants are initialised.
    static const QList<std::pair<QString, QString>> texts = {
        {u"1"_s, u"Визначення рейтингової оцінки емітента"_s},
        {u"2"_s, u"Оновлення рейтингової оцінки емітента"_s},
        {u"3"_s, u"Визначення рейтингової оцінки цінних паперів емітента"_s},
        {u"4"_s, u"Оновлення рейтингової оцінки цінних паперів емітента"_s},
    };
    return texts;
}

// What was done with the rating, then its date; a code without a text leaves the date alone.
QString determinedOn(const section::PrintRow& row)
{
    // Blanks around the code are cut first, since a 2 with a blank beside it would equal none of
    // the list's codes.
    const QString code = row.text(u"VZ_RO"_s).trimmed();
    QString done;
    for (const auto& [value, text] : determinations())
        if (value == code)
            done = text;
    // Code 2 gives "Оновлення рейтингової оцінки емітента", a blank and the text of DT_RO. With an
    // unknown or empty code the first part stays empty and the blank still comes before the date.
    return done + u' ' + row.text(u"DT_RO"_s);
}

} // namespace

// The check numbers run from 1 to 8 in the order of the columns. The print numbers are 1, 2, 3, 4
// and 7: RA_OZN, DT_RO and VZ_RO have none, because they print in another form. They reach the
// printout through the two entries of the print list, the choice for RA_OZN and determinedOn() for
// the other two together. When a column is added or moved, both sequences and that list have to be
// gone through.
const section::SectionSpec& TfARa_info::record()
{
    // RA_OZN and DT_RO have a checkLabel of their own, as the wording of the finding differs from
    // the column's caption; a new caption there leaves the finding's words as they are. A new kind
    // of agency must be added twice, to the column's choices and to those of the print field: with
    // the first alone the window would offer it and the printout would leave its place empty.
    static const section::SectionSpec s =
        annual854::printedWhenEmpty(
            section::declared(
                section::annualSection(
                    {
                        .className = u"TfARa_info"_s,
                        .slot = 5,
                        .caption = u"Інформація про рейтингове агентство"_s,
                        // The older edition's contents mark of the item, where its contents table has it.
                        .flag = u"INF_7"_s,
                        .itemCode = u"RA_INFO"_s,
                        // A table of an older shape lacks the country: brought to the template keeping its rows.
                        .tables = {{.table = u"Ra_info"_s, .upgradeProbe = u"KR_MSZ"_s, .upgradeAside = u"_Ra_info"_s}},
                        .grid = true,
                        .window =
                            {
                                .heading = u"Інформація про рейтингове агентство"_s,
                                .controls = {{.kind = Kind::Grid,
                                              .columns =
                                                  {{.field = u"NZP"_s,
                                                    .caption =
                                                        u"№ з/п"_s,
                                                    .width = 60,
                                                    .use =
                                                        {.check = 1, .print = 1}},
                                                   {.field = u"RA_NAME"_s,
                                                    .caption =
                                                        u"Повне найменування рейтингового агентства"_s,
                                                    .width = 240,
                                                    .use =
                                                        {.check = 2, .print = 2}},
                                                   {.field = u"KR_MSZ"_s,
                                                    .caption =
                                                        u"Країна місцезнаходження рейтингового агентства"_s,
                                                    .width = 160,
                                                    .classifier = u"total_country"_s,
                                                    .use =
                                                        {.check = 3, .print = 3}},
                                                   {.field = u"ADR_WWW"_s,
                                                    .caption =
                                                        u"Адреса вебсайту рейтингового агентства"_s,
                                                    .width = 180,
                                                    .use =
                                                        {.check = 4, .print = 4}},
                                                   {.field = u"RA_OZN"_s,
                                                    .caption =
                                                        u"Ознака рейтингово агентства"_s,
                                                    .width = 130,
                                                    .choices =
                                                        {{u"1"_s, u"уповноважене"_s}, {u"2"_s, u"міжнародне"_s}},
                                                    .use =
                                                        {.check = 5, .checkLabel = u"Ознака рейтингового агентства"_s}},
                                                   {.field = u"DT_RO"_s,
                                                    .caption =
                                                        u"Дата визначення або оновлення рейтингової оцінки емітента або цінних паперів емітента"_s,
                                                    .width = 150,
                                                    .use =
                                                        {.check = 6,
                                                         .checkLabel = u"Дата визначення або поновлення рейтингової оцінки емітента або цінних паперів емітента"_s}},
                                                   {.field = u"KR_LEVEL"_s,
                                                    .caption =
                                                        u"Рівень кредитного рейтингу емітента або цінних паперів емітента"_s,
                                                    .width = 150,
                                                    .use = {.check = 7, .print = 7}},
                                                   {.field = u"VZ_RO"_s,
                                                    .caption = u"Визначення або поновлення рейтингової оцінки"_s,
                                                    .width = 240,
                                                    .choices = determinations(),
                                                    .use = {.check = 8}}}}},
                                .footnote = u"* Заповнюється емітентами, у статутних фондах яких є державна частка або "
                                            u"що мають стратегічне значення для економіки та безпеки держави або які "
                                            u"займають (домінуюче) становище\n"
                                            u"* Не заповнюють акціонерні товариства, щодо яких винесено судом ухвалу про санацію та призначено керуючого санацією або введено процедуру розпорядження майном і призначено розпорядника майна"_s,
                                .minimumSize = QSize(1000, 520),
                            },
                        .check = {.header = u"1.5. Інформація про рейтингове агентство"_s},
                        .print = {.head = LayoutARa_infoHead,
                                  .row = LayoutARa_infoRow,
                                  // The agency's kind in the printout's longer words; any other code prints empty.
                                  .fields = {{.field = u"RA_OZN"_s,
                                              .kind = ValueKind::Choice,
                                              .choices = {{u"1"_s, u"уповноважене рейтингове агентство"_s},
                                                          {u"2"_s, u"міжнародне рейтингове агентство"_s}},
                                              .noChoice = QString()},
                                             {.kind = ValueKind::Computed, .compute = determinedOn}}},
                    })));
    return s;
}

} // namespace vz
