/*
 * Runs the window and data of one bank financial statement from a BankFormSpec, which supplies its
 * tables, lines, titles, maps of older fields and print layout. The figures live in data sets of
 * the shared module dmFinzvitISB(), so the statements can reach each other's rows. Reading opens
 * those sets and may fill an empty statement from older tables; carry-over turns an earlier
 * report's figures into the previous-period column; saving settles the period and the consolidated
 * flag before writing. XML, printout and checks then read the stored first row. The balance leads
 * the set: as its window closes, it hands its flag, and on Ok the signers too, to the other
 * statements.
 */
#include "statements/small_bank/BankStatementWindow.h"

#include "statements/small_bank/StatementFormSupport.h"
#include "statements/small_bank/uISPrym.h"
#include "statements/small_bank/uISVK.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/StatementContainer.h"
#include "framework/sections/Validators.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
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

// buildWindow creates the two labels under these names and FormShow finds them again by the same
// names.
const QString PeriodLabel = u"lblPeriod"_s;
const QString HeaderLabel = u"lblHeader"_s;
// What the balance hands to the other statements of the set.
const QStringList HandedOver{u"KERIVNYK"_s, u"BUHG"_s, u"DATE"_s, u"VYKON"_s, u"K_OZN"_s};

// The one row in edit state: an empty table gets it.
data::DataSet& editRow(data::DataSet& ds)
{
    Opened(ds);
    if (ds.isEmpty()) {
        ds.append();
    } else {
        ds.first();
        // edit() is called from Browse only, so a row already being edited or inserted keeps its
        // pending values. Callers end the edit with PostRow.
        if (ds.state() == data::DataSet::State::Browse)
            ds.edit();
    }
    return ds;
}

// Gives 1 for consolidated and 2 for ordinary. Blank or non-numeric text becomes 0, which is why
// callers test against both 1 and 2 before trusting the flag.
int consolidatedFlag(data::DataSet& ds)
{
    return FirstText(&ds, u"K_OZN"_s).toInt();
}

// Lets the same code serve tables with and without the field: a missing one is passed over. The
// row must already be in edit or insert state.
void setWhenPresent(data::DataSet& ds, const QString& field, const QVariant& value)
{
    if (const auto f = ds.findField(field))
        f->setValue(value);
}

// Copies a field only when both sets have it, so tables of different editions can share one list
// of names. The target row must already accept edits.
void copyByName(data::DataSet& from, data::DataSet& to, const QStringList& names)
{
    for (const QString& n : names) {
        const auto s = from.findField(n);
        const auto t = to.findField(n);
        if (s && t)
            t->setValue(s->value());
    }
}

// The set's name is the prefix plus the table, so ISBB is looked up as adodsISBB. Callers test the
// result for null.
data::DataSet* bankSet(const QString& table)
{
    return dmFinzvitISB().ds(u"adods"_s + table);
}

} // namespace

// No controls are made here. buildWindow makes them at the first show, and until then view_ stays
// null.
BankStatementWindow::BankStatementWindow(const BankFormSpec& spec, QWidget* parent) : tBaseForm(parent), spec_(spec)
{
    setObjectName(spec_.className);
    setWindowTitle(spec_.caption);
}

BankStatementWindow::~BankStatementWindow() = default;

// Throws instead of returning null, so the other methods can use the reference without a test.
// Table 0 holds the statement's main row.
data::DataSet& BankStatementWindow::dataSet(int table) const
{
    data::DataSet* ds = bankSet(spec_.tables.value(table));
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності банку не має набору даних adods"_s
                            + spec_.tables.value(table));
    return *ds;
}

// An annual report counts as quarter 4, whatever ZvitKv holds.
int BankStatementWindow::PeriodQuarter() const
{
    return dmFinzvitISB().AnnualMode ? 4 : ZvitKv;
}

QString BankStatementWindow::BalanceDate() const
{
    static const char* const days[] = {"31.12.", "31.03.", "30.06.", "30.09."};
    // Quarters 1 to 3 pick their own entry and any other value falls back to the year end. Quarter
    // 2 of 2024 gives 30.06.2024, while annual mode gives quarter 4 and so 31.12.2024.
    const int q = PeriodQuarter();
    return QString::fromLatin1(q >= 1 && q <= 3 ? days[q] : days[0]) + QString::number(ZvitGod);
}

QString BankStatementWindow::Title() const
{
    const bool consolidated = FirstText(&dataSet(), u"K_OZN"_s) == u"1"_s;
    // Titles lie in pairs, annual first and interim second, with the ordinary title before the
    // consolidated one. A consolidated quarterly statement takes 2 + 1 = 3, and a blank flag
    // counts as ordinary.
    return spec_.titles[(dmFinzvitISB().AnnualMode ? 0 : 2) + (consolidated ? 1 : 0)];
}

QString BankStatementWindow::PeriodText(bool printed) const
{
    const bool annual = dmFinzvitISB().AnnualMode;
    const QString year = QString::number(ZvitGod);
    // A balance states a date and the other statements a span of time. The printed switch changes
    // only the interim balance: for quarter 1 of 2024 the window shows "на 31.03.2024" and the
    // printout adds "року".
    if (spec_.balance)
        return annual ? u"на 31.12."_s + year + u" року"_s
                      : u"на "_s + BalanceDate() + (printed ? u" року"_s : QString());
    return annual ? u"за "_s + year + u" рік"_s : u"за %1 квартал %2 року"_s.arg(ZvitKv).arg(year);
}

// ---- reading ----

void BankStatementWindow::fillFromOlder(data::DataSet& older, const QList<OlderPair>& map, data::DataSet& current,
                                        bool carried)
{
    older.first();
    // On carry-over the older reporting column lands in column 4, the previous period, and column
    // 3 stays free for new figures. When the same period is read from older tables, both columns
    // keep their roles as 3 and 4.
    const QList<std::pair<int, int>> columns = carried
        ? QList<std::pair<int, int>>{{spec_.olderColumns[0], 4}}
        : QList<std::pair<int, int>>{{spec_.olderColumns[0], 3}, {spec_.olderColumns[1], 4}};
    for (const OlderPair& p : map)
        for (const auto& [digit, column] : columns) {
            const auto target = current.findField(spec_.field(p.code, column));
            // The # in the mapped name stands for the column digit, so with digit 3 a name such as
            // A10_# reads A10_3. The name is copied first because replace() changes the string in
            // place.
            const auto source = older.findField(QString(p.field).replace(u'#', QString::number(digit)));
            if (!target || !source)
                continue;
            // A plain pair overwrites the target, while an added pair sums into it. Sources 5,
            // null and 7 added to a null target give 12, and if all sources are null the target
            // stays null instead of becoming 0. A plain pair that follows added ones on the same
            // target would wipe their sum, so the order of the map matters.
            if (!p.added)
                target->setValue(source->value());
            else if (!source->isNull())
                target->setValue((target->isNull() ? 0 : target->asFloat()) + source->asFloat());
        }
}

BankStatementWindow::OlderRows BankStatementWindow::laterOlderTables(const QString& folder,
                                                                     data::Connection& connection) const
{
    OlderRows later;
    const QList<OlderTable>& older = dmFinzvitISB().AnnualMode ? spec_.olderAnnual : spec_.olderQuarterly;
    // Starts at 1 because the callers open the first older table themselves. Each result keeps a
    // pointer into the list held by spec_, so that list must not change while the rows are in use.
    for (qsizetype i = 1; i < older.size(); ++i) {
        if (!HasTable(folder, older[i].table))
            continue;
        auto rows = OpenQuery(u"select * from "_s + older[i].table, connection);
        if (!rows->isEmpty())
            later.emplace_back(std::move(rows), &older[i]);
    }
    return later;
}

bool BankStatementWindow::ReadFromTable()
{
    EnsureKey();
    const QString folder = files::fromPath(dmFinzvitISB().adocFinzvitISB->folder());
    // Templates are copied only when the first table is missing from the report folder, and with
    // overwriting off, so files already there are kept. The annual template depends on whether the
    // year comes before NewEditionYear.
    if (!folder.isEmpty() && !HasTable(folder, spec_.tables.first()))
        CopyEmptyTableRik(Folders::GetTemplatesPath(dmFinzvitISB().AnnualMode
                                                        ? (ZvitGod < NewEditionYear ? u"Annual/cp"_s : u"Annual/854"_s)
                                                        : u"Quarter"_s),
                          folder, 0);
    for (int i = 0; i < spec_.tables.size(); ++i) {
        data::DataSet& ds = dataSet(i);
        // Closing first makes open() read the tables afresh, even if the set was left open from an
        // earlier use.
        ds.close();
        ds.open();
    }
    // Older tables are considered only for a statement with no row, so figures already entered are
    // not replaced.
    if (!spec_.built() || !spec_.olderRead || folder.isEmpty() || !dataSet().isEmpty())
        return true;
    // An empty statement takes the older edition's tables into its cache, whole or not at all.
    const bool annual = dmFinzvitISB().AnnualMode;
    const QList<OlderTable>& older = annual ? spec_.olderAnnual : spec_.olderQuarterly;
    if (older.isEmpty() || !HasTable(folder, older.first().table))
        return true;
    data::Connection& connection = *dmFinzvitISB().adocFinzvitISB;
    const auto first = OpenQuery(u"select * from "_s + older.first().table, connection);
    if (first->isEmpty())
        return true;
    // The later tables are queried before the row is appended, so a query that fails here leaves
    // the statement untouched.
    const auto later = laterOlderTables(folder, connection);
    data::DataSet& current = dataSet();
    current.append();
    try {
        fillFromOlder(*first, older.first().map, current, false);
        for (const auto& [rows, table] : later)
            fillFromOlder(*rows, table->map, current, false);
        copyByName(*first, current, {u"KERIVNYK"_s, u"BUHG"_s, u"VYKON"_s, u"PRIM"_s, u"DATE"_s});
        // The annual flag comes from the older table, while an interim statement is set to 2,
        // ordinary.
        if (annual)
            copyByName(*first, current, {u"K_OZN"_s});
        else
            current.setValue(u"K_OZN"_s, 2);
        // The period comes from the report now open, not from the older row.
        setWhenPresent(current, u"PERIOD_Y"_s, ZvitGod);
        setWhenPresent(current, u"PERIOD_Q"_s, PeriodQuarter());
        if (spec_.balance)
            setWhenPresent(current, u"DATE1"_s, BalanceDate());
        current.post();
    } catch (...) {
        // Drops the half-filled row before the error travels on. Without it the set would stay in
        // insert state and a later PostRow would store the partial row.
        current.cancel();
        throw;
    }
    return true;
}

// ---- template copies ----

bool BankStatementWindow::CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir)
{
    // Overwrites what the report folder holds, unlike the copy in ReadFromTable, which passes 0.
    return CopyEmptyTableRik(TemplatesDir, ReportDir, 1);
}

bool BankStatementWindow::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    CopyStatementFiles(spec_.files, SourceDir, Target, Overwrite != 0, dmFinzvitISB().AnnualMode);
    return true;
}

// ---- carry-over ----

int BankStatementWindow::LoadOldTable(const QString& OldDir, const QString&)
{
    // 0 is returned only here, for a statement whose spec is not built. Every normal end returns
    // 1, even when the earlier folder has nothing to give.
    if (!spec_.built())
        return 0;
    EnsureKey();
    const bool annual = dmFinzvitISB().AnnualMode;
    data::DbfConnection& old = EarlierReport(annual, OldDir);
    // The older edition's tables, when the folder has the first, else the statement's own.
    const QList<OlderTable>& olderTables = annual ? spec_.olderAnnual : spec_.olderQuarterly;
    const bool older = !olderTables.isEmpty() && HasTable(OldDir, olderTables.first().table);
    const QString source = older ? olderTables.first().table : spec_.tables.first();
    // The statement starts again from its empty template whatever the earlier folder holds.
    data::DataSet& current = Opened(dataSet());
    // The loop ends only when the set is empty, so it relies on each deleteRecord() shortening it.
    while (!current.isEmpty()) {
        current.last();
        current.deleteRecord();
    }
    // With no earlier table, or one without rows, the statement stays emptied by the loop above.
    if (!HasTable(OldDir, source))
        return 1;
    const auto earlier = OpenQuery(u"select * from "_s + source, old);
    if (earlier->isEmpty())
        return 1;
    earlier->first();
    const OlderRows later = older ? laterOlderTables(OldDir, old) : OlderRows{};
    current.append();
    if (older) {
        fillFromOlder(*earlier, olderTables.first().map, current, true);
        for (const auto& [rows, table] : later)
            fillFromOlder(*rows, table->map, current, true);
    } else {
        // Within the same edition the earlier reporting column 3 becomes the previous-period
        // column 4. A line that stood at 250 last time now shows 250 as its previous figure, and
        // its column 3 is left unfilled.
        for (const BankLine& l : spec_.lines) {
            const auto from = earlier->findField(spec_.field(l.code, 3));
            const auto to = current.findField(spec_.field(l.code, 4));
            if (from && to)
                to->setValue(from->value());
        }
        QStringList memos;
        for (const BankLine& l : spec_.lines)
            if (!l.memo.isEmpty())
                memos << l.memo;
        copyByName(*earlier, current, memos);
    }
    // The signers are carried over but the approval date and the notes are not, since those belong
    // to the earlier report.
    copyByName(*earlier, current, {u"KERIVNYK"_s, u"BUHG"_s, u"VYKON"_s});
    // An older interim report is marked ordinary when the spec says so; otherwise the flag comes
    // from the earlier row.
    if (older && !annual && spec_.olderInterimOrdinary)
        current.setValue(u"K_OZN"_s, 2);
    else
        copyByName(*earlier, current, {u"K_OZN"_s});
    setWhenPresent(current, u"PERIOD_Y"_s, ZvitGod);
    setWhenPresent(current, u"PERIOD_Q"_s, PeriodQuarter());
    if (spec_.balance)
        setWhenPresent(current, u"DATE1"_s, BalanceDate());
    current.post();
    return 1;
}

// ---- the save ----

int BankStatementWindow::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    EnsureKey();
    WriteReport written;
    for (int i = 0; i < spec_.tables.size(); ++i) {
        data::DataSet& ds = Opened(dataSet(i));
        // Stores any pending input first, so that the test for an empty table and the edits below
        // see the finished row.
        PostRow(ds);
        // Only the main table gets the period and the flag, and an empty one is not given a row
        // just to hold them.
        if (i == 0 && !ds.isEmpty()) {
            editRow(ds);
            setWhenPresent(ds, u"PERIOD_Y"_s, ZvitGod);
            setWhenPresent(ds, u"PERIOD_Q"_s, PeriodQuarter());
            // A flag that is neither consolidated nor ordinary: the balance's ordinary (as its window
            // shows it), the other statements the balance's.
            if (const int flag = consolidatedFlag(ds); flag != 1 && flag != 2) {
                int settled = 2;
                if (!spec_.balance)
                    if (data::DataSet* balance = bankSet(u"ISBB"_s))
                        settled = consolidatedFlag(Opened(*balance));
                // A balance flag other than 1 or 2 also ends as 2. If this statement holds 0 and
                // the balance 1, the result is 1; if both are blank, it is 2.
                ds.setValue(u"K_OZN"_s, settled == 1 || settled == 2 ? settled : 2);
            }
            if (spec_.balance)
                ds.setValue(u"DATE1"_s, BalanceDate());
            PostRow(ds);
        }
        written.append(WriteFinDataSetToTable(*this, ds));
    }
    Folders::CopyReportFiles(spec_.files, ReportDir, ResultDir);
    // Refusals are gathered in written and raised only now, so one refused table does not keep the
    // others from being written or the files from being copied.
    ThrowIfRefused(written);
    return 1;
}

bool BankStatementWindow::IsDataEmpty()
{
    // Closed sets count as empty and are not opened for the test.
    for (int i = 0; i < spec_.tables.size(); ++i) {
        data::DataSet& ds = dataSet(i);
        if (ds.isActive() && !ds.isEmpty())
            return false;
    }
    return true;
}

xml::Element BankStatementWindow::WriteToXML(xml::Element Node, bool WithRows)
{
    // A merged statement puts its first two tables into one row, so its spec must name at least
    // two. WithRows is passed on as given, without the data test below.
    if (!spec_.mergedXml.isEmpty()) {
        MergedRowToXML(*this, spec_.mergedXml, Opened(dataSet(0)), &Opened(dataSet(1)), Node, WithRows);
        return Node;
    }
    // A statement with a data test files its row only when it holds data, whatever the caller asks.
    const bool rows = spec_.dataLines.isEmpty() ? WithRows : HasStatementData();
    for (int i = 0; i < spec_.tables.size(); ++i)
        DataSetToXML(*this, Opened(dataSet(i)), Node, rows);
    return Node;
}

bool BankStatementWindow::HasStatementData()
{
    if (spec_.dataLines.isEmpty())
        return true;
    data::DataSet& ds = Opened(dataSet());
    if (ds.isEmpty())
        return false;
    // Tests for null, not for zero, so a 0 that was entered counts as data.
    const auto given = [&ds](const QString& field) {
        const auto f = ds.findField(field);
        return f && !ds.rowValue(0, f->index()).isNull();
    };
    for (int code : spec_.dataLines)
        if (given(spec_.field(code, 3)) || given(spec_.field(code, 4)))
            return true;
    // Notes of blanks are notes too.
    const auto notes = ds.findField(u"PRIM"_s);
    return notes && !ds.rowValue(0, notes->index()).toString().isEmpty();
}

// Looks at all lines of the statement, not only those in dataLines. Findings uses the difference
// to warn about figures that WriteToXML would leave out.
bool BankStatementWindow::HoldsFigures()
{
    data::DataSet& ds = Opened(dataSet());
    if (ds.isEmpty())
        return false;
    for (const BankLine& l : spec_.lines)
        for (int column : {3, 4})
            if (const auto f = ds.findField(spec_.field(l.code, column)); f && !ds.rowValue(0, f->index()).isNull())
                return true;
    return false;
}

// ---- the printout ----

QStringList BankStatementWindow::PrintFile()
{
    if (!spec_.built() || !spec_.layout)
        return {};
    EnsureKey();
    data::DataSet& ds = Opened(dataSet());
    // The values are matched to the layout by position: title, period, then for each line its
    // description if it has one and columns 3 and 4, and last the notes, date and signers. A value
    // added or moved here needs the same change in the layout.
    QVariantList values{Title(), PeriodText(true)};
    for (const BankLine& l : spec_.lines) {
        // The description is the user's text: made safe for RTF, so that a brace cannot break the document.
        if (!l.memo.isEmpty())
            values << TextToRtf(FirstText(&ds, l.memo));
        // Two decimals give the mask #,##0.00 and none gives #,##0.
        const QString mask = l.decimals > 0 ? u"#,##0."_s + QString(l.decimals, u'0') : u"#,##0"_s;
        for (int column : {3, 4})
            values << fmt::FormatFloat(mask, FirstNumber(ds, spec_.field(l.code, column)));
    }
    const QString notes = StoredText(&ds, u"PRIM"_s);
    // Without notes an empty paragraph still takes their place in the list, so the values after it
    // do not shift.
    values << (notes.isEmpty() ? u"\\pard\\par"_s : u"\\pard\\qj Примітки: "_s + TextToRtf(notes) + u"\\par\\par"_s)
           << FirstText(&ds, u"DATE"_s) << TextToRtf(StoredText(&ds, u"KERIVNYK"_s))
           << TextToRtf(StoredText(&ds, u"VYKON"_s)) << TextToRtf(StoredText(&ds, u"BUHG"_s));
    QStringList list;
    spec_.layout(list);
    return {layout::fill(list, values)};
}

// ---- the check ----

QStringList BankStatementWindow::Findings()
{
    data::DataSet& ds = Opened(dataSet());
    QStringList findings;
    const bool data = HasStatementData();
    if (data && FirstText(&ds, u"DATE"_s).isEmpty())
        findings << u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s;
    // An empty description is accepted; only text that was entered has to pass
    // CheckAdditionalItems.
    for (const BankLine& l : spec_.lines) {
        if (l.memo.isEmpty())
            continue;
        const auto f = ds.findField(l.memo);
        const QString text = f && !ds.isEmpty() ? ds.rowValue(0, f->index()).toString() : QString();
        if (!text.isEmpty() && !CheckAdditionalItems(text))
            findings << u"   Поле \"%1\" (%2) невірно заповнене. "_s.arg(l.memoCaption).arg(l.code)
                    + AdditionalItemsHint();
    }
    // Figures the data test leaves out of Report.xml are not left out in silence.
    if (!data && HoldsFigures()) {
        // Reached only when dataLines is not empty, because HasStatementData returns true without
        // it. Codes 10, 20 and 30 are listed as "10, 20 і 30", and a single code stands alone.
        QStringList codes;
        for (int code : spec_.dataLines)
            codes << QString::number(code);
        const QString lines = codes.size() > 1 ? codes.mid(0, codes.size() - 1).join(u", "_s) + u" і "_s + codes.last()
                                               : codes.join(QString());
        findings << u"   Звіт не заповнено (немає рядків %1 та приміток), тому його показники не будуть записані у "
                    u"файл звіту"_s.arg(lines);
    }
    return findings;
}

bool BankStatementWindow::Check()
{
    if (!spec_.built())
        return true;
    EnsureKey();
    // The heading is the ordinary title of the current mode, even for a consolidated statement.
    const QString header = spec_.titles[dmFinzvitISB().AnnualMode ? 0 : 2];
    const QStringList findings = Findings();
    TfWrongs* wrongs = fWrongs();
    // Without a window for the findings, the check passes only if there are none.
    return wrongs ? wrongs->writeBlock(header, findings, false) : findings.isEmpty();
}

// ---- the window ----

void BankStatementWindow::buildWindow()
{
    const QString set = u"adods"_s + spec_.tables.first();
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvitISB()));
    view_ = &builder.view();
    auto* layout = new QVBoxLayout(this);
    // The flag can be chosen only in the balance. The other statements show it read-only, because
    // handOver writes the balance's choice into them.
    const QList<Control> top{{.kind = Kind::Choice,
                              .field = u"K_OZN"_s,
                              .readOnly = !spec_.balance,
                              .choices = {{u"1"_s, u"Консолідований"_s}, {u"2"_s, u"Звичайний"_s}},
                              .width = 200},
                             {.kind = Kind::Heading, .name = HeaderLabel},
                             {.kind = Kind::Label, .name = PeriodLabel}};
    builder.addControls(*layout, top, set, this);
    if (!spec_.balance)
        layout->addWidget(new QLabel(u"(тис.грн.)"_s, this), 0, Qt::AlignRight);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    int row = 0;
    const QStringList heads = !spec_.columnHeads.isEmpty()
        ? spec_.columnHeads
        : QStringList{u"Найменування статті"_s, u"Примітки"_s, u"Звітний період"_s, u"Попередній період"_s};
    // Each heading takes two grid rows, the text and below it the column number, which is why row
    // then moves on by 2.
    for (int c = 0; c < heads.size(); ++c) {
        auto* l = new QLabel(heads[c], page);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, row, c);
        grid->addWidget(new QLabel(QString::number(c + 1), page), row + 1, c, Qt::AlignCenter);
    }
    row += 2;
    for (const BankLine& l : spec_.lines) {
        for (const QString& heading : l.heading) {
            auto* h = new QLabel(heading, page);
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
            grid->addWidget(h, row++, 0, 1, 4);
        }
        if (!l.memo.isEmpty()) {
            grid->addWidget(new QLabel(l.memoCaption, page), row++, 0, 1, 4);
            QWidget* memo =
                builder.control({.kind = Kind::Memo, .field = l.memo, .hint = AdditionalItemsHint()}, set, page);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(memo))
                edit->setMaximumHeight(3 * edit->fontMetrics().height() + 12);
            grid->addWidget(memo, row++, 0, 1, 4);
        }
        auto* caption = new QLabel(l.caption, page);
        caption->setWordWrap(true);
        caption->setMinimumWidth(380);
        if (l.bold) {
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
        }
        grid->addWidget(caption, row, 0);
        auto* code = new QLineEdit(QString::number(l.code), page);
        code->setObjectName(u"edtCode%1"_s.arg(l.code));
        code->setReadOnly(true);
        // Keeps the fixed line code out of the tab order, so that typing goes from figure to
        // figure.
        code->setFocusPolicy(Qt::NoFocus);
        code->setFixedWidth(46);
        grid->addWidget(code, row, 1);
        for (int c : {3, 4}) {
            QWidget* box = builder.control({.kind = Kind::Number, .field = spec_.field(l.code, c)}, set, page);
            box->setFixedWidth(120);
            // Table columns 3 and 4 go to grid columns 2 and 3, after the caption and the code.
            grid->addWidget(box, row, c - 1);
        }
        ++row;
    }
    if (spec_.balance) {
        grid->addWidget(new QLabel(u"* Інформація про дочірні компанії надається в неконсолідованій (індивідуальній, "
                                   u"окремій) фінансовій звітності"_s,
                                   page),
                        row++, 0, 1, 4);
        grid->addWidget(new QLabel(u"** Інформація про неконтрольовану частку надається у консолідованій фінансовій "
                                   u"звітності"_s,
                                   page),
                        row++, 0, 1, 4);
    }
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    AddBankWindowFoot(builder, *layout, set, *this, [this] { Button1Click(); });
    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(0, 900));
}

void BankStatementWindow::showEvent(QShowEvent* e)
{
    tBaseForm::showEvent(e); // builds the window the first time
    FormShow();
}

void BankStatementWindow::FormShow()
{
    // There are no labels to fill until buildWindow has set view_, so the base showEvent has to
    // run first.
    if (!view_)
        return;
    // There is one header per mode but two titles, so the fallback title is at kind * 2: 0 for
    // annual, 2 for interim.
    const int kind = dmFinzvitISB().AnnualMode ? 0 : 1;
    if (auto* header = view_->widgetAs<QLabel>(HeaderLabel))
        header->setText(!spec_.headers[kind].isEmpty() ? spec_.headers[kind] : spec_.titles[kind * 2]);
    if (auto* period = view_->widgetAs<QLabel>(PeriodLabel))
        period->setText(PeriodText(false));
    if (!spec_.balance)
        return;
    // Until "Консолідований" is picked the balance is an ordinary one.
    data::DataSet& ds = Opened(dataSet());
    if (const int flag = consolidatedFlag(ds); flag != 1 && flag != 2) {
        // If the balance is empty, editRow appends its row here, so the flag is in place before
        // anything is typed.
        editRow(ds).setValue(u"K_OZN"_s, 2);
        PostRow(ds);
    }
}

void BankStatementWindow::handOver(bool signers)
{
    data::DataSet& balance = Opened(dataSet());
    // Posts what was just typed, because the values below are read from the stored first row.
    PostRow(balance);
    QStringList names = signers ? HandedOver : QStringList{u"K_OZN"_s};
    // When only the flag is handed over, a blank one is held back so that it does not erase the
    // flags of the other statements.
    if (!signers && FirstText(&balance, u"K_OZN"_s).isEmpty())
        return;
    // The income report is either one table or two, depending on OneIncomeReport, and only the set
    // in use is updated.
    QStringList tables = OneIncomeReport ? QStringList{u"ISFB"_s} : QStringList{u"ISPZ"_s, u"ISSD"_s};
    tables << u"ISRD"_s << u"ISRI"_s << u"ISVK"_s;
    for (const QString& t : tables) {
        data::DataSet* ds = bankSet(t);
        if (!ds)
            continue;
        // An empty statement gets a row here, so it can hold the flag and signers before its own
        // window is opened.
        editRow(*ds);
        for (const QString& n : names)
            if (const auto f = ds->findField(n); f && balance.findField(n) && !balance.isEmpty())
                f->setValue(balance.rowValue(0, balance.findField(n)->index()));
        PostRow(*ds);
    }
    if (data::DataSet* notes = bankSet(u"ISPRYM"_s); notes && notes->isActive() && !balance.isEmpty()) {
        const QVariant flag = balance.rowValue(0, balance.findField(u"K_OZN"_s)->index());
        // The notes table can hold many rows and each takes the flag. Record numbers run from 1,
        // and the signers are not written here.
        for (int r = 1; r <= notes->recordCount(); ++r) {
            notes->setRecNo(r);
            notes->edit();
            notes->setValue(u"K_OZN"_s, flag);
            notes->post();
        }
    }
}

void BankStatementWindow::Button1Click()
{
    // Signers are handed over only on Ok. accept() then leads to done(), which hands over the flag
    // once more.
    if (spec_.balance)
        handOver(true);
    accept();
}

void BankStatementWindow::done(int result)
{
    // Whatever way the balance closes, the other statements take its consolidated flag.
    if (spec_.balance && isVisible()) {
        // Taking the focus from the control being edited ends its input before handOver posts the
        // row. Both steps come before the base done(), while the window is still open.
        setFocus();
        handOver(false);
    }
    tBaseForm::done(result);
}

void AddBankWindowFoot(form::FormBuilder& builder, QVBoxLayout& layout, const QString& set, tBaseForm& window,
                       std::function<void()> ok)
{
    // The foot is the same for all windows that call this, and its controls write to the fields of
    // the given set.
    const QList<Control> bottom{
        {.kind = Kind::Memo, .field = u"PRIM"_s, .label = u"Примітки"_s},
        {.kind = Kind::Date, .field = u"DATE"_s, .label = u"Затверджено до випуску та підписано"_s, .width = 160},
        {.kind = Kind::Edit, .field = u"VYKON"_s, .label = u"Прізвище та ініціали виконавця, телефон"_s},
        {.kind = Kind::Edit, .field = u"KERIVNYK"_s, .label = u"Керівник"_s},
        {.kind = Kind::Edit, .field = u"BUHG"_s, .label = u"Головний бухгалтер"_s}};
    builder.addControls(layout, bottom, set, &window);
    // The memo can be found by its field name only after addControls has created it. Its height is
    // limited to about three lines of text.
    if (auto* memo = builder.view().widgetAs<QPlainTextEdit>(u"PRIM"_s))
        memo->setMaximumHeight(3 * memo->fontMetrics().height() + 12);
    form::FormSpec buttons;
    buttons.okButton = u"Button1"_s;
    buttons.okCaption = u"Ok"_s;
    layout.addLayout(builder.buttons(buttons, {.ok = std::move(ok)}, &window));
}

// Does nothing for a closed set or one in Browse, so callers may use it at any point without
// checking the state.
void PostRow(data::DataSet& ds)
{
    if (ds.isActive() && ds.state() != data::DataSet::State::Browse)
        ds.post();
}

tBaseForm* CreateBankStatementWindow(const QString& className, QWidget* parent)
{
    // A class name without a spec gives null. Two names have window classes of their own, and the
    // rest share the general window, driven by their spec.
    const BankFormSpec* f = bankForm(className);
    if (f && className == u"TfISVK"_s)
        return new TfISVK(*f, parent);
    if (f && className == u"TfISPrym"_s)
        return new TfISPrym(*f, parent);
    return f ? new BankStatementWindow(*f, parent) : nullptr;
}

} // namespace vz::smallbank
