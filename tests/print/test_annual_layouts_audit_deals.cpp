// The annual report's audit, participation and corporate secretary sections, its transactions and
// the current contents page, its court cases, penalties and governing bodies: their placeholders,
// the edition variants, the rows the sections rely on, and how LibreOffice renders each of them
// filled.
#include "print/sections/AuditLayouts.h"
#include "print/sections/CourtCaseLayouts.h"
#include "print/sections/DealLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "print/RtfDocument.h"
#include "print/RtfTable.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

// One entry for each layout function. Four tests walk the whole list (placeholders, flat RTF,
// appending, rendering), so a new entry is covered by all four without further code. The entries
// are initialised by position, so the order of the members here is the order of the values in
// layouts().
struct LayoutCase {
    // Both the key layoutCase() searches by and, through fromLatin1, the name of the rendered
    // document. Keep it ASCII: a Cyrillic letter in it would turn into several wrong characters.
    const char* name;
    // A plain function pointer taking only the list. A layout that needs another argument is
    // wrapped in a lambda without captures, which converts to this type; the secretary's older
    // head does so to fix its year at 2009.
    Layout layout;
    int values;        // the text placeholders its section fills, in order
    bool formatted;    // false: a head its section appends as it stands
    bool landscape;    // a table wider than a portrait page, printed on the driver's landscape page
    // A selection rather than the full text: labels may be skipped, but those given must follow
    // the order of the page. A text such as "<4>" is the fourth value that numberedValues()
    // supplies, so it shows where that value was printed.
    QStringList shown; // what its printout shows, in order
};

// The cases in the order of the three groups of sections. They are handed out by reference, and
// the list is static, so entries stay valid for the rest of the run.
const QList<LayoutCase>& layouts()
{
    // Built on the first call instead of at program start, so no QString of it depends on the
    // order in which globals are initialised.
    static const QList<LayoutCase> cases = {
        // Audit, participation and corporate secretary
        {"AAuditTable",
         vz::LayoutAAuditTable,
         20,
         true,
         false,
         {u"XVI. Текст аудиторського висновку (звіту)"_s,
          u"1"_s,
          u"Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"_s,
          u"<1>"_s,
          u"номер: <4>, дата видачі: <5>"_s,
          u"з <9> по <10>"_s,
          u"<11> - <12>"_s,
          u"Номер та дата договору на проведення аудиту"_s,
          u"номер: <14>, дата: <15>"_s,
          u"дата початку: <16>, дата закінчення: <17>"_s,
          u"Розмір винагороди за проведення річного аудиту, грн"_s,
          u"<19>"_s,
          u"14"_s,
          u"Текст аудиторського висновку (звіту)"_s,
          u"<20>"_s}},
        {"AAudit854Table",
         vz::LayoutAAudit854Table,
         20,
         true,
         false,
         {u"3. Аудиторський звіт до річної фінансової звітності"_s,
          u"Довідка щодо відомостей про аудиторський звіт щодо фінансової звітності за звітний рік:"_s,
          u"Повне найменування"_s,
          u"<1>"_s,
          u"Реєстраційний номер облікової картки платника податків / серія (за наявності) та номер паспорта (для "
          u"фізичних осіб"_s,
          u"<5>"_s,
          u"<6> від <7>"_s,
          u"(аудитори - \"1\"; суб'єкти аудиторської діяльності - \"2\""_s,
          u"суспільний інтерес - \"4\")"_s,
          u"<9>"_s,
          u"з <10> по <11>"_s,
          u"Думка аудитора (немодифікована - \"01\""_s,
          u"<12> - <13>"_s,
          u"<14> від <15>"_s,
          u"з <16> по <17>"_s,
          u"Дата аудиторського звіту"_s,
          u"<18>"_s,
          u"Інформація про виявлені факти аудитором або ключовим партнером"_s,
          u"органом управління підприємства"_s,
          u"<19>"_s,
          u"Аудиторський звіт до річної фінансової звітності:"_s,
          u"<20>"_s}},
        {"AAuditinfoTable",
         vz::LayoutAAuditinfoTable,
         19,
         true,
         false,
         {u"XV. Відомості про аудиторський висновок (звіт)"_s, u"<1>"_s, u"Місцезнаходження аудиторської фірми, аудитора"_s,
          u"<3>"_s, u"номер: <7>, дата видачі: <8>"_s, u"дата початку: <16>,  дата закінчення: <17>"_s,
          u"Дата аудиторського висновку (звіту)"_s, u"<18>"_s, u"<19>"_s}},
        {"AStv_uoHead",
         vz::LayoutAStv_uoHead,
         0,
         false,
         true,
         {u"5. Участь в інших юридичних особах"_s, u"№ з/п"_s,
          u"Повне найменування в т.ч. її організаційно-правова форма"_s, u"Місцезнаходження"_s,
          u"Ідентифікаційний код юридичної особи/ номер/код з судового/торговельного/банківського реєстру"_s,
          u"Розмір участі особи, %"_s, u"Активи, які було передано особі"_s, u"пряма"_s, u"опосередкована"_s,
          u"сукупна"_s, u"1"_s, u"8"_s}},
        {"AStv_uoRow", vz::LayoutAStv_uoRow, 9, true, true, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s, u"<9>"_s}},
        {"AKorp_secHeadPre2010",
         [](QStringList& l) { vz::LayoutAKorp_secHeadPre2010(l, 2009); },
         0,
         true,
         false,
         {u"14. Інформація щодо посади корпоративного секретаря (для акціонерних товариств)"_s,
          u"Дата введення посади корпоративного секретаря"_s,
          u"Прізвище, ім'я по батькові особи, призначеної на посаду корпоративного секретаря"_s,
          u"Контактні дані: телефон та адреса електронної пошти корпоративного секретаря"_s, u"1"_s, u"4"_s}},
        {"AKorp_secRowPre2010",
         vz::LayoutAKorp_secRowPre2010,
         5,
         true,
         false,
         {u"<1>"_s, u"<4>"_s, u"Опис"_s, u"<5>"_s}},
        {"AKorp_secHead",
         vz::LayoutAKorp_secHead,
         0,
         true,
         true,
         {u"Інформація щодо корпоративного секретаря"_s, u"Дата призначення на посаду"_s, u"РНОКПП"_s, u"УНЗР"_s,
          u"Стаж роботи (років)"_s, u"Непогашена судимість за корисливі та посадові злочини"_s, u"1"_s, u"8"_s}},
        {"AKorp_secRow",
         vz::LayoutAKorp_secRow,
         10,
         true,
         true,
         {u"<1>"_s, u"<5>"_s, u"<6>"_s, u"<7>"_s, u"<8>"_s, u"<9>"_s, u"<10>"_s}},
        // Transactions and the contents page
        {"ADeal_baHead",
         vz::LayoutADeal_baHead,
         0,
         true,
         false,
         {u"5. Значні правочини та правочини із заінтересованістю"_s,
          u"Інформація про прийняття рішення про попереднє надання згоди на вчинення значних правочинів"_s,
          u"№ з/п"_s, u"Дата прийняття рішення"_s, u"URL-адреса вебсайту, на якій розміщена інформація"_s, u"1"_s,
          u"3"_s}},
        {"ADeal_baRow", vz::LayoutADeal_baRow, 3, true, false, {u"<1>"_s, u"<2>"_s, u"<3>"_s}},
        {"ADeal_bc854Head",
         vz::LayoutADeal_bc854Head,
         0,
         true,
         true,
         {u"Інформація про вчинення значних правочинів"_s,
          u"Дата прийняття рішення про надання згоди на вчинення значного правочину"_s,
          u"Орган управління, що прийняв рішення"_s, u"Ринкова вартість правочину"_s, u"Предмет правочину"_s, u"7"_s}},
        {"ADeal_bc854Row", vz::LayoutADeal_bc854Row, 7, true, true, {u"<1>"_s, u"<4>"_s, u"<7>"_s}},
        {"ADeal_wi854Head",
         vz::LayoutADeal_wi854Head,
         0,
         true,
         true,
         {u"Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість"_s,
          u"Дата прийняття рішення про надання згоди на вчинення значного правочину із заінтересованістю"_s,
          u"Дата вчинення правочину"_s, u"Заінтересовані особи"_s, u"8"_s}},
        {"ADeal_wi854Row", vz::LayoutADeal_wi854Row, 8, true, true, {u"<1>"_s, u"<7>"_s, u"<8>"_s}},
        {"ADeal_bcHead",
         vz::LayoutADeal_bcHead,
         0,
         true,
         true,
         {u"7. Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s, u"№ з/п"_s,
          u"Найменування уповноваженого органу, що прийняв рішення"_s,
          u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s, u"(у відсотках)"_s,
          u"Веб-сайт товариства, на якому розміщена інформація"_s, u"1"_s, u"9"_s}},
        {"ADeal_bcRow", vz::LayoutADeal_bcRow, 10, true, true, {u"<1>"_s, u"<9>"_s, u"Опис:"_s, u"<10>"_s}},
        {"ADeal_wiHead",
         vz::LayoutADeal_wiHead,
         0,
         true,
         true,
         {u"8. Інформація про прийняття рішення про надання згоди на вчинення правочинів, щодо вчинення яких є "
          u"заінтересованість"_s,
          u"Дата розміщення особливої інформації в загальнодоступній інформаційній базі даних Комісії"_s, u"9"_s}},
        {"ADeal_wiRow", vz::LayoutADeal_wiRow, 10, true, true, {u"<1>"_s, u"<9>"_s, u"Опис:"_s, u"<10>"_s}},
        {"AZmist854Page",
         vz::LayoutAZmist854Page,
         2,
         true,
         false,
         {u"Зміст"_s, u"до річного звіту"_s, u"<1>"_s, u"Примітки:"_s, u"<2>"_s}},
        // Court cases, penalties and governing bodies
        {"ASudsprv854Head",
         vz::LayoutASudsprv854Head,
         0,
         true,
         true,
         {u"Судові справи:"_s, u"№ з/п"_s, u"Номер справи та дата відкриття провадження"_s, u"Найменування суду"_s,
          u"Позовні вимоги (в т.ч. їх розмір)"_s, u"Стан розгляду справи"_s, u"1"_s, u"8"_s}},
        {"ASudsprv854Row", vz::LayoutASudsprv854Row, 9, true, true, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<4>"_s, u"<9>"_s}},
        {"AShtraf854Head",
         vz::LayoutAShtraf854Head,
         0,
         true,
         true,
         {u"Штрафні санкції щодо особи:"_s, u"Номер та дата рішення, яким накладено штрафну санкцію"_s,
          u"Підстава для накладення санкції (з посиланням на відповідні норми законодавства)"_s,
          u"Інформація про виконання"_s, u"1"_s, u"6"_s}},
        {"AShtraf854Row", vz::LayoutAShtraf854Row, 7, true, true, {u"<1>"_s, u"<2>"_s, u"<3>"_s, u"<7>"_s}},
        {"AOrgupr854Head",
         vz::LayoutAOrgupr854Head,
         0,
         true,
         false,
         {u"2. Органи управління та посадові особи. Організаційна структура"_s, u"Органи управління"_s,
          u"Назва органу управління (контролю)"_s, u"Кількісний склад органу управління (контролю)"_s,
          u"Персональний склад органу управління (контролю)"_s, u"4"_s}},
        {"AOrgupr854Row", vz::LayoutAOrgupr854Row, 4, true, false, {u"<1>"_s, u"<4>"_s}},
    };
    return cases;
}

QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// The lines of a layout joined by CR LF into one string. Expectations that reach from one line
// into the next must therefore spell out \r\n between them.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

// Goes round lines() because this layout takes a year besides the list, which the Layout type has
// no room for. Tests use it to compare editions; the entry in layouts() covers 2009 alone.
QString secretaryHead(int year)
{
    QStringList list;
    vz::LayoutAKorp_secHeadPre2010(list, year);
    return vz::layout::text(list);
}

const LayoutCase& layoutCase(const char* name)
{
    return vz::test::caseNamed(layouts(), name);
}

// The content line of a table row read whole: a long row runs over several lines of the layout.
QString rowFrom(const QStringList& list, qsizetype first)
{
    // The pieces are joined with nothing between them, so a blank between two words must already
    // stand at the end of a piece. The line that ends in \row is included and ends the search; if
    // none does, everything up to the end of the list is returned. The index must not be negative,
    // which the caller asserts first.
    QString row;
    for (qsizetype i = first; i < list.size(); ++i) {
        row += list[i];
        if (list[i].endsWith(u"\\row"_s))
            break;
    }
    return row;
}

} // namespace

TEST(AnnualAuditDealLayouts, EachTakesTheValuesItsSectionPassesInOrder)
{
    for (const LayoutCase& c : layouts()) {
        // A formatted layout has to offer exactly as many text placeholders as its section passes
        // values. The participation head is the one entry that is not formatted: nothing replaces
        // a %s there, so one left in would be printed literally. A bare percent sign is allowed in
        // it.
        if (c.formatted)
            vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
        else
            EXPECT_FALSE(text(c.layout).contains(u"%s"_s)) << c.name;
    }
}

TEST(AnnualAuditDealLayouts, AreFlatRtfInWindows1251OfGridRows)
{
    for (const LayoutCase& c : layouts()) {
        vz::test::expectFlatRtfOfGridRows(lines(c.layout), c.name);
        // The search is for a prefix, so \sectd counts as well as \sect. Comparing the two
        // booleans checks both directions: the three layouts named must have a section word and
        // all others must not. The names are kept as QByteArray so that c.name is compared by its
        // characters and not by its address.
        const QString all = text(c.layout);
        // Only the contents page stands in a section of its own; the older audit pages start one.
        EXPECT_EQ(all.contains(u"\\sect"_s),
                  QList<QByteArray>({"AAuditTable", "AAuditinfoTable", "AZmist854Page"}).contains(c.name))
            << c.name;
    }
}

TEST(AnnualAuditDealLayouts, NoneClearsTheList)
{
    for (const LayoutCase& c : layouts()) {
        const QStringList once = lines(c.layout);
        // The list starts with a line of its own and the layout is run on it twice. A layout that
        // cleared the list would lose "kept", and one whose output depended on what the list
        // already holds would differ from the first run. Sections rely on this when they append
        // one record after another to the same list.
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

TEST(AnnualAuditDealLayouts, TheOlderSecretarysHeadingFollowsTheEdition)
{
    // 2009 and 2010 lie on the two sides of the change, so they pin the exact year. 2000 and 2025
    // further down show that nothing else changes at a distance from it.
    const QString older = secretaryHead(2009);
    const QString current = secretaryHead(2010);
    EXPECT_TRUE(older.startsWith(
        u"\\pard\\b\\fs24 14. Інформація щодо посади корпоративного секретаря (для акціонерних товариств)\\par\r\n"
        u"\\trowd\\trgaph28\\trleft80\\trrh200\r\n"_s));
    EXPECT_TRUE(current.startsWith(
        u"\\pard\\b\\fs24 13. Інформація щодо корпоративного секретаря (для акціонерних товариств)\\par\r\n"_s));
    EXPECT_EQ(secretaryHead(2000), older);
    EXPECT_EQ(secretaryHead(2025), current);
    // Apart from the heading both are one table: a bold header and its column numbers.
    EXPECT_EQ(older.mid(older.indexOf(u"\\trowd"_s)), current.mid(current.indexOf(u"\\trowd"_s)));
    // Header text is bold at 11 points, since \fs counts half points. The row of column numbers
    // that ends the head switches bold off with \b0.
    EXPECT_TRUE(older.contains(u"\\pard\\intbl\\nowidctlpar\\qc\\b\\fs22 Дата введення посади"_s));
    EXPECT_TRUE(older.endsWith(u"\\pard\\intbl\\qc\\b0 1\\cell 2\\cell 3\\cell 4\\cell\\row"_s));
    // The current edition's secretary is another table: eight upright columns.
    const QString upright = text(vz::LayoutAKorp_secHead);
    // \cltxbtlr turns the text of a cell to run from bottom to top. Counting it together with
    // \clshdrawnil finds only the header cells written with both words, one for each of the eight
    // columns.
    EXPECT_EQ(upright.count(u"\\clshdrawnil\\cltxbtlr"_s), 8);
    // The record's cells are upright like the header's but do without the shading word, so the two
    // sets of cell definitions are not interchangeable.
    EXPECT_EQ(text(vz::LayoutAKorp_secRow).count(u"\\cltxbtlr"_s), 8);
    EXPECT_FALSE(text(vz::LayoutAKorp_secRow).contains(u"\\clshdrawnil"_s));
    // Ten values go into eight cells. The sixth cell holds values 6 and 7 and the eighth holds 9
    // and 10, each pair parted by \par; value 8 has the seventh cell to itself. Changing a \par to
    // a \cell would give the row more cells than it defines.
    EXPECT_TRUE(text(vz::LayoutAKorp_secRow)
                    .endsWith(u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\par "
                              u"%s\\cell %s\\cell %s\\par %s\\cell\\row"_s));
}

TEST(AnnualAuditDealLayouts, TheParticipationHeadPrintsItsPercentSignAsItStands)
{
    const QStringList head = lines(vz::LayoutAStv_uoHead);
    const QString all = vz::layout::text(head);
    // The single percent sign is part of the caption of the share column. Any further one would
    // mean a placeholder, or text that a formatting step could take for one.
    EXPECT_EQ(all.count(u'%'), 1);
    EXPECT_TRUE(all.contains(u" Розмір участі особи, %\\cell"_s));
    // Appended as it stands, the head is the layout's text unchanged.
    EXPECT_EQ(vz::layout::placeholderCount(head), 0);
    // Filling with no values must give back the same text: the percent sign before \cell is not
    // taken for the start of a placeholder. The rendering test depends on it, as it passes this
    // head through fill() like every other layout.
    EXPECT_EQ(vz::layout::fill(head, {}), all);
    EXPECT_EQ(head.first(), u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 5. Участь в інших юридичних особах\\b0\\i0\\par"_s);
    // The share's cell spans the three sub-columns of the second row; the others merge down.
    EXPECT_TRUE(all.contains(u"\\clvmgf\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\cellx500\r\n"_s));
    // The lower half of the merged first column. It repeats the right edge at 500, since \clvmrg
    // joins cells that stand above one another. The upper half has no bottom border and this one
    // no top border, so no line crosses the merged cell.
    EXPECT_TRUE(all.contains(u"\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx500\r\n"_s));
    // Cells merged into the one above still need their own \cell mark. Four empty cells, the three
    // sub-columns and one more empty cell make the eight of this row; with a mark missing, the
    // captions would move to the wrong columns.
    EXPECT_TRUE(all.contains(u"\\pard\\intbl\\qc\\cell\\cell\\cell\\cell пряма\\cell опосередкована\\cell "
                             u"сукупна\\cell\\cell\\row"_s));
    // A record: nine values in eight columns, the full name over the legal form.
    const QString row = vz::layout::fill(lines(vz::LayoutAStv_uoRow), vz::test::numberedValues(9));
    EXPECT_TRUE(row.endsWith(u"\\pard\\intbl\\nowidctlpar\\qc\\b0 <1>\\cell <2>\\par <3>\\cell <4>\\cell <5>\\cell "
                             u"<6>\\cell <7>\\cell <8>\\cell <9>\\cell\\row"_s));
    // The record opens with \trowd at once. A paragraph before it would part it from the row above
    // and break the table in two.
    EXPECT_TRUE(row.startsWith(u"\\trowd\\trgaph28\\trrh200\r\n"_s));
}

TEST(AnnualAuditDealLayouts, OlderAuditPagesStartANewPageAndNumberEveryItemInRegularType)
{
    const struct {
        Layout layout;
        QString title;
        // The number of numbered rows. The layout with 14 has one row more, without a number,
        // which holds the text of the opinion.
        int items;
        // The value cell with the start and end dates. It is given for each layout because the
        // second has two blanks after the comma where the first has one, and the comparison is
        // exact.
        QString eleventh;
    } older[] = {
        {vz::LayoutAAuditTable, u"XVI. Текст аудиторського висновку (звіту)"_s, 14,
         u"дата початку: %s, дата закінчення: %s"_s},
        {vz::LayoutAAuditinfoTable, u"XV. Відомості про аудиторський висновок (звіт)"_s, 13,
         u"дата початку: %s,  дата закінчення: %s"_s},
    };
    for (const auto& o : older) {
        const QStringList list = lines(o.layout);
        // Stops here if the layout is too short, because the first three lines are read by index
        // below.
        ASSERT_GE(list.size(), 3);
        // \sect closes the section before it, so what follows begins a new one.
        EXPECT_EQ(list[0], u"\\pard\\sect"_s);
        // A 14-point title; the table under it 12-point and not bold.
        EXPECT_EQ(list[1], u"\\pard\\nowidctlpar\\qc\\b\\fs28 "_s + o.title + u"\\par\\fs24\\b0"_s);
        EXPECT_TRUE(list[2].startsWith(u"\\trowd\\trgaph108\\trrh200"_s));
        // Each item number must open exactly one row. The \cell right after the number keeps item
        // 1 from also matching items 10 to 14, so a count of 1 rules out both a missing and a
        // repeated number.
        for (int n = 1; n <= o.items; ++n)
            EXPECT_EQ(list.filter(u"\\pard\\intbl\\qc\\b0 %1\\cell\\ql\\b "_s.arg(n)).size(), 1) << n;
        // Counts the content lines of the table: 14 + 1 = 15 for the layout with the opinion's row
        // and 13 for the other. An extra unnumbered row, which the loop above cannot notice,
        // changes this sum.
        EXPECT_EQ(list.filter(u"\\pard\\intbl"_s).size(), o.items + (o.items == 14 ? 1 : 0));
        EXPECT_TRUE(vz::layout::text(list).contains(u"\\cell\\qc\\b0 "_s + o.eleventh + u"\\cell\\row"_s));
        EXPECT_EQ(list.last(), u"\\pard\\par"_s);
    }
    // The opinion's text stands across the table under item 14, whose value cell stays empty.
    const QStringList audit = lines(vz::LayoutAAuditTable);
    // The last six lines are compared as a block, because the wide row has to define its own
    // single cell up to 10000 before its content. Without the new \trowd it would take over the
    // three cells of item 14.
    EXPECT_EQ(audit.mid(audit.size() - 6),
              QStringList({u"\\pard\\intbl\\qc\\b0 14\\cell\\ql\\b Текст аудиторського висновку (звіту)\\cell\\qc\\b0\\cell\\row"_s,
                           u"\\trowd\\trgaph108\\trrh200"_s, vz::print::rowBorders(),
                           vz::print::Box + u"\\cellx10000"_s, u"\\pard\\intbl\\ql\\b0 %s\\cell\\row"_s,
                           u"\\pard\\par"_s}));
    // Three cell edges for each of the 14 items and one for the wide row: 14 * 3 + 1 = 43.
    EXPECT_EQ(audit.filter(u"\\cellx"_s).size(), 14 * 3 + 1);
}

TEST(AnnualAuditDealLayouts, CurrentAuditReportsLongLabelsRunOverTemplateLinesAsOneText)
{
    const QStringList list = lines(vz::LayoutAAudit854Table);
    EXPECT_EQ(list[0], u"\\pard\\slmult1\\ql\\b\\i\\f0\\fs24 3. Аудиторський звіт до річної фінансової звітності\\i0\\par"_s);
    EXPECT_EQ(list[1], u"\\pard\\slmult1\\qc\\b\\f0\\fs24 Довідка щодо відомостей про аудиторський звіт щодо "
                       u"фінансової звітності за звітний рік:\\b0\\par"_s);
    // \pard drops the \intbl of the last row, so the heading and the report's text stand below the
    // table as ordinary paragraphs and not inside it.
    EXPECT_EQ(list.mid(list.size() - 3),
              QStringList({u"\\pard\\par"_s,
                           u"\\pard\\slmult1\\ql\\b\\f0\\fs24 Аудиторський звіт до річної фінансової звітності:\\b0\\par"_s,
                           u"\\pard\\slmult1\\ql\\f0\\fs24 %s\\par"_s}));
    // Only the rows whose label is too long for one line of the layout. The second member says
    // over how many lines each runs, and the label is the text expected once they are joined.
    const struct {
        int item;
        int lines;
        QString label;
    } labels[] = {
        {5, 2,
         u"Реєстраційний номер облікової картки платника податків / серія (за наявності) та номер паспорта (для "
         u"фізичних осіб, які через свої релігійні переконання відмовляються від прийняття реєстраційного номера "
         u"облікової картки платника податків відповідно до закону) для аудитора, який одноосібно провадить "
         u"аудиторську діяльність"_s},
        {8, 2,
         u"Розділ Реєстру аудиторів та суб'єктів аудиторської діяльності (аудитори - \"1\"; суб'єкти аудиторської "
         u"діяльності - \"2\"; суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит "
         u"фінансової звітності - \"3\"; суб'єкти аудиторської діяльності, які мають право проводити обов'язковий "
         u"аудит фінансової звітності підприємств, що становлять суспільний інтерес - \"4\")"_s},
        {14, 3,
         u"Інформація про виявлені факти аудитором або ключовим партнером при виконанні завдання з обов'язкового "
         u"аудиту фінансової звітності підприємства, що становить суспільний інтерес, що могли мати місце або мали "
         u"місце порушення, зокрема шахрайство щодо фінансової звітності такого підприємства, та інформація про "
         u"вжиття відповідних заходів щодо усунення цих порушень органом управління підприємства"_s},
    };
    for (const auto& l : labels) {
        const QString start = u"\\pard\\intbl\\qc %1\\cell\\ql "_s.arg(l.item);
        // indexOf() with an expression wants the whole line to match, hence the .* for the rest of
        // it. The start is escaped because its RTF backslashes would otherwise be read as part of
        // the pattern.
        const qsizetype first = list.indexOf(QRegularExpression(QRegularExpression::escape(start) + u".*"_s));
        // A row that is not found gives -1, which must not be used as an index in the lines below.
        ASSERT_GE(first, 0) << l.item;
        // Each line but the last ends in the blank that joins it to the next word.
        for (int i = 0; i < l.lines - 1; ++i) {
            // The blank belongs at the end of a line and not at the start of the next. With
            // neither, two words would run together; with both, the label would show a double
            // blank.
            EXPECT_TRUE(list[first + i].endsWith(u' ')) << l.item;
            EXPECT_FALSE(list[first + i + 1].startsWith(u' ')) << l.item;
        }
        // The line that closes the row must be exactly the last one counted. For item 14 with
        // three lines that is first + 2.
        EXPECT_TRUE(list[first + l.lines - 1].endsWith(u"\\cell %s\\cell\\row"_s)) << l.item;
        // The joined row is compared in full, so a word lost or doubled at a line end shows up
        // even where both blanks are right.
        EXPECT_EQ(rowFrom(list, first), start + l.label + u"\\cell %s\\cell\\row"_s) << l.item;
    }
    // Number and text in regular type: only the headings above the table set bold.
    EXPECT_EQ(vz::layout::text(list).count(u"\\b\\"_s), 3);
}

TEST(AnnualAuditDealLayouts, OlderTransactionTablesShareOneShapeLeftOfTheMargin)
{
    // The two records are the same text, which is why the loop below needs only one of them beside
    // the two heads.
    EXPECT_EQ(text(vz::LayoutADeal_bcRow), text(vz::LayoutADeal_wiRow));
    for (const Layout layout : {vz::LayoutADeal_bcHead, vz::LayoutADeal_bcRow, vz::LayoutADeal_wiHead}) {
        const QStringList list = lines(layout);
        const QStringList rows = list.filter(u"\\trowd"_s);
        // Without this the loop over the rows would pass for a layout that has no \trowd at all.
        EXPECT_FALSE(rows.isEmpty());
        for (const QString& row : rows)
            EXPECT_EQ(row, u"\\trowd\\trgaph108\\trleft-462\\trrh300"_s);
    }
    const QStringList head = lines(vz::LayoutADeal_wiHead);
    // An empty paragraph stands on each side of the title. The one before it keeps this table
    // apart from whatever the report printed above.
    EXPECT_EQ(head.mid(0, 3),
              QStringList({u"\\pard\\par"_s,
                           u"\\pard\\nowidctlpar\\b\\qc\\fs24 8. Інформація про прийняття рішення про надання згоди на "
                           u"вчинення правочинів, щодо вчинення яких є заінтересованість\\b0\\par"_s,
                           u"\\pard\\par"_s}));
    EXPECT_TRUE(vz::layout::text(head).contains(u"\\pard\\intbl\\qc\\b\\fs20 № з/п\\cell"_s));
    EXPECT_TRUE(head.last().startsWith(u"\\pard\\intbl\\qc\\b0\\fs20 1\\cell"_s));
    // An empty description still prints its caption and an empty row under it.
    QVariantList values = vz::test::numberedValues(10);
    // Index 9 is the tenth value, the description. The other nine keep their numbers, so the row
    // can still be checked for having them in place.
    values[9] = QString();
    const QString row = vz::layout::fill(lines(vz::LayoutADeal_bcRow), values);
    // The caption and the description are rows of their own, each a single cell as wide as the
    // table, to 14621. The empty value leaves only the blank before \cell, and the row is still
    // complete: its borders, its cell edge and its \row do not depend on the text.
    EXPECT_TRUE(row.endsWith(u"\\cellx14621\r\n\\pard\\intbl\\ql\\b Опис:\\cell\\row\r\n"
                             u"\\trowd\\trgaph108\\trleft-462\\trrh300\r\n"_s
                             + vz::print::rowBorders() + u"\r\n"_s + vz::print::GridCell
                             + u"\\cellx14621\r\n\\pard\\intbl\\qj\\b0 \\cell\\row"_s));
    EXPECT_TRUE(row.contains(u"\\pard\\intbl\\qc\\b0 <1>\\cell <2>\\cell"_s));
}

TEST(AnnualAuditDealLayouts, TheContentsPageStandsInASectionOfItsOwn)
{
    const QStringList page = lines(vz::LayoutAZmist854Page);
    // Compared line by line and in full, as the order carries the meaning: \sectd sets the
    // section's properties back to their defaults before anything is printed, and the closing
    // \sect ends the section so that later pages do not fall into it. The note stands in a table
    // of one cell, 10000 wide.
    EXPECT_EQ(page, QStringList({u"\\sectd"_s, u"\\pard\\slmult1\\qc\\b\\f0\\fs24 Зміст\\par до річного звіту\\b0\\par"_s,
                                 u"\\ql %s\\par"_s, u"\\trowd\\trgaph108\\trrh200"_s, vz::print::rowBorders(),
                                 u"\\clvertalb\\cellx10000"_s,
                                 u"\\pard\\intbl\\b0\\fs24\\qj Примітки:\\par %s\\cell\\row"_s, u"\\pard\\sect"_s}));
    // An empty contents list leaves an empty paragraph between the title and the note.
    EXPECT_TRUE(vz::layout::fill(page, {QString(), u"<2>"_s})
                    .contains(u"до річного звіту\\b0\\par\r\n\\ql \\par\r\n\\trowd"_s));
}

TEST(AnnualAuditDealLayouts, CourtCaseAndPenaltyRowsHoldTwoValuesInTheirSecondCell)
{
    // Each record has one value more than it has columns: nine in eight for the court cases, seven
    // in six for the penalties.
    const struct {
        Layout head;
        Layout row;
        int columns;
        int values;
    } tables[] = {
        {vz::LayoutASudsprv854Head, vz::LayoutASudsprv854Row, 8, 9},
        {vz::LayoutAShtraf854Head, vz::LayoutAShtraf854Row, 6, 7},
    };
    for (const auto& t : tables) {
        const QStringList row = lines(t.row);
        EXPECT_EQ(row.filter(u"\\cellx"_s).size(), t.columns);
        EXPECT_EQ(vz::layout::placeholderCount(row), t.values);
        // The first value fills a cell alone, the second and third share the next one with \par
        // between them, and the fourth starts the third cell. This is the shape the sections'
        // order of values depends on.
        EXPECT_TRUE(row.last().contains(u" %s\\cell %s\\par %s\\cell %s\\cell"_s)) << row.last().toStdString();
        // Cell edges stand on other lines than the content, so the last line holds cell marks
        // only. Their number must equal the edges counted above, or the text would not fit the row
        // as defined.
        EXPECT_EQ(row.last().count(u"\\cell"_s), t.columns);
        // The head's last edge is the row's: one table on the landscape page.
        EXPECT_TRUE(lines(t.head).filter(u"\\cellx"_s).last().endsWith(u"\\cellx15400"_s));
    }
    // The penalties' header carries the word for no shading pattern, its column numbers do not.
    const QStringList penalty = lines(vz::LayoutAShtraf854Head);
    // The last \trowd of the head begins the row of column numbers. Splitting there gives the
    // header's cells before it and the number cells from it on.
    const qsizetype numbers = penalty.lastIndexOf(QRegularExpression(u"\\\\trowd.*"_s));
    const QStringList header = penalty.mid(0, numbers).filter(u"\\cellx"_s);
    const QStringList numberCells = penalty.mid(numbers).filter(u"\\cellx"_s);
    // Six cells on each side, as the penalties have six columns. These stop the test before the
    // loops below could pass over an empty or incomplete list.
    ASSERT_EQ(header.size(), 6);
    ASSERT_EQ(numberCells.size(), 6);
    for (const QString& cell : header)
        EXPECT_TRUE(cell.startsWith(u"\\clshdrawnil"_s + vz::print::GridCell)) << cell.toStdString();
    for (const QString& cell : numberCells)
        EXPECT_TRUE(cell.startsWith(vz::print::GridCell + u"\\cellx"_s)) << cell.toStdString();
    // The governing bodies' head opens the chapter on governance.
    EXPECT_EQ(lines(vz::LayoutAOrgupr854Head).mid(0, 2),
              QStringList({u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 2. Органи управління та посадові особи. Організаційна "
                           u"структура\\b0\\i0\\par"_s,
                           u"\\pard\\nowidctlpar\\b\\ql\\fs24 Органи управління\\b0\\par"_s}));
    EXPECT_EQ(lines(vz::LayoutASudsprv854Head).first(), u"\\pard\\nowidctlpar\\b\\ql\\fs24 Судові справи:\\b0\\par"_s);
    EXPECT_EQ(lines(vz::LayoutADeal_baHead).first(),
              u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 5. Значні правочини та правочини із заінтересованістю\\b0\\i0\\par"_s);
}

TEST(AnnualAuditDealLayouts, ColumnNumberRowsCountTheColumns)
{
    // These are columns, not values: the participation table has eight columns for nine values,
    // and the older transaction tables nine for ten, the tenth being the description in a row
    // below.
    const struct {
        const char* name;
        int columns;
    } heads[] = {
        {"AStv_uoHead", 8},     {"AKorp_secHeadPre2010", 4}, {"AKorp_secHead", 8},   {"ADeal_baHead", 3},
        {"ADeal_bc854Head", 7}, {"ADeal_wi854Head", 8},      {"ADeal_bcHead", 9},    {"ADeal_wiHead", 9},
        {"ASudsprv854Head", 8}, {"AShtraf854Head", 6},       {"AOrgupr854Head", 4},
    };
    // The layout is found by its name in layouts(), so the older secretary's head is taken with
    // its year already fixed.
    for (const auto& h : heads)
        vz::test::expectColumnNumberRowLast(lines(layoutCase(h.name).layout), h.columns, h.name);
}

// Every procedure filled with numbered values in a document of its own, the secretary's heading of
// 2010 and whole tables as their sections join them beside them, in one LibreOffice run; the wide
// tables on a landscape page. What each shows stands in its PDF text in order.
TEST(AnnualAuditDealLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Both programs are looked for at fixed paths. On a machine without them the test is reported
    // as skipped, not failed; the other tests here need neither.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Two lists that belong together by index: shown[d] is what docs[d] must print. Add to them
    // only through the lambda below, which appends to both.
    QList<vz::test::RenderedDoc> docs;
    QList<QStringList> shown;
    const auto add = [&](const QString& name, bool landscape, const QString& body, const QStringList& texts) {
        // A landscape document gets its section start before the body. A table wider than a
        // portrait page, such as the one ending at 15400, would otherwise be laid out on paper too
        // narrow for it.
        docs.append({name, landscape ? vz::print::LandscapeSectionStart + u"\r\n"_s + body : body,
                     vz::print::AnnualMargins});
        shown.append(texts);
    };
    // Fills a layout with "<1>", "<2>" and so on, as many as it takes. For a head with no values
    // the list is empty and its text comes through as it is.
    const auto filled = [](Layout layout, int values) {
        return vz::layout::fill(lines(layout), vz::test::numberedValues(values));
    };
    for (const LayoutCase& c : layouts())
        add(QString::fromLatin1(c.name), c.landscape, filled(c.layout, c.values), c.shown);

    // The list of cases holds only the 2009 heading, so the other edition is added by hand.
    add(u"AKorp_secHeadPre2010_2010"_s, false, secretaryHead(2010),
        {u"13. Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s,
         u"Дата введення посади корпоративного секретаря"_s, u"4"_s});
    // Whole tables: a head and two records, as a section prints them.
    const struct {
        const char* name;
        Layout head;
        Layout row;
        int values;
        QStringList shown;
    } tables[] = {
        {"Stv_uo", vz::LayoutAStv_uoHead, vz::LayoutAStv_uoRow, 9,
         {u"Розмір участі особи, %"_s, u"сукупна"_s, u"8"_s, u"<1>"_s, u"<9>"_s, u"<1>"_s, u"<9>"_s}},
        {"Deal_wi", vz::LayoutADeal_wiHead, vz::LayoutADeal_wiRow, 10,
         {u"Веб-сайт товариства"_s, u"9"_s, u"<1>"_s, u"Опис:"_s, u"<10>"_s, u"<1>"_s, u"Опис:"_s, u"<10>"_s}},
        {"Shtraf854", vz::LayoutAShtraf854Head, vz::LayoutAShtraf854Row, 7,
         {u"Інформація про виконання"_s, u"6"_s, u"<1>"_s, u"<7>"_s, u"<1>"_s, u"<7>"_s}},
        {"Orgupr854", vz::LayoutAOrgupr854Head, vz::LayoutAOrgupr854Row, 4,
         {u"Органи управління"_s, u"4"_s, u"<1>"_s, u"<4>"_s, u"<1>"_s, u"<4>"_s}},
    };
    for (const auto& t : tables) {
        // The same filled record is used twice, as the second row has to prove only its place.
        const QString row = filled(t.row, t.values);
        // Head and records are joined by a line end alone, with no paragraph between them, so they
        // form one table. All four are printed landscape, the governing bodies too, although their
        // own case above is portrait.
        add(QString::fromLatin1(t.name) + u"Table"_s, true, text(t.head) + u"\r\n"_s + row + u"\r\n"_s + row, t.shown);
    }
    // The contents page without a contents list still prints its title and the note.
    add(u"AZmist854PageEmpty"_s, false, vz::layout::fill(lines(vz::LayoutAZmist854Page), {QString(), u"<2>"_s}),
        {u"Зміст"_s, u"до річного звіту"_s, u"Примітки:"_s, u"<2>"_s});

    const QString out = dir.filePath(u"out"_s);
    // An assertion that ends the test: without the PDF files each comparison below would fail for
    // the same reason.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    for (qsizetype d = 0; d < docs.size(); ++d)
        vz::test::expectShownInOrder(out, docs[d].name, shown[d]);
}
