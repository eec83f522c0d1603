// Item 17 of the quarterly report, the mortgage cover in four grids: the check of each row, the
// printout framed by the ticks of the four parts, the values each row prints, the carry-over of
// the replacements by rows and of the others by files, and the windows' column titles.
#include "quarterly/uQRozm_ip.h"
#include "quarterly/uQZam_ia.h"
#include "quarterly/uQZminy_ia.h"
#include "quarterly/uQZob_ip.h"

#include "test_uQSecurities_support.h"

#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/MortgageCoverGroup.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace securitiestest;

// Rows with every field the check wants.
Values fullReplacement()
{
    // One value is a number and the other is text with a blank and a comma. The printout test
    // expects the number formatted and the text exactly as typed.
    return {{u"nzp"_s, u"1"_s},
            {u"dt_rish"_s, u"12.04.2024"_s},
            {u"org_rish"_s, u"Правлiння"_s},
            {u"ch_ia_ip"_s, 12.5},
            {u"n_ia_vyk"_s, u"Iпотека А"_s},
            {u"v_ia_vyk"_s, 1500.25},
            {u"n_ia_vk"_s, u"Iпотека Б"_s},
            {u"v_ia_vk"_s, u"1 600,00"_s}};
}

Values fullSize()
{
    // The coefficient agrees with the size on the reporting date: 950000 / 800000 * 100 = 118.75.
    // It is given here as a plain value, and the size at registration plays no part in it.
    return {{u"nzp"_s, u"1"_s},         {u"dt_ip"_s, u"01.02.2023"_s}, {u"ns_ip"_s, u"7/2/2023"_s},
            {u"rozm_ipr"_s, 1000000.5}, {u"rozm_ipz"_s, 950000},       {u"zob_ip"_s, 800000},
            {u"koef_ip"_s, 118.75}};
}

Values fullRatio()
{
    // The same relation on the date of the ratio: 910000 / 800000 * 100 = 113.75.
    return {{u"nzp"_s, u"1"_s},          {u"dt_ip"_s, u"01.02.2023"_s},
            {u"ns_ip"_s, u"7/2/2023"_s}, {u"dt_r_ip"_s, u"15.05.2024"_s},
            {u"rozm_ip"_s, 910000},      {u"zob_ip"_s, 800000},
            {u"koef_ip"_s, 113.75}};
}

Values fullChange()
{
    // The reasons must stay the last pair: the check test makes its row without reasons by calling
    // removeLast on this list.
    return {{u"nzp"_s, u"1"_s},
            {u"dt_ip"_s, u"01.02.2023"_s},
            {u"ns_ip"_s, u"7/2/2023"_s},
            {u"dt_zmin"_s, u"20.05.2024"_s},
            {u"vykl_ia"_s, u"Iпотека А"_s},
            {u"vkl_ia"_s, u"Iпотека Б"_s},
            {u"dod_ia"_s, u"Iпотека В"_s},
            {u"ch_ia"_s, 2.5},
            {u"prich"_s, u"Погашення кредиту"_s}};
}

// The captions are compared with the check's second line exactly, so the double blanks inside some
// of them belong to the text.
const QString Replacements = u"17. 1) Інформація про заміну іпотечних активів у складі іпотечного покриття"_s;
const QString Size = u"17. 2) Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
                     u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s;
const QString Ratio = u"17. 3) Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) "
                      u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін "
                      u"іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного періоду"_s;
const QString Changes = u"17. 4) Інформація про заміни іпотечних активів у складі іпотечного покриття або включення "
                        u"нових іпотечних активів до складу іпотечного покриття"_s;

// The number label is shared by the four parts, the date and certificate labels by the last three;
// the first part has a decision date with a label of its own.
const QString NumberLabel = u"Номер за порядком"_s;
const QString DateLabel = u"Дата реєстрації випуску"_s;
const QString CertificateLabel = u"Номер свідоцтва про реєстрацію випуску"_s;

class MortgageCoverTest : public SecuritiesTest {
protected:
    // The part of item 17 at its place in the contents order.
    std::unique_ptr<Section> openPart(int part)
    {
        // Parts count from 0, so part 2 is item 17.3. The printout test indexes its layout
        // functions with the same number and the window test its headings, footnotes and column
        // counts, so the order here must match theirs. Any number outside 0 to 2 opens the last
        // part.
        switch (part) {
        case 0:
            return open(TfQZam_ia::record());
        case 1:
            return open(TfQRozm_ip::record());
        case 2:
            return open(TfQZob_ip::record());
        default:
            return open(TfQZminy_ia::record());
        }
    }
};

TEST_F(MortgageCoverTest, EachRowOfTheReplacementsIsCheckedInFieldOrder)
{
    // Each case gives its name, the rows to add and the findings expected after the caption; no
    // findings means a clean check. The pair appended for the zero share overrides the earlier one
    // for the same field, and 0 must count as filled. The empty row stands second, which shows
    // that the check goes past the first row.
    expectChecks(
        TfQZam_ia::record(), Replacements,
        {
            {"no rows", {}, {NotFilled}},
            {"a full row", {fullReplacement()}, {}},
            {"zero shares are filled", {fullReplacement() << std::pair{u"ch_ia_ip"_s, QVariant(0)}}, {}},
            {"an empty row after a full one",
             {fullReplacement(), {}},
             {missing(NumberLabel), missing(u"Дата прийняття рішення"_s),
              missing(u"Найменування органу, яким прийнято рішення щодо зміни іпотечних активів у складі іпотечного "
                      u"покриття"_s),
              missing(u"Частка іпотечних активів у складі іпотечного покриття, щодо якого відбулись зміни (у "
                      u"відсотках)"_s),
              missing(u"Найменування активу у складі іпотечного покриття, щодо якого прийнято рішення про виключення "
                      u"зі складу іпотечного покриття"_s),
              missing(u"Вартість активу у складі іпотечного покриття, щодо якого прийнято рішення про виключення зі "
                      u"складу іпотечного покриття (грн.)"_s),
              missing(u"Найменування активу у складі іпотечного покриття, щодо якого прийнято рішення про включення до "
                      u"складу іпотечного покриття"_s),
              missing(u"Вартість активу у складі іпотечного покриття, щодо якого прийнято рішення про включення до "
                      u"складу іпотечного покриття (грн.)"_s)}},
        });
}

TEST_F(MortgageCoverTest, EachRowOfTheCoverSizeIsCheckedInFieldOrder)
{
    // The last two cases split the seven fields between them: the first row lacks its four
    // amounts, the second lacks number, date and certificate. Together they name each field once
    // and show that one missing group does not hide or add findings for the other.
    expectChecks(
        TfQRozm_ip::record(), Size,
        {
            {"no rows", {}, {NotFilled}},
            {"a full row", {fullSize()}, {}},
            {"a row without its amounts",
             {{{u"nzp"_s, u"2"_s}, {u"dt_ip"_s, u"01.02.2023"_s}, {u"ns_ip"_s, u"7/2/2023"_s}}},
             {missing(u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій (грн.)"_s),
              missing(u"Розмір іпотечного покриття на звітну дату (грн.)"_s),
              missing(u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям (грн.)"_s),
              missing(u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за іпотечними "
                      u"облігаціями з цим іпотечним покриттям, у відсотках (коефіцієнт іпотечного покриття)"_s)}},
            {"a row with only its amounts",
             {{{u"rozm_ipr"_s, 1}, {u"rozm_ipz"_s, 2}, {u"zob_ip"_s, 3}, {u"koef_ip"_s, 4}}},
             {missing(NumberLabel), missing(DateLabel), missing(CertificateLabel)}},
        });
}

TEST_F(MortgageCoverTest, EachRowOfTheCoverRatiosIsCheckedInFieldOrderUnderTheFullCaptionOnOneLine)
{
    // An inner pair of braces is one row without values and reports its seven fields; empty braces
    // mean no row at all and give the single NotFilled line.
    expectChecks(TfQZob_ip::record(), Ratio,
                 {
                     {"no rows", {}, {NotFilled}},
                     {"a full row", {fullRatio()}, {}},
                     {"an empty row",
                      {{}},
                      {missing(NumberLabel), missing(DateLabel), missing(CertificateLabel),
                       missing(u"Дата, на яку визначається розмір іпотечного покриття"_s),
                       missing(u"Розмір іпотечного покриття (грн.)"_s),
                       missing(u"Загальна сума зобов'язань за іпотечними облігаціями (грн.)"_s),
                       missing(u"Співвідношення (у відсотках)  розміру іпотечного покриття і розміру зобов'язань за "
                               u"іпотечними облігаціями (коефіцієнт іпотечного покриття)"_s)}},
                 });
}

TEST_F(MortgageCoverTest, EachRowOfTheChangesIsCheckedInFieldOrderTheReasonsMemoLast)
{
    // Relies on the reasons being the last pair of fullChange; with another order a different
    // field would be dropped and the expected finding would not match.
    Values noReasons = fullChange();
    noReasons.removeLast();
    // The empty row reports nine fields, the reasons at the end. The grid has eight columns,
    // because the reasons are edited in a memo below it, but the check treats them like the rest.
    expectChecks(
        TfQZminy_ia::record(), Changes,
        {
            {"no rows", {}, {NotFilled}},
            {"a full row", {fullChange()}, {}},
            {"no reasons",
             {noReasons},
             {missing(u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного покриття"_s)}},
            {"an empty row after a full one",
             {fullChange(), {}},
             {missing(NumberLabel), missing(DateLabel), missing(CertificateLabel), missing(u"Дата виникнення змін"_s),
              missing(u"Найменування іпотечних активів, виключені зі складу іпотечного покриття"_s),
              missing(u"Найменування іпотечних активів, включені до складу іпотечного покриття"_s),
              missing(u"Найменування іпотечних активів, які додатково включені до складу іпотечного покриття"_s),
              missing(u"Частка іпотечного активу у складі іпотечного покриття, щодо якого відбулась зміна або який був "
                      u"додатково включений (у відсотках)"_s),
              missing(u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного покриття"_s)}},
        });
}

struct FrameCase {
    const char* what;
    int part;             // the part printed: 0 for 17.1 ... 3 for 17.4
    // Holds the names of the contents items, not part numbers, so it can also name items outside
    // the group, which must not affect the frame.
    QSet<QString> ticked; // the contents items ticked when it prints
    bool opens;           // the group opening stands before its head
    QStringList after;    // the lines after its head
};

TEST_F(MortgageCoverTest, EachPartOpensTheGroupWhenNoEarlierPartIsTickedAndTheLastTickedOneClosesIt)
{
    const QString Par = u"\\pard\\par"_s;
    // Two questions decide the frame: is an earlier part of the group ticked, and is a later one.
    // For 17.3 with 17.2 ticked the answers are yes and no, so there is no opening, but the
    // section is closed. For 17.3 with 17.4 ticked they are no and yes, so the opening is printed
    // and only the paragraph follows the head.
    const FrameCase cases[] = {
        // Only 17.3 ticked: the heading, its head, the paragraph and the section's end.
        {"only 17.3", 2, {u"ZOB_IP"_s}, true, {Par, u"\\sect"_s}},
        {"17.3 with items outside the group", 2, {u"KER_IP"_s, u"ZOB_IP"_s, u"ZAM_OFU"_s}, true, {Par, u"\\sect"_s}},
        {"17.3 after 17.2", 2, {u"ROZM_IP"_s, u"ZOB_IP"_s}, false, {Par, u"\\sect"_s}},
        {"17.3 before 17.4", 2, {u"ZOB_IP"_s, u"ZMINY_IA"_s}, true, {Par}},
        // 17.1's head opens the group itself; with 17.4 ticked it leaves the section open.
        {"only 17.1", 0, {u"ZAM_IA"_s}, false, {Par, u"\\sect "_s}},
        {"17.1 and 17.4", 0, {u"ZAM_IA"_s, u"ZMINY_IA"_s}, false, {Par}},
        {"17.1 before 17.3", 0, {u"ZAM_IA"_s, u"ZOB_IP"_s}, false, {Par}},
        {"only 17.2", 1, {u"ROZM_IP"_s}, true, {Par, u"\\sect"_s}},
        {"17.2 after 17.1", 1, {u"ZAM_IA"_s, u"ROZM_IP"_s}, false, {Par, u"\\sect"_s}},
        {"17.2 before 17.4", 1, {u"ROZM_IP"_s, u"ZMINY_IA"_s}, true, {Par}},
        // 17.4 always closes the section, with nothing after.
        {"only 17.4", 3, {u"ZMINY_IA"_s}, true, {u"\\pard\\sect"_s}},
        {"17.4 after 17.1", 3, {u"ZAM_IA"_s, u"ZMINY_IA"_s}, false, {u"\\pard\\sect"_s}},
        {"17.4 after 17.3", 3, {u"ZOB_IP"_s, u"ZMINY_IA"_s}, false, {u"\\pard\\sect"_s}},
    };
    // Indexed by the part number, in the same order as openPart.
    const section::LayoutFn heads[] = {LayoutQZam_iaHead, LayoutQRozm_ipHead, LayoutQZob_ipHead, LayoutQZminy_iaHead};
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The ticks have to be in place before the part prints, since the frame depends on them.
        ticked = c.ticked;
        const QStringList list = openPart(c.part)->PrintFile(); // an empty table: the head alone
        QStringList expected;
        heads[c.part](expected);
        // The opening is joined to the first line of the head and is not a line of its own, so the
        // number of lines stays the same with and without it.
        if (c.opens)
            expected.first().prepend(MortgageCoverGroup().opening);
        expected += c.after;
        // Joined into one text, so that a failure shows both printouts whole; a missing or an
        // extra line shows up too.
        EXPECT_EQ(list.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
    // The loop takes the opening from the same function on its expected side, so it would not
    // notice a change in the wording. This literal pins it down.
    EXPECT_EQ(
        MortgageCoverGroup().opening,
        u"\\pard\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\pard\\nowidctlpar\\qc\\b\\fs28 ІНФОРМАЦІЯ\\par"
        u"\\pard\\nowidctlpar\\qc\\b\\fs28 про іпотечне покриття\\par\\par "_s);
}

TEST_F(MortgageCoverTest, OnlyTheRatiosTickedPrintTheHeadingTheHeadTheRowsThenTheParagraphAndTheSectionsEnd)
{
    ticked = {u"ZOB_IP"_s};
    auto s = open(TfQZob_ip::record());
    addRow(s->dataSet(), fullRatio());
    // A second row with most fields empty: the printout does not require the fields that the check
    // asks for. Its date is later than the first row's, which gives the order test below something
    // to compare.
    addRow(s->dataSet(), {{u"nzp"_s, u"2"_s}, {u"dt_r_ip"_s, u"30.06.2024"_s}});
    const QStringList list = s->PrintFile();
    QStringList head;
    LayoutQZob_ipHead(head);
    // Two lines close the printout, so a longer list means there is at least one line of rows.
    // This also keeps the slices below within bounds.
    ASSERT_GT(list.size(), head.size() + 2);
    EXPECT_TRUE(list.first().startsWith(MortgageCoverGroup().opening));
    // The first line carries the opening in front of the head's own text, so it is tested by its
    // start above and the comparison begins at the second line.
    EXPECT_EQ(list.mid(1, head.size() - 1), head.mid(1));
    // What is left after cutting off the head in front and the two closing lines at the end.
    const QString rows = list.mid(head.size(), list.size() - head.size() - 2).join(u'\n');
    EXPECT_LT(rows.indexOf(u"15.05.2024"_s), rows.indexOf(u"30.06.2024"_s)); // in dataset order
    EXPECT_TRUE(rows.contains(fmt::FloatToStr(113.75)));
    EXPECT_EQ(list.mid(list.size() - 2), (QStringList{u"\\pard\\par"_s, u"\\sect"_s}));
    // The group's title appears once, so neither the head nor the rows repeat what the opening has
    // printed.
    EXPECT_EQ(list.join(u'\n').count(u"про іпотечне покриття"_s), 1);
}

TEST_F(MortgageCoverTest, ARowPrintsItsNumbersAsNumbersAndItsTextsEscaped)
{
    ticked = {u"ZAM_IA"_s, u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s};
    auto replacements = open(TfQZam_ia::record());
    Values r = fullReplacement();
    // The second pair for org_rish overrides the one from fullReplacement, so the row holds the
    // text with braces and a backslash.
    r << std::pair{u"org_rish"_s, QVariant(u"Рада {наглядова}\\1"_s)};
    addRow(replacements->dataSet(), r);
    const QString a = replacements->PrintFile().join(u'\n');
    // Numbers are expected in the form FloatToStr gives, so the test holds under any decimal
    // separator that function uses. The amount typed as text stays "1 600,00", blank and comma
    // included, and the organ is compared with its TextToRtf form.
    for (const QString& v : {u"12.04.2024"_s, fmt::FloatToStr(12.5), u"Iпотека А"_s, fmt::FloatToStr(1500.25),
                             u"Iпотека Б"_s, u"1 600,00"_s, TextToRtf(u"Рада {наглядова}\\1"_s)})
        EXPECT_TRUE(a.contains(v)) << v.toStdString();

    auto size = open(TfQRozm_ip::record());
    addRow(size->dataSet(), fullSize());
    const QString b = size->PrintFile().join(u'\n');
    // Whole amounts and fractions go through the same formatting: 950000 and 1000000.5 are both
    // expected just as FloatToStr writes them.
    for (const double v : {1000000.5, 950000.0, 800000.0, 118.75})
        EXPECT_TRUE(b.contains(fmt::FloatToStr(v))) << v;

    // The reasons are a memo: their braces print as "(" and "/", and so do those of every text.
    auto changes = open(TfQZminy_ia::record());
    Values c = fullChange();
    // Both appended pairs override those of fullChange. The single line feed of the memo gives one
    // \par, and the braces of the plain text field are replaced in the same way as those of the
    // memo.
    c << std::pair{u"prich"_s, QVariant(u"Заміна {кредит}\nпогашено"_s)} << std::pair{u"vykl_ia"_s, QVariant(u"{А}"_s)};
    addRow(changes->dataSet(), c);
    const QString d = changes->PrintFile().join(u'\n');
    EXPECT_TRUE(d.contains(u"Заміна (кредит/\\par погашено"_s)) << d.toStdString();
    EXPECT_TRUE(d.contains(u"(А/"_s));
    EXPECT_TRUE(d.contains(fmt::FloatToStr(2.5)));
    for (const QString& text : {a, b, d})
        EXPECT_EQ(text.count(u'{'), text.count(u'}')); // every brace is the layout's own
}

TEST_F(MortgageCoverTest, TheReplacementsComeOverByRowsWithTheNewKeyAndAFolderWithoutThemKeepsTheCurrentRows)
{
    auto s = open(TfQZam_ia::record());
    addRow(s->dataSet(), {{u"nzp"_s, u"поточний"_s}});
    // Carried over by rows, this part answers 0 when the earlier folder has no table, even though
    // a current row exists, and leaves that row alone.
    EXPECT_EQ(s->LoadOldTable(old, report), 0); // the earlier folder has no Zam_ia.dbf
    ASSERT_EQ(s->dataSet().recordCount(), 1);
    EXPECT_EQ(s->dataSet().value(u"nzp"_s).toString().trimmed(), u"поточний"_s);

    // The row is laid without setting the company code, year or quarter, so the key checked below
    // has to come from the carry-over. The amount is given as text and the share as a number.
    layOld(u"Zam_ia"_s, u"Zam_ia"_s, {{{u"NZP"_s, u"7"_s}, {u"CH_IA_IP"_s, 12.5}, {u"V_IA_VK"_s, u"100"_s}}});
    // Opened anew, so the carry-over starts from a fresh section and not from the one that held
    // the unapplied row above.
    s = open(TfQZam_ia::record());
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    data::DataSet& ds = s->dataSet();
    // One row, the earlier one; the row typed above does not stand beside it.
    ASSERT_EQ(ds.recordCount(), 1);
    ds.first();
    EXPECT_EQ(ds.value(u"NZP"_s).toString().trimmed(), u"7"_s);
    EXPECT_DOUBLE_EQ(ds.value(u"CH_IA_IP"_s).toDouble(), 12.5); // a share keeps its decimals
    // The key fields are those of the current report, the second quarter of 2024, whatever the
    // earlier table held.
    EXPECT_EQ(ds.value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds.value(u"ZVIT_GOD"_s).toInt(), 2024);
    EXPECT_EQ(ds.value(u"ZVIT_KV"_s).toInt(), 2);
}

TEST_F(MortgageCoverTest, TheOtherPartsComeOverByTheirFilesAndAFolderWithoutThemLeavesTheCurrentRowsToDecide)
{
    auto s = open(TfQRozm_ip::record());
    EXPECT_EQ(s->LoadOldTable(old, report), 0); // nothing there, and nothing here
    addRow(s->dataSet(), fullSize());
    // The row is applied to the table before the carry-over, which works on files here and then
    // answers by what the current table holds.
    s->dataSet().applyUpdates();
    // The earlier folder still has no such table; the answer is now 1 because of the current row.
    // The replacements answer 0 in the same situation.
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    EXPECT_EQ(s->dataSet().recordCount(), 1);

    // Two rows, the second without reasons, so the memo is filled in one and left out in the
    // other.
    layOld(u"Zminy_ia"_s, u"Zminy_ia"_s, {{{u"NZP"_s, u"3"_s}, {u"PRICH"_s, u"причини"_s}}, {{u"NZP"_s, u"4"_s}}});
    auto changes = open(TfQZminy_ia::record());
    // The answer is 1 although two rows came over: it says that there are rows, not how many.
    EXPECT_EQ(changes->LoadOldTable(old, report), 1);
    ASSERT_EQ(changes->dataSet().recordCount(), 2);
    changes->dataSet().first();
    EXPECT_EQ(changes->dataSet().value(u"PRICH"_s).toString(), u"причини"_s); // the memo file came too
}

struct TitleCase {
    // Both numbers count from 0: part as in openPart, column as in the grid's model.
    int part;
    int column;
    QString title; // the levels on lines of their own
};

TEST_F(MortgageCoverTest, TheWindowsShowTheirHeadingsFootnotesAndTheColumnTitlesOfTheCurrentEditionWithoutHelp)
{
    // A title with several levels is one string with line feeds between the levels, from the outer
    // heading down to the column's own. Columns 5 and 7 of part 0 differ in the middle level,
    // exclusion against inclusion, and share the other two.
    const TitleCase titles[] = {
        {0, 5,
         u"Іпотечні активи у складі іпотечного покриття, щодо яких прийнято рішення\nпро виключення зі складу "
         u"іпотечного покриття\nвартість (тис.грн)"_s},
        {0, 7,
         u"Іпотечні активи у складі іпотечного покриття, щодо яких прийнято рішення\nпро включення до складу "
         u"іпотечного покриття\nвартість (тис.грн)"_s},
        {1, 3, u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій, грн"_s},
        {1, 4, u"Розмір іпотечного покриття на звітну  дату, грн"_s},
        {1, 5, u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, грн"_s},
        {2, 3, u"Розмір іпотечного покриття, грн\nдата"_s},
        {2, 4, u"Розмір іпотечного покриття, грн\nсума"_s},
        {2, 5, u"Загальна сума зобов'язань за іпотечними облігаціями, грн"_s},
    };
    // Indexed by part. The asterisk at the end ties the heading to the footnote below the grid;
    // unlike the captions of the check, these have no item number.
    const QString headings[] = {
        u"Інформація про заміну іпотечних активів у складі іпотечного покриття*"_s,
        u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за "
        u"іпотечними  облігаціями з цим іпотечним покриттям*"_s,
        u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними  "
        u"облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у складі іпотечного "
        u"покриття, які відбувались протягом звітного періоду*"_s,
        u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів "
        u"до складу іпотечного покриття*"_s,
    };
    // Indexed by part and compared whole, letter for letter. The last one has two notes in a
    // single label, separated by a line feed.
    const QString footnotes[] = {
        u"* Інформація надаєтся щодо кожного випуску іпотечних облігацій"_s,
        u"* Інформація надається щодо кожного випуску іпотечних облігацій"_s,
        u"* Інформація надається щодо кожного випуску іпотечних облігацій"_s,
        u"* Інформація надається щодо кожного випуску іпотечних облігацій.\n** Інформація вказується щодо кожного "
        u"виду іпотечного активу, стосовно якого відбулися зміни: виключення, включення, заміна."_s,
    };
    // The first three parts have a column for each field they check. The last has nine fields but
    // eight columns, because the reasons are typed in the memo under the grid.
    const int columns[] = {8, 7, 7, 8};
    for (int part = 0; part < 4; ++part) {
        SCOPED_TRACE(part);
        auto s = openPart(part);
        // The section is shown before its view is asked for. A missing view is fatal, as the
        // labels below are reached through it.
        s->show();
        ASSERT_NE(s->view(), nullptr);
        EXPECT_EQ(s->view()->headingLabel()->text(), headings[part]);
        EXPECT_EQ(s->view()->footnoteLabel()->text(), footnotes[part]);
        // These windows have no help button, so a lookup by its object name must find nothing.
        EXPECT_EQ(s->findChild<QToolButton*>(u"sbHelp"_s), nullptr);
        auto* grid = s->findChild<QTableView*>(u"DBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->columnCount(), columns[part]);
        EXPECT_NE(s->findChild<QWidget*>(u"DBNavigator1"_s), nullptr);
        for (const TitleCase& t : titles)
            if (t.part == part)
                EXPECT_EQ(grid->model()->headerData(t.column, Qt::Horizontal).toString(), t.title) << t.column;
    }
    // The reasons of a change are typed under the grid.
    auto changes = open(TfQZminy_ia::record());
    changes->show();
    // The memo's object name is the field name, and its label's is the same name with "lbl" in
    // front.
    auto* reasons = changes->findChild<QPlainTextEdit*>(u"PRICH"_s);
    ASSERT_NE(reasons, nullptr);
    auto* label = changes->findChild<QLabel*>(u"lblPRICH"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного покритя"_s);
    // The memo and the grid may have different parents, so both positions are mapped to the
    // section before their heights are compared.
    EXPECT_GT(reasons->mapTo(changes.get(), QPoint()).y(),
              changes->findChild<QTableView*>(u"DBGrid1"_s)->mapTo(changes.get(), QPoint()).y());
}

} // namespace
} // namespace vz
