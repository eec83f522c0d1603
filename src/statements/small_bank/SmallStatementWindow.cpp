/*
 * Runs any one statement described by a SmallFormSpec, from its tables to the window, the
 * printout, the check and Report.xml. The data sets of dmFinzvit48 are the shared state: reading
 * and carrying over fill them, the bound boxes edit them, and the save, the printout and the rules
 * take their figures from them. Each table stands for one row, which ReadFromTable enforces.
 * Balance or results, and annual or interim, decide the columns carried over, the templates and
 * the issuer's data. Saving and printing need no controls, as these are built when the window is
 * first shown.
 */
#include "statements/small_bank/SmallStatementWindow.h"

#include "statements/small_bank/StatementFormSupport.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionSpec.h"
#include "framework/files/Selection.h"
#include "framework/sections/TableUpgrade.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

using form::Control;
using form::Kind;

// These three name controls that are bound to no field. FormShow finds them by the same constants
// and fills them in.
const QString IssuerBox = u"edtEdrpou"_s;
const QString DateBox = u"edtDate"_s;
const QString SmallStatementWindowPeriodLabel = u"lblPeriod"_s;
// The header fields a carry-over takes from the earlier balance.
const QStringList CarriedHeader{u"KATOTTG"_s, u"KOPFG"_s, u"KVED"_s, u"KERIVNYK"_s, u"BUHG"_s, u"BM_CHISP"_s};
// The header fields an older balance gives the current one: values, then texts.
const QStringList OlderHeaderValues{u"DATE1"_s, u"KATOTTG"_s, u"KOPFG"_s, u"KVED"_s, u"BM_CHISP"_s};
// A conversion reads these through asString, while the values above are passed on as the field
// holds them.
const QStringList OlderHeaderTexts{u"KERIVNYK"_s, u"BUHG"_s, u"PRIM"_s};

// In pixels. The caption width is a minimum and may grow; the other two are fixed, so that the
// codes and amounts line up.
constexpr int CaptionWidth = 380;
constexpr int CodeWidth = 46;
constexpr int CellWidth = 110;

QString folderOf(const data::DbfConnection& c)
{
    return files::fromPath(c.folder());
}

// Closing first makes the set read its table anew, which is needed after the files beneath it were
// copied or restructured.
data::DataSet& reOpened(data::DataSet& ds)
{
    ds.close();
    ds.open();
    return ds;
}

// Works from the last row back until the set reports itself empty; the set must be open.
void clearRows(data::DataSet& ds)
{
    while (!ds.isEmpty()) {
        ds.last();
        ds.deleteRecord();
    }
}

// The older format pads the line code to three digits: code 20, column 3 and prefix BM give
// "BM020_03", where a current field would be "BM1005_03".
QString olderField(const QString& prefix, int code, int column)
{
    return prefix + u"%1_0%2"_s.arg(code, 3, 10, QChar(u'0')).arg(column);
}

// The title page of the report kind, and the issuer's data.
data::DataSet* titlist(int year)
{
    // An annual report has one title page set; an interim one has two, and the year decides
    // between them.
    if (dmFinzvit48().AnnualMode)
        return dmAnnual().adodsTitlist;
    return year >= NewEditionYear2 ? dmQuarter().adodsTitlist1 : dmQuarter().adodsTitlist;
}

// In an interim report the title page also supplies the address fields, so both kinds can be read
// by the same field names.
data::DataSet* issuerData(int year)
{
    if (dmFinzvit48().AnnualMode)
        return dmAnnual().ds(u"adodsUrosob"_s);
    return titlist(year);
}

// The mask asks for at least one whole digit and at most one decimal.
QString amountText(double value)
{
    return fmt::FormatFloat(u"0.#"_s, value);
}

// An address: ", , " closed twice over, no ", " at either end, trimmed.
QString cleanAddress(QString text)
{
    // Empty parts leave runs of separators, and one pass only halves them: "01001, , , , Київ"
    // becomes "01001, , Київ" after the first and "01001, Київ" after the second.
    for (int i = 0; i < 2; ++i)
        text.replace(u", , "_s, u", "_s);
    // Only the comma goes here; the space after it is left for trimmed().
    if (text.startsWith(u", "_s))
        text.remove(0, 1);
    if (text.endsWith(u", "_s))
        text.chop(2);
    return text.trimmed();
}

// Without notes a bare \pard is returned and not an empty text, so the layout still receives its
// value at this position and no empty "Примітки" line is printed.
QString notesParagraph(const QString& notes)
{
    return notes.isEmpty() ? u"\\pard"_s : u"\\pard\\qj Примітки: "_s + TextToRtf(notes) + u"\\par"_s;
}

} // namespace

// No controls are made here, so view_ can't be used before the first show.
SmallStatementWindow::SmallStatementWindow(const SmallFormSpec& spec, QWidget* parent) : tBaseForm(parent), spec_(spec)
{
    setObjectName(spec_.className);
    setWindowTitle(spec_.caption);
}

SmallStatementWindow::~SmallStatementWindow() = default;

// Looks the set up by name, "adods" and the table's name. A table the data module does not know is
// reported by name at once, which saves the callers from testing for null.
data::DataSet& SmallStatementWindow::dataSet(const QString& table) const
{
    data::DataSet* ds = dmFinzvit48().ds(u"adods"_s + table);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних adods"_s + table);
    return *ds;
}

// Interim reports have one template folder. Annual ones split at NewEditionYear, and for the years
// before it the folder is found by looking for the .dbf of the statement's first table.
QString SmallStatementWindow::TemplatesPath() const
{
    if (!dmFinzvit48().AnnualMode)
        return Folders::GetTemplatesPath(u"Quarter"_s);
    if (ZvitGod >= NewEditionYear)
        return Folders::GetTemplatesPath(u"Annual/854"_s);
    return StatementTemplateFolder(Folders::GetTemplatesPath(u"Annual/cp"_s), spec_.tables.first().table + u".dbf"_s,
                                   true);
}

// The date is the first day after the period: for 2012, quarter 2 gives "2012.07.01" and quarter 4
// gives "2013.01.01". Quarter 0 counts as the full year, and a value outside 0 to 4 is treated as
// 0, which also keeps the index inside the array.
QString SmallStatementWindow::GetFormDate() const
{
    static const char* const months[] = {"01", "04", "07", "10", "01"};
    const int q = ZvitKv >= 0 && ZvitKv <= 4 ? ZvitKv : 0;
    const int year = q == 0 || q == 4 ? ZvitGod + 1 : ZvitGod;
    return u"%1.%2.01"_s.arg(year).arg(QString::fromLatin1(months[q]));
}

// ---- reading ----

bool SmallStatementWindow::upgradeStructure(const QString& folder)
{
    // Only the first table is described, because the header fields, KATOTTG among them, stand
    // there and not beside the liabilities.
    section::TableSpec t;
    t.table = spec_.tables.first().table;
    t.memo = spec_.tables.first().memo;
    t.upgradeProbe = u"KATOTTG"_s;
    t.upgradeSkip = {u"KOATYY"_s};
    return UpgradeTableToTemplate(*this, t, folder, TemplatesPath());
}

// Older and current tables are paired by index. Each current table is emptied first, so running it
// again does not add a second row, and it stays empty when its older table is absent or has no
// rows.
void SmallStatementWindow::convertOlderTables(const QString& folder)
{
    data::DbfConnection& connection = *dmFinzvit48().adocFinzvit48;
    for (int i = 0; i < spec_.tables.size() && i < spec_.olderTables.size(); ++i) {
        data::DataSet& current = dataSet(spec_.tables[i].table);
        clearRows(current);
        // Tested before the query, since a select on a table that is not in the folder has nothing
        // to open.
        if (!HasTable(folder, spec_.olderTables[i]))
            continue;
        const auto older = OpenQuery(u"select * from "_s + spec_.olderTables[i], connection);
        if (older->isEmpty())
            continue;
        older->first();
        current.append();
        // Both periods go to the same columns, 3 to 3 and 4 to 4, because this is the same report
        // in another format and not an earlier one.
        for (int column : {3, 4})
            carry(*older, current, true, column, column);
        // The header fields are in the first table alone.
        if (i == 0) {
            for (const QString& f : OlderHeaderValues + OlderHeaderTexts) {
                const auto from = older->findField(f);
                const auto to = current.findField(f);
                // A field that either side lacks, or that is null in the older row, leaves the new
                // row's own value in place.
                if (!from || !to || from->isNull())
                    continue;
                to->setValue(OlderHeaderTexts.contains(f) ? QVariant(from->asString()) : from->value());
            }
        }
        current.post();
    }
}

// The order of the steps matters: absent files are put in place, the balance's first table is
// brought to the current structure, and only then are the sets opened. Conversion comes next, as
// it needs to see whether the opened set is empty, and surplus rows are dropped last.
bool SmallStatementWindow::ReadFromTable()
{
    EnsureKey();
    const QString folder = folderOf(*dmFinzvit48().adocFinzvit48);
    // A report saved before the statement existed starts it empty.
    if (!folder.isEmpty())
        for (const QString& file : spec_.files())
            Folders::myCopyFile(file, TemplatesPath(), folder, false);
    // Done before the sets are reopened, so that they find the new fields; results have none of
    // these header fields.
    if (isBalance() && !folder.isEmpty())
        upgradeStructure(folder);
    for (const FormTable& t : spec_.tables)
        reOpened(dataSet(t.table));
    // The older edition's tables are converted into an empty statement's cache.
    const QString first = spec_.tables.first().table;
    // Only an empty first table is converted, so figures already entered in the current format are
    // not overwritten by the older tables. The older table must also hold a row, or there is
    // nothing to take.
    if (!folder.isEmpty() && !spec_.olderTables.isEmpty() && dataSet(first).isEmpty()
        && HasTable(folder, spec_.olderTables.first())
        && !OpenQuery(u"select * from "_s + spec_.olderTables.first(), *dmFinzvit48().adocFinzvit48)->isEmpty())
        convertOlderTables(folder);
    // Every statement keeps its first row.
    for (const FormTable& t : spec_.tables) {
        // Deleting from the end keeps the first row, the one that the amounts and header texts are
        // read from.
        data::DataSet& ds = dataSet(t.table);
        while (ds.recordCount() > 1) {
            ds.last();
            ds.deleteRecord();
        }
        if (!ds.isEmpty())
            ds.first();
    }
    return true;
}

// ---- template copies ----

bool SmallStatementWindow::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // The folder passed in is ignored: the statement picks its templates by the report's kind and
    // year, and existing files are overwritten.
    return CopyEmptyTableRik(TemplatesPath(), ReportDir, 1);
}

bool SmallStatementWindow::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    CopyStatementFiles(spec_.files(), SourceDir, Target, Overwrite != 0, dmFinzvit48().AnnualMode);
    return true;
}

// ---- carry-over ----

void SmallStatementWindow::carry(data::DataSet& earlier, data::DataSet& current, bool older, int from, int to)
{
    // Fills the row being edited and does not post it, so the caller has to append or edit first
    // and post afterwards. For the small balance's 1100, older 100 = 50 and 130 = 20 give 70.
    if (older) {
        for (const OlderLine& l : spec_.older) {
            const auto target = current.findField(spec_.field(l.current, to));
            // The older list covers all tables of the statement; a line that belongs to the other
            // table has no field here and is passed over.
            if (!target)
                continue;
            double value = FirstNumber(earlier, olderField(spec_.prefix, l.older, from));
            if (l.second)
                value += FirstNumber(earlier, olderField(spec_.prefix, l.second, from));
            target->setValue(value);
        }
        return;
    }
    // Within the current format a value is copied as it is, with no addition, and skipped when
    // either row lacks the field. An empty carried list stands for all coded lines.
    for (int code : spec_.carried.isEmpty() ? spec_.lineCodes() : spec_.carried) {
        const auto source = earlier.findField(spec_.field(code, from));
        const auto target = current.findField(spec_.field(code, to));
        if (source && target)
            target->setValue(source->value());
    }
}

// Clears this statement, finds the earlier one in the current or the older format, and moves at
// most one column of it. The result is 1 on every path, also when nothing was found, so it tells
// the caller nothing about whether figures came over.
int SmallStatementWindow::LoadOldTable(const QString& OldDir, const QString&)
{
    EnsureKey();
    const bool annual = dmFinzvit48().AnnualMode;
    data::DbfConnection& old = EarlierReport(annual, OldDir);
    // The statement starts again from its empty template whatever the earlier folder holds, so no
    // figure of this report stays beside an unticked entry or last year's figures.
    for (const FormTable& t : spec_.tables)
        clearRows(Opened(dataSet(t.table)));
    // The earlier statement: of the current format, else of the older one.
    bool older = false;
    QStringList sources;
    for (const FormTable& t : spec_.tables)
        sources << t.table;
    // A table counts only when it exists and has a row; an earlier report may hold an empty
    // current table beside a filled older one, and then the older one is used.
    const auto holdsRow = [&](const QString& table) {
        return HasTable(OldDir, table) && !OpenQuery(u"select * from "_s + table, old)->isEmpty();
    };
    // An interim statement of results carries nothing over.
    if (!isBalance() && !annual)
        return 1;
    if (!holdsRow(sources.first())) {
        if (spec_.olderTables.isEmpty() || !holdsRow(spec_.olderTables.first()))
            return 1;
        // From here on the source names and the field names are both of the older format; the two
        // must change together.
        older = true;
        sources = spec_.olderTables;
    }

    // The columns that move: a balance opens with the earlier closing (annual) or keeps the year's
    // opening (interim, none into a first quarter); the results of a year become the previous year's.
    int from = 0, to = 0;
    // An annual balance takes column 4 into 3: a closing of 500 last year becomes this year's
    // opening 500. An interim balance takes 3 into 3, since the opening of the year is the same in
    // each of its quarters.
    if (isBalance()) {
        from = annual ? 4 : 3;
        to = 3;
        // Zero means that no amounts move; the row is still added below, so a first quarter
        // receives the header fields without figures.
        if (!annual && ZvitKv == 1)
            from = 0;
    } else if (annual) {
        from = 3;
        // Last year's reporting period becomes the comparison column, and column 3 is left for the
        // new year.
        to = 4;
    }
    for (int i = 0; i < spec_.tables.size(); ++i) {
        data::DataSet& current = Opened(dataSet(spec_.tables[i].table));
        // The sources may be fewer than the tables, and any one of them may be absent; the table
        // concerned then stays empty.
        if (i >= sources.size() || !HasTable(OldDir, sources[i]))
            continue;
        const auto earlier = OpenQuery(u"select * from "_s + sources[i], old);
        if (earlier->isEmpty())
            continue;
        earlier->first();
        current.append();
        if (from)
            carry(*earlier, current, older, from, to);
        // Taken for the older format too: the header fields have the same names there, and one
        // that is missing is skipped.
        if (isBalance() && i == 0)
            for (const QString& f : CarriedHeader) {
                const auto source = earlier->findField(f);
                const auto target = current.findField(f);
                if (source && target)
                    target->setValue(source->value());
            }
        current.post();
    }
    return 1;
}

// ---- the save ----

QString SmallStatementWindow::storedAddress() const
{
    // The address written into the balance row as plain text. Region and district are added only
    // in an annual report, and their empty places are closed up by cleanAddress.
    data::DataSet* issuer = issuerData(ZvitGod);
    QString region, district;
    if (dmFinzvit48().AnnualMode) {
        region = ClassifierName(u"a_obl"_s, FirstText(issuer, u"e_obl"_s)).trimmed();
        // Only a name ending in "а" gets " обл.", as "Київська" becomes "Київська обл."; a name
        // with another ending, such as a city's, is dropped.
        region = region.endsWith(u"а"_s) ? region + u" обл."_s : QString();
        if (const QString rayon = FirstText(issuer, u"e_rayon"_s); !rayon.isEmpty())
            district = rayon + u" р-н"_s;
    }
    const QStringList parts{
        FirstText(issuer, u"e_post"_s),  QString(), region, district, FirstText(issuer, u"e_adres"_s),
        FirstText(issuer, u"e_street"_s)};
    // The phone goes after the cleaned address as it is: without one the text ends in ", ".
    return cleanAddress(parts.join(u", "_s)) + u", "_s + FirstText(issuer, u"e_phone"_s);
}

// The printed form of the address is put together separately from the stored one: the region
// follows the shared RegionText rule, and the phone is a part like the others and not a fixed
// tail.
QString SmallStatementWindow::printedAddress() const
{
    data::DataSet* issuer = issuerData(ZvitGod);
    QString region, district;
    if (dmFinzvit48().AnnualMode) {
        region = RegionText(FirstText(issuer, u"e_obl"_s), Oblast::UnlessCity);
        if (const QString rayon = FirstText(issuer, u"e_rayon"_s); !rayon.isEmpty())
            district = rayon + u" р-н"_s;
    }
    return layout::addressText({FirstText(issuer, u"e_post"_s), region, district, FirstText(issuer, u"e_adres"_s),
                                FirstText(issuer, u"e_street"_s), FirstText(issuer, u"e_phone"_s)});
}

// Posts and writes each table, then copies the files, and only at the end raises what was refused.
// A refusal in the first table thus does not keep the second from being written.
int SmallStatementWindow::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    EnsureKey();
    TdmFinzvit48& dm = dmFinzvit48();
    WriteReport written;
    for (const FormTable& t : spec_.tables) {
        data::DataSet& ds = Opened(dataSet(t.table));
        // A row still being edited or inserted is posted first, or its last changes would not be
        // part of what is written.
        if (ds.state() != data::DataSet::State::Browse)
            ds.post();
        // The address is renewed at each save, so it follows the issuer's current data. An empty
        // balance is left without a row.
        if (isBalance() && &t == &spec_.tables.first() && !ds.isEmpty()) {
            ds.first();
            ds.edit();
            ds.setValue(u"ADRES"_s, storedAddress());
            ds.post();
        }
        written.append(WriteDataSetToTable(*this, *dm.ADOCommand1, ds));
    }
    Folders::CopyReportFiles(spec_.files(), ReportDir, ResultDir);
    // Stands after the copy, so the exception reports the refusals of all tables together, with
    // the files already copied.
    ThrowIfRefused(written);
    return 1;
}

// ---- Report.xml ----

xml::Element SmallStatementWindow::WriteToXML(xml::Element Node, bool WithRows)
{
    // The balances take this way and need both tables, as the second is read by index; a statement
    // of results has no merged name and writes its table by itself.
    if (!spec_.mergedXml.isEmpty()) {
        MergedRowToXML(*this, spec_.mergedXml, Opened(dataSet(spec_.tables[0].table)),
                       &Opened(dataSet(spec_.tables[1].table)), Node, WithRows);
        return Node;
    }
    for (const FormTable& t : spec_.tables)
        DataSetToXML(*this, Opened(dataSet(t.table)), Node, WithRows);
    return Node;
}

// In a balance KOATYY is given an empty name, in whatever case it is written; other fields keep
// the base class's name.
QString SmallStatementWindow::ConvertFNToXml(const QString& TableName, const QString& FieldName)
{
    if (isBalance() && FieldName.compare(u"KOATYY"_s, Qt::CaseInsensitive) == 0)
        return {};
    return tBaseForm::ConvertFNToXml(TableName, FieldName);
}

// ---- the printout ----

double SmallStatementWindow::amount(int code, int column)
{
    // The line's table is found from its code, so callers need not know the side of the balance.
    // The code must belong to this statement, or the table name comes back empty and dataSet is
    // asked for a set without one.
    return FirstNumber(Opened(dataSet(spec_.tableOf(code))), spec_.field(code, column));
}

// The layouts take their values by position: the header first, then columns 3 and 4 of each coded
// line, then the notes. Adding or dropping a header value shifts everything after it. Texts typed
// by the user go through TextToRtf, as the result is RTF.
QStringList SmallStatementWindow::printBalance()
{
    data::DataSet& assets = Opened(dataSet(spec_.tables.first().table));
    data::DataSet* a = &assets;
    const QString kopfg = FirstText(a, u"KOPFG"_s);
    const QString kved = FirstText(a, u"KVED"_s);
    const QString legalForm = kopfg.isEmpty() ? QString() : ClassifierName(u"total_opf"_s, kopfg);
    const double staff = FirstNumber(assets, u"BM_CHISP"_s);
    QVariantList head{GetFormDate(),
                      TextToRtf(FirstText(titlist(ZvitGod), u"E_NAME"_s)),
                      Edrpou,
                      u" "_s,
                      TextToRtf(FirstText(a, u"KATOTTG"_s)),
                      TextToRtf(legalForm),
                      TextToRtf(kopfg),
                      TextToRtf(ActivityName(kved)),
                      TextToRtf(kved),
                      fmt::FormatFloat(u"#,##0"_s, staff),
                      TextToRtf(printedAddress()),
                      dmFinzvit48().AnnualMode ? u"Баланс"_s : u"Проміжний баланс"_s,
                      FirstText(a, u"DATE1"_s)};
    QStringList texts;
    for (int i = 0; i < spec_.tables.size() && i < spec_.layouts.size(); ++i) {
        // The header belongs to the assets layout only; the liabilities start straight with their
        // amounts.
        QVariantList values = i == 0 ? head : QVariantList{};
        for (const FormLine& l : spec_.tables[i].lines)
            if (l.code)
                values << amountText(amount(l.code, 3)) << amountText(amount(l.code, 4));
        // The notes close the last table's layout although they are stored in the assets table.
        if (i == spec_.tables.size() - 1)
            values << notesParagraph(StoredText(a, u"PRIM"_s));
        QStringList list;
        spec_.layouts[i](list);
        texts << layout::fill(list, values);
    }
    // Both sides are joined into one document, so the list returned has a single element.
    return {texts.join(u"\r\n"_s)};
}

// Title and period come first, then the amounts in the order of lineCodes, then the notes and the
// two signers. The signers are read from the balance's table, so they print even where this window
// has no boxes for them.
QStringList SmallStatementWindow::printResults()
{
    data::DataSet* results = &Opened(dataSet(spec_.tables.first().table));
    data::DataSet* signers = &Opened(dataSet(spec_.signersTable));
    QVariantList values{dmFinzvit48().AnnualMode ? spec_.annualTitle : spec_.interimTitle,
                        dmFinzvit48().GetPeriod(ZvitGod, ZvitKv)};
    for (int code : spec_.lineCodes())
        values << amountText(amount(code, 3)) << amountText(amount(code, 4));
    values << notesParagraph(StoredText(results, u"PRIM"_s)) << TextToRtf(StoredText(signers, u"KERIVNYK"_s))
           << TextToRtf(StoredText(signers, u"BUHG"_s));
    QStringList list;
    spec_.layouts.first()(list);
    return {layout::fill(list, values)};
}

QStringList SmallStatementWindow::PrintFile()
{
    EnsureKey();
    return isBalance() ? printBalance() : printResults();
}

// ---- the check ----

QStringList SmallStatementWindow::Findings()
{
    // Every rule is tried on column 3 and then on column 4, from the stored amounts. If 2000 =
    // 100, 2120 = 20 and 2240 = 5 but 2280 holds 130, the right side is 125, and the finding names
    // that expected figure.
    QStringList findings;
    for (const SumRule& rule : spec_.rules)
        for (int column : {3, 4}) {
            double right = 0;
            for (const RuleTerm& t : ParseRuleTerms(rule.expression))
                right += t.sign * amount(t.line, column);
            // The message is worded for column 3 and is reworded for the column being checked.
            if (statements::RuleFails(rule.relation, amount(rule.line, column), right))
                findings << statements::RuleFinding(statements::MessageForColumn(rule.message, 3, column), right);
        }
    return findings;
}

// With the findings window present its writeBlock decides the result; without it the statement
// passes when there are no findings.
bool SmallStatementWindow::Check()
{
    TfWrongs* wrongs = fWrongs();
    const QStringList findings = Findings();
    return wrongs ? wrongs->writeBlock(spec_.checkHeader, findings, true) : findings.isEmpty();
}

// ---- the window ----

QWidget* SmallStatementWindow::linesPage(form::FormBuilder& builder, const FormTable& table,
                                         const QList<Control>& before, const QList<Control>& after, QWidget* parent)
{
    // The page's boxes are bound to this table's set. Controls before and after the lines may name
    // another set, as the notes do.
    const QString set = u"adods"_s + table.table;
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(u"scroll"_s + table.table);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent; the scroll area takes ownership of it in setWidget below.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    builder.addControls(*layout, before, set, page);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const QStringList heads{
        table.side, u"Код рядка"_s, isBalance() ? u"На початок звітного року"_s : u"За звітний період"_s,
        isBalance() ? u"На кінець звітного періоду"_s : u"За аналогічний період попереднього року"_s};
    for (int c = 0; c < heads.size(); ++c) {
        auto* l = new QLabel(heads[c], page);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        grid->addWidget(l, 0, c);
        // The second row numbers the columns 1 to 4; its 3 and 4 are the same numbers that end the
        // amount fields, "_03" and "_04".
        auto* n = new QLabel(QString::number(c + 1), page);
        n->setAlignment(Qt::AlignCenter);
        grid->addWidget(n, 1, c);
    }
    int row = 2;
    for (const FormLine& line : table.lines) {
        auto* caption = new QLabel(line.caption, page);
        caption->setWordWrap(true);
        caption->setIndent(line.indent * 16);
        caption->setMinimumWidth(CaptionWidth);
        if (line.bold) {
            QFont f = caption->font();
            f.setBold(true);
            caption->setFont(f);
        }
        // A caption fills a whole row of the grid and moves on by itself, since the rest of the
        // loop serves coded lines only.
        if (!line.code) {
            grid->addWidget(caption, row++, 0, 1, 4);
            continue;
        }
        // The names are made from the line code, so a code may occur only once in a window.
        caption->setObjectName(u"lblLine%1"_s.arg(line.code));
        grid->addWidget(caption, row, 0);
        auto* code = new QLineEdit(QString::number(line.code), page);
        code->setObjectName(u"edtCode%1"_s.arg(line.code));
        code->setReadOnly(true);
        // Keeps the Tab key moving from amount to amount and not through the codes.
        code->setFocusPolicy(Qt::NoFocus);
        code->setAlignment(Qt::AlignCenter);
        code->setFixedWidth(CodeWidth);
        grid->addWidget(code, row, 1, Qt::AlignCenter);
        for (int c : {3, 4}) {
            QWidget* box = builder.control({.kind = Kind::Number, .field = spec_.field(line.code, c)}, set, page);
            box->setFixedWidth(CellWidth);
            if (line.brackets) {
                // The brackets stand about the box, as the printed form has them about the amount.
                auto* cell = new QWidget(page);
                auto* h = new QHBoxLayout(cell);
                h->setContentsMargins(0, 0, 0, 0);
                h->setSpacing(1);
                h->addWidget(new QLabel(u"("_s, cell));
                box->setParent(cell);
                h->addWidget(box);
                h->addWidget(new QLabel(u")"_s, cell));
                grid->addWidget(cell, row, c - 1);
            } else {
                grid->addWidget(box, row, c - 1);
            }
        }
        ++row;
    }
    layout->addLayout(grid);
    builder.addControls(*layout, after, set, page);
    layout->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

// A balance becomes two tabs with the codes above the assets and the notes below the liabilities;
// results are one page with the period above the lines. Every control is bound here, while
// FormShow fills the unbound ones later.
void SmallStatementWindow::buildWindow()
{
    const QString first = u"adods"_s + spec_.tables.first().table;
    const QString signers = u"adods"_s + spec_.signersTable;
    const QList<Control> formRow{
        {.kind = Kind::Heading, .label = spec_.title, .name = u"lblTitle"_s},
        {.kind = Kind::Row,
         .name = u"rowForm"_s,
         .controls = {{.kind = Kind::Label, .label = spec_.formNumber, .name = u"lblFormNumber"_s},
                      {.kind = Kind::Label, .label = spec_.formCode, .name = u"lblFormCode"_s}}}};
    // The notes name the first table's set explicitly, because on a balance they stand on the
    // liabilities page, whose own set is the second table.
    QList<Control> notes{{.kind = Kind::Memo, .field = u"prim"_s, .label = u"Примітки"_s, .dataSet = first}};
    // The signers' set is the balance's table, which for the results is not the table of the
    // lines.
    if (spec_.editsSigners)
        notes += QList<Control>{
            {.kind = Kind::Edit, .field = u"kerivnyk"_s, .label = u"Керівник"_s, .dataSet = signers},
            {.kind = Kind::Edit, .field = u"buhg"_s, .label = u"Головний бухгалтер"_s, .dataSet = signers}};

    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvit48()));
    view_ = &builder.view();
    auto* layout = new QVBoxLayout(this);
    if (isBalance()) {
        const QList<Control> codes{
            {.kind = Kind::Group,
             .label = u"КОДИ"_s,
             .name = u"gbCodes"_s,
             .controls =
                 {{.kind = Kind::Edit, .label = u"Дата"_s, .readOnly = true, .name = DateBox, .width = 160},
                  {.kind = Kind::Edit, .label = u"за ЄДРПОУ"_s, .readOnly = true, .name = IssuerBox, .width = 160},
                  {.kind = Kind::Edit, .field = u"KATOTTG"_s, .label = u"за КАТОТТГ"_s, .width = 220},
                  {.kind = Kind::Edit, .field = u"kopfg"_s, .label = u"за КОПФГ"_s, .width = 160},
                  {.kind = Kind::Edit, .field = u"kved"_s, .label = u"за КВЕД"_s, .width = 160}}},
            {.kind = Kind::Number,
             .field = u"bm_chisp"_s,
             .label = u"Середня кількість працівників, осіб"_s,
             .width = 160},
            {.kind = Kind::Row,
             .name = u"rowPeriod"_s,
             .controls = {{.kind = Kind::Label, .label = spec_.title, .name = u"lblBalance"_s},
                          {.kind = Kind::Date, .field = u"date1"_s, .label = u"на"_s, .width = 160}}},
            formRow.last()};
        auto* pages = new QTabWidget(this);
        pages->setObjectName(u"pcBalance"_s);
        pages->addTab(linesPage(builder, spec_.tables[0], codes, {}, pages), u"Актив"_s);
        pages->addTab(linesPage(builder, spec_.tables[1], {}, notes, pages), u"Пасив"_s);
        layout->addWidget(pages, 1);
    } else {
        // The results use the heading and the form row; a balance has its title in the period row
        // and takes only the form row.
        QList<Control> top = formRow;
        top << Control{.kind = Kind::Label, .name = SmallStatementWindowPeriodLabel};
        builder.addControls(*layout, top, first, this);
        QWidget* lines = linesPage(builder, spec_.tables.first(), {}, notes, this);
        layout->addWidget(lines, 1);
    }
    // Four lines of text and a small margin, so that the notes do not take the height from the
    // lines.
    if (auto* memo = view_->widgetAs<QPlainTextEdit>(u"prim"_s))
        memo->setMaximumHeight(4 * memo->fontMetrics().height() + 12);
    form::FormSpec buttons;
    buttons.okButton = u"Button1"_s;
    buttons.okCaption = isBalance() ? u"ОК"_s : u"Ok"_s;
    layout->addLayout(builder.buttons(buttons, {.ok = [this] { Button1Click(); }}, this));
    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(0, 900));
}

// FormShow runs at every show, so the date, issuer and period are brought up to date when the
// window is opened again.
void SmallStatementWindow::showEvent(QShowEvent* e)
{
    tBaseForm::showEvent(e); // builds the window the first time
    FormShow();
}

void SmallStatementWindow::FormShow()
{
    if (!view_)
        return;
    if (auto* code = view_->widgetAs<QLineEdit>(IssuerBox)) {
        // The issuer picked in the selection goes before the code kept in the window.
        const QString selected = Selection::instance().edrpou.trimmed();
        code->setText(selected.isEmpty() ? Edrpou : selected);
    }
    if (auto* date = view_->widgetAs<QLineEdit>(DateBox))
        date->setText(GetFormDate());
    // Present on the results window only; on a balance the lookup gives null and the step is
    // skipped.
    if (auto* period = view_->widgetAs<QLabel>(SmallStatementWindowPeriodLabel))
        period->setText(u"за "_s + dmFinzvit48().GetPeriod(ZvitGod, ZvitKv));
    if (!isBalance())
        return;
    // The legal form comes from the title page until one is typed.
    data::DataSet& assets = Opened(dataSet(spec_.tables.first().table));
    // Only an empty legal form is filled, so a typed one stays. The value is posted to the data
    // set at once and a row is added when there is none, which means that merely showing an empty
    // balance can give it a row.
    if (FirstText(&assets, u"kopfg"_s).isEmpty()) {
        if (const QString opf = FirstText(titlist(ZvitGod), u"e_opf"_s); !opf.isEmpty()) {
            if (assets.isEmpty())
                assets.append();
            else
                assets.edit();
            assets.setValue(u"kopfg"_s, opf);
            assets.post();
        }
    }
}

// Only closes the window with acceptance; this handler does not write the tables itself.
void SmallStatementWindow::Button1Click()
{
    accept();
}

// The name must match one of the four class names exactly, letter case included; any other gives
// null, which the caller has to test for. The window refers to a specification that lives until
// the program ends.
tBaseForm* CreateSmallStatementWindow(const QString& className, QWidget* parent)
{
    for (const SmallFormSpec* f : {&Bm48(), &Fm48(), &Bms48(), &Fms48()})
        if (f->className == className)
            return new SmallStatementWindow(*f, parent);
    return nullptr;
}

} // namespace vz::smallbank
