/*
 * Declares how the Oblig table of bonds is shown, checked and printed, and brings rows of the
 * three earlier bond tables into it. There are two ways in: openTable converts a report folder in
 * place, through a staging folder, and LoadOldTable fills the open table from an earlier report.
 * Both hand the copying to takeOlderTables, which goes table by table and calls carryRenamed on
 * the rows just added, since these are matched by position. The namespace helpers decide whether
 * an old code of the bond's form can be kept or has to become a line of text in the description.
 */
#include "annual/current/uAOblig854.h"

#include "annual/current/AnnualGroups.h"
#include "framework/data/DataModule.h"
#include "framework/files/Folders.h"
#include "framework/data/RowWriters.h"
#include "framework/rules/SecuritiesRules.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/files/StagedFolder.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "print/sections/SecuritiesLayouts.h"

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The bond tables of the earlier layout, in the order their rows come.
const QStringList OlderTables = {u"Oblig_pr"_s, u"Oblig_dk"_s, u"Oblig_ts"_s};

// Use of a numeric column; check and print are separate places because they do not always go
// together: PR_OBL passes check 0 with print 10, while NV_OBL passes 6 for both. The label given
// for the check leaves out the unit that the caption carries.
form::FieldUse oblig854Number(int check, int print, const QString& pattern, const QString& label = {})
{
    return {.check = check, .checkLabel = label, .print = print, .printAs = ValueKind::Number, .pattern = pattern};
}

// Looks for the .dbf alone and without regard to case, so a folder with OBLIG_PR.DBF holds the
// table "Oblig_pr" on a case-sensitive file system too.
bool holds(const QString& folder, const QString& table)
{
    return files::existsNoCase(files::toPath(folder), table + u".dbf"_s);
}

// The text of a field of the earlier row; empty where its table has no such field.
QString olderText(data::DataSet& older, const QString& field)
{
    // DBF pads character fields with blanks; trimmed, a blank code counts as empty in the callers'
    // isEmpty tests.
    return older.findField(field) ? FieldText(older, field).trimmed() : QString();
}

// An earlier form that the current list names alike, or nothing: the combined forms' code means
// the same form when both lists give it the same name.
QString sameForm(const QString& code, data::SqlConnection* reference)
{
    // The blank test is needed besides the comparison: if neither list named the code, two empty
    // names would be equal and the code would pass as known. A code named alike in both lists
    // comes back unchanged; one with two different names gives an empty string.
    const QString now = ClassifierName(u"total_form_cp_1160"_s, code, reference);
    return !now.trimmed().isEmpty() && now == ClassifierName(u"total_form_cp"_s, code, reference) ? code : QString();
}

// The earlier form as the description keeps it for the user, who chooses the form anew: its name
// in the earlier lists (the forms of existence and of issue apart when the row gives the latter,
// else the combined one, else the form of existence alone) and its code.
QString formNote(const QString& existence, const QString& issue, data::SqlConnection* reference)
{
    // An empty code is not looked up, so a form that was not given adds no words.
    const auto name = [reference](const QString& table, const QString& code) {
        return code.isEmpty() ? QString() : ClassifierName(table, code, reference).trimmed();
    };
    // The combined list is asked only when no form of issue is given, as the code may then be a
    // combined one.
    QString words = issue.isEmpty() ? name(u"total_form_cp"_s, existence) : QString();
    // Reached with a form of issue, or when the combined list has no name for the code. With an
    // empty issue the second name is empty too, and trimming removes the blank left between them.
    if (words.isEmpty())
        words = (name(u"a_fisn_cp"_s, existence) + u' ' + name(u"a_fvyp_cp"_s, issue)).trimmed();
    // Existence "1" with issue "2" gives the code "1/2"; without an issue it is just "1".
    const QString code = issue.isEmpty() ? existence : existence + u'/' + issue;
    // The code is kept even when no list names it: the note then ends with "код 1/2" in place of a
    // name followed by the code in brackets.
    return u"Форма існування та форма випуску за попереднім довідником: "_s
        + (words.isEmpty() ? u"код "_s + code : words + u" (код "_s + code + u')');
}
} // namespace

// Built once, on the first call, and shared by every instance; the constructor passes it to
// Section, so the reference stays valid for the rest of the program.
const section::SectionSpec& TfAOblig854::record()
{
    // The grid gives print places 1 to 4 and 6 to 13, and the memo 14. Place 5 is left out for
    // TYP_OBL, which has its own entry under print so that its missing choice can be set to an
    // empty text. When a column is added or moved, these places and the row layout must be changed
    // together.
    static const section::SectionSpec s =
        section::declared(section::annualSection({
            .className = u"TfAOblig854"_s,
            .slot = 28,
            .caption = u"2) інформація про облігації емітента"_s,
            .itemCode = u"OBLIG"_s,
            .helpTopic = 23,
            .tables = {{.table = u"Oblig"_s}},
            .grid = true,
            .window =
                {.heading = u"2. Інформація про облігації емітента"_s,
                 .controls = {{.kind = Kind::Grid,
                               .columns = {{.field = u"DT_OBL"_s,
                                            .caption = u"Дата реєстрації випуску"_s,
                                            .width = 90,
                                            .use = {.check = 1, .print = 1}},
                                           {.field = u"NS_OBL"_s,
                                            .caption = u" Номер свідоцтва про реєстрацію випуску"_s,
                                            .width = 110,
                                            .use = {.check = 2,
                                                    .checkLabel = u"Номер свідоцтва про реєстрацію випуску"_s,
                                                    .print = 2}},
                                           {.field = u"ORG_OBL"_s,
                                            .caption = u"Найменування органу, що зареєстрував випуск"_s,
                                            .width = 160,
                                            .use = {.check = 3, .print = 3}},
                                           {.field = u"ISIN"_s,
                                            .caption = securities::IsinLabel,
                                            .width = 110,
                                            .use = {.check = 4, .rule = section::Rule::RequiredIsin, .print = 4}},
                                           // Printed by its word, or nothing for a code without one.
                                           {.field = u"TYP_OBL"_s,
                                            .caption = u"Тип облігацій"_s,
                                            .width = 110,
                                            .choices = securities::BondTypes(),
                                            .use = {.check = 5}},
                                           {.field = u"NV_OBL"_s,
                                            .caption = u"Номінальна вартість (грн)"_s,
                                            .width = 90,
                                            .use = oblig854Number(6, 6, u"#,##0.###"_s, u"Номінальна вартість"_s)},
                                           {.field = u"KL_OBL"_s,
                                            .caption = u"Кількість у випуску (шт.)"_s,
                                            .width = 90,
                                            .use = oblig854Number(7, 7, u"#,##0"_s, u"Кількість у випуску"_s)},
                                           {.field = u"FI_STOCK"_s,
                                            .caption = u"Форма існування та форма випуску"_s,
                                            .width = 140,
                                            .classifier = u"total_form_cp_1160"_s,
                                            .use = {.check = 8, .print = 8}},
                                           {.field = u"ZNV_OBL"_s,
                                            .caption = u"Загальна номінальна вартість (грн)"_s,
                                            .width = 100,
                                            .use = oblig854Number(9, 9, u"#,##0.###"_s, u"Загальна номінальна вартість"_s)},
                                           {.field = u"PR_OBL"_s,
                                            .caption = u"Процентна ставка за облігаціями (у відсотках)"_s,
                                            .width = 100,
                                            .mask = u"0.############"_s,
                                            .use = oblig854Number(0, 10, u"0.############"_s)},
                                           {.field = u"TERM_OBL"_s,
                                            .caption = u"Термін виплати процентів"_s,
                                            .width = 110,
                                            .shownCaption = u"Строк виплати процентів"_s,
                                            .use = {.print = 11}},
                                           {.field = u"SUM_DOH"_s,
                                            .caption = u"Сума  виплаченого процентного доходу у звітному періоді (грн)"_s,
                                            .width = 120,
                                            .use = oblig854Number(0, 12, u"#,##0.##"_s)},
                                           {.field = u"DT_P_OBL"_s,
                                            .caption = u"Дата погашення облігацій"_s,
                                            .width = 90,
                                            .use = {.print = 13}}}},
                              {.kind = Kind::Memo,
                               .field = u"OPYS"_s,
                               .label = u"Опис"_s,
                               .use = {.print = 14, .printAs = ValueKind::Memo}}},
                 .footnote = u"* інформація зазначається за кожним випуском"_s,
                 .okCaption = u"&OK"_s,
                 .minimumSize = QSize(1000, 560)},
            .check = {.header = u"II.3.3. Інформація про облігації:"_s, .emptyText = u"  Таблиця не заповнена"_s},
            .print = {.row = LayoutAOblig854Row,
                      .fields = {{.field = u"TYP_OBL"_s,
                                  .kind = ValueKind::Choice,
                                  .choices = securities::BondTypes(),
                                  .noChoice = QString()}},
                      .yearHead = LayoutAOblig854Head,
                      .frame = {.group = &annual854::SecuritiesChapter()}},
            .landscape = true,
        }));
    return s;
}

TfAOblig854::TfAOblig854(QWidget* parent) : Section(record(), parent) {}

TfAOblig854::~TfAOblig854() = default;

// Returns the number of rows read from the older tables, not the number that arrived, so that
// openTable can compare the two. With 3 interest-bearing and 2 discount bonds, the first table is
// carried with first = 0, the second with first = 3, and the result is 5.
int TfAOblig854::takeOlderTables(const QString& folder, data::DbfConnection& connection, data::DataSet& target)
{
    int rows = 0;
    for (const QString& table : OlderTables) {
        // An earlier report need not have all three tables; a missing one adds nothing to the
        // count.
        if (!holds(folder, table))
            continue;
        data::DataSet older(u"adodsOldTable"_s);
        older.setConnection(&connection);
        older.setCommandText(u"select * from "_s + table);
        older.open();
        // Has to be read before the rows are appended, since afterwards the count would include
        // them. The first table replaces the target's rows, so its own start at 0.
        const int first = table == OlderTables.first() ? 0 : target.recordCount();
        if (table == OlderTables.first())
            CopyRowsFromOldTable(*this, target, older, {}, {});
        else
            AppendRowsFromOldTable(*this, target, older, {}, {});
        // Comes after the copy because it edits rows that must already be in the target.
        carryRenamed(older, target, first);
        rows += older.recordCount();
    }
    return rows;
}

// Pairs rows by position: row n of `older` belongs to record first + n of `target`, so both must
// be in the same order and nothing may be added in between.
void TfAOblig854::carryRenamed(data::DataSet& older, data::DataSet& target, int first)
{
    // With first = 3 and 2 older rows the target needs at least 5 records; with fewer, positions
    // would not match and values could land in another bond's row, so no row is touched.
    if (older.isEmpty() || target.recordCount() < first + older.recordCount())
        return;
    int row = first;
    for (older.first(); !older.eof(); older.next()) {
        // Record numbers start at 1, hence the increment before use: with first = 3 the first
        // older row goes to record 4.
        target.setRecNo(++row);
        target.edit();
        // A table without SM_OBL leaves ZNV_OBL as the copy made it.
        if (const auto total = older.findField(u"SM_OBL"_s))
            target.setValue(u"ZNV_OBL"_s, total->value());
        if (const QString form = olderText(older, u"FI_OBL"_s); !form.isEmpty()) {
            // A form of issue given apart makes the code one of existence alone, which no combined
            // code stands for.
            const QString issue = olderText(older, u"FV_OBL"_s);
            if (const QString same = issue.isEmpty() ? sameForm(form, context().reference) : QString();
                !same.isEmpty()) {
                target.setValue(u"FI_STOCK"_s, same);
            } else {
                // The old code is not written to FI_STOCK here, as it could mean another form in
                // the current list.
                const QString note = formNote(form, issue, context().reference);
                const QString description = FieldText(target, u"OPYS"_s);
                // Added on a new line after the description, so the text taken from the older row
                // is kept.
                target.setValue(u"OPYS"_s, description.isEmpty() ? note : description + u"\r\n"_s + note);
            }
        }
        target.post();
    }
    // Done once after the last row; openTable closes and reopens the table afterwards and counts
    // what is stored.
    target.applyUpdates();
}

// Opens the table, first converting the folder if it holds Oblig_pr.dbf; that file alone decides,
// whether or not the other two are there. Without it the base class opens the table as usual.
void TfAOblig854::openTable(const section::TableSpec& table, data::DataSet& ds)
{
    // The folder is that of the data set's own connection when this is a DBF one, and the working
    // folder otherwise.
    const auto* connection = qobject_cast<const data::DbfConnection*>(ds.connection());
    const QString reportDir = connection ? files::fromPath(connection->folder()) : context().workDir;
    if (!holds(reportDir, OlderTables.first())) {
        Section::openTable(table, ds);
        return;
    }
    // The older tables go only once the one table holds every row they had.
    try {
        // The new table is put together here from templates, so a failure before commit leaves the
        // report's own files as they were.
        StagedFolder staged(reportDir, table.files());
        const std::filesystem::path stage = files::toPath(staged.path());
        // The template folder depends on the report year, so the new table gets the structure
        // meant for that year.
        const QString templates = Folders::GetTemplatesPath(table.folderFor(reportYear()));
        for (const QString& file : table.files()) {
            std::error_code ec;
            // The overload with an error code does not throw a filesystem error, which the handler
            // below would not catch; the failure is turned into a PlatformError instead.
            std::filesystem::copy_file(files::toPath(templates) / files::toPath(file), stage / files::toPath(file),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec)
                throw PlatformError(
                    faults::fileFault(u"Не вдалося скопіювати файл"_s, templates + u'/' + file, faults::reason(ec)));
        }
        int expected = 0;
        {
            // The block ends the data set and both connections before commit, so that they no
            // longer hold the files being put in place.
            data::DbfConnection report(u"adocRik"_s);
            report.setFolder(files::toPath(reportDir));
            report.open();
            data::DbfConnection staging(u"adocTakeOver"_s);
            staging.setFolder(stage);
            staging.open();
            data::DataSet fresh(table.dataSetName());
            fresh.setConnection(&staging);
            fresh.setCommandText(u"select * from "_s + table.table);
            fresh.open();
            expected = takeOlderTables(reportDir, report, fresh);
            // Reopened so that the count comes from the table as stored, not from rows held in
            // memory.
            fresh.close();
            fresh.open();
            // Throwing here skips both commit and the removal: with 5 rows read and 4 stored, the
            // older tables stay.
            if (fresh.recordCount() != expected)
                throw PlatformError(
                    u"до нової таблиці перенесено %1 з %2 рядків"_s.arg(fresh.recordCount()).arg(expected));
        }
        staged.commit();
        // Follows commit, since until then these files are the only place with the rows. The .dbt
        // files hold the memo texts and go with their tables; a table without one is passed over.
        for (const QString& older : OlderTables)
            for (const QString& ext : {u".dbf"_s, u".dbt"_s})
                if (const auto file = files::findEntry(files::toPath(reportDir), older + ext)) {
                    std::error_code ec;
                    std::filesystem::remove(*file, ec);
                }
        // A data set already open would still show the former table; closed, it reads the new one
        // at the open below.
        if (ds.isActive())
            ds.close();
    } catch (const PlatformError& e) {
        const QString told = faults::fileFault(u"Не вдалося перенести облігації з таблиць попереднього формату"_s,
                                               reportDir + u"/Oblig_pr.dbf"_s, e.message());
        // With nowhere to report to, the caller gets the exception and the data set is not opened;
        // otherwise the message is reported and the opening goes on.
        if (!context().errors)
            throw PlatformError(told);
        context().errors->report(spec().caption, told);
    }
    ds.open();
}

// Returns 1 when at least one row was read from the older tables and 0 when none was; other
// layouts are left to the base class with its own result.
int TfAOblig854::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    // An Oblig table in the old folder takes precedence, even if older tables lie beside it.
    if (holds(OldDir, u"Oblig"_s)
        || std::none_of(OlderTables.begin(), OlderTables.end(), [&](const QString& t) { return holds(OldDir, t); }))
        return Section::LoadOldTable(OldDir, ReportDir);
    data::DataSet& ds = dataSet();
    // Goes through this class's openTable, so older tables in the current report folder are
    // converted before rows from the earlier report come in.
    if (!ds.isActive())
        openTable(record().tables.first(), ds);
    ReportContext& c = context();
    if (!c.oldReport)
        return 0;
    // The connection is shared through the context and may point at another folder or be closed;
    // it is reopened only then.
    if (c.oldReport->folder() != files::toPath(OldDir) || !c.oldReport->isOpen())
        c.module->openFolder(*c.oldReport, files::toPath(OldDir));
    // The interest-bearing bonds replace the report's rows (when they have any); the others are added.
    return takeOlderTables(OldDir, *c.oldReport, ds) > 0 ? 1 : 0;
}

} // namespace vz
