// Window shapes declared as data: tabbed pages, framed groups, lines of controls side by side,
// fixed choices, buttons, and handlers joined to controls by name.
#include "framework/sections/FormBuilder.h"

#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;
using form::Control;
using form::Kind;

namespace {

// Builds windows from declared form specs over a small dBASE table and checks the Qt widgets,
// bindings and handlers that come out. SetUp writes two records and leaves the dataset open on the
// first; build() then puts a spec into a dialog bound to that dataset, and find() fetches widgets
// from the dialog by object name. Each test must call build() before find(), because there is no
// window until then. The widgets belong to the dialog, so a second build() would leave earlier
// widget pointers dangling.
class FormShapesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and keeps the test body from running, so no table is
        // made in a folder that does not exist.
        ASSERT_TRUE(dir.isValid());
        const auto folder = files::toPath(dir.path());
        // The order of the columns matters, because the records below give their values by
        // position. NOTE is the memo column, and its control is expected to be a plain text edit
        // although the specs name no kind for it.
        dbf::Table::create(folder / "Shp.dbf", {{u"NAME"_s, 'C', 20, 0},
                                                {u"NOTE"_s, 'M', 10, 0},
                                                {u"SUMA"_s, 'N', 12, 2},
                                                {u"KIND"_s, 'C', 1, 0}});
        {
            auto t = dbf::Table::open(folder / "Shp.dbf", true);
            // KIND holds "2", which the choice test expects to see as the second non-empty text.
            t.appendRecord({u"Перший"_s, u"Опис"_s, 12.5, u"2"_s});
            // Everything but NAME is null, so moving to this record shows how controls behave when
            // a value is missing.
            t.appendRecord({u"Другий"_s, QVariant(), QVariant(), QVariant()});
            t.close();
        }
        conn.setFolder(folder);
        conn.open();
        // The dataset needs its connection and statement before it opens; once open it stands on
        // the first record, which the tests count on.
        ds.setConnection(&conn);
        ds.setCommandText(u"select * from Shp"_s);
        ds.open();
    }

    // Works on a copy of the spec, so shared constants such as kTwoPages stay unchanged, and
    // overwrites whatever dataset name the spec gave.
    form::FormView& build(const form::FormSpec& declared, const form::FormHandlers& handlers = {})
    {
        form::FormSpec spec = declared;
        spec.dataSet = u"adodsShp"_s;
        // Replacing the dialog destroys the previous one with its widgets.
        window = std::make_unique<QDialog>();
        // The lookup ignores the name it is asked for and always answers with the fixture's
        // dataset.
        form::FormBuilder builder(*window, {[this](const QString&) { return &ds; }, nullptr});
        form::FormView& view = builder.build(spec, handlers);
        // The window is shown so that layouts give the widgets real positions; the tests compare
        // coordinates and click on grid cells.
        window->show();
        return view;
    }

    // The search goes through all descendants, so the depth of pages, groups and rows does not
    // matter. A missing widget is recorded as a failure and null is returned, since a fatal
    // assertion cannot be used in a function that returns a value.
    template <class W>
    W* find(const QString& name) const
    {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Members are destroyed in reverse order: the window goes first, while the dataset its
    // controls are bound to still exists, then the dataset, the connection and finally the folder.
    QTemporaryDir dir;
    data::DbfConnection conn{u"adocShapes"_s};
    data::DataSet ds{u"adodsShp"_s};
    std::unique_ptr<QDialog> window;
};

// The line with the sum gives no label name, so its label should be named after its first
// control's field, lblSUMA. The note gives lblOpys itself, which replaces such a name.
const form::FormSpec kTwoPages{
    .caption = u"Розділ"_s,
    .controls = {{.kind = Kind::Pages,
                  .name = u"PageControl1"_s,
                  .controls = {
                      {.kind = Kind::Page,
                       .label = u"Сторінка 1"_s,
                       .name = u"TabSheet1"_s,
                       .controls = {{.kind = Kind::Heading, .label = u"Відомості"_s, .name = u"lblTop"_s},
                                    {.kind = Kind::Group,
                                     .label = u"1. Емітент"_s,
                                     .name = u"grp1"_s,
                                     .controls = {{.field = u"NAME"_s, .label = u"Найменування"_s}}},
                                    {.kind = Kind::Row,
                                     .label = u"Сума"_s,
                                     .controls = {{.field = u"SUMA"_s}, {.kind = Kind::Label, .label = u"грн"_s}}}}},
                      {.kind = Kind::Page,
                       .label = u"Сторінка 2"_s,
                       .name = u"TabSheet2"_s,
                       .controls = {{.field = u"NOTE"_s, .label = u"Опис"_s, .labelName = u"lblOpys"_s}}},
                  }}},
};

TEST_F(FormShapesTest, PagesGroupsAndRowsHoldTheirControlsBoundAndNamedAfterTheirFields)
{
    form::FormView& view = build(kTwoPages);
    auto* pages = find<QTabWidget>(u"PageControl1"_s);
    ASSERT_NE(pages, nullptr);
    // The count is fatal because pages 0 and 1 are used by index below.
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), u"Сторінка 1"_s);
    EXPECT_EQ(pages->tabText(1), u"Сторінка 2"_s);
    EXPECT_EQ(pages->widget(0)->objectName(), u"TabSheet1"_s);

    auto* group = find<QGroupBox>(u"grp1"_s);
    auto* name = find<QLineEdit>(u"NAME"_s);
    auto* suma = find<QLineEdit>(u"SUMA"_s);
    auto* note = find<QPlainTextEdit>(u"NOTE"_s);
    ASSERT_TRUE(group && name && suma && note);
    EXPECT_EQ(group->title(), u"1. Емітент"_s);
    EXPECT_TRUE(group->isAncestorOf(name));
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(group));
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(suma));
    EXPECT_TRUE(pages->widget(1)->isAncestorOf(note));
    EXPECT_EQ(view.headingLabel(), find<QLabel>(u"lblTop"_s));
    EXPECT_TRUE(view.headingLabel()->font().bold());

    // A line's label names its first control; the unit stands after the number.
    EXPECT_EQ(find<QLabel>(u"lblSUMA"_s)->text(), u"Сума"_s);
    // The unit label was declared without a name, so it can be found by its text alone.
    QLabel* unit = nullptr;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == u"грн"_s)
            unit = l;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->parentWidget(), suma->parentWidget());
    // Both positions are mapped to the window, so they share one coordinate system.
    EXPECT_GT(unit->mapTo(window.get(), QPoint()).x(), suma->mapTo(window.get(), QPoint()).x());
    EXPECT_EQ(find<QLabel>(u"lblOpys"_s)->buddy(), note);

    // Bound wherever they stand: a load shows the row, typing reaches the field.
    EXPECT_EQ(name->text(), u"Перший"_s);
    EXPECT_EQ(note->toPlainText(), u"Опис"_s);
    // Selecting everything makes the typed text replace the loaded name instead of being added to
    // it.
    name->selectAll();
    QTest::keyClicks(name, u"Novyi"_s);
    EXPECT_EQ(ds.value(u"NAME"_s).toString(), u"Novyi"_s);
    EXPECT_TRUE(view.differs(u"NAME"_s));
    // Moving to the next record loads the control again, so the typed text no longer counts as a
    // difference.
    ds.next();
    EXPECT_EQ(name->text(), u"Другий"_s);
    EXPECT_FALSE(view.differs(u"NAME"_s));
}

TEST_F(FormShapesTest, AChoiceShowsItsTextsAndStoresTheValueOfTheChosenOne)
{
    // The first choice pairs an empty value with an empty text, giving a null KIND an entry to
    // show.
    build({.controls = {{.kind = Kind::Choice,
                         .field = u"KIND"_s,
                         .choices = {{QString(), QString()}, {u"1"_s, u"Публічне"_s}, {u"2"_s, u"Приватне"_s}}}}});
    auto* box = find<QComboBox>(u"KIND"_s);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), u"Приватне"_s);
    // Qt does not report a programmatic index change as a user's activation, so storing has to
    // follow the index change itself.
    box->setCurrentIndex(1);
    EXPECT_EQ(ds.value(u"KIND"_s).toString(), u"1"_s);
    ds.next();
    EXPECT_EQ(box->currentText(), QString()); // an empty value is the empty choice
}

TEST_F(FormShapesTest, HandlersReachTheControlsTheyNameAndControlsWithoutAFieldStayUnbound)
{
    // Collects a word from each handler that runs, so one comparison covers both which handlers
    // ran and in what order.
    QStringList done;
    form::FormView& view = build(
        {.controls = {{.kind = Kind::Grid, .name = u"grdRows"_s, .columns = {{u"NAME"_s}}, .navigator = 0},
                      {.kind = Kind::Check, .label = u"Власна позначка"_s, .name = u"chkOwn"_s},
                      {.kind = Kind::Edit, .label = u"Код"_s, .readOnly = true, .name = u"edtCode"_s},
                      {.kind = Kind::Row,
                       .controls = {{.kind = Kind::Button, .label = u"Додати"_s, .name = u"btnAdd"_s},
                                    {.kind = Kind::Button, .label = u"Видалити"_s, .name = u"btnDelete"_s}}}},
         .okButton = u"btnOK"_s,
         .okCaption = u"ОК"_s,
         .buttons = {{.kind = Kind::Button, .label = u"Відміна"_s, .name = u"btnCancel"_s}}},
        {.ok = [&] { done << u"ok"_s; },
         .actions = {{u"btnAdd"_s, [&] { done << u"add"_s; }},
                     {u"btnCancel"_s, [&] { done << u"cancel"_s; }},
                     {u"chkOwn"_s, [&] { done << u"own"_s; }},
                     {u"grdRows"_s, [&] { done << u"row"_s; }}}});
    auto* grid = find<QTableView>(u"grdRows"_s);
    ASSERT_NE(grid, nullptr);
    // Row 1 is the second record; the rectangle is in viewport coordinates, hence the clicks go to
    // the viewport and not to the grid.
    const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // The single click and the double click together are expected to add one "row" entry, not two.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseClick(find<QCheckBox>(u"chkOwn"_s), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(u"btnAdd"_s), Qt::LeftButton);
    // No action is given for this button, so its click must leave no entry.
    QTest::mouseClick(find<QPushButton>(u"btnDelete"_s), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(u"btnCancel"_s), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(u"btnOK"_s), Qt::LeftButton);
    EXPECT_EQ(done, (QStringList{u"row"_s, u"own"_s, u"add"_s, u"cancel"_s, u"ok"_s}));
    EXPECT_EQ(find<QPushButton>(u"btnOK"_s)->text(), u"ОК"_s);
    EXPECT_TRUE(window->isVisible()); // the ok handler replaces accepting
    EXPECT_FALSE(view.on(u"edtCode"_s, [] {})); // an edit takes no handler
    EXPECT_FALSE(view.on(u"nothing"_s, [] {}));

    // The own check box and the key box are the window's: the row does not change them.
    EXPECT_FALSE(view.binding().isBound(find<QCheckBox>(u"chkOwn"_s)));
    EXPECT_FALSE(view.binding().isBound(find<QLineEdit>(u"edtCode"_s)));
    // Read-only stops typing but not setText, so the box can still be filled by the program.
    find<QLineEdit>(u"edtCode"_s)->setText(u"12345678"_s);
    ds.first();
    EXPECT_EQ(find<QLineEdit>(u"edtCode"_s)->text(), u"12345678"_s);
    EXPECT_TRUE(find<QCheckBox>(u"chkOwn"_s)->isChecked());
    // The ticked box and the filled code do not count as changes, because neither is bound to the
    // dataset.
    EXPECT_FALSE(view.isModified());
}

} // namespace
