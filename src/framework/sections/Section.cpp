#include "framework/sections/Section.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModule.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "framework/files/StagedFolder.h"
#include "framework/sections/TableUpgrade.h"
#include "framework/sections/Validators.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/data/FieldValues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using section::CheckRule;
using section::PrintField;
using section::Rule;
using section::TableSpec;
using section::ValueKind;

QStringList splitLines(const QString& text)
{
    static const QRegularExpression breaks(u"\r\n|\r|\n"_s);
    return text.split(breaks);
}

// The layout made by `make`, filled with the values, as the lines the printout takes.
QStringList filledLines(const std::function<void(QStringList&)>& make, const QVariantList& values)
{
    QStringList lines;
    make(lines);
    return splitLines(layout::fill(lines, values));
}

bool onRow(const data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

// The field of the current row; none without a row or without the field.
std::optional<data::Field> fieldOf(data::DataSet& ds, const QString& name)
{
    return onRow(ds) ? ds.findField(name) : std::nullopt;
}


// Keeps the current row while a section walks its rows, the bound controls still.
class KeptRow final {
public:
    explicit KeptRow(data::DataSet& ds) : ds_(ds), at_(ds.recNo()) { ds_.disableControls(); }
    ~KeptRow()
    {
        if (at_ > 0)
            ds_.setRecNo(at_);
        ds_.enableControls();
    }
    KeptRow(const KeptRow&) = delete;
    KeptRow& operator=(const KeptRow&) = delete;

private:
    data::DataSet& ds_;
    int at_;
};

// Runs `each` on every row in dataset order.
template <class Fn>
void forEachRow(data::DataSet& ds, Fn each)
{
    if (!onRow(ds))
        return;
    KeptRow kept(ds);
    for (ds.first(); !ds.eof(); ds.next())
        each();
}

// Runs `fn` on the first row, or on none when there is no row.
template <class Fn>
void onFirstRow(data::DataSet& ds, Fn fn)
{
    if (!onRow(ds) || ds.recNo() == 1) {
        fn();
        return;
    }
    KeptRow kept(ds);
    ds.first();
    fn();
}

// The field's number on the current row; unset (or no row) counts as 0.
long double amount(data::DataSet& ds, const QString& field)
{
    const auto f = fieldOf(ds, field);
    return f && !f->isNull() ? static_cast<long double>(f->value().toDouble()) : 0;
}

// The finding of a total once its sum is known; empty when the total agrees.
QString sumFinding(const QString& text, long double stated, long double sum)
{
    constexpr long double Tolerance = 0.001L; // amounts are compared to a thousandth
    if ((stated > sum ? stated - sum : sum - stated) <= Tolerance)
        return {};
    return text + u"  ("_s + fmt::FormatFloat(u"0.###"_s, double(sum)) + u")."_s;
}

QString sumFinding(const section::SumRule& rule, long double stated, long double sum)
{
    if (rule.whenPositive && stated <= 0 && sum <= 0)
        return {};
    return sumFinding(rule.text, stated, sum);
}

} // namespace

QString FieldText(data::DataSet& ds, const QString& field)
{
    const auto f = fieldOf(ds, field);
    return f ? f->displayText() : QString();
}

void ForEachRow(data::DataSet& ds, const std::function<void()>& each)
{
    forEachRow(ds, each);
}

Section::Section(const section::SectionSpec& spec, QWidget* parent) : tBaseForm(parent), spec_(spec)
{
    // The caption is the section's contents line, read before the window is ever shown.
    setWindowTitle(spec_.caption);
}

Section::~Section() = default;

void Section::SetContext(std::shared_ptr<ReportContext> context)
{
    context_ = std::move(context);
    if (!context_ || context_->year == 0)
        return;
    // A report before 2010 names the window by its older title from the start (the contents lists it so).
    if (!spec_.olderCaption.isEmpty())
        setWindowTitle(context_->year < NewEditionYear ? spec_.olderCaption : spec_.caption);
    if (context_->annual())
        SetAnnualKey(context_->edrpou, context_->year);
    else
        SetKey(context_->edrpou, context_->year, context_->quarter);
    if (!context_->workDir.isEmpty())
        TargetDir = context_->workDir;
}

ReportContext& Section::context() const
{
    if (!context_)
        context_ = std::make_shared<ReportContext>(ReportContext::standard(
            spec_.report == section::Report::Annual ? ReportContext::Kind::Annual : ReportContext::Kind::Quarterly));
    return *context_;
}

ErrorSink& Section::errors() const
{
    ErrorSink* sink = context().errors;
    return sink ? *sink : ownErrors_;
}

data::DataSet& Section::dataSet(int table) const
{
    const QString name = spec_.tables.at(table).dataSetName();
    data::DataSet* ds = context().dataSet(name);
    if (!ds)
        throw PlatformError(u"Розділ \"%1\": немає набору даних %2"_s.arg(spec_.caption, name));
    return *ds;
}

int Section::reportYear()
{
    if (ZvitGod == 0 && context().year != 0)
        ZvitGod = context().year;
    EnsureKey();
    return ZvitGod;
}

void Section::openTable(const TableSpec& table, data::DataSet& ds)
{
    // Every table is held to its template: one an earlier version laid narrower is widened with
    // its rows, so that what its fields now keep is not refused or rounded at the next save.
    {
        const auto* folder = qobject_cast<const data::DbfConnection*>(ds.connection());
        const QString reportDir = folder ? files::fromPath(folder->folder()) : context().workDir;
        try {
            // A dataset left open on the older shape would not see the fields the upgrade added.
            if (UpgradeTableToTemplate(*this, table, reportDir, Folders::GetTemplatesPath(table.folderFor(reportYear())))
                && ds.isActive())
                ds.close();
        } catch (const PlatformError& e) {
            // The table is as it was and opens so; the report's sink tells the user, or without
            // one the caller does.
            if (!context().errors)
                throw;
            context().errors->report(spec_.caption, e.message());
        }
    }
    ds.open();
}

bool Section::ReadFromTable()
{
    for (int i = 0; i < spec_.tables.size(); ++i)
        openTable(spec_.tables[i], dataSet(i));
    return true;
}

data::DataSet* Section::TableDataSet(const QString& Table)
{
    for (int i = 0; i < spec_.tables.size(); ++i)
        if (spec_.tables[i].table.compare(Table, Qt::CaseInsensitive) == 0) {
            data::DataSet& ds = dataSet(i);
            if (!ds.isActive())
                openTable(spec_.tables[i], ds);
            return &ds;
        }
    return nullptr;
}

// ---- the save ----

void Section::setContentsFlag()
{
    data::DataSet* contents = context().contents;
    if (spec_.flag.isEmpty() || !contents || !contents->isActive() || !contents->findField(spec_.flag))
        return;
    // An annual section's flag is the older contents table's: a report from 2010 lists its items in Toc.
    if (spec_.report == section::Report::Annual && context().year >= NewEditionYear)
        return;
    // The save has put the contents row into edit state; a row merely browsed is put there here.
    if (contents->state() == data::DataSet::State::Browse && !contents->isEmpty())
        contents->edit();
    contents->setValue(spec_.flag, 1);
}

int Section::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    ReportContext& c = context();
    bool faultless = true;
    auto fault = [&](const std::exception& e) {
        errors().report(spec_.caption, msg::errorText(e));
        faultless = false;
    };
    try {
        setContentsFlag();
    } catch (const std::exception& e) {
        fault(e);
    }
    for (int i = 0; i < spec_.tables.size(); ++i) {
        if (spec_.tables[i].unwritten)
            continue;
        try {
            data::DataSet& ds = dataSet(i);
            const WriteReport written = c.annual() || spec_.annualKey ? WriteDataSetToTable(*this, *c.command, ds)
                                                                      : WriteDataSetToTableQ(*this, *c.command, ds);
            if (!written.ok()) {
                errors().report(spec_.caption, written.refused);
                faultless = false;
            }
        } catch (const std::exception& e) {
            fault(e);
        }
    }
    try {
        Folders::CopyReportFiles(spec_.files(), ReportDir, ResultDir);
    } catch (const std::exception& e) {
        fault(e);
    }
    return faultless ? 1 : 0;
}

bool Section::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    return CopyEmptyTableRik(QString(), ReportDir, 1);
}

QStringList LaySectionTemplates(const section::SectionSpec& spec, int year, bool forcedNew, const QString& target,
                                bool overwrite, QList<std::pair<QString, QString>>* copies)
{
    QStringList missing;
    const bool variant = year < NewEditionYear && !forcedNew;
    for (const TableSpec& t : spec.tables) {
        const QString templates = Folders::GetTemplatesPath(t.folderFor(year));
        for (const QString& file : t.files()) {
            // Only the laying of empty templates takes the variant: the save copies the report's own table.
            const QString source = variant && !t.olderTemplate.isEmpty()
                ? t.olderTemplate + file.mid(t.table.size())
                : file;
            if (source == file && copies) {
                copies->append({file, templates});
                continue;
            }
            const bool copied = source == file
                ? Folders::myCopyFile(file, templates, target, overwrite)
                : Folders::CopyFileDbf(Folders::AppendSlash(templates) + source, Folders::AppendSlash(target) + file,
                                       !overwrite);
            if (!copied && overwrite)
                missing << u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(source, templates, target);
        }
    }
    return missing;
}

bool Section::CopyEmptyTableRik(const QString&, const QString& Target, int Overwrite)
{
    const QStringList missing =
        LaySectionTemplates(spec_, reportYear(), context().selection.ForceNewFormat, Target, Overwrite == 1);
    for (const QString& m : missing)
        errors().report(spec_.caption, m);
    return missing.isEmpty();
}

// ---- carry-over ----

namespace {

// A period's carry-over of `t` from the earlier table `tableName`: its first row's moves into one
// new row, kept in the dataset until the save; false (the rows left as they are) when it has none.
bool CarryPeriodRow(const tBaseForm& form, const section::TableSpec& t, const QString& tableName,
                    data::DbfConnection& connection, data::DataSet& ds)
{
    data::DataSet earlier(u"adodsOldTable"_s);
    earlier.setConnection(&connection);
    earlier.setCommandText(u"select * from "_s + tableName);
    earlier.open();
    if (earlier.isEmpty())
        return false;
    earlier.first();
    // Each earlier field with the field it goes into. The earlier figures are looked at before the
    // rows go: one its field would round refuses the row.
    QList<std::pair<data::Field, data::Field>> pairs;
    for (const auto& [fromName, toName] : t.carryMoves)
        if (const auto from = earlier.findField(fromName))
            if (const auto to = ds.findField(toName)) {
                RequireWholeValue(to->info(), from->value(), tableName, 1);
                pairs.append({*from, *to});
            }
    while (!ds.isEmpty()) {
        ds.first();
        ds.deleteRecord();
    }
    ds.append();
    const std::pair<QString, QVariant> key[] = {
        {u"E_EDRPOU"_s, form.Edrpou}, {u"ZVIT_GOD"_s, form.ZvitGod}, {u"ZVIT_KV"_s, form.ZvitKv}};
    for (const auto& [name, value] : key)
        if (const auto f = ds.findField(name))
            f->setValue(value);
    for (const auto& [from, to] : pairs)
        ds.field(to.index()).setValue(earlier.field(from.index()).value());
    // Kept in the dataset: the save writes it, as any row typed.
    ds.post();
    return true;
}

} // namespace

namespace {

void deleteAllRows(data::DataSet& ds)
{
    while (!ds.isEmpty()) {
        ds.first();
        ds.deleteRecord();
    }
}

} // namespace

int Section::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    bool rows = false;
    switch (spec_.carry) {
    case section::CarryOver::None:
        // Only opened: a read would lay the tables again under what the user typed and has not saved.
        for (int i = 0; i < spec_.tables.size(); ++i)
            if (data::DataSet& ds = dataSet(i); !ds.isActive())
                openTable(spec_.tables[i], ds);
        return 0;
    case section::CarryOver::FileCopy:
        // The earlier report's files replace the table; a folder without them leaves it as it is,
        // with the rows the window holds unsaved. Files that cannot come over whole (a table
        // without its memo file, a damaged one) stop the carry-over: the caller tells it.
        for (int i = 0; i < spec_.tables.size(); ++i) {
            const TableSpec& t = spec_.tables[i];
            data::DataSet& ds = dataSet(i);
            if (files::existsNoCase(files::toPath(OldDir), t.table + u".dbf"_s)) {
                CopyTableWhole(OldDir, ReportDir, t.files());
                ds.close();
            }
            if (!ds.isActive())
                openTable(t, ds);
            rows = rows || ds.recordCount() > 0;
        }
        return rows || spec_.carryAlways ? 1 : 0;
    case section::CarryOver::RowCopy: {
        ReportContext& c = context();
        const files::Path old = files::toPath(OldDir);
        if (c.oldReport && (c.oldReport->folder() != old || !c.oldReport->isOpen()))
            c.module->openFolder(*c.oldReport, old);
        bool found = false;
        bool every = true;
        for (int i = 0; i < spec_.tables.size(); ++i) {
            const TableSpec& t = spec_.tables[i];
            data::DataSet& ds = dataSet(i);
            if (!ds.isActive())
                openTable(t, ds);
            if (!t.carried)
                continue;
            QStringList held;
            for (const QString& name : t.carryNames())
                if (c.oldReport && files::existsNoCase(old, name + u".dbf"_s))
                    held << name;
            const bool given = !held.isEmpty();
            if (spec_.carryReplaces && given)
                deleteAllRows(ds);
            // The first of the names the earlier folder holds with rows gives them (an empty
            // successor does not hide its filled predecessor).
            bool had = false;
            for (const QString& name : held) {
                had = t.carryMoves.isEmpty() ? LoadTableFromFolder(*this, OldDir, name, *c.oldReport, ds, t.carrySkip)
                                             : CarryPeriodRow(*this, t, name, *c.oldReport, ds);
                if (had)
                    break;
            }
            found = found || given;
            rows = rows || had;
            every = every && (had || !given);
        }
        if (spec_.carryEveryTable)
            rows = found && every;
        if (rows)
            for (int i = 0; i < spec_.tables.size(); ++i)
                if (!spec_.tables[i].carried)
                    deleteAllRows(dataSet(i));
        return rows || spec_.carryAlways ? 1 : 0;
    }
    }
    return 0;
}

// ---- Report.xml ----

QString Section::ConvertFNToXml(const QString& TableName, const QString& FieldName)
{
    for (const QString& skipped : spec_.xmlSkip)
        if (skipped.compare(FieldName, Qt::CaseInsensitive) == 0)
            return {};
    if (NoRNOKPP() && spec_.personal.contains(FieldName, Qt::CaseInsensitive))
        return {};
    return tBaseForm::ConvertFNToXml(TableName, FieldName);
}

xml::Element Section::WriteToXML(xml::Element Node, bool WithRows)
{
    if (spec_.xmlElement.isEmpty()) {
        for (int i = 0; i < spec_.tables.size(); ++i)
            if (const int t = spec_.xmlOrder.isEmpty() ? i : spec_.xmlOrder.at(i); !spec_.tables[t].unwritten)
                DataSetToXML(*this, dataSet(t), Node, WithRows);
        for (const QString& empty : spec_.xmlEmptyAfter)
            Node.appendChild(empty);
        return Node;
    }
    // One element of the record's own name holding the rows of the first table.
    xml::Document scratch = xml::Document::create(u"root"_s);
    DataSetToXML(*this, dataSet(0), scratch.documentElement(), WithRows);
    xml::Element element = Node.appendChild(spec_.xmlElement);
    for (const xml::Element& table : scratch.documentElement().children())
        for (const xml::Element& row : table.children())
            element.appendCopy(row);
    return Node;
}

// ---- the printout ----

QVariantList Section::fieldValues(const section::PrintSpec& p, data::DataSet& ds)
{
    const section::PrintRow row{
        .value = [&](const QString& field) {
            const auto f = fieldOf(ds, field);
            return f ? f->value() : QVariant();
        },
        .text = [&](const QString& field) { return FieldText(ds, field); },
        .number = onRow(ds) ? ds.recNo() : 0,
        .name = [this](const QString& table,
                       const QString& code) { return ClassifierName(table, code, context().reference).trimmed(); },
        .report = &context(),
        .section = this,
    };
    return layout::printValues(p.fields, row);
}

void Section::frame(QStringList& list) const
{
    const std::optional<section::PrintFrame>& older = spec_.print.olderFrame;
    const section::PrintFrame& f = older && context().year < NewEditionYear ? *older : spec_.print.frame;
    const section::PrintGroup* group = f.group;
    const qsizetype at = group ? group->members.indexOf(spec_.itemCode) : -1;
    const auto ticked = [&](const section::PrintGroup& g, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (context().ticked(g.members[i]))
                return true;
        return false;
    };
    const auto anyTicked = [&](qsizetype from, qsizetype to) { return ticked(*group, from, to); };
    QStringList opening = f.before;
    // The larger groups open first, the outermost before the ones inside it.
    QStringList outer;
    for (const section::PrintGroup* g = group ? group->within : nullptr; g; g = g->within)
        if (const qsizetype in = g->members.indexOf(spec_.itemCode);
            in > 0 && !g->opening.isEmpty() && !ticked(*g, 0, in))
            outer.prepend(f.spaced ? g->opening + u' ' : g->opening);
    opening += outer;
    if (at > 0 && !group->opening.isEmpty() && !anyTicked(0, at))
        opening << (f.spaced ? group->opening + u' ' : group->opening);
    opening += f.lead;
    if (!opening.isEmpty()) {
        switch (f.join) {
        case section::FrameJoin::Lines:
            list = opening + list;
            break;
        case section::FrameJoin::Line:
            list.prepend(opening.join(QString()));
            break;
        case section::FrameJoin::Prefix:
            if (list.isEmpty())
                list.append(opening.join(QString()));
            else
                list.first().prepend(opening.join(QString()));
            break;
        }
    }
    list += f.after;
    if (!f.closing.isEmpty() && (at < 0 || !anyTicked(at + 1, group->members.size())))
        list.append(f.closing);
}

QStringList Section::filled(section::LayoutFn layout, const QVariantList& values)
{
    return filledLines(layout, values);
}

void Section::eachRow(data::DataSet& ds, const std::function<void()>& each)
{
    ForEachRow(ds, each);
}

QStringList Section::PrintFile()
{
    QStringList list;
    const auto print = [&](const section::PrintSpec& p) {
        data::DataSet& ds = dataSet(p.table);
        const auto values = [&] { return fieldValues(p, ds); };
        if (!p.headWhenEmpty && (!ds.isActive() || ds.isEmpty()))
            return;
        if (p.text || p.yearText) {
            std::function<void(QStringList&)> text = p.text;
            if (!text)
                text = [make = p.yearText, year = reportYear()](QStringList& lines) { make(lines, year); };
            if (p.zeroRowWhenEmpty && (!ds.isActive() || ds.isEmpty()))
                list += filledLines(text, values());
            else
                onFirstRow(ds, [&] { list += filledLines(text, values()); });
            return;
        }
        if (!p.head && !p.yearHead && !p.row && !p.yearRow)
            return;
        // A head is laid into a list of its own: some layouts clear the list they are given.
        QStringList head;
        if (p.yearHead)
            p.yearHead(head, reportYear());
        else if (p.head)
            p.head(head);
        list += head;
        std::function<void(QStringList&)> rowLayout = p.row;
        if (!rowLayout && p.yearRow)
            rowLayout = [make = p.yearRow, year = reportYear()](QStringList& lines) { make(lines, year); };
        const auto row = [&] { list += filledLines(rowLayout, values()); };
        if (p.blankRowWhenEmpty && (!ds.isActive() || ds.isEmpty()))
            list += filledLines(rowLayout, QVariantList(p.fields.size(), QString()));
        else if (p.zeroRowWhenEmpty && (!ds.isActive() || ds.isEmpty()))
            list += filledLines(rowLayout, values());
        else if (spec_.grid || p.everyRow)
            forEachRow(ds, row);
        else if (onRow(ds))
            onFirstRow(ds, row); // a form shows its first row, and prints it alone
    };
    print(spec_.print);
    for (const section::PrintSpec& more : spec_.morePrints)
        print(more);
    if (!spec_.print.closing.isEmpty())
        list.append(spec_.print.closing);
    frame(list);
    return list;
}

// ---- the check ----

QString Section::checkText(data::DataSet& ds, const CheckRule& rule) const
{
    if (!rule.whenField.isEmpty() && FieldText(ds, rule.whenField).trimmed() != rule.whenValue)
        return {};
    if (rule.whenRow && !rule.whenRow(ds))
        return {};
    if (rule.whenReport && !rule.whenReport(context()))
        return {};
    if (!rule.whenFilled.isEmpty() && FieldText(ds, rule.whenFilled).isEmpty())
        return {};
    if (!rule.unlessZero.isEmpty() && !FieldText(ds, rule.unlessZero).isEmpty() && amount(ds, rule.unlessZero) == 0)
        return {};
    const QString text = FieldText(ds, rule.field);
    switch (rule.rule) {
    case Rule::Required:
        if (!text.isEmpty())
            return {};
        return rule.text.isEmpty() ? u"   Не заповнене поле \"%1\""_s.arg(rule.labelFor(context().year)) : rule.text;
    case Rule::RequiredIsin:
        if (text.isEmpty())
            return u"   Не заповнене поле \"%1\""_s.arg(rule.labelFor(context().year));
        [[fallthrough]];
    case Rule::Isin:
        if (text.isEmpty() || IsIsin(text))
            return {};
        return rule.text.isEmpty() ? u"   Значення поля \"%1\" має невірний формат"_s.arg(rule.labelFor(context().year)) : rule.text;
    case Rule::Whole: {
        const auto f = fieldOf(ds, rule.field);
        if (!f || f->isNull())
            return {};
        bool ok = false;
        const double v = f->value().toDouble(&ok);
        return ok && v != std::trunc(v) ? rule.text : QString();
    }
    case Rule::WebAddress:
        if (text.isEmpty() || text.startsWith(u"http://"_s) || text.startsWith(u"https://"_s))
            return {};
        return u"Значення поля \"%1\" має починатись з 'http://' або 'https://'"_s.arg(rule.labelFor(context().year));
    case Rule::NotBefore: {
        const auto f = fieldOf(ds, rule.field);
        const QDate date = f && !f->isNull() ? data::values::toDate(f->value()) : QDate();
        return date.isValid() && date < rule.notBefore ? rule.text : QString();
    }
    case Rule::Sum: {
        long double sum = 0;
        for (const QString& term : rule.terms)
            sum += amount(ds, term);
        return sumFinding(rule.text, amount(ds, rule.field), sum);
    }
    }
    return {};
}

void Section::checkRow(data::DataSet&, QStringList&) {}

bool Section::Check()
{
    const section::CheckSpec& c = spec_.check;
    if (c.none)
        return tBaseForm::Check();
    QStringList findings;
    int headers = 0; // lines of findings that are a table's header
    int boxed = 0;   // findings shown in boxes of their own
    data::DataSet& first = dataSet(0);
    const auto holdsRows = [this](int t) {
        data::DataSet& ds = dataSet(t);
        return ds.isActive() && !ds.isEmpty();
    };
    const bool empty = c.emptyTogether.isEmpty() ? !holdsRows(0)
                                                 : std::none_of(c.emptyTogether.cbegin(), c.emptyTogether.cend(), holdsRows);
    if (c.emptyTable && empty)
        findings << (c.emptyText.isEmpty() ? u"   Таблиця не заповнена"_s : c.emptyText);
    // The first table's one row, whose totals the sum rules compare.
    const auto stated = [&](const QString& field) {
        long double v = 0;
        onFirstRow(first, [&] { v = amount(first, field); });
        return v;
    };
    for (int i = 0; i < spec_.tables.size(); ++i) {
        const int t = c.tableOrder.isEmpty() ? i : c.tableOrder.at(i);
        data::DataSet& ds = dataSet(t);
        if (t < c.tableHeaders.size() && !c.tableHeaders[t].isEmpty()) {
            findings << c.tableHeaders[t];
            ++headers;
        }
        if (t > 0 && t < c.emptyTexts.size() && !c.emptyTexts[t].isEmpty() && (!ds.isActive() || ds.isEmpty()))
            findings << c.emptyTexts[t];
        auto rowRules = [&] {
            for (const CheckRule& rule : c.rules) {
                if (rule.table != t)
                    continue;
                const QString finding = checkText(ds, rule);
                if (finding.isEmpty())
                    continue;
                if (rule.rule == Rule::WebAddress) // a box to heed, the report is not wrong for it
                    msg::warning(this, finding);
                else if (rule.inBox) {
                    msg::warning(this, finding);
                    ++boxed;
                } else
                    findings << finding;
            }
            if (t == 0)
                checkRow(ds, findings);
        };
        if (spec_.tables[t].oneRow)
            rowRules(); // its current row, or none
        else if (spec_.grid || spec_.tables[t].detail)
            forEachRow(ds, rowRules);
        else if (c.currentRow)
            rowRules();
        else
            onFirstRow(ds, rowRules); // a form shows its first row
        for (const section::SumRule& sum : c.sums) {
            if (sum.table != t)
                continue;
            long double total = 0;
            if (sum.field.isEmpty())
                for (const QString& term : sum.terms)
                    total += stated(term);
            else
                forEachRow(ds, [&] { total += amount(ds, sum.field); });
            if (const QString finding = sumFinding(sum, stated(sum.total), total); !finding.isEmpty())
                findings << finding;
        }
    }
    const QString header = !c.olderHeader.isEmpty() && context().year != 0 && context().year < NewEditionYear
        ? c.olderHeader
        : c.header.isEmpty() ? spec_.caption : c.header;
    return fWrongs()->writeBlock(header, findings, findings.size() == headers && boxed == 0, c.leadingEmptyLine);
}

// ---- the window ----

void Section::buildWindow()
{
    windowSpec_ = spec_.window;
    windowSpec_.caption =
        !spec_.olderCaption.isEmpty() && reportYear() < NewEditionYear ? spec_.olderCaption : spec_.caption;
    windowSpec_.helpTopic = spec_.helpTopic;
    if (windowSpec_.dataSet.isEmpty() && !spec_.tables.isEmpty())
        windowSpec_.dataSet = spec_.tables.first().dataSetName();
    section::forReport(windowSpec_.controls, reportYear(), context().selection.ForceNewFormat);
    adjustWindow(windowSpec_);
    form::FormBuilder builder(*this, form::FormSources::of(*context().module));
    view_ = &builder.build(windowSpec_, {.ok = [this] { Button1Click(); }, .help = [this] { sbHelpClick(); }});
    FormShow();
}

void Section::Button1Click()
{
    accept();
}

namespace {

std::map<ReportContext::Kind, form::HelpHandler>& kindHelp()
{
    static std::map<ReportContext::Kind, form::HelpHandler> handlers;
    return handlers;
}

} // namespace

void Section::setKindHelp(ReportContext::Kind kind, form::HelpHandler handler)
{
    kindHelp()[kind] = std::move(handler);
}

void Section::sbHelpClick()
{
    if (const auto it = kindHelp().find(context().kind); it != kindHelp().end() && it->second)
        it->second(spec_.helpTopic, this);
    else
        form::showSectionHelp(spec_.helpTopic, this);
}

} // namespace vz
