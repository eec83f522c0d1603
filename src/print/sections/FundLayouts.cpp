/*
 * Lays out a fund's data, certificate issues, holders, net assets and rules as RTF with
 * placeholders. Two ways of using the list meet here. The data, issue and rules functions append
 * to what it holds, while the holder and net asset functions empty it first, so their caller must
 * take the result before calling the next one. The holders' parts are meant to be printed in
 * order: legal entities, natural persons, total. Their edges coincide where the columns do, so the
 * three read as one table.
 */
#include "print/sections/FundLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Eleven captions, one per edge. The sixth column, 5700 to 8180, is halved at 6940 into two of
// 1240 each, so a record has twelve cells.
const QList<int> CertificateEdges = {740, 1980, 3220, 4460, 5700, 8180, 9420, 10660, 11900, 13140, 14400};

// The last two columns, ending at 8850 and 10000, are registered and bearer certificates. The
// header merges only the six before them.
const QList<int> HolderEdges = {1395, 2695, 4030, 5180, 6440, 7700, 8850, 10000};
// These are the holders' edges from the third on. A natural person's name thus takes the width
// that name, code and location share for a legal entity, and the date and figure columns stay
// aligned.
const QList<int> PersonEdges = {4030, 5180, 6440, 7700, 8850, 10000};
// Seven columns of 1400 each after the first, which ends at 1600; the header's wide cells and the
// description row reuse these edges.
const QList<int> NetAssetEdges = {1600, 3000, 4400, 5800, 7200, 8600, 10000};

const QString Registered = u"іменні"_s;
const QString Bearer = u"на пред'явника"_s;

// The two header rows of a holders' table: the first column's cell open below and above, the
// other columns to `merged` merged down, and the certificates by kind split into registered and bearer.
void addHoldersHeader(QStringList& list, const QList<int>& merged, const QStringList& texts)
{
    // `texts` needs one entry more than `merged`, the last for the cell over both kinds of
    // certificate. With six merged columns that is seven texts above and eight cells below.
    addTableRow(list, gridRow(200),
                QList<Cell>{{MergeFirst, merged[0]}} + cells(mergeFirst(GridCell), merged.mid(1))
                    + QList<Cell>{{GridCell, 10000}},
                {{HeaderWords, texts}});
    // Empty texts fill the merged cells, so that the two kinds land in the last two columns: six
    // blanks for legal entities, four for natural persons.
    addTableRow(list, gridRow(200),
                QList<Cell>{{MergeNext, merged[0]}} + cells(mergeNext(GridCell), merged.mid(1))
                    + cells(GridCell, {8850, 10000}),
                {{u"\\qc"_s, repeated({}, int(merged.size())) + QStringList{Registered, Bearer}}});
}

} // namespace

void LayoutAFonTable(QStringList& list)
{
    addLabelValueRows(list, gridRow(200), 6000, u"\\ql\\b0\\fs22"_s,
                      {u"Повне найменування фінансової установи, що створила ФОН"_s,
                       u"Ідентифікаційний код юридичної особи фінансової установи, що створила ФОН"_s,
                       u"Місцезнаходження фінансової установи, що створила ФОН"_s, u"Повне найменування ФОН"_s,
                       u"Дата створення ФОН"_s, u"Строк дії ФОН"_s, u"Опис"_s},
                      u"\\qc"_s, u"\\qj"_s);
}

void LayoutASert_fonHead(QStringList& list)
{
    list << centredHeading(u"Інформація про випуски сертифікатів ФОН"_s);
    // The row starts at -500, which makes the first column 1240 wide, like most of the others. The
    // table's total width is 14900. The two short captions belong to the halves of the sixth
    // column.
    addUprightHeader(list,
                     {-500,
                      500,
                      2000,
                      CertificateEdges,
                      8180,
                      6940,
                      {u"№ з/п"_s, u"Номер свідоцтва про реєстрацію випуску сертифікатів ФОН"_s,
                       u"Форма існування та форма випуску сертифікатів ФОН"_s,
                       u"Загальна вартість розміщених сертифікатів ФОН"_s, u"Кількість сертифікатів ФОН, шт."_s,
                       u"Обсяг випуску сертифікатів ФОН, розміщених шляхом"_s, u"Ціна розміщення"_s,
                       u"Строк обігу сертифікатів ФОН"_s, u"Частка чистих активів із розрахунку на один сертифікат"_s,
                       u"Розмір власного капіталу емітента"_s, u"Номінальна вартість або фіксований дохід"_s},
                      {u"приватної пропозиції"_s, u"публічної пропозиції"_s},
                      HeaderWords});
}

void LayoutASert_fonRow(QStringList& list)
{
    // Left edge, height and split must be the head's: -500, 2000 and 6940. With the split added,
    // the record has twelve cells, and the description makes thirteen values.
    addUprightRecord(list, 2000, -500, withEdge(CertificateEdges, 6940), 740);
}

void LayoutAO_fonHead(QStringList& list)
{
    // Whatever the list held is dropped, so a list still waiting to be printed must not be passed
    // in.
    list.clear();
    list << paragraph(u"\\slmult1\\qc\\b\\f0\\fs24"_s, u"Інформація про осіб, що володіють сертифікатами ФОН"_s);
    addHoldersHeader(list, HolderEdges.mid(0, 6),
                     {u"Повне найменування власника сертифікатів ФОН"_s,
                      u"Ідентифікаційний код юридичної особи власника сертифікатів ФОН"_s,
                      u"Місцезнаходження власника сертифікатів ФОН"_s, u"Дата внесення до реєстру"_s,
                      u"Кількість сертифікатів ФОН, шт."_s, u"Від загальної кількості сертифікатів ФОН (у відсотках)"_s,
                      u"Кількість за видами сертифікатів ФОН"_s});
}

void LayoutAO_fonRow(QStringList& list)
{
    list.clear();
    addRecordRow(list, gridRow(200), HolderEdges, u"\\qc\\b0"_s);
}

void LayoutAO_fonFzHead(QStringList& list)
{
    list.clear();
    // There is no title paragraph, so this header follows directly on the legal entities' rows.
    addHoldersHeader(list, PersonEdges.mid(0, 4),
                     {u"Ім'я власника сертифікатів ФОН"_s, u"Дата внесення до реєстру"_s,
                      u"Кількість сертифікатів, шт."_s, u"Від загальної кількості сертифікатів ФОН (у відсотках)"_s,
                      u"Кількість за видами сертифікатів ФОН"_s});
}

void LayoutAO_fonFzRow(QStringList& list)
{
    list.clear();
    addRecordRow(list, gridRow(200), PersonEdges, u"\\qc\\b0"_s);
}

void LayoutAO_fonTotal(QStringList& list)
{
    list.clear();
    // The label runs to 5180, across name and date, and leaves the four figures under the
    // certificate, percentage, registered and bearer columns of both holder tables.
    addRow(list, gridRow(200), TopGridCell, {5180, 6440, 7700, 8850, 10000},
           {{u"\\qr\\b"_s, {u"Усього"_s}}, {u"\\qc\\b0"_s, repeated(S, 4)}});
    list << BlankParagraph;
}

void LayoutACha_fonHead(QStringList& list)
{
    list.clear();
    list << SectionStart
         << paragraph(u"\\slmult1\\qc\\f0\\fs24\\b"_s,
                      u"Розрахунок вартості чистих активів ФОН\\par\\b0 (на кінець звітного періоду)"_s);
    // The calculation spans the three columns up to 5800 and the value per certificate the two up
    // to 10000. Fund name and certificate count have no subdivision and merge with the row below.
    addTableRow(list, gridRow(200),
                {{MergeFirst, 1600}, {GridCell, 5800}, {mergeFirst(GridCell), 7200}, {GridCell, 10000}},
                {{HeaderWords,
                  {u"Назва ФОН"_s, u"Розрахунок вартості чистих активів ФОН"_s, u"Кількість сертифікатів ФОН, шт."_s,
                   u"Вартість чистих активів ФОН, яка припадає на один сертифікат ФОН"_s}}});
    addTableRow(list, gridRow(200),
                {{MergeNext, 1600},
                 {GridCell, 3000},
                 {GridCell, 4400},
                 {GridCell, 5800},
                 {mergeNext(GridCell), 7200},
                 {GridCell, 8600},
                 {GridCell, 10000}},
                {{u"\\qc"_s,
                  {{},
                   u"вартість майна ФОН, грн"_s,
                   u"вартість зобов'язань ФОН, грн"_s,
                   u"чисті активи ФОН, грн"_s,
                   {},
                   u"на кінець звітного періоду, грн"_s,
                   u"за попередній звітний період, грн"_s}}});
    addRow(list, gridRow(200), TopGridCell, NetAssetEdges, {{u"\\qc\\b0"_s, columnNumbers(7)}});
}

void LayoutACha_fonRow(QStringList& list)
{
    list.clear();
    // Seven values fill the columns; the eighth is the description, whose cell runs from 1600 to
    // the right edge.
    addRecordRow(list, gridRow(200), NetAssetEdges);
    addRow(list, gridRow(200), GridCell, {1600, 10000}, {{u"\\ql\\nowidctlpar"_s, {u"Опис"_s}}, {u"\\qj"_s, {S}}});
}

void LayoutAPrav_FonHead(QStringList& list)
{
    // \pard resets only paragraph formatting, so the bold and the size set here last into the
    // table, whose first words switch the bold off. The two functions therefore belong one after
    // the other.
    list << u"\\pard\\par\\qc\\b\\fs24 Правила ФОН\\par"_s;
}

void LayoutAPrav_FonTable(QStringList& list)
{
    // The size is the heading's, 12-point.
    addLabelValueRows(list, gridRow(200, 80, 28), 2500, u"\\ql\\b0"_s,
                      {u"Повне найменування фінансової установи, що створила ФОН"_s,
                       u"Ідентифікаційний код юридичної особи емітента"_s, u"Повне найменування ФОН"_s,
                       u"Правила ФОН"_s},
                      u"\\ql"_s, u"\\ql"_s);
}

} // namespace vz
