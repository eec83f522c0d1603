/*
 * Builds the RTF tables of the issuer's own sections in the caller's string list. A head appends
 * the column captions once, and a row or table function appends cells whose places take the values
 * of one record. Head and row of a table use the same list of column edges, so edges, cell texts
 * and values have to change together. LayoutAOwner_po854Row alone empties the list first; the
 * others only append, so the order of the calls is the order on paper.
 */
#include "print/sections/IssuerLayouts.h"

#include "framework/files/Selection.h"
#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Right edges of the cells, not widths: a column is as wide as the difference between neighbours,
// so the licence number takes 4735 - 3235 = 1500. The lists below are read the same way.
const QList<int> LicenceEdges = {3235, 4735, 5800, 8800, 10000};
constexpr RowStyle LicenceRow = gridRow(200, 80, 28);

const QList<int> RatingEdges = {550, 3000, 5500, 8000, 10500};
// Eleven cells for fourteen values: the ninth cell, from 6400 to 12600, stacks three of them and
// the tenth stacks two.
const QList<int> OfficialEdges = {550, 1550, 2550, 3150, 3750, 4350, 5800, 6400, 12600, 14000, 15400};
const QList<int> SubdivisionEdges = {500, 4000, 6500, 10000, 15400};
// Nine edges, one for each value of a shareholder. The last two columns, ending at 13700 and
// 15400, share one caption in the upper header row.
const QList<int> ShareholdingEdges = {550, 3000, 5500, 7125, 8750, 10375, 12000, 13700, 15400};
const QList<int> SecuredIssueEdges = {550, 3000, 5500, 8000, 10500};
const QList<int> SecurityPersonEdges = {550, 3000, 5500, 10500};
const QList<int> BankEdges = {500, 4000, 10465};

} // namespace

// The limit year itself already belongs to the newer edition: 2009 prints the numbered heading,
// 2010 the other one. Both editions have five captions, so the same edges and the same
// LayoutALicenceRow serve either.
void LayoutALicenceHead(QStringList& list, int year)
{
    const bool older = year < NewEditionYear;
    list << paragraph(u"\\b\\fs24"_s,
                      older ? u"12. Інформація про одержані ліцензії (дозволи) на окремі види діяльності"_s
                            : u"Інформація щодо отриманих особою ліцензій"_s);
    addRow(list, LicenceRow, GridCell, LicenceEdges,
           {{older ? u"\\nowidctlpar\\qc\\b\\fs22"_s : u"\\nowidctlpar\\qc\\b0\\fs22"_s,
             older ? QStringList{u"Вид діяльності"_s, u"Номер ліцензії (дозволу)"_s, u"Дата видачі"_s,
                                 u"Державний орган, що видав"_s, u"Дата закінчення дії ліцензії (дозволу)"_s}
                   : QStringList{u"Вид діяльності"_s, u"Номер ліцензії"_s, u"Дата видачі"_s,
                                 u"Орган державної влади, що видав ліцензію"_s,
                                 u"Дата закінчення строку дії ліцензії (за наявності)"_s}}});
    addNumberRow(list, LicenceRow, LicenceEdges, u"\\qc\\b0"_s);
}

void LayoutALicenceRow(QStringList& list)
{
    addRecordRow(list, LicenceRow, LicenceEdges, u"\\qc\\b0"_s);
    // The description gets a row of two cells: the label ends at 3235, under the activity, and the
    // text runs on to 10000 across the other four columns. Its value follows the five of the
    // record.
    addRow(list, LicenceRow, GridCell, {3235, 10000}, {{u"\\ql\\b0"_s, {u"Опис"_s, S}}});
}

void LayoutARa_infoHead(QStringList& list)
{
    list << leftHeading(u"Інформація про рейтингове агентство:"_s);
    addRow(list, gridRow(300), GridCell, RatingEdges,
           {{u"\\qc\\b0\\fs24"_s,
             {u"№ з/п"_s, u"Повне найменування, країна, місцезнаходження, посилання на вебсайт агентства"_s,
              u"Ознака рейтингового агентства (уповноважене, міжнародне)"_s,
              u"Дата визначення або оновлення рейтингової оцінки особи або цінних паперів особи"_s,
              u"Рівень кредитного рейтингу особи або цінних паперів особи"_s}}});
    breakLastLine(list, {u"Дата визначення"_s});
    addNumberRow(list, gridRow(300), RatingEdges, u"\\qc\\b0\\fs24"_s);
}

void LayoutARa_infoRow(QStringList& list)
{
    // Five cells take seven values: one, then three stacked in the second cell, then one in each
    // of the last three. The \par words break the line inside the cell and do not end it.
    addRow(list, gridRow(300), TopGridCell, RatingEdges, {{u"\\qc"_s, {S, u"%s\\par %s\\par %s"_s, S, S, S}}});
}

void LayoutAPerson_p854Head(QStringList& list)
{
    // The captions stand upright, so this row uses the same gridRow(3000) as the records, while
    // the number row below it uses 300.
    addRow(list, gridRow(3000), UprightCell, OfficialEdges,
           {{u"\\qc\\b0\\fs20"_s,
             {u"№ з/п"_s, u"Посада"_s, u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Рік народження"_s, u"Освіта"_s,
              u"Стаж роботи (років)"_s,
              u"Повне найменування, ідентифікаційний код юридичної особи та посада, яку займав за останні 5 років"_s,
              u"Дата набуття повноважень та строк, на який обрано"_s,
              u"Непогашена судимість за корисливі та посадові злочини (Так/Ні)"_s}}});
    breakLastLine(list, {u"Повне найменування"_s});
    addNumberRow(list, gridRow(300), OfficialEdges, u"\\qc\\fs20"_s);
}

void LayoutAPerson_p854Row(QStringList& list)
{
    // Text bottom to top in every cell; the first one top-aligned.
    QList<Cell> row = cells(GridCell + u"\\cltxbtlr"_s, OfficialEdges);
    // This replaces the style set above instead of adding to it, so the text direction has to be
    // named again.
    row[0].style = u"\\clvertalt"_s + TopGridCell + u"\\cltxbtlr"_s;
    // Eight single values, three stacked, two stacked and a last one: 8 + 3 + 2 + 1 = 14 values in
    // 11 cells.
    addTableRow(list, gridRow(3000), row,
                {{u"\\qc"_s, repeated(S, 8) + QStringList{u"%s\\par %s\\par %s"_s, u"%s\\par %s"_s, S}}});
}

// Sets the page itself with \sectd and the landscape size, so whatever follows in the list stays
// on that page until another section is set. The heading switches off its own italic, since the
// header words below reset only the bold.
void LayoutAOrgstr854Head(QStringList& list)
{
    // One twip short of A4 each way, as this section has always been printed.
    list << u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905"_s
         << paragraph(u"\\b\\i\\fs24"_s, u"6. Відокремлені підрозділи\\b0\\i0"_s);
    addRow(
        list, gridRow(200), GridCell, SubdivisionEdges,
        {{u"\\qc\\b0\\fs20"_s,
          {u"№ з/п"_s, u"Найменування відокремленого підрозділу"_s, u"Тип (філія, представництво, відділення тощо)"_s,
           u"Місцезнаходження"_s, u"Функції відокремленого підрозділу"_s}}});
    addNumberRow(list, gridRow(200, 0, 28), SubdivisionEdges, u"\\nowidctlpar\\qc"_s);
}

void LayoutAOrgstr854Row(QStringList& list)
{
    addRow(list, gridRow(200, 0, 28), GridCell, SubdivisionEdges, {{u"\\qc\\b0"_s, repeated(S, 5)}});
}

void LayoutAOwner_po854Head(QStringList& list)
{
    list << leftHeading(u"Інформація щодо володіння посадовими особами акціями особи"_s);
    const QList<int> merged = ShareholdingEdges.mid(0, 7);
    // The upper header row has eight cells: seven that continue into the row below, and one from
    // 12000 to 15400 that stands over both types of shares.
    addTableRow(list, gridRow(300), cells(mergeFirst(GridCell), merged) + QList<Cell>{{GridCell, 15400}},
                {{u"\\qc\\b0\\fs20"_s,
                  {u"№ з/п"_s, u"Посада"_s, u"Ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Кількість акцій, шт."_s,
                   u"Від загальної кількості акцій (у відсотках)"_s, u"Кількість за типами акцій"_s}}});
    // Texts go to cells by position, so the seven continued cells still need empty ones: 7 + 2 =
    // 9, as many as the edges.
    addTableRow(list, gridRow(300), cells(mergeNext(GridCell), merged) + cells(GridCell, {13700, 15400}),
                {{u"\\qc"_s, repeated({}, 7) + QStringList{u"прості іменні"_s, u"привілейовані іменні"_s}}});
    addNumberRow(list, gridRow(300), ShareholdingEdges, u"\\qc"_s);
}

// The head must have left the list before the first call, or the clearing drops it.
void LayoutAOwner_po854Row(QStringList& list)
{
    // The section formats one list for every shareholder: each call leaves only its row.
    list.clear();
    addRow(list, gridRow(300), GridCell, ShareholdingEdges, {{u"\\qc"_s, repeated(S, 9)}});
}

void LayoutAObslug854Table(QStringList& list)
{
    // Labels and values are paired by position alone: moving a label here means moving its value
    // in the caller too.
    addLabelValueRows(list, gridRow(200), 6000, u"\\ql\\b0\\fs22"_s,
                      {u"Повне найменування або ім'я"_s, u"РНОКПП"_s, u"УНЗР"_s, u"Організаційно-правова форма"_s,
                       u"Ідентифікаційний код юридичної особи"_s, u"Місцезнаходження"_s,
                       u"Номер ліцензії або іншого документа на цей вид діяльності"_s,
                       u"Найменування державного органу, що видав ліцензію або інший документ"_s,
                       u"Дата видачі ліцензії або іншого документа"_s, u"Міжміський код та телефон"_s,
                       u"Основні види діяльності із зазначенням їх найменування та коду за КВЕД"_s,
                       u"Вид послуг, які надає особа"_s},
                      u"\\qc"_s, u"\\qc"_s);
}

void LayoutACp_zab854Head(QStringList& list)
{
    list << leftHeading(u"Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення:"_s);
    addHeader(list, gridRow(300), SecuredIssueEdges, u"\\qc\\b0\\fs24"_s,
              {u"№ з/п"_s, u"Номер ISIN"_s, u"Повне найменування емітента"_s, u"Ідентифікаційний код емітента"_s,
               u"Вид забезпечення"_s});
}

void LayoutACp_zab854Row(QStringList& list)
{
    addRecordRow(list, gridRow(300), SecuredIssueEdges);
}

void LayoutAOs_zab854Head(QStringList& list)
{
    list << leftHeading(u"Інформація щодо всіх осіб, які надають забезпечення за зобов'язаннями емітента:"_s);
    addHeader(list, gridRow(300), SecurityPersonEdges, u"\\qc\\b0\\fs24"_s,
              {u"№ з/п"_s, u"Повне найменування"_s, u"Ідентифікаційний код юридичної особи"_s, u"Вид забезпечення"_s});
}

void LayoutAOs_zab854Row(QStringList& list)
{
    addRecordRow(list, gridRow(300), SecurityPersonEdges);
}

void LayoutABanks854Table(QStringList& list)
{
    // The two groups fill the cells from left to right: the first gives the number, the second the
    // label and the name.
    addRow(list, gridRow(300), GridCell, BankEdges,
           {{u"\\nowidctlpar\\qc\\b0\\fs24"_s, {S}},
            {u"\\ql"_s, {u"Повне найменування (в т.ч. філії, відділення банку)"_s, S}}});
    // These rows leave the first cell empty, so the number stands once per bank. Their values
    // follow the number and the name in the order of the labels, 2 + 3 = 5.
    for (const QString& label : {u"Ідентифікаційний код юридичної особи"_s, u"IBAN"_s, u"Валюта рахунку"_s})
        addRow(list, gridRow(300), GridCell, BankEdges, {{u"\\nowidctlpar\\ql"_s, {{}, label, S}}});
}

} // namespace vz
