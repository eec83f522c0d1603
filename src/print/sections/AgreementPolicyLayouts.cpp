/*
 * Builds three chapters of the report as RTF fragments, without reading any record. Heads hold
 * fixed text; rows and the policy table hold placeholders, whose number and order must match the
 * values the caller supplies. A head and its rows share one list of edges, which makes their
 * columns meet. The rows take part of their character formatting from the head, so the head has to
 * be appended first.
 */
#include "print/sections/AgreementPolicyLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Right edges of the cells in ascending order, one per column: with 3500 and 5000 the second
// column is 1500 wide. The header's texts must match the count. An edge added to an agreement list
// also adds a placeholder in addAgreementRow, and so a value the caller has to pass.
const QList<int> CorporateAgreementEdges = {3500, 5000, 9100, 10100, 12600, 15400};
const QList<int> ControlAgreementEdges = {3500, 5000, 10100, 12600, 15400};
const QList<int> LinkEdges = {500, 3700, 6900, 10000};

// Weight and size are both given, since a title may follow a table that left 11-point type in
// force.
const QString AgreementTitleWords = u"\\ql\\b0\\fs24"_s;
const QString BoldHeaderWords = u"\\qc\\b\\fs22"_s;

// An agreement: the parties' name and their two personal numbers share the first cell, one value
// in each of the others; the size stays the header's.
void addAgreementRow(QStringList& list, const QList<int>& edges)
{
    // Six edges give 3 + 5 = 8 placeholders, five give 3 + 4 = 7. The \b0 keeps the header's bold
    // from running on into the values.
    addRow(list, gridRow(300), TopGridCell, edges,
           {{u"\\qc\\b0"_s, QStringList{u"%s %s %s"_s} + repeated(S, int(edges.size()) - 1)}});
}

} // namespace

void LayoutAAgrcorp854Head(QStringList& list)
{
    list
        << pointHeading(u"2. Корпоративні та інші договори"_s)
        << paragraph(
               AgreementTitleWords,
               u"Інформація про корпоративні/акціонерні договори, укладені акціонерами (учасниками) особи, яка наявна в особи"_s);
    addHeader(
        list, gridRow(300), CorporateAgreementEdges, BoldHeaderWords,
        {u"Для фізичної особи: ім'я, РНОКПП, УНЗР або повне найменування осіб, що є сторонами договору"_s,
         u"Дата укладення договору та дата набрання чинності ним"_s, u"Предмет договору"_s, u"Строк дії договору"_s,
         u"Кількість акцій (часток), що належать особам, які уклали договір, на дату його укладення"_s,
         u"Кількість голосуючих акцій (часток), що надає особі можливість розпоряджатися голосами на загальних зборах, на дату виникнення обов'язку надіслати таке повідомлення"_s});
}

void LayoutAAgrcorp854Row(QStringList& list)
{
    addAgreementRow(list, CorporateAgreementEdges);
}

void LayoutAAgrconst854Head(QStringList& list)
{
    list << paragraph(
        AgreementTitleWords,
        u"Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб, які здійснюють контроль над емітентом"_s);
    addHeader(
        list, gridRow(300), ControlAgreementEdges, BoldHeaderWords,
        {u"Для фізичної особи: ім'я, РНОКПП, УНЗР або повне найменування осіб, що є сторонами договору та/або правочину"_s,
         u"Дата укладення договору та дата набрання чинності ним та/або дата вчинення правочину"_s,
         u"Предмет договору та/або правочину"_s, u"Ціна договору та/або правочину"_s,
         u"Строк дії договору та/або правочину"_s});
}

void LayoutAAgrconst854Row(QStringList& list)
{
    addAgreementRow(list, ControlAgreementEdges);
}

void LayoutADyvidend_pTable(QStringList& list)
{
    list << pointHeading(u"3. Дивідендна політика"_s);
    // The label's words set weight and size, the value's only the alignment, so both cells print
    // in the same type. The fourth row takes two values, date and number: five rows, 4 + 2 = 6
    // values.
    addRows(
        list, gridRow(200), TopGridCell, {3500, 10000}, u"\\ql\\b0\\fs24"_s, u"\\ql"_s,
        {{u"Наявність затвердженого внутрішнього документу, який визначає дивідендну політику"_s, S},
         {u"Назва внутрішнього документу, який визначає дивідендну політику"_s, S},
         {u"Назва органу, який прийняв рішення про затвердження внутрішнього документу, який визначає дивідендну політику"_s,
          S},
         {u"Дата та номер рішення про затвердження внутрішнього документу, який визначає дивідендну політику"_s,
          u"%s %s"_s},
         {u"Опис ключових положень внутрішнього документу, який визначає дивідендну політику"_s, S}});
}

void LayoutALinkvdHead(QStringList& list)
{
    list << pointHeading(u"5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи"_s);
    addHeader(list, gridRow(200), LinkEdges, u"\\qc\\b0\\fs22"_s,
              {u"№ з/п"_s, u"Назва внутрішнього документа"_s,
               u"Опис ключових питань, які регулюються внутрішнім документом"_s,
               u"URL-адреса вебсайту особи, за якою розміщено внутрішній документ"_s});
}

void LayoutALinkvdRow(QStringList& list)
{
    // Neither weight nor size: both stay the head's.
    addRow(list, gridRow(200), GridCell, LinkEdges, {{u"\\qc"_s, repeated(S, 4)}});
}

} // namespace vz
