// Items 8 and 9, the transaction sections: their twin grids with the row move and copy buttons
// enabled only while there are rows, the copy that first saves the typed rows, the numbers shown
// and printed by their masks, the check with its warning about the form of a web address (a box,
// never a finding), the printout's counter and closing, the regulator's page address left out of
// Report.xml, no carry-over, and an older table upgraded.
#include "quarterly/uQDeal_bc.h"
#include "quarterly/uQDeal_wi.h"

#include "test_uQOneSection_support.h"

#include "framework/widgets/DbNavigator.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "print/sections/QuarterlyLayouts.h"
#include "support/Tools.h"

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

using Values = QList<std::pair<QString, QVariant>>;

// Builds a finding line as the check prints it, for a label already held as a QString.
QString empty(const QString& label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(label);
}

// Shared by the grid, where the unit is added to the title, and by the finding for an empty field,
// so a change here touches both tests.
const QString Weight = u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, до вартості "
                       u"активів емітента за даними останньої річної фінансової звітності"_s;
const QString Value = u"Ринкова вартість майна або послуг, що є предметом правочину"_s;
const QString Assets = u"Вартість активів емітента за даними останньої річної фінансової звітності"_s;

// A full row that passes the check. Only the web address varies, as it alone decides whether the
// warning box appears. The dates are plain texts, as these columns hold characters. The braces
// test the printout, and disclcom is filled so that its absence from the XML means something.
Values decision(const QString& web = u"https://emitent.ua/deal"_s)
{
    return {{u"decdt"_s, u"10.04.2024"_s},
            {u"decsrc"_s, u"Наглядова рада {банку}"_s},
            {u"value"_s, 1234567.125},
            {u"assets"_s, 99999.5},
            {u"weight"_s, 12.3456789012},
            {u"dealdt"_s, u"20.04.2024"_s},
            {u"discldt"_s, u"11.04.2024"_s},
            {u"disclweb"_s, web},
            {u"disclcom"_s, u"https://smida.gov.ua/x"_s},
            {u"SUBJ"_s, u"Продаж обладнання"_s},
            {u"ZMIST"_s, u"Правочин вчинено"_s}};
}

// What the two sections say differently.
struct Twin {
    // Serves as the base name of the .dbf and .dbt files and, in capitals, as the end of the XML
    // element's name.
    const char* table;
    QString heading;
    QString footnoteEnd; // the end of the footnote's second paragraph
    QString placedTitle;
    // The double spaces in this title belong to the expected text; the grid's header is compared
    // character by character.
    QString webTitle;
    QString checkHeader;
    // The caption that the warning quotes; it is worded differently from the column title in
    // webTitle.
    QString webCaption;
    int helpTopic;
};

const Twin Bc{"Deal_bc",
              u"Х. Інформація про вчинення значних правочинів *"_s,
              u"значний правочин у звітному кварталі. Наводиться додаткова інформація, необхідна для повного і "
              u"точного розкриття інформації про дію, виходячи з конкретних умов фінансово-господарської діяльності "
              u"емітента"_s,
              u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення значних правочинів "
              u"у загальнодоступній інформаційній базі даних Комісії або через особу, яка провадить діяльність з "
              u"оприлюднення регульованої інформації від імені учасників фондового ринку"_s,
              u"URL-адреса  сторінки  власного веб-сайту товариства, на якій розміщена особлива інформація про "
              u"прийняття рішення щодо надання згоди на вчинення значних правочинів"_s,
              u"8. Інформація про прийняття рішення про надання згоди на вчинення значних правочинів"_s,
              u"Адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття "
              u"рішення про надання згоди на вчинення значних правочинів"_s,
              45};

const Twin Wi{"Deal_wi",
              u"ХІ. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість*"_s,
              u"Розкривається інформація про осіб, заінтересованих у вчиненні товариством правочинів із "
              u"заінтересованістю, та обставини, існування яких створює заінтересованість. Наводиться додаткова "
              u"інформація, необхідна для повного і точного розкриття інформації про дію, виходячи з конкретних умов "
              u"фінансово-господарської діяльності емітента"_s,
              u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення правочинів, щодо "
              u"вчинення яких є заінтересованість, в загальнодоступній інформаційній базі даних Комісії або через "
              u"особу, яка провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового "
              u"ринку"_s,
              u"URL-адреса  сторінки  власного веб-сайту товариства, на якій розміщена особлива інформація про "
              u"прийняття рішення щодо вчинення правочинів із заінтересованістю"_s,
              u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, заінтересованих "
              u"у вчиненні товариством правочинів із заінтересованістю, та обставини, існування яких створює "
              u"заінтересованість"_s,
              u"Адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття "
              u"рішення про вчинення правочинів із заінтересованістю"_s,
              46};

// Record: the section's record; item 8's or item 9's.
template <const section::SectionSpec& (*Record)()>
class TransactionTest : public OneSectionTest<Section, Record> {
protected:
    // Tells the two sections apart by comparing the template argument, a function's address. The
    // test bodies below are written once for both, and this choice supplies all that differs.
    static bool significant() { return Record == &TfQDeal_bc::record; } // item 8
    static const Twin& twin() { return significant() ? Bc : Wi; }

    void add(const Values& v) { this->addRow(v); }

    // The section handed a report whose contents tick `ticked` alone.
    void tick(const QString& ticked)
    {
        // Starts from the standard quarterly context and replaces only the question of what is
        // ticked. The code is captured by value because the function is called after this method
        // has returned. With QString() none of the named items counts as ticked.
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->isTicked = [ticked](const QString& code) { return code == ticked; };
        this->section->SetContext(context);
    }

    void window()
    {
        this->section->show();
        QTest::qWait(0);
        const Twin& t = twin();
        EXPECT_EQ(this->section->view()->headingLabel()->text(), t.heading);
        // Only the beginning and the end are compared: the two sections share the first part, and
        // footnoteEnd holds what differs.
        const QString foot = this->section->view()->footnoteLabel()->text();
        EXPECT_TRUE(foot.startsWith(u"* Заповнюється емітентами - акціонерними товариствами\n** Зазначається "
                                    u"інформація про те, чи був вчинений "_s))
            << foot.toStdString();
        EXPECT_TRUE(foot.endsWith(t.footnoteEnd)) << foot.toStdString();
        // The section's type depends on the template parameter, so the compiler needs the word
        // template before findChild<...>.
        auto* grid = this->section->template findChild<QTableView*>(u"DBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        const QStringList titles = {
            u"Дата прийняття рішення"_s,
            u"Найменування уповноваженого органу, що прийняв рішення"_s,
            u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)"_s,
            u"Вартість активів емітента за даними останньої річної фінансової звітності (тис.грн)"_s,
            Weight + u" (у відсотках)"_s,
            u"Дата вчинення правочину"_s,
            t.placedTitle,
            t.webTitle};
        // Stops the test on a wrong number of columns, so the loop below compares titles with
        // columns that exist.
        ASSERT_EQ(grid->model()->columnCount(), titles.size());
        for (int c = 0; c < titles.size(); ++c)
            EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]) << c;
        EXPECT_EQ(this->section->template findChild<QPushButton*>(u"Button1"_s)->text(), u"&OK"_s);
        EXPECT_EQ(this->section->template findChild<QLabel*>(u"lblSUBJ"_s)->text(), u"Предмет правочину"_s);
        EXPECT_EQ(this->section->template findChild<QLabel*>(u"lblZMIST"_s)->text(), u"Опис**"_s);
        const QStringList hints = {u"Перший запис"_s, u"Попередній запис"_s, u"Наступний запис"_s,
                                   u"Останній запис"_s, u"Додати запис"_s, u"Видалити запис"_s};
        QStringList shownHints;
        for (const char* b : {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete"})
            shownHints << this->section->template findChild<QToolButton*>(QString::fromLatin1(b))->toolTip();
        EXPECT_EQ(shownHints, hints);

        // The row buttons wait for a row.
        const auto button = [this](const char* name) {
            return this->section->template findChild<QToolButton*>(QString::fromLatin1(name));
        };
        EXPECT_EQ(button("btnUp")->toolTip(), u"Перемістити запис вгору"_s);
        EXPECT_EQ(button("btnDown")->toolTip(), u"Перемістити запис вниз"_s);
        EXPECT_EQ(button("btnCopy")->toolTip(), u"Скопіювати запис"_s);
        // Checked before any row is added, as the buttons must start disabled and change with the
        // first row.
        for (const char* b : {"btnUp", "btnDown", "btnCopy"})
            EXPECT_FALSE(button(b)->isEnabled()) << b;
        add(decision());
        for (const char* b : {"btnUp", "btnDown", "btnCopy"})
            EXPECT_TRUE(button(b)->isEnabled()) << b;

        // The amounts and the weight are shown by their masks.
        EXPECT_EQ(shownCell(grid, 0, 2), u"1234567,125"_s);
        EXPECT_EQ(shownCell(grid, 0, 3), u"99999,5"_s);
        EXPECT_EQ(shownCell(grid, 0, 4), u"12,3456789012"_s);

        // The copy saves the typed row into the report folder's table, then appends its copy.
        const QString file = this->report + u'/' + QString::fromLatin1(t.table) + u".dbf"_s;
        // The row added above is still only in the dataset. This empty file is what makes the next
        // check prove that the copy button did the saving.
        EXPECT_EQ(support::dbfreadRows(file).size(), 0);
        QTest::mouseClick(button("btnCopy"), Qt::LeftButton);
        const QJsonArray saved = support::dbfreadRows(file);
        // One row and not two: the typed row is saved before the copy is made, and the copy itself
        // has not reached the file.
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved[0].toObject()[u"DECSRC"_s].toString().trimmed(), u"Наглядова рада {банку}"_s);
        // Ends the editing of the appended copy, so that it counts as a record of its own.
        this->ds().post();
        ASSERT_EQ(this->ds().recordCount(), 2);
        this->ds().last();
        EXPECT_EQ(this->ds().value(u"decsrc"_s).toString().trimmed(), u"Наглядова рада {банку}"_s);
        // The long description has to be copied too, not just the short columns.
        EXPECT_EQ(this->ds().value(u"ZMIST"_s).toString(), u"Правочин вчинено"_s);

        EXPECT_EQ(helpTopicOf(this->section.get()), t.helpTopic);
    }

    void checkRules()
    {
        const Twin& t = twin();
        const QString warning =
            u"Значення поля \"%1\" має починатись з 'http://' або 'https://'"_s.arg(t.webCaption);
        const struct {
            const char* name;
            QList<Values> rows;
            QStringList findings;
            int warnings;
        } cases[] = {
            {"no rows", {}, {EmptyTable}, 0},
            {"a full row", {decision()}, {}, 0},
            {"the plain scheme", {decision(u"http://emitent.ua"_s)}, {}, 0},
            {"no web address", {decision(QString())}, {}, 0},
            {"a capitalised scheme: a warning, no finding", {decision(u"HTTP://x"_s)}, {}, 1},
            {"two bad addresses: two boxes", {decision(u"www.emitent.ua"_s), decision(), decision(u"Https://x"_s)}, {}, 2},
            {"an empty row",
             {Values{}},
             {empty(u"Дата прийняття рішення"_s), empty(Value), empty(Assets), empty(Weight),
              empty(u"Найменування уповноваженого органу, що прийняв рішення"_s), empty(u"Предмет правочину"_s),
              empty(u"Зміст інформації в описовій формі"_s), empty(u"Дата вчинення правочину"_s)},
             0},
            {"the date of placing is not asked for", {[] {
                 // Takes the date of placing out of an otherwise full row, to show that it alone
                 // is not required.
                 Values v = decision();
                 v.removeIf([](const auto& p) { return p.first == u"discldt"_s; });
                 return v;
             }()},
             {},
             0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Clears away the rows of the case before; otherwise their findings and boxes would be
            // counted again.
            this->ds().refresh();
            for (const Values& row : c.rows)
                add(row);
            // Catches the boxes so that the test can count and read them. It is made anew for each
            // case, so the count starts at zero, and it has to exist before check() runs.
            msg::Recorder boxes;
            bool passed = false;
            const QStringList lines = this->check(&passed);
            QStringList expected{QString(), t.checkHeader};
            expected << (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
            EXPECT_EQ(lines, expected);
            // The result depends on the findings alone; a case with two warnings still passes.
            EXPECT_EQ(passed, c.findings.isEmpty());
            // One box for each row with a bad address. In the case of three rows, the good one in
            // the middle adds none, which leaves two.
            ASSERT_EQ(boxes.requests.size(), c.warnings);
            for (const msg::MessageRequest& r : boxes.requests) {
                EXPECT_EQ(r.kind, msg::Kind::Warning);
                EXPECT_EQ(r.buttons, msg::Buttons::Ok);
                EXPECT_EQ(r.text, warning);
            }
        }
    }

    // Fills the row layout of the section under test. The values must come in the order of the
    // layout, with the row's counter first.
    QString rowText(const QVariantList& values)
    {
        QStringList layout;
        if (significant())
            LayoutQDeal_bcRow(layout);
        else
            LayoutQDeal_wiRow(layout);
        return layout::fill(layout, values);
    }

    // The opening of the printout for the given year, from the layout of the section under test.
    QStringList head(int year)
    {
        QStringList layout;
        if (significant())
            LayoutQDeal_bcHead(layout, year);
        else
            LayoutQDeal_wiHead(layout, year);
        return layout;
    }

    // The rows printed with their counter, the head of the report year, the closing.
    void printout(const QString& ticked, const QStringList& closing)
    {
        tick(ticked);
        // A test calls this method twice, so the rows of the first call have to go before the two
        // below are added.
        this->ds().refresh();
        add(decision());
        // A sparse row, to show what empty fields print as: the missing assets become 0, while
        // missing texts and dates stay empty. The capitalised address is printed as it stands.
        add({{u"value"_s, 0.5}, {u"weight"_s, 100}, {u"disclweb"_s, u"HTTP://x"_s}});
        // The printed order is not that of the table: the subject comes before the date of the
        // deal, and the description is last. disclcom is not printed at all. In the first row
        // 1234567.125 becomes 1 234 567,125 with no-break spaces, and {банку} becomes (банку/.
        const QStringList expected =
            head(2024) +
            QStringList{rowText({u"1"_s, u"10.04.2024"_s, u"Наглядова рада (банку/"_s,
                                 u"1\u00A0234\u00A0567,125"_s, u"99\u00A0999,5"_s, u"12,3456789012"_s,
                                 u"Продаж обладнання"_s, u"20.04.2024"_s, u"11.04.2024"_s,
                                 u"https://emitent.ua/deal"_s, u"Правочин вчинено"_s}),
                        rowText({u"2"_s, u""_s, u""_s, u"0,5"_s, u"0"_s, u"100"_s, u""_s, u""_s, u""_s,
                                 u"HTTP://x"_s, u""_s})} +
            closing;
        EXPECT_EQ(this->section->PrintFile().join(u"\r\n"_s), expected.join(u"\r\n"_s));
    }

    void xml()
    {
        add(decision());
        add({{u"decdt"_s, u"01.05.2024"_s}, {u"disclcom"_s, u"https://smida.gov.ua/y"_s}});
        const QList<xml::Element> rows = this->xmlRows(u"z:DTS"_s + QString::fromLatin1(twin().table).toUpper());
        ASSERT_EQ(rows.size(), 2);
        // The whole list is compared, order included. DISCLCOM is filled in both rows, so its
        // absence shows that the column is left out and not merely empty.
        EXPECT_EQ(rows[0].attributeNames(),
                  (QStringList{u"DECDT"_s, u"DECSRC"_s, u"VALUE"_s, u"ASSETS"_s, u"WEIGHT"_s, u"DEALDT"_s,
                               u"DISCLDT"_s, u"DISCLWEB"_s, u"SUBJ"_s, u"ZMIST"_s}));
        EXPECT_EQ(rows[0].attributeValue(u"VALUE"_s), u"1234567.125"_s);
        EXPECT_EQ(rows[0].attributeValue(u"DISCLDT"_s), u"11.04.2024"_s);
        // Fields without a value give no attribute. The second row also has only disclcom besides
        // the date, so DECDT alone remains.
        EXPECT_EQ(rows[1].attributeNames(), QStringList{u"DECDT"_s});
    }

    void noCarryOver()
    {
        add(decision());
        // Puts a filled table into the earlier folder, so that the 0 below cannot come from a
        // missing one.
        this->layOld(QString::fromLatin1(twin().table),
                     {{u"87654321"_s, 2024, 1, u"01.01.2024"_s, u"Рада"_s, 1.0, 2.0, 3.0, u"02.01.2024"_s,
                       u"03.01.2024"_s, u"https://a"_s, u"https://b"_s, u"старий"_s, u"старий"_s}});
        EXPECT_EQ(this->section->LoadOldTable(this->old, this->report), 0);
        // The typed row must also survive: neither replaced by the old one nor joined by it.
        ASSERT_EQ(this->ds().recordCount(), 1);
        this->ds().first();
        EXPECT_EQ(this->ds().value(u"decdt"_s).toString().trimmed(), u"10.04.2024"_s);
    }

    void olderTable()
    {
        // The section is let go before its files are removed and made again by hand.
        this->section.reset();
        const auto folder = files::toPath(this->report);
        const QString table = QString::fromLatin1(twin().table);
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            QFile::remove(this->report + u'/' + table + ext);
        // The older structure, without DISCLDT and several other present columns. The description
        // is a memo field, kept in the .dbt file, so the upgrade has to carry over both files.
        dbf::Table::create(folder / files::toPath(table + u".dbf"_s),
                           {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ZVIT_KV"_s, 'N', 1, 0},
                            {u"DECDT"_s, 'C', 10, 0}, {u"DECSRC"_s, 'C', 254, 0}, {u"VALUE"_s, 'N', 20, 5},
                            {u"DISCLCOM"_s, 'C', 254, 0}, {u"ZMIST"_s, 'M', 10, 0}});
        {
            auto t = dbf::Table::open(folder / files::toPath(table + u".dbf"_s), true);
            // One value for each of the eight columns above, in the same order.
            t.appendRecord({Code, 2024, 2, u"01.03.2024"_s, u"Рада"_s, 10.5, u"https://smida.gov.ua/old"_s,
                            u"старий опис"_s});
            t.close();
        }
        // Opening the section is what brings the table up to date; the steps below only look at
        // the result.
        this->reopen();
        ASSERT_EQ(this->ds().recordCount(), 1);
        EXPECT_TRUE(this->ds().findField(u"DISCLDT"_s).has_value());
        // Reads the file on disk, so that an upgrade made only in memory would not pass.
        const QJsonArray rows = support::dbfreadRows(this->report + u'/' + table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row[u"DECSRC"_s].toString().trimmed(), u"Рада"_s);
        EXPECT_EQ(row[u"DISCLCOM"_s].toString().trimmed(), u"https://smida.gov.ua/old"_s);
        EXPECT_EQ(row[u"ZMIST"_s].toString(), u"старий опис"_s);
        // A column added by the upgrade comes out empty for the rows that were already there.
        EXPECT_EQ(row[u"DISCLDT"_s].toString().trimmed(), QString());
        EXPECT_TRUE(QDir(this->report).entryList({u"_*"_s}, QDir::Files).isEmpty()); // no upgrade copies left
    }
};

using TfQDeal_bcTest = TransactionTest<TfQDeal_bc::record>;
using TfQDeal_wiTest = TransactionTest<TfQDeal_wi::record>;

TEST_F(TfQDeal_bcTest, TheGridMovesAndCopiesRowsOnlyWhenThereAreAnyAndShowsNumbersByTheirMasks) { window(); }
TEST_F(TfQDeal_wiTest, TheGridMovesAndCopiesRowsOnlyWhenThereAreAnyAndShowsNumbersByTheirMasks) { window(); }

TEST_F(TfQDeal_bcTest, AWebAddressOfAnotherFormGivesAWarningBoxPerRowAndNoFinding) { checkRules(); }
TEST_F(TfQDeal_wiTest, AWebAddressOfAnotherFormGivesAWarningBoxPerRowAndNoFinding) { checkRules(); }

TEST_F(TfQDeal_bcTest, ThePrintoutCountsTheRowsAndClosesTheSectionUnlessItem9Follows)
{
    // With item 9 not ticked, this section closes the RTF section itself. With it ticked, the
    // printout ends with the last row and the closing is left out.
    printout(QString(), {u"\\pard\\sect\\sectd"_s});
    printout(u"DEAL_WI"_s, {});
}

TEST_F(TfQDeal_wiTest, ThePrintoutCountsTheRowsAndEndsWithAParagraph)
{
    // The closing is the same in both calls: whether item 8 is ticked makes no difference here.
    printout(QString(), {u"\\pard"_s});
    printout(u"DEAL_BC"_s, {u"\\pard"_s});
}

TEST_F(TfQDeal_bcTest, TheXmlLeavesOutTheRegulatorsPageAddress) { xml(); }
TEST_F(TfQDeal_wiTest, TheXmlLeavesOutTheRegulatorsPageAddress) { xml(); }

TEST_F(TfQDeal_bcTest, NothingComesOverFromAnEarlierReport) { noCarryOver(); }
TEST_F(TfQDeal_wiTest, NothingComesOverFromAnEarlierReport) { noCarryOver(); }

TEST_F(TfQDeal_bcTest, AnOlderTableWithoutTheDateOfPlacingKeepsItsRows) { olderTable(); }
TEST_F(TfQDeal_wiTest, AnOlderTableWithoutTheDateOfPlacingKeepsItsRows) { olderTable(); }

} // namespace
