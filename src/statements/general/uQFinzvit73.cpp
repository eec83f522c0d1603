#include "statements/general/uQFinzvit73.h"

#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/TableUpgrade.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/FieldValues.h"
#include "statements/general/StatementChecks.h"
#include "statements/general/StatementMigration.h"
#include "statements/general/StatementWindows.h"
#include "statements/general/uAIfrSPrim.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

using section::TableSpec;

const QString Caption = u"Фінансова звітність"_s;

// The statement tables of both sets, then the notes.
section::SectionSpec makeRecord()
{
    section::SectionSpec s;
    s.className = u"TfQFinzvit73"_s;
    s.caption = Caption;
    s.carry = section::CarryOver::None;
    s.check.none = true;
    for (const char* t : {"Bp73_a", "Bp73_p", "Fp73", "Rk73_1", "Rk73_2", "Vk73", "Bp73k_a", "Bp73k_p", "Fp73k",
                          "Rk73k_1", "Rk73k_2", "Vk73k", "Vk73k2"}) {
        const QString table = QString::fromLatin1(t);
        s.tables << TableSpec{.table = table, .memo = table != u"Bp73_p" && table != u"Bp73k_p" && table != u"Vk73k2"};
    }
    // The notes' tables as their windows name them.
    s.tables << TfAIfrSPrim::record().tables << TfAIfrSPrimk::record().tables;
    return s;
}

data::DataSet& statementSet(const QString& componentName)
{
    data::DataSet* ds = dmFinzvit73().ds(componentName);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних "_s + componentName);
    return *ds;
}

// The record names each table's dataset.
data::DataSet& tableSet(const QString& table)
{
    for (const TableSpec& t : TfQFinzvit73::record().tables)
        if (t.table == table)
            return statementSet(t.dataSetName());
    return statementSet(disknames::dataSetOf(table));
}

data::DataSet& opened(data::DataSet& ds)
{
    if (!ds.isActive())
        ds.open();
    return ds;
}

// The one row of a statement in edit state: an empty table gets it.
data::DataSet& editRow(data::DataSet& ds)
{
    opened(ds);
    if (ds.isEmpty()) {
        ds.append();
    } else {
        if (ds.recNo() != 1)
            ds.first();
        if (ds.state() == data::DataSet::State::Browse)
            ds.edit();
    }
    return ds;
}

void postRow(data::DataSet& ds)
{
    if (ds.state() != data::DataSet::State::Browse)
        ds.post();
}

// A field of the current row with a value (a stored zero included); a field the table lacks
// raises the dataset's error.
bool hasValue(data::DataSet& ds, const QString& field)
{
    const data::Field f = ds.fieldByName(field);
    return ds.recNo() > 0 && !f.isNull();
}

// The text of a field of the first row; empty without the row or the field.
QString firstRowText(data::DataSet& ds, const QString& field)
{
    if (!ds.isActive() || ds.isEmpty())
        return {};
    const auto f = ds.findField(field);
    return f ? data::values::displayText(f->kind(), ds.rowValue(0, f->index())) : QString();
}

bool firstRowEmpty(data::DataSet& ds, const QString& field)
{
    if (!ds.isActive() || ds.isEmpty())
        return true;
    const auto f = ds.findField(field);
    return !f || !ds.rowValue(0, f->index()).isValid() || ds.rowValue(0, f->index()).isNull();
}

double firstRowNumber(data::DataSet& ds, const QString& field)
{
    return firstRowEmpty(ds, field) ? 0.0 : ds.rowValue(0, ds.findField(field)->index()).toDouble();
}

// The filled test on the current row of a table without rows is false.
bool filledOn(data::DataSet& ds, bool (*test)(data::DataSet&))
{
    opened(ds);
    if (ds.isEmpty())
        return false;
    if (ds.recNo() != 1)
        ds.first();
    return test(ds);
}

// A balance whose date and line 1300 are empty: the set is neither checked nor written.
bool balanceEmpty(data::DataSet& assets)
{
    return firstRowEmpty(assets, u"DATE1"_s) && firstRowEmpty(assets, u"BP1300_03"_s)
        && firstRowEmpty(assets, u"BP1300_04"_s);
}

QString setTable(const char* individual, bool consolidated)
{
    static const QHash<QString, QString> consolidatedNames = {
        {u"Bp73_a"_s, u"Bp73k_a"_s}, {u"Bp73_p"_s, u"Bp73k_p"_s}, {u"Fp73"_s, u"Fp73k"_s},
        {u"Rk73_1"_s, u"Rk73k_1"_s}, {u"Rk73_2"_s, u"Rk73k_2"_s}, {u"Vk73"_s, u"Vk73k"_s},
    };
    const QString name = QString::fromLatin1(individual);
    return consolidated ? consolidatedNames.value(name) : name;
}

QString reportFolder()
{
    return files::fromPath(dmFinzvit73().adocFinzvit73->folder());
}

// ---- the statements ----

using statements::StatementSpec;

enum class StatementKind { Balance, Results, DirectCashFlow, IndirectCashFlow, Equity };

// A statement of a set whose tables the container writes itself.
struct TableStatement {
    QString name; // its entry window's class
    StatementKind kind;
    bool consolidated;
    QStringList tables; // written and put into Report.xml in this order
};

QString notesName(bool consolidated)
{
    return consolidated ? u"TfAIfrSPrimk"_s : u"TfAIfrSPrim"_s;
}

const QList<TableStatement>& tableStatements()
{
    static const QList<TableStatement> all{
        {u"TfQBp73"_s, StatementKind::Balance, false, {u"Bp73_a"_s, u"Bp73_p"_s}},
        {u"TfQFp73"_s, StatementKind::Results, false, {u"Fp73"_s}},
        {u"TfQBp73K"_s, StatementKind::Balance, true, {u"Bp73k_a"_s, u"Bp73k_p"_s}},
        {u"TfQFp73K"_s, StatementKind::Results, true, {u"Fp73k"_s}},
        {u"TfQRk73_1"_s, StatementKind::DirectCashFlow, false, {u"Rk73_1"_s}},
        {u"TfQRk73k_1"_s, StatementKind::DirectCashFlow, true, {u"Rk73k_1"_s}},
        {u"TfQRk73_2"_s, StatementKind::IndirectCashFlow, false, {u"Rk73_2"_s}},
        {u"TfQRk73k_2"_s, StatementKind::IndirectCashFlow, true, {u"Rk73k_2"_s}},
        {u"TfQVk73"_s, StatementKind::Equity, false, {u"Vk73"_s}},
        // Lines 4111-4116 lie in the second table: one row of Report.xml with the first.
        {u"TfQVk73k"_s, StatementKind::Equity, true, {u"Vk73k"_s, u"Vk73k2"_s}},
    };
    return all;
}

// The statements of a set in the order Report.xml and the printout take them.
QStringList setStatements(bool consolidated)
{
    QStringList names;
    for (StatementKind kind : {StatementKind::Balance, StatementKind::Results, StatementKind::DirectCashFlow, StatementKind::IndirectCashFlow, StatementKind::Equity})
        for (const TableStatement& t : tableStatements())
            if (t.kind == kind && t.consolidated == consolidated)
                names << t.name;
    return names;
}

QStringList statementFiles(const QString& name)
{
    if (name == notesName(false))
        return TfAIfrSPrim::record().files();
    if (name == notesName(true))
        return TfAIfrSPrimk::record().files();
    return StatementWindowFiles(name);
}

// A set whose balance has neither a date nor a figure in line 1300 goes into Report.xml and the
// printout without any of its statements' rows.
bool balanceFilled(bool consolidated)
{
    data::DataSet& assets = opened(tableSet(setTable("Bp73_a", consolidated)));
    return !firstRowEmpty(assets, u"DATE1"_s) || firstRowNumber(assets, u"BP1300_03"_s) != 0
        || firstRowNumber(assets, u"BP1300_04"_s) != 0;
}

// A cash flow or equity statement that is not filled is saved as its empty template.
std::function<bool()> filledTest(const TableStatement& t)
{
    const QString table = t.tables.first();
    switch (t.kind) {
    case StatementKind::Balance:
        return [c = t.consolidated] { return balanceFilled(c); };
    case StatementKind::Results:
        return {};
    case StatementKind::DirectCashFlow:
    case StatementKind::IndirectCashFlow:
        return [table] { return filledOn(tableSet(table), &TfQFinzvit73::IsCashFlowFilled); };
    case StatementKind::Equity:
        return [table] { return filledOn(tableSet(table), &TfQFinzvit73::IsEquityFilled); };
    }
    return {};
}

// What the save sets in a statement's row before it is written: the balance's address from the
// title page, the results' standards from the balance, and the names of the head and the
// accountant from the set's balance in the others.
void prepareRow(TfQFinzvit73& c, const TableStatement& t, data::DataSet& ds)
{
    const QString assets = setTable("Bp73_a", t.consolidated);
    switch (t.kind) {
    case StatementKind::Balance: {
        QString address = c.GetIssuerField(u"e_post"_s) + u' ' + c.GetIssuerField(u"e_adres"_s);
        if (const QString street = c.GetIssuerField(u"e_street"_s); !street.isEmpty())
            address += u", "_s + street;
        editRow(ds).setValue(u"ADRES"_s, address);
        break;
    }
    case StatementKind::Results:
        editRow(ds).setValue(u"FST_OZN"_s, tableSet(assets).value(u"FST_OZN"_s));
        break;
    default: {
        data::DataSet& balance = tableSet(assets);
        editRow(ds).setValue(u"KERIVNYK"_s, firstRowText(balance, u"KERIVNYK"_s));
        ds.setValue(u"BUHG"_s, firstRowText(balance, u"BUHG"_s));
        break;
    }
    }
    postRow(ds);
}

// The statement's tables written into ReportDir's fresh templates and its files copied on to
// ResultDir. The balance and the results are written whatever they hold, each table on its own;
// the others only when filled, as one step.
bool writeStatement(TfQFinzvit73& c, const TableStatement& t, const QString& ReportDir, const QString& ResultDir)
{
    bool ok = true;
    const auto step = [&](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            c.errors().report(c.spec().caption, msg::errorText(e));
            ok = false;
        }
    };
    const auto write = [&](const QString& table, bool prepared) {
        data::DataSet& ds = opened(tableSet(table));
        if (prepared)
            prepareRow(c, t, ds);
        const WriteReport written = WriteFinDataSetToTable(c, ds);
        if (!written.ok()) {
            c.errors().report(c.spec().caption, written.refused);
            ok = false;
        }
    };
    if (t.kind == StatementKind::Balance || t.kind == StatementKind::Results) {
        for (const QString& table : t.tables)
            step([&] { write(table, table == t.tables.first()); });
    } else {
        step([&] {
            if (c.isFilled(c.statement(t.name)))
                for (const QString& table : t.tables)
                    write(table, table == t.tables.first());
        });
    }
    step([&] { Folders::CopyReportFiles(statementFiles(t.name), ReportDir, ResultDir); });
    return ok;
}

void statementToXml(TfQFinzvit73& c, const TableStatement& t, xml::Element wrapper, bool rows)
{
    if (t.tables.size() == 2 && t.kind == StatementKind::Equity) {
        MergedRowToXML(c, t.tables.first(), tableSet(t.tables.first()), &opened(tableSet(t.tables.last())), wrapper,
                       rows);
        return;
    }
    for (const QString& table : t.tables)
        DataSetToXML(c, opened(tableSet(table)), wrapper, rows);
}

QStringList printStatement(TfQFinzvit73& c, const TableStatement& t)
{
    const bool k = t.consolidated;
    switch (t.kind) {
    case StatementKind::Balance:
        if (opened(tableSet(t.tables.first())).fieldByName(u"FILL_00"_s).asInteger() == 1)
            return c.PrintBalanceAssetsTransition(k) + c.PrintBalanceLiabTransition(k);
        return c.PrintBalanceAssets(k) + c.PrintBalanceLiab(k);
    case StatementKind::Results:
        return c.PrintResults(k);
    case StatementKind::DirectCashFlow:
        return c.PrintCashFlowDirect(k);
    case StatementKind::IndirectCashFlow:
        return c.PrintCashFlowIndirect(k);
    case StatementKind::Equity:
        return c.PrintEquity(k);
    }
    return {};
}

// Every file named that could not be copied although it had to be (Overwrite).
bool copyFiles(TfQFinzvit73& c, const QString& name, const QString& SourceDir, const QString& TargetDir, bool Overwrite)
{
    bool ok = true;
    for (const QString& file : statementFiles(name))
        if (!Folders::myCopyFile(file, SourceDir, TargetDir, Overwrite) && Overwrite) {
            c.errors().report(c.spec().caption,
                              u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, SourceDir, TargetDir));
            ok = false;
        }
    return ok;
}

TfQFinzvit73& general(StatementContainer& c)
{
    return static_cast<TfQFinzvit73&>(c);
}

statements::StatementSetSpec makeStatementSet()
{
    statements::StatementSetSpec set;
    set.element = u"z:Fin-general"_s;
    set.emptyElement = u"z:Fin-empty"_s;
    // The notes alone never make the statements worth an element of their own.
    set.empty = [] {
        return balanceEmpty(opened(tableSet(u"Bp73_a"_s))) && balanceEmpty(opened(tableSet(u"Bp73k_a"_s)));
    };
    set.annualKey = [] { return dmFinzvit73().AnnualMode; };
    const auto templates = [](const QString& name) {
        return [name](StatementContainer& c, const QString& SourceDir, const QString& TargetDir, bool Overwrite) {
            return copyFiles(general(c), name, SourceDir, TargetDir, Overwrite);
        };
    };
    for (const TableStatement& t : tableStatements()) {
        StatementSpec s;
        s.name = t.name;
        s.window = [name = t.name](QWidget* parent) { return CreateStatementWindow(name, parent); };
        s.filled = filledTest(t);
        if (t.kind != StatementKind::Balance)
            s.follows = t.consolidated ? u"TfQBp73K"_s : u"TfQBp73"_s;
        s.templates = templates(t.name);
        s.write = [t](StatementContainer& c, const QString& ReportDir, const QString& ResultDir) {
            return writeStatement(general(c), t, ReportDir, ResultDir);
        };
        s.xml = [t](StatementContainer& c, xml::Element wrapper, bool rows) {
            statementToXml(general(c), t, wrapper, rows);
        };
        s.print = [t](StatementContainer& c) { return printStatement(general(c), t); };
        set.statements << s;
    }
    for (bool consolidated : {false, true}) {
        StatementSpec s;
        s.name = notesName(consolidated);
        s.window = [consolidated](QWidget* parent) { return CreateNotesWindow(consolidated, parent); };
        // The notes' templates are laid when the folder lacks them.
        s.read = [consolidated](StatementContainer&) {
            const QString table = consolidated ? u"IfrSPrmk"_s : u"IfrSPrim"_s;
            const QString folder = reportFolder();
            if (!folder.isEmpty() && !files::existsNoCase(files::toPath(folder), table + u".dbf"_s))
                for (const QString& file : statementFiles(notesName(consolidated)))
                    Folders::myCopyFile(file, TfQFinzvit73::StatementTemplatesPath(), folder, false);
            // Read from the table, as the statements are: the dataset may still hold the notes of
            // a set a change of statement type has dropped.
            tableSet(table).close();
            if (tBaseForm* notes = StatementContainer::window(notesName(consolidated)))
                notes->ReadFromTable();
            return true;
        };
        s.templates = templates(s.name);
        set.statements << s;
    }

    const QStringList notes{notesName(false), notesName(true)};
    set.read = {.order = notes, .joined = false};
    set.carry = {.order = {u"TfQBp73"_s, u"TfQBp73K"_s, u"TfQFp73"_s, u"TfQFp73K"_s, u"TfQRk73_1"_s, u"TfQRk73_2"_s,
                           u"TfQRk73k_1"_s, u"TfQRk73k_2"_s, u"TfQVk73"_s, u"TfQVk73k"_s, notesName(false),
                           notesName(true)},
                 .joined = false};
    set.xml.order = setStatements(false) + setStatements(true) + notes;
    return set;
}

} // namespace

const section::SectionSpec& TfQFinzvit73::record()
{
    static const section::SectionSpec spec = makeRecord();
    return spec;
}

const statements::StatementSetSpec& TfQFinzvit73::statementSet()
{
    static const statements::StatementSetSpec set = makeStatementSet();
    return set;
}

TfQFinzvit73::TfQFinzvit73(QWidget* parent) : StatementContainer(record(), statementSet(), parent)
{
    setObjectName(u"TfQFinzvit73"_s);
}

TfQFinzvit73::~TfQFinzvit73() = default;

// ---- tables and templates ----

QStringList TfQFinzvit73::StatementFiles()
{
    QStringList files;
    for (const statements::StatementSpec& s : statementSet().statements)
        files += statementFiles(s.name);
    return files;
}

QString TfQFinzvit73::StatementTemplatesPath()
{
    return Folders::GetTemplatesPath(dmFinzvit73().AnnualMode ? u"Annual/854"_s : u"Quarter"_s);
}

bool TfQFinzvit73::NeedsTemplateCopy()
{
    return ZvitGod >= NewEditionYear || dmFinzvit73().AnnualMode;
}

bool TfQFinzvit73::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    return CopyAllEmptyTables(StatementTemplatesPath(), ReportDir, true);
}

bool TfQFinzvit73::CopyEmptyTableRik(const QString&, const QString& Target, int Overwrite)
{
    return CopyAllEmptyTables(StatementTemplatesPath(), Target, Overwrite != 0);
}

bool TfQFinzvit73::CopyAllEmptyTables(const QString& SourceDir, const QString& TargetDir, bool Overwrite)
{
    return StatementContainer::CopyEmptyTableRik(SourceDir, TargetDir, Overwrite ? 1 : 0);
}

// ---- reading ----

bool TfQFinzvit73::ReadFromTable()
{
    EnsureKey();
    TdmFinzvit73& dm = dmFinzvit73();
    const QString folder = reportFolder();
    const QString templates = StatementTemplatesPath();
    // A folder of the older structure is converted whole or not at all; a failure reaches the
    // opening of the report, which says what failed.
    const bool current = folder.isEmpty() || !HasOlderStatementTables(folder);
    if (!current)
        MigrateStatementTables(folder, templates, Edrpou, ZvitGod, ZvitKv, dm.AnnualMode);
    // A statement the folder lacks (a report saved before it existed) starts empty.
    if (!folder.isEmpty()) {
        QList<std::pair<QString, QString>> missing;
        for (const QString& file : StatementFiles())
            if (!file.startsWith(u"IfrS"_s, Qt::CaseInsensitive))
                missing.append({file, templates});
        Folders::CopyFilesInto(missing, folder, false, Folders::Laying::Fresh);
    }

    for (const TableSpec& t : spec().tables) {
        if (t.table.startsWith(u"IfrS"_s))
            continue;
        data::DataSet& ds = tableSet(t.table);
        ds.close();
        // A table an earlier version laid narrower is widened with its row, so that what its
        // fields now keep is not refused at the next save.
        if (!folder.isEmpty())
            UpgradeTableToTemplate(*this, t, folder, templates);
        ds.open();
        if (!current || (t.table != u"Bp73_a" && t.table != u"Bp73k_a"))
            continue;
        // The transition column is carried when its three totals hold values.
        editRow(ds);
        bool filled = true;
        for (const QString& total : {u"BP1095_00"_s, u"BP1195_00"_s, u"BP1300_00"_s}) {
            const auto f = ds.findField(total);
            filled = filled && f && !f->isNull();
        }
        ds.setValue(u"FILL_00"_s, filled ? 1 : 0);
        postRow(ds);
    }
    // The windows are made and the notes read.
    StatementContainer::ReadFromTable();
    return true;
}

data::DataSet& TfQFinzvit73::StatementTable(const QString& table)
{
    return tableSet(table);
}

tBaseForm* TfQFinzvit73::EntryWindow(const QString& className)
{
    return window(className);
}

tBaseForm* TfQFinzvit73::NotesWindow(bool consolidated)
{
    return window(notesName(consolidated));
}

// ---- filled tests and title readers ----

bool TfQFinzvit73::IsCashFlowFilled(data::DataSet& ds)
{
    for (const QString& f : {u"DATE"_s, u"RK3400_03"_s, u"RK3405_03"_s, u"RK3415_03"_s})
        if (hasValue(ds, f))
            return true;
    return hasValue(ds, u"PRIM"_s) && !ds.fieldByName(u"PRIM"_s).asString().isEmpty();
}

bool TfQFinzvit73::IsEquityFilled(data::DataSet& ds)
{
    for (const QString& f : {u"DATE"_s, u"VK4000_03"_s, u"VK4300_03"_s})
        if (hasValue(ds, f))
            return true;
    return hasValue(ds, u"PRIM"_s) && !ds.fieldByName(u"PRIM"_s).asString().isEmpty();
}

namespace {

QString trimmedField(data::DataSet* ds, const QString& name)
{
    try {
        if (!ds || !ds->isActive() || ds->recNo() == 0)
            return {};
        const auto f = ds->findField(name);
        return f ? f->asString().trimmed() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QString TfQFinzvit73::GetTitlistField(const QString& Name) const
{
    if (dmFinzvit73().AnnualMode)
        return trimmedField(dmAnnual().adodsTitlist, Name);
    return trimmedField(ZvitGod >= NewEditionYear2 ? dmQuarter().adodsTitlist1 : dmQuarter().adodsTitlist, Name);
}

QString TfQFinzvit73::GetIssuerField(const QString& Name) const
{
    // The older annual edition keeps the issuer's region, address and phone on its title page; its
    // issuer table holds no address.
    if (dmFinzvit73().AnnualMode && ZvitGod < NewEditionYear)
        return GetTitlistField(Name);
    if (dmFinzvit73().AnnualMode)
        return trimmedField(dmAnnual().ds(u"adodsUrosob"_s), Name);
    return GetTitlistField(Name);
}

// ---- Report.xml ----

QString TfQFinzvit73::ConvertFNToXml(const QString& TableName, const QString& FieldName)
{
    const bool balance = TableName.compare(u"BP73_A"_s, Qt::CaseInsensitive) == 0
        || TableName.compare(u"BP73K_A"_s, Qt::CaseInsensitive) == 0;
    if (balance && FieldName.compare(u"KOATYY"_s, Qt::CaseInsensitive) == 0)
        return {};
    return FieldName;
}

// ---- the printout ----

namespace {

// A part appended to the printout begins on a line of its own.
void appendPart(QStringList& list, const QString& part)
{
    list += part.split(u"\r\n"_s);
}

void appendPart(QStringList& list, const QStringList& part)
{
    appendPart(list, part.join(u"\r\n"_s));
}

} // namespace

QStringList TfQFinzvit73::PrintFile()
{
    QStringList list;
    for (bool consolidated : {false, true}) {
        for (const QString& name : setStatements(consolidated))
            if (saved(statement(name)))
                appendPart(list, printOf(name));
        // Ends the section before this fragment in the report, and then that of the first set.
        if (!list.join(u"\r\n"_s).isEmpty())
            list.first().prepend(u"\\sect"_s);
        // The notes print even for a set without statements, in a section of their own.
        tBaseForm* notes = NotesWindow(consolidated);
        appendPart(list, u"\\sect"_s + (notes ? notes->PrintFile() : QStringList()).join(u"\r\n"_s));
    }
    return list;
}

// ---- the check ----

double TfQFinzvit73::CheckValue(const QString& table, const QString& field)
{
    data::DataSet* ds = &opened(tableSet(table));
    if (!ds->findField(field) && table == u"Vk73k")
        ds = &opened(tableSet(u"Vk73k2"_s));
    const data::Field f = ds->fieldByName(field);
    if (ds->isEmpty())
        return 0;
    const QVariant v = ds->rowValue(0, f.index());
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return 1;
    return v.toDouble();
}

namespace {

// The blocks the checks take are the statements that pass their filled tests.
FilledBlocks filledBlocks(const StatementContainer& c, bool consolidated)
{
    const auto filled = [&](StatementKind kind) {
        for (const TableStatement& t : tableStatements())
            if (t.kind == kind && t.consolidated == consolidated)
                return c.isFilled(c.statement(t.name));
        return false;
    };
    FilledBlocks b;
    b.directCashFlow = filled(StatementKind::DirectCashFlow);
    b.indirectCashFlow = filled(StatementKind::IndirectCashFlow);
    b.equity = filled(StatementKind::Equity);
    return b;
}

// Any line of the tables holds a figure.
bool holdFigures(const QStringList& tables)
{
    static const QRegularExpression valueField(u"^(BP|FP|RK|VK)\\d{4}_\\d{2}$"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& table : tables) {
        data::DataSet& ds = opened(tableSet(table));
        for (const data::FieldInfo& info : ds.fieldDefs())
            if (valueField.match(info.name).hasMatch() && !firstRowEmpty(ds, info.name))
                return true;
    }
    return false;
}

// Any line of the set's statements holds a figure.
bool holdsFigures(bool consolidated)
{
    QStringList tables;
    for (const char* t : {"Bp73_a", "Bp73_p", "Fp73", "Rk73_1", "Rk73_2", "Vk73"})
        tables << setTable(t, consolidated);
    if (consolidated)
        tables << u"Vk73k2"_s;
    return holdFigures(tables);
}

// A cash-flow or equity statement whose filled test fails is saved as its empty template and
// filed nowhere: figures typed into it are named here rather than lost in silence.
void reportUnfilledStatements(bool& ok)
{
    const QString flows = u"   Звіт не заповнено (немає дати звіту, рядків 3400, 3405 і 3415 стовпчик 3 та "
                          u"приміток), тому його показники не будуть збережені і записані у файл звіту"_s;
    const QString equity = u"   Звіт не заповнено (немає дати звіту, рядків 4000 і 4300 стовпчик 3 та приміток), "
                           u"тому його показники не будуть збережені і записані у файл звіту"_s;
    const struct {
        CheckedStatement statement;
        const char* table;
        bool (*filled)(data::DataSet&);
        const QString& line;
    } statements[] = {
        {CheckedStatement::DirectCashFlow, "Rk73_1", &TfQFinzvit73::IsCashFlowFilled, flows},
        {CheckedStatement::IndirectCashFlow, "Rk73_2", &TfQFinzvit73::IsCashFlowFilled, flows},
        {CheckedStatement::Equity, "Vk73", &TfQFinzvit73::IsEquityFilled, equity},
    };
    for (bool consolidated : {false, true})
        for (const auto& s : statements) {
            const QString table = setTable(s.table, consolidated);
            QStringList tables{table};
            // The consolidated equity's lines 4111-4116 lie in a table of their own.
            if (table == u"Vk73k"_s)
                tables << u"Vk73k2"_s;
            if (filledOn(opened(tableSet(table)), s.filled) || !holdFigures(tables))
                continue;
            ok = fWrongs()->writeBlock(StatementHeading(s.statement, consolidated), {s.line}) && ok;
        }
}

} // namespace

void TfQFinzvit73::reportEmptyBalances(bool& ok)
{
    // Such a set goes into no check and no Report.xml: the user is told, not left to guess.
    for (bool consolidated : {false, true}) {
        if (IsStatementSetFilled(&TfQFinzvit73::CheckValue, consolidated) || !holdsFigures(consolidated))
            continue;
        const QString header = StatementHeading(CheckedStatement::Balance, consolidated);
        ok =
            fWrongs()->writeBlock(header,
                                  {u"   Баланс не заповнено (немає дати балансу і рядка 1300), тому звіти цього набору "
                                   u"не будуть записані у файл звіту"_s})
            && ok;
    }
}

bool TfQFinzvit73::Check()
{
    bool ok = CheckStatementSets(*fWrongs(), &TfQFinzvit73::CheckValue, filledBlocks(*this, false),
                                 filledBlocks(*this, true));
    reportEmptyBalances(ok);
    reportUnfilledStatements(ok);
    return ok;
}

// ---- the window ----

void TfQFinzvit73::buildWindow()
{
    using form::Control;
    using form::Kind;
    const auto button = [](const char* name, const QString& caption) {
        return Control{.kind = form::Kind::Button, .label = caption, .name = QString::fromLatin1(name)};
    };
    const QString balance = u"Баланс"_s;
    const QString results = u"Звіт про фінансові результати"_s;
    const QString direct = u"Звіт про рух грошових коштів (за прямим методом)"_s;
    const QString indirect = u"Звіт про рух грошових коштів (за непрямим методом)"_s;
    const QString equity = u"Звіт про власний капітал"_s;
    const QString notes = u"Примітки до фінансової звітності"_s;
    form::FormSpec w;
    w.caption = spec().caption;
    w.controls = {button("bBalans", balance),
                  button("bFinRez", results),
                  button("btnRk73_1", direct),
                  button("btnRk73_2", indirect),
                  button("btnVk73", equity),
                  button("btnPrym", notes),
                  Control{.kind = form::Kind::Heading, .label = u"Консолідований:"_s, .name = u"lblCons"_s},
                  button("bBalansK", balance),
                  button("bFinRezK", results),
                  button("btnRk73k_1", direct),
                  button("btnRk73k_2", indirect),
                  button("btnVk73k", equity),
                  button("btnPrymk", notes)};
    w.okButton = u"bOk"_s;
    w.okCaption = u"&ОК"_s;
    w.minimumSize = QSize(343, 450);
    form::FormHandlers handlers;
    handlers.ok = [this] { bOkClick(); };
    handlers.actions = {
        {u"bBalans"_s, [this] { bBalansClick(); }},       {u"bFinRez"_s, [this] { bFinRezClick(); }},
        {u"btnRk73_1"_s, [this] { btnRk73_1Click(); }},   {u"btnRk73_2"_s, [this] { btnRk73_2Click(); }},
        {u"btnVk73"_s, [this] { btnVk73Click(); }},       {u"btnPrym"_s, [this] { btnPrymClick(); }},
        {u"bBalansK"_s, [this] { bBalansKClick(); }},     {u"bFinRezK"_s, [this] { bFinRezKClick(); }},
        {u"btnRk73k_1"_s, [this] { btnRk73k_1Click(); }}, {u"btnRk73k_2"_s, [this] { btnRk73k_2Click(); }},
        {u"btnVk73k"_s, [this] { btnVk73kClick(); }},     {u"btnPrymk"_s, [this] { btnPrymkClick(); }},
    };
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvit73()));
    builder.build(w, handlers);
    setWindowTitle(spec().caption);
}

void TfQFinzvit73::showEvent(QShowEvent* e)
{
    StatementContainer::showEvent(e);
    FormShow();
}

void TfQFinzvit73::FormShow()
{
    if (dmFinzvit73().AnnualMode)
        return;
    // The consolidated interim report has no individual set.
    const bool individual = !dmQuarter().IsConsolidated;
    for (const char* name : {"bBalans", "bFinRez", "btnRk73_1", "btnRk73_2", "btnVk73", "btnPrym"})
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(name)))
            b->setEnabled(individual);
}

void TfQFinzvit73::showWindow(tBaseForm* w)
{
    if (w)
        w->exec();
}

void TfQFinzvit73::bBalansClick()
{
    showWindow(EntryWindow(u"TfQBp73"_s));
}
void TfQFinzvit73::bFinRezClick()
{
    showWindow(EntryWindow(u"TfQFp73"_s));
}
void TfQFinzvit73::btnRk73_1Click()
{
    showWindow(EntryWindow(u"TfQRk73_1"_s));
}
void TfQFinzvit73::btnRk73_2Click()
{
    showWindow(EntryWindow(u"TfQRk73_2"_s));
}
void TfQFinzvit73::btnVk73Click()
{
    showWindow(EntryWindow(u"TfQVk73"_s));
}
void TfQFinzvit73::btnPrymClick()
{
    showWindow(NotesWindow(false));
}
void TfQFinzvit73::bBalansKClick()
{
    showWindow(EntryWindow(u"TfQBp73K"_s));
}
void TfQFinzvit73::bFinRezKClick()
{
    showWindow(EntryWindow(u"TfQFp73K"_s));
}
void TfQFinzvit73::btnRk73k_1Click()
{
    showWindow(EntryWindow(u"TfQRk73k_1"_s));
}
void TfQFinzvit73::btnRk73k_2Click()
{
    showWindow(EntryWindow(u"TfQRk73k_2"_s));
}
void TfQFinzvit73::btnVk73kClick()
{
    showWindow(EntryWindow(u"TfQVk73k"_s));
}
void TfQFinzvit73::btnPrymkClick()
{
    showWindow(NotesWindow(true));
}

void TfQFinzvit73::bOkClick()
{
    accept();
}

} // namespace vz::finzvit
