/*
 * Appends the RTF of the transaction tables, and of a contents page, to the caller's list. The
 * current edition's three tables differ only in title, captions and edges, and two of them share
 * five captions through MadeColumns. The older edition's two tables differ only in title, so both
 * go through addOlderHead and addOlderRow. A head must precede its rows, and a row's values follow
 * its cells from left to right and then downwards.
 */
#include "print/sections/DealLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


const QList<int> PriorConsentEdges = {550, 2050, 9900};
// Seven edges serve the two captions the head names itself and the five of MadeColumns. A caption
// added to MadeColumns needs a further edge here and in InterestedEdges.
const QList<int> SignificantEdges = {550, 2000, 5000, 8000, 9500, 11000, 15400};
// One edge more than SignificantEdges, for the interested persons: 2 + 5 + 1 = 8.
const QList<int> InterestedEdges = {550, 2000, 4500, 7000, 8500, 10000, 12500, 15400};

// The columns a transaction made shares with an interested-party one after its decision date.
const QStringList MadeColumns = {u"URL-адреса вебсайту, на якій розміщена інформація"_s,
                                 u"Орган управління, що прийняв рішення"_s, u"Дата вчинення правочину"_s,
                                 u"Ринкова вартість правочину"_s, u"Предмет правочину"_s};


// The older edition's table of decisions on consent starts left of the margin, header and records
// alike, so that their left borders line up.
constexpr RowStyle OlderRow = gridRow(300, -462);
// The first column starts at the row's left of -462 and ends at 300, so it is 762 wide, not 300.
// The last edge, 14621, also bounds the full-width description rows, so widening the table here
// widens them too.
const QList<int> OlderEdges = {300, 1600, 3600, 5400, 7200, 9000, 11000, 12600, 14621};

void addOlderHead(QStringList& list, const QString& heading)
{
    list << BlankParagraph << centredHeading(heading) << BlankParagraph;
    addRow(list, OlderRow, GridCell, OlderEdges,
           {{u"\\qc\\b\\fs20"_s,
             {u"№ з/п"_s, u"Дата прийняття рішення"_s, u"Найменування уповноваженого органу, що прийняв рішення"_s,
              u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
              u"Вартість активів емітента за даними останньої річної фінансової звітності (тис.грн)"_s,
              u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості активів "
              u"емітента за даними останньої річної фінансової звітності (у відсотках)"_s,
              u"Предмет правочину"_s,
              u"Дата розміщення особливої інформації в загальнодоступній інформаційній базі даних Комісії"_s,
              u"Веб-сайт товариства, на якому розміщена інформація"_s}}});
    addNumberRow(list, OlderRow, OlderEdges, u"\\qc\\b0\\fs20"_s);
}

// One record is three table rows: nine cells with a value each, a fixed bold label that takes
// none, and the description across the full width. That makes ten values, the description last.
void addOlderRow(QStringList& list)
{
    addRecordRow(list, OlderRow, OlderEdges, u"\\qc\\b0"_s);
    addFullWidthRow(list, OlderRow, GridCell, OlderEdges.last(), u"\\ql\\b"_s, u"Опис:"_s);
    addFullWidthRow(list, OlderRow, GridCell, OlderEdges.last(), u"\\qj\\b0"_s, S);
}

} // namespace

void LayoutADeal_baHead(QStringList& list)
{
    list << pointHeading(u"5. Значні правочини та правочини із заінтересованістю"_s)
         << leftHeading(u"Інформація про прийняття рішення про попереднє надання згоди на вчинення значних правочинів"_s);
    addHeader(list, gridRow(300), PriorConsentEdges, HeaderWords,
              {u"№ з/п"_s, u"Дата прийняття рішення"_s, u"URL-адреса вебсайту, на якій розміщена інформація"_s});
}

void LayoutADeal_baRow(QStringList& list)
{
    addRecordRow(list, gridRow(300), PriorConsentEdges, u"\\qc\\b0"_s);
}

void LayoutADeal_bc854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про вчинення значних правочинів"_s);
    addHeader(list, gridRow(300), SignificantEdges, HeaderWords,
              QStringList{u"№ з/п"_s, u"Дата прийняття рішення про надання згоди на вчинення значного правочину"_s} +
                  MadeColumns);
}

void LayoutADeal_bc854Row(QStringList& list)
{
    addRecordRow(list, gridRow(300), SignificantEdges, u"\\qc\\b0"_s);
}

void LayoutADeal_wi854Head(QStringList& list)
{
    list << leftHeading(u"Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість"_s);
    // The captions are joined in the order of the record's values: number and decision date, the
    // five shared columns, then the interested persons. Moving a caption without moving its value
    // would put the value under the wrong heading.
    addHeader(list, gridRow(300), InterestedEdges, HeaderWords,
              QStringList{u"№ з/п"_s,
                          u"Дата прийняття рішення про надання згоди на вчинення значного правочину із "
                          u"заінтересованістю"_s} +
                  MadeColumns + QStringList{u"Заінтересовані особи"_s});
}

void LayoutADeal_wi854Row(QStringList& list)
{
    addRecordRow(list, gridRow(300), InterestedEdges, u"\\qc\\b0"_s);
}

void LayoutADeal_bcHead(QStringList& list)
{
    addOlderHead(list, u"7. Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s);
}

void LayoutADeal_bcRow(QStringList& list)
{
    addOlderRow(list);
}

void LayoutADeal_wiHead(QStringList& list)
{
    addOlderHead(list, u"8. Інформація про прийняття рішення про надання згоди на вчинення правочинів, щодо вчинення "
                       u"яких є заінтересованість"_s);
}

void LayoutADeal_wiRow(QStringList& list)
{
    addOlderRow(list);
}

// The page is a complete section, opened and closed here, so it needs no help from its neighbours'
// page settings. Its first value is the contents list, which arrives as RTF and so brings its own
// control words; the second is the note.
void LayoutAZmist854Page(QStringList& list)
{
    // Font 0 and single spacing set for the two title lines hold for the contents list too, which
    // follows without a paragraph reset.
    list << SectionStart << u"\\pard\\slmult1\\qc\\b\\f0\\fs24 Зміст\\par до річного звіту\\b0\\par"_s
         << paragraphOn(u"\\ql"_s, S);
    // Label and note share one cell, the note beginning on its own line after \par.
    addFullWidthRow(list, gridRow(200), PlainBottomCell, 10000, u"\\b0\\fs24\\qj"_s, u"Примітки:\\par %s"_s);
    list << SectionEnd;
}

} // namespace vz
