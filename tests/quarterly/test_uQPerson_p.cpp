// Item 3, the officials, in both editions: the windows, the check of a natural person's and a
// legal entity's row, the whole-number years of service, the table of the older shapes kept row
// for row, the printout of the previous employment, Report.xml and the carry-over.
#include "quarterly/uQPerson_p.h"
#include "quarterly/uQPerson_p854.h"

#include "framework/data/DataModules.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Drives the officials section in its two editions, which share one table and one data set. The
// fixture builds a report from the templates in a temporary folder; open() and openEdition() then
// give a window with the key of its edition, already read from that table. Tests either lay a
// table on disk before the window reads it or add rows to the open data set, and then look at the
// check lines, the printout, the XML or the saved file. The check writes its lines into the
// fixture's TfWrongs, which checked() starts anew and returns.
const QString Caption = u"3. Інформація про посадових осіб емітента"_s;
// Stands in the block in place of findings when there are none. The three leading spaces count,
// because whole lines are compared.
const QString Clean = u"   Не містить критичних помилок"_s;
// Unlike the other findings this line has no leading spaces. The tests look for it as a whole list
// entry, so an indent would make them miss it.
const QString WholeLine = u"Поле \"Стаж роботи (років)\" повинно містити ціле число"_s;

using Values = QList<std::pair<QString, QVariant>>;

// The fields of the table as the edition before 2010 first had it: a passport series and number.
const QList<dbf::FieldDef> OldestShape = {
    {u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
    {u"PERS_OZN"_s, 'N', 1, 0},  {u"POSADA"_s, 'C', 254, 0}, {u"P_I_B"_s, 'C', 254, 0},
    {u"SE_PASP"_s, 'C', 4, 0},   {u"NO_PASP"_s, 'C', 12, 0}, {u"RIK"_s, 'N', 4, 0},
    {u"OSVITA"_s, 'C', 254, 0},  {u"STAGE"_s, 'N', 3, 0},    {u"PO_POSAD"_s, 'M', 10, 0},
    {u"OPYS"_s, 'M', 10, 0}};

// A table of the current fields whose years of service keep a decimal (as another program may
// have written them): no probe rebuilds it.
const QList<dbf::FieldDef> DecimalStage = {
    {u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
    {u"PERS_OZN"_s, 'N', 1, 0},  {u"POSADA"_s, 'C', 254, 0}, {u"P_I_B"_s, 'C', 254, 0},
    {u"NO_PASP"_s, 'C', 12, 0},  {u"RIK"_s, 'N', 4, 0},      {u"OSVITA"_s, 'C', 254, 0},
    {u"STAGE"_s, 'N', 5, 1},     {u"PO_NAME"_s, 'C', 254, 0}, {u"PO_EDRPO"_s, 'C', 12, 0},
    {u"PO_POSAD"_s, 'M', 10, 0}, {u"OPYS"_s, 'M', 10, 0}};

// Gives each test its own folders, data modules and list of findings, so no test sees the rows or
// lines of another. The program folder and the current TfWrongs are global, which is why they are
// set before each test and reset after it.
class PersonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid folder the paths below would point elsewhere, so the test stops here.
        ASSERT_TRUE(tmp.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        // The templates have to be in the report folder before the data modules are pointed at it,
        // as the windows read their tables from there.
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        dmQuarter().openReportFolder(files::toPath(report));
        // Sections report their findings through this global pointer, so it must be set before the
        // first Check.
        setFWrongs(&wrongs);
    }
    void TearDown() override
    {
        // The pointer refers to a member of this fixture, which is destroyed right after TearDown.
        // Leaving it set would hand a dangling pointer to whatever runs next.
        setFWrongs(nullptr);
        paths::setProgramFolder(QString());
    }

    // The older window serves a report of 2009, the current one (its record alone) of 2024.
    template <class S = Section>
    std::unique_ptr<S> open()
    {
        // One table serves both editions: each window reads it afresh, as a report opened anew.
        dmQuarter().ds(u"adodsPerson_p"_s)->close();
        std::unique_ptr<S> s;
        // The branch is chosen at compile time. The older window is a class of its own, while the
        // current one is a plain Section built from a record, so plain open() gives the current
        // edition and open<TfQPerson_p>() the older.
        if constexpr (std::is_same_v<S, TfQPerson_p>) {
            s = std::make_unique<S>();
            s->SetKey(u"12345678"_s, 2009, 4);
        } else {
            s = std::make_unique<Section>(TfQPerson_p854::record());
            // The keys differ in year and quarter, 2009/4 against 2024/2, so a test can tell from
            // the key which edition wrote a row.
            s->SetKey(u"12345678"_s, 2024, 2);
        }
        s->TargetDir = report;
        // A failed read is reported but the window is still returned, so the test runs on and may
        // show further failures that follow from this one.
        EXPECT_TRUE(s->ReadFromTable());
        return s;
    }

    // The window of the current edition or of the older one.
    std::unique_ptr<Section> openEdition(bool current)
    {
        if (current)
            return open();
        // The pointer to the derived window converts to one to Section, which lets the loops treat
        // both editions alike.
        return open<TfQPerson_p>();
    }

    // Values are set in list order and posted as one new row; a name given twice ends with its
    // later value. The key fields are left to the section, and fields not named stay as append
    // left them.
    static void addRow(data::DataSet& ds, const Values& values)
    {
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }

    // The report's Person_p replaced by a table of `fields` holding `rows`.
    void layTable(const QString& folder, const QList<dbf::FieldDef>& fields, const QList<QVariantList>& rows)
    {
        const auto dir = files::toPath(folder);
        // Both files go, or the new table could meet the memo texts of the old one. A missing file
        // is no failure here, since the old folder starts out empty.
        for (const char* f : {"Person_p.dbf", "Person_p.dbt"})
            QFile::remove(files::fromPath(dir / f));
        dbf::Table::create(dir / "Person_p.dbf", fields);
        // The values of a row go in by position, so they must follow the order of the field list.
        // The table is closed at the end so that the section finds the finished file.
        auto t = dbf::Table::open(dir / "Person_p.dbf", true);
        for (const QVariantList& r : rows)
            t.appendRecord(r);
        t.close();
    }

    // The lines of a section's check block.
    QStringList checked(Section& s)
    {
        // Starts a new block, so that the lines returned belong to this check and not to an
        // earlier one in the same test.
        wrongs.beginCheck();
        s.Check();
        return wrongs.lines();
    }

    // Members are destroyed in reverse order, so the findings and the data modules go first and
    // the folder last, when the modules no longer need its files.
    QTemporaryDir tmp;
    QString report, target, old;
    DataModules modules;
    TfWrongs wrongs;
};

// ---- the windows ----

TEST_F(PersonTest, TheOlderWindowAsksForTheKindOfOfficialTheCurrentOneForThePreviousEmployer)
{
    auto older = open<TfQPerson_p>();
    older->show();
    auto* grid = older->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    // Both windows have seven columns, so the count alone would not tell them apart; the titles
    // do. Column 0 asks for the kind of official here and for the position in the current window.
    EXPECT_EQ(grid->model()->columnCount(), 7);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Посадова особа (фізична, юридична)"_s);
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), u"Ідентифікаційний код юридичної особи"_s);
    // The buttons for moving a row belong to the current window alone, while the edit button is in
    // both.
    EXPECT_EQ(older->findChild<QToolButton*>(u"btnUp"_s), nullptr);
    EXPECT_NE(older->findChild<QToolButton*>(u"nbEdit"_s), nullptr);
    EXPECT_TRUE(older->view()->footnoteLabel()->text().contains(u"** Заповнюється щодо фізичних осіб"_s));

    auto current = open();
    current->show();
    grid = current->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    // The whole list is compared, so a column added, dropped or moved is noticed. A line break in
    // a title separates the group heading from the column's own.
    EXPECT_EQ(titles, (QStringList{u"Посада**"_s, u"Прізвище, ім'я, по батькові"_s, u"Рік народження"_s,
                                   u"Освіта"_s, u"Стаж роботи (років)"_s,
                                   u"Попередня посада\nнайменування підприємства"_s,
                                   u"Попередня посада\nідентифікаційний код юридичної особи"_s}));
    // Looked up as plain widgets, because the list mixes buttons with the editors of the two memo
    // fields.
    for (const char* name : {"btnUp", "btnDown", "nbEdit", "Button1", "sbHelp", "PO_POSAD", "OPYS"})
        EXPECT_NE(current->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(current->view()->footnoteLabel()->text().contains(u"фізичних осіб"_s));
    EXPECT_EQ(current->windowTitle(), Caption);
}

// ---- the check ----

TEST_F(PersonTest, TheCheckAsksWhatTheKindOfOfficialNeedsInEachEdition)
{
    const QString position = u"   Не заповнене поле \"Посада\""_s;
    const QString name =
        u"   Не заповнене поле \"Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи\""_s;
    const QString kind = u"   Не заповнене поле \"Посадова особа (фізична, юридична)\""_s;
    const QString year = u"   Не заповнене поле \"Рік народження\" (для фізичної особи)\""_s;
    const QString education = u"   Не заповнене поле \"Освіта\" (для фізичної особи)\""_s;
    const QString service = u"   Не заповнене поле \"Стаж роботи\" (для фізичної особи)\""_s;
    const QString olderJob =
        u"   Не заповнене поле \"Найменування підприємства та попередня посада, яку займав\" (для фізичної особи)\""_s;
    const QString job = u"   Не заповнене поле \"Попередня посада, яку займав\""_s;
    const QString jobName = u"   Не заповнене поле \"Попередня посада: найменування підприємства\""_s;
    const QString jobCode = u"   Не заповнене поле \"Попередня посада: ідентифікаційний код юридичної особи\""_s;
    const QString code = u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s;
    const QString description = u"   Не заповнене поле \"Опис\""_s;
    // These three fields are enough for a row without a kind of official. The cases build on them
    // by adding the kind and what that kind needs.
    const Values named = {{u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s}, {u"OPYS"_s, u"опис"_s}};
    // Holds the previous employment in the three separate fields of the current edition. The older
    // edition asks for PO_POSAD alone, so the same row passes both checks.
    const Values person = named + Values{{u"PERS_OZN"_s, 1}, {u"RIK"_s, 1970}, {u"OSVITA"_s, u"вища"_s},
                                         {u"STAGE"_s, 20}, {u"PO_POSAD"_s, u"директор"_s},
                                         {u"PO_NAME"_s, u"ТОВ Мрiя"_s}, {u"PO_EDRPO"_s, u"11223344"_s}};
    const struct {
        const char* what;
        bool current;
        Values row;
        // The findings are listed in the order the check writes them, as the lists are compared
        // entry by entry.
        QStringList findings;
    } cases[] = {
        {"older, nothing typed", false, {}, {kind, position, name, description}},
        {"current, nothing typed: no kind of official is asked for", true, {}, {position, name, description}},
        {"current, a row added in the window", true, named, {}},
        {"older, a natural person with nothing else",
         false,
         {{u"PERS_OZN"_s, 1}},
         {position, name, year, education, service, olderJob, description}},
        {"current, a carried-over natural person with nothing else",
         true,
         {{u"PERS_OZN"_s, 1}},
         {position, name, year, education, service, job, jobName, jobCode, description}},
        {"older, a natural person in full", false, person, {}},
        {"current, a natural person in full", true, person, {}},
        {"older, a legal entity without its code", false, named + Values{{u"PERS_OZN"_s, 2}}, {code}},
        {"current, a legal entity without its code", true, named + Values{{u"PERS_OZN"_s, 2}}, {code}},
        {"current, a legal entity with its code", true,
         named + Values{{u"PERS_OZN"_s, 2}, {u"NO_PASP"_s, u"55667788"_s}}, {}},
    };
    // The expected findings are those of a single row, so each case reopens and refreshes the data
    // set before adding its own; a row left from the case before would add its findings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Section> s = openEdition(c.current);
        s->dataSet().refresh();
        addRow(s->dataSet(), c.row);
        const QStringList lines = checked(*s);
        // Guards the index below: without two lines, lines[1] would be out of range.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first(), QString());
        EXPECT_EQ(lines[1], Caption);
        // The first two lines are a blank one and the caption, so the findings start at index 2.
        // An empty list of findings stands for the line that says there are none.
        EXPECT_EQ(lines.mid(2), c.findings.isEmpty() ? QStringList{Clean} : c.findings);
    }
}

// An empty table is a failure of its own: the check returns false and writes one line for the
// table instead of a list of missing fields.
TEST_F(PersonTest, AnEmptyTableIsNotFilledInEitherEdition)
{
    for (bool current : {false, true}) {
        const std::unique_ptr<Section> s = openEdition(current);
        wrongs.beginCheck();
        EXPECT_FALSE(s->Check());
        // The whole block is compared. On the second pass this also shows that beginCheck dropped
        // the lines of the first.
        EXPECT_EQ(wrongs.lines(), (QStringList{QString(), Caption, u"   Таблиця не заповнена"_s})) << current;
    }
}

// The templates keep the years of service as whole numbers (N 3 0), and the data layer rounds what
// goes into such a field: only a table whose field keeps a decimal, which no probe rebuilds, can
// show a fraction to the check.
TEST_F(PersonTest, AFractionOfYearsOfServiceIsFoundOnlyForANaturalPersonAndOnlyWhereTheTableKeepsIt)
{
    // Kind 1 is a natural person and kind 2 a legal entity. 2.5 years is a finding for the first,
    // 3 is whole, and for the second the years are not looked at, so 2.5 passes.
    const struct {
        int kind;
        double stage;
        bool finding;
    } cases[] = {{1, 2.5, true}, {1, 3, false}, {2, 2.5, false}};
    for (bool current : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << current << " " << c.kind << " " << c.stage);
            // The table is laid anew for each of the six runs and before the window opens, because
            // the window reads it on opening.
            layTable(report, DecimalStage,
                     {{u"12345678"_s, 2024, 2, c.kind, u"Голова"_s, u"Петренко"_s, u"55667788"_s, 1970,
                       u"вища"_s, c.stage, u"ТОВ"_s, u"11223344"_s, u"директор"_s, u"опис"_s}});
            const std::unique_ptr<Section> s = openEdition(current);
            // The row bears the key 2024/2, yet the older window, opened for 2009/4, must have it
            // too: reading does not drop rows whose key differs from the report's.
            ASSERT_EQ(s->dataSet().recordCount(), 1);
            const QStringList lines = checked(*s);
            EXPECT_EQ(lines.contains(WholeLine), c.finding) << lines.join(u'\n').toStdString();
            // The other fields are filled as the kind requires, so the answer of the check depends
            // on the fraction alone.
            EXPECT_EQ(s->Check(), !c.finding);
        }

    // Carried over into the template's field, 2.5 arrives as it was and is found not whole.
    layTable(old, DecimalStage,
             {{u"87654321"_s, 2024, 1, 1, u"Голова"_s, u"Петренко"_s, QString(), 1970, u"вища"_s, 2.5, u"ТОВ"_s,
               u"11223344"_s, u"директор"_s, u"опис"_s}});
    // The loop left a table with a decimal field in the report. Putting the template back makes
    // the carry-over write into the whole-number field, which is the case in question.
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter/854"_s, u"Person_p"_s, files::toPath(report));
    auto s = open();
    EXPECT_EQ(s->LoadOldTable(old, report), 1);
    EXPECT_EQ(s->dataSet().value(u"STAGE"_s).toDouble(), 2.5);
    EXPECT_TRUE(checked(*s).contains(WholeLine));
}

// ---- the older shapes of the table ----

TEST_F(PersonTest, ATableOfTheOldestShapeKeepsEveryRowInEitherEditionAndNothingIsLeftBeside)
{
    // Opening a window rebuilds the table, so the oldest shape is laid again for the second
    // edition.
    for (bool current : {false, true}) {
        SCOPED_TRACE(current);
        // The first row is a natural person with a passport series and number. The second is a
        // legal entity whose code sits in NO_PASP and whose years are null, so the rebuild has to
        // cope with null numbers and memo texts as well.
        layTable(report, OldestShape,
                 {{u"12345678"_s, 2008, 4, 1, u"Голова"_s, u"Петренко П.П."_s, u"АБ"_s, u"123456"_s, 1960,
                   u"вища"_s, 25, u"ТОВ Мрiя, директор"_s, u"перший"_s},
                  {u"12345678"_s, 2008, 4, 2, u"Член ради"_s, u"ТОВ Сокiл"_s, QString(), u"55667788"_s, QVariant(),
                   QString(), QVariant(), QVariant(), u"другий"_s}});
        const std::unique_ptr<Section> s = openEdition(current);
        EXPECT_EQ(s->dataSet().recordCount(), 2);
        // The file is read back, not the data set, to show that the rebuilt table was written to
        // the report.
        const QJsonArray rows = support::dbfreadRows(report + u"/Person_p.dbf"_s);
        ASSERT_EQ(rows.size(), 2);
        const QJsonObject first = rows[0].toObject();
        // The series has no field in the newer shapes and is dropped, while the rows stay.
        EXPECT_FALSE(first.contains(u"SE_PASP"_s));
        EXPECT_EQ(first.contains(u"PO_NAME"_s), current); // each edition's template
        EXPECT_EQ(first[u"P_I_B"_s].toString(), u"Петренко П.П."_s);
        // The old text holds employer and position together. It stays whole in PO_POSAD, and no
        // attempt is made to split it into the separate fields.
        EXPECT_EQ(first[u"PO_POSAD"_s].toString(), u"ТОВ Мрiя, директор"_s);
        EXPECT_EQ(first[u"STAGE"_s].toVariant().toDouble(), 25.0);
        EXPECT_EQ(rows[1].toObject()[u"NO_PASP"_s].toString(), u"55667788"_s);
        EXPECT_EQ(rows[1].toObject()[u"OPYS"_s].toString(), u"другий"_s);
        // Names with a leading underscore are working copies of the rebuild; none may remain.
        EXPECT_TRUE(QDir(report).entryList({u"_*"_s}, QDir::Files).isEmpty());
    }
}

TEST_F(PersonTest, TheOlderEditionLeavesATableOfTheCurrentShapeAsItIs)
{
    // Lays the table with the separate employer fields, which the older edition's own template
    // does not have.
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter/854"_s, u"Person_p"_s, files::toPath(report));
    {
        auto t = dbf::Table::open(files::toPath(report) / "Person_p.dbf", true);
        t.appendRecord({u"12345678"_s, 2009, 4, 1, u"Голова"_s, u"Петренко"_s, QString(), 1970, u"вища"_s, 20,
                        u"ТОВ Мрiя"_s, u"11223344"_s, u"директор"_s, u"опис"_s});
        t.close();
    }
    auto s = open<TfQPerson_p>();
    ASSERT_EQ(s->dataSet().recordCount(), 1);
    // PO_NAME would be lost if the older window rebuilt the table to its own shape. Finding its
    // value shows that the wider table was left alone.
    EXPECT_EQ(s->dataSet().value(u"PO_NAME"_s).toString(), u"ТОВ Мрiя"_s);
}

// ---- the printout ----

TEST_F(PersonTest, ThePreviousEmploymentPrintsWhatIsGivenJoinedByCommas)
{
    // The printed text is name, code and position in that order, with empty parts left out
    // together with their comma. So an empty name gives "11223344, директор" with no comma in
    // front, and a name alone ends without one.
    const struct {
        const char* name;
        const char* code;
        const char* position;
        QString printed;
    } cases[] = {
        {"ТОВ Мрiя", "11223344", "директор", u"ТОВ Мрiя, 11223344, директор"_s},
        {"", "11223344", "директор", u"11223344, директор"_s},
        {"ТОВ Мрiя", "", "", u"ТОВ Мрiя"_s},
        {"", "", "голова {правлiння}\\", u"голова (правлiння//"_s},
        {"", "", "", QString()},
    };
    auto s = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        // One window serves all the cases, so the data set is refreshed first. Otherwise the
        // search below, which takes the first label in the text, could find an earlier official.
        s->dataSet().refresh();
        addRow(s->dataSet(), {{u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s}, {u"RIK"_s, 1970},
                              {u"OSVITA"_s, u"вища"_s}, {u"STAGE"_s, 20}, {u"PO_NAME"_s, QString::fromUtf8(c.name)},
                              {u"PO_EDRPO"_s, QString::fromUtf8(c.code)},
                              {u"PO_POSAD"_s, QString::fromUtf8(c.position)}, {u"OPYS"_s, u"опис"_s}});
        const QString text = s->PrintFile().join(u"\r\n"_s);
        const QString label = u"6. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав"_s;
        const qsizetype at = text.indexOf(label);
        ASSERT_GE(at, 0);
        const qsizetype next = text.indexOf(u"7. Опис"_s, at);
        ASSERT_GT(next, at);
        // Cuts out what stands between the label of item 6 and that of item 7. The name or the
        // description of the official also appears in the printout, and searching the whole text
        // could match there.
        const QString between = text.mid(at + label.size(), next - at - label.size());
        // With nothing given, the slice still holds the markup between the two labels, so it is
        // not expected to be empty; it must merely show no employer left from an earlier case.
        if (c.printed.isEmpty())
            EXPECT_FALSE(between.contains(u"11223344"_s) || between.contains(u"ТОВ"_s));
        else
            EXPECT_TRUE(between.contains(c.printed)) << between.toStdString();
    }
}

TEST_F(PersonTest, BothEditionsOpenTheSectionWithItsHeadingAndPrintEachOfficial)
{
    const QStringList head = {u"\\sectd\\"_s,
                              u"\\pard\\slmult1\\qc\\b\\f0\\fs28 V. Інформація про посадових осіб емітента\\par"_s};
    auto older = open<TfQPerson_p>();
    // The first official carries braces and a backslash in its texts, the second has no kind at
    // all; both have to be printed.
    addRow(older->dataSet(), {{u"PERS_OZN"_s, 2}, {u"POSADA"_s, u"Член ради"_s}, {u"P_I_B"_s, u"ТОВ {Сокiл}"_s},
                              {u"NO_PASP"_s, u"55667788"_s}, {u"OPYS"_s, u"опис \\ перший"_s}});
    addRow(older->dataSet(), {{u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s}});
    const QStringList printed = older->PrintFile();
    EXPECT_EQ(printed.mid(0, 2), head);
    const QString text = printed.join(u"\r\n"_s);
    // The label of the first item is printed once per official, so its count is the number of
    // officials printed.
    EXPECT_EQ(text.count(u"1. Посада"_s), 2);
    EXPECT_TRUE(text.contains(u"7. Найменування підприємства та попередня посада, яку займав"_s));
    EXPECT_TRUE(text.contains(u"55667788"_s));
    // This section replaces control characters instead of escaping them: an opening brace becomes
    // a round bracket, a closing brace or a backslash becomes a slash. So "ТОВ {Сокiл}" prints as
    // "ТОВ (Сокiл/".
    EXPECT_TRUE(text.contains(u"ТОВ (Сокiл/"_s));
    EXPECT_TRUE(text.contains(u"опис / перший"_s));
    EXPECT_FALSE(text.contains(u"{Сокiл}"_s));

    auto current = open();
    // open() closed the shared data set and read the table again. The two officials added in the
    // older window were not in the file, so none are left to print.
    const QStringList alone = current->PrintFile(); // no official: the heading alone
    EXPECT_EQ(alone, head);
}

// ---- Report.xml ----

TEST_F(PersonTest, TheCurrentEditionWritesNeitherTheKindNorTheCodeOfALegalEntityAndRenamesTheEmployersCode)
{
    // One legal entity serves both editions. Its kind and code must appear in the older XML and be
    // absent from the current one, where PO_EDRPO goes out under the name PO_EDRPOU.
    const Values row = {{u"PERS_OZN"_s, 2}, {u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s},
                        {u"NO_PASP"_s, u"55667788"_s}, {u"PO_EDRPO"_s, u"11223344"_s}, {u"OPYS"_s, u"опис"_s}};
    const struct {
        bool current;
        // An empty absent list asserts nothing: for the older edition just the presence of its
        // attributes is tested.
        QStringList present, absent;
    } cases[] = {
        {true, {u"POSADA"_s, u"P_I_B"_s, u"PO_EDRPOU"_s, u"OPYS"_s}, {u"PERS_OZN"_s, u"NO_PASP"_s, u"PO_EDRPO"_s}},
        {false, {u"PERS_OZN"_s, u"POSADA"_s, u"P_I_B"_s, u"NO_PASP"_s, u"OPYS"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const std::unique_ptr<Section> s = openEdition(c.current);
        s->dataSet().refresh();
        Values r = row;
        if (!c.current)
            r.removeIf([](const auto& v) { return v.first == u"PO_EDRPO"_s; }); // the older table has none
        addRow(s->dataSet(), r);
        xml::Document doc = xml::Document::create(u"root"_s);
        xml::Element root = doc.documentElement();
        // The section adds its element below the one it is given and answers with that same
        // parent, not with the new element.
        EXPECT_EQ(s->WriteToXML(root, true), root);
        const xml::Element element = root.firstChild(u"z:DTSPERSON_P"_s);
        ASSERT_FALSE(element.isNull());
        const QList<xml::Element> rows = element.children(u"z:row"_s);
        // Guards rows[0] and shows that the row of the case before is not written again.
        ASSERT_EQ(rows.size(), 1);
        const QStringList names = rows[0].attributeNames();
        for (const QString& n : c.present)
            EXPECT_TRUE(names.contains(n)) << n.toStdString();
        // Whole names are compared, so PO_EDRPOU does not count as PO_EDRPO.
        for (const QString& n : c.absent)
            EXPECT_FALSE(names.contains(n)) << n.toStdString();
        if (c.current)
            EXPECT_EQ(rows[0].attributeValue(u"PO_EDRPOU"_s), u"11223344"_s);

        // A fresh document is used, because the first one already holds a filled element of the
        // same name.
        xml::Document empty = xml::Document::create(u"root"_s);
        s->WriteToXML(empty.documentElement(), false); // an unticked item: the element alone
        EXPECT_TRUE(empty.documentElement().firstChild(u"z:DTSPERSON_P"_s).children().isEmpty());
    }
}

// ---- the save and the carry-over ----

TEST_F(PersonTest, TheSaveFlagsTheItemAndWritesTheRowsWithTheReportsKey)
{
    auto s = open();
    // No key is given here. The code and the year checked below can therefore come only from the
    // key the window was opened with.
    addRow(s->dataSet(), {{u"POSADA"_s, u"Голова"_s}, {u"P_I_B"_s, u"Петренко"_s}, {u"PO_NAME"_s, u"ТОВ Мрiя"_s},
                          {u"PO_POSAD"_s, u"директор"_s}});
    dmQuarter().adodsZmist->open();
    // The save sets INF_11 in the current row of the contents table, so a row must exist first.
    dmQuarter().adodsZmist->append();
    ASSERT_TRUE(s->CopyEmptyTable(QString(), report)); // always the current template
    EXPECT_EQ(s->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_11"_s).toInt(), 1);
    const QJsonArray rows = support::dbfreadRows(target + u"/Person_p.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString(), u"12345678"_s);
    EXPECT_EQ(rows[0].toObject()[u"ZVIT_GOD"_s].toString().toInt(), 2024);
    EXPECT_EQ(rows[0].toObject()[u"PO_NAME"_s].toString(), u"ТОВ Мрiя"_s);
    EXPECT_EQ(rows[0].toObject()[u"PO_POSAD"_s].toString(), u"директор"_s);
    // PO_POSAD is a memo, so the saved table is incomplete without its memo file.
    EXPECT_TRUE(QFile::exists(target + u"/Person_p.dbt"_s));
}

TEST_F(PersonTest, TheCarryOverTakesTheEarlierRowsWithTheNewKeyAndAnswersWhetherThereWereAny)
{
    const struct {
        bool current;
        const char* earlier; // "rows", "empty" or "none"
        // The answer is 1 when rows came over and 0 otherwise. An earlier table without rows and a
        // missing table give the same 0.
        int answer;
        int rowsAfter;
    } cases[] = {
        {true, "rows", 1, 2}, {true, "empty", 0, 0}, {true, "none", 0, 0},
        {false, "rows", 1, 2}, {false, "none", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.earlier);
        // The cases share the old folder, so the table laid by the case before must go. Otherwise
        // "none" would still find the rows of "rows".
        for (const QString& f : QDir(old).entryList(QDir::Files))
            QFile::remove(old + u'/' + f);
        // The data set must let go of the table before its files are replaced. It may still be
        // open from the window of the case before.
        dmQuarter().ds(u"adodsPerson_p"_s)->close();
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Person_p"_s, files::toPath(report)); // a new report
        const QString earlier = QString::fromLatin1(c.earlier);
        // For "none" no file is laid at all, while "empty" gets a table with fields but no rows.
        if (earlier != u"none"_s)
            layTable(old, OldestShape,
                     earlier == u"rows"_s
                         ? QList<QVariantList>{{u"87654321"_s, 2009, 3, 1, u"Голова"_s, u"Петренко"_s, QString(),
                                                QString(), 1960, u"вища"_s, 25, u"ТОВ, директор"_s, u"перший"_s},
                                               {u"87654321"_s, 2009, 3, 2, u"Член ради"_s, u"ТОВ Сокiл"_s, QString(),
                                                u"55667788"_s, QVariant(), QString(), QVariant(), QVariant(),
                                                u"другий"_s}}
                         : QList<QVariantList>{});
        const std::unique_ptr<Section> s = openEdition(c.current);
        s->dataSet().refresh();
        // The earlier table has the oldest shape, so the carry-over has to match its fields to
        // those of the report's newer table.
        EXPECT_EQ(s->LoadOldTable(old, report), c.answer);
        data::DataSet& ds = s->dataSet();
        ASSERT_EQ(ds.recordCount(), c.rowsAfter);
        // Without rows there is no current record to read, so the field checks are skipped.
        if (c.rowsAfter == 0)
            continue;
        ds.first();
        // The earlier rows were written under the code 87654321. The new code shows that the
        // report's key replaced theirs instead of being copied over.
        EXPECT_EQ(ds.value(u"E_EDRPOU"_s).toString().trimmed(), u"12345678"_s);
        // The earlier rows belong to quarter 3; they must now bear quarter 2 in the current report
        // or 4 in the older one.
        EXPECT_EQ(ds.value(u"ZVIT_KV"_s).toInt(), c.current ? 2 : 4);
        EXPECT_EQ(ds.value(u"P_I_B"_s).toString(), u"Петренко"_s);
        EXPECT_EQ(ds.value(u"PO_POSAD"_s).toString(), u"ТОВ, директор"_s);
        // The second row must still be the legal entity, so the carry-over keeps the order of the
        // rows.
        ds.next();
        EXPECT_EQ(ds.value(u"NO_PASP"_s).toString().trimmed(), u"55667788"_s);
        // What came over checks as the edition asks: the legal entity has its code.
        EXPECT_FALSE(checked(*s).contains(u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s));
    }
}

} // namespace
