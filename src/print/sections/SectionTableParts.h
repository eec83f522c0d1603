#pragma once
// What the annual report's section layouts share: the column-number rows, the description row
// under a record, the numbered point headings, header lines split where the form splits them, and
// the parts of the older edition's title pages (signature, year headings, where the information
// was published).

#include "print/LayoutStyles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::print {

// "1" .. "count": the texts of a column-number row.
QStringList columnNumbers(int count);

// A row whose cells share one style at the given right edges.
void addRow(QStringList& list, const RowStyle& row, const QString& style, const QList<int>& edges,
            const QList<CellRun>& runs);

// The column-number row of a header: grid cells at the edges holding "1" .. their count.
void addNumberRow(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words);

// A header of one row of grid cells and its column-number row, both in the same words.
void addHeader(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words,
               const QStringList& texts);

// A record of one placeholder per column in top grid cells, centred unless the words say otherwise.
void addRecordRow(QStringList& list, const RowStyle& row, const QList<int>& edges,
                  const QString& words = QStringLiteral("\\qc"));

// The row under a record: the caption ("Опис" and the like, left-aligned) in a cell to
// `captionRight` and one justified value to `right`.
void addDescriptionRow(QStringList& list, const RowStyle& row, const QString& style, int captionRight, int right,
                       const QString& caption = QStringLiteral("Опис"));

// Label and value rows in top grid cells to `labelRight` and 10000, one value each, then an empty
// paragraph: the first label in `firstWords` (left-aligned, setting the size), the others
// left-aligned; the last value in `lastValueWords` (a description is justified).
void addLabelValueRows(QStringList& list, const RowStyle& row, int labelRight, const QString& firstWords,
                       const QStringList& labels, const QString& valueWords, const QString& lastValueWords);

// The cells of a header row at the edges: each of the style named for its edge, the others `other`.
QList<Cell> headerCells(const QList<int>& edges, const QString& other, const QList<Cell>& named);

// The edges with one more, in order.
QList<int> withEdge(QList<int> edges, int edge);

// A two-level header of upright cells and its column-number row, at a left edge: the first row's
// cells merge down into the second, but for the grid cell over two sub-columns, which the second
// row adds as upright cells of their own.
struct UprightHeader {
    int left;
    int firstHeight;
    int secondHeight;
    QList<int> edges;     // the first row's edges
    int split;            // the edge of the cell over the two sub-columns
    int subEdge;          // the edge the second row adds inside it
    QStringList texts;    // the first row's texts
    QStringList subTexts; // the two sub-columns' texts
    QString words;        // the first row's words (size and weight)
};
void addUprightHeader(QStringList& list, const UprightHeader& header);

// A record in upright cells at the edges, centred and not bold, and the description under it in a
// row of height 200 with the caption's cell to `captionRight`.
void addUprightRecord(QStringList& list, int height, int left, const QList<int>& edges, int captionRight);

// A numbered point of a chapter: "\pard\nowidctlpar\b\i\ql\fs24 text\b0\i0\par".
QString pointHeading(const QString& text);

// The last line of the list broken into lines before each of the texts given, in order: a form's
// long row runs over several lines of the layout (RTF takes the line breaks for nothing).
void breakLastLine(QStringList& list, const QStringList& before);

// ---- The older edition's title pages

// The signature of the head under the confirmation: position, signature and name on lines with
// what each is for under them, then the underlined signing date. Values: position, name, date.
void addHeadSignature(QStringList& list);

// Nine empty paragraphs, the centred title of the information, "за %s рік" (the report year),
// an empty paragraph and the first chapter's heading.
void addYearTitle(QStringList& list, const QString& title, const QString& chapter);

// Label paragraphs each followed by its value in a tabbed paragraph, the first value justified.
void addLabelledValues(QStringList& list, const QStringList& labels);

// Where and when the information was placed: in the Commission's database, in the official printed
// journal and on a web page, each value on a line with what it holds under it. Values: the
// database date; the journal and its date; the web page's label when `webLabel` is empty, the page
// and its date; the last row's first cell when `webNote` is empty.
struct PublicationPlaces {
    QString database;    // the first line's label
    QString journal;     // the second line's label
    QString journalNote; // what the journal's line holds
    int webLabelRight;   // the right edge of the web page's label
    QString webLabel;    // the web page's label, or a placeholder
    QString webNote;     // the first cell under the web page's line, or a placeholder
};
void addPublicationPlaces(QStringList& list, const PublicationPlaces& places);

// A two-row header over the columns at the edges whose last two columns are sub-columns of one
// cell: the first row's other cells merge down into the second, which holds the sub-columns'
// texts (centred, in the size and weight of the first row).
void addSplitLastHeader(QStringList& list, const RowStyle& row, const QList<int>& edges, const QString& words,
                        const QStringList& texts, const QStringList& subTexts);

// A caption over the table's whole width in bold and a justified value in the row below it, both
// in grid cells to `right` (what a record's information says, under the record); `size` is the
// size word both rows carry, or none to keep the size in force.
void addCaptionedText(QStringList& list, const RowStyle& row, int right, const QString& caption,
                      const QString& size = {});

// A landscape section start written with a blank after "\sectd", as the older edition's wide
// sections open theirs.
inline const QString SpacedLandscapeSectionStart = QStringLiteral("\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906");

// The older edition's dividends header: the period's results and the period itself over the
// ordinary and the preferred shares, the captions' column merged down; the first row in `words`.
void addDividendPeriodsHeader(QStringList& list, const RowStyle& row, const QString& words);

// Rows of one form, each holding its own texts: the first row in `firstWords`, the rows after it
// in `words` (a size or weight the first sets stays in force for them).
void addRows(QStringList& list, const RowStyle& row, const QString& style, const QList<int>& edges,
             const QString& firstWords, const QString& words, const QList<QStringList>& rows);

} // namespace vz::print
