#include "print/statements/BalanceLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz::print {

namespace {

// The right edges of the page's table: caption, code, and a column per amount.
const QList<int> PlainEdges = {5850, 6626, 8355, 10000};
const QList<int> TransitionEdges = {5024, 5800, 7200, 8600, 10000};

const QList<int>& edgesOf(bool transition)
{
    return transition ? TransitionEdges : PlainEdges;
}

// LibreOffice carries a row's left edge over to the rows after it in the same table: the first row
// at the margin after an indented one says "\trleft0".
void backToMargin(QStringList& list, qsizetype rowLine)
{
    list[rowLine].replace(u"\\trgaph108"_s, u"\\trgaph108\\trleft0"_s);
}

int amountsOf(bool transition)
{
    return transition ? 3 : 2;
}

// The caption column, the code and the amounts' columns (the transition column last).
QStringList columnHeaders(finzvit::Sheet sheet, bool transition)
{
    const finzvit::StatementForm& form = finzvit::statementForm(sheet, false);
    return QStringList{form.captionHeader, u"Код рядка"_s}
        + statements::columnHeaders(form.columns.mid(0, amountsOf(transition)));
}

// The column numbers under the header: shaded top grid cells, header cells in the transition twin.
void addColumnNumbers(QStringList& list, bool transition)
{
    const QList<int>& edges = edgesOf(transition);
    QStringList numbers;
    for (int n = 1; n <= edges.size(); ++n)
        numbers << QString::number(n);
    addTableRow(list, gridRow(200), cells(transition ? HeaderCell : ShadedTopGridCell, edges), {{u"\\qc"_s, numbers}});
}

QString printedCaption(const StatementRow& line)
{
    QString caption = line.caption;
    caption.replace(u'\n', u"\\par "_s);
    return QString(line.indent, u' ') + caption;
}

// The statement lines in order; a line only the consolidated set has becomes an insertion line.
void addLines(QStringList& list, const QList<StatementRow>& lines, bool transition)
{
    const QList<int>& edges = edgesOf(transition);
    for (const StatementRow& line : lines) {
        if (line.inserted) {
            list << InsertionLine;
            continue;
        }
        QStringList texts;
        if (line.code != 0) {
            texts << QString::number(line.code)
                  << repeated(line.deducted ? u"( %s )"_s : u"%s"_s, amountsOf(transition));
        } else {
            texts = repeated(QString(), edges.size() - 1);
        }
        // The registered capital opens the equity section a little lower than the other lines.
        const int height = line.code == 1400 ? 205 : 200;
        addTableRow(list, gridRow(height), cells(line.heading ? HeaderCell : GridCell, edges),
                    {{QString(), {printedCaption(line)}}, {u"\\qc"_s, texts}});
    }
}

void layoutAssets(QStringList& list, const QList<StatementRow>& lines, bool transition)
{
    list << u"\\pard\\fs24\\par"_s << paragraph(u"\\qc\\b"_s, u"%s"_s)
         << paragraph(u"\\qc"_s, u"(Звіт про фінансовий стан)"_s)
         // The "p" of the year is a Latin letter, as the printed form has it.
         << paragraph(u"\\qc\\b0"_s, u"на %s p."_s) + u"\\fs22"_s << paragraph(u"\\qc"_s, u"Форма №%s"_s);
    statements::addFormCodeRow(list, transition ? 7000 : 7150, transition ? 8600 : 8651, 10000, TopGridCell, u"%s"_s);
    const qsizetype header = list.size();
    addTableRow(list, gridRow(300), cells(HeaderCell, edgesOf(transition)),
                {{u"\\qc"_s, columnHeaders(finzvit::Sheet::Assets, transition)}});
    backToMargin(list, header);
    addColumnNumbers(list, transition);
    addLines(list, lines, transition);
    list << u"\\pard"_s;
}

void layoutLiab(QStringList& list, const QList<StatementRow>& lines, bool transition)
{
    list << u"\\par"_s;
    addTableRow(list, gridRow(529), cells(HeaderCell, edgesOf(transition)),
                {{u"\\qc\\fs22"_s, columnHeaders(finzvit::Sheet::Liabilities, transition)}});
    addColumnNumbers(list, transition);
    addLines(list, lines, transition);
    // The notes paragraph, or a bare "\pard" when the balance has none.
    list << InsertionLine;
    list << u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par"_s << u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par"_s
         << SectionBreak;
}

// A basis of the statements and its box, which the print marks "v".
void addBasisRow(QStringList& list, const QString& basis)
{
    addTableRow(list, openRow(298), {{mergeFirst(PlainCentredCell), 8280}, {GridCell, 10000}},
                {{u"\\b0"_s, {basis}}, {u"\\b"_s, {u"%s"_s}}});
}

} // namespace

void LayoutQFinzvit73BalanceHead(QStringList& list)
{
    list << SectionStart;
    statements::addIssuerCodes(list);
    statements::addCodeRow(list, u"Територія"_s, u"за КАТОТТГ"_s);
    statements::addCodeRow(list, u"Організаційно-правова форма господарювання"_s, u"за КОПФГ"_s);
    statements::addCodeRow(list, u"Вид економічної діяльності"_s, u"за КВЕД"_s);
    list << paragraph(QString(), boldLabel(u"Середня кількість працівників:"_s, u"%s"_s))
         << paragraph(QString(), boldLabel(u"Адреса, телефон:"_s, u"%s, %s"_s))
         << paragraph(QString(), boldLabel(u"Одиниця виміру:"_s, u"тис.грн. без десяткового знака"_s))
         << paragraph(QString(), boldLabel(u"Складено"_s, u"(зробити позначку \"v\" у відповідній клітинці):"_s));
    addBasisRow(list, u"за національними положеннями (стандартами) бухгалтерського обліку"_s);
    addBasisRow(list, u"за міжнародними стандартами фінансової звітності"_s);
    list.last() += u"\\pard"_s;
}

void LayoutQFinzvit73BalanceAssets(QStringList& list, const QList<StatementRow>& lines)
{
    layoutAssets(list, lines, false);
}

void LayoutQFinzvit73BalanceAssetsTransition(QStringList& list, const QList<StatementRow>& lines)
{
    layoutAssets(list, lines, true);
}

void LayoutQFinzvit73BalanceLiab(QStringList& list, const QList<StatementRow>& lines)
{
    layoutLiab(list, lines, false);
}

void LayoutQFinzvit73BalanceLiabTransition(QStringList& list, const QList<StatementRow>& lines)
{
    layoutLiab(list, lines, true);
}

QString BalanceInsertedRow(const QString& caption, int code, bool transition)
{
    QStringList row;
    QStringList texts = {QString::number(code)};
    texts << repeated(u"%s"_s, amountsOf(transition));
    addTableRow(row, gridRow(200), cells(GridCell, edgesOf(transition)), {{QString(), {caption}}, {u"\\qc"_s, texts}});
    return row.join(QString());
}

} // namespace vz::print
