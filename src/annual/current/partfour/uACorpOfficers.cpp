/*
 * Builds the specifications of six sections: two forms of one record and four grids with a row per
 * person. Each starts from partfour::itemRecord, gets its window and print description, and is
 * then completed by partfour::partFourSection; the grids share these steps in personGrid, and what
 * differs from it is set on the specification it returns. Small helpers make the repeated controls
 * and columns, each carrying a `check` number and a `print` number that places its value in the
 * layout. The finished specifications are function-local statics, built once at the first call.
 */
#include "annual/current/partfour/uACorpOfficers.h"

#include "annual/current/partfour/GoverningBodies.h"
#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernanceReportPartLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::GridColumn;
using form::Kind;
using partfour::memo;
using section::PrintField;
using section::ValueKind;

// Serves both as a column caption and as a check label, so a change of words reaches more than one
// section. It is built when the program starts, so the sections using it must not be asked for
// from another file's static initialiser.
const QString ShareholderName = u"Ім'я або повне найменування акціонера"_s;

// Here `check` comes before `print`, while memo takes its print place first. Both are plain ints,
// so the compiler will not notice a swap: date(DT_PR, 4, ..., 6) is check 4 and place 6, but
// memo(DOC_KS, ..., 4, 2) is place 4 and check 2.
Control date(const QString& field, int check, const QString& checkLabel, int print)
{
    // The box is labelled just "Дата", which fits beside any number; checkLabel carries the full
    // words that tell one decision's date from another's.
    return {.kind = Kind::Date,
            .field = field,
            .label = u"Дата"_s,
            .use = {.check = check, .checkLabel = checkLabel, .print = print}};
}

// Takes its arguments in the same order as date. The control is an Edit, the kind also used for
// names, with no mask set here, so nothing in this description limits the number to digits.
Control number(const QString& field, int check, const QString& checkLabel, int print)
{
    return {.kind = Kind::Edit,
            .field = field,
            .label = u"Номер"_s,
            .use = {.check = check, .checkLabel = checkLabel, .print = print}};
}

// A decision's date and number under its caption.
Control decision(const QString& caption, Control date, Control number)
{
    // The date and number stand side by side in one row, and the group's caption is what tells the
    // user which decision they belong to.
    return {.kind = Kind::Group, .label = caption, .controls = {{.kind = Kind::Row, .controls = {date, number}}}};
}

// checkLabel is passed where the words for the check differ from the window's. NY_DOCS does so, as
// its two wordings differ by a space; SVK_TL and N_DSR leave it empty.
Control yesNo(const QString& field, const QString& label, int check, int print, const QString& checkLabel = {})
{
    return {.kind = Kind::Choice,
            .field = field,
            .label = label,
            .choices = partfour::YesNo(),
            .use = {.check = check, .checkLabel = checkLabel, .print = print}};
}

// The grids of persons: the name, the personal numbers (kept, never printed), the grid's own
// columns, then its memos under it; rows moved up and down; the places of the numbers in the
// printout, right after the name, stay empty.
section::SectionSpec personGrid(const partfour::Item& item, GridColumn name, QList<GridColumn> columns,
                                QList<Control> memos, section::LayoutFn head, section::LayoutFn row,
                                QList<GridColumn> lead = {})
{
    section::SectionSpec s = partfour::itemRecord(item);
    // Columns shown before the name. The remuneration grid uses this for the body the person
    // belongs to; the other grids leave it empty.
    QList<GridColumn> all = lead;
    // The personal numbers get no check or print number. The stars in their captions refer to the
    // window's footnote set below.
    all << name << GridColumn{.field = u"RNOKPP"_s, .caption = u"РНОКПП*"_s, .width = 110}
        << GridColumn{.field = u"UNZR"_s, .caption = u"УНЗР*"_s, .width = 130};
    all += columns;
    // Rows can be browsed, edited and moved from the grid. The memos are added after it to the
    // same control list, so they stand below it.
    s.window.controls = {{.kind = Kind::Grid,
                          .name = u"DBGrid1"_s,
                          .columns = all,
                          .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit,
                          .moveButtons = true}};
    s.window.controls += memos;
    s.window.footnote =
        u"* Не підлягає розміщенню на вебсайті особи та в базі даних особи, яка оприлюднює регульовану інформацію"_s;
    s.window.minimumSize = QSize(904, 434);
    // These two empty Fixed fields fill the two places after the name. A caller must therefore
    // number its next printed value three above the name's: with the name at 1, places 2 and 3
    // stay empty and the next value is 4; with the name at 2, the next is 5.
    s.print = {.head = head, .row = row, .fields = {{.kind = ValueKind::Fixed}, {.kind = ValueKind::Fixed}}};
    // The specification is moved from here, so `s` must not be used afterwards and later changes
    // go to `made`.
    section::SectionSpec made = partfour::partFourSection(std::move(s), {.shape = partfour::Shape::List});
    made.window.okCaption = u"&OК"_s; // its last letter is Cyrillic, as the window has it
    return made;
}

// The grids built here all keep the person in CR_NAME. The numbers are parameters because the
// remuneration grid puts another column first, which makes its name check 2 and place 2 instead of
// 1 and 1.
GridColumn nameColumn(const QString& caption, const QString& checkLabel, int check, int print)
{
    return {.field = u"CR_NAME"_s,
            .caption = caption,
            .width = 300,
            .use = {.check = check, .checkLabel = checkLabel, .print = print}};
}

// The three amounts of one remuneration measure, under the measure's caption.
QList<GridColumn> paid(const QString& stem, const QString& caption, int print)
{
    // The two lists are read by the same index, so a caption and its field ending must keep the
    // same position: "Мають виплатити" goes with _MV.
    const QStringList subs{u"Виплатили"_s, u"Мають виплатити"_s, u"Прийнято рішення про виплату"_s};
    const QStringList ends{u"_V"_s, u"_MV"_s, u"_PRV"_s};
    QList<GridColumn> out;
    // The three amounts take consecutive places: paid(ROZV, ..., 7) gives ROZV_V at 7, ROZV_MV at
    // 8 and ROZV_PRV at 9, so the next measure must start at 10. The bar in the caption parts the
    // measure's words, the same in all three columns, from the column's own.
    for (int i = 0; i < 3; ++i)
        out << GridColumn{.field = stem + ends[i], .caption = caption + u'|' + subs[i], .width = 120,
                          .use = {.print = print + i}};
    return out;
}

} // namespace

const section::SectionSpec& TfACorpskr_rd::record()
{
    static const section::SectionSpec s = [] {
        // Fills in the item's identity first; the window and print description are added to this
        // record before it is completed.
        section::SectionSpec r = partfour::itemRecord(
            {u"TfACorpskr_rd"_s, 71, u"CORPSKR_RD"_s, u"Cskrrd"_s, u"adodsCorpskr_rd"_s,
             u"Інформація про корпоративного секретаря, а також звіт щодо результатів його діяльності"_s,
             u"IV.1.1.6. Інформація про корпоративного секретаря, а також звіт щодо результатів його діяльності:"_s});
        // Places run from 1 to 10: the name at 1, nothing at 2 and 3, the two memos at 4 and 5,
        // the two decisions at 6 to 9 and the report's text at 10. The checks skip the personal
        // numbers and run from 1 to 8, so the last memo is place 10 but check 8.
        r.window.controls = {
            {.kind = Kind::Edit, .field = u"CR_NAME"_s, .label = u"Ім'я"_s, .use = {.check = 1, .print = 1}},
            {.kind = Kind::Edit, .field = u"RNOKPP"_s, .label = u"РНОКПП"_s},
            {.kind = Kind::Edit, .field = u"UNZR"_s, .label = u"УНЗР"_s},
            memo(u"DOC_KS"_s, u"Документи, які регулюють діяльність корпоративного секретаря"_s, 4, 2),
            memo(u"ORG_PKS"_s, u"Орган управління, який прийняв рішення про призначення корпоративного секретаря"_s, 5,
                 3),
            decision(u"Рішення про призначення корпоративного секретаря:"_s,
                     date(u"DT_PR"_s, 4, u"Дата рішення про призначення корпоративного секретаря"_s, 6),
                     number(u"NO_PR"_s, 5, u"Номер рішення про призначення корпоративного секретаря"_s, 7)),
            decision(u"Рішення про затвердження звіту корпоративного секретаря за завітний період:"_s,
                     date(u"DT_ZKS"_s, 6,
                          u"Дата рішення про затвердження звіту корпоративного секретаря за завітний період"_s, 8),
                     number(u"NO_ZKS"_s, 7,
                            u"Номер рішення про затвердження звіту корпоративного секретаря за завітний період"_s, 9)),
            memo(u"OSNOVAZT"_s,
                 u"Основні положення звіту щодо результатів діяльності корпоративного секретаря за завітний період"_s,
                 10, 8)};
        r.window.minimumSize = QSize(800, 700);
        // The two empty values stand for the personal numbers at places 2 and 3, which no control
        // claims.
        r.print = {.text = LayoutACorpskr_rdTable,
                   .fields = {{.kind = ValueKind::Fixed}, {.kind = ValueKind::Fixed}}};
        return partfour::partFourSection(std::move(r));
    }();
    return s;
}

const section::SectionSpec& TfACorpooh_vk::record()
{
    static const section::SectionSpec s = [] {
        section::SectionSpec r = partfour::itemRecord(
            {u"TfACorpooh_vk"_s, 72, u"CORPOOH_VK"_s, u"Coohvk"_s, u"adodsCorpooh_vk"_s,
             u"Опис основних характеристик систем внутрішнього контролю особи, а також перелік структурних підрозділів особи, які здійснюють ключові обов'язки щодо забезпечення роботи систем внутрішнього контролю"_s,
             u"IV.1.1.7. Опис основних характеристик систем внутрішнього контролю особи, а також перелік структурних підрозділів особи, які здійснюють ключові обов'язки щодо забезпечення роботи систем внутрішнього контролю:"_s});
        // Places 1 to 6 are on this page. Only the yes/no answers of the section carry check
        // numbers, 1 and 2 here and 3 on the second page; the descriptions and decisions have
        // none.
        const QList<Control> first{
            yesNo(u"SVK_TL"_s, u"Система внутрішнього контролю передбачає модель трьох ліній захисту"_s, 1, 1),
            memo(u"OPYS_F"_s, u"Опис функцій підрозділів першої лінії захисту та перелік ключових підрозділів"_s, 2),
            memo(u"PR_PIDR"_s, u"Перелік підрозділів та опис функцій підрозділів другої лінії захисту"_s, 3),
            memo(u"PRPIDRTL"_s, u"Перелік підрозділів та опис функцій підрозділів третьої лінії захисту"_s, 4),
            yesNo(u"NY_DOCS"_s,
                  u"Наявність затвердженого документу (документів), який(які) визначає(ють) політику системи внутрішнього контролю (у тому числі щодо системи комплаєнс та внутрішнього аудиту)"_s,
                  2, 5,
                  u"Наявність затвердженого документу (документів), який (які) визначає(ють) політику системи внутрішнього контролю (у тому числі щодо системи комплаєнс та внутрішнього аудиту)"_s),
            memo(u"PRO_DOCS"_s,
                 u"Перелік основних внутрішніх документів щодо системи внутрішнього контролю (у тому числі щодо системи комплаєнс та внутрішнього аудиту)"_s,
                 6)};
        // Places continue from the first page, 7 to 14. A control added to the first page would
        // shift all of these as well as the layout's places.
        const QList<Control> second{
            decision(
                u"Рішення про затвердження звіту щодо системи внутрішнього контролю (у тому числі комплаєнс-ризиків)"_s,
                date(u"DT_ZVK"_s, 0, {}, 7), number(u"NO_ZVK"_s, 0, {}, 8)),
            memo(u"OSN_ZVT"_s,
                 u"Основні положення звіту системи внутрішнього контролю (у тому числі комплаєнс-ризиків)"_s, 9),
            yesNo(u"N_DSR"_s, u"Наявність затвердженої декларації схильності до ризиків"_s, 3, 10),
            memo(u"OPYS_P"_s, u"Опис основних положень декларації схильності до ризиків"_s, 11),
            memo(u"NO_ZDR"_s,
                 u"Назва органу, який прийняв рішення про затвердження декларації схильності до ризиків"_s, 12),
            decision(u"Рішення про затвердження декларації схильності до ризиків"_s, date(u"DT_ZSR"_s, 0, {}, 13),
                     number(u"NO_ZSR"_s, 0, {}, 14))};
        // Pages holds Page controls, and each of those holds its own list; the split affects the
        // window, while the print numbers run through both pages.
        r.window.controls = {{.kind = Kind::Pages,
                              .name = u"PageControl1"_s,
                              .controls = {{.kind = Kind::Page, .label = u"Частина 1"_s, .name = u"TabSheet1"_s,
                                            .controls = first},
                                           {.kind = Kind::Page, .label = u"Частина 2"_s, .name = u"TabSheet2"_s,
                                            .controls = second}}}};
        r.window.minimumSize = QSize(900, 720);
        // No Fixed fields are needed, because the controls claim all the places from 1 to 14
        // without a gap.
        r.print = {.text = LayoutACorpooh_vkTable};
        return partfour::partFourSection(std::move(r));
    }();
    return s;
}

const section::SectionSpec& TfACorpovzp_a::record()
{
    // The name is place 1, so the two sizes start at 4, after the empty personal numbers. The
    // empty braces before the layouts mean that this grid has no memos under it.
    static const section::SectionSpec s = personGrid(
        {u"TfACorpovzp_a"_s, 73, u"CORPOVZP_A"_s, u"Covzpa"_s, u"adodsCorpovzp_a"_s,
         u"Інформація щодо осіб, які прямо або опосередковано є власниками значного пакета акцій особи"_s,
         u"IV.1.1.8. Інформація щодо осіб, які прямо або опосередковано є власниками значного пакета акцій особи:"_s},
        nameColumn(ShareholderName, {}, 1, 1),
        {{.field = u"RP_A"_s,
          .caption = u"Розмір значного пакета акцій"_s,
          .width = 150,
          .use = {.check = 2, .print = 4, .printAs = ValueKind::Number, .pattern = u"#,##0"_s}},
         {.field = u"RP_OV"_s,
          .caption = u"Розмір пакета акцій, що знаходиться в прямому та (опосередкованому) володінні"_s,
          .width = 220,
          .mask = u"0.############"_s,
          .use = {.check = 3, .print = 5, .printAs = ValueKind::Number, .pattern = u"#,##0"_s}}},
        {}, LayoutACorpovzp_aHead, LayoutACorpovzp_aRow);
    return s;
}

const section::SectionSpec& TfACorpopu_ga::record()
{
    // The restriction itself is a memo under the grid, so there are no columns of its own. The
    // memo is place 4, following the name at 1 and the two empty places. The check label is
    // shorter than the column's caption.
    static const section::SectionSpec s = personGrid(
        {u"TfACorpopu_ga"_s, 74, u"CORPOPU_GA"_s, u"Copuga"_s, u"adodsCorpopu_ga"_s,
         u"Інформація щодо будь-яких обмежень прав участі та голосування акціонерів (учасників) на загальних зборах особи"_s,
         u"IV.1.1.9. Інформація щодо будь-яких обмежень прав участі та голосування акціонерів (учасників) на загальних зборах особи:"_s},
        nameColumn(
            u"Ім'я або повне найменування акціонера (учасника) права участі та/або голосування якого обмежено"_s,
            ShareholderName, 1, 1),
        {}, {memo(u"OPYS_OB"_s, u"Опис наявного обмеження"_s, 4, 2)}, LayoutACorpopu_gaHead, LayoutACorpopu_gaRow);
    return s;
}

const section::SectionSpec& TfACorpppz_po::record()
{
    static const section::SectionSpec s = [] {
        // The memos take places 4 to 6 and checks 2 to 4, following the name at 1 and the two
        // empty places.
        section::SectionSpec r = personGrid(
            {u"TfACorpppz_po"_s, 75, u"CORPPPZ_PO"_s, u"Cppzpo"_s, u"adodsCorpppz_po"_s,
             u"Інформація щодо порядку призначення/звільнення посадових осіб (крім ради та виконавчого органу) особи"_s,
             u"IV.1.1.10. Інформація щодо порядку призначення/звільнення посадових осіб (крім ради та виконавчого органу) особи:"_s},
            nameColumn(u"Ім'я посадової особи"_s, ShareholderName, 1, 1), {},
            {memo(u"OR_PR"_s,
                  u"Назва посади, назва органу, який прийняв рішення про призначення посадової особи, дата та номер рішення"_s,
                  4, 2),
             memo(u"OK_PPO"_s, u"Опис ключових повноважень посадової особи"_s, 5, 3),
             memo(u"PPZ_PO"_s, u"Порядок призначення та звільнення посадової особи"_s, 6, 4)},
            LayoutACorpppz_poHead, LayoutACorpppz_poRow);
        // personGrid has no parameter for the page's direction, so it is set on the finished
        // specification, which is why this section is built in a lambda.
        r.landscape = true;
        return r;
    }();
    return s;
}

const section::SectionSpec& TfACorpvcvorp::record()
{
    static const section::SectionSpec s = [] {
        // Places start at 5 because the managing body takes 1, the name 2 and the personal numbers
        // 3 and 4. The checks start at 3, after those of the body and the name.
        QList<GridColumn> columns{
            {.field = u"POSADA"_s, .caption = u"Посада"_s, .width = 150, .use = {.check = 3, .print = 5}},
            {.field = u"DAT_VP"_s, .caption = u"Дата вступу на посаду"_s, .width = 110,
             .use = {.check = 4, .print = 6}}};
        // The four measures take three places each, 7 to 9, 10 to 12, 13 to 15 and 16 to 18, so
        // each starting number is three above the one before.
        columns += paid(u"ROZV"_s, u"Розмір винагороди у національній або іноземній валюті у звітному періоді"_s, 7);
        columns += paid(u"FVV"_s, u"Форми виплати винагороди у звітному періоді"_s, 10);
        columns += paid(u"RFV"_s, u"Розмір фіксованої частин винагороди у звітному періоді"_s, 13);
        columns += paid(u"RZCV"_s, u"Розмір змінної частин винагороди у звітному періоді"_s, 16);
        // The ratio is a grid column but has place 22, after the memos at 19 to 21: the number,
        // not the position in the window, decides where a value is printed. The twelve amounts and
        // the ratio have no check number.
        columns << GridColumn{
            .field = u"CVCVORP"_s,
            .caption =
                u"Співвідношення середнього розміру винагороди члена виконавчого органу / ради із середнім розміром винагороди працівників особи"_s,
            .width = 200,
            .use = {.print = 22}};
        // The leading column keeps a code: 2 for the executive body and 1 for the board, listed in
        // that order, so the code is not the position in the list. Setting the upgrade probe
        // afterwards relies on the finished specification having at least one table, since first()
        // must not be called on an empty list.
        section::SectionSpec made = personGrid(
            {u"TfACorpvcvorp"_s, 76, u"CORPVCVORP"_s, u"Cvcvorp"_s, u"adodsCorpvcvorp"_s,
             u"Інформація про винагороду членів виконавчого органу та/або ради особи"_s,
             u"IV.1.1.11. Інформація про винагороду членів виконавчого органу та/або ради особи:"_s},
            nameColumn(u"Ім'я члена виконавчого органу / ради особи"_s, {}, 2, 2), columns,
            {memo(u"CRO_NZV"_s, u"Критерії оцінки ефективності, за якими нараховували змінну частину винагороди"_s, 19),
             memo(u"I_VK"_s, u"Інформація про винагороду або ж компенсації, які мають бути виплачені у разі звільнення"_s,
                  20),
             memo(u"URL_VNG"_s, u"URL-адреса вебсайту особи, за якою розміщено звіт про винагороду"_s, 21)},
            LayoutACorpvcvorpHead, LayoutACorpvcvorpTable,
            {{.field = u"ORG_UPR"_s,
              .caption = u"Орган управління"_s,
              .width = 140,
              .choices = {{u"2"_s, u"Виконавчий орган"_s}, {u"1"_s, u"Рада"_s}},
              .use = {.check = 1, .print = 1}}});
        // A table laid before the memos under the grid had their fields gets them, its rows kept.
        made.tables.first().upgradeProbe = u"URL_VNG"_s;
        return made;
    }();
    return s;
}

} // namespace vz
