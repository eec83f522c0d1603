// The ten statement entry windows: laid out from the line catalogue and typed into through their
// boxes, the transition-column switch, the names copied from the balance, the template copies and
// the carry-over from an earlier report.
#include "statements/general/StatementWindows.h"

#include "print/statements/StatementLines.h"
#include "statements/general/StatementWindow.h"

#include "framework/data/DataModules.h"
#include "framework/files/Selection.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/PrivateUser.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::finzvit;

namespace {

const QString Code = u"12345678"_s;

using support::Row;

// Every statement table of both sets, as the container opens them.
const QStringList StatementTables{u"Bp73_a"_s,  u"Bp73_p"_s,  u"Fp73"_s,    u"Rk73_1"_s, u"Rk73_2"_s,
                                  u"Vk73"_s,    u"Bp73k_a"_s, u"Bp73k_p"_s, u"Fp73k"_s,  u"Rk73k_1"_s,
                                  u"Rk73k_2"_s, u"Vk73k"_s,   u"Vk73k2"_s};

// The data module finds its sets by name, here "adods" and the table, so "Fp73" becomes
// "adodsFp73". The reference belongs to the module and must not be kept beyond the fixture's
// TearDown.
data::DataSet& ds(const QString& table)
{
    return *dmFinzvit73().ds(u"adods"_s + table);
}

QVariant valueOf(const QString& table, const QString& field)
{
    data::DataSet& d = ds(table);
    // Without an open table or a current row the answer is an invalid value, which also counts as
    // null. Tests that expect an empty field therefore check the number of rows as well where it
    // matters.
    if (!d.isActive() || d.recNo() <= 0)
        return {};
    return d.value(field);
}

// Gives each test a private user, a report folder with the current templates, an empty folder for
// an earlier report, and the data modules opened on the first. The windows work through the global
// modules and selection, so TearDown has to put those back.
class StatementWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        old = tmp.filePath(u"old"_s);
        for (const QString& d : {report, old})
            ASSERT_TRUE(QDir().mkpath(d));
        // The order matters from here on: the templates have to be in the report folder before the
        // modules open it, and the modules have to exist before dmFinzvit73() is used.
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        modules = std::make_unique<DataModules>();
        dmFinzvit73().openReportFolder(files::toPath(report));
        dmFinzvit73().AnnualMode = false;
        openStatements();
        Selection::instance().edrpou = Code;
    }

    void TearDown() override
    {
        // The windows go first because their boxes are bound to the data sets the modules own. The
        // global selection and program folder are then reset, so nothing reaches the next test.
        windows.clear();
        modules.reset();
        Selection::instance().reset();
        paths::setProgramFolder(QString());
    }

    static void openStatements()
    {
        for (const QString& t : StatementTables) {
            // Closing before opening makes the data set read its file afresh, which the tests rely
            // on after writing rows straight into the folder.
            ds(t).close();
            ds(t).open();
        }
    }

    // An annual report: the templates of its folder are those of the quarterly report.
    void annualMode(int year)
    {
        // A program folder of the test's own replaces the real one, since the annual templates are
        // looked for under it. It must be in place before the window is asked to carry anything
        // over.
        const QString program = tmp.filePath(u"program"_s);
        const files::Path annual = files::toPath(program) / "db" / "Annual" / "854";
        std::filesystem::create_directories(annual);
        for (const QString& t : StatementTables)
            catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, t, annual);
        paths::setProgramFolder(program);
        dmFinzvit73().AnnualMode = true;
        // Quarter 0 marks the annual key; window() reads it to choose between the two ways of
        // setting the key.
        key = {year, 0};
    }

    // A window of the class with the report key, shown as the container shows it.
    StatementWindow* window(const QString& className, bool show = true)
    {
        // The pointer handed out stays owned by the windows list and is valid until that list is
        // cleared. A null result is reported here, and callers check it before going on.
        tBaseForm* w = CreateStatementWindow(className);
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w)
            return nullptr;
        windows.emplace_back(w);
        // The key is set before the window is shown, as the captions and the row it works on
        // depend on the report.
        if (key.second == 0)
            w->SetAnnualKey(Code, key.first);
        else
            w->SetKey(Code, key.first, key.second);
        if (show) {
            w->show();
            // Lets the pending events of showing run, so the layout and the enabled states are
            // settled when the test looks at them.
            QCoreApplication::processEvents();
        }
        return static_cast<StatementWindow*>(w);
    }

    template <class T>
    static T* box(QWidget* w, const QString& name)
    {
        return support::childOf<T>(w, name);
    }

    // Chooses the item of the drop-down as a user does, with the arrow keys.
    static void choose(QComboBox* combo, const QString& text)
    {
        ASSERT_NE(combo, nullptr);
        const int wanted = combo->findText(text);
        ASSERT_GE(wanted, 0) << text.toStdString();
        combo->setFocus();
        // Each key press moves by one item towards the wanted one, so the loop ends once findText
        // has shown that the item exists. Keys are used because setting the index in code would
        // not be a user's choice.
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }

    void layOld(const QString& table, const Row& row)
    {
        // The earlier report gets the current structure and one row; tables a test does not lay
        // are simply absent from that folder.
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, table, files::toPath(old));
        support::writeRows(old, table, {row});
    }

    support::PrivateUser user;
    QTemporaryDir tmp;
    QString report, old;
    std::unique_ptr<DataModules> modules;
    // Year and quarter of the report. The default, the second quarter of 2024, is where the period
    // caption "за перше півріччя 2024 року" comes from.
    std::pair<int, int> key{2024, 2};
    // Declared last, so the windows are destroyed before the modules, the same order TearDown
    // follows.
    std::vector<std::unique_ptr<tBaseForm>> windows;
};

// ---- the windows ----

struct WindowCase {
    QString className;
    QString caption;
    QString form;
    QString code;
    // Object name of the confirming button, which is Button1 or btn1 depending on the window.
    QString ok;
    // The sheets shown in one window. The balance has two, one for each page, and is recognised by
    // Assets standing first.
    QList<Sheet> sheets;
    bool consolidated;
};

// The order is checked too, against the list the program returns. Captions are exact, including
// the space that ends the title of the individual equity statement.
const QList<WindowCase> WindowCases{
    {u"TfQBp73"_s,
     u"Баланс (звіт про фінансовий стан)"_s,
     u"1"_s,
     u"1801001"_s,
     u"Button1"_s,
     {Sheet::Assets, Sheet::Liabilities},
     false},
    {u"TfQFp73"_s,
     u"Звіт про фінансові результати (Звіт про сукупний дохід)"_s,
     u"2"_s,
     u"1801003"_s,
     u"Button1"_s,
     {Sheet::Results},
     false},
    {u"TfQBp73K"_s,
     u"Консолідований баланс (звіт про фінансовий стан)"_s,
     u"1-к"_s,
     u"1801007"_s,
     u"Button1"_s,
     {Sheet::Assets, Sheet::Liabilities},
     true},
    {u"TfQFp73K"_s,
     u"Консолідований звіт про фінансові результати (Звіт про сукупний дохід)"_s,
     u"2-к"_s,
     u"1801008"_s,
     u"Button1"_s,
     {Sheet::Results},
     true},
    {u"TfQRk73_1"_s,
     u"Звіт про рух грошових коштів (за прямим методом)"_s,
     u"3"_s,
     u"1801004"_s,
     u"btn1"_s,
     {Sheet::DirectCashFlow},
     false},
    {u"TfQRk73k_1"_s,
     u"Консолідований звіт про рух грошових коштів (за прямим методом)"_s,
     u"3-к"_s,
     u"1801009"_s,
     u"btn1"_s,
     {Sheet::DirectCashFlow},
     true},
    {u"TfQRk73_2"_s,
     u"Звіт про рух грошових коштів (за непрямим методом)"_s,
     u"3-н"_s,
     u"1801006"_s,
     u"btn1"_s,
     {Sheet::IndirectCashFlow},
     false},
    {u"TfQRk73k_2"_s,
     u"Консолідований звіт про рух грошових коштів (за непрямим методом)"_s,
     u"3-кн"_s,
     u"1801010"_s,
     u"btn1"_s,
     {Sheet::IndirectCashFlow},
     true},
    {u"TfQVk73"_s, u"Звіт про власний капітал "_s, u"4"_s, u"1801005"_s, u"btn1"_s, {Sheet::Equity}, false},
    {u"TfQVk73k"_s,
     u"Консолідований звіт про власний капітал"_s,
     u"4-к"_s,
     u"1801011"_s,
     u"btn1"_s,
     {Sheet::Equity},
     true},
};

TEST_F(StatementWindowsTest, TheTenWindowsAreMadeFromTheCatalogueAndFitTheScreen)
{
    QStringList classes;
    for (const WindowCase& c : WindowCases)
        classes << c.className;
    EXPECT_EQ(StatementWindowClasses(), classes);
    // An unknown class name gives a null pointer and not an exception, so callers have to test the
    // result.
    EXPECT_EQ(CreateStatementWindow(u"TfQNothing"_s), nullptr);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const WindowCase& c : WindowCases) {
        SCOPED_TRACE(c.className.toStdString());
        // The measured time covers making the window, setting its key, showing it and handling the
        // events, since window() does all of these.
        QElapsedTimer made;
        made.start();
        StatementWindow* w = window(c.className);
        ASSERT_NE(w, nullptr);
        // Hundreds of boxes, made while the window opens.
        EXPECT_LT(made.elapsed(), 5000);
        EXPECT_EQ(w->objectName(), c.className);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(box<QLabel>(w, u"lblTitle"_s)->text(), c.caption);
        // The form number and the code are parts of longer labels, so the table holds just the
        // varying part and the fixed words are put in front here.
        EXPECT_EQ(box<QLabel>(w, u"lblFormNumber"_s)->text(), u"Форма №"_s + c.form);
        EXPECT_EQ(box<QLabel>(w, u"lblFormCode"_s)->text(), u"Код за ДКУД "_s + c.code);
        EXPECT_EQ(box<QLineEdit>(w, u"edtEdrpou"_s)->text(), Code);
        EXPECT_TRUE(box<QLineEdit>(w, u"edtEdrpou"_s)->isReadOnly());
        EXPECT_NE(w->findChild<QPushButton*>(c.ok), nullptr) << c.ok.toStdString();
        const bool balance = c.sheets.first() == Sheet::Assets;
        if (balance) {
            auto* pages = box<QTabWidget>(w, u"pcBalance"_s);
            ASSERT_EQ(pages->count(), 2);
            EXPECT_EQ(pages->tabText(0), u"Актив"_s);
            EXPECT_EQ(pages->tabText(1), u"Пасив"_s);
            // The view finds a box by the name of its field. These belong to the balance alone,
            // and the loop further down covers what all ten windows share.
            for (const char* f : {"DATE1", "KATOTTG", "KOPFG", "KVED", "BP_CHISP", "FST_OZN", "DATE_00", "FILL_00"})
                EXPECT_NE(w->view()->widget(QString::fromLatin1(f)), nullptr) << f;
        } else {
            // The balance is drawn up at a date, so the period line is looked for in the other
            // statements.
            EXPECT_EQ(box<QLabel>(w, u"lblPeriod"_s)->text(), u"за перше півріччя 2024 року"_s);
        }
        for (const char* f : {"DATE", "PRIM", "KERIVNYK", "BUHG"})
            EXPECT_NE(w->view()->widget(QString::fromLatin1(f)), nullptr) << f;
        // One number box per cell of the printed form, named by its field.
        int cells = 0;
        for (Sheet s : c.sheets)
            for (const ValueFieldRef& f : valueFields(s, c.consolidated)) {
                ++cells;
                auto* number = qobject_cast<NumberEdit*>(w->view()->widget(f.field));
                // The name must lead to a number box. A box of another kind under the same name
                // gives a null cast and fails.
                EXPECT_NE(number, nullptr) << f.field.toStdString();
            }
        // Guards against an empty catalogue, for which the loop above would pass without checking
        // a single box.
        EXPECT_GT(cells, 0);
        // With the loop above this makes the match exact: each cell has its box and there are no
        // others. The balance has one more, a number that is not a cell of the form.
        EXPECT_EQ(w->findChildren<NumberEdit*>().size(), cells + (balance ? 1 : 0)); // BP_CHISP
        // The frame geometry includes the title bar and borders, so the window must fit with them
        // and not just with its contents.
        EXPECT_TRUE(screen.contains(w->frameGeometry()));
        // When VZ_SCREENSHOTS names a folder, a picture of each window is kept there to be looked at.
        if (const QString shots = qEnvironmentVariable("VZ_SCREENSHOTS"); !shots.isEmpty())
            w->grab().save(u"%1/%2.png"_s.arg(shots, c.className));
        w->close();
    }
}

TEST_F(StatementWindowsTest, TypedFiguresAndDatesLandInTheStatementAtOnce)
{
    StatementWindow* w = window(u"TfQBp73"_s);
    ASSERT_NE(w, nullptr);
    // Typed with a comma and, further down, with a point: both are taken as the decimal sign, so
    // "1234,5" is stored as 1234.5 and "-77.25" as -77.25.
    support::typeText(box<NumberEdit>(w, u"BP1300_04"_s), u"1234,5"_s);
    support::typeText(box<DateEdit>(w, u"DATE1"_s), u"31.12.2024"_s);
    // The liabilities are on the second page, which has to be in front before its box can take
    // keys.
    box<QTabWidget>(w, u"pcBalance"_s)->setCurrentIndex(1);
    support::typeText(box<NumberEdit>(w, u"BP1900_03"_s), u"-77.25"_s);
    // Nothing was confirmed or saved in between: the figures are already in the data sets, and the
    // two pages write to two different tables.
    EXPECT_EQ(valueOf(u"Bp73_a"_s, u"BP1300_04"_s).toDouble(), 1234.5);
    EXPECT_EQ(valueOf(u"Bp73_a"_s, u"DATE1"_s).toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(valueOf(u"Bp73_p"_s, u"BP1900_03"_s).toDouble(), -77.25);
}

TEST_F(StatementWindowsTest, TheTransitionSwitchEmptiesAndLocksTheColumnOfBothPages)
{
    StatementWindow* w = window(u"TfQBp73"_s);
    ASSERT_NE(w, nullptr);
    // The switch is stored in the assets table alone, yet it governs column 00 of the liabilities
    // table as well, so one box of each page is followed.
    auto* fill = box<QComboBox>(w, u"FILL_00"_s);
    auto* assets = box<NumberEdit>(w, u"BP1300_00"_s);
    auto* liabilities = box<NumberEdit>(w, u"BP1900_00"_s);
    EXPECT_FALSE(assets->isEnabled()); // nothing chosen yet

    choose(fill, u"так"_s);
    EXPECT_EQ(valueOf(u"Bp73_a"_s, u"FILL_00"_s).toInt(), 1);
    EXPECT_TRUE(assets->isEnabled());
    EXPECT_TRUE(liabilities->isEnabled());
    support::typeText(assets, u"5"_s);
    support::typeText(liabilities, u"7"_s);
    // A figure in another column of the same line, kept to show later that emptying stops at the
    // transition column.
    support::typeText(box<NumberEdit>(w, u"BP1300_04"_s), u"9"_s);
    // Without a figure known to be there, the emptiness checked further down would prove nothing.
    ASSERT_EQ(valueOf(u"Bp73_p"_s, u"BP1900_00"_s).toDouble(), 7.0);

    choose(fill, u"ні"_s);
    // "ні" is stored as 0, which differs from the blank of a switch never touched, although both
    // leave the column locked.
    EXPECT_EQ(valueOf(u"Bp73_a"_s, u"FILL_00"_s).toInt(), 0);
    EXPECT_TRUE(valueOf(u"Bp73_a"_s, u"BP1300_00"_s).isNull());
    EXPECT_TRUE(valueOf(u"Bp73_p"_s, u"BP1900_00"_s).isNull());
    EXPECT_EQ(valueOf(u"Bp73_a"_s, u"BP1300_04"_s).toDouble(), 9.0); // other columns stay
    // The box has to be emptied along with the field; otherwise the old figure would still show in
    // a locked column.
    EXPECT_TRUE(assets->text().isEmpty());
    EXPECT_FALSE(assets->isEnabled());
    EXPECT_FALSE(liabilities->isEnabled());

    choose(fill, u"так"_s);
    EXPECT_TRUE(assets->isEnabled());
    EXPECT_TRUE(liabilities->isEnabled());
    // Switching back unlocks the column but does not bring back the 5 and the 7: emptying is
    // final.
    EXPECT_TRUE(assets->text().isEmpty());
    EXPECT_TRUE(valueOf(u"Bp73_a"_s, u"BP1300_00"_s).isNull());
}

TEST_F(StatementWindowsTest, AStoredSwitchShowsTheColumnAsItSays)
{
    // The row is stored before the window exists, so this covers the state read on opening and not
    // the reaction to a choice. The figure 3.5 must survive that reading.
    ds(u"Bp73k_a"_s).append();
    ds(u"Bp73k_a"_s).setValue(u"FILL_00"_s, 1);
    ds(u"Bp73k_a"_s).setValue(u"BP1300_00"_s, 3.5);
    ds(u"Bp73k_a"_s).post();
    StatementWindow* w = window(u"TfQBp73K"_s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(box<QComboBox>(w, u"FILL_00"_s)->currentText(), u"так"_s);
    EXPECT_TRUE(box<NumberEdit>(w, u"BP1300_00"_s)->isEnabled());
    EXPECT_EQ(box<NumberEdit>(w, u"BP1300_00"_s)->text(), u"3,5"_s);
}

// "Ok" on the balance gives the results statement the names, and each cash-flow and equity
// statement that has its date; a statement without a date keeps what it had.
TEST_F(StatementWindowsTest, OkOnTheBalanceCopiesTheNamesIntoTheSetsStatements)
{
    // Both sets go through the same report in turn, the individual one first, so the second pass
    // already finds the rows of the first.
    for (const bool consolidated : {false, true}) {
        SCOPED_TRACE(consolidated ? "consolidated" : "individual");
        auto t = [&](Sheet s) { return tableName(s, consolidated); };
        // Prepares the differing starting points: equity has a date but no name, the direct cash
        // flow a name but no date. The results and the indirect cash flow have no row at all.
        ds(t(Sheet::Equity)).append();
        ds(t(Sheet::Equity)).setValue(u"DATE"_s, QDate(2024, 7, 1));
        ds(t(Sheet::Equity)).post();
        ds(t(Sheet::DirectCashFlow)).append();
        ds(t(Sheet::DirectCashFlow)).setValue(u"KERIVNYK"_s, u"Старий"_s);
        ds(t(Sheet::DirectCashFlow)).post();

        StatementWindow* w = window(consolidated ? u"TfQBp73K"_s : u"TfQBp73"_s);
        ASSERT_NE(w, nullptr);
        support::typeText(box<QLineEdit>(w, u"KERIVNYK"_s), u"Іваненко І.І."_s);
        support::typeText(box<QLineEdit>(w, u"BUHG"_s), u"Петренко П.П."_s);
        support::clickButton(w, u"Button1"_s);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), QDialog::Accepted);

        // The results statement gets its row made for it, unlike the indirect cash flow, for which
        // no row may appear.
        EXPECT_EQ(ds(t(Sheet::Results)).recordCount(), 1);
        EXPECT_EQ(valueOf(t(Sheet::Results), u"KERIVNYK"_s).toString(), u"Іваненко І.І."_s);
        EXPECT_EQ(valueOf(t(Sheet::Results), u"BUHG"_s).toString(), u"Петренко П.П."_s);
        EXPECT_EQ(valueOf(t(Sheet::Equity), u"KERIVNYK"_s).toString(), u"Іваненко І.І."_s);
        // With no date the direct cash flow keeps its old name.
        EXPECT_EQ(valueOf(t(Sheet::DirectCashFlow), u"KERIVNYK"_s).toString(), u"Старий"_s);
        EXPECT_EQ(ds(t(Sheet::IndirectCashFlow)).recordCount(), 0);
        // The other set is not touched.
        EXPECT_EQ(ds(tableName(Sheet::Results, !consolidated)).recordCount(), consolidated ? 1 : 0);

        // Setting the date is the sole change before the button is pressed again, so the new name
        // below is owed to the date.
        ds(t(Sheet::DirectCashFlow)).edit();
        ds(t(Sheet::DirectCashFlow)).setValue(u"DATE"_s, QDate(2024, 7, 1));
        ds(t(Sheet::DirectCashFlow)).post();
        // The same window is shown once more. The names are not typed again, which shows that the
        // copying does not depend on a change in this session.
        w->show();
        support::clickButton(w, u"Button1"_s);
        EXPECT_EQ(valueOf(t(Sheet::DirectCashFlow), u"KERIVNYK"_s).toString(), u"Іваненко І.І."_s);
        EXPECT_EQ(valueOf(t(Sheet::DirectCashFlow), u"BUHG"_s).toString(), u"Петренко П.П."_s);
    }
}

TEST_F(StatementWindowsTest, TheConsolidatedEquityKeepsLines4111To4116InItsSecondTable)
{
    ds(u"Vk73k2"_s).append();
    ds(u"Vk73k2"_s).setValue(u"VK4116_12"_s, 42);
    ds(u"Vk73k2"_s).post();
    ds(u"Vk73k"_s).append();
    ds(u"Vk73k"_s).setValue(u"VK4110_12"_s, 8);
    ds(u"Vk73k"_s).post();
    StatementWindow* w = window(u"TfQVk73k"_s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(box<NumberEdit>(w, u"VK4116_12"_s)->text(), u"42"_s);
    EXPECT_EQ(box<NumberEdit>(w, u"VK4110_12"_s)->text(), u"8"_s);
    support::typeText(box<NumberEdit>(w, u"VK4111_03"_s), u"11"_s);
    support::typeText(box<NumberEdit>(w, u"VK4300_12"_s), u"12"_s);
    EXPECT_EQ(valueOf(u"Vk73k2"_s, u"VK4111_03"_s).toDouble(), 11.0);
    EXPECT_EQ(valueOf(u"Vk73k"_s, u"VK4300_12"_s).toDouble(), 12.0);
    // The first table does not even have this field, so the figure typed above had just one place
    // to go.
    EXPECT_FALSE(ds(u"Vk73k"_s).findField(u"VK4111_03"_s).has_value());
}

// ---- template copies ----

TEST_F(StatementWindowsTest, EachWindowCopiesItsOwnFiles)
{
    const QString templates = files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, u"Quarter"_s));
    // The dbf of the main table comes first in each list, as the overwriting check below takes
    // that entry. Bp73_p and Vk73k2 have no memo file.
    const QList<std::pair<QString, QStringList>> cases{
        {u"TfQBp73"_s, {u"Bp73_a.dbf"_s, u"Bp73_a.dbt"_s, u"Bp73_p.dbf"_s}},
        {u"TfQBp73K"_s, {u"Bp73k_a.dbf"_s, u"Bp73k_a.dbt"_s, u"Bp73k_p.dbf"_s}},
        {u"TfQFp73"_s, {u"Fp73.dbf"_s, u"Fp73.dbt"_s}},
        {u"TfQRk73k_2"_s, {u"Rk73k_2.dbf"_s, u"Rk73k_2.dbt"_s}},
        {u"TfQVk73k"_s, {u"Vk73k.dbf"_s, u"Vk73k.dbt"_s, u"Vk73k2.dbf"_s}},
    };
    for (const auto& [className, expected] : cases) {
        SCOPED_TRACE(className.toStdString());
        const QString target = tmp.filePath(u"copy-"_s + className);
        ASSERT_TRUE(QDir().mkpath(target));
        // Copying needs no visible window, so it is made without being shown.
        StatementWindow* w = window(className, false);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->CopyEmptyTableRik(templates, target, 0));
        // All files of the folder are listed, so a file belonging to another statement would fail
        // the comparison as much as a missing one.
        QStringList copied = QDir(target).entryList(QDir::Files);
        QStringList want = expected;
        copied.sort();
        want.sort();
        EXPECT_EQ(copied, want);
        // Without overwriting an existing file stays; with it, the template replaces it.
        const QString first = QDir(target).filePath(expected.first());
        // The copy is replaced by four bytes no template could equal, so it can be told whether
        // the file was touched.
        support::writeFile(first, "kept");
        // The last argument decides about existing files: 0 leaves them, 1 replaces them. Leaving
        // a file alone still counts as success.
        EXPECT_TRUE(w->CopyEmptyTableRik(templates, target, 0));
        EXPECT_EQ(support::fileBytes(first), QByteArray("kept"));
        EXPECT_TRUE(w->CopyEmptyTableRik(templates, target, 1));
        EXPECT_EQ(support::fileBytes(first), support::fileBytes(QDir(templates).filePath(expected.first())));
    }
}

// ---- carry-over ----

struct CarryCase {
    const char* name;
    QString className;
    bool annual;
    int quarter;                             // of the new report (annual: 0)
    // A table given with an empty row is laid out without any row, while a table not named here is
    // missing from the earlier report. The two situations are covered by separate cases.
    QList<std::pair<QString, Row>> earlier;  // tables of the earlier report
    // Fields not listed here are not checked, so a figure that must not move has to be named with
    // an empty value.
    QList<std::pair<QString, Row>> expected; // fields of the new rows; a null value: empty
    // Defaults to an empty list, which lets most cases leave it out.
    QStringList emptyTables{};               // tables left without a row
};

// The closing day of the earlier year. In an annual balance for 2024 it is not copied: DATE
// becomes 1 January 2025 and DATE1 becomes 31 December 2024, and where the earlier date was blank
// the new one stays blank.
const QDate Opened(2023, 12, 31);

const QList<CarryCase> CarryCases{
    {"annual balance: the closing balance opens the year",
     u"TfQBp73"_s,
     true,
     0,
     {{u"Bp73_a"_s,
       {{u"DATE"_s, Opened},
        {u"DATE1"_s, Opened},
        {u"BP1300_03"_s, 100},
        {u"BP1300_04"_s, 500},
        {u"BP1300_00"_s, 9},
        {u"KERIVNYK"_s, u"Коваленко"_s},
        {u"BUHG"_s, u"Петренко"_s},
        {u"KATOTTG"_s, u"UA80000000000093317"_s},
        {u"KOPFG"_s, u"230"_s},
        {u"KVED"_s, u"64.19"_s},
        {u"BP_CHISP"_s, 12},
        {u"FILL_00"_s, 1},
        {u"FST_OZN"_s, 2},
        {u"PRIM"_s, u"примітка"_s}}},
      {u"Bp73_p"_s, {{u"BP1900_04"_s, 500}, {u"BP1900_03"_s, 1}, {u"BP1900_00"_s, 2}}}},
     {{u"Bp73_a"_s,
       {{u"BP1300_03"_s, 500.0},
        {u"BP1300_04"_s, {}},
        {u"BP1300_00"_s, {}},
        {u"DATE"_s, QDate(2025, 1, 1)},
        {u"DATE1"_s, QDate(2024, 12, 31)},
        {u"DATE_00"_s, {}},
        {u"KERIVNYK"_s, u"Коваленко"_s},
        {u"BUHG"_s, u"Петренко"_s},
        {u"KATOTTG"_s, u"UA80000000000093317"_s},
        {u"KOPFG"_s, u"230"_s},
        {u"KVED"_s, u"64.19"_s},
        {u"BP_CHISP"_s, 12.0},
        {u"FILL_00"_s, {}},
        {u"FST_OZN"_s, {}},
        {u"PRIM"_s, {}}}},
      {u"Bp73_p"_s, {{u"BP1900_03"_s, 500.0}, {u"BP1900_04"_s, {}}, {u"BP1900_00"_s, {}}, {u"KERIVNYK"_s, {}}}}}},
    {"annual balance with a transition date: the transition column moves as it is",
     u"TfQBp73K"_s,
     true,
     0,
     {{u"Bp73k_a"_s, {{u"DATE_00"_s, QDate(2023, 1, 1)}, {u"BP1300_00"_s, 9}, {u"BP1055_04"_s, 3}}},
      {u"Bp73k_p"_s, {{u"BP1900_00"_s, 2}, {u"BP1490_04"_s, 4}}}},
     {{u"Bp73k_a"_s,
       {{u"DATE_00"_s, QDate(2023, 1, 1)},
        {u"BP1300_00"_s, 9.0},
        {u"BP1055_03"_s, 3.0},
        {u"DATE"_s, {}},
        {u"DATE1"_s, {}}}},
      {u"Bp73k_p"_s, {{u"BP1900_00"_s, 2.0}, {u"BP1490_03"_s, 4.0}}}}},
    {"first quarter: no balance figures, the names and codes move",
     u"TfQBp73"_s,
     false,
     1,
     {{u"Bp73_a"_s,
       {{u"DATE"_s, Opened},
        {u"BP1300_03"_s, 100},
        {u"BP1300_04"_s, 200},
        {u"KERIVNYK"_s, u"Коваленко"_s},
        {u"KVED"_s, u"64.19"_s}}},
      {u"Bp73_p"_s, {{u"BP1900_03"_s, 100}}}},
     {{u"Bp73_a"_s,
       {{u"BP1300_03"_s, {}},
        {u"BP1300_04"_s, {}},
        {u"DATE"_s, {}},
        {u"KERIVNYK"_s, u"Коваленко"_s},
        {u"KVED"_s, u"64.19"_s}}},
      {u"Bp73_p"_s, {{u"BP1900_03"_s, {}}}}}},
    {"third quarter from the second: the opening balance stays",
     u"TfQBp73"_s,
     false,
     3,
     {{u"Bp73_a"_s, {{u"DATE"_s, Opened}, {u"BP1300_03"_s, 100}, {u"BP1300_04"_s, 200}}},
      {u"Bp73_p"_s, {{u"BP1900_03"_s, 100}, {u"BP1900_04"_s, 200}}}},
     {{u"Bp73_a"_s, {{u"BP1300_03"_s, 100.0}, {u"BP1300_04"_s, {}}, {u"DATE"_s, {}}}},
      {u"Bp73_p"_s, {{u"BP1900_03"_s, 100.0}, {u"BP1900_04"_s, {}}}}}},
    {"annual results: the reporting period becomes the previous year's",
     u"TfQFp73"_s,
     true,
     0,
     {{u"Fp73"_s, {{u"FP2000_03"_s, 10}, {u"FP2000_04"_s, 20}, {u"KERIVNYK"_s, u"Коваленко"_s}}}},
     {{u"Fp73"_s, {{u"FP2000_04"_s, 10.0}, {u"FP2000_03"_s, {}}, {u"KERIVNYK"_s, u"Коваленко"_s}}}}},
    {"quarterly results: only the names",
     u"TfQFp73K"_s,
     false,
     3,
     {{u"Fp73k"_s, {{u"FP2000_03"_s, 10}, {u"FP2470_04"_s, 20}, {u"BUHG"_s, u"Петренко"_s}}}},
     {{u"Fp73k"_s, {{u"FP2000_03"_s, {}}, {u"FP2000_04"_s, {}}, {u"FP2470_04"_s, {}}, {u"BUHG"_s, u"Петренко"_s}}}}},
    {"annual direct cash flow",
     u"TfQRk73_1"_s,
     true,
     0,
     {{u"Rk73_1"_s, {{u"DATE"_s, Opened}, {u"RK3155_03"_s, 6}, {u"RK3415_03"_s, 7}}}},
     {{u"Rk73_1"_s,
       {{u"RK3155_04"_s, 6.0}, {u"RK3415_04"_s, 7.0}, {u"RK3155_03"_s, {}}, {u"DATE"_s, QDate(2025, 1, 1)}}}}},
    {"annual indirect cash flow: inflow and outflow move apart, 3410 and 3415 stay empty",
     u"TfQRk73k_2"_s,
     true,
     0,
     {{u"Rk73k_2"_s,
       {{u"RK3500_03"_s, 1},
        {u"RK3500_04"_s, 2},
        {u"RK3505_03"_s, 3},
        {u"RK3540_04"_s, 4},
        {u"RK3410_03"_s, 5},
        {u"RK3415_04"_s, 6},
        {u"RK3500_05"_s, 99}}}},
     {{u"Rk73k_2"_s,
       {{u"RK3500_05"_s, 1.0},
        {u"RK3500_06"_s, 2.0},
        {u"RK3505_05"_s, 3.0},
        {u"RK3540_06"_s, 4.0},
        {u"RK3500_03"_s, {}},
        {u"RK3410_05"_s, {}},
        {u"RK3415_06"_s, {}}}}}},
    {"annual equity: the closing balance is the opening, adjusted and closing balance",
     u"TfQVk73"_s,
     true,
     0,
     {{u"Vk73"_s,
       {{u"VK4300_03"_s, 1}, {u"VK4300_07"_s, 5}, {u"VK4300_10"_s, 6}, {u"VK4000_03"_s, 77}, {u"VK4200_03"_s, 8}}}},
     {{u"Vk73"_s,
       {{u"VK4000_03"_s, 1.0},
        {u"VK4095_03"_s, 1.0},
        {u"VK4300_03"_s, 1.0},
        {u"VK4000_07"_s, 5.0},
        {u"VK4095_10"_s, 6.0},
        {u"VK4300_10"_s, 6.0},
        {u"VK4200_03"_s, {}},
        {u"VK4000_04"_s, {}}}}}},
    {"quarterly equity: no figures",
     u"TfQVk73k"_s,
     false,
     2,
     {{u"Vk73k"_s, {{u"VK4300_12"_s, 1}, {u"KERIVNYK"_s, u"Коваленко"_s}}}},
     {{u"Vk73k"_s, {{u"VK4300_12"_s, {}}, {u"VK4000_12"_s, {}}, {u"KERIVNYK"_s, u"Коваленко"_s}}}}},
    {"an earlier report without the direct cash flow leaves it empty", u"TfQRk73_1"_s, true, 0, {}, {}, {u"Rk73_1"_s}},
    {"an earlier balance without a row leaves both sides empty",
     u"TfQBp73"_s,
     false,
     2,
     {{u"Bp73_a"_s, {}}, {u"Bp73_p"_s, {{u"BP1900_03"_s, 1}}}},
     {},
     {u"Bp73_a"_s, u"Bp73_p"_s}},
};

TEST_F(StatementWindowsTest, CarryOverMovesTheColumnsAsTheStatementSays)
{
    for (const CarryCase& c : CarryCases) {
        SCOPED_TRACE(c.name);
        // A fresh report holding figures of its own, and an earlier one with only the case's tables.
        for (const QString& t : StatementTables)
            ds(t).close();
        // The data sets are closed above because their files are removed and laid out again under
        // them.
        support::removeTables(report);
        support::removeTables(old);
        for (const QString& t : StatementTables)
            catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, t, files::toPath(report));
        // Undoes what an annual case before this one left behind: its program folder, its mode and
        // its key. This has to come before annualMode() is called for the present case.
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        dmFinzvit73().AnnualMode = false;
        key = {2024, c.quarter};
        if (c.annual)
            annualMode(2024);
        // Each table starts with a row, so a table expected to be empty afterwards must really
        // have been emptied.
        for (const QString& t : StatementTables)
            support::writeRows(report, t, {{{u"E_EDRPOU"_s, Code}}});
        // Opened after the rows are written; data sets opened earlier would not show them.
        openStatements();
        for (const auto& [table, row] : c.earlier) {
            // writeRows is skipped here, since writing even an empty row would make a record, and
            // this case needs a table with none.
            if (row.isEmpty())
                catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, table, files::toPath(old));
            else
                layOld(table, row);
        }

        StatementWindow* w = window(c.className, false);
        ASSERT_NE(w, nullptr);
        // The result is 1 throughout, also when the earlier report has no such table or no row in
        // it: nothing to carry over is not a failure.
        EXPECT_EQ(w->LoadOldTable(old, report), 1);

        for (const auto& [table, row] : c.expected) {
            SCOPED_TRACE(table.toStdString());
            // A missing row would read as empty fields and satisfy the blank expectations, so the
            // row count is settled first.
            ASSERT_EQ(ds(table).recordCount(), 1);
            ds(table).first();
            for (auto it = row.cbegin(); it != row.cend(); ++it) {
                const QVariant got = valueOf(table, it.key());
                // Compared as text, because a stored number and the expected one may differ in
                // type: 12 and 12.0 both give "12".
                if (it.value().isNull())
                    EXPECT_TRUE(got.isNull()) << it.key().toStdString() << " = " << got.toString().toStdString();
                else
                    EXPECT_EQ(got.toString(), it.value().toString()) << it.key().toStdString();
            }
        }
        for (const QString& table : c.emptyTables) {
            // Checked in the open data set and then in the file, which have to agree that there is
            // no row.
            EXPECT_EQ(ds(table).recordCount(), 0) << table.toStdString();
            // The report folder holds the empty template until the report is saved.
            EXPECT_TRUE(support::readRows(report, table).isEmpty()) << table.toStdString();
        }
        // The window is destroyed before the next round closes the data sets and replaces their
        // files.
        windows.clear();
    }
}

TEST_F(StatementWindowsTest, CarryOverLeavesTheSecondConsolidatedEquityTableAsItWas)
{
    ds(u"Vk73k2"_s).append();
    ds(u"Vk73k2"_s).setValue(u"VK4111_03"_s, 5);
    ds(u"Vk73k2"_s).post();
    // The earlier report has a figure for the same field of the second table, 99 against the
    // present 5, so an unwanted copy would be seen.
    layOld(u"Vk73k"_s, {{u"VK4300_03"_s, 1}});
    layOld(u"Vk73k2"_s, {{u"VK4111_03"_s, 99}});
    StatementWindow* w = window(u"TfQVk73k"_s, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds(u"Vk73k2"_s).recordCount(), 1);
    EXPECT_EQ(valueOf(u"Vk73k2"_s, u"VK4111_03"_s).toDouble(), 5.0);
}

TEST_F(StatementWindowsTest, WithoutItsTemplatesTheStatementIsEmptiedAllTheSame)
{
    // The statement starts with a figure of its own in the column that has to end up blank, and
    // the tables are reopened so the data set knows of it.
    support::writeRows(report, u"Fp73"_s, {{{u"FP2000_03"_s, 5}}});
    openStatements();
    layOld(u"Fp73"_s, {{u"FP2000_03"_s, 10}});
    // A folder that was never made, so no template can be found to lay over the statement and it
    // has to be emptied another way.
    paths::setProgramFolder(tmp.filePath(u"empty-program"_s));
    dmFinzvit73().AnnualMode = true;
    key = {2024, 0};
    StatementWindow* w = window(u"TfQFp73"_s, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds(u"Fp73"_s).recordCount(), 1);
    EXPECT_TRUE(valueOf(u"Fp73"_s, u"FP2000_03"_s).isNull());
    // The annual move still takes place: the earlier 10 arrives in column 4, and the statement's
    // own 5 from column 3 is gone.
    EXPECT_EQ(valueOf(u"Fp73"_s, u"FP2000_04"_s).toDouble(), 10.0);
}

TEST_F(StatementWindowsTest, ADamagedEarlierTableReachesTheCallerInTheProgramsWords)
{
    // Three bytes are far short of the 32 a dbf header begins with. The length is given
    // explicitly, so the array holds these bytes and nothing after them.
    support::writeFile(QDir(old).filePath(u"Fp73.dbf"_s), QByteArray("\x03\x01\x02", 3));
    StatementWindow* w = window(u"TfQFp73"_s, false);
    ASSERT_NE(w, nullptr);
    try {
        w->LoadOldTable(old, report);
        // Runs only if loading returned normally, which would mean the damage went unreported.
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        // The message has to name the damaged file. Letter case is ignored, since the name may be
        // reported in another case than it was written.
        EXPECT_TRUE(e.message().contains(u"Fp73.dbf"_s, Qt::CaseInsensitive)) << e.message().toStdString();
    }
    // The failed load must not leave a half-made row in the new statement.
    EXPECT_EQ(ds(u"Fp73"_s).recordCount(), 0);
}

} // namespace
