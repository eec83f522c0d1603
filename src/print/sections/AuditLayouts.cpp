/*
 * Turns audit reports, shareholdings and the secretary's data into RTF tables with placeholders
 * for the caller to fill. The audit tables of both editions come from lists of items that one loop
 * writes as three-cell rows, so label, value pattern and line breaks stay together in one entry.
 * The other tables come as a head and a record row over common column edges. Weight and size carry
 * over from one fragment to the next, so the order of the calls is part of the layout.
 */
#include "print/sections/AuditLayouts.h"

#include "framework/files/Selection.h"
#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// One numbered item of an audit table: its label, its value cell (placeholders in a fixed
// pattern) and the texts before which the form breaks a long label onto the next line.
struct AuditItem {
    QString label;
    // Each %s takes one value from the caller, in reading order; an empty string leaves the cell
    // blank and takes none.
    QString value;
    // Each text must occur in the label word for word, so rewording a label can mean changing its
    // entry here too.
    QStringList breaks = {};
};

// The last edge, 10000, is written again for the full-width row of the opinion; the two must stay
// equal.
const QList<int> AuditEdges = {700, 6000, 10000};

// The numbered rows, each in the words of its number, label and value cells.
void addAuditRows(QStringList& list, const QList<AuditItem>& items, const QString& numberWords,
                  const QString& labelWords, const QString& valueWords)
{
    // The number printed is the position in the list plus one, as plain text and not a
    // placeholder: an inserted item renumbers those after it.
    for (qsizetype i = 0; i < items.size(); ++i) {
        addRow(list, gridRow(200), TopGridCell, AuditEdges,
               {{numberWords, {QString::number(i + 1)}},
                {labelWords, {items[i].label}},
                {valueWords, {items[i].value}}});
        // Acts on the row just appended, so nothing may be added to the list between the two
        // calls.
        breakLastLine(list, items[i].breaks);
    }
}

// The older edition's items on the auditor; the information section writes its eleventh value
// with two blanks after the comma.
QList<AuditItem> olderAuditItems(bool information)
{
    // Thirteen items with 19 placeholders: items 4, 6, 7, 8, 10 and 11 take two values, the rest
    // one. Moving an item without moving its values puts later ones in the wrong cells. The list
    // is returned by value, so a caller can append to its own copy.
    return {
        {u"Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"_s, S},
        {u"Код за ЄДРПОУ (реєстраційний номер облікової картки платника податків - фізичної особи)"_s, S},
        {u"Місцезнаходження аудиторської фірми, аудитора"_s, S},
        {u"Номер та дата видачі свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого "
         u"Аудиторською палатою України"_s,
         u"номер: %s, дата видачі: %s"_s},
        {u"Реєстраційний номер, серія та номер, дата видачі та строк дії свідоцтва про внесення до Реєстру "
         u"аудиторських фірм, які можуть проводити аудиторські перевірки професійних учасників ринку цінних паперів"_s,
         S},
        {u"Номер та дата видачі свідоцтва про відповідність системи контролю якості, виданого Аудиторською палатою "
         u"України"_s,
         u"номер: %s, дата видачі: %s"_s},
        {u"Звітний період, за який проведено аудит фінансової звітності"_s, u"з %s по %s"_s},
        {u"Думка аудитора (01 - безумовно позитивна; 02 - із застереженням; 03 - негативна; 04 - відмова від "
         u"висловлення думки)"_s,
         u"%s - %s"_s},
        {u"Пояснювальний параграф (у разі наявності)"_s, S},
        {u"Номер та дата договору на проведення аудиту"_s, u"номер: %s, дата: %s"_s},
        {u"Дата початку та дата закінчення аудиту"_s,
         information ? u"дата початку: %s,  дата закінчення: %s"_s : u"дата початку: %s, дата закінчення: %s"_s},
        {u"Дата аудиторського висновку (звіту)"_s, S},
        {u"Розмір винагороди за проведення річного аудиту, грн"_s, S},
    };
}

const QList<AuditItem>& currentAuditItems()
{
    // Built on the first call and then shared by reference. Fourteen items with 19 placeholders:
    // items 6, 9, 10, 11 and 12 take two values, the rest one.
    static const QList<AuditItem> items = {
        {u"Повне найменування"_s, S},
        {u"Ідентифікаційний код юридичної особи"_s, S},
        {u"Найменування суб'єкта аудиторської діяльності"_s, S},
        {u"Ідентифікаційний код суб'єкта аудиторської діяльності"_s, S},
        {u"Реєстраційний номер облікової картки платника податків / серія (за наявності) та номер паспорта (для "
         u"фізичних осіб, які через свої релігійні переконання відмовляються від прийняття реєстраційного номера "
         u"облікової картки платника податків відповідно до закону) для аудитора, який одноосібно провадить "
         u"аудиторську діяльність"_s,
         S,
         {u"фізичних осіб, які через"_s}},
        {u"Реєстровий номер та дата внесення реєстрової інформації до Реєстру аудиторів та суб'єктів аудиторської "
         u"діяльності аудиторської фірми"_s,
         u"%s від %s"_s},
        {u"Реєстровий номер аудитора, який одноосібно провадить аудиторську діяльність в Реєстрі аудиторів та "
         u"суб'єктів аудиторської діяльності"_s,
         S},
        {u"Розділ Реєстру аудиторів та суб'єктів аудиторської діяльності (аудитори - \"1\"; суб'єкти аудиторської "
         u"діяльності - \"2\"; суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит "
         u"фінансової звітності - \"3\"; суб'єкти аудиторської діяльності, які мають право проводити обов'язковий "
         u"аудит фінансової звітності підприємств, що становлять суспільний інтерес - \"4\")"_s,
         S,
         {u"фінансової звітності - \"3\""_s}},
        {u"Звітний період, за який проведено аудит фінансової звітності"_s, u"з %s по %s"_s},
        {u"Думка аудитора (немодифікована - \"01\"; із застереженням - \"02\"; негативна - \"03\"; відмова від "
         u"висловлення думки - \"04\")"_s,
         u"%s - %s"_s},
        {u"Номер та дата договору на проведення аудиту"_s, u"%s від %s"_s},
        {u"Дата початку та дата закінчення аудиту"_s, u"з %s по %s"_s},
        {u"Дата аудиторського звіту"_s, S},
        {u"Інформація про виявлені факти аудитором або ключовим партнером при виконанні завдання з обов'язкового "
         u"аудиту фінансової звітності підприємства, що становить суспільний інтерес, що могли мати місце або мали "
         u"місце порушення, зокрема шахрайство щодо фінансової звітності такого підприємства, та інформація про "
         u"вжиття відповідних заходів щодо усунення цих порушень органом управління підприємства"_s,
         S,
         {u"що становить суспільний"_s, u"такого підприємства, та"_s}},
    };
    return items;
}

// The older edition's audit sections start on a new page under a 14-point title; the table under
// it is 12-point and not bold.
void addOlderAuditTitle(QStringList& list, const QString& text)
{
    // The blank after \fs28 ends the control word and is not printed. The text is joined in as it
    // stands, so a brace or backslash in it would be read as RTF.
    list << SectionEnd << u"\\pard\\nowidctlpar\\qc\\b\\fs28 "_s + text + u"\\par\\fs24\\b0"_s;
}

void addOlderAuditRows(QStringList& list, const QList<AuditItem>& items)
{
    // Only the label is bold, so the weight is set in each cell; without the last \b0 the label's
    // bold would run on into the value.
    addAuditRows(list, items, u"\\qc\\b0"_s, u"\\ql\\b"_s, u"\\qc\\b0"_s);
}

// The words of the current edition's audit paragraphs: single spacing, font 0, 12-point.
const QString AuditWords = u"\\slmult1\\ql\\b\\f0\\fs24"_s;

// The header's two merged rows write these edges out cell by cell, so a change here must be
// repeated there; the number row and the records use the list itself.
const QList<int> ParticipationEdges = {500, 3500, 6500, 8800, 10000, 11200, 12400, 15400};

// The older secretary's table: a narrow gap, set off from the margin.
constexpr RowStyle OlderSecretaryRow = gridRow(200, 80, 28);
// The description row reuses 2500 and 10000: its label stands under the first column, its text
// under the other three.
const QList<int> OlderSecretaryEdges = {2500, 5000, 7500, 10000};
const QList<int> SecretaryEdges = {1300, 2600, 3900, 5200, 6400, 12600, 14000, 15400};

} // namespace

void LayoutAAuditTable(QStringList& list)
{
    addOlderAuditTitle(list, u"XVI. Текст аудиторського висновку (звіту)"_s);
    // The added item becomes number 14 and takes no value, so the first 19 values fill the items
    // above it and the twentieth goes to the full-width row. The temporary list lives until the
    // call returns.
    addOlderAuditRows(list, olderAuditItems(false) << AuditItem{u"Текст аудиторського висновку (звіту)"_s, {}});
    // The text of the opinion stands across the table under the fourteenth item.
    addFullWidthRow(list, gridRow(200), TopGridCell, 10000, u"\\ql\\b0"_s, S);
    list << BlankParagraph;
}

void LayoutAAudit854Table(QStringList& list)
{
    // The closing \i0 and \b0 are needed: the words of the table below set only the alignment, so
    // its rows keep the weight, slant and 12-point size left here.
    list << paragraph(u"\\slmult1\\ql\\b\\i\\f0\\fs24"_s, u"3. Аудиторський звіт до річної фінансової звітності\\i0"_s)
         << paragraph(u"\\slmult1\\qc\\b\\f0\\fs24"_s,
                      u"Довідка щодо відомостей про аудиторський звіт щодо фінансової звітності за звітний рік:\\b0"_s);
    addAuditRows(list, currentAuditItems(), u"\\qc"_s, u"\\ql"_s, {});
    // The closing \b0 also serves the next paragraph, the report's text and last of the 20 values,
    // whose own words set no weight.
    list << BlankParagraph << paragraph(AuditWords, u"Аудиторський звіт до річної фінансової звітності:\\b0"_s)
         << paragraph(u"\\slmult1\\ql\\f0\\fs24"_s, S);
}

void LayoutAAuditinfoTable(QStringList& list)
{
    addOlderAuditTitle(list, u"XV. Відомості про аудиторський висновок (звіт)"_s);
    addOlderAuditRows(list, olderAuditItems(true));
    list << BlankParagraph;
}

void LayoutAStv_uoHead(QStringList& list)
{
    list << pointHeading(u"5. Участь в інших юридичних особах"_s);
    // The share's cell spans its three sub-columns; the others merge down into the second row.
    addTableRow(list, gridRow(200),
                {{MergeFirst, 500},
                 {mergeFirst(GridCell), 3500},
                 {mergeFirst(GridCell), 6500},
                 {mergeFirst(GridCell), 8800},
                 {GridCell, 12400},
                 {mergeFirst(GridCell), 15400}},
                {{u"\\qc\\b0\\fs22"_s,
                  {u"№ з/п"_s, u"Повне найменування в т.ч. її організаційно-правова форма"_s, u"Місцезнаходження"_s,
                   u"Ідентифікаційний код юридичної особи/ номер/код з судового/торговельного/банківського реєстру"_s,
                   u"Розмір участі особи, %"_s, u"Активи, які було передано особі"_s}}});
    // Eight cells against six above: the share's cell from 8800 to 12400 divides into three of
    // 1200 each. A merged cell still needs its entry, hence the empty texts; with one left out,
    // the sub-column titles would stand under the wrong columns.
    addTableRow(list, gridRow(200),
                {{MergeNext, 500},
                 {mergeNext(GridCell), 3500},
                 {mergeNext(GridCell), 6500},
                 {mergeNext(GridCell), 8800},
                 {GridCell, 10000},
                 {GridCell, 11200},
                 {GridCell, 12400},
                 {mergeNext(GridCell), 15400}},
                {{u"\\qc"_s, {{}, {}, {}, {}, u"пряма"_s, u"опосередкована"_s, u"сукупна"_s, {}}}});
    addNumberRow(list, gridRow(200, 0, 28), ParticipationEdges, u"\\nowidctlpar\\qc\\b0"_s);
}

void LayoutAStv_uoRow(QStringList& list)
{
    // Eight cells but nine values, as the second cell breaks between name and legal form. The
    // blank after \par ends the control word; without it, a value starting with Latin letters
    // would be read as part of that word.
    addRow(list, gridRow(200, 0, 28), TopGridCell, ParticipationEdges,
           {{u"\\nowidctlpar\\qc\\b0"_s, QStringList{S, u"%s\\par %s"_s} + repeated(S, 6)}});
}

void LayoutAKorp_secHeadPre2010(QStringList& list, int year)
{
    // The section calls this head only for report years before 2010; from 2010 the heading is
    // numbered and worded as the later forms have it.
    list << paragraph(u"\\b\\fs24"_s,
                      year < NewEditionYear
                          ? u"14. Інформація щодо посади корпоративного секретаря (для акціонерних товариств)"_s
                          : u"13. Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s);
    // The year affects only the heading; the table has the same four columns either way.
    addRow(list, OlderSecretaryRow, GridCell, OlderSecretaryEdges,
           {{u"\\nowidctlpar\\qc\\b\\fs22"_s,
             {u"Дата введення посади корпоративного секретаря"_s,
              u"Дата призначення особи на посаду корпоративного секретаря"_s,
              u"Прізвище, ім'я по батькові особи, призначеної на посаду корпоративного секретаря"_s,
              u"Контактні дані: телефон та адреса електронної пошти корпоративного секретаря"_s}}});
    addNumberRow(list, OlderSecretaryRow, OlderSecretaryEdges, u"\\qc\\b0"_s);
}

void LayoutAKorp_secRowPre2010(QStringList& list)
{
    // Four values for the columns, then a fifth for the description. Both rows use one row style,
    // so their outer borders line up.
    addRow(list, OlderSecretaryRow, GridCell, OlderSecretaryEdges, {{u"\\nowidctlpar\\qc\\b0"_s, repeated(S, 4)}});
    addRow(list, OlderSecretaryRow, GridCell, {2500, 10000}, {{u"\\ql\\b0"_s, {u"Опис"_s, S}}});
}

void LayoutAKorp_secHead(QStringList& list)
{
    list << leftHeading(u"Інформація щодо корпоративного секретаря"_s);
    // Upright text runs along the height of the row, so the tall row gives the titles a length
    // that columns 1200 to 1400 wide could not.
    addRow(list, gridRow(3000), UprightCell, SecretaryEdges,
           {{u"\\nowidctlpar\\qc\\b0\\fs20"_s,
             {u"Дата призначення на посаду"_s, u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Стаж роботи (років)"_s,
              u"Повне найменування, ідентифікаційний код юридичної особи та посада, яку займав"_s,
              u"Непогашена судимість за корисливі та посадові злочини"_s,
              u"Контактні дані (телефон та адреса електронної пошти корпоративного секретаря)"_s}}});
    addNumberRow(list, gridRow(300), SecretaryEdges, u"\\qc\\fs20"_s);
}

void LayoutAKorp_secRow(QStringList& list)
{
    // The \cltxbtlr word makes the values read from bottom to top, as the titles do. Size and
    // weight come from the head, which sets 10-point regular type. The sixth and eighth cells hold
    // two values each: 5 + 2 + 1 + 2 = 10.
    addRow(list, gridRow(3000), u"\\cltxbtlr"_s + GridCell, SecretaryEdges,
           {{u"\\nowidctlpar\\qc"_s, repeated(S, 5) + QStringList{u"%s\\par %s"_s, S, u"%s\\par %s"_s}}});
}

} // namespace vz
