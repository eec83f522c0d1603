// Item 11, the security for debt securities: its grid with the fixed kinds of security, its check
// block that follows the one before it without an empty line, its printout of every field as its
// text, its Report.xml rows, the carry-over from an earlier report and an older table upgraded.
#include "quarterly/uQGar_to.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/sections/QuarterlyLayouts.h"
#include "support/Tools.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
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

// The caption of the check block, ending in a colon that the window title does without. The tests
// compare it as a whole line, so one changed character fails them.
const QString Header = u"11. Інформація про забезпечення випуску боргових цінних паперів:"_s;

// Builds the finding for one unfilled field: three leading blanks, then the label in quotes.
// empty("Опис") gives the line that ends in поле "Опис". The label comes as a plain char string
// and is read as UTF-8, which keeps its Cyrillic letters intact.
QString empty(const char* label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(QString::fromUtf8(label));
}
const QString BadIsin = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;

using Values = QList<std::pair<QString, QVariant>>;

// A row with all nine fields filled, which the check passes as it stands; only the ISIN can be
// varied by the caller. The amounts are text, so the comma and the blank in "500 000,25" have to
// survive, and the braces in OPYS give the printout something to replace.
Values issue(const QString& isin = u"UA4000123456"_s)
{
    return {{u"DT_VYP"_s, u"01.04.2022"_s},   {u"NS_VYP"_s, u"12/2/2022"_s},
            {u"ISIN"_s, isin},                {u"OBS_VYP"_s, u"1000000,50"_s},
            {u"VYD_ZAB"_s, u"порука"_s},      {u"G_NAME"_s, u"ТОВ Гарант"_s},
            {u"G_EDRPOU"_s, u"87654321"_s},   {u"SUM_ZAB"_s, u"500 000,25"_s},
            {u"OPYS"_s, u"Порука {повна}"_s}};
}

// Works on its own copy of the list, so calls can be nested to drop several fields, as the check
// cases do. A field that is not in the list changes nothing.
Values without(Values v, const QString& field)
{
    v.removeIf([&](const auto& p) { return p.first == field; });
    return v;
}

class TfQGar_toTest : public OneSectionTest<Section, TfQGar_to::record> {};

// ---- the window ----

TEST_F(TfQGar_toTest, TheGridOffersTheThreeKindsOfSecurityAndStoresTheWordShown)
{
    addRow(issue());
    section->show();
    // Lets the pending window events run before the widgets are looked up.
    QTest::qWait(0);
    EXPECT_EQ(section->windowTitle(), u"11. Інформація про забезпечення випуску боргових цінних паперів"_s);
    // Latin X, then three Cyrillic І.
    EXPECT_EQ(section->view()->headingLabel()->text(),
              u"X\u0406\u0406\u0406. Інформація про забезпечення випуску боргових цінних паперів*"_s);
    EXPECT_EQ(section->view()->footnoteLabel()->text(), u"* Заповнюється за кожним випуском окремо"_s);
    auto* grid = section->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    const QStringList titles = {u"Дата реєстрації випуску"_s,
                                u"Номер свідоцтва про реєстрацію випуску"_s,
                                u"Міжнародний ідентифікаційний номер"_s,
                                u"Обсяг випуску (грн)"_s,
                                u"Вид забезпечення (порука/ страхування/ гарантія)"_s,
                                u"Найменування поручителя/страховика/гаранта"_s,
                                u"Ідентифікаційний код юридичної особи"_s,
                                u"Сума забезпечення"_s};
    // Eight columns for nine fields: OPYS is edited in the memo below and has no column. The test
    // stops here on a mismatch, because the loop indexes the titles by column.
    ASSERT_EQ(grid->model()->columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    EXPECT_EQ(section->findChild<QPushButton*>(u"Button1"_s)->text(), u"&Ok"_s);
    EXPECT_NE(section->findChild<QPlainTextEdit*>(u"OPYS"_s), nullptr);
    EXPECT_EQ(section->findChild<QLabel*>(u"lblOPYS"_s)->text(), u"Опис"_s);

    // The kind's drop-down shows and stores the same three words.
    grid->setFocus();
    // Column 4 is the kind of security. F2 opens the cell's editor, which the view creates as a
    // child of its viewport, so the combo box is searched for there and not in the grid itself.
    grid->setCurrentIndex(grid->model()->index(0, 4));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* box = grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QStringList shown, stored;
    for (int i = 0; i < box->count(); ++i) {
        shown << box->itemText(i);
        stored << box->itemData(i).toString();
    }
    EXPECT_EQ(shown, (QStringList{u"порука"_s, u"страхування"_s, u"гарантія"_s}));
    EXPECT_EQ(stored, shown);
    // Index 2 is the last of the three words, гарантія, and differs from the порука that issue()
    // put into the row, so the value read later must come from this choice.
    box->setCurrentIndex(2);
    QTest::keyClick(box, Qt::Key_Return);
    // Runs the events the key press may have queued, so that the choice has reached the data set
    // before the row is posted.
    QCoreApplication::processEvents();
    ds().post();
    EXPECT_EQ(ds().value(u"VYD_ZAB"_s).toString().trimmed(), u"гарантія"_s);

    // Saved, the word keeps only what code page 866 holds (a Latin i); the grid still shows the
    // word of its list.
    ds().applyUpdates();
    // The section is dropped and opened again so that the word is read from the saved table and
    // not from the row still in memory. Before the save the value ends in Cyrillic letters
    // throughout; afterwards its і is the Latin one.
    section.reset();
    reopen();
    EXPECT_EQ(ds().value(u"VYD_ZAB"_s).toString().trimmed(), u"гарантiя"_s);
    section->show();
    QTest::qWait(0);
    EXPECT_EQ(shownCell(section->findChild<QTableView*>(u"DBGrid1"_s), 0, 4), u"гарантія"_s);

    EXPECT_EQ(helpTopicOf(section.get()), 47);
}

// ---- the check ----

TEST_F(TfQGar_toTest, TheCheckNamesEveryEmptyFieldAndAnIsinOfTheWrongFormOnce)
{
    // Each case gives the rows to add and the findings to expect, in the order of the fields. An
    // empty list of findings means that the check passes and writes its clean line. The lower-case
    // case puts a good row before the bad one, and the bad row alone yields the one finding.
    const struct {
        const char* name;
        QList<Values> rows;
        QStringList findings;
    } cases[] = {
        {"no rows", {}, {EmptyTable}},
        {"one full row", {issue()}, {}},
        {"an empty ISIN: asked for, not refused", {issue(QString())}, {empty("Міжнародний ідентифікаційний номер")}},
        {"an ISIN of the wrong form: refused alone", {issue(u"UA40001234"_s)}, {BadIsin}},
        {"a lower-case ISIN", {issue(), issue(u"ua4000123456"_s)}, {BadIsin}},
        {"an empty row",
         {Values{}},
         {empty("Дата реєстрації випуску"), empty("Номер свідоцтва про реєстрацію випуску"),
          empty("Міжнародний ідентифікаційний номер"), empty("Обсяг випуску"), empty("Вид забезпечення"),
          empty("Найменування особи гаранта"), empty("Ідентифікаційний код за ЄДРПОУ гаранта"),
          empty("Сума забезпечення"), empty("Опис")}},
        {"a row without the guarantor's code and description",
         {without(without(issue(), u"G_EDRPOU"_s), u"OPYS"_s)},
         {empty("Ідентифікаційний код за ЄДРПОУ гаранта"), empty("Опис")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has to start without rows, otherwise the rows added for the case before would
        // add to its findings.
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        bool passed = false;
        const QStringList lines = check(&passed);
        QStringList expected{Header}; // no empty line before the block
        // The findings replace the clean line and never stand beside it: a block is the header and
        // then either the clean line or the list of findings.
        expected << (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
}

TEST_F(TfQGar_toTest, TheBlockFollowsTheBlockBeforeItWithoutAnEmptyLine)
{
    addRow(issue());
    // Begun once for both checks, so that the second block lands behind the first in the same log
    // and the seam between them can be seen.
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
    EXPECT_TRUE(section->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{Header, Clean, Header, Clean}));
}

// ---- the printout ----

QString rowText(const QVariantList& values)
{
    // The expected row is filled from the section's own row layout. The printout test therefore
    // checks the values, their order and their escaping, and does not repeat the layout's wording.
    QStringList layout;
    LayoutQGar_toRow(layout);
    return layout::fill(layout, values);
}

TEST_F(TfQGar_toTest, ThePrintoutIsTheHeadThenEveryFieldOfEachRowAsItsTextAndTheClosingParagraph)
{
    QStringList head;
    LayoutQGar_toHead(head);
    // Without rows the closing paragraph follows the head directly, with no blank row between.
    EXPECT_EQ(section->PrintFile(), head + QStringList{u"\\pard\\par"_s});

    addRow(issue());
    addRow({{u"OBS_VYP"_s, u"12.5"_s}, {u"VYD_ZAB"_s, u"гарантія"_s}, {u"G_NAME"_s, u"Банк \\ Гарант"_s}});
    // Joined before comparing, since rowText gives a whole row as one string while the printout is
    // a list of lines. The comparison then does not depend on where the lines are split.
    const QString text = section->PrintFile().join(u"\r\n"_s);
    // The nine values stand in field order. In the description "{" turns into "(" and "}" into
    // "/", so "Порука {повна}" prints as "Порука (повна/"; the backslash in the second row's name
    // also prints as "/". Unfilled fields print as empty text.
    const QString expected =
        (head + QStringList{rowText({u"01.04.2022"_s, u"12/2/2022"_s, u"UA4000123456"_s, u"1000000,50"_s,
                                     u"порука"_s, u"ТОВ Гарант"_s, u"87654321"_s, u"500 000,25"_s,
                                     u"Порука (повна/"_s}),
                            // Amounts print exactly as typed, decimals and all.
                            rowText({u""_s, u""_s, u""_s, u"12.5"_s, u"гарантія"_s, u"Банк / Гарант"_s, u""_s,
                                     u""_s, u""_s}),
                            u"\\pard\\par"_s})
            .join(u"\r\n"_s);
    EXPECT_EQ(text, expected);
}

// ---- Report.xml ----

TEST_F(TfQGar_toTest, TheXmlHoldsOneRowPerIssueWithEveryFilledField)
{
    addRow(issue());
    addRow({{u"G_EDRPOU"_s, u"11111111"_s}, {u"VYD_ZAB"_s, u"страхування"_s}});
    const QList<xml::Element> rows = xmlRows(u"z:DTSGAR_TO"_s);
    ASSERT_EQ(rows.size(), 2);
    const QStringList names = {u"DT_VYP"_s, u"NS_VYP"_s, u"ISIN"_s,     u"OBS_VYP"_s, u"VYD_ZAB"_s,
                               u"G_NAME"_s, u"G_EDRPOU"_s, u"SUM_ZAB"_s, u"OPYS"_s};
    for (const auto& [field, value] : issue())
        EXPECT_EQ(rows[0].attributeValue(field), value.toString()) << field.toStdString();
    // The attributes are exactly the nine fields in table order; the report's key fields are not
    // among them.
    EXPECT_EQ(rows[0].attributeNames(), names);
    // The row was given G_EDRPOU first, yet VYD_ZAB comes first here: the order is that of the
    // table and not of the filling. Fields left empty give no attribute at all.
    EXPECT_EQ(rows[1].attributeNames(), (QStringList{u"VYD_ZAB"_s, u"G_EDRPOU"_s}));
    EXPECT_EQ(rows[1].attributeValue(u"VYD_ZAB"_s), u"страхування"_s);
}

// ---- carry-over ----

TEST_F(TfQGar_toTest, TheEarlierIssuesReplaceTheRowsWithTheNewKeyAndTickTheItemOnlyWhenThereWereAny)
{
    addRow(issue());
    // The answer tells whether anything was carried over and not how many rows the report has: it
    // is 0 here although one row stays.
    EXPECT_EQ(section->LoadOldTable(old, report), 0); // no table there: the rows stay
    ASSERT_EQ(ds().recordCount(), 1);

    // The values are in table order: the key (code, year, quarter) and then the nine fields. The
    // key is that of another code and of quarter 1, so that its replacement can be seen below.
    layOld(u"Gar_to"_s, {{u"87654321"_s, 2024, 1, u"02.02.2021"_s, u"1/1"_s, u"UA4000000001"_s, u"100"_s,
                          u"гарантія"_s, u"Банк"_s, u"22222222"_s, u"50"_s, u"опис"_s}});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 1);
    ds().first();
    EXPECT_EQ(ds().value(u"G_EDRPOU"_s).toString().trimmed(), u"22222222"_s);
    // The carried row takes over this report's key: code 87654321 becomes the report's own and
    // quarter 1 becomes 2. The guarantor's code in G_EDRPOU is data and stays as it was.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds().value(u"ZVIT_KV"_s).toInt(), 2);

    layOld(u"Gar_to"_s, {});
    // An earlier table that exists but has no records also leaves the present rows alone: the row
    // counted next is the one carried over above.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 1);
}

// ---- an older table ----

TEST_F(TfQGar_toTest, AnOlderTableWithoutIsinKeepsItsRowsAndTheCheckAsksForTheIsin)
{
    // The section goes first, so that it is not working on the table while its files are replaced.
    section.reset();
    const auto folder = files::toPath(report);
    for (const char* f : {"Gar_to.dbf", "Gar_to.dbt"})
        QFile::remove(files::fromPath(folder / f));
    // The same table without its ISIN column. OPYS is a memo field, whose text lies in the .dbt
    // file, which is why both files were removed above.
    dbf::Table::create(folder / "Gar_to.dbf",
                       {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
                        {u"DT_VYP"_s, 'C', 10, 0}, {u"NS_VYP"_s, 'C', 50, 0}, {u"OBS_VYP"_s, 'C', 50, 0},
                        {u"VYD_ZAB"_s, 'C', 20, 0}, {u"G_NAME"_s, 'C', 254, 0}, {u"G_EDRPOU"_s, 'C', 12, 0},
                        {u"SUM_ZAB"_s, 'C', 50, 0}, {u"OPYS"_s, 'M', 10, 0}});
    {
        auto t = dbf::Table::open(folder / "Gar_to.dbf", true);
        // The eleven values follow the columns just created. The key is the report's own code,
        // year 2024 and quarter 2.
        t.appendRecord({Code, 2024, 2, u"01.04.2022"_s, u"12/2/2022"_s, u"100"_s, u"порука"_s, u"ТОВ Гарант"_s,
                        u"87654321"_s, u"50"_s, u"старий опис"_s});
        t.close();
    }
    reopen();
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_TRUE(ds().findField(u"ISIN"_s).has_value());
    // Reads the file itself and not the data set, which shows that the upgraded table was written
    // to disk with its old texts, the memo included.
    const QJsonArray rows = support::dbfreadRows(report + u"/Gar_to.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"G_NAME"_s].toString().trimmed(), u"ТОВ Гарант"_s);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"старий опис"_s);
    EXPECT_EQ(rows[0].toObject()[u"ISIN"_s].toString().trimmed(), QString());
    EXPECT_TRUE(QDir(report).entryList({u"_*"_s}, QDir::Files).isEmpty()); // no upgrade copies left
    EXPECT_EQ(check(), (QStringList{Header, empty("Міжнародний ідентифікаційний номер")}));
}

} // namespace
