// Item 6, the issuer's participation in legal entities: its grid with the legal forms of the
// classifier, its check with a header of its own, its printout of one list per entity, its
// Report.xml rows and the carry-over from an earlier report.
#include "quarterly/uQStv_uo.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The window caption, the header of the check and the heading of the printout are three different
// texts for one item, in wording as well as in number (6 against VIII), so none of them can stand
// in for another.
const QString Caption = u"6. Відомості щодо участі емітента в юридичних особах"_s;
const QString Header = u"6. Відомості щодо участі емітента в створенні юридичних осіб"_s;
const QString Heading = u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VIII. Відомості щодо участі емітента у юридичних особах\\par"_s;

// The three leading spaces are part of each finding, because the check's lines are compared whole.
const QString LineName = u"   Не заповнене поле \"Найменування\""_s;
const QString LineForm = u"   Не заповнене поле \"Організаційно-правова форма\""_s;
const QString LineCode = u"   Не заповнене поле \"Ідентифікаційний код за ЄДРПОУ\""_s;
const QString LineAddress = u"   Не заповнене поле \"Місцезнаходження\""_s;
const QString LineOpys = u"   Не заповнене поле \"Опис\""_s;

using Values = QList<std::pair<QString, QVariant>>;

// Fills each of the five fields the check looks at, so a row made here yields no finding. The
// tests pass 240 as a form the classifier knows and 999 as one it lacks.
Values entity(const QString& name, const QString& form)
{
    return {{u"UR_NAME"_s, name},
            {u"UR_OPF"_s, form},
            {u"UREDRPOU"_s, u"01234567"_s},
            {u"UR_ADRES"_s, u"Київ, вул. Хрещатик, 1"_s},
            {u"OPYS"_s, u"частка 10%"_s}};
}

class TfQStv_uoTest : public OneSectionTest<Section, TfQStv_uo::record> {};

// ---- the window ----

TEST_F(TfQStv_uoTest, TheGridShowsTheLegalFormByItsNameAndACodeTheClassifierLacksAsTheCode)
{
    addRow(entity(u"ТОВ Перше"_s, u"240"_s));
    addRow(entity(u"ТОВ Друге"_s, u"999"_s));
    section->show();
    // Lets the pending events of show() run before the widgets are examined.
    QTest::qWait(0);
    EXPECT_EQ(section->windowTitle(), Caption);
    EXPECT_EQ(section->view()->headingLabel()->text(), u"VIII. Відомості щодо участі емітента у юридичних особах*"_s);
    EXPECT_EQ(section->view()->footnoteLabel()->text(), u"* Дані щодо кожної юридичної особи вказуються окремо"_s);
    auto* grid = section->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    // Four titles for five fields: OPYS is no grid column and is looked up further down as a
    // widget of its own.
    const QStringList titles = {u"Найменування"_s, u"Організаційно-правова форма"_s,
                                u"Ідентифікаційний код юридичної особи"_s, u"Місцезнаходження"_s};
    ASSERT_EQ(grid->model()->columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    // The model may hold the bare code while the delegate turns it into a name, so the text a user
    // sees has to be asked of the delegate. Without such a delegate the cell's data is taken as it
    // is.
    const auto shown = [grid](int row) {
        const QModelIndex i = grid->model()->index(row, 1);
        const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
        return d ? d->displayText(i.data(), QLocale()) : i.data().toString();
    };
    EXPECT_EQ(shown(0), u"Товариство з обмеженою відповідальністю"_s);
    EXPECT_EQ(shown(1), u"999"_s);
    // The widgets are found by object name, so renaming one in the section breaks this test even
    // when the window looks the same.
    for (const char* name : {"btnUp", "btnDown", "Button1", "sbHelp", "OPYS", "nbInsert", "nbDelete"})
        EXPECT_NE(section->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    // The second entity moves above the first.
    ds().last();
    // The button acts on the current row, which is why the data set is moved to the last row
    // first. With two rows, one click brings the second to the top.
    QTest::mouseClick(section->findChild<QToolButton*>(u"btnUp"_s), Qt::LeftButton);
    ds().first();
    EXPECT_EQ(ds().value(u"UR_NAME"_s).toString().trimmed(), u"ТОВ Друге"_s);

    int topic = 0;
    // The handler is shared by all sections and the lambda holds a reference to the local topic,
    // so the previous handler is put back right after the click, before topic goes out of scope.
    const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
    QTest::mouseClick(section->findChild<QToolButton*>(u"sbHelp"_s), Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    EXPECT_EQ(topic, 25);
}

// ---- the check ----

TEST_F(TfQStv_uoTest, TheCheckHasItsOwnHeaderAndNamesEveryEmptyFieldOfEveryRow)
{
    const struct {
        const char* name;
        QList<Values> rows;
        // An empty list stands for a passed check, which is expected to print the Clean line.
        QStringList findings;
    } cases[] = {
        {"no rows", {}, {EmptyTable}},
        {"one full row", {entity(u"ТОВ Перше"_s, u"240"_s)}, {}},
        {"a name alone, twice",
         {Values{{u"UR_NAME"_s, u"А"_s}}, entity(u"ТОВ Перше"_s, u"240"_s), Values{{u"UR_NAME"_s, u"Б"_s}}},
         {LineForm, LineCode, LineAddress, LineOpys, LineForm, LineCode, LineAddress, LineOpys}},
        {"an empty row", {Values{}}, {LineName, LineForm, LineCode, LineAddress, LineOpys}},
    };
    // Findings come row by row and, within a row, in field order, without saying which row they
    // belong to. In the third case the two rows with a name alone give four lines each and the
    // full row between them gives none, eight in all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start without the rows of the one before; otherwise the eight findings
        // of the third case would show up again in the fourth.
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        bool passed = false;
        const QStringList lines = check(&passed);
        // A blank line and the section's own header come first whatever the outcome.
        QStringList expected{QString(), Header};
        expected << (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
}

// ---- the printout ----

QString entityText(const QVariantList& values)
{
    // The expected text is filled from the section's own layout, so the test pins the values and
    // their order but not the wording of the layout.
    QStringList layout;
    LayoutQStv_uoText(layout);
    return layout::fill(layout, values);
}

TEST_F(TfQStv_uoTest, ThePrintoutIsTheHeadingThenOneListPerEntityWithTheLegalFormsName)
{
    // No entity: the heading alone.
    EXPECT_EQ(section->PrintFile(), (QStringList{Heading, u"\\pard\\par"_s}));

    // Braces delimit groups in RTF, so they may not reach the printout as they are: the opening
    // one is expected as a parenthesis and the closing one as a slash.
    addRow(entity(u"ТОВ {Перше}"_s, u"240"_s));
    addRow(entity(u"ТОВ Друге"_s, u"999"_s));
    // With the other fields empty, the legal form is expected as a single space and the rest as
    // empty strings.
    addRow({{u"UR_NAME"_s, u"Третє"_s}});
    // Joining both sides makes the comparison independent of how the lines are split among the
    // list's entries.
    const QString text = section->PrintFile().join(u"\r\n"_s);
    const QString address = u"Київ, вул. Хрещатик, 1"_s;
    const QString expected =
        QStringList{Heading,
                    entityText({u"ТОВ (Перше/"_s, u"Товариство з обмеженою відповідальністю"_s, u"01234567"_s, address,
                                u"частка 10%"_s}),
                    // A code the classifier lacks prints as the code itself.
                    entityText({u"ТОВ Друге"_s, u"999"_s, u"01234567"_s, address, u"частка 10%"_s}),
                    entityText({u"Третє"_s, u" "_s, u""_s, u""_s, u""_s}), u"\\pard\\par"_s}
            .join(u"\r\n"_s);
    EXPECT_EQ(text, expected);
}

// ---- Report.xml ----

TEST_F(TfQStv_uoTest, TheXmlHoldsOneRowPerEntityWithTheLegalFormsCode)
{
    addRow(entity(u"ТОВ Перше"_s, u"240"_s));
    addRow(entity(u"ТОВ Друге"_s, u"999"_s));
    const QList<xml::Element> rows = xmlRows(u"z:DTSSTV_UO"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].attributeValue(u"UR_NAME"_s), u"ТОВ Перше"_s);
    EXPECT_EQ(rows[0].attributeValue(u"UR_OPF"_s), u"240"_s);
    // The XML carries the code for known and unknown forms alike, unlike the grid and the
    // printout, which put the name in place of a known code.
    EXPECT_EQ(rows[1].attributeValue(u"UR_OPF"_s), u"999"_s);
    EXPECT_EQ(rows[1].attributeValue(u"UREDRPOU"_s), u"01234567"_s);
    EXPECT_EQ(rows[1].attributeValue(u"OPYS"_s), u"частка 10%"_s);
    // The key column stays out of the row's attributes.
    EXPECT_FALSE(rows[0].hasAttribute(u"E_EDRPOU"_s));
    EXPECT_TRUE(xmlRows(u"z:DTSSTV_UO"_s, false).isEmpty());
}

// ---- carry-over ----

TEST_F(TfQStv_uoTest, TheEarlierEntitiesReplaceTheRowsWithTheNewKeyAndTickTheItemOnlyWhenThereWereAny)
{
    addRow(entity(u"Поточне"_s, u"240"_s));
    EXPECT_EQ(section->LoadOldTable(old, report), 0); // no table there: the rows stay
    ASSERT_EQ(ds().recordCount(), 1);

    // The values go by position, with the three key columns first: another issuer's code, the year
    // and quarter 1. The second row leaves its description null.
    layOld(u"Stv_uo"_s, {{u"87654321"_s, 2024, 1, u"Старе 1"_s, u"240"_s, u"11111111"_s, u"Львів"_s, u"опис 1"_s},
                         {u"87654321"_s, 2024, 1, u"Старе 2"_s, u"999"_s, u"22222222"_s, u"Одеса"_s, QVariant()}});
    // The result is the item's tick, not a number of rows: 1 here for two rows, and 0 below when
    // there are none.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 2);
    ds().first();
    EXPECT_EQ(ds().value(u"UR_NAME"_s).toString().trimmed(), u"Старе 1"_s);
    // The key is rewritten to the current report's: 87654321 becomes Code and quarter 1 becomes 2,
    // while the other fields keep their earlier values.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds().value(u"ZVIT_KV"_s).toInt(), 2);
    ds().last();
    EXPECT_EQ(ds().value(u"UR_OPF"_s).toString().trimmed(), u"999"_s);

    // An empty earlier table unticks the item and leaves the rows as they are.
    layOld(u"Stv_uo"_s, {});
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 2);
}

} // namespace
