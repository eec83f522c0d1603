#include "print/statements/EquityLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

#include <span>

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;
using namespace print::statements;

namespace {

// A printed line: its code and caption; the two paragraphs of a group's first line separated by
// "\n", the group's name bold.
struct Line {
    int code;
    QStringView caption;
    bool bold = false;
};

constexpr Line FirstLines[] = {
    {4000, u"Залишок на початок року", true},
    {4005, u"Коригування:\nЗміна облікової політики"},
    {4010, u"Виправлення помилок"},
    {4090, u"Інші зміни"},
    {4095, u"Скоригований залишок на початок року", true},
    {4100, u"Чистий прибуток (збиток) за звітний період", true},
    {4110, u"Інший сукупний дохід за звітний період", true},
    {4111, u"Дооцінка (уцінка) необоротних активів"},
    {4112, u"Дооцінка (уцінка) фінансових інструментів"},
    {4113, u"Накопичені курсові різниці"},
    {4114, u"Частка іншого сукупного доходу асоційованих і спільних підприємств"},
    {4116, u"Інший сукупний дохід"},
};

constexpr Line SecondLines[] = {
    {4200, u"Розподіл прибутку:\nВиплати власникам"},
    {4205, u"Спрямування прибутку до зареєстрованого капіталу"},
    {4210, u"Відрахування до резервного капіталу"},
    {4215, u"Сума чистого прибутку, належна до бюджету відповідно до законодавства"},
    {4220, u"Сума чистого прибутку на створення спеціальних (цільових) фондів"},
    {4225, u"Сума чистого прибутку на матеріальне заохочення"},
    {4240, u"Внески учасників:\nВнески до капіталу"},
    {4245, u"Погашення заборгованості з капіталу"},
    {4260, u"Вилучення капіталу:\nВикуп акцій"},
    {4265, u"Перепродаж викуплених акцій"},
    {4270, u"Анулювання викуплених акцій"},
    {4275, u"Вилучення частки в капіталі"},
    {4280, u"Зменшення номінальної вартості акцій"},
    {4290, u"Інші зміни в капіталі"},
    {4291, u"Придбання (продаж) неконтрольованої частки в дочірньому підприємстві"},
    {4295, u"Разом змін у капіталі", true},
    {4300, u"Залишок на кінець року", true},
};

const QList<int> Edges = {3050, 4300, 5400, 6750, 8050, 9250, 10550, 12050, 13350, 14600};
const QList<int> ConsEdges = {3050, 4300, 5300, 6300, 7300, 8300, 9300, 10300, 11300, 12400, 13500, 14600};

// The owners' columns, as both statements head them.
const QStringList OwnersColumns = {u"Зареєстрований капітал"_s,
                                   u"Капітал у дооцінках"_s,
                                   u"Додатковий капітал"_s,
                                   u"Резервний капітал"_s,
                                   u"Нерозподілений прибуток (непокритий збиток)"_s,
                                   u"Неоплачений капітал"_s,
                                   u"Вилучений капітал"_s,
                                   u"Всього"_s};

QStringList numbers(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(i);
    return out;
}

// The page down to the form-code row.
void addHead(QStringList& list, const QString& title, const QString& form, const QString& code, int ruledRight)
{
    list << LandscapeSectionStart;
    // The size stays what the statement printed before it left.
    addCodesBlock(list, {298, 12600, 10800, 3060, 5300, 10800, 12600, 14600, QString()});
    list << u"\\pard\\fs24\\par"_s << centredHeading(title) << paragraph(u"\\qc\\fs22"_s, u"За %s"_s)
         << paragraph(u"\\qc"_s, form);
    addFormCodeRow(list, 11500, ruledRight, 14600, GridCell, code);
}

// Each line: the caption left, the code and one value per value column centred.
void addLines(QStringList& list, std::span<const Line> lines, const QList<int>& edges)
{
    QList<Cell> grid = cells(TopGridCell, edges);
    grid.first().style = GridCell;
    const QStringList values(edges.size() - 2, u"%s"_s);
    for (const Line& line : lines) {
        const QString caption = line.caption.toString();
        addTableRow(list, gridRow(200), grid,
                    {{u"\\ql"_s, {captionText(caption, line.bold, caption.contains(u'\n'))}},
                     {u"\\qc"_s, QStringList{QString::number(line.code)} + values}});
    }
}

} // namespace

void LayoutQFinzvit73Equity(QStringList& list)
{
    addHead(list, u"Звіт про власний капітал"_s, u"Форма №4"_s, u"1801005"_s, 13300);
    addTableRowAtMargin(list, gridRow(530), cells(HeaderCell, Edges),
                {{u"\\qc"_s, QStringList{u"Стаття"_s, u"Код рядка"_s} + OwnersColumns}});
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, Edges), {{u"\\qc"_s, numbers(10)}});
    addLines(list, FirstLines, Edges);
}

void LayoutQFinzvit73EquityPart2(QStringList& list)
{
    addLines(list, SecondLines, Edges);
    addSignatureFoot(list);
}

void LayoutQFinzvit73EquityCons(QStringList& list)
{
    addHead(list, u"Консолідований звіт про власний капітал"_s, u"Форма №4-к"_s, u"1801011"_s, 13400);
    // The owners' columns under one heading; the caption, code and last two columns' headers
    // stand over both rows, open between them.
    const QString openBelow = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clcbpat2"_s;
    const QString openAbove = u"\\clvertalc\\clbrdrl\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs\\clcbpat2"_s;
    addTableRowAtMargin(list, gridRow(200),
                {{openBelow, 3050}, {openBelow, 4300}, {HeaderCell, 12400}, {openBelow, 13500}, {openBelow, 14600}},
                {{u"\\qc"_s, {{}, {}, u"Належить власникам материнської компанії"_s, {}, {}}}});
    QList<Cell> second = {{openAbove, 3050}, {openAbove, 4300}};
    second += cells(HeaderCell, ConsEdges.mid(2, 8));
    second += {{openAbove, 13500}, {openAbove, 14600}};
    addTableRow(list, gridRow(300), second,
                {{u"\\qc"_s, QStringList{u"Стаття"_s, u"Код рядка"_s} + OwnersColumns
                                 + QStringList{u"Неконтрольована частка"_s, u"Разом"_s}}});
    addTableRow(list, gridRow(200), cells(HeaderCell, ConsEdges), {{u"\\qc"_s, numbers(12)}});
    addLines(list, FirstLines, ConsEdges);
}

void LayoutQFinzvit73EquityConsPart2(QStringList& list)
{
    addLines(list, SecondLines, ConsEdges);
    addSignatureFoot(list);
}

} // namespace vz
