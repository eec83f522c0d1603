/*
 * Lays out the capital and securities tables as RTF fragments, fixed text in the heads and
 * placeholders in the records. Most tables follow one pattern: a head writes heading, titles and
 * column numbers over a list of edges, and the record row uses the same list, one value per edge.
 * Some records add a second row for a longer text, whose value comes after those of the columns.
 * The administrators' table has its own two-row header with merged cells, and the depositary
 * receipts are plain paragraphs.
 */
#include "print/sections/CapitalSecuritiesLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


constexpr RowStyle Row = gridRow(300);

// The size of each list fixes how many values a record takes, since the record rows put one in
// each column. An added edge therefore needs a title in the head and a value from the caller as
// well.
const QList<int> CapitalEdges = {500, 2500, 4500, 6500, 8400, 10400, 12400, 15400};
const QList<int> EmployeeSecurityEdges = {4000, 6200, 8200, 10200, 12200, 15400};
const QList<int> EmployeeShareEdges = {4000, 6000, 8000, 10000, 12000, 13700, 15400};
const QList<int> RestrictionEdges = {1500, 3500, 5500, 7500, 9500, 13000, 15400};
const QList<int> VotingShareEdges = {1500, 3500, 5500, 7500, 9600, 11100, 12600, 15400};
// Number and contract date, then two groups of four columns, one for each administrator. The
// groups end at 8230 and 15400, edges the header writes out again for its spanning cells.
const QList<int> AdministratorEdges = {560, 1560, 4095, 4895, 7430, 8230, 10765, 11565, 14100, 15400};

const QString AdditionalInformation = u"Додаткова інформація"_s;

// Both chapter heads of this part start with this heading, so either can open the part by itself.
QString partVHeading()
{
    return centredHeading(u"V. Інформація, пов'язана з емісією окремих видів цінних паперів"_s);
}

} // namespace

void LayoutACapstru854Head(QStringList& list)
{
    list << centredHeading(u"II. Інформація щодо капіталу та цінних паперів"_s)
         << pointHeading(u"1. Структура капіталу"_s);
    // Titles and column numbers are added by separate calls because their row styles differ, while
    // addHeader takes one style for both.
    addRow(list, gridRow(200), GridCell, CapitalEdges,
           {{HeaderWords,
             {u"№ з/п"_s, u"Тип та/або клас акцій"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
              u"Кількість акцій, шт."_s, u"Номінальна вартість, грн"_s, u"Права та обов'язки"_s,
              u"Наявність публічної пропозиції та/або допуску до торгів на організованих ринках капіталу"_s,
              u"Облік часток особи в обліковій системі часток"_s}}});
    // The one column-number row of these tables with the narrow gap.
    addNumberRow(list, gridRow(200, 0, 28), CapitalEdges, HeaderWords);
}

void LayoutACapstru854Row(QStringList& list)
{
    addRecordRow(list, Row, CapitalEdges, ValueWords);
}

void LayoutAEmowsc854Head(QStringList& list)
{
    list << leftHeading(
        u"Інформація про наявність у власності працівників особи цінних паперів (крім акцій) такої особи"_s);
    addHeader(list, Row, EmployeeSecurityEdges, HeaderWords,
              {u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Тип цінних паперів"_s, u"Кількість цінних паперів, шт."_s,
               u"Від загальної кількості цінних паперів (у відсотках)"_s});
}

void LayoutAEmowsc854Row(QStringList& list)
{
    addRecordRow(list, Row, EmployeeSecurityEdges, ValueWords);
}

void LayoutAEmoweq854Head(QStringList& list)
{
    list << leftHeading(
        u"Інформація про наявність у власності працівників особи акцій у розмірі понад 0,1 % розміру статутного капіталу"_s);
    // Six titles serve seven columns: the last spans 12000 to 15400 and is divided at 13700
    // between the two types of shares.
    addSplitLastHeader(list, Row, EmployeeShareEdges, HeaderWords,
                       {u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Кількість акцій, шт."_s,
                        u"Від загальної кількості акцій (у відсотках)"_s, u"Кількість за типами акцій"_s},
                       {u"прості іменні"_s, u"привілейовані іменні"_s});
    // The split header leaves the column numbers to its caller, unlike addHeader; they count the
    // seven columns after the split.
    addNumberRow(list, Row, EmployeeShareEdges, HeaderWords);
}

void LayoutAEmoweq854Row(QStringList& list)
{
    addRecordRow(list, Row, EmployeeShareEdges, ValueWords);
}

void LayoutASeclim854Head(QStringList& list)
{
    list << leftHeading(
        u"Інформація про будь-які обмеження щодо обігу цінних паперів особи, в тому числі необхідність отримання від особи або інших власників цінних паперів згоди на відчуження таких цінних паперів"_s);
    addHeader(list, Row, RestrictionEdges, HeaderWords,
              {u"Дата випуску"_s, u"Найменування органу, що зареєстрував випуск"_s, u"Вид цінних паперів"_s,
               u"Міжнародний ідентифікаційний номер"_s, u"Найменування органу, що наклав обмеження"_s,
               u"Характеристика обмеження"_s, u"Строк обмеження"_s});
}

void LayoutASeclim854Row(QStringList& list)
{
    // Fills the seven columns; the eighth value goes to the row below, where the label keeps to
    // the first column's width and the text runs under the other six.
    addRecordRow(list, Row, RestrictionEdges, ValueWords);
    // The additional information stays left-aligned, unlike that of the voting shares.
    addRow(list, Row, TopGridCell, {1500, 15400}, {{u"\\ql\\b0"_s, {AdditionalInformation, S}}});
}

void LayoutAVshqty854Head(QStringList& list)
{
    list << leftHeading(
        u"Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі"_s);
    addHeader(
        list, Row, VotingShareEdges, HeaderWords,
        {u"Дата реєстрації випуску"_s, u"Номер свідоцтва про реєстрацію випуску"_s,
         u"Міжнародний ідентифікаційний номер"_s, u"Кількість акцій у випуску, шт."_s,
         u"Загальна номінальна вартість, грн"_s, u"Загальна кількість голосуючих акцій, шт."_s,
         u"Кількість голосуючих акцій, права голосу за якими обмежено, шт."_s,
         u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі, шт."_s});
}

void LayoutAVshqty854Row(QStringList& list)
{
    addRecordRow(list, Row, VotingShareEdges, ValueWords);
    // Takes the ninth value, after the eight of the columns. The numbers 1500 and 15400 are the
    // first and last of VotingShareEdges and must change with them.
    addDescriptionRow(list, Row, TopGridCell, 1500, 15400, AdditionalInformation);
}

void LayoutAZmdeprozHead(QStringList& list)
{
    list
        << partVHeading() << pointHeading(u"1. Інформація щодо іпотечних облігацій"_s)
        << centredHeading(
               u"Інформація про зміну прав власників депозитарних розписок за такими деривативними цінними паперами у зв'язку зі зміною прав за акціями, що є базовим активом таких деривативних цінних паперів"_s);
}

void LayoutAZmdeprozText(QStringList& list)
{
    // Two values in one paragraph: 3 and a text print as "3. text".
    list << paragraph({}, u"%s. %s"_s);
}

void LayoutAZam_uipHead(QStringList& list)
{
    list << partVHeading() << pointHeading(u"2. Інформація щодо сертифікатів ФОН"_s)
         << centredHeading(
                u"Відомості про заміну адміністратора за випуском облігацій, управителя іпотечних активів"_s);
    // Number and contract date span both header rows; each administrator's cell spans its four
    // sub-columns, written bottom to top.
    const QList<int> spanning = {560, 1560};
    // This row can stay low although its first two titles are upright, because their cells merge
    // down into the tall row that follows. The spanning edges must equal the first two of
    // AdministratorEdges, or the halves of the merged cells would not meet.
    addTableRow(
        list, Row, cells(mergeFirst(UprightCell), spanning) + cells(GridCell, {8230, 15400}),
        {{u"\\qc\\b0\\fs20"_s,
          {u"№ з/п"_s, u"Дата укладення договору про управління іпотечним покриттям або іпотечними активами"_s,
           u"Адміністратор за випуском облігацій або іпотечних активів, з яким укладено (планується укласти) договір"_s,
           u"Адміністратор за випуском облігацій або іпотечних активів, з яким розірвано договір"_s}}});
    const QStringList administrator = {u"Найменування"_s, u"Ідентифікаційний код юридичної особи"_s,
                                       u"Місцезнаходження"_s, u"Дата та номер ліцензії (дозволу)"_s};
    // Ten cells: two empty texts for the merged ones, then the same four titles for each
    // administrator. The mid(2) call skips the two edges that spanning already supplies, so the
    // first group runs from 1560 through 4095, 4895 and 7430 to 8230.
    addTableRow(list, gridRow(2500),
                cells(mergeNext(UprightCell), spanning) + cells(UprightCell, AdministratorEdges.mid(2)),
                {{u"\\qc"_s, QStringList{{}, {}} + administrator + administrator}});
    addNumberRow(list, Row, AdministratorEdges, u"\\qc"_s);
}

void LayoutAZam_uipRow(QStringList& list)
{
    // The record repeats the upright cells of the header's second row.
    addRow(list, gridRow(2500), UprightCell, AdministratorEdges, {{u"\\qc\\b0\\fs20"_s, repeated(S, 10)}});
    // The text is the eleventh value, after the ten cells, and spans the whole table. Another
    // record may follow it, so the row above states its own weight and size and does not rely on
    // the header's.
    addCaptionedText(list, Row, 15400, u"Зміст інформації:"_s, u"\\fs20"_s);
}

} // namespace vz
