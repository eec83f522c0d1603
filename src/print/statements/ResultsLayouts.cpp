#include "print/statements/ResultsLayouts.h"

#include "print/LayoutStyles.h"
#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using print::Cell;
using print::CellRun;

// How a line prints besides its caption and code.
enum Flag : unsigned {
    Shaded = 1u << 0,   // in header cells
    Deducted = 1u << 1, // both amounts between parentheses
};

// A line of the statement as printed: its code, its caption (two paragraphs of one cell are
// separated by "\n", the first one bold) and its flags.
struct Line {
    int code;
    QStringView caption;
    unsigned flags = 0;
};

constexpr Line FinancialResults[] = {
    {2000, u"Чистий дохід від реалізації продукції (товарів, робіт, послуг)"},
    {2010, u"Чисті зароблені страхові премії"},
    {2011, u"Премії підписані, валова сума"},
    {2012, u"Премії, передані у перестрахування", Deducted},
    {2013, u"Зміна резерву незароблених премій, валова сума"},
    {2014, u"Зміна частки перестраховиків у резерві незароблених премій"},
    {2050, u"Собівартість реалізованої продукції (товарів, робіт, послуг)", Deducted},
    {2070, u"Чисті понесені збитки за страховими виплатами", Deducted},
    {2090, u"Валовий:\n    прибуток"},
    {2095, u"    збиток", Deducted},
    {2105, u"Дохід (витрати) від зміни у резервах довгострокових зобов’язань"},
    {2110, u"Дохід (витрати) від зміни інших страхових резервів"},
    {2111, u"Зміна інших страхових резервів, валова сума"},
    {2112, u"Зміна частки перестраховиків в інших страхових резервах"},
    {2120, u"Інші операційні доходи"},
    {2121, u"Дохід від зміни вартості активів, які оцінюються за справедливою вартістю"},
    {2122, u"Дохід від первісного визнання біологічних активів і сільськогосподарської продукції"},
    {2123, u"Дохід від використання коштів, вивільнених від оподаткування"},
    {2130, u"Адміністративні витрати", Deducted},
    {2150, u"Витрати на збут", Deducted},
    {2180, u"Інші операційні витрати", Deducted},
    {2181, u"Витрати від зміни вартості активів, які оцінюються за справедливою вартістю"},
    {2182, u"Витрати від первісного визнання біологічних активів і сільськогосподарської продукції"},
    {2190, u"Фінансовий результат від операційної діяльності:\n    прибуток"},
    {2195, u"    збиток", Deducted},
    {2200, u"Дохід від участі в капіталі"},
    {2220, u"Інші фінансові доходи"},
    {2240, u"Інші доходи"},
    {2241, u"Дохід від благодійної допомоги"},
    {2250, u"Фінансові витрати", Deducted},
    {2255, u"Втрати від участі в капіталі", Deducted},
    {2270, u"Інші витрати", Deducted},
    {2275, u"Прибуток (збиток) від впливу інфляції на монетарні статті"},
    {2290, u"Фінансовий результат до оподаткування:\n    прибуток"},
    {2295, u"    збиток", Deducted},
    {2300, u"Витрати (дохід) з податку на прибуток"},
    {2305, u"Прибуток (збиток) від припиненої діяльності після оподаткування"},
    {2350, u"Чистий фінансовий результат:\n    прибуток"},
    {2355, u"    збиток", Deducted},
};

constexpr Line ComprehensiveIncome[] = {
    {2400, u"Дооцінка (уцінка) необоротних активів"},
    {2405, u"Дооцінка (уцінка) фінансових інструментів"},
    {2410, u"Накопичені курсові різниці"},
    {2415, u"Частка іншого сукупного доходу асоційованих та спільних підприємств"},
    {2445, u"Інший сукупний дохід"},
    {2450, u"Інший сукупний дохід до оподаткування", Shaded},
    {2455, u"Податок на прибуток, пов’язаний з іншим сукупним доходом", Deducted},
    {2460, u"Інший сукупний дохід після оподаткування", Shaded},
    {2465, u"Сукупний дохід (сума рядків 2350, 2355 та 2460)", Shaded},
};

constexpr Line Attribution[] = {
    {2470, u"Чистий прибуток (збиток), що належить:\n    власникам материнської компанії"},
    {2475, u"    неконтрольованій частці"},
    {2480, u"Сукупний дохід, що належить:\n    власникам материнської компанії"},
    {2485, u"    неконтрольованій частці"},
};

constexpr Line OperatingCosts[] = {
    {2500, u"Матеріальні затрати"}, {2505, u"Витрати на оплату праці"}, {2510, u"Відрахування на соціальні заходи"},
    {2515, u"Амортизація"},         {2520, u"Інші операційні витрати"}, {2550, u"Разом", Shaded},
};

constexpr Line ShareProfitability[] = {
    {2600, u"Середньорічна кількість простих акцій"},
    {2605, u"Скоригована середньорічна кількість простих акцій"},
    {2610, u"Чистий прибуток (збиток) на одну просту акцію"},
    {2615, u"Скоригований чистий прибуток (збиток) на одну просту акцію"},
    {2650, u"Дивіденди на одну просту акцію"},
};

// The right edges of every table of the statement.
const QList<int> Edges{5850, 6626, 8355, 10000};

void addLine(QStringList& list, const Line& line)
{
    const QString value = line.flags & Deducted ? u"( %s )"_s : u"%s"_s;
    print::addTableRow(list, print::gridRow(200),
                       print::cells(line.flags & Shaded ? print::HeaderCell : print::GridCell, Edges),
                       {{QString(), {print::statements::captionText(line.caption.toString(), false, true)}},
                        {u"\\qc"_s, {QString::number(line.code), value, value}}});
}

template <std::size_t N>
void addLines(QStringList& list, const Line (&lines)[N])
{
    for (const Line& line : lines)
        addLine(list, line);
}

// The column header of a table, its height and the style of its column numbers.
void addHeader(QStringList& list, int height, const QString& caption, const QString& numbers)
{
    print::addTableRow(
        list, print::gridRow(height), print::cells(print::HeaderCell, Edges),
        {{u"\\qc"_s, {caption, u"Код рядка"_s, u"За звітний період"_s, u"За аналогічний період попереднього року"_s}}});
    print::addTableRow(list, print::gridRow(200), print::cells(numbers, Edges),
                       {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}});
}

void addCodesBlock(QStringList& list)
{
    print::addTableRow(list, print::openRow(300, 8280), {{print::GridCell, 10000}}, {{u"\\qc\\fs22"_s, {u"КОДИ"_s}}});
    print::addTableRow(list, print::openRow(300, 6626), {{print::RightRuledCell, 8280}, {print::GridCell, 10000}},
                       {{u"\\qr\\b"_s, {u"Дата"_s}}, {u"\\qc\\b0"_s, {u"%s"_s}}});
    print::addTableRow(list, print::openRow(298),
                       {{print::PlainCentredCell, 2160},
                        {print::PlainCentredCell, 6626},
                        {print::RightRuledCell, 8280},
                        {print::GridCell, 10000}},
                       {{u"\\ql\\b"_s, {u"Підприємство"_s}},
                        {u"\\b0"_s, {u"%s"_s}},
                        {u"\\qr\\b"_s, {u"за ЄДРПОУ"_s}},
                        {u"\\qc\\b0"_s, {u"%s"_s}}});
}

} // namespace

void LayoutQFinzvit73Results(QStringList& list)
{
    list << print::SectionStart;
    addCodesBlock(list);
    list << print::BlankParagraph << u"\\pard\\qc\\b\\fs24 %s\\par"_s << u"(Звіт про сукупний дохід)\\par"_s
         << u"\\b0\\fs22 за %s\\par"_s << u"Форма №%s\\par"_s << u"І. Фінансові результати\\par"_s;
    print::statements::addFormCodeRow(list, 7150, 8651, 10000, print::TopGridCell, u"%s"_s);

    addHeader(list, 530, u"Стаття"_s, print::ShadedTopGridCell);
    addLines(list, FinancialResults);

    list << u"\\pard\\qc\\fs22 II. Сукупний дохід\\par"_s;
    addHeader(list, 466, u"Стаття"_s, print::HeaderCell);
    addLines(list, ComprehensiveIncome);
    list << print::InsertionLine;

    list << u"\\pard\\fs22\\qc III. Елементи операційних витрат\\par"_s;
    addHeader(list, 466, u"Назва статті"_s, print::HeaderCell);
    addLines(list, OperatingCosts);

    // The numeral is a Cyrillic І and a Latin V, as the form prints it.
    list << u"\\pard\\fs22\\qc ІV. Розрахунок показників прибутковості акцій\\par"_s;
    addHeader(list, 466, u"Назва статті"_s, print::HeaderCell);
    addLines(list, ShareProfitability);

    print::statements::addSignatureFoot(list);
}

void LayoutQFinzvit73ResultsAttribution(QStringList& list)
{
    QStringList rows;
    addLines(rows, Attribution);
    list << rows.join(QString());
}

} // namespace vz
