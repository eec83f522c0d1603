/*
 * Builds the table rows and text snippets that statement pages share. The row helpers append to
 * the caller's list, so the order of calls is the order on the page, while the caption and header
 * helpers only return text. The "%s" marks are filled later by position, so adding, dropping or
 * moving one shifts the values after it.
 */
#include "print/statements/StatementPageParts.h"

#include "print/LayoutStyles.h"

using namespace Qt::StringLiterals;

namespace vz::print::statements {

void addTableRowAtMargin(QStringList& list, const RowStyle& row, const QList<Cell>& cells,
                         const QList<CellRun>& runs)
{
    // Taken before the call, since addTableRow appends at this index; its first new string must be
    // the row definition, which receives the edge.
    const qsizetype definition = list.size();
    addTableRow(list, row, cells, runs);
    list[definition] += u"\\trleft0"_s;
}

RowStyle atMargin(int height)
{
    RowStyle row = openRow(height);
    row.writeLeft = true;
    return row;
}

void addCodesBlock(QStringList& list, const CodesBlock& b)
{
    const QString s = u"%s"_s;
    // The empty string fills the borderless spacer cell, so the text lands in the box.
    addTableRow(list, atMargin(b.height), {{PlainCell, b.codesLeft}, {GridCell, b.boxRight}},
                {{u"\\qc"_s + b.sizeWords, {QString(), u"КОДИ"_s}}});
    addTableRow(list, atMargin(b.height),
                {{PlainCell, b.dateLeft}, {RightRuledCell, b.ruledRight}, {GridCell, b.boxRight}},
                {{u"\\ql\\b"_s, {QString(), u"Дата"_s}}, {u"\\b0\\qc"_s, {s}}});
    QList<Cell> issuer{{PlainCentredCell, b.labelRight},
                       {mergeFirst(PlainCell), b.nameRight},
                       {RightRuledCell, b.ruledRight},
                       {GridCell, b.boxRight}};
    QStringList label{u"Підприємство"_s};
    // Cell and empty text are prepended together; with only one of them, the label and all after
    // it would sit one cell off.
    if (b.issuerLeft != 0) {
        issuer.prepend({PlainCell, b.issuerLeft});
        label.prepend(QString());
    }
    addTableRow(list, atMargin(0), issuer,
                {{u"\\ql\\b"_s, label}, {u"\\b0"_s, {s}}, {u"\\b"_s, {u"за ЄДРПОУ"_s}}, {u"\\b0\\qc"_s, {s}}});
}

void addCodeRow(QStringList& list, const QString& label, const QString& codeLabel, const RowStyle& row)
{
    // Edges are cumulative: the value's cell spans 2160 to 6626, so it is 4466 wide. The last
    // three edges match those in addIssuerCodes, which keeps the boxes aligned.
    addTableRow(list, row,
                {{PlainCentredCell, 2160}, {PlainCentredCell, 6626}, {RightRuledCell, 8280}, {GridCell, 10000}},
                {{u"\\b"_s, {label}}, {u"\\b0"_s, {u"%s"_s}}, {u"\\qr\\b"_s, {codeLabel}}, {u"\\b0\\qc"_s, {u"%s"_s}}});
}

void addIssuerCodes(QStringList& list)
{
    addTableRow(list, atMargin(300), {{PlainCell, 8280}, {GridCell, 10000}},
                {{u"\\qc\\fs22"_s, {QString(), u"КОДИ"_s}}});
    addTableRow(list, openRow(300), {{PlainCell, 6626}, {RightRuledCell, 8280}, {GridCell, 10000}},
                {{u"\\qr\\b"_s, {QString(), u"Дата"_s}}, {u"\\b0\\qc"_s, {u"%s"_s}}});
    addCodeRow(list, u"Підприємство"_s, u"за ЄДРПОУ"_s, atMargin(298));
}

void addFormCodeRow(QStringList& list, int left, int ruledRight, int boxRight, const QString& boxStyle,
                    const QString& code)
{
    addTableRow(list, atMargin(280), {{PlainCell, left}, {RightRuledCell, ruledRight}, {boxStyle, boxRight}},
                {{u"\\qr"_s, {QString(), u"Код за ДКУД"_s, code}}});
}

QString captionText(const QString& caption, bool bold, bool groupBold)
{
    const qsizetype split = caption.indexOf(u'\n');
    // Without a second paragraph groupBold has no effect.
    if (split < 0)
        return bold ? u"\\b "_s + caption + u"\\b0"_s : caption;
    const QString first = caption.left(split);
    const QString second = caption.mid(split + 1);
    if (bold)
        return u"\\b "_s + first + u"\\par "_s + second + u"\\b0"_s;
    // Bold ends before the paragraph mark: "A\nB" becomes "\b A\b0\par B".
    if (groupBold)
        return u"\\b "_s + first + u"\\b0\\par "_s + second;
    return first + u"\\par "_s + second;
}

QStringList columnHeaders(const QList<finzvit::StatementColumn>& columns)
{
    QStringList headers;
    for (const finzvit::StatementColumn& column : columns)
        headers << column.header;
    return headers;
}

QString captionText(const finzvit::StatementLine& line)
{
    return captionText(line.indentedCaption(), line.bold, line.groupBold);
}

void addSignatureFoot(QStringList& list)
{
    // The insertion line takes the notes, so values must come as notes, head, accountant.
    list << InsertionLine << u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par"_s
         << u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par"_s << SectionBreak;
}

} // namespace vz::print::statements
