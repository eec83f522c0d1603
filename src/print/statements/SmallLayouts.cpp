/*
 * Builds the small enterprise's balance and results as RTF pieces with placeholders, through three
 * builders that the micro-enterprise's statements share. The layout functions at the end only list
 * their lines; the builders draw the head, the grid header and the signatures around them, and one
 * loop turns each line into a row. The assets builder opens a section that the liabilities builder
 * closes, so the two must run in that order on the same list, while the results builder opens and
 * closes its own. The order of appending is also the order of the caller's values.
 */
#include "print/statements/SmallLayouts.h"

#include "print/statements/StatementPageParts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace print::enterprise {

namespace {


// Caption, line code, column 3, column 4.
const QList<int> GridEdges{5850, 6626, 8355, 10000};

// The blank after the opening control word ends it and does not print. The closing one has no
// blank after it, so text joined on must bring its own: a digit directly behind it would be read
// as part of the control word's number.
QString boldText(const QString& text)
{
    return u"\\b "_s + text + u"\\b0"_s;
}

// A row of the codes block: a bold label, its value, the bold name of the classifier and the
// code in its box.
void addCodeRow(QStringList& list, const RowStyle& row, const QString& labelCell, const QString& label,
                const QString& codeLabel)
{
    // Takes two values, first the one beside the label, then the code in the box. Bold stays on in
    // RTF until it is switched off, so each of the four cells states its own weight.
    addTableRow(list, row,
                {{labelCell, 2160}, {mergeFirst(PlainCell), 6650}, {RightRuledCell, 8640}, {GridCell, 10000}},
                {{u"\\b"_s, {label}}, {u"\\b0"_s, {S}}, {u"\\b"_s, {codeLabel}}, {u"\\qc\\b0"_s, {S}}});
}

using statements::atMargin;

// The form's code in the documentation classifier, in a box on the right.
void addFormCodeRow(QStringList& list, const QString& code)
{
    // The qualified name reaches the shared row builder; the bare name would find this
    // two-argument function instead. The box ends at 10000, the right edge of the grid below it.
    // The code is fixed text and takes no value.
    statements::addFormCodeRow(list, 7500, 9000, 10000, GridCell, code);
}

// The shaded header of the grid and the row of column numbers under it.
void addGridHeader(QStringList& list, int height, const QStringList& headers)
{
    // Needs exactly four headers, one for each grid edge. Only the height of this first row varies
    // between the statements.
    addTableRow(list, gridRow(height), cells(HeaderCell, GridEdges), {{u"\\qc"_s, headers}});
    addTableRow(list, gridRow(200), cells(ShadedTopGridCell, GridEdges),
                {{u"\\qc"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}}});
}

// Adds one row per line in list order. A line with a code takes two values, column 3 and then
// column 4, so the caller's amounts must follow the same order.
void smallAddLines(QStringList& list, const QList<StatementLine>& lines)
{
    for (const StatementLine& line : lines) {
        // No code marks a section heading: the caption is bold, the other three cells are empty
        // and no value is taken. A placeholder here would shift all the values after it.
        if (line.code == 0) {
            addTableRow(list, line.row, cells(GridCell, GridEdges),
                        {{u"\\ql"_s, {boldText(line.caption), {}, {}, {}}}});
            continue;
        }
        QString caption = line.caption;
        if (!line.regular.isEmpty())
            // Of the two blanks the first ends the "\b0" and the second shows.
            caption = boldText(line.caption) + u"  "_s + line.regular;
        else if (line.bold)
            caption = boldText(line.caption);
        // The parentheses are part of the layout and apply to both columns, so the caller passes a
        // deducted amount bare: 40 prints as (40).
        const QString amount = line.deducted ? u"(%s)"_s : S;
        addTableRow(list, line.row, cells(GridCell, GridEdges),
                    {{u"\\ql"_s, {caption}}, {u"\\qc"_s, {QString::number(line.code), amount, amount}}});
    }
}

} // namespace

// The head takes 13 values: the date, four pairs in the codes block, the number of employees, the
// address, the balance's title and its date. `enterprise` completes the phrase of the heading, so
// it has to be in the genitive case, as both callers give it.
void addBalanceAssets(QStringList& list, const QString& enterprise, const QString& form,
                      const QList<StatementLine>& lines)
{
    list << SectionStart
         << u"\\pard\\fs24\\par\\pard\\qc\\b Фінансова звітність\\par "_s + enterprise + u"\\par"_s;

    // The codes block; its first row sets the 11 points the rest of the page keeps, and "КОДИ"
    // is bold because the heading left bold on.
    addTableRow(list, atMargin(298), {{PlainCell, 8640}, {GridCell, 10000}}, {{u"\\qc\\fs22"_s, {QString(), u"КОДИ"_s}}});
    // The first value of the whole text, the date, goes into the box. This row also ends the bold
    // that the heading left on.
    addTableRow(list, openRow(298), {{PlainCell, 6650}, {RightRuledCell, 8640}, {GridCell, 10000}},
                {{u"\\ql"_s, {QString(), u"Дата (рік, місяць, число)"_s}}, {u"\\qc\\b0"_s, {S}}});
    // These four rows take eight values, a name and a code for each: enterprise, territory, legal
    // form, activity.
    addCodeRow(list, openRow(0), PlainCentredCell, u"Підприємство"_s, u"за ЄДРПОУ"_s);
    addCodeRow(list, openRow(0), PlainCentredCell, u"Територія"_s, u"за КАТОТТГ"_s);
    addCodeRow(list, openRow(0), PlainCentredCell, u"Організаційно-правова форма господарювання"_s, u"за КОПФГ"_s);
    addCodeRow(list, openRow(298), mergeFirst(PlainCell), u"Вид економічної діяльності"_s, u"за КВЕД"_s);

    // Of these three paragraphs only the first and the last take a value; the unit of measure is
    // fixed text. The title after them switches bold on and the date line switches it off. That
    // date line is ended by the paragraph mark that starts the form number's piece, so the two
    // pieces must stay together.
    list << paragraph({}, boldLabel(u"Середня кількість працівників, осіб:"_s, S))
         << paragraph({}, boldLabel(u"Одиниця виміру:"_s, u"тис.грн. з одним десятковим знаком"_s))
         << paragraph({}, boldLabel(u"Адреса, телефон:"_s, S))
         << u"\\pard\\fs24\\par\\pard\\qc\\b 1. %s\\par"_s
         // The "p" of the year's abbreviation is a Latin letter, as the form has it.
         << u"\\b0\\fs22 на %s p."_s << u"\\par Форма №"_s + form + u"\\par"_s;
    addFormCodeRow(list, u"1801006"_s);
    addGridHeader(list, 530,
                  {u"Актив"_s, u"Код рядка"_s, u"На початок звітного року"_s, u"На кінець звітного періоду"_s});
    smallAddLines(list, lines);
    // The paragraph keeps this table apart from the liabilities' table, which follows in the same
    // section. The section is left open for it.
    list << BlankParagraph;
}

void addBalanceLiab(QStringList& list, const QList<StatementLine>& lines)
{
    // Starts with the grid header at once, with no section start or heading, because it continues
    // the page the assets opened.
    addGridHeader(list, 529,
                  {u"Пасив"_s, u"Код рядка"_s, u"На початок звітного року"_s, u"На кінець звітного періоду"_s});
    smallAddLines(list, lines);
    // The notes paragraph takes the last value, then the section ends. Whatever is appended next
    // must open a section of its own, as the results do.
    list << InsertionLine << u"\\pard\\par\\sect"_s;
}

void addResults(QStringList& list, const QString& form, const QString& previousHeader,
                const QList<StatementLine>& lines)
{
    // The title and the period are the first two values. Bold set for the title lasts into the
    // next piece, which switches it off, and the period's line is ended by the piece with the form
    // number.
    list << SectionStart << u"\\pard\\fs24\\qc\\b 2. %s\\par"_s << u"\\b0\\fs22 за %s"_s
         << u"\\par Форма №"_s + form + u"\\par"_s;
    addFormCodeRow(list, u"1801007"_s);
    // Only the last header differs between the enterprises, so the caller passes it in; it names
    // the period of column 4.
    addGridHeader(list, 530, {u"Стаття"_s, u"Код рядка"_s, u"За звітний період"_s, previousHeader});
    smallAddLines(list, lines);
    // The last three values in order: the notes paragraph, the manager, the chief accountant. The
    // tabs move the names to the right of their labels.
    list << InsertionLine << u"\\par Керівник\\tab\\tab\\tab\\tab %s\\par"_s
         << u"\\par Головний бухгалтер\\tab\\tab\\tab %s\\par"_s << SectionBreak;
}

} // namespace print::enterprise

using EnterpriseLine = print::enterprise::StatementLine;

void LayoutBm48BalanceAssets(QStringList& list)
{
    // Built once, on the first call, and only read afterwards. The 25 lines with a code take 50
    // values, which with the 13 of the head makes 63. Captions of sub-items are indented by
    // leading blanks in the text itself.
    static const QList<EnterpriseLine> lines{
        {.caption = u"I. Необоротні активи"_s},
        {.caption = u"Нематеріальні активи"_s, .code = 1000},
        {.caption = u"    Первісна вартість"_s, .code = 1001},
        {.caption = u"    Накопичена амортизація"_s, .code = 1002, .deducted = true},
        {.caption = u"Незавершені капітальні інвестиції"_s, .code = 1005},
        {.caption = u"Основні засоби"_s, .code = 1010},
        {.caption = u"    первісна вартість"_s, .code = 1011},
        {.caption = u"    знос"_s, .code = 1012, .deducted = true},
        {.caption = u"Довгострокові біологічні активи "_s, .code = 1020},
        {.caption = u"Довгострокові фінансові інвестиції"_s, .code = 1030},
        {.caption = u"Інші необоротні активи"_s, .code = 1090},
        {.caption = u"Усього за розділом I"_s, .code = 1095, .bold = true},
        {.caption = u"II. Оборотні активи"_s},
        {.caption = u"Запаси:"_s, .code = 1100},
        {.caption = u"    у тому числі готова продукція"_s, .code = 1103},
        {.caption = u"Поточні біологічні активи"_s, .code = 1110},
        {.caption = u"Дебіторська заборгованість за товари, роботи, послуги"_s, .code = 1125},
        {.caption = u"Дебіторська заборгованість за розрахунками з бюджетом"_s, .code = 1135},
        {.caption = u"    у тому числі з податку на прибуток"_s, .code = 1136},
        {.caption = u"Інша поточна дебіторська заборгованість"_s, .code = 1155},
        {.caption = u"Поточні фінансові інвестиції"_s, .code = 1160},
        {.caption = u"Гроші та їх еквіваленти"_s, .code = 1165},
        {.caption = u"Витрати майбутніх періодів"_s, .code = 1170},
        {.caption = u"Інші оборотні активи"_s, .code = 1190},
        {.caption = u"Усього за розділом II"_s, .code = 1195, .bold = true},
        {.caption = u"III. Необоротні активи, утримувані для продажу, та групи вибуття"_s, .code = 1200, .bold = true},
        {.caption = u"Баланс"_s, .code = 1300, .bold = true},
    };
    print::enterprise::addBalanceAssets(list, u"малого підприємництва"_s, u"1-м"_s, lines);
}

void LayoutBm48BalanceLiab(QStringList& list)
{
    // The 19 lines with a code take 38 values and the notes paragraph one more, 39 in all. The
    // three headings take none; sections II and IV are single bold lines with a code, so they do
    // take amounts.
    static const QList<EnterpriseLine> lines{
        {.caption = u"I. Власний капітал"_s},
        {.caption = u"Зареєстрований (пайовий) капітал"_s, .code = 1400, .row = print::gridRow(205)},
        {.caption = u"Додатковий капітал"_s, .code = 1410},
        {.caption = u"Резервний капітал"_s, .code = 1415},
        {.caption = u"Нерозподілений прибуток (непокритий збиток)"_s, .code = 1420},
        // Its row has no border line of its own: the grid cells draw it.
        {.caption = u"Неоплачений капітал"_s, .code = 1425, .deducted = true, .row = print::openRow(200)},
        {.caption = u"Усього за розділом I"_s, .code = 1495, .bold = true},
        // The apostrophe here is a grave accent, as the form has it.
        {.caption = u"II. Довгострокові зобов`язання, цільове фінансування та забезпечення"_s,
         .code = 1595,
         .bold = true},
        {.caption = u"III. Поточні зобов'язання"_s},
        {.caption = u"Короткострокові кредити банків"_s, .code = 1600},
        {.caption = u"Поточна кредиторська заборгованість за: довгостроковими зобов'язаннями"_s, .code = 1610},
        {.caption = u"    товари, роботи, послуги"_s, .code = 1615},
        {.caption = u"    розрахунками з бюджетом"_s, .code = 1620},
        {.caption = u"    у тому числі з податку на прибуток"_s, .code = 1621},
        {.caption = u"    розрахунками зі страхування"_s, .code = 1625},
        {.caption = u"    розрахунками з оплати праці"_s, .code = 1630},
        {.caption = u"Доходи майбутніх періодів"_s, .code = 1665},
        {.caption = u"Інші поточні зобов'язання"_s, .code = 1690},
        {.caption = u"Усього за розділом III"_s, .code = 1695, .bold = true},
        {.caption = u"IV. Зобов'язання, пов'язані з необоротними активами, утримуваними для продажу, та групами вибуття"_s,
         .code = 1700,
         .bold = true},
        {.caption = u"Баланс"_s, .code = 1900, .bold = true},
    };
    print::enterprise::addBalanceLiab(list, lines);
}

void LayoutFm48Results(QStringList& list)
{
    // The totals are not computed here: the formulas are printed text, and the caller supplies
    // 2280, 2285, 2290 and 2350 like the other amounts. If a line is added to a sum, its formula
    // has to be changed by hand. Eleven pairs of amounts with the title, the period, the notes and
    // two names make 27 values.
    static const QList<EnterpriseLine> lines{
        {.caption = u"Чистий дохід від реалізації продукції (товарів, робіт, послуг)"_s, .code = 2000},
        {.caption = u"Інші операційні доходи"_s, .code = 2120},
        {.caption = u"Інші доходи"_s, .code = 2240},
        {.caption = u"Разом доходи"_s, .code = 2280, .regular = u"(2000 + 2120 + 2240)"_s},
        {.caption = u"Собівартість реалізованої продукції (товарів, робіт, послуг)"_s, .code = 2050, .deducted = true},
        {.caption = u"Інші операційні витрати"_s, .code = 2180, .deducted = true},
        {.caption = u"Інші витрати"_s, .code = 2270, .deducted = true},
        {.caption = u"Разом витрати"_s, .code = 2285, .deducted = true, .regular = u"(2050 + 2180 + 2270)"_s},
        {.caption = u"Фінансовий результат до оподаткування (2280 - 2285)"_s, .code = 2290},
        {.caption = u"Податок на прибуток"_s, .code = 2300, .deducted = true},
        {.caption = u"Чистий прибуток (збиток)"_s, .code = 2350, .regular = u"(2290 - 2300)"_s},
    };
    print::enterprise::addResults(list, u"2-м"_s, u"За аналогічний період попереднього року"_s, lines);
}

} // namespace vz
