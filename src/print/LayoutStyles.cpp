/*
 * Builds RTF strings for table rows, paragraphs and headings. Row builders append to the caller's
 * list: first the definition with its borders and cell edges, then one content line closed by
 * EndRow. Definition and content are tied only by position, so the n-th text lands in the n-th
 * cell. Cell texts pass through spaced(), which decides whether a blank must part them from the
 * word before.
 */
#include "print/LayoutStyles.h"

using namespace Qt::StringLiterals;

namespace vz::print {

namespace {

// A text set off from the control word before it by a blank; an empty text adds nothing (an empty
// cell is its "\cell" alone), and one that begins with a control word of its own needs no blank.
QString spaced(const QString& text)
{
    // Without the blank, "\fs24" before "5" would read as "\fs245"; an RTF reader swallows that
    // one blank as a delimiter.
    if (text.isEmpty() || text.startsWith(u'\\'))
        return text;
    return u' ' + text;
}

} // namespace

QString mergeFirst(const QString& style)
{
    return u"\\clvmgf"_s + style;
}

QString mergeNext(const QString& style)
{
    return u"\\clvmrg"_s + style;
}

QList<Cell> cells(const QString& style, const QList<int>& rights)
{
    QList<Cell> out;
    out.reserve(rights.size());
    for (const int right : rights)
        out.append({style, right});
    return out;
}

void addRowDefinition(QStringList& list, const RowStyle& row, const QList<Cell>& cells)
{
    QString s = u"\\trowd\\trgaph"_s + QString::number(row.gap);
    // A left edge of 0 without writeLeft gives "\trowd\trgaph108\trrh300" for a gap of 108 and a
    // height of 300.
    if (row.left != 0 || row.writeLeft)
        s += u"\\trleft"_s + QString::number(row.left);
    if (row.height != 0)
        s += u"\\trrh"_s + QString::number(row.height);
    list << s;
    if (row.ruled)
        list << rowBorders();
    for (const Cell& c : cells)
        list << cellx(c.style, c.right);
}

QString contentLine(const QList<CellRun>& runs)
{
    QString s = u"\\pard\\intbl"_s;
    for (const CellRun& run : runs) {
        s += run.words;
        // The texts "5" and "" under "\qc" give "\qc 5\cell\cell"; the empty one still needs its
        // "\cell" to keep later texts in their columns.
        for (const QString& t : run.texts)
            s += spaced(t) + u"\\cell"_s;
    }
    return s + EndRow;
}

QString contentLine(const QString& words, const QStringList& texts)
{
    return contentLine(QList<CellRun>{{words, texts}});
}

void addTableRow(QStringList& list, const RowStyle& row, const QList<Cell>& cells, const QList<CellRun>& runs)
{
    addRowDefinition(list, row, cells);
    list << contentLine(runs);
}

void addFullWidthRow(QStringList& list, const RowStyle& row, const QString& style, int right, const QString& words,
                     const QString& text)
{
    addTableRow(list, row, {{style, right}}, {{words, {text}}});
}

QString paragraphOn(const QString& words, const QString& text)
{
    return words + spaced(text) + u"\\par"_s;
}

QString paragraph(const QString& words, const QString& text)
{
    return u"\\pard"_s + paragraphOn(words, text);
}

QString boldLabel(const QString& label, const QString& value)
{
    return u"\\b "_s + label + u" \\b0"_s + spaced(value);
}

QString leftHeading(const QString& text)
{
    return u"\\pard\\nowidctlpar\\b\\ql\\fs24"_s + spaced(text) + u"\\b0\\par"_s;
}

QString centredHeading(const QString& text, bool boldStays)
{
    // Since "\pard" resets paragraph but not character properties, bold left on here reaches the
    // following paragraphs until a "\b0".
    return boldStays ? u"\\pard\\nowidctlpar\\qc\\b\\fs24"_s + spaced(text) + u"\\par"_s
                     : u"\\pard\\nowidctlpar\\b\\qc\\fs24"_s + spaced(text) + u"\\b0\\par"_s;
}

QString title(const QString& text)
{
    return heading(u"\\fs28"_s, text);
}

QString paragraphEnds(int count)
{
    return u"\\par"_s.repeated(count);
}

} // namespace vz::print
