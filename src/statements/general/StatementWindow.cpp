/*
 * Shows one financial statement, or the two sheets of the balance, for entry as described by a
 * specification, and fills it from an earlier report. The controls are built at the first show and
 * bound to datasets found by table name, and the load works on those same datasets. Confirming the
 * balance also writes its signers' names into the other statements of the set. The transition
 * column of the balance follows one switch, which enables its boxes and, on the user's choice,
 * empties its fields.
 */
#include "statements/general/StatementWindow.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

using form::Control;
using form::Kind;

const QString IssuerBox = u"edtEdrpou"_s;
const QString PeriodLabel = u"lblPeriod"_s;
const QString Fill00 = u"FILL_00"_s;

// Room of the line captions and of the value boxes; statements of many columns take narrower boxes
// so that the widest fits the screen.
constexpr int CaptionWidth = 230;
constexpr int NarrowCaption = 190;
constexpr int CodeWidth = 46;
constexpr int WideCell = 110;
constexpr int NarrowCell = 88;
constexpr int WindowHeight = 960;

// The datasets are named after their tables, so Bp73_a is reached as adodsBp73_a.
QString dataSetName(const QString& table)
{
    return u"adods"_s + table;
}

bool isBalanceSheet(Sheet sheet)
{
    return sheet == Sheet::Assets || sheet == Sheet::Liabilities;
}

QString sideHeader(Sheet sheet)
{
    switch (sheet) {
    case Sheet::Assets:
        return u"Актив"_s;
    case Sheet::Liabilities:
        return u"Пасив"_s;
    default:
        return u"Стаття"_s;
    }
}

// A closed dataset counts as having no row, and so does an open one that stands on no record.
bool hasRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

// The field holds something: a value that does not read as blank.
bool filled(data::DataSet& ds, const QString& field)
{
    if (!hasRow(ds))
        return false;
    const auto f = ds.findField(field);
    return f && !f->isNull() && !f->asString().trimmed().isEmpty();
}

// The new row takes the earlier row's value of a field both have (an empty value stays empty).
void copyField(data::DataSet& earlier, data::DataSet& current, const QString& field)
{
    const auto from = earlier.findField(field);
    const auto to = current.findField(field);
    if (from && to)
        to->setValue(from->value());
}

// Does nothing when the table lacks the field, so the caller need not know which statement has it.
void setWhenPresent(data::DataSet& ds, const QString& field, const QVariant& value)
{
    if (const auto f = ds.findField(field))
        f->setValue(value);
}

void openWhenClosed(data::DataSet& ds)
{
    if (!ds.isActive())
        ds.open();
}

} // namespace

// Only the name and the caption are set here; the controls wait for the first show, and until then
// view_ is null.
StatementWindow::StatementWindow(const StatementWindowSpec& spec, QWidget* parent) : tBaseForm(parent), spec_(spec)
{
    setObjectName(spec_.className);
    setWindowTitle(spec_.caption);
}

StatementWindow::~StatementWindow() = default;

// The first sheet alone decides. The emptiness test has to stay in front, because first() may not
// be called on an empty list.
bool StatementWindow::isBalance() const
{
    return !spec_.sheets.isEmpty() && isBalanceSheet(spec_.sheets.first());
}

data::DataSet& StatementWindow::dataSetOf(const QString& table) const
{
    return *dmFinzvit73().ds(dataSetName(table));
}

// The tables come in the order of spec_.sheets, and LoadOldTable relies on this when it pairs both
// lists by index.
QStringList StatementWindow::mainTables() const
{
    QStringList out;
    for (Sheet s : spec_.sheets)
        out << tableName(s, spec_.consolidated);
    return out;
}

// ---- the window ----

QWidget* StatementWindow::linesTable(form::FormBuilder& builder, const StatementForm& form, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(u"scroll"_s + tableName(form.sheet, form.consolidated));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Five or more value columns switch the whole grid to boxes of 88 and captions of 190 instead
    // of 110 and 230. The same choice selects the smaller header type below.
    const int cellWidth = form.columns.size() > 4 ? NarrowCell : WideCell;
    // Lines that name no table of their own are bound to this one.
    const QString mainTable = form.tables.isEmpty() ? tableName(form.sheet, form.consolidated) : form.tables.first();

    // Headers go into grid row 0, which is why the statement lines start at row 1.
    auto header = [&](const QString& text, int column) {
        auto* l = new QLabel(text, page);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        // The narrow columns' long words fit in a smaller type.
        if (cellWidth == NarrowCell)
            f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
        grid->addWidget(l, 0, column);
        return l;
    };
    header(sideHeader(form.sheet), 0)->setMinimumWidth(cellWidth == NarrowCell ? NarrowCaption : CaptionWidth);
    header(u"Код рядка"_s, 1)->setFixedWidth(CodeWidth + 14);
    for (int c = 0; c < form.columns.size(); ++c) {
        QLabel* l = header(form.columns[c].header, 2 + c);
        // A column is as wide as its boxes, or as the longest word of its header.
        int word = 0;
        // Measured after the header has its final font. With boxes of 88, a longest word of 100
        // makes the column 104 wide; with boxes of 110 the same word changes nothing. The boxes
        // themselves keep their fixed width.
        for (const QString& w : l->text().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
            word = qMax(word, l->fontMetrics().horizontalAdvance(w) + 4);
        l->setMinimumWidth(qMax(cellWidth, word));
    }

    int row = 1;
    for (const StatementLine& line : form.lines) {
        auto* caption = new QLabel(line.caption, page);
        caption->setWordWrap(true);
        caption->setIndent(line.indent * 3);
        if (line.bold || line.heading) {
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
        }
        // A line without a code is a caption across the whole grid, six cells wide for a form of
        // four columns. It advances the row itself, because continue skips the increment at the
        // end of the loop.
        if (line.code == 0) {
            grid->addWidget(caption, row++, 0, 1, 2 + int(form.columns.size()));
            continue;
        }
        caption->setObjectName(u"lblLine%1"_s.arg(line.code));
        grid->addWidget(caption, row, 0);
        auto* code = new QLineEdit(QString::number(line.code), page);
        code->setObjectName(u"edtCode%1"_s.arg(line.code));
        code->setReadOnly(true);
        // Keeps the code out of the tab order, so the keyboard moves from one value box to the
        // next.
        code->setFocusPolicy(Qt::NoFocus);
        code->setAlignment(Qt::AlignCenter);
        code->setFixedWidth(CodeWidth);
        grid->addWidget(code, row, 1, Qt::AlignCenter);
        for (int c = 0; c < form.columns.size(); ++c) {
            const int suffix = form.columns[c].suffix;
            // A crossed-out cell gets a label and no box, so nothing can be typed into its field
            // from here.
            if (!line.hasCell(suffix)) {
                // The cell the form crosses out shows its letter.
                auto* cross = new QLabel(line.crossAt(suffix), page);
                cross->setAlignment(Qt::AlignCenter);
                grid->addWidget(cross, row, 2 + c);
                continue;
            }
            const QString table = line.table.isEmpty() ? mainTable : line.table;
            QWidget* box = builder.control({.kind = Kind::Number,
                                            .field = valueField(form.sheet, line.code, suffix),
                                            .dataSet = dataSetName(table)},
                                           dataSetName(mainTable), page);
            box->setFixedWidth(cellWidth);
            grid->addWidget(box, row, 2 + c);
            // Suffix 0 is the transition column. This method runs once for each balance sheet, so
            // the list collects the boxes of both and one switch governs them together.
            if (isBalanceSheet(form.sheet) && suffix == 0)
                transitionBoxes_ << box;
        }
        ++row;
    }
    // The row counter now stands one past the last line. Giving that empty row the spare height
    // keeps the lines together at the top, and the captions take the spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    scroll->setWidget(page);
    // As wide as the lines want, so that only a statement wider than the screen scrolls sideways.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // A page wanting 1500 with a scroll bar of 16 asks for 1520. If the screen has room for 1366,
    // the minimum is held to 1342 and the rest is reached by scrolling.
    scroll->setMinimumWidth(
        qMin(page->sizeHint().width() + bar + 4, form::FormBuilder::screenRoom(*this).width() - 24));
    return scroll;
}

void StatementWindow::buildWindow()
{
    const bool balance = isBalance();
    // Heading and footer fields belong to the first sheet's dataset, so for the balance the codes,
    // notes and signers are kept in the assets row. The specification must name at least one
    // sheet.
    const QString mainSet = dataSetName(tableName(spec_.sheets.first(), spec_.consolidated));

    // The issuer box has no field; FormShow puts its text in.
    QList<Control> codes{
        {.kind = Kind::Date, .field = u"DATE"_s, .label = u"Дата"_s, .width = 160},
        {.kind = Kind::Edit, .label = u"за ЄДРПОУ"_s, .readOnly = true, .name = IssuerBox, .width = 160},
    };
    if (balance)
        codes += QList<Control>{
            {.kind = Kind::Edit, .field = u"KATOTTG"_s, .label = u"за КАТОТТГ"_s, .width = 220},
            {.kind = Kind::Edit, .field = u"KOPFG"_s, .label = u"за КОПФГ"_s, .width = 160},
            {.kind = Kind::Edit, .field = u"KVED"_s, .label = u"за КВЕД"_s, .width = 160},
            {.kind = Kind::Number,
             .field = u"BP_CHISP"_s,
             .label = u"Середня кількість працівників, осіб"_s,
             .width = 160},
            {.kind = Kind::Choice,
             .field = u"FST_OZN"_s,
             .label = u"Складено за"_s,
             .choices = {{u"1"_s, u"положеннями (стандартами) бухгалтерського обліку"_s},
                         {u"2"_s, u"міжнародними стандартами фінансової звітності"_s}},
             .width = 420},
            {.kind = Kind::Date,
             .field = u"DATE_00"_s,
             .label = u"Дата переходу на міжнародні стандарти фінансової звітності"_s,
             .width = 160},
            {.kind = Kind::Choice,
             .field = Fill00,
             .label = u"Заповнювати дані на дату переходу на міжнародні стандарти фінансової звітності"_s,
             .choices = {{u"0"_s, u"ні"_s}, {u"1"_s, u"так"_s}},
             .width = 100},
        };
    // The balance is drawn up on a date, which is edited as DATE1. The other statements cover a
    // period, shown in a label that stays without text until FormShow fills it.
    const Control period = balance
        ? Control{.kind = Kind::Row,
                  .name = u"rowPeriod"_s,
                  .controls = {{.kind = Kind::Date, .field = u"DATE1"_s, .label = u"на"_s, .width = 160}}}
        : Control{.kind = Kind::Label, .name = PeriodLabel};
    const QList<Control> top{
        {.kind = Kind::Group, .label = u"КОДИ"_s, .name = u"gbCodes"_s, .controls = codes},
        {.kind = Kind::Heading, .label = spec_.caption, .name = u"lblTitle"_s},
        period,
        {.kind = Kind::Row,
         .name = u"rowForm"_s,
         .controls = {{.kind = Kind::Label, .label = u"Форма №"_s + spec_.formNumber, .name = u"lblFormNumber"_s},
                      {.kind = Kind::Label, .label = u"Код за ДКУД "_s + spec_.formCode, .name = u"lblFormCode"_s}}},
    };
    const QList<Control> bottom{
        {.kind = Kind::Memo, .field = u"PRIM"_s, .label = u"Примітки"_s},
        {.kind = Kind::Edit, .field = u"KERIVNYK"_s, .label = u"Керівник"_s},
        {.kind = Kind::Edit, .field = u"BUHG"_s, .label = u"Головний бухгалтер"_s},
    };

    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvit73()));
    // Has to be set before the lookups below. FormShow and showTransitionColumn also take a null
    // view_ to mean that nothing is built yet.
    view_ = &builder.view();
    auto* layout = new QVBoxLayout(this);
    builder.addControls(*layout, top, mainSet, this);
    // The short texts of the heading keep to one line; the codes block keeps its height.
    for (const QString& name : {u"lblFILL_00"_s, PeriodLabel, u"lblFormNumber"_s, u"lblFormCode"_s})
        if (auto* label = findChild<QLabel*>(name))
            label->setWordWrap(false);
    if (auto* label = findChild<QLabel*>(PeriodLabel))
        label->setAlignment(Qt::AlignCenter);
    QWidget* lines = nullptr;
    if (balance) {
        auto* pages = new QTabWidget(this);
        pages->setObjectName(u"pcBalance"_s);
        const QStringList names{u"Актив"_s, u"Пасив"_s};
        // value() gives an empty title for an index beyond the two names, where operator[] would
        // be out of range.
        for (int i = 0; i < spec_.sheets.size(); ++i)
            pages->addTab(linesTable(builder, statementForm(spec_.sheets[i], spec_.consolidated), pages),
                          names.value(i));
        lines = pages;
    } else {
        lines = linesTable(builder, statementForm(spec_.sheets.first(), spec_.consolidated), this);
    }
    // The lines take the height the rest of the window leaves, and scroll.
    lines->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    layout->addWidget(lines, 1);
    builder.addControls(*layout, bottom, mainSet, this);
    // Four text lines and a small margin, so that the notes do not take height from the statement
    // lines.
    if (auto* memo = view_->widgetAs<QPlainTextEdit>(u"PRIM"_s))
        memo->setMaximumHeight(4 * memo->fontMetrics().height() + 12);
    layout->addLayout(builder.buttons({.okButton = spec_.okButton}, {.ok = [this] { Button1Click(); }}, this));

    if (balance) {
        view_->on(Fill00, [this] { dbcbeFill_00Change(); });
        // Whatever puts a value into the switch (a row loaded, the user) enables or disables the
        // column; only the user's choice empties it.
        if (auto* box = view_->widgetAs<QComboBox>(Fill00))
            connect(box, &QComboBox::currentIndexChanged, this, [this] { showTransitionColumn(false); });
        // The connection above reports later changes only, so the state for the value already in
        // the switch is set here.
        showTransitionColumn(false);
    }

    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(0, WindowHeight));
}

void StatementWindow::showEvent(QShowEvent* e)
{
    // Must run before FormShow, which returns at once while view_ is null.
    tBaseForm::showEvent(e); // builds the window the first time
    FormShow();
}

// Runs at every show and not just the first, so the issuer and the period follow a selection
// changed in between.
void StatementWindow::FormShow()
{
    if (!view_)
        return;
    if (auto* code = view_->widgetAs<QLineEdit>(IssuerBox)) {
        // The current selection has priority; the window's own Edrpou is used when the selection
        // is blank.
        const QString selected = Selection::instance().edrpou.trimmed();
        code->setText(selected.isEmpty() ? Edrpou : selected);
    }
    if (auto* period = view_->widgetAs<QLabel>(PeriodLabel))
        period->setText(u"за "_s + dmFinzvit73().GetPeriod(ZvitGod, ZvitKv));
}

// ---- the transition column ----

void StatementWindow::showTransitionColumn(bool clear)
{
    const auto* box = view_ ? view_->widgetAs<QComboBox>(Fill00) : nullptr;
    // The column is on only for the choice with data 1. No window yet, no switch, nothing chosen
    // and the choice 0 all count as off.
    const bool on = box && box->currentIndex() >= 0 && box->currentData().toString().trimmed() == u"1";
    if (clear && !on)
        for (Sheet s : spec_.sheets) {
            data::DataSet& ds = dataSetOf(tableName(s, spec_.consolidated));
            for (const ValueFieldRef& f : valueFields(s, spec_.consolidated)) {
                // Fields that are already empty are passed over, so a dataset with nothing to
                // clear is not put into edit mode.
                if (f.suffix != 0 || !filled(ds, f.field))
                    continue;
                ds.edit();
                ds.setValue(f.field, QVariant());
            }
        }
    // The guarded pointers turn null when a box is destroyed, hence the test before use.
    for (const QPointer<QWidget>& w : transitionBoxes_)
        if (w)
            w->setEnabled(on);
}

void StatementWindow::dbcbeFill_00Change()
{
    showTransitionColumn(true);
}

// ---- "Ok" ----

void StatementWindow::copyNamesToStatements()
{
    // Both names are read before any statement is written. A balance without a row gives empty
    // names, and these are written in the same way.
    data::DataSet& balance = dataSetOf(tableName(Sheet::Assets, spec_.consolidated));
    const QString head = hasRow(balance) ? balance.value(u"KERIVNYK"_s).toString() : QString();
    const QString accountant = hasRow(balance) ? balance.value(u"BUHG"_s).toString() : QString();
    auto names = [&](data::DataSet& ds) {
        ds.edit(); // an empty statement gets its row
        ds.setValue(u"KERIVNYK"_s, head);
        ds.setValue(u"BUHG"_s, accountant);
        ds.post();
    };
    // The results statement takes the names without a condition, so it has a row afterwards even
    // if nothing was entered in it.
    data::DataSet& results = dataSetOf(tableName(Sheet::Results, spec_.consolidated));
    openWhenClosed(results);
    names(results);
    // A cash-flow or equity statement takes the names only once it has its date.
    for (Sheet s : {Sheet::DirectCashFlow, Sheet::IndirectCashFlow, Sheet::Equity}) {
        data::DataSet& ds = dataSetOf(tableName(s, spec_.consolidated));
        openWhenClosed(ds);
        if (filled(ds, u"DATE"_s))
            names(ds);
    }
}

void StatementWindow::Button1Click()
{
    // The names go out from the balance only; confirming another statement leaves the rest of the
    // set as it is.
    if (isBalance())
        copyNamesToStatements();
    accept();
}

// ---- template copies and carry-over ----

bool StatementWindow::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    // Only the value 1 overwrites existing files. The outcome of a copy does not reach the result,
    // which is why LoadOldTable deletes leftover rows itself.
    for (const QString& file : spec_.files)
        Folders::myCopyFile(file, SourceDir, Target, Overwrite == 1);
    return true;
}

// Fills the current row without posting it. The caller must have appended that row and posts it
// once the heading fields are in as well.
void StatementWindow::carryTable(const StatementForm& form, data::DataSet& earlier, data::DataSet& current, bool annual)
{
    // The first quarter takes over nothing unless the specification sets firstQuarter: ZvitKv 1
    // without it gives an empty list, while ZvitKv 2 uses the quarterly moves.
    const QList<ColumnMove>& moves = annual
        ? spec_.carry.annual
        : (ZvitKv != 1 || spec_.carry.firstQuarter ? spec_.carry.quarterly : QList<ColumnMove>{});
    // The transition column moves only with a transition date; the liabilities read it from the new
    // assets row, which has just taken it.
    data::DataSet& assets =
        form.sheet == Sheet::Liabilities ? dataSetOf(tableName(Sheet::Assets, spec_.consolidated)) : earlier;
    // For the liabilities this holds only if the assets come first in spec_.sheets, because
    // LoadOldTable copies DATE_00 while handling the first sheet.
    const bool transition = filled(assets, u"DATE_00"_s);
    // A code that occurs on several lines is listed once, so its fields are carried once per move.
    QList<int> codes;
    for (const StatementLine& line : form.lines)
        if (line.code != 0 && !codes.contains(line.code))
            codes << line.code;

    // Sources are read from the earlier row only, so no move sees what another has written. When
    // two moves share a target, the later one wins.
    for (const ColumnMove& m : moves) {
        if (m.transitionOnly && !transition)
            continue;
        QList<std::pair<int, int>> columns{{m.from, m.to}};
        // A negative source column means the whole line: every column of the form is carried onto
        // itself and m.to is ignored.
        if (m.from < 0) {
            columns.clear();
            for (const StatementColumn& c : form.columns)
                columns.append({c.suffix, c.suffix});
        }
        for (const auto& [from, to] : columns)
            for (int line : m.lines.isEmpty() ? codes : m.lines) {
                if (m.except.contains(line))
                    continue;
                // For the balance, a move from 4 to 3 puts BP1300_04 of the earlier row into
                // BP1300_03 of the new one. A non-zero fromLine makes all target lines of the move
                // read that single line.
                const auto source = earlier.findField(valueField(form.sheet, m.fromLine ? m.fromLine : line, from));
                const auto target = current.findField(valueField(form.sheet, line, to));
                // A field absent on either side is skipped, so tables of different structure can
                // be carried. An empty value is copied too.
                if (source && target)
                    target->setValue(source->value());
            }
    }
}

int StatementWindow::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    const bool annual = dmFinzvit73().AnnualMode;
    // The statement is emptied first, whatever the earlier report holds.
    const QStringList tables = mainTables();
    // The datasets are closed before the template files are copied over their tables, and opened
    // again in the loop below.
    for (const QString& t : tables)
        dataSetOf(t).close();
    CopyEmptyTableRik(Folders::GetTemplatesPath(annual ? u"Annual/854"_s : u"Quarter"_s), ReportDir, 1);
    for (const QString& t : tables) {
        data::DataSet& ds = dataSetOf(t);
        ds.open();
        // A folder without the templates keeps its files: the rows go from the statement all the same.
        while (!ds.isEmpty()) {
            ds.first();
            ds.deleteRecord();
        }
    }

    // The earlier report is read through a connection of its own, the annual or the quarterly one,
    // apart from the current statement.
    data::DbfConnection& old = annual ? *dmAnnual().adocOldRik : *dmQuarter().adocOldKvartal;
    const files::Path oldFolder = files::toPath(OldDir);
    // A connection already open on this folder is kept; it is reopened only when closed or
    // pointing elsewhere.
    if (old.folder() != oldFolder || !old.isOpen()) {
        DataModule& module = annual ? static_cast<DataModule&>(dmAnnual()) : static_cast<DataModule&>(dmQuarter());
        module.openFolder(old, oldFolder);
    }

    for (int i = 0; i < spec_.sheets.size(); ++i) {
        const Sheet sheet = spec_.sheets[i];
        const QString table = tables[i];
        if (!files::existsNoCase(oldFolder, table + u".dbf"_s))
            break; // no earlier statement: this one stays empty
        data::DataSet earlier(u"adodsOldTable"_s);
        earlier.setConnection(&old);
        earlier.setCommandText(u"select * from "_s + table);
        earlier.open();
        // Stops the whole loop, not just this sheet: without an earlier assets row the liabilities
        // are not carried either, while sheets already posted stay.
        if (earlier.isEmpty())
            break;
        data::DataSet& current = dataSetOf(table);
        // carryTable and the heading fields below write into this new row, and post() at the end
        // of the pass stores it.
        current.append();
        carryTable(statementForm(sheet, spec_.consolidated), earlier, current, annual);
        // Signers, codes and dates are heading fields kept with the first sheet, so the
        // liabilities receive line values only.
        if (i == 0) {
            const QStringList names = isBalanceSheet(sheet)
                ? QStringList{u"KERIVNYK"_s, u"BUHG"_s,     u"DATE_00"_s, u"KATOTTG"_s, u"KOPFG"_s,
                              u"KVED"_s,     u"KERIVNYK"_s, u"BUHG"_s,    u"BP_CHISP"_s}
                : QStringList{u"KERIVNYK"_s, u"BUHG"_s};
            for (const QString& f : names)
                copyField(earlier, current, f);
            // The annual report opens the year after the earlier one closed.
            if (annual && filled(earlier, u"DATE"_s)) {
                // With ZvitGod 2024, DATE becomes 1 January 2025 and DATE1 of the balance 31
                // December 2024. Without a date in the earlier statement neither is set here.
                setWhenPresent(current, u"DATE"_s, QDate(ZvitGod + 1, 1, 1));
                if (isBalanceSheet(sheet))
                    setWhenPresent(current, u"DATE1"_s, QDate(ZvitGod, 12, 31));
            }
        }
        current.post();
    }
    // The result is 1 as well when no earlier statement was found and the current one was merely
    // emptied.
    return 1;
}

} // namespace vz::finzvit
