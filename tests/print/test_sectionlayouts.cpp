// The memo paragraph, the local-bond issuer's pages and the publication texts: placeholders, the
// RTF they are made of, their wordings, and how LibreOffice renders them filled.
#include "print/sections/LocalBondLayouts.h"
#include "print/sections/MemoParagraph.h"
#include "print/sections/PublicationLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "test_layout_support.h"
#include "support/Printing.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// One layout function with the number of text placeholders it must hold; the name only labels
// failures.
struct LayoutCase {
    const char* name;
    void (*layout)(QStringList&);
    int values;
};

// The loops over this table check placeholders, character set, row borders and appending, so an
// entry here puts a layout under all of them. A layout whose placeholders change needs its count
// changed here too, together with the value lists passed to it further down.
const LayoutCase Layouts[] = {
    {"MemoParagraph", vz::LayoutMemoParagraph, 2},
    {"AOmpTitlistPage", vz::LayoutAOmpTitlistPage, 13},
    {"AOmpObl_infText", vz::LayoutAOmpObl_infText, 21},
    {"ATitlistPubPrivate", vz::LayoutATitlistPubPrivate, 7},
    {"ATitlistPub", vz::LayoutATitlistPub, 7},
    {"ADyvidend65Pub", vz::LayoutADyvidend65Pub, 25},
    {"ADyvidend65PubNone", vz::LayoutADyvidend65PubNone, 0},
};

// Starts from an empty list on each call, because the layouts append and a reused list would carry
// the lines of an earlier one.
QStringList lines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

// Gives values that print as their own position, such as <3> for the third, so an expected text
// shows which value landed in which place.
QVariantList numbered(int count)
{
    return vz::test::numberedValues(count);
}

} // namespace

TEST(SectionLayouts, EachHoldsItsCountOfTextPlaceholdersAndTakesItsValuesInOrder)
{
    for (const LayoutCase& c : Layouts)
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(SectionLayouts, AreFlatRtfInWindows1251WithoutGroupsOrEscapes)
{
    for (const LayoutCase& c : Layouts) {
        const QString text = vz::layout::text(lines(c.layout));
        // Braces would open or close RTF groups inside the document's single outer group, so one
        // unbalanced brace in a layout could end the document early.
        EXPECT_FALSE(text.contains(u'{') || text.contains(u'}')) << c.name;
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        // The text is walked by whole code points, so a character stored as a surrogate pair is
        // judged once and not as two halves.
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        // Every row definition is a grid row: the row border line follows it.
        const QStringList list = lines(c.layout);
        // QStringList::value gives an empty string past the end, so a row definition on the very
        // last line fails the expectation instead of reading outside the list.
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].startsWith(u"\\trowd"_s)) {
                EXPECT_TRUE(list.value(i + 1).startsWith(u"\\trbrdrl"_s)) << c.name << " line " << i;
            }
    }
}

TEST(SectionLayouts, AppendToWhatTheListHoldsSoTwoCallsGiveTheLinesTwice)
{
    for (const LayoutCase& c : Layouts) {
        // The expected result is built from a separate call: "kept" first, then the same lines
        // twice. A layout that cleared the list, or wrote different lines on its second call,
        // would not match.
        const QStringList once = lines(c.layout);
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + once + once) << c.name;
    }
}

TEST(SectionLayouts, MemoParagraphIsABoldLeftHeadingOverTheJustifiedText)
{
    const QStringList list = lines(vz::LayoutMemoParagraph);
    // The heading brings its own \i and \i0, which fill() passes through as formatting, while the
    // memo text goes through TextToRtf first. That turns { into ( and } into /, and the line break
    // into "\par \par ", so the user's text cannot open a group.
    EXPECT_EQ(vz::layout::fill(list,
                               {u"\\i 4. Опис господарської та фінансової діяльності\\i0"_s,
                                vz::TextToRtf(u"Перший {рядок}\r\nдругий"_s)}),
              u"\\pard\\slmult1\\ql\\b\\f0\\fs24 \\i 4. Опис господарської та фінансової діяльності\\i0\\par\r\n"
              u"\\pard\\slmult1\\b0\\f0\\fs24\\qj Перший (рядок/\\par \\par другий\\par"_s);
    // An empty memo still prints its heading and an empty justified paragraph.
    EXPECT_EQ(vz::layout::fill(list, {u"Звіт ради"_s, QString()}),
              u"\\pard\\slmult1\\ql\\b\\f0\\fs24 Звіт ради\\par\r\n\\pard\\slmult1\\b0\\f0\\fs24\\qj \\par"_s);
}

// The values are numbered, so <3> is the signing date, <4> the year, and <1> and <2> the signer's
// position and name. The signature row has five cells: the two narrow ones, such as 4140 to 4190,
// have no border and separate the underlined ones. The row therefore ends each of its five cells
// with \cell although only two hold a value.
TEST(SectionLayouts, LocalBondTitlePageUnderlinesOnlyTheSigningDate)
{
    const QString text = vz::layout::fill(lines(vz::LayoutAOmpTitlistPage), numbered(13));
    EXPECT_EQ(text.count(u"\\ul"_s), 2); // on and off
    EXPECT_EQ(text.count(u"\\ul <3>\\ul0\\cell"_s), 1);
    // The page opens with its section reset and ends by closing that section, so whatever is
    // printed after it starts in a new one.
    EXPECT_TRUE(text.startsWith(u"\\sectd\r\n\\slmult1\\qc\\b\\f0\\fs28 Титульний аркуш\\par\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n\\pard\\sect"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\par\\par\\par\\par\\par\\par\\par\\par\\par\\slmult1\\qc\\b\\f0\\fs24 "
                              u"Річна інформація емітента облігацій місцевих позик\\par\r\n"
                              u"\\pard\\slmult1\\qc\\b\\f0\\fs24 за <4> рік\\par"_s));
    // The signature line: position and name on lines either side of the signature's.
    EXPECT_TRUE(text.contains(u"\\clvertalb\\clbrdrb\\brdrs\\cellx4140\r\n\\cellx4190\r\n"
                              u"\\clvertalb\\clbrdrb\\brdrs\\cellx5710\r\n\\cellx5760\r\n"
                              u"\\clvertalb\\clbrdrb\\brdrs\\cellx10080\r\n"
                              u"\\pard\\intbl\\qc\\b0\\fs24 <1>\\cell\\cell\\cell\\cell <2>\\cell\\row"_s));
}

// Letters that look alike are different characters here, so retyping a label can change the text
// without any visible sign. The searches below are exact and catch that.
TEST(SectionLayouts, LocalBondInformationKeepsTheFormsLatinLetterAndUnits)
{
    const QString text = vz::layout::fill(lines(vz::LayoutAOmpObl_infText), numbered(21));
    // "Cума" of the amount received begins with a Latin C; the other amounts are Cyrillic.
    EXPECT_TRUE(
        text.contains(u"\\b Cума коштів, отриманих від розміщення облігацій місцевих позик: \\b0 <6> грн.\\par"_s));
    // These two labels start with the Cyrillic letter; had either been typed with the Latin one,
    // the count would drop below two.
    EXPECT_EQ(text.count(u"\\b Сума доходу, що"_s), 2);
    EXPECT_TRUE(text.contains(u"\\b 3.3. Кількість розміщених облігацій місцевих позик: \\b0 <5> шт.\\par"_s));
    EXPECT_TRUE(text.contains(u"\\b 3.11. Кількість непогашених облігацій: \\b0 <19> шт.\\par"_s));
    // Counts only amounts whose unit has no full stop. The amount in <6> ends in "грн." and is not
    // matched, so the two spellings are kept apart.
    EXPECT_EQ(text.count(u" грн\\par"_s), 7);
    // A label alone is followed by its value in a tabbed paragraph of its own.
    EXPECT_TRUE(text.contains(
        u"погашення облігацій місцевих позик:\\par\r\n\\pard\\slmult1\\qj\\b0\\f0\\fs24\\tab <8>\\par"_s));
    // The last value stands in a tabbed paragraph and is followed by an empty one, which separates
    // this text from the next layout.
    EXPECT_TRUE(text.endsWith(u"\\tab <21>\\par\r\n\\pard\\par"_s));
}

TEST(SectionLayouts, PublicationTitleBlocksDifferOnlyInTheSubtitleAndTheFirstItemsWording)
{
    const QStringList priv = lines(vz::LayoutATitlistPubPrivate);
    const QStringList pub = lines(vz::LayoutATitlistPub);
    // The private-placement block has one subtitle line more.
    ASSERT_EQ(priv.size(), pub.size() + 1);
    // The first two and the last two lines are shared. Between them the private block has its
    // subtitle on two lines where the other has one, so from there on its lines are shifted by
    // one: priv[4] is the counterpart of pub[3].
    EXPECT_EQ(priv.mid(0, 2), pub.mid(0, 2));
    EXPECT_EQ(priv.mid(priv.size() - 2), pub.mid(pub.size() - 2));
    EXPECT_TRUE(priv[2].contains(u"емітентів, які здійснили приватне (закрите) розміщення цінних паперів"_s));
    EXPECT_EQ(priv[3], u"\\pard\\slmult1\\qc\\f0 (для опублікування в офіційному друкованому виданні)\\par"_s);
    // Here the subtitle and the note about the official publication share one bold line, where the
    // private block splits them into priv[2] and priv[3].
    EXPECT_EQ(
        pub[2],
        u"\\pard\\slmult1\\qc\\b\\f0\\fs24 емітента цінних паперів (для опублікування в офіційному друкованому виданні)\\par"_s);
    // The wording of the first item differs from pub[3], but both take four values in the same
    // place, so callers can pass name, code, address and telephone to either.
    EXPECT_EQ(priv[4],
              u"\\pard\\slmult1\\qj\\f0\\b 1. Повне найменування емітента, код за ЄДРПОУ, місцезнаходження, "
              u"міжміський код та телефон емітента: \\b0 %s, %s, %s, %s\\par"_s);
    EXPECT_EQ(pub[3],
              u"\\pard\\slmult1\\qj\\f0\\b 1. Повне найменування емітента, ідентифікаційний код юридичної особи, "
              u"місцезнаходження, міжміський код і телефон емітента: \\b0 %s, %s, %s, %s\\par"_s);
    EXPECT_EQ(pub[1], u"\\slmult1\\qc\\b\\f0\\fs28 РІЧНА ІНФОРМАЦІЯ за %s рік\\par"_s);
    // Equal counts let the same list of values fill either block.
    EXPECT_EQ(vz::layout::placeholderCount(priv), vz::layout::placeholderCount(pub));
}

TEST(SectionLayouts, DividendsPrintEitherTheTableOrTheStatementThatNoDecisionWasTaken)
{
    // The layouts are compared unfilled here, so the expected texts below still contain %s.
    const QString table = vz::layout::text(lines(vz::LayoutADyvidend65Pub));
    const QString none = vz::layout::text(lines(vz::LayoutADyvidend65PubNone));
    EXPECT_TRUE(table.startsWith(u"\\slmult1\\qj\\b\\f0\\fs24 6. Інформація про дивіденди\\b0\\par\r\n"_s));
    // The line break right after the gap is part of the search, so a row that gained a height or a
    // left edge would no longer be counted.
    EXPECT_EQ(table.count(u"\\trowd\\trgaph108\r\n"_s), 9); // rows without a height
    EXPECT_TRUE(table.endsWith(u"\\row\r\n\\pard"_s));
    // The upper part of a cell merged downwards: it has left, top and right borders but no bottom
    // one. The continuing cell checked next has no top border, so no line crosses the merged area.
    // Both must end at the same edge, 4000, to form one cell.
    EXPECT_TRUE(
        table.contains(u"\\clvmgf\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\cellx4000\r\n"_s));
    EXPECT_TRUE(
        table.contains(u"\\clvmrg\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\cellx4000\r\n"_s));
    EXPECT_TRUE(table.contains(
        u"\\pard\\intbl\\ql Сума нарахованих дивідендів, грн\\cell\\qc %s\\cell %s\\cell %s\\cell %s\\cell\\row"_s));
    EXPECT_TRUE(table.contains(u"\\pard\\intbl\\ql Опис\\cell\\qj %s\\cell\\row"_s));
    // The statement has no placeholder at all, so it is filled with an empty list.
    EXPECT_EQ(none,
              u"\\slmult1\\qj\\f0\\fs24\\b 6. Інформація про дивіденди: \\b0 за результатами звітного та "
              u"попереднього років рішення щодо виплати дивідендів не приймалось.\\par"_s);
    EXPECT_FALSE(none.contains(u"\\trowd"_s));
}

// All of them filled with sample values and rendered in one LibreOffice run: the older annual
// report's pages on its margins, the publication texts on theirs.
TEST(SectionLayouts, FilledLayoutsRenderInLibreOffice)
{
    // Rendering needs both programs at these exact paths; where either is missing the test is
    // skipped and does not fail.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Joins building a layout and filling it, so each document below is written as a layout with
    // its values in placeholder order.
    const auto fill = [](void (*layout)(QStringList&), const QVariantList& values) {
        return vz::layout::fill(lines(layout), values);
    };
    // The values follow the placeholders strictly by position: on the title page the fourth is the
    // year 2008, and in the bond text the fifth is the number of bonds placed, 10000, and the
    // nineteenth the number outstanding, 8000. One value inserted or dropped would shift all that
    // come after it. The parts are joined with a line break because a filled layout does not end
    // with one.
    const QString annual =
        fill(vz::LayoutAOmpTitlistPage,
             {u"Міський голова"_s, u"Петренко П.П."_s, u"15.03.2009"_s, u"2008"_s, u"Зразківська міська рада"_s,
              u"м. Зразків, вул. Головна, 1"_s, u"(0432) 55-66-77"_s, u"rada@example.ua"_s, u"20.03.2009"_s,
              u"№ 55 Бюлетень"_s, u"25.03.2009"_s, u"rada.ua"_s, u"26.03.2009"_s})
        + u"\r\n"_s
        + fill(vz::LayoutAOmpObl_infText,
               {u"01.06.2007"_s,
                u"12/1/07"_s,
                u"5 років"_s,
                u"Ремонт доріг"_s,
                u"10000"_s,
                u"1000000"_s,
                u"Дороги і мости"_s,
                u"Квартири"_s,
                u"Біржа ПФТС"_s,
                u"немає"_s,
                u"лістинг є"_s,
                u"делістингу немає"_s,
                u"50000"_s,
                u"51000"_s,
                u"0"_s,
                u"1"_s,
                u"777000"_s,
                u"200000"_s,
                u"8000"_s,
                u"800000"_s,
                vz::TextToRtf(u"Аналітична довідка {коротко}"_s)})
        + u"\r\n"_s
        + fill(vz::LayoutMemoParagraph,
               {u"\\i 4. Опис господарської та фінансової діяльності\\i0"_s,
                vz::TextToRtf(u"Перший рядок\r\nДругий рядок"_s)});
    // Both title blocks go into one document, each with a different issuer, so that either wording
    // can be recognised in the rendered text by the name beside it.
    const QString publication = fill(vz::LayoutATitlistPubPrivate,
                                     {u"2008"_s, u"ЗАТ \"Приватне\""_s, u"11111111"_s, u"м. Київ"_s,
                                      u"(044) 111-11-11"_s, u"30.04.2009"_s, u"http://private.example.ua"_s})
        + u"\r\n"_s
        + fill(vz::LayoutATitlistPub,
               {u"2008"_s, u"ВАТ \"Відкрите\""_s, u"22222222"_s, u"м. Львів"_s, u"(032) 222-22-22"_s, u"29.04.2009"_s,
                u"http://open.example.ua"_s})
        + u"\r\n"_s;
    QVariantList dividends;
    // The table takes 25 values: D1 to D24 fill the cells in order, and the last is the free-text
    // description, which goes through TextToRtf like any text a user types.
    for (int i = 1; i <= 24; ++i)
        dividends << u"D%1"_s.arg(i);
    dividends << vz::TextToRtf(u"Дивіденди виплачено вчасно"_s);
    // The two publication documents differ only in the dividend part, so a difference in what they
    // show comes from that part alone.
    const QString withDividends = publication + fill(vz::LayoutADyvidend65Pub, dividends);
    const QString withoutDividends = publication + fill(vz::LayoutADyvidend65PubNone, {});

    const struct {
        QString name;
        vz::print::Margins margins;
        QString body;
    } docs[] = {
        {u"omp"_s, vz::print::QuarterlyMargins, annual},
        {u"pub"_s, vz::print::PublicationMargins, withDividends},
        {u"pubnone"_s, vz::print::PublicationMargins, withoutDividends},
    };
    QList<vz::test::RenderedDoc> rendered;
    // The fields are handed over as name, body, margins, which is not the order they have in the
    // table above.
    for (const auto& d : docs)
        rendered.append({d.name, d.body, d.margins});
    const QString out = dir.filePath(u"out"_s);
    // Nothing below can be read without the PDFs, so a failed rendering stops the test here.
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, rendered));

    // Text taken from a PDF breaks wherever the page wraps a line. Each run of white space is
    // reduced to one blank, so a long phrase can be found wherever LibreOffice broke it. The
    // phrases looked for must therefore hold single blanks only.
    static const QRegularExpression space(u"\\s+"_s);
    const auto text = [&out](const QString& name) {
        // replace() works on the temporary string and returns a reference to it; the lambda's
        // plain auto return type copies the string, so no reference to the temporary escapes.
        return vz::test::pdfText(out, name).replace(space, u" "_s);
    };
    const QString omp = text(u"omp"_s);
    // Labels are searched together with their filled values, as in "за 2008 рік", which shows that
    // a value landed beside its own label. The text "(коротко/" shows the replaced braces after
    // rendering, and "Cума" again needs its Latin first letter.
    for (const QString& shown : {u"Титульний аркуш"_s,
                                 u"Міський голова"_s,
                                 u"Петренко П.П."_s,
                                 u"(прізвище та ініціали керівника)"_s,
                                 u"15.03.2009"_s,
                                 u"Річна інформація емітента облігацій місцевих позик"_s,
                                 u"за 2008 рік"_s,
                                 u"1.1. Повне найменування емітента"_s,
                                 u"Зразківська міська рада"_s,
                                 u"rada@example.ua"_s,
                                 u"2. Дані про дату та місце оприлюднення річної інформації"_s,
                                 u"№ 55 Бюлетень"_s,
                                 u"rada.ua"_s,
                                 u"в мережі"_s,
                                 u"(адреса сторінки)"_s,
                                 u"3.1. Інформація щодо випуску облігацій місцевих позик:"_s,
                                 u"дата реєстрації випуску: 01.06.2007"_s,
                                 u"3.3. Кількість розміщених облігацій місцевих позик: 10000 шт."_s,
                                 u"Cума коштів, отриманих від розміщення облігацій місцевих позик: 1000000 грн."_s,
                                 u"3.11. Кількість непогашених облігацій: 8000 шт."_s,
                                 u"Аналітична довідка (коротко/"_s,
                                 u"4. Опис господарської та фінансової діяльності"_s,
                                 u"Перший рядок"_s,
                                 u"Другий рядок"_s})
        EXPECT_TRUE(omp.contains(shown)) << shown.toStdString() << "\n" << omp.toStdString();

    const QString pub = text(u"pub"_s);
    const QString pubNone = text(u"pubnone"_s);
    // The title blocks must read the same in both publications, whichever dividend part follows
    // them.
    for (const QString& shown :
         {u"РІЧНА ІНФОРМАЦІЯ за 2008 рік"_s, u"(для опублікування в офіційному друкованому виданні)"_s,
          u"міжміський код та телефон емітента: ЗАТ \"Приватне\", 11111111, м. Київ, (044) 111-11-11"_s,
          u"міжміський код і телефон емітента: ВАТ \"Відкрите\", 22222222, м. Львів, (032) 222-22-22"_s,
          u"http://private.example.ua"_s, u"29.04.2009"_s}) {
        EXPECT_TRUE(pub.contains(shown)) << shown.toStdString() << "\n" << pub.toStdString();
        EXPECT_TRUE(pubNone.contains(shown)) << shown.toStdString();
    }
    for (const QString& shown :
         {u"6. Інформація про дивіденди"_s, u"За результатами звітного періоду"_s,
          u"Сума нарахованих дивідендів, грн"_s, u"D1"_s, u"D24"_s, u"Опис"_s, u"Дивіденди виплачено вчасно"_s})
        EXPECT_TRUE(pub.contains(shown)) << shown.toStdString() << "\n" << pub.toStdString();
    EXPECT_TRUE(pubNone.contains(u"6. Інформація про дивіденди: за результатами звітного та попереднього років "
                                 u"рішення щодо виплати дивідендів не приймалось."_s))
        << pubNone.toStdString();
    // This is a column title of the dividend table, so its absence shows that the statement was
    // printed without the table.
    EXPECT_FALSE(pubNone.contains(u"За результатами звітного періоду"_s));
}
