/*
 * Builds table rows as RTF lines from a Grid. In addRow the definition and border line come first,
 * then one line per right boundary, then a single content line; addNumbers feeds it generated
 * texts. The caller supplies one text per boundary, since the counts are not compared.
 */
#include "print/RtfTable.h"

using namespace Qt::StringLiterals;

namespace vz::print {

const QString& rowBorders()
{
    // Built at the first call, so it is ready even when a global string's initialiser in another
    // source file asks for it.
    static const QString s = u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s;
    return s;
}

void addRowDef(QStringList& list, int gap, int left, int height, bool writeLeft)
{
    QString s = u"\\trowd\\trgaph"_s + QString::number(gap);
    if (left != 0 || writeLeft)
        s += u"\\trleft"_s + QString::number(left);
    s += u"\\trrh"_s + QString::number(height);
    list << s << rowBorders();
}

QString cellx(const QString& props, int right)
{
    return props + u"\\cellx"_s + QString::number(right);
}

QString heading(const QString& size, const QString& text)
{
    return u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0"_s + size + u' ' + text + u"\\par"_s;
}

void addCells(QStringList& list, const QString& props, const QList<int>& bounds)
{
    for (const int right : bounds)
        list << cellx(props, right);
}

QString cellRun(const QString& words, const QStringList& texts)
{
    QString s = u"\\pard\\intbl\\nowidctlpar"_s + words;
    // An empty text still gets its blank, which only ends the control word before it and does not
    // print.
    for (const QString& t : texts)
        s += u' ' + t + u"\\cell"_s;
    return s;
}

void addRow(QStringList& list, const Grid& grid, const QString& props, const QString& words, const QStringList& texts)
{
    addRowDef(list, grid.gap, grid.left, grid.height);
    addCells(list, props, grid.bounds);
    list << cellRun(words, texts) + EndRow;
}

void addNumbers(QStringList& list, const Grid& grid, const QString& words)
{
    QStringList numbers;
    for (qsizetype i = 1; i <= grid.bounds.size(); ++i)
        numbers << QString::number(i);
    addRow(list, grid, BoxCentre, words, numbers);
}

QStringList repeated(const QString& text, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << text;
    return texts;
}

} // namespace vz::print
