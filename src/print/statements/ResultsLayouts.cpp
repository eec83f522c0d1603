#include "print/statements/ResultsLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using finzvit::Sheet;
using finzvit::StatementLine;

// The right edges of every table of the statement.
const QList<int> ResultsEdges{5850, 6626, 8355, 10000};

void resultsAddLine(QStringList& list, const StatementLine& line)
{
    const QString value = line.deducted ? u"( %s )"_s : u"%s"_s;
    print::addTableRow(list, print::gridRow(200), print::cells(line.heading ? print::HeaderCell : print::GridCell, ResultsEdges),
                       {{QString(), {print::statements::captionText(line)}},
                        {u"\\qc"_s, {QString::number(line.code), value, value}}});
}

// The column header of a table, its height and the style of its column numbers.
void addHeader(QStringList& list, int height, const QString& caption, const QString& numbers)
{
    const QStringList headers = QStringList{caption, u"Код рядка"_s}
        + print::statements::columnHeaders(finzvit::statementForm(Sheet::Results, false).columns);
    print::statements::addTableRowAtMargin(list, print::gridRow(height), print::cells(print::HeaderCell, ResultsEdges),
                                           {{u"\\qc"_s, headers}});
    print::addTableRow(list, print::gridRow(200), print::cells(numbers, ResultsEdges),
                       {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}});
}

// How each of the statement's four tables opens: the paragraph its title stands in, and its
// column header's height, caption and column numbers.
struct TableHead {
    QString before;
    int height;
    QString caption;
    QString numbers;
};

} // namespace

void LayoutQFinzvit73Results(QStringList& list)
{
    list << print::SectionStart;
    print::statements::addIssuerCodes(list);
    list << print::BlankParagraph << u"\\pard\\qc\\b\\fs24 %s\\par"_s << u"(Звіт про сукупний дохід)\\par"_s
         << u"\\b0\\fs22 за %s\\par"_s << u"Форма №%s\\par"_s;
    const TableHead heads[] = {
        {QString(), 530, u"Стаття"_s, print::ShadedTopGridCell},
        {u"\\pard\\qc\\fs22 "_s, 466, u"Стаття"_s, print::HeaderCell},
        {u"\\pard\\fs22\\qc "_s, 466, u"Назва статті"_s, print::HeaderCell},
        {u"\\pard\\fs22\\qc "_s, 466, u"Назва статті"_s, print::HeaderCell},
    };
    // The lines of the consolidated statement alone, one run of them, take one insertion line.
    int table = 0;
    bool inserting = false;
    for (const StatementLine& line : finzvit::statementForm(Sheet::Results, true).lines) {
        if (line.inserted) {
            if (!inserting)
                list << print::InsertionLine;
            inserting = true;
            continue;
        }
        inserting = false;
        if (!line.title) {
            resultsAddLine(list, line);
            continue;
        }
        const TableHead& head = heads[table++];
        list << head.before + line.caption + u"\\par"_s;
        // The form's code stands between the first table's title and its header.
        if (table == 1)
            print::statements::addFormCodeRow(list, 7150, 8651, 10000, print::TopGridCell, u"%s"_s);
        addHeader(list, head.height, head.caption, head.numbers);
    }
    print::statements::addSignatureFoot(list);
}

void LayoutQFinzvit73ResultsAttribution(QStringList& list)
{
    QStringList rows;
    for (const StatementLine& line : finzvit::statementForm(Sheet::Results, true).lines)
        if (line.inserted)
            resultsAddLine(rows, line);
    list << rows.join(QString());
}

} // namespace vz
