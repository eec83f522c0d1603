/*
 * Turns right cell edges, formatting words and texts into the table rows and paragraphs that
 * section layouts share, and appends them to the caller's list. Most rows pass through addRow,
 * which gives its cells one style; rows with mixed or merged cells call addTableRow directly.
 * Header and record helpers share no state, so the caller must give both the same edges.
 * Formatting carries over between fragments, which makes the order of calls matter.
 */
#include "print/sections/SectionTableParts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz::print {

namespace {


} // namespace

// Counts from 1, so 3 gives "1", "2", "3"; a count of zero or less gives an empty list.
QStringList columnNumbers(int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString::number(i);
    return numbers;
}

void addRow(QStringList& list, const RowStyle& row, const QString& style, const QList<int>& edges,
            const QList<CellRun>& runs)
{
    addTableRow(list, row, cells(style, edges), runs);
}

void addNumberRow(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words)
{
    addRow(list, row, GridCell, edges, {{words, columnNumbers(int(edges.size()))}});
}

// The words apply to the number row as well, so bold captions bring bold numbers.
void addHeader(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words,
               const QStringList& texts)
{
    addRow(list, row, GridCell, edges, {{words, texts}});
    addNumberRow(list, row, edges, words);
}

void addRecordRow(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words)
{
    addRow(list, row, TopGridCell, edges, {{words, repeated(S, int(edges.size()))}});
}

// Takes one value: the caption is fixed text on the left, and the justified value fills the rest
// up to right.
void addDescriptionRow(QStringList& list, const RowStyle& row, const QString& style, int captionRight, int right,
                       const QString& caption)
{
    addRow(list, row, style, {captionRight, right}, {{u"\\ql"_s, {caption}}, {u"\\qj"_s, {S}}});
}

void addLabelValueRows(QStringList& list, const RowStyle& row, int labelRight, const QString& firstWords,
                       const QStringList& labels, const QString& valueWords, const QString& lastValueWords)
{
    // The first label and the last value get words of their own; with a single label both apply to
    // the same row. Each label takes one value.
    for (qsizetype i = 0; i < labels.size(); ++i)
        addRow(list, row, TopGridCell, {labelRight, 10000},
               {{i == 0 ? firstWords : u"\\ql"_s, {labels[i]}},
                {i + 1 == labels.size() ? lastValueWords : valueWords, {S}}});
    // Closes the table, so that a table appended next does not join it. It is added even when
    // there are no labels.
    list << BlankParagraph;
}

QList<Cell> headerCells(const QList<int>& edges, const QString& other, const QList<Cell>& named)
{
    // Every cell starts in the common style, then cells are restyled by matching right edges. A
    // named edge that is not in edges changes nothing.
    QList<Cell> out = cells(other, edges);
    for (const Cell& n : named)
        for (Cell& c : out)
            if (c.right == n.right)
                c.style = n.style;
    return out;
}

QList<int> withEdge(QList<int> edges, int edge)
{
    // Works on its own copy. An edge already present would appear twice and make a cell of no
    // width.
    edges.append(edge);
    std::sort(edges.begin(), edges.end());
    return edges;
}

void addUprightHeader(QStringList& list, const UprightHeader& h)
{
    // The cell ending at split stays unmerged, as the caption over two sub-columns; the others
    // begin a vertical merge into the second row.
    addTableRow(list, gridRow(h.firstHeight, h.left),
                headerCells(h.edges, mergeFirst(UprightCell), {{GridCell, h.split}}), {{h.words, h.texts}});
    // With edges 1000, 3000, 4000, split 3000 and subEdge 2000 this gives 1000, 2000, 3000, 4000.
    // The sub-captions land at indexes 1 and 2, and the columns are numbered 1 to 4.
    const QList<int> all = withEdge(h.edges, h.subEdge);
    QStringList texts(all.size());
    // split must be one of h.edges, as its index is used unchecked. A missing sub-caption becomes
    // an empty text.
    texts[all.indexOf(h.subEdge)] = h.subTexts.value(0);
    texts[all.indexOf(h.split)] = h.subTexts.value(1);
    addTableRow(list, gridRow(h.secondHeight, h.left),
                headerCells(all, mergeNext(UprightCell), {{UprightCell, h.subEdge}, {UprightCell, h.split}}),
                {{u"\\qc"_s, texts}});
    addNumberRow(list, gridRow(200, h.left), all, u"\\qc\\b0"_s);
}

void addUprightRecord(QStringList& list, int height, int left, const QList<int>& edges, int captionRight)
{
    // To line up under addUprightHeader, edges must already include its subEdge. The description
    // adds one value after the columns.
    addRow(list, gridRow(height, left), UprightCell, edges, {{u"\\qc\\b0"_s, repeated(S, int(edges.size()))}});
    addDescriptionRow(list, gridRow(200, left), GridCell, captionRight, edges.last());
}

QString pointHeading(const QString& text)
{
    // Bold and italic are switched off inside the paragraph because they would otherwise run into
    // the next fragment; the size stays.
    return paragraph(u"\\nowidctlpar\\b\\i\\ql\\fs24"_s, text + u"\\b0\\i0"_s);
}

void breakLastLine(QStringList& list, const QStringList& before)
{
    QString rest = list.takeLast();
    for (const QString& text : before) {
        // Searching from 1 skips a match at the very start, which would cut off an empty entry.
        // After a cut the rest begins with the text just found, so texts must be listed in order
        // of appearance: "abXcdY" with "X", "Y" gives "ab", "Xcd", "Y".
        const qsizetype at = rest.indexOf(text, 1);
        if (at < 0)
            continue;
        list << rest.left(at);
        rest = rest.mid(at);
    }
    list << rest;
}

// ---- The older edition's title pages

void addHeadSignature(QStringList& list)
{
    // Cells 50 twips wide keep the three lines apart. The outer two take values; the middle one
    // stays empty for the signature.
    addTableRow(list, gridRow(200),
                {{LineCell, 4140}, {PlainCell, 4190}, {LineCell, 5710}, {PlainCell, 5760}, {LineCell, 10080}},
                {{u"\\qc\\b0\\fs24"_s, {S, {}, {}, {}, S}}});
    addTableRow(list, gridRow(200), cells(PlainCell, {4140, 5760, 10080}),
                {{u"\\qc\\b0\\fs20"_s, {u"(посада)"_s, u"(підпис)"_s, u"(прізвище та ініціали керівника)"_s}}});
    // The signing date is the page's one underlined value.
    addTableRow(list, gridRow(200, 4140), cells(PlainCell, {5760, 10080}),
                {{u"\\qc\\b0\\fs24"_s, {{}, u"\\ul %s\\ul0"_s}}});
    addTableRow(list, gridRow(200, 5760), {{PlainCentredCell, 10080}}, {{u"\\qc\\b0\\fs20"_s, {u"(дата)"_s}}});
}

namespace {

// Centred bold 12-point headings of the title pages.

} // namespace

void addYearTitle(QStringList& list, const QString& title, const QString& chapter)
{
    // The title shares its entry with the paragraph ends that push it down the page. The year is
    // the one value.
    list << u"\\pard"_s + paragraphEnds(9) + paragraphOn(HeadingWords, title) << paragraph(HeadingWords, u"за %s рік"_s)
         << BlankParagraph << paragraph(HeadingWords, chapter) + paragraphEnds(1);
}

void addLabelledValues(QStringList& list, const QStringList& labels)
{
    const QString item = u"\\slmult1\\ql\\b0\\f0\\fs24"_s;
    // Each label takes one value, indented by a tab on the next line; the first value is
    // justified, the later ones left-aligned.
    for (qsizetype i = 0; i < labels.size(); ++i)
        list << paragraph(item, labels[i])
             << paragraph(i == 0 ? u"\\slmult1\\qj\\b0\\f0\\fs24\\tab"_s : item + u"\\tab"_s, S);
}

void addPublicationPlaces(QStringList& list, const PublicationPlaces& places)
{
    const QString label = u"\\ql\\fs24"_s;
    const QString caption = u"\\qc\\fs20"_s;
    // Takes five values in all: the database date, two for the journal and two for the web page,
    // each pair ending with its date.
    addTableRow(list, gridRow(200), {{PlainBottomCell, 8700}, {LineCell, 10000}},
                {{u"\\ql\\b0\\f0\\fs24"_s, {places.database}}, {u"\\qc"_s, {S}}});
    addTableRow(list, gridRow(200), cells(PlainBottomCell, {8700, 10000}), {{caption, {{}, u"(дата)"_s}}});
    addTableRow(list, gridRow(200),
                {{PlainBottomCell, 4050}, {LineCell, 8460}, {PlainBottomCell, 8700}, {LineCell, 10000}},
                {{label, {places.journal}}, {u"\\qc"_s, {S, {}, S}}});
    addTableRow(list, gridRow(200), cells(PlainBottomCell, {4050, 8700, 10000}),
                {{caption, {{}, places.journalNote, u"(дата)"_s}}});
    // webLabelRight has to stay below 6650, where the address line ends.
    addTableRow(
        list, gridRow(200),
        {{PlainBottomCell, places.webLabelRight}, {LineCell, 6650}, {PlainBottomCell, 8700}, {LineCell, 10000}},
        {{label, {places.webLabel}}, {u"\\qc"_s, {S}}, {u"\\ql"_s, {u"в мережі Інтернет"_s}}, {u"\\qc"_s, {S}}});
    addTableRow(list, gridRow(200), cells(PlainBottomCell, {places.webLabelRight, 6650, 8700, 10000}),
                {{label, {places.webNote}}, {caption, {u"(адреса сторінки)"_s, {}, u"(дата)"_s}}});
}

void addSplitLastHeader(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words,
                        const QStringList& texts, const QStringList& subTexts)
{
    // edges describes the lower row and needs at least two entries. With 2000, 4000, 6000, 8000
    // the upper cells end at 2000, 4000, 8000, so texts holds three captions and subTexts two.
    const QList<int> merged = edges.mid(0, edges.size() - 2);
    addTableRow(list, row, cells(mergeFirst(GridCell), merged) + QList<Cell>{{GridCell, edges.last()}},
                {{words, texts}});
    addTableRow(list, row, cells(mergeNext(GridCell), merged) + cells(GridCell, edges.mid(edges.size() - 2)),
                {{u"\\qc"_s, QStringList(merged.size()) + subTexts}});
}

void addCaptionedText(QStringList& list, const RowStyle& row, int right, const QString& caption, const QString& size)
{
    addFullWidthRow(list, row, GridCell, right, u"\\ql\\b"_s + size, caption);
    // Bold is switched off explicitly, or the caption's weight would carry into the value.
    addFullWidthRow(list, row, GridCell, right, u"\\qj\\b0"_s + size, S);
}

void addDividendPeriodsHeader(QStringList& list, const RowStyle& row, const QString& words)
{
    // The first column is merged down and left blank. Each period cell is halved below, at 5500
    // and 8500, so records need the five edges of the lower row.
    addTableRow(list, row, {{MergeFirst, 4000}, {GridCell, 7000}, {GridCell, 10000}},
                {{words, {{}, u"За результатами звітного періоду"_s, u"У звітному періоді"_s}}});
    const QString ordinary = u"за простими акціями"_s;
    const QString preferred = u"за привілейованими акціями"_s;
    addTableRow(list, row, QList<Cell>{{MergeNext, 4000}} + cells(GridCell, {5500, 7000, 8500, 10000}),
                {{u"\\qc"_s, {{}, ordinary, preferred, ordinary, preferred}}});
}

void addRows(QStringList& list, const RowStyle& row, const QString& style, const QList<int>& edges,
             const QString& firstWords, const QString& words, const QList<QStringList>& rows)
{
    // Only the first row gets firstWords, so it can set formatting that the later rows inherit; no
    // rows append nothing.
    for (qsizetype i = 0; i < rows.size(); ++i)
        addRow(list, row, style, edges, {{i == 0 ? firstWords : words, rows[i]}});
}

} // namespace vz::print
