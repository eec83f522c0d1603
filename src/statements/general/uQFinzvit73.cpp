#include "statements/general/uQFinzvit73.h"

#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/RowWriters.h"
#include "framework/XmlTables.h"
#include "framework/uWrongs.h"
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
                          "Rk73k_1", "Rk73k_2", "Vk73k", "Vk73k2", "IfrSPrim"}) {
        const QString table = QString::fromLatin1(t);
        s.tables << TableSpec{.table = table, .memo = table != u"Bp73_p" && table != u"Bp73k_p" && table != u"Vk73k2"};
    }
    s.tables << TableSpec{.table = u"IfrSPrmk"_s, .dataSet = u"adodsIfrsprimk"_s};
    return s;
}

// The application-wide windows of the statements: those of the container that read last.
QHash<QString, QPointer<tBaseForm>>& entryWindows()
{
    static QHash<QString, QPointer<tBaseForm>> windows;
    return windows;
}

QPointer<tBaseForm>& notesWindow(bool consolidated)
{
    static QPointer<tBaseForm> windows[2];
    return windows[consolidated ? 1 : 0];
}

data::DataSet& statementSet(const QString& componentName)
{
    data::DataSet* ds = dmFinzvit73().ds(componentName);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних "_s + componentName);
    return *ds;
}

data::DataSet& tableSet(const QString& table)
{
    return statementSet(table == u"IfrSPrmk" ? u"adodsIfrsprimk"_s : u"adods"_s + table);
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

} // namespace

const section::SectionSpec& TfQFinzvit73::record()
{
    static const section::SectionSpec spec = makeRecord();
    return spec;
}

TfQFinzvit73::TfQFinzvit73(QWidget* parent) : Section(record(), parent)
{
    setObjectName(u"TfQFinzvit73"_s);
}

TfQFinzvit73::~TfQFinzvit73()
{
    // The annual report's container takes its entry windows with it; in the quarterly and
    // consolidated reports they serve the other container and the contents window frees them.
    if (ZvitGod >= NewEditionYear && ZvitKv == 0)
        for (const QPointer<tBaseForm>& w : entryWindows())
            delete w.data();
}

// ---- tables and templates ----

QStringList TfQFinzvit73::StatementFiles()
{
    return {u"Bp73_a.dbf"_s,   u"Bp73_a.dbt"_s,  u"Bp73_p.dbf"_s,  u"Fp73.dbf"_s,     u"Fp73.dbt"_s,
            u"Bp73k_a.dbf"_s,  u"Bp73k_a.dbt"_s, u"Bp73k_p.dbf"_s, u"Fp73k.dbf"_s,    u"Fp73k.dbt"_s,
            u"Rk73_1.dbf"_s,   u"Rk73_1.dbt"_s,  u"Rk73k_1.dbf"_s, u"Rk73k_1.dbt"_s,  u"Rk73_2.dbf"_s,
            u"Rk73_2.dbt"_s,   u"Rk73k_2.dbf"_s, u"Rk73k_2.dbt"_s, u"Vk73.dbf"_s,     u"Vk73.dbt"_s,
            u"Vk73k.dbf"_s,    u"Vk73k2.dbf"_s,  u"Vk73k.dbt"_s,   u"IfrSPrim.dbf"_s, u"IfrSPrim.dbt"_s,
            u"IfrSPrmk.dbf"_s, u"IfrSPrmk.dbt"_s};
}

QString TfQFinzvit73::StatementTemplatesPath()
{
    return Folders::GetTemplatesPath(dmFinzvit73().AnnualMode ? u"Annual/854"_s : u"Quarter"_s);
}

QStringList TfQFinzvit73::CopyAllEmptyTables(const QString& SourceDir, const QString& TargetDir, bool Overwrite)
{
    QStringList missing;
    for (const QString& file : StatementFiles())
        if (!Folders::myCopyFile(file, SourceDir, TargetDir, Overwrite) && Overwrite)
            missing << u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, SourceDir, TargetDir);
    return missing;
}

bool TfQFinzvit73::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // The report kind names the templates: the folder passed is that of the quarterly sections.
    const QStringList missing = CopyAllEmptyTables(StatementTemplatesPath(), ReportDir, true);
    for (const QString& m : missing)
        errors().report(spec().caption, m);
    return missing.isEmpty();
}

bool TfQFinzvit73::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    const QStringList missing = CopyAllEmptyTables(SourceDir, Target, Overwrite != 0);
    for (const QString& m : missing)
        errors().report(spec().caption, m);
    return missing.isEmpty();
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
    if (!folder.isEmpty())
        for (const QString& file : StatementFiles())
            if (!file.startsWith(u"IfrS"_s, Qt::CaseInsensitive))
                Folders::myCopyFile(file, templates, folder, false);

    for (const TableSpec& t : spec().tables) {
        if (t.table.startsWith(u"IfrS"_s))
            continue;
        data::DataSet& ds = tableSet(t.table);
        ds.close();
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
    makeWindows();
    openNotes(false);
    openNotes(true);
    return true;
}

void TfQFinzvit73::makeWindows()
{
    const bool annual = dmFinzvit73().AnnualMode;
    const auto keyed = [&](tBaseForm* w) {
        if (annual)
            w->SetAnnualKey(Edrpou, ZvitGod);
        else
            w->SetKey(Edrpou, ZvitGod, ZvitKv);
        w->TargetDir = TargetDir;
    };
    QWidget* owner = parentWidget();
    for (const QString& cls : StatementWindowClasses()) {
        QPointer<tBaseForm>& slot = entryWindows()[cls];
        delete slot.data();
        slot = CreateStatementWindow(cls, owner);
        if (slot)
            keyed(slot);
    }
    for (bool consolidated : {false, true}) {
        QPointer<tBaseForm>& slot = notesWindow(consolidated);
        delete slot.data();
        slot = CreateNotesWindow(consolidated, owner);
        if (!slot)
            continue;
        keyed(slot);
        // The container's report: its faults are told with the container's, in the report's sink.
        if (auto* notes = qobject_cast<Section*>(slot.data()))
            notes->SetContext(std::make_shared<ReportContext>(context()));
    }
}

void TfQFinzvit73::openNotes(bool consolidated)
{
    const QString table = consolidated ? u"IfrSPrmk"_s : u"IfrSPrim"_s;
    const QString folder = reportFolder();
    if (!folder.isEmpty() && !files::existsNoCase(files::toPath(folder), table + u".dbf"_s)) {
        Folders::myCopyFile(table + u".dbf"_s, StatementTemplatesPath(), folder, false);
        Folders::myCopyFile(table + u".dbt"_s, StatementTemplatesPath(), folder, false);
    }
    if (tBaseForm* notes = notesWindow(consolidated))
        notes->ReadFromTable();
}

tBaseForm* TfQFinzvit73::EntryWindow(const QString& className)
{
    return entryWindows().value(className).data();
}

tBaseForm* TfQFinzvit73::NotesWindow(bool consolidated)
{
    return notesWindow(consolidated).data();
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
    if (dmFinzvit73().AnnualMode)
        return trimmedField(dmAnnual().ds(u"adodsUrosob"_s), Name);
    return GetTitlistField(Name);
}

// ---- the save ----

bool TfQFinzvit73::writeSet(bool consolidated)
{
    bool ok = true;
    const auto write = [&](const QString& table, const std::function<void(data::DataSet&)>& before = {}) {
        try {
            data::DataSet& ds = opened(tableSet(table));
            if (before)
                before(ds);
            const WriteReport written = WriteFinDataSetToTable(*this, ds);
            if (!written.ok()) {
                errors().report(spec().caption, written.refused);
                ok = false;
            }
        } catch (const std::exception& e) {
            errors().report(spec().caption, msg::errorText(e));
            ok = false;
        }
    };
    const QString assets = setTable("Bp73_a", consolidated);
    write(assets, [&](data::DataSet& ds) {
        QString address = GetIssuerField(u"e_post"_s) + u' ' + GetIssuerField(u"e_adres"_s);
        if (const QString street = GetIssuerField(u"e_street"_s); !street.isEmpty())
            address += u", "_s + street;
        editRow(ds).setValue(u"ADRES"_s, address);
        postRow(ds);
    });
    write(setTable("Bp73_p", consolidated));
    write(setTable("Fp73", consolidated), [&](data::DataSet& ds) {
        editRow(ds).setValue(u"FST_OZN"_s, tableSet(assets).value(u"FST_OZN"_s));
        postRow(ds);
    });
    return ok;
}

int TfQFinzvit73::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    bool ok = true;
    const auto step = [&](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            errors().report(spec().caption, msg::errorText(e));
            ok = false;
        }
    };
    const auto copy = [&](const QStringList& files) {
        step([&] { Folders::CopyReportFiles(files, ReportDir, ResultDir); });
    };
    const auto write = [&](data::DataSet& ds) {
        const WriteReport written = WriteFinDataSetToTable(*this, ds);
        if (!written.ok()) {
            errors().report(spec().caption, written.refused);
            ok = false;
        }
    };
    // The names of the head and the accountant come from the set's balance.
    const auto names = [&](const QString& table, bool consolidated) {
        data::DataSet& balance = tableSet(setTable("Bp73_a", consolidated));
        data::DataSet& ds = editRow(tableSet(table));
        ds.setValue(u"KERIVNYK"_s, firstRowText(balance, u"KERIVNYK"_s));
        ds.setValue(u"BUHG"_s, firstRowText(balance, u"BUHG"_s));
        postRow(ds);
    };

    ok = writeSet(false) && ok;
    copy({u"Bp73_a.dbf"_s, u"Bp73_a.dbt"_s, u"Bp73_p.dbf"_s, u"Fp73.dbf"_s, u"Fp73.dbt"_s});
    ok = writeSet(true) && ok;
    copy({u"Bp73k_a.dbf"_s, u"Bp73k_a.dbt"_s, u"Bp73k_p.dbf"_s, u"Fp73k.dbf"_s, u"Fp73k.dbt"_s});

    // A cash flow or equity statement that is not filled stays its empty template.
    for (const auto& flow : {std::pair{u"Rk73_1"_s, false}, std::pair{u"Rk73k_1"_s, true},
                             std::pair{u"Rk73_2"_s, false}, std::pair{u"Rk73k_2"_s, true}}) {
        // Named references, not a structured binding: clang before 16 cannot capture those.
        const QString& table = flow.first;
        const bool consolidated = flow.second;
        step([&] {
            data::DataSet& ds = tableSet(table);
            if (filledOn(ds, &IsCashFlowFilled)) {
                names(table, consolidated);
                write(ds);
            }
        });
        copy({table + u".dbf"_s, table + u".dbt"_s});
    }
    step([&] {
        data::DataSet& ds = tableSet(u"Vk73"_s);
        if (filledOn(ds, &IsEquityFilled)) {
            names(u"Vk73"_s, false);
            write(ds);
        }
    });
    copy({u"Vk73.dbf"_s, u"Vk73.dbt"_s});
    step([&] {
        data::DataSet& ds = tableSet(u"Vk73k"_s);
        if (filledOn(ds, &IsEquityFilled)) {
            names(u"Vk73k"_s, true);
            write(ds);
            write(opened(tableSet(u"Vk73k2"_s)));
        }
    });
    copy({u"Vk73k.dbf"_s, u"Vk73k2.dbf"_s, u"Vk73k.dbt"_s});

    for (bool consolidated : {false, true}) {
        tBaseForm* notes = notesWindow(consolidated);
        if (!notes)
            continue;
        step([&] {
            if (notes->WriteToTable(ReportDir, ResultDir) == 0)
                ok = false;
        });
        // A notes window that is a section reports to its own sink when it has no report.
        if (auto* s = qobject_cast<Section*>(notes); s && &s->errors() != &errors())
            for (SectionFault& f : s->errors().take()) {
                errors().report(std::move(f));
                ok = false;
            }
    }
    return ok ? 1 : 0;
}

// ---- carry-over ----

int TfQFinzvit73::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    for (const QString& cls : {u"TfQBp73"_s, u"TfQBp73K"_s, u"TfQFp73"_s, u"TfQFp73K"_s, u"TfQRk73_1"_s, u"TfQRk73_2"_s,
                               u"TfQRk73k_1"_s, u"TfQRk73k_2"_s, u"TfQVk73"_s, u"TfQVk73k"_s})
        if (tBaseForm* w = EntryWindow(cls))
            w->LoadOldTable(OldDir, ReportDir);
    for (bool consolidated : {false, true})
        if (tBaseForm* notes = notesWindow(consolidated))
            notes->LoadOldTable(OldDir, ReportDir);
    return 1;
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

void TfQFinzvit73::writeSetToXml(bool consolidated, xml::Element G, bool WithRows)
{
    data::DataSet& assets = opened(tableSet(setTable("Bp73_a", consolidated)));
    // A set whose balance is empty is written as empty elements, whatever else it holds.
    const bool empty = firstRowEmpty(assets, u"DATE1"_s) && firstRowNumber(assets, u"BP1300_03"_s) == 0
        && firstRowNumber(assets, u"BP1300_04"_s) == 0;
    const bool rows = WithRows && !empty;
    DataSetToXML(*this, assets, G, rows);
    DataSetToXML(*this, opened(tableSet(setTable("Bp73_p", consolidated))), G, rows);
    DataSetToXML(*this, opened(tableSet(setTable("Fp73", consolidated))), G, rows);
    for (const char* table : {"Rk73_1", "Rk73_2"}) {
        data::DataSet& ds = tableSet(setTable(table, consolidated));
        const bool filled = rows && filledOn(ds, &IsCashFlowFilled);
        DataSetToXML(*this, ds, G, filled);
    }
    data::DataSet& equity = tableSet(setTable("Vk73", consolidated));
    const bool filled = rows && filledOn(equity, &IsEquityFilled);
    if (consolidated)
        MergedRowToXML(*this, u"Vk73k"_s, equity, &opened(tableSet(u"Vk73k2"_s)), G, filled);
    else
        DataSetToXML(*this, equity, G, filled);
}

xml::Element TfQFinzvit73::WriteToXML(xml::Element Node, bool WithRows)
{
    if (balanceEmpty(opened(tableSet(u"Bp73_a"_s))) && balanceEmpty(opened(tableSet(u"Bp73k_a"_s)))) {
        Node.appendChild(u"z:Fin-empty"_s);
        return Node;
    }
    xml::Element G = Node.appendChild(u"z:Fin-general"_s);
    writeSetToXml(false, G, WithRows);
    writeSetToXml(true, G, WithRows);
    for (bool consolidated : {false, true}) {
        if (tBaseForm* notes = notesWindow(consolidated))
            notes->WriteToXML(G, WithRows);
    }
    return Node;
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
        data::DataSet& assets = opened(tableSet(setTable("Bp73_a", consolidated)));
        const bool filled = !assets.fieldByName(u"DATE1"_s).isNull()
            || assets.fieldByName(u"BP1300_03"_s).asFloat() != 0 || assets.fieldByName(u"BP1300_04"_s).asFloat() != 0;
        if (filled) {
            if (assets.fieldByName(u"FILL_00"_s).asInteger() == 1) {
                appendPart(list, PrintBalanceAssetsTransition(consolidated));
                appendPart(list, PrintBalanceLiabTransition(consolidated));
            } else {
                appendPart(list, PrintBalanceAssets(consolidated));
                appendPart(list, PrintBalanceLiab(consolidated));
            }
            appendPart(list, PrintResults(consolidated));
            if (IsCashFlowFilled(opened(tableSet(setTable("Rk73_1", consolidated)))))
                appendPart(list, PrintCashFlowDirect(consolidated));
            if (IsCashFlowFilled(opened(tableSet(setTable("Rk73_2", consolidated)))))
                appendPart(list, PrintCashFlowIndirect(consolidated));
            if (IsEquityFilled(opened(tableSet(setTable("Vk73", consolidated)))))
                appendPart(list, PrintEquity(consolidated));
        }
        // Ends the section before this fragment in the report, and then that of the first set.
        if (!list.join(u"\r\n"_s).isEmpty())
            list.first().prepend(u"\\sect"_s);
        // The notes print even for a set without statements, in a section of their own.
        tBaseForm* notes = notesWindow(consolidated);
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

FilledBlocks filledBlocks(bool consolidated)
{
    FilledBlocks b;
    b.directCashFlow = filledOn(tableSet(setTable("Rk73_1", consolidated)), &TfQFinzvit73::IsCashFlowFilled);
    b.indirectCashFlow = filledOn(tableSet(setTable("Rk73_2", consolidated)), &TfQFinzvit73::IsCashFlowFilled);
    b.equity = filledOn(tableSet(setTable("Vk73", consolidated)), &TfQFinzvit73::IsEquityFilled);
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
    bool ok = CheckStatementSets(*fWrongs(), &TfQFinzvit73::CheckValue, filledBlocks(false), filledBlocks(true));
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
        return Control{.kind = Kind::Button, .label = caption, .name = QString::fromLatin1(name)};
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
                  Control{.kind = Kind::Heading, .label = u"Консолідований:"_s, .name = u"lblCons"_s},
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
    Section::showEvent(e);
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
