/*
 * Builds the RTF of three bordered registers as strings appended to the caller's list. For each
 * register a head function lays the title and captions and a row function lays one record, with %s
 * wherever a value goes. The two take the same edge list, which keeps records under their
 * captions. A head goes in once, ahead of its rows, and values must arrive in cell order because
 * the placeholders carry no names.
 */
#include "print/sections/CourtCaseLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {

// Two values one above the other in one cell.
const QString TwoValues = u"%s\\par %s"_s;

// Right edges of the columns, not widths: the second column runs from 550 to 2750 and is 2200
// wide. Captions and cells laid on this list must number eight, one per edge.
const QList<int> CourtCaseEdges = {550, 2750, 4950, 7150, 9350, 11550, 13750, 15400};
const QList<int> PenaltyEdges = {550, 2750, 4950, 7150, 11550, 15400};
const QList<int> BodyEdges = {550, 2000, 6000, 10000};

} // namespace

void LayoutASudsprv854Head(QStringList& list)
{
    list << leftHeading(u"Судові справи:"_s);
    addHeader(list, gridRow(200), CourtCaseEdges, u"\\qc\\b0\\fs20"_s,
              {u"№ з/п"_s, u"Номер справи та дата відкриття провадження"_s, u"Найменування суду"_s, u"Позивач"_s,
               u"Відповідач"_s, u"Третя особа"_s, u"Позовні вимоги (в т.ч. їх розмір)"_s, u"Стан розгляду справи"_s});
}

void LayoutASudsprv854Row(QStringList& list)
{
    // Eight cells take nine values: one for the number, two in the second cell, which \par puts on
    // separate lines, and six for the rest.
    addRow(list, gridRow(200), TopGridCell, CourtCaseEdges,
           {{u"\\qc\\b0"_s, QStringList{S, TwoValues} + repeated(S, 6)}});
}

void LayoutAShtraf854Head(QStringList& list)
{
    list << leftHeading(u"Штрафні санкції щодо особи:"_s);
    // The header's cells carry the word for no shading pattern, the column numbers' do not: both
    // print as bordered cells without shading.
    addRow(list, gridRow(300), PlainCentre, PenaltyEdges,
           {{u"\\qc\\b0\\fs20"_s,
             {u"№ з/п"_s, u"Номер та дата рішення, яким накладено штрафну санкцію"_s,
              u"Орган, який наклав штрафну санкцію"_s, u"Суть санкції (та її розмір, якщо застосовується)"_s,
              u"Підстава для накладення санкції (з посиланням на відповідні норми законодавства)"_s,
              u"Інформація про виконання"_s}}});
    addNumberRow(list, gridRow(300), PenaltyEdges, u"\\qc\\b0\\fs20"_s);
}

void LayoutAShtraf854Row(QStringList& list)
{
    // Six cells take seven values, 1 + 2 + 4, because the decision's number and date share the
    // second cell.
    addRow(list, gridRow(300), TopGridCell, PenaltyEdges, {{u"\\qc"_s, QStringList{S, TwoValues} + repeated(S, 4)}});
}

void LayoutAOrgupr854Head(QStringList& list)
{
    list << pointHeading(u"2. Органи управління та посадові особи. Організаційна структура"_s)
         << leftHeading(u"Органи управління"_s);
    addHeader(list, gridRow(200), BodyEdges, u"\\qc\\b0\\fs22"_s,
              {u"№ з/п"_s, u"Назва органу управління (контролю)"_s, u"Кількісний склад органу управління (контролю)"_s,
               u"Персональний склад органу управління (контролю)"_s});
}

void LayoutAOrgupr854Row(QStringList& list)
{
    addRecordRow(list, gridRow(200), BodyEdges);
}

} // namespace vz
