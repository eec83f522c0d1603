// The current annual report's part on capital and securities, its chapters on particular kinds of
// securities and its chapter on changes of holdings: their placeholders, the sections they open,
// the literals they keep as the forms have them, their merged headers, and how LibreOffice renders
// each of them filled.
#include "print/sections/CapitalSecuritiesLayouts.h"
#include "print/sections/HoldingChangeLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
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

// One entry drives most of the tests below, so a new layout gets the placeholder, character,
// table-edge, append and rendering checks just by being added to layouts().
struct LayoutCase {
    // The name is more than a label: its prefix selects the table edges and left offset a layout
    // must have, layoutCase looks it up, and the rendering test uses it as the file name of the
    // PDF it reads back, so it must be unique.
    const char* name;
    Layout layout;
    // Headers have 0. The rendering test numbers the placeholders from 1, so a layout with 8 of
    // them prints <1> to <8>, and the markers in `shown` must stay within that range.
    int values;        // the placeholders its section fills, all texts
    // When this is true the rendering test puts LandscapeSectionStart before the layout. The
    // register's head has false although its table is landscape, because it opens that section
    // itself.
    bool landscape;    // printed on the landscape page the report's print driver opens
    // A sample, not the full text. Each string is searched for from the end of the previous match,
    // so an entry out of print order fails even if its text is on the page. Blanks don't count in
    // the comparison.
    QStringList shown; // what its printout shows, in order
};

// The list is built on the first call and lives until the program ends, so the references
// layoutCase hands out stay valid for the whole run.
const QList<LayoutCase>& layouts()
{
    static const QList<LayoutCase> cases = {
        // Capital and securities
        {"ACapstru854Head",
         vz::LayoutACapstru854Head,
         0,
         true,
         {u"II. Інформація щодо капіталу та цінних паперів"_s, u"1. Структура капіталу"_s, u"№ з/п"_s,
          u"Тип та/або клас акцій"_s, u"Номер свідоцтва про реєстрацію випуску"_s, u"Права та обов'язки"_s,
          u"Облік часток особи в обліковій системі часток"_s, u"1"_s, u"8"_s}},
        {"ACapstru854Row", vz::LayoutACapstru854Row, 8, true, {u"<1>"_s, u"<2>"_s, u"<7>"_s, u"<8>"_s}},
        {"AEmowsc854Head",
         vz::LayoutAEmowsc854Head,
         0,
         true,
         {u"Інформація про наявність у власності працівників особи цінних паперів (крім акцій) такої особи"_s,
          u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Від загальної кількості цінних паперів (у відсотках)"_s, u"6"_s}},
        {"AEmowsc854Row", vz::LayoutAEmowsc854Row, 6, true, {u"<1>"_s, u"<6>"_s}},
        {"AEmoweq854Head",
         vz::LayoutAEmoweq854Head,
         0,
         true,
         {u"Інформація про наявність у власності працівників особи акцій у розмірі понад 0,1 % розміру статутного капіталу"_s,
          u"Ім'я"_s, u"Від загальної кількості акцій (у відсотках)"_s, u"Кількість за типами акцій"_s,
          u"прості іменні"_s, u"привілейовані іменні"_s, u"1"_s, u"7"_s}},
        {"AEmoweq854Row", vz::LayoutAEmoweq854Row, 7, true, {u"<1>"_s, u"<7>"_s}},
        {"ASeclim854Head",
         vz::LayoutASeclim854Head,
         0,
         true,
         {u"Інформація про будь-які обмеження щодо обігу цінних паперів особи"_s, u"Дата випуску"_s,
          u"Найменування органу, що наклав обмеження"_s, u"Строк обмеження"_s, u"7"_s}},
        {"ASeclim854Row", vz::LayoutASeclim854Row, 8, true, {u"<1>"_s, u"<7>"_s, u"Додаткова інформація"_s, u"<8>"_s}},
        {"AVshqty854Head",
         vz::LayoutAVshqty854Head,
         0,
         true,
         {u"Інформація про загальну кількість голосуючих акцій"_s, u"Дата реєстрації випуску"_s,
          u"Загальна кількість голосуючих акцій, шт."_s,
          u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі, шт."_s,
          u"8"_s}},
        {"AVshqty854Row", vz::LayoutAVshqty854Row, 9, true, {u"<1>"_s, u"<8>"_s, u"Додаткова інформація"_s, u"<9>"_s}},
        // Particular kinds of securities
        {"AZmdeprozHead",
         vz::LayoutAZmdeprozHead,
         0,
         true,
         {u"V. Інформація, пов'язана з емісією окремих видів цінних паперів"_s,
          u"1. Інформація щодо іпотечних облігацій"_s,
          u"Інформація про зміну прав власників депозитарних розписок за такими деривативними цінними паперами"_s}},
        {"AZmdeprozText", vz::LayoutAZmdeprozText, 2, true, {u"<1>. <2>"_s}},
        {"AZam_uipHead",
         vz::LayoutAZam_uipHead,
         0,
         true,
         {u"V. Інформація, пов'язана з емісією окремих видів цінних паперів"_s,
          u"2. Інформація щодо сертифікатів ФОН"_s,
          u"Відомості про заміну адміністратора за випуском облігацій, управителя іпотечних активів"_s,
          u"Адміністратор за випуском облігацій або іпотечних активів, з яким укладено (планується укласти) договір"_s,
          u"Адміністратор за випуском облігацій або іпотечних активів, з яким розірвано договір"_s, u"1"_s, u"10"_s}},
        {"AZam_uipRow", vz::LayoutAZam_uipRow, 11, true, {u"Зміст інформації:"_s, u"<11>"_s}},
        // Changes of holdings: the simple register opens its own landscape page
        {"AVlasn_tpr854Head",
         vz::LayoutAVlasn_tpr854Head,
         0,
         false,
         {u"IX. Інформація про зміну акціонерів, яким належать голосуючі акції"_s,
          u"1. Інформація про зміну акціонерів, яким належать голосуючі акції"_s, u"№ з/п"_s,
          u"Дата отримання інформації від Центрального депозитарію цінних паперів або акціонера"_s,
          u"Розмір частки акціонера після зміни (у відсотках до статутного капіталу)"_s, u"1"_s, u"6"_s}},
        {"AVlasn_tpr854Row",
         vz::LayoutAVlasn_tpr854Row,
         7,
         true,
         {u"<1>"_s, u"<6>"_s, u"Зміст інформації:"_s, u"<7>"_s}},
        // ... and the full notices, on a portrait page
        {"AHoldch854Head",
         vz::LayoutAHoldch854Head,
         0,
         false,
         {u"IX. Інформація про зміну акціонерів"_s, u"2. Інформація про зміну акціонерів"_s,
          u"рівною пороговому значенню пакета акцій"_s}},
        {"AHoldch854Kind",
         vz::LayoutAHoldch854Kind,
         3,
         false,
         {u"1. Зміст інформації (відмітити потрібне):"_s, u"<1>"_s, u"інформація про зміну акціонерів"_s, u"<2>"_s,
          u"відомості про зміну осіб, яким належить право голосу"_s, u"<3>"_s,
          u"сумарна кількість прав за такими акціями стаєбільшою"_s}},
        {"AHoldch854Person",
         vz::LayoutAHoldch854Person,
         43,
         false,
         {u"2. Відомості про особу, на яку поширюється обов'язок щодо подання повідомлення"_s,
          u"2.1. Щодо фізичної особи - прізвище, ім'я, по батькові (за наявності): <1>"_s,
          u"2.2. Щодо юридичної особи:"_s,
          u"Найменування"_s,
          u"<2>"_s,
          u"<4>"_s,
          u"3. Дата, коли порогове значення було досягнуто або перетнуто: <5>"_s,
          u"4. Результат"_s,
          u"Загальна кількість голосуючих акцій емітента"_s,
          u"на дату, коли порогове значення було досягнуто або перетнуто"_s,
          u"<6>"_s,
          u"<11>"_s,
          u"дані попереднього повідомлення (за наявності"_s, // the cell's last line comes after its row's values
          u"<12>"_s,
          u"<17>"_s,
          u"5. Детально про зміну акціонерів"_s,
          u"Клас і тип акцій"_s,
          u"Володіння (пряме або опосередковане)"_s,
          u"<18>"_s,
          u"<22>"_s,
          u"<23>"_s,
          u"6. Детально про зміну осіб, яким належить право голосу"_s,
          u"частиною дев'ятою статті 64-1 Закону України \"Про акціонерні товариства\""_s,
          u"<24>"_s,
          u"<29>"_s,
          u"7. Детально про зміну осіб, які є власниками фінансових інструментів"_s,
          u"7.1. Розмір прав за акціями"_s,
          u"<30>"_s,
          u"<35>"_s,
          u"7.2. Розмір прав за акціями"_s,
          u"Розрахунок (грошовий або право голосу)"_s,
          u"<36>"_s,
          u"<43>"_s,
          u"8. Відомості про осіб, які входять до ланцюга володіння"_s,
          u"Усього"_s,
          u"Ідентифікаційний код юридичної особи"_s}},
        {"AHoldch854ControlRow", vz::LayoutAHoldch854ControlRow, 6, false, {u"<1>"_s, u"<2>"_s, u"<5>"_s, u"<6>"_s}},
        {"AHoldch854Proxy",
         vz::LayoutAHoldch854Proxy,
         5,
         false,
         {u"9. У випадку голосування на підставі отриманої довіреності зазначаються:"_s,
          u"ідентифікаційний код юридичної особи - довірителя: <1>;"_s, u"кількість голосів (шт.): <2>;"_s,
          u"розмір прав голосу (у відсотках): <3>;"_s, u"дата закінчення строку довіреності: <4>;"_s,
          u"10. Додаткова інформація, необхідна для повного і точного розкриття інформації про дію:"_s, u"<5>"_s}},
    };
    return cases;
}

// The result is just what one call of the layout appends, one RTF line per element. Tests that
// depend on positions, such as the first line or the nth cell of a row, use this form.
QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

// The same lines joined into one string, for checks that count or search across the whole layout
// whatever line a piece stands on.
QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

const LayoutCase& layoutCase(const char* name)
{
    return vz::test::caseNamed(layouts(), name);
}

// Only these two prefixes mark the tables that start at \trleft-462. A new holdings layout with
// another prefix would be held to the capital tables' geometry instead.
bool isHoldingChange(const LayoutCase& c)
{
    return QByteArray(c.name).startsWith("AVlasn") || QByteArray(c.name).startsWith("AHoldch");
}

// The cell definitions of the row definition that starts at line `at`.
QStringList cellsOf(const QStringList& list, qsizetype at)
{
    // A row definition is laid out as \trowd at `at`, the borders at `at + 1`, then one line per
    // cell. The result is empty if no cell line follows, and callers that take last() or an index
    // rely on at least one.
    QStringList out;
    // The first line without \cellx ends the row, and that is the line with the cells' text. Cells
    // of a later row are therefore not mixed in.
    for (qsizetype i = at + 2; i < list.size() && list[i].contains(u"\\cellx"_s); ++i)
        out << list[i];
    return out;
}

// The lines of every row definition, in order.
QList<qsizetype> rowStarts(const QStringList& list)
{
    // Only a \trowd at the start of a line counts, because the positions returned here are used as
    // the base for the fixed offsets to the borders, cells and text.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].startsWith(u"\\trowd"_s))
            starts << i;
    return starts;
}

} // namespace

TEST(AnnualCapitalHoldingLayouts, EachTakesTheValuesItsSectionPassesInOrder)
{
    for (const LayoutCase& c : layouts()) {
        // Its single % belongs to the text and takes no value, so it can't go through the
        // placeholder check the other layouts share.
        if (qstrcmp(c.name, "AEmoweq854Head") == 0)
            continue; // its plain percent sign: below
        // QString(n, u's') repeats the letter, so 3 values give the expected pattern "sss" and a
        // head with 0 gives an empty one. All placeholders here are texts, hence a single letter.
        vz::test::expectPlaceholdersInOrder(lines(c.layout), QString(c.values, u's'), c.name);
    }
}

// The part is appended as it stands, so the sign in "0,1 %" prints (and LibreOffice shows it: below).
TEST(AnnualCapitalHoldingLayouts, TheEmployeeSharesHeadKeepsItsPlainPercentSign)
{
    const QStringList list = lines(vz::LayoutAEmoweq854Head);
    const QString all = vz::layout::text(list);
    // The lone % followed by a space must not be taken for a placeholder. If it were, the section
    // would have to pass a value for a head that has none.
    EXPECT_EQ(vz::layout::placeholderCount(list), 0);
    // Filling with no values has to give back the text unchanged, which shows the sign is neither
    // swallowed nor doubled on its way to the document.
    EXPECT_EQ(vz::layout::fill(list, {}), all);
    EXPECT_EQ(all.count(u'%'), 1);
    EXPECT_EQ(list.first(),
              u"\\pard\\nowidctlpar\\b\\ql\\fs24 Інформація про наявність у власності працівників особи "
              u"акцій у розмірі понад 0,1 % розміру статутного капіталу\\b0\\par"_s);
}

TEST(AnnualCapitalHoldingLayouts, AreFlatRtfInWindows1251OfRuledRows)
{
    for (const LayoutCase& c : layouts()) {
        const QStringList list = lines(c.layout);
        const QString all = vz::layout::text(list);
        // Braces open and close groups in RTF. With none, a layout can't leave a group open or
        // close one of the surrounding document, but its formatting also runs on into what
        // follows, so bold has to be switched off explicitly.
        EXPECT_FALSE(all.contains(u'{') || all.contains(u'}')) << c.name;
        EXPECT_FALSE(all.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        // Going through UCS-4 checks whole code points, so a character outside the basic plane
        // would be reported once with its real number and not as two surrogate halves.
        for (const char32_t ch : all.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        // Layouts without tables, such as the headings of chapter 1, have no row starts and pass
        // through this loop untouched.
        for (const qsizetype at : rowStarts(list)) {
            // value() gives an empty string past the end of the list, so a layout that broke off
            // after \trowd would fail here without an index error.
            EXPECT_EQ(list.value(at + 1), vz::print::rowBorders()) << c.name << " line " << at;
            // The holdings' tables, portrait and landscape, reach into the left margin.
            EXPECT_EQ(list[at].contains(u"\\trleft-462"_s), isHoldingChange(c))
                << c.name << ": " << list[at].toStdString();
        }
        // Each definition needs its closing \row, or the next text would still belong to the
        // table. The backslash in the search keeps the "row" inside \trowd from being counted.
        EXPECT_EQ(all.count(u"\\trowd"_s), all.count(u"\\row"_s)) << c.name;
        // The capital tables end at 15400, the register at 14621, the notices at 10000.
        const QList<qsizetype> starts = rowStarts(list);
        // All rows of a table end at the same edge whatever their number of columns, so heads and
        // records line up when they are printed one after another. Edges are in twips, 1440 to the
        // inch.
        const QString right = QByteArray(c.name).startsWith("AVlasn") ? u"\\cellx14621"_s
            : QByteArray(c.name).startsWith("AHoldch")                ? u"\\cellx10000"_s
                                                                      : u"\\cellx15400"_s;
        // Only the last cell is compared, since \cellx gives the right edge of each cell and the
        // last one therefore closes the row.
        for (const qsizetype at : starts)
            EXPECT_TRUE(cellsOf(list, at).last().endsWith(right)) << c.name << " line " << at;
    }
}

TEST(AnnualCapitalHoldingLayouts, NoneClearsTheList)
{
    for (const LayoutCase& c : layouts()) {
        // Sections collect head and records in one list, so a layout may only append. Two calls on
        // a list that already holds "kept" must leave that line first, followed by the same lines
        // twice; a clear would lose "kept", and output depending on what was there would differ
        // the second time.
        const QStringList once = lines(c.layout);
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

// The register's head ends the section before it and opens a landscape one; the notices' head
// starts a section of default properties; both print the chapter's title. No other part touches
// the section.
TEST(AnnualCapitalHoldingLayouts, OnlyTheHoldingsHeadsOpenASection)
{
    const QStringList reg = lines(vz::LayoutAVlasn_tpr854Head);
    const QStringList notices = lines(vz::LayoutAHoldch854Head);
    // The order matters: \sect closes the running section with its own page, then \sectd resets
    // the properties before the landscape size is set. Setting the size first would have the reset
    // undo it.
    EXPECT_EQ(reg.mid(0, 2), QStringList({u"\\pard\\sect"_s, u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s}));
    // There is no \sect here, unlike in the register, so this head doesn't break off a section
    // itself.
    EXPECT_EQ(notices.first(), u"\\sectd"_s);
    // The shared prefix pins the formatting and the start of the title; comparing the two whole
    // lines below then holds both heads to the same full wording.
    const QString title = u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 IX. Інформація про зміну акціонерів, "_s;
    EXPECT_TRUE(reg[2].startsWith(title));
    EXPECT_EQ(reg[2], notices[1]);
    EXPECT_EQ(reg.mid(3, 2), QStringList({u"\\pard\\par"_s, u"\\pard\\par"_s}));
    EXPECT_EQ(notices[2], u"\\pard\\par"_s);
    EXPECT_EQ(notices.last(), u"\\pard\\par"_s);
    // The five lines are the section, the title, a blank paragraph, the form's own heading and
    // another blank paragraph. The heading, index 3, is checked with the spellings below.
    EXPECT_EQ(notices.size(), 5);
    for (const LayoutCase& c : layouts())
        if (c.layout != vz::LayoutAVlasn_tpr854Head && c.layout != vz::LayoutAHoldch854Head) {
            // The search text is also the beginning of \sectd, so this one check rules out both a
            // section break and a reset of the section's properties.
            EXPECT_FALSE(text(c.layout).contains(u"\\sect"_s)) << c.name;
        }
}

// What the forms write differently from the rest stays so, byte for byte.
TEST(AnnualCapitalHoldingLayouts, TheNoticesKeepTheFormsOwnSpellings)
{
    const QString kind = text(vz::LayoutAHoldch854Kind);
    EXPECT_TRUE(kind.contains(u"за такими акціями стаєбільшою, меншою"_s));
    // The joined spelling above has no space and isn't part of this count, so the two regular ones
    // and the irregular one are pinned separately. Evening out the joined word would raise the
    // count to 3.
    EXPECT_EQ(kind.count(u"стає більш"_s), 2);
    const QString head = text(vz::LayoutAHoldch854Head);
    // The two spaces are part of the form's text. Collapsing repeated blanks in the layouts would
    // break this line, while the register's head must have no double blank at all.
    EXPECT_EQ(head.count(u"стає  більшою"_s), 1);
    EXPECT_TRUE(head.contains(u"\\pard\\nowidctlpar\\b\\qc\\fs24 2. Інформація про зміну акціонерів"_s));
    EXPECT_FALSE(text(vz::LayoutAVlasn_tpr854Head).contains(u"  "_s));
    // The law's title stands in straight double quotes.
    EXPECT_EQ(text(vz::LayoutAHoldch854Person).count(u"Закону України \"Про акціонерні товариства\""_s), 2);
    // One left-aligned cell for each of the three marks the kind table takes, matching its count
    // of 3 values. The space after \cell only ends the control word and doesn't print.
    EXPECT_EQ(kind.count(u"\\pard\\intbl\\ql\\fs20 %s\\cell "_s), 3);
}

TEST(AnnualCapitalHoldingLayouts, HeadingsAndRowsTheSectionsRelyOnStandAsWritten)
{
    // Each entry is a complete element of the layout's line list: contains() on a QStringList
    // compares whole strings, so an extra blank or a control word in another order fails. A layout
    // may appear several times, once for each line that matters.
    const struct {
        const char* name;
        QString line;
    } exact[] = {
        {"ACapstru854Head",
         u"\\pard\\nowidctlpar\\b\\qc\\fs24 II. Інформація щодо капіталу та цінних паперів\\b0\\par"_s},
        {"ACapstru854Head", u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 1. Структура капіталу\\b0\\i0\\par"_s},
        {"ACapstru854Row",
         u"\\pard\\intbl\\qc\\b0 %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        {"ASeclim854Row", u"\\pard\\intbl\\ql\\b0 Додаткова інформація\\cell %s\\cell\\row"_s},
        {"AVshqty854Row", u"\\pard\\intbl\\ql Додаткова інформація\\cell\\qj %s\\cell\\row"_s},
        {"AZmdeprozHead",
         u"\\pard\\nowidctlpar\\b\\qc\\fs24 V. Інформація, пов'язана з емісією окремих видів цінних паперів\\b0\\par"_s},
        {"AZmdeprozHead", u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 1. Інформація щодо іпотечних облігацій\\b0\\i0\\par"_s},
        {"AZmdeprozText", u"\\pard %s. %s\\par"_s},
        {"AZam_uipHead", u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 2. Інформація щодо сертифікатів ФОН\\b0\\i0\\par"_s},
        {"AZam_uipRow", u"\\pard\\intbl\\ql\\b\\fs20 Зміст інформації:\\cell\\row"_s},
        {"AZam_uipRow", u"\\pard\\intbl\\qj\\b0\\fs20 %s\\cell\\row"_s},
        {"AVlasn_tpr854Row", u"\\pard\\intbl\\ql\\b Зміст інформації:\\cell\\row"_s},
        {"AVlasn_tpr854Row", u"\\pard\\intbl\\qj\\b0 %s\\cell\\row"_s},
        {"AVlasn_tpr854Head", u"\\pard\\intbl\\qc\\b0\\fs20 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell 6\\cell\\row"_s},
        {"AHoldch854Person", u"\\pard\\intbl\\qc 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell 6\\cell 7\\cell\\row"_s},
        {"AHoldch854Person",
         u"\\pard\\intbl\\ql дані попереднього повідомлення (за наявності)\\cell\\qc %s\\cell %s\\cell %s\\cell %s"
         u"\\cell %s\\cell %s\\cell\\row"_s},
        {"AHoldch854Person", u"\\pard\\intbl\\qc\\cell\\cell %s\\cell\\cell\\cell\\row"_s},
        {"AHoldch854Proxy",
         u"\\pard\\intbl\\ql 10. Додаткова інформація, необхідна для повного і точного розкриття інформації про "
         u"дію:\\par %s\\cell\\row"_s},
    };
    // The layout is run again for each entry, found by its name in layouts(), so a name here has
    // to exist in that list too.
    for (const auto& e : exact)
        EXPECT_TRUE(lines(layoutCase(e.name).layout).contains(e.line)) << e.name << ": " << e.line.toStdString();
    const QString proxy = text(vz::LayoutAHoldch854Proxy);
    // The items of point 9 share a single cell and are parted by \par, so they stay in one table
    // row and don't become rows of their own.
    EXPECT_TRUE(proxy.contains(u"зазначаються:\\par прізвище, ім'я"_s));
    // Four items end in a semicolon but only three are followed by a paragraph break; the fourth
    // is the last in its cell.
    EXPECT_EQ(proxy.count(u";\\par "_s), 3);
    // A filled record in full: the first value is the number before the dot and the second the
    // text, so "3" and "Текст запису" give "3. Текст запису".
    EXPECT_EQ(vz::layout::fill(lines(vz::LayoutAZmdeprozText), {u"3"_s, u"Текст запису"_s}),
              u"\\pard 3. Текст запису\\par"_s);
    // The head of chapter 1 is its three headings alone: every paragraph comes from the text part.
    EXPECT_EQ(lines(vz::LayoutAZmdeprozHead).size(), 3);
}

// The capital structure's column-number row alone has the narrow gap; its record row is higher than
// the header's two rows.
TEST(AnnualCapitalHoldingLayouts, CapitalStructureRowsHaveTheirOwnGapAndHeights)
{
    const QStringList head = lines(vz::LayoutACapstru854Head);
    const QList<qsizetype> starts = rowStarts(head);
    // The indexes below need both rows, the captions and the column numbers, so a different count
    // ends the test here.
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(head[starts[0]], u"\\trowd\\trgaph108\\trrh200"_s);
    EXPECT_EQ(head[starts[1]], u"\\trowd\\trgaph28\\trrh200"_s);
    // Although their gaps differ, 108 against 28, both rows have identical cells, so the numbers
    // stand exactly under their captions.
    EXPECT_EQ(cellsOf(head, starts[0]), cellsOf(head, starts[1]));
    const QStringList row = lines(vz::LayoutACapstru854Row);
    EXPECT_EQ(row.first(), u"\\trowd\\trgaph108\\trrh300"_s);
    // The gap of 28 belongs to that single row; this guards against it being copied into another
    // layout along with the row.
    for (const LayoutCase& c : layouts())
        if (c.layout != vz::LayoutACapstru854Head) {
            EXPECT_FALSE(text(c.layout).contains(u"\\trgaph28"_s)) << c.name;
        }
}

TEST(AnnualCapitalHoldingLayouts, ColumnNumberRowsCountTheColumns)
{
    // Only heads that end in a numbered row are listed. AZmdeprozHead has no table, and the
    // notices' head consists of title and heading.
    const struct {
        const char* name;
        int columns;
    } heads[] = {
        {"ACapstru854Head", 8}, {"AEmowsc854Head", 6}, {"AEmoweq854Head", 7},    {"ASeclim854Head", 7},
        {"AVshqty854Head", 8},  {"AZam_uipHead", 10},  {"AVlasn_tpr854Head", 6},
    };
    for (const auto& h : heads) {
        const QStringList list = lines(layoutCase(h.name).layout);
        // For 3 columns this builds " 1\cell 2\cell 3\cell", and with \row added it must end the
        // last line. Alignment and font size in front are left free, as they differ between the
        // heads.
        QString numbers;
        for (int i = 1; i <= h.columns; ++i)
            numbers += u' ' + QString::number(i) + u"\\cell"_s;
        // Because the numbered row is the very last line, with no paragraph after it, the record
        // rows that follow continue the same table.
        EXPECT_TRUE(list.last().endsWith(numbers + u"\\row"_s)) << h.name << ": " << list.last().toStdString();
        // The row's text and its definition are written separately, so a column added to one and
        // not the other would pass the check above and fail here.
        EXPECT_EQ(cellsOf(list, rowStarts(list).last()).size(), h.columns) << h.name;
    }
}

// The cells without sub-columns span both rows of a two-row header: name, RNOKPP, UNZR, quantity and
// share of the employees' shares; number and contract date of the administrators.
TEST(AnnualCapitalHoldingLayouts, TwoRowHeadersMergeTheCellsWithoutSubColumns)
{
    // Text centred vertically and a single line on all four sides, in the order the layouts write
    // them. Since whole lines are compared, the order of these control words counts too.
    const QString box = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs"_s;
    const QStringList shares = lines(vz::LayoutAEmoweq854Head);
    const QList<qsizetype> rows = rowStarts(shares);
    // Two caption rows that merge, then the row of column numbers.
    ASSERT_EQ(rows.size(), 3);
    QStringList first, second;
    for (const int edge : {4000, 6000, 8000, 10000, 12000}) {
        // \clvmgf starts a vertical merge and \clvmrg continues it in the row below. Both rows
        // must give the same right edge, or the cells would not join into one.
        first << u"\\clvmgf"_s + box + u"\\cellx"_s + QString::number(edge);
        second << u"\\clvmrg"_s + box + u"\\cellx"_s + QString::number(edge);
    }
    // The sixth cell, from 12000 to 15400, is the caption over the two kinds of shares.
    EXPECT_EQ(cellsOf(shares, rows[0]), first + QStringList{box + u"\\cellx15400"_s});
    // The second row divides that space at 13700, which makes 7 cells under the 6 of the first
    // row.
    second << box + u"\\cellx13700"_s << box + u"\\cellx15400"_s;
    EXPECT_EQ(cellsOf(shares, rows[1]), second);
    // Offset 9 is the text line: \trowd, the borders and 7 cells take offsets 0 to 8. The five
    // continued cells still need an empty \cell each, or the two captions would slide into the
    // first columns.
    EXPECT_EQ(shares[rows[1] + 9],
              u"\\pard\\intbl\\qc\\cell\\cell\\cell\\cell\\cell прості іменні\\cell привілейовані "
              u"іменні\\cell\\row"_s);

    // \cltxbtlr turns the text to run from bottom to top, and \clshdrawnil leaves the cell
    // unshaded.
    const QString upright = u"\\clshdrawnil\\cltxbtlr"_s + box;
    const QStringList admins = lines(vz::LayoutAZam_uipHead);
    const QList<qsizetype> adminRows = rowStarts(admins);
    ASSERT_EQ(adminRows.size(), 3);
    // Two upright cells that span both rows, then the captions of the two administrators, which
    // stay horizontal and unmerged above their sub-columns.
    EXPECT_EQ(cellsOf(admins, adminRows[0]),
              QStringList({u"\\clvmgf"_s + upright + u"\\cellx560"_s, u"\\clvmgf"_s + upright + u"\\cellx1560"_s,
                           box + u"\\cellx8230"_s, box + u"\\cellx15400"_s}));
    const QStringList sub = cellsOf(admins, adminRows[1]);
    ASSERT_EQ(sub.size(), 10);
    // The height is given for the upright captions, whose length runs along the row's height and
    // not the column's width.
    EXPECT_EQ(admins[adminRows[1]], u"\\trowd\\trgaph108\\trrh2500"_s);
    const QStringList spanning = {u"\\clvmrg"_s + upright + u"\\cellx560"_s,
                                  u"\\clvmrg"_s + upright + u"\\cellx1560"_s};
    EXPECT_EQ(sub.mid(0, 2), spanning);
    // The record repeats the sub-columns' upright cells and height, so its values run bottom to top.
    const QStringList record = lines(vz::LayoutAZam_uipRow);
    // A shorter record would leave less room for its upright values, as their length too is
    // measured along the height.
    EXPECT_EQ(record.first(), u"\\trowd\\trgaph108\\trrh2500"_s);
    QStringList uprightCells = cellsOf(record, 0);
    // From the third cell on the definitions must be the same. The first two can't be, since the
    // header's cells continue a merge and the record's don't.
    EXPECT_EQ(uprightCells.mid(2), sub.mid(2));
    // Beginning directly with the upright settings also means no merge mark stands in front, so a
    // record's number and date are not drawn into the cell above.
    for (const QString& cell : uprightCells)
        EXPECT_TRUE(cell.startsWith(upright)) << cell.toStdString();
}

// The notice ends with the chain's two header rows; each member repeats their cells, the
// percentages spanning both rows beside the name over its code.
TEST(AnnualCapitalHoldingLayouts, TheChainOfOwnershipContinuesThePersonsHeader)
{
    const QStringList person = lines(vz::LayoutAHoldch854Person);
    const QList<qsizetype> personRows = rowStarts(person);
    const QStringList member = lines(vz::LayoutAHoldch854ControlRow);
    const QList<qsizetype> memberRows = rowStarts(member);
    ASSERT_EQ(memberRows.size(), 2);
    // The last two row definitions of the notice are the chain's header, hence size() - 2 for the
    // upper one. Equal cells keep every member under its column, and the repeated \clvmgf starts a
    // new merge so members don't run together.
    EXPECT_EQ(cellsOf(member, memberRows[0]), cellsOf(person, personRows[personRows.size() - 2]));
    EXPECT_EQ(cellsOf(member, memberRows[1]), cellsOf(person, personRows.last()));
    EXPECT_EQ(person.last(),
              u"\\pard\\intbl\\ql Ідентифікаційний код юридичної особи\\cell\\cell\\cell\\cell\\cell\\row"_s);
    // One of the six values stands in this lower row, the code, so the upper row takes the other
    // five: the name and four percentages. The four empty cells continue the merges.
    EXPECT_EQ(member.last(), u"\\pard\\intbl\\qc %s\\cell\\cell\\cell\\cell\\cell\\row"_s);
    const QStringList firstCells = cellsOf(member, memberRows[0]);
    const QStringList nextCells = cellsOf(member, memberRows[1]);
    // \clvm is the start of both merge words, so the name's cell neither begins nor continues a
    // merge and the code below gets a cell of its own.
    EXPECT_FALSE(firstCells[0].contains(u"\\clvm"_s));
    EXPECT_EQ(firstCells.filter(u"\\clvmgf\\clshdrawnil"_s).size(), 4);
    EXPECT_EQ(nextCells.filter(u"\\clvmrg\\clshdrawnil"_s).size(), 4);
    // The notice begins apart from the kind table above it.
    EXPECT_EQ(person.first(), u"\\pard\\par"_s);
}

// Every procedure filled with numbered values, each in a document of its own, and the two forms of
// the chapter assembled as their sections print them, in one LibreOffice run. What each shows
// stands in its PDF text in order; the register's table lies on a landscape page, the notices on a
// portrait one.
TEST(AnnualCapitalHoldingLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Without these tools the test reports itself as skipped, so the checks on the RTF text can
    // still pass on a machine that can't render.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Fills a layout with markers counted from `first`, so parts put together in one document get
    // numbers that don't repeat: 6 placeholders from 47 on become <47> to <52>.
    const auto filled = [](Layout layout, int first = 1) {
        const QStringList list = lines(layout);
        QVariantList values;
        for (int i = 0; i < vz::layout::placeholderCount(list); ++i)
            values << u"<%1>"_s.arg(first + i);
        return vz::layout::fill(list, values);
    };
    QList<vz::test::RenderedDoc> docs;
    // Parallel to docs: the strings at index d belong to the document at index d, so every append
    // to one list needs its counterpart in the other, in the same order.
    QList<QStringList> shown;
    for (const LayoutCase& c : layouts()) {
        const QString body = filled(c.layout);
        docs.append({QString::fromLatin1(c.name),
                     c.landscape ? vz::print::LandscapeSectionStart + u"\r\n"_s + body : body,
                     vz::print::AnnualMargins});
        shown << c.shown;
    }
    // The register after a page of the report, with two changes.
    docs.append({u"register"_s,
                 u"\\pard Попередній розділ\\par\r\n"_s + filled(vz::LayoutAVlasn_tpr854Head) + u"\r\n"_s
                     + filled(vz::LayoutAVlasn_tpr854Row) + u"\r\n"_s + filled(vz::LayoutAVlasn_tpr854Row, 8),
                 vz::print::AnnualMargins});
    // The first change takes <1> to <7> and the second, filled from 8, takes <8> to <14>. Asking
    // for the label again after <8> shows that the second record prints its own.
    shown << QStringList{u"Попередній розділ"_s,
                         u"IX. Інформація про зміну акціонерів"_s,
                         u"<1>"_s,
                         u"<7>"_s,
                         u"<8>"_s,
                         u"Зміст інформації:"_s,
                         u"<14>"_s};
    // One notice with a chain of two members.
    docs.append({u"notices"_s,
                 filled(vz::LayoutAHoldch854Head) + u"\r\n"_s + filled(vz::LayoutAHoldch854Kind) + u"\r\n"_s
                     + filled(vz::LayoutAHoldch854Person, 4) + u"\r\n"_s + filled(vz::LayoutAHoldch854ControlRow, 47)
                     + u"\r\n"_s + filled(vz::LayoutAHoldch854ControlRow, 53) + u"\r\n"_s
                     + filled(vz::LayoutAHoldch854Proxy, 59),
                 vz::print::AnnualMargins});
    // The kind table uses 1 to 3, the notice 4 to 46 with its 43 values, the two members 47 to 52
    // and 53 to 58, and the closing part 59 to 63. If a layout's number of placeholders changes,
    // the start values of all parts after it have to move.
    shown << QStringList{u"2. Інформація про зміну акціонерів"_s,
                         u"1. Зміст інформації (відмітити потрібне):"_s,
                         u"<1>"_s,
                         u"<3>"_s,
                         u"2.1. Щодо фізичної особи - прізвище, ім'я, по батькові (за наявності): <4>"_s,
                         u"<46>"_s,
                         u"Ідентифікаційний код юридичної особи"_s,
                         u"<47>"_s,
                         u"<52>"_s,
                         u"<53>"_s,
                         u"<58>"_s,
                         u"9. У випадку голосування"_s,
                         u"<59>"_s,
                         u"<63>"_s};

    const QString out = dir.filePath(u"out"_s);
    // Everything below reads the PDFs from this run, so a failed conversion ends the test here.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    static const QRegularExpression space(u"\\s+"_s);
    for (qsizetype d = 0; d < docs.size(); ++d) {
        const QString name = docs[d].name;
        // -raw keeps the text in the order it was written to the page, which is what `shown`
        // follows; the final "-" sends it to standard output.
        const QString pdf =
            vz::support::popplerOutput(u"pdftotext"_s, {u"-raw"_s, out + u'/' + name + u".pdf"_s, u"-"_s});
        const QString flat = QString(pdf).remove(space);
        qsizetype at = 0;
        for (const QString& s : shown[d]) {
            // Narrow cells break words anywhere: the text is compared without its blanks.
            const QString t = QString(s).remove(space);
            // Starting at the end of the last match is what enforces the order, and it also lets a
            // string that occurs twice be found at its second place.
            const qsizetype next = flat.indexOf(t, at);
            EXPECT_GE(next, 0) << name.toStdString() << ": " << t.toStdString() << " after " << at << "\n"
                               << pdf.toStdString();
            // After a miss the position stays where it was, so the remaining strings are still
            // looked for and one missing text doesn't make the others fail.
            if (next >= 0)
                at = next + t.size();
        }
    }
    // The percent sign of the employees' shares prints beside its figure.
    static const QRegularExpression percent(u"понад\\s+0,1\\s+%\\s+розміру"_s);
    // Blanks matter here, so the text is read again without removing them; \s+ accepts a line
    // break wherever the heading wraps.
    EXPECT_TRUE(vz::support::popplerOutput(u"pdftotext"_s, {out + u"/AEmoweq854Head.pdf"_s, u"-"_s}).contains(percent));

    // The register's table is on a landscape page after the portrait one it ends; the notices stay portrait.
    const auto pageSizes = [&](const QString& name) {
        // With a page range pdfinfo prints a line with the size of each page, in the form the
        // pattern below expects; pages up to the ninth are covered.
        const QString info =
            vz::support::popplerOutput(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9"_s, out + u'/' + name + u".pdf"_s});
        static const QRegularExpression size(u"Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s);
        QList<bool> landscape;
        // A page wider than it is high counts as landscape: 842 x 595 gives true, 595 x 842 false.
        for (const auto& m : size.globalMatch(info))
            landscape << (m.captured(1).toDouble() > m.captured(2).toDouble());
        return landscape;
    };
    const QList<bool> reg = pageSizes(u"register"_s);
    // One page for the preceding text and at least one for the register, since its head breaks the
    // section; first() and last() below are then different pages.
    ASSERT_GE(reg.size(), 2);
    EXPECT_FALSE(reg.first());
    EXPECT_TRUE(reg.last());
    for (const bool landscape : pageSizes(u"notices"_s))
        EXPECT_FALSE(landscape);
}
