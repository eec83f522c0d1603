// Section windows built from their declaration: each kind of control, its binding, the grid
// with its navigator, and the window around them.
#include "framework/sections/FormBuilder.h"
#include "framework/data/MissingFields.h"

#include "framework/widgets/DbNavigator.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValidator>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;
using form::Control;
using form::Kind;
using support::typeText;

namespace {

// The same password creates the reference database in SetUp, answers the connection's password
// source and reopens the file in the tests that add or drop tables. All of these uses must agree.
const QString Password = u"k3y4testonly1"_s;

// Each test gets its own temporary folder with a two-row Frm table and a reference database whose
// opf table holds codes 1 to 3. The dataset starts open on row 1, so a test can check a freshly
// built window against the values of row 1 without moving first.
class FormBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs against
        // files that could not be made.
        ASSERT_TRUE(dir.isValid());
        const auto folder = files::toPath(dir.path());
        // The widths matter to the tests. NAME's 20 is an edit's maximum length, SUMA and CNT set
        // what fits in a number box, and SUM3, SUM4 and PCT are wide enough to hold more than 15
        // digits. Other columns are there for their type.
        dbf::Table::create(folder / "Frm.dbf",
                           {{u"NAME"_s, 'C', 20, 0},
                            {u"NOTE"_s, 'M', 10, 0},
                            {u"SUMA"_s, 'N', 12, 2},
                            {u"CNT"_s, 'N', 4, 0},
                            {u"DAT"_s, 'D', 8, 0},
                            {u"FLAG"_s, 'N', 1, 0},
                            {u"LOGIC"_s, 'L', 1, 0},
                            {u"KOD"_s, 'C', 3, 0},
                            {u"SUM3"_s, 'N', 17, 3},
                            {u"SUM4"_s, 'N', 19, 4},
                            {u"PCT"_s, 'N', 20, 12}});
        {
            // Values are given by position, in the order of the columns above, so a column added
            // in the middle shifts the ones after it. Row 1 fills each field. Row 2 leaves NOTE,
            // SUMA, CNT and DAT null, which lets a test see a widget's empty state by moving one
            // row down.
            auto t = dbf::Table::open(folder / "Frm.dbf", true);
            t.appendRecord(
                {u"Перший"_s, u"Текст\r\nдругий рядок"_s, 1234.5, 7, QDate(2024, 3, 5), 1, true, u"2"_s, 1, 1, 1});
            t.appendRecord({u"Другий"_s, QVariant(), QVariant(), QVariant(), QVariant(), 2, false, u"3"_s, QVariant(),
                            QVariant(), QVariant()});
            // The table is closed here, before the connection below opens the same folder for the
            // dataset.
            t.close();
        }
        // The folder has to be known before the connection opens, and the dataset needs its
        // connection and its statement before it can open in turn.
        conn.setFolder(folder);
        conn.open();
        ds.setConnection(&conn);
        ds.setCommandText(u"select * from Frm"_s);
        ds.open();

        sql::Database db;
        // Reference.mdb does not exist yet in the new folder. This call passes true as its third
        // argument, while the tests that reopen the file later leave that argument out.
        db.open(folder / "Reference.mdb", Password, true);
        db.execScript(uR"sql(
CREATE TABLE opf (kd TEXT(3), nu TEXT(100));
INSERT INTO opf VALUES ('1', 'Акціонерне товариство');
INSERT INTO opf VALUES ('2', 'Товариство з обмеженою відповідальністю');
INSERT INTO opf VALUES ('3', 'Приватне підприємство');
)sql"_s);
        db.close();
        // The classifier connection only learns the path and where to ask for the password. SetUp
        // does not open it, and the file was closed just above, so the rows are on disk before a
        // window asks for them.
        reference.setDatabase(folder / "Reference.mdb");
        reference.setPasswordSource([] { return Password; });
    }

    form::FormSources sources()
    {
        // The dataset is looked up by name without regard to case, and any other name gives null.
        // The lambda captures the fixture, so these sources must not be used after the test object
        // is gone.
        return {[this](const QString& name) { return name.compare(u"adodsFrm"_s, Qt::CaseInsensitive) == 0 ? &ds : nullptr; },
                &reference};
    }

    // A window of the given controls, built and shown.
    form::FormView& build(const QList<Control>& controls, form::FormSpec spec = {})
    {
        // The dataset name and the controls in a caller's spec are overwritten here. A spec passed
        // in serves for the rest, such as the caption, footnote, help topic or minimum size.
        spec.dataSet = u"adodsFrm"_s;
        spec.controls = controls;
        // Assigning the new dialog destroys the previous one with its widgets. A test that builds
        // in a loop must therefore fetch its widget pointers again after each build.
        window = std::make_unique<QDialog>();
        // The builder is a local and ends with this function, while the tests go on using the
        // returned view for as long as the window stands.
        form::FormBuilder builder(*window, sources());
        form::FormView& view = builder.build(spec);
        // Shown only once complete. Tests that ask isVisible() or measure sizes and positions
        // depend on the window being on screen.
        window->show();
        return view;
    }

    // Finds a child at any depth by its exact object name and type. The result is null if the name
    // is unknown or the widget is of another class, which is how tests also prove that something
    // was not made.
    template <class W>
    W* find(const QString& name) const
    {
        return window->findChild<W*>(name);
    }

    // Members are destroyed from the bottom up: first the window, then the connections and the
    // dataset its widgets are bound to, and last the folder. Moving the window above the dataset
    // would leave bound widgets alive after their data is gone.
    QTemporaryDir dir;
    data::DbfConnection conn{u"adocTest"_s};
    data::DataSet ds{u"adodsFrm"_s};
    data::SqlConnection reference{u"adocReference"_s};
    std::unique_ptr<QDialog> window;
};

// ---- each kind makes its widget, named after the field ----

struct KindCase {
    // One row of the table below: the field to bind, the kind asked for and the class name
    // expected. The name is compared as the meta-object gives it, so a class in a namespace is
    // written with its prefix.
    const char* field;
    Kind kind;
    const char* widgetClass;
};

// With Auto, a C field gives a line edit, M a memo, N a number box, D a date box and L a check
// box. FLAG is an N field and KOD a C field, so a check box or a classifier combo on them has to
// be asked for by kind.
const KindCase kKindCases[] = {
    {"NAME", Kind::Edit, "QLineEdit"},
    {"NOTE", Kind::Memo, "QPlainTextEdit"},
    {"SUMA", Kind::Number, "vz::NumberEdit"},
    {"DAT", Kind::Date, "vz::DateEdit"},
    {"FLAG", Kind::Check, "QCheckBox"},
    {"KOD", Kind::ClassifierCombo, "QComboBox"},
    // The default kind follows the field's type.
    {"NAME", Kind::Auto, "QLineEdit"},
    {"NOTE", Kind::Auto, "QPlainTextEdit"},
    {"CNT", Kind::Auto, "vz::NumberEdit"},
    {"DAT", Kind::Auto, "vz::DateEdit"},
    {"LOGIC", Kind::Auto, "QCheckBox"},
};

// Runs each case through a fresh window. The view must return the same widget that the name search
// finds, and its binding must know it, so the three ways of reaching a control agree.
TEST_F(FormBuilderTest, EachKindMakesItsWidgetNamedAfterTheFieldAndBound)
{
    for (const KindCase& c : kKindCases) {
        const QString field = QString::fromLatin1(c.field);
        form::FormView& view = build({{.kind = c.kind, .field = field, .label = u"Підпис"_s, .hint = u"Підказка"_s,
                                       .classifier = u"opf"_s}});
        // The search is for a plain QWidget, so it finds the control whatever its class. The
        // caption beside it cannot be mistaken for it, since that label's name starts with lbl.
        QWidget* w = find<QWidget>(field);
        ASSERT_NE(w, nullptr) << c.field;
        EXPECT_STREQ(w->metaObject()->className(), c.widgetClass) << c.field;
        EXPECT_EQ(view.widget(field), w) << c.field;
        EXPECT_TRUE(view.binding().isBound(w)) << c.field;
        EXPECT_EQ(w->toolTip(), u"Підказка"_s) << c.field;
    }
}

// What a walk over the windows reads: every control bound to a dataset, inside groups too, with
// the kind its field gave it; labels and groups are not bound.
TEST_F(FormBuilderTest, TheWindowListsEveryControlItBoundWithItsKindAsBuilt)
{
    // NAME and DAT are declared without a kind, and SUMA sits inside the group with an explicit
    // one. The list must give NAME as Edit and DAT as Date, not as Auto, and keep the order of
    // declaration across the group's border.
    build({{.kind = Kind::Group,
            .label = u"Група"_s,
            .controls = {{.field = u"NAME"_s}, {.kind = Kind::Number, .field = u"SUMA"_s}}},
           {.kind = Kind::Label, .label = u"Текст"_s},
           {.field = u"DAT"_s}});
    QStringList seen;
    // boundControlsOf takes only the window, without the view that build returned, so code holding
    // just a dialog can make the same walk.
    for (const form::BoundControl& b : form::FormView::boundControlsOf(*window)) {
        EXPECT_EQ(b.dataSet.data(), &ds);
        seen << b.control.field + u' ' + QString::number(int(b.control.kind));
    }
    EXPECT_EQ(seen,
              (QStringList{u"NAME %1"_s.arg(int(Kind::Edit)), u"SUMA %1"_s.arg(int(Kind::Number)),
                           u"DAT %1"_s.arg(int(Kind::Date))}));
}

TEST_F(FormBuilderTest, LabelsStandBesideTheirWidgetsAndCheckBoxesCarryTheirOwn)
{
    build({{.field = u"NAME"_s, .label = u"Найменування"_s},
           {.kind = Kind::Check, .field = u"FLAG"_s, .label = u"Позначка"_s}});
    // The caption is a label of its own, named lbl plus the field, with the edit as its buddy. A
    // check box draws its caption itself, so for FLAG no such label may exist.
    auto* label = find<QLabel>(u"lblNAME"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"Найменування"_s);
    EXPECT_EQ(label->buddy(), find<QLineEdit>(u"NAME"_s));
    EXPECT_EQ(find<QCheckBox>(u"FLAG"_s)->text(), u"Позначка"_s);
    EXPECT_EQ(find<QLabel>(u"lblFLAG"_s), nullptr);
}

// ---- typing writes, moving reloads ----

TEST_F(FormBuilderTest, TypingIntoAnEditSetsTheFieldAndMovingTheDataSetRefreshesIt)
{
    build({{.field = u"NAME"_s}});
    auto* edit = find<QLineEdit>(u"NAME"_s);
    EXPECT_EQ(edit->text(), u"Перший"_s);
    // Selecting the old text first makes the typed text replace it instead of joining it.
    edit->selectAll();
    typeText(edit, u"Новий"_s);
    // The field follows the typing at once, without Enter or a change of focus. The dataset is in
    // Edit state at this point, as nothing has been posted yet.
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Новий"_s);
    EXPECT_EQ(ds.state(), data::DataSet::State::Edit);
    // Leaving the edited row keeps the change: the box shows row 2, and going back shows the new
    // name, not the one loaded at first.
    ds.next();
    EXPECT_EQ(edit->text(), u"Другий"_s);
    ds.first();
    EXPECT_EQ(edit->text(), u"Новий"_s);
}

TEST_F(FormBuilderTest, TypingIntoAMemoSetsTheFieldAndAMemoScrollsVertically)
{
    build({{.kind = Kind::Memo, .field = u"NOTE"_s}});
    auto* memo = find<QPlainTextEdit>(u"NOTE"_s);
    // The stored text breaks its line with \r\n, while the widget returns lines joined by \n. Only
    // the two ends are compared, so the kind of break does not matter.
    EXPECT_TRUE(memo->toPlainText().startsWith(u"Текст"_s));
    EXPECT_TRUE(memo->toPlainText().endsWith(u"другий рядок"_s));
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    memo->selectAll();
    typeText(memo, u"Опис {1}"_s);
    // The braces and the digit between them reach the field exactly as typed.
    EXPECT_EQ(ds.value(u"NOTE"_s).toString(), u"Опис {1}"_s);
    ds.next();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(FormBuilderTest, AnEditTakesItsMaximumLengthFromTheFieldUnlessTheControlSetsOne)
{
    // KOD is 3 wide in the table, but the control's own maxLength of 2 wins. NAME sets none and
    // takes the field's 20.
    build({{.field = u"NAME"_s}, {.field = u"KOD"_s, .maxLength = 2}});
    EXPECT_EQ(find<QLineEdit>(u"NAME"_s)->maxLength(), 20);
    EXPECT_EQ(find<QLineEdit>(u"KOD"_s)->maxLength(), 2);
    auto* edit = find<QLineEdit>(u"NAME"_s);
    edit->selectAll();
    // Thirty Cyrillic letters are typed and the first twenty are kept, so the limit counts
    // characters and not the bytes of an encoding.
    typeText(edit, QString(30, u'я'));
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), QString(20, u'я'));
}

// ---- numbers ----

struct NumberCase {
    // A case types text into the box for the field, presses Enter and then checks the text shown,
    // the value stored and the message. Two kinds of null are used here: an empty QVariant means
    // the field itself became null, a null refusal means that no message is expected.
    const char* field;
    const char* typed;
    const char* shown;   // after Enter
    QVariant stored;     // null: the field emptied
    const char* refusal; // null: taken
};

// Row 1 holds SUMA (N 12.2) 1234,5 and CNT (N 4.0) 7: a refused number leaves them so.
const NumberCase kNumberCases[] = {
    {"SUMA", "12,5", "12,5", 12.5, nullptr},
    {"SUMA", "7.25", "7.25", 7.25, nullptr},
    {"SUMA", "1,50", "1,50", 1.5, nullptr},
    {"SUMA", "123456789", "123456789", 123456789.0, nullptr}, // 123456789.00 fills the width
    {"SUMA", "", "", QVariant(), nullptr},
    {"SUMA", "1,234", "1234,5", 1234.5, "Невірне число: 1,234 (знаків після коми не більше 2)"},
    {"SUMA", "-3x4", "1234,5", 1234.5, "Невірне число: -3x4"},
    {"SUMA", "-", "1234,5", 1234.5, "Невірне число: -"},
    {"SUMA", "1234567890", "1234,5", 1234.5, "Невірне число: 1234567890 (завелике для цього поля)"},
    {"CNT", "-123", "-123", -123, nullptr},
    {"CNT", "12,5", "7", 7, "Невірне число: 12,5 (поле приймає лише ціле число)"},
    {"CNT", "123456", "7", 7, "Невірне число: 123456 (завелике для цього поля)"},
    // SUM3 (N 17.3), SUM4 (N 19.4) and PCT (N 20.12) hold 1: the tables keep 15 significant digits,
    // and what the field cannot keep whole is refused as a file's value is.
    {"SUM3", "999999999999,999", "999999999999,999", 999999999999.999, nullptr},
    {"PCT", "1180,12345678901", "1180,12345678901", 1180.12345678901, nullptr},
    {"PCT", "1180,123456789012", "1", 1,
     "Число 1180,123456789012 не вміщується в поле PCT без округлення (значущих цифр не більше 15)"},
    {"SUM3", "1234567890123,456", "1", 1,
     "Число 1234567890123,456 не вміщується в поле SUM3 без округлення (значущих цифр не більше 15)"},
    {"SUM4", "999999999999,9999", "1", 1,
     "Число 999999999999,9999 не вміщується в поле SUM4 без округлення (значущих цифр не більше 15)"},
    {"SUM3", "9999999999999,999", "1", 1,
     "Число 9999999999999,999 не вміщується в поле SUM3 без округлення (значущих цифр не більше 15)"},
};

TEST_F(FormBuilderTest, ANumberIsStoredAsTypedOrRefusedWithAMessageKeepingTheStoredValue)
{
    // Both limits are tried at their edge. In SUMA, 123456789.00 takes exactly the 12 characters
    // of the field, and one more digit is refused. In PCT, 1180,12345678901 has 4 + 11 = 15
    // significant digits and is stored, while 1180,123456789012 has 16 and is refused although the
    // column is wide enough.
    for (const NumberCase& c : kNumberCases) {
        ds.first();
        const QString field = QString::fromLatin1(c.field);
        const QString typed = QString::fromUtf8(c.typed);
        build({{.kind = Kind::Number, .field = field}});
        auto* edit = find<QLineEdit>(field);
        // The recorder catches the message of this case in place of a box on screen. It is made
        // anew in each round, so the count checked below belongs to one case only.
        msg::Recorder rec;
        edit->selectAll();
        // Deleting the selection matters for the case with empty text. With nothing typed, the old
        // number would otherwise still stand in the box and Enter would not empty the field.
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, typed);
        // Enter is what ends the typing. The number is judged as a whole then, and a refused one
        // is replaced in the box by the stored value, so "1,234" turns back into "1234,5".
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << c.field << " " << c.typed;
        if (c.stored.isNull()) {
            EXPECT_TRUE(ds.value(field).isNull()) << c.field << " " << c.typed;
        } else {
            // The comparison is exact, not within a tolerance, so a value changed in its last kept
            // digit would fail.
            EXPECT_EQ(ds.value(field).toDouble(), c.stored.toDouble()) << c.field << " " << c.typed;
        }
        if (c.refusal) {
            // Fatal, because the next lines read the first request and must not do so on an empty
            // list.
            ASSERT_EQ(rec.requests.size(), 1) << c.typed;
            EXPECT_EQ(rec.requests[0].kind, msg::Kind::Error);
            EXPECT_EQ(rec.requests[0].text, QString::fromUtf8(c.refusal));
        } else {
            EXPECT_TRUE(rec.requests.isEmpty()) << c.typed;
        }
        // Drops the edit, so each case starts from the stored row. The case that empties SUMA
        // comes before one that expects 1234,5 to be still there, and without this line the null
        // would carry over.
        ds.cancel();
    }
}

TEST_F(FormBuilderTest, ANumberShowsTheValueWithADecimalComma)
{
    // Row 2 has no SUMA, and a null number shows as an empty box and not as 0.
    build({{.kind = Kind::Number, .field = u"SUMA"_s}});
    EXPECT_EQ(find<QLineEdit>(u"SUMA"_s)->text(), u"1234,5"_s);
    ds.next();
    EXPECT_TRUE(find<QLineEdit>(u"SUMA"_s)->text().isEmpty());
}

// ---- dates ----

TEST_F(FormBuilderTest, ADateShowsDayMonthYearAnEmptyDateAsBlankAndTakesADayFromItsCalendar)
{
    build({{.kind = Kind::Date, .field = u"DAT"_s}});
    auto* date = find<DateEdit>(u"DAT"_s);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), u"05.03.2024"_s);
    ds.next();
    // A null date reaches the box as an invalid QDate with blank text, so an empty field is not
    // mistaken for some default day.
    EXPECT_FALSE(date->date().isValid());
    EXPECT_TRUE(date->text().isEmpty());
    // Setting the date from code also writes the field, here on row 2. That gives the calendar
    // below a known day to open on.
    date->setDate(QDate(2023, 12, 31));
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2023, 12, 31));

    auto* button = date->findChild<QAction*>(u"actCalendar"_s);
    ASSERT_NE(button, nullptr);
    button->trigger();
    // Looked up only after the action is triggered, as the calendar has no need to exist before
    // that. It opens with the box's own day selected.
    auto* calendar = date->findChild<QCalendarWidget*>(u"calDate"_s);
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2023, 12, 31));
    // The keys go to the table of days inside the calendar, since that is the part that handles
    // them. Left moves from the 31st to the 30th, and Return takes that day, closes the calendar
    // and writes the field.
    QWidget* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Left); // the day before
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(date->text(), u"30.12.2023"_s);
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2023, 12, 30));
}

// ---- check boxes ----

TEST_F(FormBuilderTest, ACheckBoxStoresOneTickedAndTwoNot)
{
    build({{.kind = Kind::Check, .field = u"FLAG"_s}});
    auto* box = find<QCheckBox>(u"FLAG"_s);
    EXPECT_TRUE(box->isChecked()); // row 1 holds 1
    box->click(); // as the user clicks it
    // A box without values of its own writes 2 when unticked, not 0. From row 1's 1, the first
    // click gives 2 and the second gives 1 again.
    EXPECT_EQ(ds.value(u"FLAG"_s).toInt(), 2);
    box->click(); // as the user clicks it
    EXPECT_EQ(ds.value(u"FLAG"_s).toInt(), 1);
    ds.next(); // row 2 holds 2
    EXPECT_FALSE(box->isChecked());
}

TEST_F(FormBuilderTest, ACheckBoxStoresTheValuesItIsGiven)
{
    // Row 1 holds "2" in KOD, which is neither "Y" nor "N". The box counts that as not ticked, so
    // a single click ticks it and writes "Y".
    build({{.kind = Kind::Check, .field = u"KOD"_s, .bind = {.checkedValue = u"Y"_s, .uncheckedValue = u"N"_s}}});
    auto* box = find<QCheckBox>(u"KOD"_s);
    box->click(); // as the user clicks it
    EXPECT_EQ(ds.value(u"KOD"_s).toString(), u"Y"_s);
}

// ---- classifier combos ----

TEST_F(FormBuilderTest, AClassifierComboShowsTheNameAndStoresTheCode)
{
    // The classifier is named in capitals although the table was created as opf, so the name is
    // matched without regard to case.
    build({{.kind = Kind::ClassifierCombo, .field = u"KOD"_s, .classifier = u"OPF"_s}});
    auto* combo = find<QComboBox>(u"KOD"_s);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), u"Товариство з обмеженою відповідальністю"_s); // kd "2"
    // Choosing by index from code writes the field too. Index 0 is code "1", so the rows stand in
    // the order of their codes.
    combo->setCurrentIndex(0);
    EXPECT_EQ(ds.value(u"KOD"_s).toString(), u"1"_s);
    ds.next();
    EXPECT_EQ(combo->currentText(), u"Приватне підприємство"_s); // kd "3"
}

TEST_F(FormBuilderTest, AClassifierNotAmongTheDatabasesTablesIsRefusedAndReported)
{
    // A classifier's name is compared as a whole with the names of the tables, so extra text after
    // a real name makes it a different, unknown name. The window is still built, with an empty
    // combo and one error that quotes the name.
    for (const QString& table : {u"missing"_s, u"opf; drop table opf"_s, u"opf\" --"_s}) {
        msg::Recorder boxes;
        build({{.kind = Kind::ClassifierCombo, .field = u"KOD"_s, .classifier = table}});
        EXPECT_EQ(find<QComboBox>(u"KOD"_s)->count(), 0) << table.toStdString();
        ASSERT_EQ(boxes.requests.size(), 1) << table.toStdString();
        EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Error);
        EXPECT_TRUE(boxes.requests[0].text.contains(table)) << boxes.requests[0].text.toStdString();
    }
    // Reads the real table after all three names were tried. Its three rows show that the text
    // after the semicolon was not carried out as a statement.
    EXPECT_EQ(form::readClassifier(reference, u"opf"_s).size(), 3); // still there
}

// The bounds of a drop-down are the reference database's like patterns, bound as values: a
// pattern is never part of the statement.
TEST_F(FormBuilderTest, AClassifiersRowsAreBoundedByLikeAndNotLikePatterns)
{
    // Reads the classifier with the two lists of patterns and joins the codes, so each expectation
    // is one short string. An empty string means that no row passed.
    const auto codes = [&](const QStringList& like, const QStringList& notLike) {
        QStringList out;
        for (const auto& [kd, nu] : form::readClassifier(reference, u"opf"_s, like, notLike))
            out << kd.toString();
        return out.join(u',');
    };
    EXPECT_EQ(codes({}, {}), u"1,2,3"_s);
    // The underscore stands for any one character and lets all three codes in, then "2" is taken
    // out, leaving 1 and 3.
    EXPECT_EQ(codes({u"_"_s}, {u"2"_s}), u"1,3"_s);
    // The patterns of the first list are alternatives: a row passes if it matches one of them. An
    // empty first list, as in the next line, sets no such bound.
    EXPECT_EQ(codes({u"1"_s, u"3"_s}, {}), u"1,3"_s);
    EXPECT_EQ(codes({}, {u"%1"_s, u"%3"_s}), u"2"_s);
    // A row must pass both lists. Code 1 is let in by the first and taken out by the second, so
    // nothing is left.
    EXPECT_EQ(codes({u"1"_s}, {u"%1"_s}), QString());
    // The quote in this pattern does not end a string in the statement. The whole text is compared
    // with the codes, and none is like it.
    EXPECT_EQ(codes({u"' or 1=1 --"_s}, {}), QString());
}

TEST_F(FormBuilderTest, AClassifierTableWithAQuoteOrABlankInItsNameIsReadAsThatTable)
{
    {
        // The block ends the database object before a window reads the new tables through the
        // other connection.
        sql::Database db;
        db.open(dir.filePath(u"Reference.mdb"_s).toStdString(), Password);
        db.execScript(uR"sql(
CREATE TABLE "op""f" (kd TEXT(3), nu TEXT(100));
INSERT INTO "op""f" VALUES ('7', 'Із лапками');
CREATE TABLE "opf kinds" (kd TEXT(3), nu TEXT(100));
INSERT INTO "opf kinds" VALUES ('8', 'З пропуском');
INSERT INTO "opf kinds" VALUES ('9', 'Ще один');
)sql"_s);
    }
    // In SQL a doubled quote inside a quoted name stands for one, so the table written as "op""f"
    // is asked for here as op"f. The second case also differs from the created name in its
    // capitals.
    const std::pair<QString, QStringList> cases[] = {
        {u"op\"f"_s, {u"Із лапками"_s}},
        {u"OPF KINDS"_s, {u"З пропуском"_s, u"Ще один"_s}},
    };
    for (const auto& [table, names] : cases) {
        msg::Recorder boxes;
        build({{.kind = Kind::ClassifierCombo, .field = u"KOD"_s, .classifier = table}});
        auto* combo = find<QComboBox>(u"KOD"_s);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        EXPECT_EQ(shown, names) << table.toStdString();
        EXPECT_TRUE(boxes.requests.isEmpty()) << table.toStdString();
    }
}

// ---- loaded, edited, differs ----

TEST_F(FormBuilderTest, LoadingIsNeverAnEditAndAnEditDiffersUntilTheNextLoad)
{
    // Building and showing the window fills the boxes from row 1. That filling must not pass for
    // typing, or a window merely opened would already have changes to save.
    form::FormView& view = build({{.field = u"NAME"_s}, {.kind = Kind::Check, .field = u"FLAG"_s}});
    EXPECT_EQ(view.loadedValue(u"NAME"_s).toString(), u"Перший"_s);
    EXPECT_FALSE(view.differs(u"NAME"_s));
    EXPECT_FALSE(view.isModified());
    EXPECT_FALSE(ds.hasPendingUpdates());

    auto* edit = find<QLineEdit>(u"NAME"_s);
    edit->selectAll();
    typeText(edit, u"Інший"_s);
    // Three things are told apart here: the value now in the box, the value loaded from the row,
    // and whether the two differ. The check is made per field, so FLAG stays unchanged while NAME
    // differs.
    EXPECT_EQ(view.editedValue(u"NAME"_s).toString(), u"Інший"_s);
    EXPECT_EQ(view.loadedValue(u"NAME"_s).toString(), u"Перший"_s);
    EXPECT_TRUE(view.differs(u"NAME"_s));
    EXPECT_FALSE(view.differs(u"FLAG"_s));
    EXPECT_TRUE(view.isModified());

    // Typed back to what was loaded: edited, but no longer different.
    edit->selectAll();
    // The difference is found by comparing values, not by remembering that the box was touched, so
    // typing the first name back clears it.
    typeText(edit, u"Перший"_s);
    EXPECT_FALSE(view.differs(u"NAME"_s));

    // Moving on with a changed box makes row 2 the new point of comparison. Its values become the
    // loaded ones and the window counts as unmodified, although the dataset was edited.
    edit->selectAll();
    typeText(edit, u"Третій"_s);
    ds.next();
    EXPECT_EQ(view.loadedValue(u"NAME"_s).toString(), u"Другий"_s);
    EXPECT_FALSE(view.isModified());
    // Row 2 holds 2 in FLAG, and an unticked box gives that same 2 as its edited value.
    EXPECT_EQ(view.editedValue(u"FLAG"_s).toInt(), 2);
}

TEST_F(FormBuilderTest, AReadOnlyControlTakesNoTyping)
{
    build({{.field = u"NAME"_s, .readOnly = true}});
    auto* edit = find<QLineEdit>(u"NAME"_s);
    EXPECT_TRUE(edit->isReadOnly());
    typeText(edit, u"x"_s);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Перший"_s);
}

// ---- grid and navigator ----

TEST_F(FormBuilderTest, AGridShowsTheChosenColumnsWithTheirCaptionsAndANavigator)
{
    // Each column lists its field, caption and width. A bar in a caption becomes a line break in
    // the header, and the width of 120 is taken as given.
    build({{.kind = Kind::Grid,
            .columns = {{u"NAME"_s, u"Найменування"_s, 0}, {u"SUMA"_s, u"Сума|грн"_s, 120}}}});
    // The declaration names neither the grid nor its navigator, so both are found by the default
    // names the builder gives them.
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Найменування"_s);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Сума\nгрн"_s);
    EXPECT_EQ(grid->columnWidth(1), 120);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    // The model gives the number as the boxes show it, with a decimal comma, not as a bare double.
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 1)).toString(), u"1234,5"_s);

    auto* nav = find<DbNavigator>(u"DBNavigator1"_s);
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->dataSet(), &ds);
    // Without a choice of buttons the navigator offers moving, inserting and deleting. The buttons
    // for edit, post and cancel exist but stay hidden, so the test asks whether they are visible
    // and not whether they are there.
    for (const char* name : {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete"})
        EXPECT_TRUE(nav->findChild<QToolButton*>(QString::fromLatin1(name))->isVisible()) << name;
    for (const char* name : {"nbEdit", "nbPost", "nbCancel"})
        EXPECT_FALSE(nav->findChild<QToolButton*>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_EQ(nav->button(DbNavigator::nbFirst)->toolTip(), u"Перший запис"_s);
    EXPECT_EQ(nav->button(DbNavigator::nbDelete)->toolTip(), u"Видалити запис"_s);
}

TEST_F(FormBuilderTest, TheGridsCurrentRowIsTheDataSetsCursorBothWays)
{
    build({{.kind = Kind::Grid, .columns = {{u"NAME"_s}}}, {.field = u"NAME"_s}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    auto* nav = find<DbNavigator>(u"DBNavigator1"_s);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // The buttons follow the cursor. On row 1 there is nothing to go back to, so First is off and
    // Next is on. On row 2, the last, it is the other way round for Last and Prior.
    EXPECT_FALSE(nav->button(DbNavigator::nbFirst)->isEnabled());
    EXPECT_TRUE(nav->button(DbNavigator::nbNext)->isEnabled());

    // One click moves the dataset, and both the grid's current row and the edit must follow it.
    // Below, the grid's row is changed instead, and the dataset and the edit follow that.
    QTest::mouseClick(nav->button(DbNavigator::nbNext), Qt::LeftButton);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(find<QLineEdit>(u"NAME"_s)->text(), u"Другий"_s);
    EXPECT_FALSE(nav->button(DbNavigator::nbLast)->isEnabled());
    EXPECT_TRUE(nav->button(DbNavigator::nbPrior)->isEnabled());

    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(find<QLineEdit>(u"NAME"_s)->text(), u"Перший"_s);
}

TEST_F(FormBuilderTest, ADoubleClickOnAGridRowMovesTheCursorAndReachesTheGrid)
{
    build({{.kind = Kind::Grid, .columns = {{u"NAME"_s}, {u"SUMA"_s}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    int doubleClicks = 0;
    QObject::connect(grid, &QTableView::doubleClicked, [&](const QModelIndex& i) {
        ++doubleClicks;
        EXPECT_EQ(i.row(), 1);
    });
    // visualRect gives coordinates of the grid's viewport, so the clicks are sent to the viewport
    // and not to the grid itself.
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(FormBuilderTest, TheNavigatorInsertsAndDeletesOnlyWhenTheUserConfirms)
{
    // All buttons are asked for because the test clicks Cancel, which the default set hides.
    build({{.kind = Kind::Grid, .columns = {{u"NAME"_s}}, .navigator = DbNavigator::AllButtons}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    auto* nav = find<DbNavigator>(u"DBNavigator1"_s);

    QTest::mouseClick(nav->button(DbNavigator::nbInsert), Qt::LeftButton);
    // The inserted row counts at once, before it is posted, in the dataset as well as in the grid.
    // Cancel takes it away again, so the count goes from 2 to 3 and back to 2.
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.state(), data::DataSet::State::Insert);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_FALSE(nav->button(DbNavigator::nbInsert)->isEnabled());
    EXPECT_TRUE(nav->button(DbNavigator::nbPost)->isEnabled());
    QTest::mouseClick(nav->button(DbNavigator::nbCancel), Qt::LeftButton);
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_FALSE(nav->button(DbNavigator::nbCancel)->isEnabled());

    {
        msg::Recorder boxes;
        // The answer is set anew before each click. No leaves both rows in place, and Yes to the
        // second question removes one.
        boxes.answers = {msg::Answer::No};
        QTest::mouseClick(nav->button(DbNavigator::nbDelete), Qt::LeftButton);
        ASSERT_EQ(boxes.requests.size(), 1);
        EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Confirm);
        EXPECT_EQ(ds.recordCount(), 2);
        boxes.answers = {msg::Answer::Yes};
        QTest::mouseClick(nav->button(DbNavigator::nbDelete), Qt::LeftButton);
        EXPECT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(grid->model()->rowCount(), 1);
    }
    // With the question switched off, the click deletes at once. The recorder is already gone
    // here, so a question asked after all would not be answered by it. The last row goes, and the
    // buttons that need a row turn off.
    nav->setConfirmDelete(false);
    QTest::mouseClick(nav->button(DbNavigator::nbDelete), Qt::LeftButton);
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_FALSE(nav->button(DbNavigator::nbDelete)->isEnabled());
    EXPECT_FALSE(nav->button(DbNavigator::nbNext)->isEnabled());
}

TEST_F(FormBuilderTest, ANavigatorOnAClosedDataSetOffersNothing)
{
    // A navigator that was never given a dataset has its buttons off, just as one whose dataset is
    // closed.
    DbNavigator nav;
    EXPECT_FALSE(nav.button(DbNavigator::nbFirst)->isEnabled());
    ds.close();
    nav.setDataSet(&ds);
    for (DbNavigator::Button b : {DbNavigator::nbFirst, DbNavigator::nbInsert, DbNavigator::nbDelete, DbNavigator::nbPost})
        EXPECT_FALSE(nav.button(b)->isEnabled()) << DbNavigator::buttonName(b).toStdString();
    // A direct call does not pass through the disabled button, so the navigator has to refuse the
    // insert itself.
    nav.BtnClick(DbNavigator::nbInsert); // nothing happens
    EXPECT_FALSE(ds.isActive());
    // Opening the dataset is enough to bring the buttons back. The navigator follows its state and
    // needs no second setDataSet.
    ds.open();
    EXPECT_TRUE(nav.button(DbNavigator::nbInsert)->isEnabled());
}

// ---- the window ----

TEST_F(FormBuilderTest, TheWindowHasItsCaptionHeadingFootnoteButtonsAndMinimumSize)
{
    form::FormView& view = build({{.kind = Kind::Memo, .field = u"NOTE"_s}},
                                 {.caption = u"14. Розділ"_s,
                                  .heading = u"Заголовок розділу"_s,
                                  .footnote = u"* Примітка"_s,
                                  .helpTopic = 36,
                                  .minimumSize = QSize(690, 540)});
    EXPECT_EQ(window->windowTitle(), u"14. Розділ"_s);
    QLabel* heading = view.headingLabel();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), u"Заголовок розділу"_s);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_TRUE(heading->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(view.footnoteLabel()->text(), u"* Примітка"_s);
    // The window takes its minimum size from the spec, and the shown width must not fall below it.
    EXPECT_EQ(window->minimumSize(), QSize(690, 540));
    EXPECT_GE(window->width(), 690);

    // The memo takes the spare height.
    auto* memo = find<QPlainTextEdit>(u"NOTE"_s);
    EXPECT_GT(memo->height(), window->height() / 2);

    auto* ok = find<QPushButton>(u"Button1"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u"&Ok"_s);
    EXPECT_EQ(view.okButton(), ok);
    // Bottom right.
    EXPECT_GT(ok->mapTo(window.get(), QPoint(0, 0)).x(), window->width() / 2);
    // Both positions are converted to the window's coordinates before they are compared, since
    // each widget's own position counts from its parent.
    EXPECT_GT(ok->mapTo(window.get(), QPoint(0, 0)).y(), memo->mapTo(window.get(), QPoint(0, 0)).y());

    int shown = 0;
    QWidget* from = nullptr;
    // The help handler is shared by all windows, and setting one returns the one before. It is put
    // back right after the click, because this lambda refers to locals that end with the test.
    const auto previous = form::setSectionHelpHandler([&](int topic, QWidget* w) {
        shown = topic;
        from = w;
    });
    QTest::mouseClick(find<QToolButton>(u"sbHelp"_s), Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    // The handler gets the topic number of the spec, together with the window that the button
    // belongs to.
    EXPECT_EQ(shown, 36);
    EXPECT_EQ(from, window.get());

    QTest::mouseClick(ok, Qt::LeftButton);
    // With no handler given, the button accepts the dialog, which also hides it.
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormBuilderTest, WithoutAHelpTopicThereIsNoHelpButtonAndHandlersReplaceTheDefaults)
{
    int oks = 0;
    // The fixture's build() takes no handlers, so this test makes the window and the builder
    // itself.
    window = std::make_unique<QDialog>();
    form::FormBuilder builder(*window, sources());
    builder.build({.dataSet = u"adodsFrm"_s, .controls = {{.field = u"NAME"_s}}}, {.ok = [&] { ++oks; }});
    window->show();
    EXPECT_EQ(find<QToolButton>(u"sbHelp"_s), nullptr);
    QTest::mouseClick(find<QPushButton>(u"Button1"_s), Qt::LeftButton);
    EXPECT_EQ(oks, 1);
    // The given handler takes the place of accepting the dialog and does not run in addition to
    // it. A window with its own handler has to close itself.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FormBuilderTest, AWindowThatDiffersLaysItselfOutFromTheBuildersParts)
{
    window = std::make_unique<QDialog>();
    form::FormBuilder builder(*window, sources());
    auto* layout = new QHBoxLayout(window.get());
    // control() returns a single widget, already bound to the dataset named, and leaves placing it
    // to the caller. The label below is bound to nothing, so it is given an empty dataset name.
    layout->addWidget(builder.control({.field = u"NAME"_s}, u"adodsFrm"_s, window.get()));
    layout->addWidget(builder.control({.kind = Kind::Label, .label = u"Пояснення"_s, .name = u"lblNote"_s},
                                      {}, window.get()));
    window->show();
    EXPECT_EQ(find<QLineEdit>(u"NAME"_s)->text(), u"Перший"_s);
    EXPECT_EQ(find<QLabel>(u"lblNote"_s)->text(), u"Пояснення"_s);
    // Widgets made one by one are known to the view as well, and the view finds them without
    // regard to case, unlike the search by object name.
    EXPECT_EQ(builder.view().widget(u"name"_s), find<QLineEdit>(u"NAME"_s));
}

} // namespace

// ---- the grid of a grid section ----

TEST_F(FormBuilderTest, AClassifierColumnShowsTheNameAndItsDropDownStoresTheCode)
{
    build({{.kind = Kind::Grid,
            .columns = {{.field = u"NAME"_s},
                        {.field = u"KOD"_s, .classifier = u"opf"_s, .kdLike = {u"%1"_s, u"%3"_s}}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    const QModelIndex first = grid->model()->index(0, 1);
    // Row 1 holds "2", which the drop-down does not offer: the code is shown as it is.
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(first))->displayText(first.data(), {}),
              u"2"_s);
    const QModelIndex second = grid->model()->index(1, 1);
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(second))->displayText(second.data(), {}),
              u"Приватне підприємство"_s);

    grid->setCurrentIndex(first);
    grid->edit(first);
    // The cell's editor is a combo box named cbChoice, placed in the grid's viewport. It exists
    // only while the cell is being edited.
    auto* box = grid->viewport()->findChild<QComboBox*>(u"cbChoice"_s);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2); // only the codes ending in 1 or 3
    EXPECT_EQ(box->itemText(0), u"Акціонерне товариство"_s);
    // Home goes to the first row offered, code 1, and Return takes it. The cell goes from the
    // unlisted "2" to "1" and now shows a name.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits once the key is handled
    ds.first();
    EXPECT_EQ(ds.value(u"KOD"_s).toString().trimmed(), u"1"_s);
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(first))->displayText(first.data(), {}),
              u"Акціонерне товариство"_s);
}

// The codes the drop-down of a column offers once a value is typed into the column it follows.
static QStringList offered(QTableView* grid, int row, int column)
{
    // A closed editor is deleted later, from the event queue. Without this flush the search by
    // name below could find the previous cell's drop-down and return its list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last cell's editor gone
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* box = grid->viewport()->findChild<QComboBox*>(u"cbChoice"_s);
    QStringList codes;
    // A text of its own tells a cell that opened no drop-down apart from one that opened with an
    // empty list.
    if (!box)
        return {u"no drop-down"_s};
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemData(i).toString().trimmed();
    // Closed unchanged, as Escape does, and gone before the next cell is edited.
    emit grid->itemDelegateForIndex(grid->currentIndex())->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return codes;
}

TEST_F(FormBuilderTest, AClassifierColumnThatFollowsAnotherOffersTheRowsOfTheValueTypedThere)
{
    build({{.kind = Kind::Grid,
            .columns = {{.field = u"NAME"_s},
                        {.field = u"KOD"_s, .classifier = u"opf"_s, .follows = u"NAME"_s, .followLike = u"%1%"_s}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    // Row 1 already holds a name, yet all three codes are offered. The list is narrowed by a value
    // typed into NAME, not by the one loaded.
    EXPECT_EQ(offered(grid, 0, 1), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    support::typeCell(grid, 0, 0, u"3"_s);
    // The typed value takes the place of %1 in the pattern, so typing 3 asks for codes like %3%
    // and only code 3 remains.
    EXPECT_EQ(offered(grid, 0, 1), QStringList{u"3"_s});
    // Row 2's code, no longer offered, still shows its name.
    const QModelIndex second = grid->model()->index(1, 1);
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(second))->displayText(second.data(), {}),
              u"Приватне підприємство"_s);
    // An empty value leaves the list as it is; another value refills it, in any row.
    support::typeCell(grid, 1, 0, u" "_s);
    // The blank typed in row 2 did not bring back the full list: it still offers what the 3 typed
    // in row 1 left.
    EXPECT_EQ(offered(grid, 1, 1), QStringList{u"3"_s});
    support::typeCell(grid, 1, 0, u"2"_s);
    // The 2 was typed in row 2, but the drop-down is opened in row 1. The column keeps one list
    // for all rows, set by the value typed last.
    EXPECT_EQ(offered(grid, 0, 1), QStringList{u"2"_s});
    support::typeCell(grid, 0, 1, u"2"_s);
    ds.first();
    EXPECT_EQ(ds.value(u"KOD"_s).toString().trimmed(), u"2"_s);
}

// A list that can no longer be read when a value is typed into the column it follows is told in
// the real box once for the value (the grid and the dataset both report the change), the cell's
// editor not freed under the box, the value typed kept.
TEST_F(FormBuilderTest, AFollowingListThatCannotBeReadIsToldOnceForTheValueTyped)
{
    build({{.kind = Kind::Grid,
            .columns = {{.field = u"NAME"_s},
                        {.field = u"KOD"_s, .classifier = u"opf"_s, .follows = u"NAME"_s, .followLike = u"%1%"_s}}}});
    // The window must be active before keys are sent, or the grid would not hold the focus and F2
    // might open no editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    {
        // The table is dropped only after the window is built. The first reading of the list has
        // therefore succeeded, and only the refill after typing can fail.
        sql::Database db;
        db.open(dir.filePath(u"Reference.mdb"_s).toStdString(), Password);
        db.execScript(u"DROP TABLE opf;"_s);
    }
    const support::RealBoxes boxes;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The watch on the editor is set before Enter is pressed and read at the end through the
    // returned pointer, when the editor itself may be gone.
    const auto freedUnderABox = support::freedUnderABox(editor);
    editor->selectAll();
    support::typeText(editor, u"3"_s);
    // Enter is pressed from within the event loop, as a user's key would be. A modal box runs a
    // loop of its own, so the test waits for the message below and does not count on the key press
    // having finished.
    support::fromEventLoop([editor] { QTest::keyClick(editor, Qt::Key_Return); });
    EXPECT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.told.isEmpty(); }, 5000));
    QTest::qWait(100); // time for a second box, were there one
    // Deletions still waiting are carried out before the flag is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(*freedUnderABox);
    ASSERT_EQ(boxes.told.size(), 1) << boxes.told.join(u" / "_s).toStdString();
    EXPECT_TRUE(boxes.told.first().contains(u"opf"_s)) << boxes.told.first().toStdString();
    ds.first();
    // The failed list does not undo the typing: the 3 stays in NAME.
    EXPECT_EQ(ds.value(u"NAME"_s).toString().trimmed(), u"3"_s);
}

// A button beside a grid pressed while a cell is being typed: the value typed goes into the cell's
// own row before the button acts, or is refused, told once, the cell keeping its value; Escape
// gives the typing up without a word. Row 1 holds CNT 7, row 2 none. The insert waits for the row
// typed to be posted, as the navigator has it; the copy button writes the rows into the table, so
// its last case comes last.
struct TypedThenPressed {
    // One case: the text typed into CNT of row 1, what is pressed while the cell is still open,
    // CNT of each row from the top afterwards, and the messages told. A null CNT reads as an empty
    // string.
    const char* button; // or the Escape key
    const char* typed;
    QStringList rows; // CNT of each row afterwards
    const char* told; // null: no box
    bool apart = false; // the navigator a control of its own beside the grid
};

// A refused 12,5 does not stop the button. With nbInsert the cell goes back to 7 and a blank row
// appears above it, giving blank, 7, blank. With nbDelete the error comes first and the question
// second, then row 1 goes and only row 2's blank is left.
const TypedThenPressed kTypedThenPressed[] = {
    {"Escape", "12,5", {u"7"_s, u""_s}, nullptr},
    {"Escape", "12", {u"7"_s, u""_s}, nullptr},
    {"nbInsert", "12", {u"12"_s, u""_s}, nullptr},
    {"btnDown", "12", {u""_s, u"12"_s}, nullptr},
    {"nbInsert", "12,5", {u""_s, u"7"_s, u""_s}, "Невірне число: 12,5 (поле приймає лише ціле число)"},
    {"nbInsert", "12", {u"12"_s, u""_s}, nullptr, true},
    {"nbDelete", "12,5", {u""_s}, "Невірне число: 12,5 (поле приймає лише ціле число) / Видалити запис?", true},
    {"btnDown", "12,5", {u""_s, u"7"_s}, "Невірне число: 12,5 (поле приймає лише ціле число)"},
    {"btnCopy", "12,5", {u"7"_s, u""_s, u"7"_s}, "Невірне число: 12,5 (поле приймає лише ціле число)"},
    {"btnCopy", "12", {u"12"_s, u""_s, u"12"_s}, nullptr},
};

TEST_F(FormBuilderTest, ACellBeingTypedIsEndedBeforeAButtonOfItsGridActs)
{
    for (const TypedThenPressed& c : kTypedThenPressed) {
        SCOPED_TRACE(std::string(c.button) + ' ' + c.typed);
        // An open edit or insert is given up first, then the changes still pending, so that one
        // case does not hand its unsaved changes to the next.
        if (ds.state() != data::DataSet::State::Browse)
            ds.cancel();
        ds.cancelUpdates();
        QList<Control> controls{{.kind = Kind::Grid,
                                 .columns = {{.field = u"NAME"_s}, {.field = u"CNT"_s}},
                                 .navigator = c.apart ? 0u : DbNavigator::AllButtons,
                                 .moveButtons = true,
                                 .copyButton = true}};
        // The grid was given 0 and so has no navigator of its own. This control takes the default
        // name, which lets the same search find the buttons in both layouts.
        if (c.apart)
            controls.append({.kind = Kind::Navigator, .name = u"DBNavigator1"_s, .navigator = DbNavigator::AllButtons});
        build(controls);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* grid = find<QTableView>(u"DBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        typeText(editor, QString::fromUtf8(c.typed));
        auto* button = find<QToolButton>(QString::fromLatin1(c.button));
        // The string_view makes this a comparison of text, where two char pointers would compare
        // addresses. Escape is a key and has no button, so the lookup above may give null for this
        // case only.
        const bool escape = c.button == std::string_view("Escape");
        ASSERT_TRUE(button || escape);
        const support::RealBoxes boxes;
        support::fromEventLoop([&] {
            if (escape)
                QTest::keyClick(editor, Qt::Key_Escape);
            else
                QTest::mouseClick(button, Qt::LeftButton);
        });
        QCoreApplication::processEvents();
        const auto open = grid->viewport()->findChildren<QLineEdit*>();
        // A closed editor may still wait for its deletion, so the test asks that none is visible
        // rather than that none exists.
        EXPECT_TRUE(std::none_of(open.cbegin(), open.cend(), [](const QLineEdit* e) { return e->isVisible(); }));
        // Several messages are joined with a slash in the order they were told, so the expectation
        // checks their sequence too. A null stands for no message.
        EXPECT_EQ(boxes.told.join(u" / "_s), QString::fromUtf8(c.told ? c.told : ""));
        // A row still being edited or inserted is posted, so that the walk below reads finished
        // rows.
        if (ds.state() != data::DataSet::State::Browse)
            ds.post();
        QStringList rows;
        for (ds.first(); !ds.eof(); ds.next())
            rows << ds.value(u"CNT"_s).toString();
        EXPECT_EQ(rows, c.rows) << rows.join(u'|').toStdString();
        // The window goes before the next round resets the dataset, so no grid or editor of this
        // case is there to react to it.
        window.reset();
    }
}

TEST_F(FormBuilderTest, AFixedDropDownShowsItsTextsAndStoresTheirCodes)
{
    // The choices are pairs of code and text given with the column itself, so no classifier table
    // is read. Row 1 holds "2" and shows the second text, and the editor opens on it.
    build({{.kind = Kind::Grid,
            .columns = {{.field = u"KOD"_s, .choices = {{u"1"_s, u"відсоткові"_s}, {u"2"_s, u"цільові"_s},
                                                       {u"3"_s, u"дисконтні"_s}}}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    const QModelIndex first = grid->model()->index(0, 0);
    auto* delegate = static_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(first));
    EXPECT_EQ(delegate->displayText(first.data(), {}), u"цільові"_s);
    grid->setCurrentIndex(first);
    grid->edit(first);
    auto* box = grid->viewport()->findChild<QComboBox*>(u"cbChoice"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), u"цільові"_s);
    // End goes to the last of the three choices, so code 3 is stored.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits once the key is handled
    ds.first();
    EXPECT_EQ(ds.value(u"KOD"_s).toString().trimmed(), u"3"_s);
}

TEST_F(FormBuilderTest, AColumnTakesTheTitleTheWindowGivesItWhenShown)
{
    // When both captions are given, the header shows the second one. A bar in it breaks the line
    // as in an ordinary caption.
    build({{.kind = Kind::Grid,
            .columns = {{.field = u"NAME"_s, .caption = u"Термін"_s, .shownCaption = u"Строк|виплати"_s}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Строк\nвиплати"_s);
}

TEST_F(FormBuilderTest, TheUpAndDownButtonsMoveTheCurrentRowAndStopAtTheEnds)
{
    build({{.kind = Kind::Grid, .columns = {{.field = u"NAME"_s}}, .moveButtons = true}});
    auto* up = find<QToolButton>(u"btnUp"_s);
    auto* down = find<QToolButton>(u"btnDown"_s);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->toolTip(), u"Перемістити запис вгору"_s);
    EXPECT_EQ(down->toolTip(), u"Перемістити запис вниз"_s);
    const auto names = [this] {
        QStringList out;
        // Rows are read by number, without moving the cursor, because the buttons under test act
        // on the current row. Column 0 is NAME, the first field of the table.
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.rowValue(r, 0).toString().trimmed();
        return out;
    };
    ds.first();
    QTest::mouseClick(up, Qt::LeftButton); // the first row does not go up
    EXPECT_EQ(names(), (QStringList{u"Перший"_s, u"Другий"_s}));
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(names(), (QStringList{u"Другий"_s, u"Перший"_s}));
    EXPECT_EQ(ds.recNo(), 2); // the moved row stays current
    QTest::mouseClick(down, Qt::LeftButton); // nor the last down
    EXPECT_EQ(names(), (QStringList{u"Другий"_s, u"Перший"_s}));
}

TEST_F(FormBuilderTest, AMemoUnderTheGridShowsAndEditsTheCurrentRow)
{
    build({{.kind = Kind::Grid, .columns = {{.field = u"NAME"_s}}}, {.kind = Kind::Memo, .field = u"NOTE"_s, .label = u"Опис"_s}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    auto* memo = find<QPlainTextEdit>(u"NOTE"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().startsWith(u"Текст"_s));
    // The grid and the memo share one dataset. The click moves its cursor to row 2, whose NOTE is
    // null, so the memo empties. What is typed then belongs to row 2.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(memo->toPlainText(), QString());
    memo->setFocus();
    typeText(memo, u"Друга {примітка}"_s);
    EXPECT_EQ(ds.value(u"NOTE"_s).toString(), u"Друга {примітка}"_s);
}

// A grid's text cell takes no more than its field keeps, and a whole-number cell no fraction, as
// their boxes do: nothing typed is refused later at the save, far from where it was typed.
TEST_F(FormBuilderTest, AGridsTextAndNumberCellsAreHeldToTheirFields)
{
    build({{.kind = Kind::Grid, .columns = {{.field = u"NAME"_s}, {.field = u"CNT"_s}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    msg::Recorder rec;
    // The text has 27 characters and the field keeps 20, which end exactly after the third word.
    // The surplus is cut without a message, so the one recorded below comes from the number alone.
    support::typeCell(grid, 1, 0, u"Двадцять п'ять літер тексту"_s);
    support::typeCell(grid, 1, 1, u"12,5"_s);
    EXPECT_EQ(rec.texts(), QStringList{u"Невірне число: 12,5 (поле приймає лише ціле число)"_s});
    ds.setRecNo(2);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Двадцять п'ять літер"_s);
    // Row 2 had no CNT before, and the refused 12,5 leaves it null and does not round it to a
    // whole number.
    EXPECT_TRUE(ds.value(u"CNT"_s).isNull());
}

// A box bound to a field its table lacks is told, naming the window, the table and the field,
// as the window is built and again when typed into.
TEST_F(FormBuilderTest, ABoxBoundToAFieldTheTableLacksIsTold)
{
    QStringList told;
    // The handler refers to a local list, so the one returned here is put back at the end of the
    // test.
    const MissingFieldHandler before = setMissingFieldHandler(
        [&](const QString& window, const QString& table, const QString& field) {
            told << MissingFieldText(window, table, field);
        });
    // Frm has no REMARK column. The memo is built all the same and named after the field, and the
    // text told has to say that what is typed there will not be saved.
    build({{.kind = Kind::Edit, .field = u"NAME"_s}, {.kind = Kind::Memo, .field = u"REMARK"_s}});
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().contains(u": таблиця Frm не має поля REMARK, тож введене в нього не буде збережено"_s))
        << told.first().toStdString();
    // Emptied so that the last check counts only what the typing brought, not what was told while
    // the window was built.
    told.clear();
    auto* memo = find<QPlainTextEdit>(u"REMARK"_s);
    memo->setFocus();
    typeText(memo, u"x"_s);
    EXPECT_FALSE(told.isEmpty());
    setMissingFieldHandler(before);
}

TEST_F(FormBuilderTest, AGridsDateAndNumberCellsTakeWhatIsTypedAsTheBoxesDo)
{
    build({{.kind = Kind::Grid, .columns = {{.field = u"DAT"_s}, {.field = u"SUMA"_s}}}});
    auto* grid = find<QTableView>(u"DBGrid1"_s);
    msg::Recorder rec;
    // The date is typed as bare digits, so 01032024 has to become 1 March 2024. Both cells are in
    // row 2, where they are empty, so nothing has to be selected before typing.
    const std::pair<int, QString> typed[] = {{0, u"01032024"_s}, {1, u"12,5"_s}};
    for (const auto& [column, text] : typed) {
        const QModelIndex cell = grid->model()->index(1, column);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        // ValueEdit is found by type and serves both columns, the date cell and the number cell.
        auto* edit = grid->viewport()->findChild<ValueEdit*>();
        ASSERT_NE(edit, nullptr) << column;
        typeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
    }
    // A message told during the typing fails the test and shows its text, since both values are
    // valid for their fields.
    for (const auto& r : rec.requests)
        ADD_FAILURE() << r.text.toStdString();
    ds.setRecNo(2);
    EXPECT_EQ(ds.value(u"DAT"_s).toDate(), QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(ds.value(u"SUMA"_s).toDouble(), 12.5);
}
