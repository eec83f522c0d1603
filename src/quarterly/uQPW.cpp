// The quarterly RTF layouts.
#include "quarterly/uQPW.h"

#include "framework/Selection.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Pieces every layout of the family repeats. Sizes are written as the control word
// ("\\fs24"); an empty size writes none, so the size last set carries over.

const QString& rowBorders()
{
    // A \brdrs applies to the side named just before it, so the words go in pairs: left, top,
    // right, bottom.
    static const QString s = u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s;
    return s;
}

// Row definition and its border line; left 0 writes no \trleft.
void addRowDef(QStringList& list, int gap, int left, int height)
{
    // \trowd clears the settings of the row before, so nothing carries over from it. With gap 108,
    // left 8500 and height 300 the result is "\trowd\trgaph108\trleft8500\trrh300"; with left 0
    // the \trleft part is missing.
    QString s = u"\\trowd\\trgaph"_s + QString::number(gap);
    if (left != 0)
        s += u"\\trleft"_s + QString::number(left);
    // A positive \trrh is a least height, so a long value makes the row grow instead of being cut.
    // The unit is the twip, 1/20 of a point: 300 is 15 points.
    s += u"\\trrh"_s + QString::number(height);
    // The definition is still open here. The caller must add one cellx() per cell, from left to
    // right, and then the contents with the same number of \cell words and a closing \row.
    list << s << rowBorders();
}

// Closes the definition of one cell. The number is the position of the right edge, not a width:
// edges 4140, 5760 and 10080 give cells 4140, 1620 and 4320 twips wide. An empty props leaves the
// cell without a border or alignment of its own.
QString cellx(const QString& props, int right)
{
    return props + u"\\cellx"_s + QString::number(right);
}

// Cell properties used by the page layouts.
const QString BottomLine = u"\\clvertalb\\clbrdrb\\brdrs"_s; // bottom-aligned, bottom border only
const QString Bottom = u"\\clvertalb"_s;                      // bottom-aligned, no borders
const QString Centre = u"\\clvertalc"_s;                      // vertically centred, no borders
const QString CentreLine = u"\\clvertalc\\clbrdrb\\brdrs"_s;  // vertically centred, bottom border only

// Gives a centred bold paragraph. Bold is not switched off at the end, and \pard resets only
// paragraph settings, so the text that follows has to write \b0, as label() and value() do.
QString heading(const QString& size, const QString& text)
{
    // The blank after the size ends the control word and is not printed. Without it a text that
    // begins with a digit would be read as part of the number.
    return u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0"_s + size + u' ' + text + u"\\par"_s;
}

// A label: left, not bold, 12 pt.
QString label(const QString& text)
{
    // The text goes in as RTF, unescaped, so a caption must not hold a bare backslash or brace. It
    // may hold a %s of its own, as the labels of the second title page do.
    return u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24 "_s + text + u"\\par"_s;
}

// A value indented by one tab stop, not bold, 12 pt.
QString value(bool justified = false)
{
    // Carries exactly one %s, so each call adds one value to those the layout expects. Justified
    // setting is used for the longer texts.
    return (justified ? u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab %s\\par"_s
                      : u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab %s\\par"_s);
}

// Without \pard the paragraph keeps the settings of the one before. Straight after a table row
// that would include \intbl, so the layouts use NewEmptyPar there.
const QString EmptyPar = u"\\par"_s;
const QString NewEmptyPar = u"\\pard\\par"_s; // an empty paragraph with default properties (also leaves a table)
// RTF counts font sizes in half points: \fs20 is 10 pt, \fs24 is 12 pt and \fs28 is 14 pt.
const QString Fs20 = u"\\fs20"_s;
const QString Fs24 = u"\\fs24"_s;
const QString Fs28 = u"\\fs28"_s;

// A text section: headings at 14 pt, the memo value, an empty paragraph.
void textSection(QStringList& list, const QStringList& headings, bool justified)
{
    // Each heading becomes a paragraph of its own, in list order; an empty list leaves just the
    // memo.
    for (const QString& h : headings)
        list << heading(Fs28, h);
    // \b0 is needed because the headings leave bold on. The memo is the one %s that this function
    // adds.
    list << (justified ? u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 %s\\par"_s
                       : u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24 %s\\par"_s)
         << NewEmptyPar;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Title pages and contents page

void LayoutQTitlist72Page(QStringList& list)
{
    // The layout holds fourteen %s marks, told apart by order alone: position, name, signing date,
    // quarter, year, the six general details, the date in the public database, the page address
    // and the date there. A mark added or moved here must be matched by the values supplied.
    list << u"\\sectd"_s
         << heading(Fs28, u"Титульний аркуш"_s)
         << EmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab Підтверджую ідентичність та достовірність Інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів.\\par"_s
         << EmptyPar;

    // Signature: position, signature line, name.
    addRowDef(list, 108, 0, 300);
    // Three edges, so three \cell words: the position, an empty middle cell and the name.
    list << cellx(BottomLine, 4140) << cellx(QString(), 5760) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\cell %s\\cell\\row"_s;
    // The captions stand in an ordinary paragraph below the table and are placed by tabs, not by
    // cell edges. If the edges above change, the tabs have to be set again by eye.
    list << u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab\\tab\\fs20 (посада)\\fs24\\tab\\tab\\tab\\tab\\fs20    (підпис)\\fs24\\tab\\tab\\fs20 (прізвище та ініціали керівника)\\par"_s
         << EmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\par"_s;

    // Date of signing.
    addRowDef(list, 108, 8500, 300);
    // The row starts at 8500 and ends at 10080, which leaves a cell 1580 twips wide at the right
    // margin.
    list << cellx(CentreLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\row"_s;
    addRowDef(list, 108, 8500, 300);
    // No size is written, so the caption keeps the 12 pt set in the row above.
    list << cellx(Centre, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0 (дата)\\cell\\row"_s;

    // NewEmptyPar comes first because its \pard takes the text out of the table; the plain empty
    // paragraphs after it then stand outside too.
    list << NewEmptyPar << EmptyPar << EmptyPar << EmptyPar << EmptyPar
         << heading(Fs24, u"Проміжна інформація емітента цінних паперів"_s)
         << heading(Fs24, u"за %s квартал %s року"_s)
         << EmptyPar
         << heading(Fs24, u"I. Загальні відомості"_s)
         << EmptyPar
         << label(u"1. Повне найменування емітента"_s) << value(true)
         << label(u"2. Організаційно-правова форма"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Місцезнаходження"_s) << value()
         << label(u"5. Міжміський код, телефон та факс"_s) << value()
         << label(u"6. Адреса електронної пошти"_s) << value()
         << EmptyPar
         << heading(Fs24, u"ІІ. Дані про дату та місце оприлюднення квартальної інформації"_s)
         << EmptyPar;

    // Where and when the information was placed.
    addRowDef(list, 108, 0, 300);
    // The second cell is 1300 twips wide and carries the line under the date.
    list << cellx(Bottom, 8700) << cellx(BottomLine, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 1. Проміжна інформація розміщена у загальнодоступній інформаційній базі даних Комісії\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // The edges repeat those of the row above and the first cell is left empty, so the caption
    // falls under the date.
    list << cellx(Bottom, 8700) << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (дата)\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // Four cells, in turn text and value. The bottom line goes to the second and fourth, which
    // hold the page address and the date.
    list << cellx(Bottom, 4450) << cellx(BottomLine, 6650) << cellx(Bottom, 8700) << cellx(BottomLine, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 2. Проміжна інформація розміщена на сторінці\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\ql власного веб-сайту\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // Same four edges without lines. The empty first and third cells still need their \cell, or
    // the captions would move to the left.
    list << cellx(Bottom, 4450) << cellx(Bottom, 6650) << cellx(Bottom, 8700) << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (адреса сторінки)\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\ql\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc (дата)\\cell\\row"_s;

    // \sect ends the section opened by \sectd at the top. The \pard before it drops the table
    // setting left by the last row.
    list << u"\\pard\\sect"_s;
}

void LayoutQTitlist854Page(QStringList& list)
{
    // Seventeen %s marks in this order: registration date, outgoing number, position, name, the
    // kind of information, quarter, year, the eight general details, page address and date. This
    // title writes its own \b0, so the empty paragraph after it is not bold.
    list << u"\\sectd"_s
         << u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 Титульний аркуш\\b0\\par"_s
         << EmptyPar;

    // Registration box: date and outgoing number of the electronic document.
    addRowDef(list, 108, 0, 300);
    // The registration box is four rows of one cell with the same right edge, 5500. A row with a
    // line and a value is followed by one without a line for the caption, in 10 pt.
    list << cellx(BottomLine, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs20 (дата реєстрації емітентом електронного документа)\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(BottomLine, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 № %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    list << cellx(Bottom, 5500)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs20 (вихідний реєстраційний номер електронного документа)\\cell\\row"_s;

    list << NewEmptyPar
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24\\tab Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення).\\par"_s
         << EmptyPar;

    // Signature: position, signature line, name; captions below.
    addRowDef(list, 108, 0, 200);
    // Five cells for three lines: the second and fourth, 550 twips wide each, are gaps that keep
    // the lines apart. That is why four \cell words stand between the two marks and the end of the
    // first cell is one of them. The signature cell stays empty.
    list << cellx(BottomLine, 3640) << cellx(QString(), 4190) << cellx(BottomLine, 5210)
         << cellx(QString(), 5760) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs24 %s\\cell\\cell\\cell\\cell %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 200);
    // The captions need no gaps, so three cells are enough and the edges differ from the row
    // above: the middle caption runs from 3640 to 5260, over the line and the space beside it.
    list << cellx(QString(), 3640) << cellx(QString(), 5260) << cellx(QString(), 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs20 (посада)\\cell (підпис)\\cell (прізвище та ініціали керівника або уповноваженої особи емітента)\\cell\\row"_s;

    // The first heading starts with a mark, the fifth value of the page, where the other title
    // page has fixed wording. The labels below take their values on the same line, not in a
    // paragraph underneath.
    list << NewEmptyPar << EmptyPar
         << heading(Fs24, u"%s емітента цінних паперів"_s)
         << heading(Fs24, u"за %s квартал %s року"_s)
         << EmptyPar
         << heading(Fs24, u"I. Загальні відомості"_s)
         << EmptyPar
         << label(u"1. Повне найменування емітента: %s"_s)
         << label(u"2. Організаційно-правова форма: %s"_s)
         << label(u"3. Ідентифікаційний код юридичної особи: %s"_s)
         << label(u"4. Місцезнаходження: %s"_s)
         << label(u"5. Міжміський код, телефон та факс: %s"_s)
         << label(u"6. Адреса електронної пошти: %s"_s)
         << label(u"7. Найменування, ідентифікаційний код юридичної особи, країна реєстрації юридичної особи та номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює оприлюднення регульованої інформації від імені учасника фондового ринку (у разі здійснення оприлюднення): %s"_s)
         << label(u"8. Найменування, ідентифікаційний код юридичної особи, країна реєстрації юридичної особи та номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює подання звітності та/або адміністративних даних до Національної комісії з цінних паперів та фондового ринку (у разі, якщо емітент не подає Інформацію до Національної комісії з цінних паперів та фондового ринку безпосередньо): %s"_s)
         << EmptyPar
         << heading(Fs24, u"II. Дані про дату та місце оприлюднення проміжної інформації"_s)
         << EmptyPar;

    // Where and when the information was placed.
    addRowDef(list, 108, 0, 300);
    // The last two values share one \pard: the centring and \intbl set before the address still
    // hold for the date, as \cell does not reset them.
    list << cellx(Bottom, 4450) << cellx(BottomLine, 8580) << cellx(BottomLine, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 Проміжну інформацію розміщено на власному веб-сайті учасника фондового ринку\\cell"_s
         << u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell %s\\cell\\row"_s;
    addRowDef(list, 108, 0, 300);
    // Three cells again, the first empty, with the edges of the row above, so that the captions
    // stand under the address and the date.
    list << cellx(Bottom, 4450) << cellx(Bottom, 8580) << cellx(Bottom, 10080)
         << u"\\pard\\intbl\\nowidctlpar\\qc\\b0\\f0\\fs20\\cell (URL-адреса сторінки)\\cell (дата)\\cell\\row"_s;

    list << u"\\pard\\sect"_s;
}

void LayoutQZmistTable(QStringList& list, int year)
{
    list << u"\\sectd"_s
         << heading(Fs28, u"Зміст"_s)
         << u"\\pard\\nowidctlpar\\slmult1\\ql\\b0\\f0\\fs24\\tab Відмітьте (Х), якщо відповідна інформація міститься у проміжній інформації\\par"_s;

    // One row per contents line; a group line has no mark. The caption follows the blank
    // that ends the control word, so indented sub-items keep their four blanks.
    const auto line = [&list](const QString& caption, bool marked = true) {
        // Each line is a whole table row with its own definition, so a line can be added or
        // dropped without touching its neighbours. The number of marks supplied has to change with
        // it.
        addRowDef(list, 108, 0, 300);
        // The caption cell ends at 9000 and the mark cell at 10000. An unmarked row leaves out the
        // %s but keeps the second \cell, so it still has the two cells it defines.
        list << cellx(Bottom, 9000) << cellx(Bottom, 10000)
             << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 "_s + caption + u"\\cell"_s
             << (marked ? u"\\pard\\intbl\\nowidctlpar\\qc %s\\cell\\row"_s
                        : u"\\pard\\intbl\\nowidctlpar\\qc\\cell\\row"_s);
    };
    // A heading over sub-items takes no value; with a mark here, the values of the lines below
    // would each slip by one place.
    const auto group = [&line](const QString& caption) { line(caption, false); };

    line(u"1. Основні відомості про емітента"_s);
    line(u"2. Інформація про одержані ліцензії на окремі види діяльності"_s);
    line(u"3. Інформація про посадових осіб емітента"_s);
    group(u"4. Інформація про господарську та фінансову діяльність емітента:"_s);
    line(u"    1) інформація про зобов'язання та забезпечення емітента"_s);
    line(u"    2) інформація про обсяги виробництва та реалізації основних видів продукції"_s);
    line(u"    3) інформація про собівартість реалізованої продукції"_s);
    group(u"5. Відомості про цінні папери емітента:"_s);
    line(u"    1) інформація про випуски акцій емітента"_s);
    line(u"    2) інформація про облігації емітента"_s);
    line(u"    3) інформація про інші цінні папери, випущені емітентом"_s);
    line(u"    4) інформація про похідні цінні папери емітента"_s);
    line(u"6. Відомості щодо участі емітента в юридичних особах "_s);
    line(u"7. Інформація щодо корпоративного секретаря"_s);
    line(u"8. Інформація про вчинення значних правочинів"_s);
    line(u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, заінтересованих у вчиненні товариством правочинів із заінтересованістю, та обставини, існування яких створює заінтересованість "_s);
    // A year equal to NewEditionYear2 already takes the longer wording. Both branches write one
    // marked row, so the places of the later marks do not depend on the year.
    if (year < NewEditionYear2)
        line(u"10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі "_s);
    else
        line(u"10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі"_s);
    line(u"11. Інформація про забезпечення випуску боргових цінних паперів"_s);
    line(u"12. Інформація про конвертацію цінних паперів"_s);
    line(u"13. Інформація про заміну управителя"_s);
    line(u"14. Інформація про керуючого іпотекою"_s);
    line(u"15. Інформація про трансформацію (перетворення) іпотечних активів"_s);
    line(u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним боргом"_s);
    group(u"17. Інформація про іпотечне покриття:"_s);
    line(u"    1) інформація про заміну іпотечних активів у складі іпотечного покриття"_s);
    line(u"    2) інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям"_s);
    line(u"    3) інформація про співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у складі іпотечного покриття, які відбулись протягом звітного періоду"_s);
    line(u"    4) інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття "_s);
    line(u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s);
    line(u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s);
    line(u"20. Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання зобов'язань за якими здійснюється шляхом передачі об'єкта (частини об'єкта) житлового будівництва)"_s);
    line(u"21. Проміжна фінансова звітність емітента, складена за положеннями (стандартами) бухгалтерського обліку"_s);
    line(u"22. Проміжна фінансова звітність емітента, складена за міжнародними стандартами фінансової звітності"_s);
    line(u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською фірмою)"_s);
    line(u"24. Проміжний звіт керівництва"_s);
    line(u"25. Твердження щодо проміжної інформації"_s);

    // Notes: caption, then the escaped note below it in the same cell.
    addRowDef(list, 108, 0, 300);
    // One cell out to 10000, the same right edge as the rows above. The \par inside it starts a
    // second paragraph for the notes without leaving the cell. The last \pard drops the table
    // setting but adds no paragraph and, unlike the title pages, ends no section.
    list << cellx(Bottom, 10000)
         << u"\\pard\\intbl\\nowidctlpar\\ql\\b0\\f0\\fs24 26. Примітки:\\par %s\\cell\\row"_s
         << u"\\pard"_s;
}

// ---------------------------------------------------------------------------------------------
// Memo paragraph and text sections

void LayoutQMemoParagraph(QStringList& list)
{
    // Here the heading is a value as well, so two are expected: the heading first, then the text.
    // The pieces are those of textSection() with one heading and justified text.
    list << heading(Fs28, u"%s"_s)
         << u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 %s\\par"_s
         << NewEmptyPar;
}

void LayoutQKonv_cpText(QStringList& list)
{
    // The empty paragraph sets the section off from what stands before it. The memo is set to the
    // left, while the other text sections below are justified.
    list << NewEmptyPar;
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про конвертацію цінних паперів"_s}, false);
}

void LayoutQKer_ipText(QStringList& list)
{
    // Two separate heading paragraphs, not one broken in two, so each is centred by itself. The
    // memo is the single value expected.
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про керуючого іпотекою"_s}, true);
}

void LayoutQTrans_iaText(QStringList& list)
{
    textSection(list, {u"ІНФОРМАЦІЯ"_s, u"про трансформацію (перетворення) іпотечних активів"_s}, true);
}

void LayoutQZm_rzisText(QStringList& list)
{
    textSection(list,
                {u"ІНФОРМАЦІЯ"_s,
                 u"про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним боргом"_s},
                true);
}

void LayoutQZam_ofuText(QStringList& list)
{
    textSection(list,
                {u"ІНФОРМАЦІЯ"_s,
                 u"про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s},
                true);
}

void LayoutQManrepText(QStringList& list)
{
    // Closes whatever section is open and starts one with default settings. A section break in RTF
    // begins a new page unless told otherwise, so the report starts on its own page.
    list << u"\\pard\\sect\\sectd"_s;
    textSection(list, {u"ХV. Проміжний звіт керівництва"_s}, true);
}

void LayoutQRepconsText(QStringList& list)
{
    // The same break as for the management report, so this statement does not share its page with
    // the text before.
    list << u"\\pard\\sect\\sectd"_s;
    textSection(list, {u"ХVІ. Твердження щодо проміжної інформації"_s}, true);
}

// ---------------------------------------------------------------------------------------------
// Label lists

void LayoutQPerson_pText(QStringList& list, int year)
{
    // Eight values, one after each label. The year selects the wording of label 7 and leaves the
    // number and order of values alone. The last two, the previous post and the description, are
    // justified.
    list << label(u"1. Посада"_s) << value()
         << label(u"2. Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Рік народження"_s) << value()
         << label(u"5. Освіта"_s) << value()
         << label(u"6. Стаж роботи (років)"_s) << value()
         << label(year < NewEditionYear2
                      ? u"7. Найменування підприємства та попередня посада, яку займав"_s
                      : u"7. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав"_s)
         << value(true)
         << label(u"8. Опис"_s) << value(true)
         << NewEmptyPar;
}

void LayoutQPerson_p854Text(QStringList& list)
{
    // Seven values, not eight: there is no line for an identification code, so the labels from the
    // year of birth on are numbered one lower than in LayoutQPerson_pText. The two layouts cannot
    // take the same list of values.
    list << label(u"1. Посада"_s) << value()
         << label(u"2. Прізвище, ім'я, по батькові"_s) << value()
         << label(u"3. Рік народження"_s) << value()
         << label(u"4. Освіта"_s) << value()
         << label(u"5. Стаж роботи (років)"_s) << value()
         << label(u"6. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав"_s) << value(true)
         << label(u"7. Опис"_s) << value(true)
         << NewEmptyPar;
}

void LayoutQStv_uoText(QStringList& list)
{
    // Five values, all set to the left, the description included. It ends with a bare \pard, which
    // resets the paragraph but adds no empty line, so the text that follows comes directly below.
    list << label(u"1. Найменування"_s) << value()
         << label(u"2. Організаційно-правова форма"_s) << value()
         << label(u"3. Ідентифікаційний код юридичної особи"_s) << value()
         << label(u"4. Місцезнаходження"_s) << value()
         << label(u"5. Опис"_s) << value()
         << u"\\pard"_s;
}

// ---------------------------------------------------------------------------------------------
// Section tables

} // namespace vz
