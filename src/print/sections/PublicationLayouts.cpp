/*
 * Appends RTF text with %s placeholders for the title block and the dividends part of the
 * publication edition, and leaves the values to the caller, who must supply them in the order the
 * placeholders stand in the text. The two title functions differ in their subtitles and in the
 * label of item 1; both hand these to titleBlock, which writes the rest. The dividends part has a
 * table form and a one-sentence form without values, and the caller chooses between them. The
 * functions share no changing state.
 */
#include "print/sections/PublicationLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// The title, the subtitle paragraphs and the three items both title blocks share: name, code,
// address and telephone; the disclosure date; the web page.
void titleBlock(QStringList& list, const QStringList& subtitles, const QString& firstLabel)
{
    // The values go in document order: the year in the title, four in item 1, then one each for
    // items 2 and 3, seven in all. The subtitles hold no placeholder, so both title blocks take
    // the same values.
    list << SectionStart << paragraphOn(TitleWords, u"РІЧНА ІНФОРМАЦІЯ за %s рік"_s);
    list << subtitles;
    const QString item = u"\\slmult1\\qj\\f0"_s;
    list
        << paragraph(item, boldLabel(firstLabel, u"%s, %s, %s, %s"_s))
        << paragraph(
               item,
               boldLabel(
                   u"2. Дата розкриття повного тексту річної інформації у загальнодоступній інформаційній базі даних Комісії:"_s,
                   S))
        << paragraph(
               item,
               boldLabel(u"3. Адреса сторінки в мережі Інтернет, на якій розміщено регулярну річну інформацію:"_s, S));
}

const QString SubtitleWords = u"\\slmult1\\qc\\b\\f0\\fs24"_s;

} // namespace

void LayoutATitlistPubPrivate(QStringList& list)
{
    titleBlock(
        list,
        {paragraph(
             SubtitleWords,
             u"емітентів, які здійснили приватне (закрите) розміщення цінних паперів, а також приватних (закритих) акціонерних товариств, які не здійснювали публічне (відкрите) розміщення цінних паперів, крім публічних акціонерних товариств, які здійснили приватне (закрите) розміщення цінних паперів"_s),
         paragraph(u"\\slmult1\\qc\\f0"_s, u"(для опублікування в офіційному друкованому виданні)"_s)},
        u"1. Повне найменування емітента, код за ЄДРПОУ, місцезнаходження, міжміський код та телефон емітента:"_s);
}

void LayoutATitlistPub(QStringList& list)
{
    titleBlock(
        list,
        {paragraph(SubtitleWords, u"емітента цінних паперів (для опублікування в офіційному друкованому виданні)"_s)},
        u"1. Повне найменування емітента, ідентифікаційний код юридичної особи, місцезнаходження, міжміський код і телефон емітента:"_s);
}

void LayoutADyvidend65Pub(QStringList& list)
{
    list << paragraphOn(u"\\slmult1\\qj\\b\\f0\\fs24"_s, u"6. Інформація про дивіденди\\b0"_s);

    // Rows without a height: each takes its texts' height.
    const RowStyle row = gridRow(0);
    // The caption column ends at 4000 and four value columns of 1500 follow. Six captions with
    // four values each make 24, and the description below is the 25th. That row must end at 10000
    // too, or the table's right edge would be broken.
    const QList<int> values = {4000, 5500, 7000, 8500, 10000};
    addDividendPeriodsHeader(list, row, u"\\qc\\b0\\f0\\fs22"_s);
    for (
        const QString& caption :
        {u"Сума нарахованих дивідендів, грн"_s, u"Нараховані дивіденди на одну акцію, грн"_s,
         u"Сума виплачених/перерахованих дивідендів, грн"_s,
         u"Дата складення переліку осіб, які мають право на отримання дивідендів"_s,
         u"Дата (дати) перерахування дивідендів через депозитарну систему із зазначенням сум (грн) перерахованих дивідендів на відповідну дату"_s,
         u"Дата (дати) перерахування/відправлення дивідендів безпосередньо акціонерам із зазначенням сум (грн) перерахованих/відправлених дивідендів на відповідну дату"_s})
        addTableRow(list, row, cells(TopGridCell, values), {{u"\\ql"_s, {caption}}, {u"\\qc"_s, repeated(S, 4)}});
    addTableRow(list, row, cells(TopGridCell, {2000, 10000}), {{u"\\ql"_s, {u"Опис"_s}}, {u"\\qj"_s, {S}}});

    // Clears the in-table paragraph state, so that text appended later does not fall into the
    // table.
    list << u"\\pard"_s;
}

void LayoutADyvidend65PubNone(QStringList& list)
{
    list << paragraphOn(
        u"\\slmult1\\qj\\f0\\fs24"_s,
        boldLabel(u"6. Інформація про дивіденди:"_s,
                  u"за результатами звітного та попереднього років рішення щодо виплати дивідендів не приймалось."_s));
}

} // namespace vz
