/*
 * Lays out, carries over, prints and checks the statement of changes in equity from two shared
 * tables, EquityLines and EquityColumns. A line's code and a column's suffix together give the
 * field name, and the line's table number picks the data set holding it, so the window, the
 * printout and the check walk the same grid. Figures sit in the single row of each set.
 * HasStatementData decides whether that row is filed, while EquityFindings reports figures that
 * would be left out because of it. Adding a line or column therefore affects the fields, the
 * window and the order of the printed values at once.
 */
#include "statements/small_bank/uISVK.h"

#include "statements/small_bank/StatementFormSupport.h"

#include "print/statements/BankLayouts.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/Validators.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Format.h"
#include "platform/data/DataSet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

using form::Control;
using form::Kind;

const QString AdditionalMemo = u"VK9990"_s;
const QString AdditionalCaption = u"Додаткові статті – опис статей та вміст показників"_s;
const QString ISVKHeaderLabel = u"lblHeader"_s;
const QString ISVKPeriodLabel = u"lblPeriod"_s;
// The lines whose opening or closing balance makes the statement hold data, in columns 3 and 11.
const QList<std::pair<int, int>> DataCells{{1000, 0}, {1120, 0}, {2000, 1}, {9999, 1}};

// Code 1000 with suffix "03" gives VK1000_03. The suffix stays a string because its leading zero
// belongs to the field name and "0X" is not a number.
QString vkField(int code, const QString& suffix)
{
    return u"VK%1_%2"_s.arg(code).arg(suffix);
}

// Tests for null, not for zero: a stored 0 counts as given. An unknown field or a set without rows
// answers false, and only row 0 is looked at.
bool given(data::DataSet& ds, const QString& field)
{
    const auto f = ds.findField(field);
    return f && !ds.isEmpty() && !ds.rowValue(0, f->index()).isNull();
}

// Source's field into target's when both have it, nulls included.
void CopyFieldValue(data::DataSet& source, data::DataSet& target, const QString& from, const QString& to)
{
    const auto s = source.findField(from);
    const auto t = target.findField(to);
    if (s && t)
        t->setValue(s->value());
}

void emptyRows(data::DataSet& ds)
{
    Opened(ds);
    while (!ds.isEmpty()) {
        ds.last();
        ds.deleteRecord();
    }
}

} // namespace

// The order matters twice: a column's index plus 2 is its place in the window's grid, and the
// amounts are printed in this sequence. Nine of the ten are amounts; "0X" is text and is skipped
// wherever amounts are copied or printed.
const QList<EquityColumn>& EquityColumns()
{
    static const QList<EquityColumn> all{
        {u"03"_s, u"статутний капітал"_s},
        {u"04"_s, u"емісійні різниці та інший додатковий капітал"_s},
        {u"05"_s, u"незареєстрований статутний капітал"_s},
        {u"06"_s, u"резервні та інші фонди"_s},
        {u"07"_s, u"резерви переоцінки"_s},
        {u"08"_s, u"нерозподілений прибуток"_s},
        {u"0X"_s, u"показники щодо додаткових статей власного капіталу"_s, false},
        {u"09"_s, u"усього"_s},
        {u"10"_s, u"Неконт- рольо- вана частка"_s},
        {u"11"_s, u"Усього власного капіталу"_s},
    };
    return all;
}

const QList<EquityLine>& EquityLines()
{
    // Built once, on the first call, and returned by reference afterwards. There are 32 lines, 16
    // in each table: three openings and 13 movements in the first, then the closing of the
    // previous period, the same 13 movements, 9990 and 9999 in the second.
    static const QList<EquityLine> all = [] {
        const QString income = u"Усього сукупного доходу"_s;
        const QString issue = u"Емісія акцій:"_s;
        const QString own = u"Власні акції, що викуплені в акціонерів:"_s;
        const QString amortisation = u"Амортизація резерву переоцінки основних засобів або реалізований"_s;
        // The movements of a period: its line codes are the period's hundreds plus these.
        const QList<EquityLine> movements{
            {200, 0, u"прибуток (збиток) за рік"_s, income + u": прибуток (збиток) за рік"_s, income},
            {205, 0, u"інший сукупний дохід"_s, income + u": інший сукупний дохід"_s},
            {300, 0, amortisation, amortisation},
            {310, 0, u"Розподіл прибутку до резервних та інших фондів"_s},
            {320, 0, u"Незареєстрований статутний капітал"_s},
            {330, 0, u"Операції з акціонерами"_s},
            {340, 0, u"номінальна вартість"_s, issue + u" номінальна вартість"_s, issue},
            {345, 0, u"емісійний дохід"_s, issue + u" емісійний дохід"_s},
            {350, 0, u"купівля"_s, own + u" купівля"_s, own},
            {354, 0, u"продаж"_s, own + u" продаж"_s},
            {358, 0, u"анулювання"_s, own + u" анулювання"_s},
            {360, 0, u"Об'єднання компаній"_s},
            {370, 0, u"Дивіденди"_s},
        };
        QList<EquityLine> lines{
            {1000, 0, u"Залишок на кінець періоду, що передує попередньому періоду (до перерахунку)"_s},
            {1110, 0,
             u"Вплив змін облікової політики, виправлення помилок та вплив переходу на нові та/або переглянуті "
             u"стандарти і тлумачення"_s},
            {1120, 0, u"Скоригований залишок на початок попереднього періоду"_s},
        };
        const auto period = [&](int thousands, int table) {
            // Each movement is taken by value, so the base codes stay as they are for the second
            // call: 205 becomes 1205 in table 0 and then 2205 in table 1.
            for (EquityLine l : movements) {
                l.code += thousands;
                l.table = table;
                lines << l;
            }
        };
        period(1000, 0);
        lines << EquityLine{2000, 1, u"Залишок на кінець попереднього періоду"_s};
        period(2000, 1);
        lines << EquityLine{9990, 1, u"Додаткові статті – усього за додатковими статтями"_s}
              << EquityLine{9999, 1, u"Залишок на кінець звітного періоду"_s};
        // A line without its own finding text is quoted by its caption. The window relies on this
        // too: it indents a line only when the two texts differ, which marks it as standing under
        // a heading.
        for (EquityLine& l : lines)
            if (l.finding.isEmpty())
                l.finding = l.caption;
        return lines;
    }();
    return all;
}

BankFormSpec makeISVK()
{
    BankFormSpec f;
    f.className = u"TfISVK"_s;
    f.caption = u"Звіт про зміни у власному капіталі банку (Звіт про власний капітал)"_s;
    // The positions here are the numbers used by dataSet() and EquityLine::table: 0 for ISVK, 1
    // for ISVK_ADD. Swapping them would send every line's fields to the wrong set.
    f.tables = {u"ISVK"_s, u"ISVK_ADD"_s};
    f.files = {u"Isvk.dbf"_s, u"Isvk.dbt"_s, u"Isvk_add.dbf"_s, u"Isvk_add.dbt"_s};
    f.mergedXml = u"ISVK"_s;
    f.prefix = u"VK"_s;
    for (const EquityLine& l : EquityLines())
        f.lines << BankLine{.code = l.code, .caption = l.caption};
    // The index is 0 for annual or 2 for interim, plus 1 when consolidated; PrintFile computes it
    // that way, so the four titles must keep this order.
    f.titles[0] = u"Звіт про зміни у власному капіталі (Звіт про власний капітал)"_s;
    f.titles[1] = u"Консолідований звіт про зміни у власному капіталі (Звіт про власний капітал)"_s;
    f.titles[2] = u"Проміжний скорочений звіт про зміни у власному капіталі (Звіт про власний капітал)"_s;
    f.titles[3] =
        u"Проміжний скорочений консолідований звіт про зміни у власному капіталі (Звіт про власний капітал)"_s;
    return f;
}

TfISVK::TfISVK(const BankFormSpec& spec, QWidget* parent) : BankStatementWindow(spec, parent) {}

QString TfISVK::PeriodText() const
{
    return dmFinzvitISB().AnnualMode ? u"за %1 рік"_s.arg(ZvitGod)
                                     : u"за %1 квартал %2 року"_s.arg(ZvitKv).arg(ZvitGod);
}

bool TfISVK::HasStatementData()
{
    data::DataSet& previous = Opened(dataSet(0));
    data::DataSet& current = Opened(dataSet(1));
    // Eight cells are tried: four balance lines in columns 3 and 11. One non-null cell is enough,
    // even a zero. Movements alone do not count, but a stored note does.
    for (const auto& [code, table] : DataCells)
        for (const QString& column : {u"03"_s, u"11"_s})
            if (given(table == 0 ? previous : current, vkField(code, column)))
                return true;
    return !StoredText(&previous, u"PRIM"_s).isEmpty();
}

// Wider than HasStatementData: every line and column counts, the X texts and the additional items
// included, though not the notes. With only VK1200_03 filled this is true while HasStatementData
// is false, and that pair of answers is what EquityFindings reports.
bool TfISVK::holdsFigures()
{
    for (const EquityLine& l : EquityLines())
        for (const EquityColumn& c : EquityColumns())
            if (given(Opened(lineSet(l)), vkField(l.code, c.suffix)))
                return true;
    return given(Opened(dataSet(1)), AdditionalMemo);
}

bool TfISVK::IsDataEmpty()
{
    // Asks only whether the first table has a row, without opening it: a closed set counts as
    // empty, and a row with no figures counts as data.
    data::DataSet& ds = dataSet(0);
    return !ds.isActive() || ds.isEmpty();
}

xml::Element TfISVK::WriteToXML(xml::Element Node, bool)
{
    // The row is filed only when the statement holds data, whatever the caller asks.
    MergedRowToXML(*this, spec().mergedXml, Opened(dataSet(0)), &Opened(dataSet(1)), Node, HasStatementData());
    return Node;
}

// ---- carry-over ----

int TfISVK::LoadOldTable(const QString& OldDir, const QString&)
{
    EnsureKey();
    const bool annual = dmFinzvitISB().AnnualMode;
    data::DbfConnection& old = EarlierReport(annual, OldDir);
    // The older table is looked for only in annual mode; when it is present it takes precedence
    // over ISVK and ISVK_ADD in the same folder.
    const bool olderFormat = annual && HasTable(OldDir, u"Vkb3"_s);
    // The statement starts again from its empty template whatever the earlier folder holds.
    data::DataSet& previous = dataSet(0);
    data::DataSet& current = dataSet(1);
    // Both sets are cleared before the earlier folder is tested, so the early returns below leave
    // them without a row. Those returns still give 1, as a full carry-over does.
    emptyRows(previous);
    emptyRows(current);
    // The newer format needs both tables: the balances come from ISVK_ADD, the statement kind and
    // the signers from ISVK.
    if (!olderFormat && !(HasTable(OldDir, u"ISVK_ADD"_s) && HasTable(OldDir, u"ISVK"_s)))
        return 1;
    const auto earlier = OpenQuery(olderFormat ? u"select * from Vkb3"_s : u"select * from ISVK_ADD"_s, old);
    if (earlier->isEmpty())
        return 1;
    earlier->first();
    const auto earlierMain = olderFormat ? nullptr : OpenQuery(u"select * from ISVK"_s, old);
    // In the older format one row holds both balances and signers, so no second query is opened.
    // The reference points into a set owned by one of the two queries, which must both live until
    // the signers are copied.
    data::DataSet& signersFrom = olderFormat ? *earlier : *earlierMain;
    if (!olderFormat && !signersFrom.isEmpty())
        signersFrom.first();
    // The earlier closing balance is both the openings and the closing.
    previous.append();
    current.append();
    // Columns 05 and 07 have no older counterpart and stay unset. The older fields are numbered
    // without gaps from 3, so index 2 copies VKB18_1_5 into column 06 and index 6 copies VKB18_1_9
    // into column 11.
    static const QStringList olderColumns{u"03"_s, u"04"_s, u"06"_s, u"08"_s, u"09"_s, u"10"_s, u"11"_s};
    for (const auto& [target, code] : {std::pair{&previous, 1000}, {&current, 2000}, {&current, 9999}}) {
        if (olderFormat) {
            for (int i = 0; i < olderColumns.size(); ++i)
                CopyFieldValue(*earlier, *target, u"VKB18_1_%1"_s.arg(i + 3), vkField(code, olderColumns[i]));
        } else {
            for (const EquityColumn& c : EquityColumns())
                if (c.amount)
                    CopyFieldValue(*earlier, *target, vkField(9999, c.suffix), vkField(code, c.suffix));
        }
    }
    // ISVK may have no row even though ISVK_ADD has one; the balances are then carried over
    // without the kind and the signers.
    if (!signersFrom.isEmpty())
        for (const QString& n : {u"K_OZN"_s, u"KERIVNYK"_s, u"BUHG"_s, u"VYKON"_s})
            CopyFieldValue(signersFrom, previous, n, n);
    // The period is that of the current report, not copied from the earlier row. It goes into the
    // first set only, and must be set before the post that stores the appended row.
    previous.setValue(u"PERIOD_Y"_s, ZvitGod);
    previous.setValue(u"PERIOD_Q"_s, PeriodQuarter());
    previous.post();
    current.post();
    return 1;
}

// ---- the printout ----

QStringList TfISVK::PrintFile()
{
    EnsureKey();
    data::DataSet& previous = Opened(dataSet(0));
    data::DataSet& current = Opened(dataSet(1));
    // "1" is the consolidated choice of the window's box; any other value, an empty one included,
    // prints the ordinary title.
    const bool consolidated = FirstText(&previous, u"K_OZN"_s) == u"1"_s;
    const QString title = spec().titles[(dmFinzvitISB().AnnualMode ? 0 : 2) + (consolidated ? 1 : 0)];
    // Adds nine values per line, one for each amount column. The values carry no names, so their
    // number and order have to match the places in the layout.
    const auto amounts = [](QVariantList& values, data::DataSet& ds, int code) {
        for (const EquityColumn& c : EquityColumns())
            if (c.amount)
                values << fmt::FormatFloat(u"#,##0"_s, FirstNumber(ds, vkField(code, c.suffix)));
    };
    // The first part takes the title, the period and the 16 lines of table 0, which makes 2 + 16 ×
    // 9 = 146 values. The second takes 16 lines, the additional items, the notes, the date and
    // three signers: 144 + 6 = 150.
    QVariantList first{title, PeriodText()};
    QVariantList second;
    for (const EquityLine& l : EquityLines()) {
        if (l.code == 9990)
            second << TextToRtf(FirstText(&current, AdditionalMemo)); // a brace of the user's cannot break the document
        amounts(l.table == 0 ? first : second, lineSet(l), l.code);
    }
    const QString notes = StoredText(&previous, u"PRIM"_s);
    // Without notes an empty paragraph still fills the place, so the values after it do not shift.
    // The RTF control words stay outside TextToRtf, which is applied to the user's text alone.
    second << (notes.isEmpty() ? u"\\pard\\par"_s : u"\\pard\\qj Примітки: "_s + TextToRtf(notes) + u"\\par\\par"_s)
           << FirstText(&previous, u"DATE"_s) << TextToRtf(StoredText(&previous, u"KERIVNYK"_s))
           << TextToRtf(StoredText(&previous, u"VYKON"_s)) << TextToRtf(StoredText(&previous, u"BUHG"_s));
    QStringList one;
    LayoutISVKEquity(one);
    QStringList two;
    LayoutISVKEquityPart2(two);
    return {layout::fill(one, first), layout::fill(two, second)};
}

// ---- the check ----

QStringList TfISVK::EquityFindings()
{
    data::DataSet& previous = Opened(dataSet(0));
    data::DataSet& current = Opened(dataSet(1));
    QStringList findings;
    // Taken once, since two findings depend on it: the approval date is demanded only of a
    // statement that holds data, and the last finding appears only when there is none.
    const bool data = HasStatementData();
    if (data && FirstText(&previous, u"DATE"_s).isEmpty())
        findings << u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s;
    // Column X and the additional items are validated as stored: a blank after the last ";" is
    // no ";" at the end, and a blank after the last number is no trailing comma.
    for (const EquityLine& l : EquityLines()) {
        const QString text = StoredText(&lineSet(l), vkField(l.code, u"0X"_s));
        if (!text.isEmpty() && !CheckNumberList(text))
            findings << u"   Поле \""_s + l.finding
                            + u"\" (стовпчик \"показники щодо додаткових статей власного капіталу\" (Х) ) невірно "
                              u"заповнене. Показники щодо додаткових статей власного капіталу (значення показників у "
                              u"кількості доданих статей власного капіталу, перелічені через кому «,» в порядку "
                              u"додавання статей у відповідному реквізиті Звіту про фінансовий стан банку)"_s;
    }
    if (const QString items = StoredText(&current, AdditionalMemo); !items.isEmpty() && !CheckAdditionalItemsVK(items))
        findings << u"   Поле \""_s + AdditionalCaption + u"\" (VK9990) невірно заповнене. "_s
                        + u"Для кожної доданої статті зазначається назва статті, після символу двокрапки «:» "
                          u"розподілені символом коми «,»значення показників у відповідній кількості та "
                          u"послідовності (як передбачено для розкриття статей власного капіталу та за додатковими "
                          u"статтями власного капіталу); кожну додану статтю з показниками має завершувати символ "
                          u"крапка з комою «;»"_s;
    // Figures the data test leaves out of Report.xml are not left out in silence.
    if (!data && holdsFigures())
        findings << u"   Звіт не заповнено (немає залишків рядків 1000, 1120, 2000 і 9999 у стовпчиках 3 і 11 та "
                    u"приміток), тому його показники не будуть записані у файл звіту"_s;
    return findings;
}

bool TfISVK::Check()
{
    EnsureKey();
    const QString header = spec().titles[dmFinzvitISB().AnnualMode ? 0 : 2];
    const QStringList findings = EquityFindings();
    TfWrongs* wrongs = fWrongs();
    // With a findings window the result is whatever writeBlock answers; without one the check
    // passes only when there are no findings.
    return wrongs ? wrongs->writeBlock(header, findings, false) : findings.isEmpty();
}

// ---- the window ----

void TfISVK::buildWindow()
{
    // Indexed by EquityLine::table, so the order has to follow the spec's tables.
    const QString sets[2]{u"adodsISVK"_s, u"adodsISVK_ADD"_s};
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvitISB()));
    // Kept after the builder is gone, because showEvent finds the header and period labels through
    // it by name. Both labels are created without text here.
    equityView_ = &builder.view();
    auto* layout = new QVBoxLayout(this);
    const QList<Control> top{{.kind = Kind::Choice,
                              .field = u"K_OZN"_s,
                              .readOnly = true,
                              .choices = {{u"1"_s, u"Консолідований"_s}, {u"2"_s, u"Звичайний"_s}},
                              .width = 200},
                             {.kind = Kind::Heading, .name = ISVKHeaderLabel},
                             {.kind = Kind::Label, .name = ISVKPeriodLabel},
                             {.kind = Kind::Label, .label = u"(тис.грн.)"_s, .name = u"lblUnits"_s}};
    builder.addControls(*layout, top, sets[0], this);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    const QList<EquityColumn>& columns = EquityColumns();
    // Spans grid columns 2 to 9, that is 03 to 08, X and 09; columns 10 and 11 stay outside this
    // heading.
    grid->addWidget(new QLabel(u"Належить власникам банку"_s, page), 0, 2, 1, 8, Qt::AlignCenter);
    const auto head = [&](const QString& text, const QString& number, int column) {
        auto* l = new QLabel(text, page);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 1, column);
        grid->addWidget(new QLabel(number, page), 2, column, Qt::AlignCenter);
    };
    head(u"Найменування статті"_s, u"1"_s, 0);
    head(u"При- мітки"_s, u"2"_s, 1);
    // The number comes from the suffix, so "03" is shown as 3. The first two grid columns hold the
    // caption and the line code, hence the offset of 2.
    for (int c = 0; c < columns.size(); ++c)
        head(columns[c].caption, columns[c].amount ? QString::number(columns[c].suffix.toInt()) : u"X"_s, c + 2);
    // Rows 0 to 2 hold the headings. The counter is advanced by hand because a line may take extra
    // rows for its heading or for the memo.
    int row = 3;
    for (const EquityLine& l : EquityLines()) {
        const QString& set = sets[l.table];
        if (!l.heading.isEmpty())
            grid->addWidget(new QLabel(l.heading, page), row++, 0, 1, 2);
        // The memo goes above its total line and spans all 12 grid columns: caption, code and the
        // ten of the statement.
        if (l.code == 9990) {
            grid->addWidget(new QLabel(AdditionalCaption, page), row++, 0, 1, 12);
            QWidget* memo = builder.control(
                {.kind = Kind::Memo,
                 .field = AdditionalMemo,
                 .hint = u"Для кожної доданої статті зазначається назва статті, після символу двокрапки «:» "
                         u"розподілені символом коми «,» значення показників у відповідній кількості та "
                         u"послідовності (як передбачено для розкриття статей власного капіталу та за додатковими "
                         u"статтями власного капіталу); кожну додану статтю з показниками має завершувати символ "
                         u"крапка з комою «;»"_s},
                set, page);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(memo))
                edit->setMaximumHeight(3 * edit->fontMetrics().height() + 12);
            grid->addWidget(memo, row++, 0, 1, 12);
        }
        auto* caption = new QLabel(l.finding != l.caption ? u"  "_s + l.caption : l.caption, page);
        caption->setWordWrap(true);
        caption->setMinimumWidth(300);
        grid->addWidget(caption, row, 0);
        auto* code = new QLineEdit(QString::number(l.code), page);
        code->setObjectName(u"edtCode%1"_s.arg(l.code));
        code->setReadOnly(true);
        // The code is shown for reading only; without focus, tabbing passes straight on to the
        // figures.
        code->setFocusPolicy(Qt::NoFocus);
        code->setFixedWidth(46);
        grid->addWidget(code, row, 1);
        for (int c = 0; c < columns.size(); ++c) {
            QWidget* box = builder.control(
                {.kind = columns[c].amount ? Kind::Number : Kind::Edit, .field = vkField(l.code, columns[c].suffix)},
                set, page);
            box->setFixedWidth(100);
            grid->addWidget(box, row, c + 2);
        }
        ++row;
    }
    // The page was created without a parent; the scroll area takes ownership here, once the grid
    // is filled.
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    AddBankWindowFoot(builder, *layout, sets[0], *this, [this] { accept(); });
    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(1400, 900));
}

void TfISVK::showEvent(QShowEvent* e)
{
    BankStatementWindow::showEvent(e);
    // The labels are set at each show rather than when the window is built, so they follow the
    // mode and period in force at that moment. Without a built view there is nothing to fill.
    if (!equityView_)
        return;
    const bool annual = dmFinzvitISB().AnnualMode;
    if (auto* header = equityView_->widgetAs<QLabel>(ISVKHeaderLabel))
        header->setText(annual ? spec().titles[0]
                               : u"Проміжний скорочений про зміни у власному капіталі (Звіт про власний капітал)"_s);
    if (auto* period = equityView_->widgetAs<QLabel>(ISVKPeriodLabel))
        period->setText(PeriodText());
}

} // namespace vz::smallbank
