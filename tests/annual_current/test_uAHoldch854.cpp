// Items 39-41 of the annual report from 2010 in their detailed form as a user meets them: notices
// added through the record dialog in the window shown for item 40, one deleted with the later ones
// and their chains renumbered, saved (dbfread), written to Report.xml under the attribute names of
// the schema (xmllint), rebuilt from it; the dialog's own findings; the check of all three items.
#include "test_annual_section_support.h"
#include "test_holdch_support.h"

#include "annual/current/uAHoldch854.h"
#include "annual/current/uAHoldchctl854.h"
#include "framework/widgets/ValueEdits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using namespace holdchtest;

// Works on a section this class builds itself as a TfAHoldch854, because the tests need setReason
// and the numbered tables: 0 holds the notices, 1 their chains, 2 the working chain rows of the
// record dialog.
class TfAHoldch854Test : public AnnualSectionTest {
protected:
    // The cast is unchecked, so it is valid only once openHoldings has put a TfAHoldch854 into the
    // section pointer.
    TfAHoldch854& holdings() { return static_cast<TfAHoldch854&>(*section); }

    // The ticked items decide what a later save writes to Report.xml: with the default HOLDCH2 the
    // notices are written, with an empty list none are. The modules must already point at the
    // folder given here.
    void openHoldings(const QString& folder, const QStringList& ticked = {u"HOLDCH2"_s})
    {
        section = std::make_unique<TfAHoldch854>();
        // A failed ASSERT leaves only this helper, so the calling test would go on with a section
        // that was never read.
        ASSERT_EQ(files::fromPath(dmAnnual().adocRik->folder()), folder);
        read(*section, QSet<QString>(ticked.cbegin(), ticked.cend()));
    }

    // The window shown for `reason`; `act` works in it, which is then closed.
    void inHoldings(int reason, const std::function<void(QWidget*)>& act)
    {
        // The reason has to be set before the window runs, since it selects the rows listed and
        // the item number in the title.
        holdings().setReason(reason);
        // Shows that the window really appeared. Without the check after exec, expectations inside
        // act could be skipped and the test would still pass.
        const auto seen = std::make_shared<bool>(false);
        support::answerModal([this](QWidget* w) { return w == section.get(); },
                             [act](QWidget* w) {
                                 // The work comes before the close, because closing ends the exec
                                 // below and removes the filter on the item.
                                 act(w);
                                 w->close();
                             },
                             seen);
        section->exec();
        EXPECT_TRUE(*seen);
    }

    // "Додати" in the window, the dialog filled and confirmed.
    static void addNotice(QWidget* w, const holdchtest::Values& v, const QList<holdchtest::Values>& chain)
    {
        // The answer is prepared before the click, as the click opens a modal dialog and returns
        // only when that dialog is done. The values are captured by copy for that later call.
        support::whenModal<TfAHoldchctl854>([v, chain](TfAHoldchctl854* d) {
            fill(d, v, chain);
            support::clickButton(d, u"btnOk"_s);
            // A refused notice would leave the dialog open, so a hidden dialog here means the
            // notice was accepted.
            EXPECT_FALSE(d->isVisible());
        });
        support::clickButton(w, u"btnAdd"_s);
    }

    // Reads one field down the rows the table lists at the moment, so a filter set by the window
    // narrows the result. Numbers come as the user sees them, with a decimal comma: 2,5 and not
    // 2.5.
    QStringList column(data::DataSet& ds, const QString& field)
    {
        QStringList values;
        ForEachRow(ds, [&] { values << FieldText(ds, field); });
        return values;
    }
};

// Follows four notices with one chain row each. Deleting the second must take its chain row along
// and move notices 3 and 4 to numbers 2 and 3, in both tables, and that state must survive the
// save, the XML and the rebuild.
TEST_F(TfAHoldch854Test, NoticesOfItem40AreAddedDeletedWithTheirChainsRenumberedAndComeBackFromReportXml)
{
    msg::Recorder boxes;
    openHoldings(report);
    QStringList listed;
    inHoldings(2, [&](QWidget* w) {
        // With no notice listed yet there is nothing to edit; the delete button is checked after
        // the four rows are in.
        EXPECT_FALSE(support::childOf<QWidget>(w, u"btnEdit"_s)->isEnabled());
        for (int i = 1; i <= 4; ++i)
            addNotice(w, notice(u"Особа %1"_s.arg(i)), {chainRow(u"Ланка %1"_s.arg(i))});
        EXPECT_TRUE(support::childOf<QWidget>(w, u"btnDelete"_s)->isEnabled());
        // Makes the second notice current, so the delete hits a row with others after it and the
        // renumbering has work to do.
        holdings().dataSet(0).setRecNo(2);
        support::clickButton(w, u"btnDelete"_s);
        // Read while the window is still open, so this is the list under the filter for reason 2.
        listed = column(holdings().dataSet(0), u"CTL_NAME"_s);
    });
    EXPECT_EQ(listed, (QStringList{u"Особа 1"_s, u"Особа 3"_s, u"Особа 4"_s}));
    // The numbers close up after the delete: the former 1, 3, 4 become 1, 2, 3.
    EXPECT_EQ(column(ds(), u"NN"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(ds(), u"REASON"_s), (QStringList{u"2"_s, u"2"_s, u"2"_s}));
    data::DataSet& chains = holdings().dataSet(1);
    EXPECT_EQ(column(chains, u"CTL_NAME"_s), (QStringList{u"Ланка 1"_s, u"Ланка 3"_s, u"Ланка 4"_s}));
    // HOLDCHNN ties a chain row to its notice's NN, so it must shift in step. If it stayed 1, 3,
    // 4, the chain of the third person would hang on the fourth one's notice and the last would
    // belong to none.
    EXPECT_EQ(column(chains, u"HOLDCHNN"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // Nothing reached the report folder before the save.
    EXPECT_TRUE(support::dbfreadRows(report + u"/Holdchct.dbf"_s).isEmpty());
    EXPECT_TRUE(support::dbfreadRows(report + u"/Holdch.dbf"_s).isEmpty());

    // The section was read from the report folder but is saved into target, so the checks from
    // here on look there.
    save(*section);
    const QList<QJsonObject> stored = tableRows(target + u"/Holdch.dbf"_s);
    ASSERT_EQ(stored.size(), 3);
    // Index 1 is the second stored row: the third person, now carrying number 2.
    EXPECT_EQ(stored[1][u"CTL_NAME"_s].toString(), u"Особа 3"_s);
    EXPECT_EQ(stored[1][u"NN"_s].toString(), u"2"_s);
    const QList<QJsonObject> storedChains = tableRows(target + u"/Holdchct.dbf"_s);
    ASSERT_EQ(storedChains.size(), 3);
    EXPECT_EQ(storedChains[2][u"CTL_NAME"_s].toString(), u"Ланка 4"_s);

    const auto written = xmlRows(u"z:DTSHOLDCH"_s);
    ASSERT_EQ(written.size(), 3);
    // The table's field VSH_PCTP goes out under the attribute name VSH_PCT_P and with a decimal
    // point. The table's own name must not appear in the XML, which the check two lines below
    // holds.
    EXPECT_EQ(written[0].value(u"VSH_PCT_P"_s), u"2.5"_s);
    EXPECT_EQ(written[0].value(u"PXY_RNOKPP"_s), u"1234567890"_s);
    EXPECT_FALSE(written[0].contains(u"VSH_PCTP"_s));
    const auto writtenChains = xmlRows(u"z:DTSHOLDCHCTL"_s);
    ASSERT_EQ(writtenChains.size(), 3);
    // The link is renamed as well, from HOLDCHNN to HOLDCH_NN, and carries the renumbered value:
    // the last chain row points at notice 3.
    EXPECT_EQ(writtenChains[2].value(u"HOLDCH_NN"_s), u"3"_s);
    // The second XML file leaves out the personal numbers that Report.xml keeps.
    EXPECT_FALSE(xmlRows(u"z:DTSHOLDCH"_s, u"ReportNoRNOKPP.xml"_s)[0].contains(u"PXY_RNOKPP"_s));
    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    QStringList names;
    // The root has one child per table, however many rows it holds: three notices still give a
    // single z:DTSHOLDCH. Comparing the whole list fixes the order of the tables too.
    for (const xml::Element& e : doc.documentElement().children())
        names << e.qualifiedName();
    EXPECT_EQ(names, (QStringList{u"z:DTSVLASN_TPR"_s, u"z:DTSHOLDCH"_s, u"z:DTSHOLDCHCTL"_s}));

    // The rebuilt tables lie in target, so the modules must be pointed there before reopening;
    // openHoldings asserts that folder.
    rebuildTarget(*section);
    pointModules(target);
    openHoldings(target);
    EXPECT_EQ(column(ds(), u"CTL_NAME"_s), (QStringList{u"Особа 1"_s, u"Особа 3"_s, u"Особа 4"_s}));
    // The XML's 2.5 has to come back as the number 2,5, under the table's field name again.
    EXPECT_EQ(column(ds(), u"VSH_PCTP"_s), (QStringList{u"2,5"_s, u"2,5"_s, u"2,5"_s}));
    EXPECT_EQ(column(holdings().dataSet(1), u"HOLDCHNN"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

// One table serves all three items and REASON tells them apart, so the window must filter it
// without losing the other rows.
TEST_F(TfAHoldch854Test, TheWindowListsOnlyTheNoticesOfItsItemAndNoneAreWrittenWhenNoItemIsTicked)
{
    openHoldings(report, {});
    addRow(ds(), {{u"NN"_s, 1}, {u"REASON"_s, 1}, {u"CTL_NAME"_s, u"Перша"_s}});
    addRow(ds(), {{u"NN"_s, 2}, {u"REASON"_s, 3}, {u"CTL_NAME"_s, u"Третя"_s}});
    // Two reasons run one after the other on the same section, which also shows that the second
    // filter replaces the first.
    const std::pair<int, QStringList> shown[] = {{3, {u"Третя"_s}}, {1, {u"Перша"_s}}};
    for (const auto& [reason, names] : shown) {
        QStringList listed;
        inHoldings(reason, [&](QWidget* w) {
            listed = column(ds(), u"CTL_NAME"_s);
            // The items are numbered 13 to 15 for reasons 1 to 3, so reason 3 gives 12 + 3 and a
            // title starting with "15.".
            EXPECT_EQ(w->windowTitle().left(3), u"%1."_s.arg(12 + reason));
        });
        EXPECT_EQ(listed, names);
    }
    EXPECT_EQ(ds().recordCount(), 2); // the filter goes with the window
    save(*section);
    // Both notices are still in the table; they are left out only because no item was ticked on
    // opening.
    EXPECT_TRUE(xmlRows(u"z:DTSHOLDCH"_s).isEmpty());
}

// The check runs over the whole section at once: first with both tables empty, then with one
// notice and one chain row that each lack a single value.
TEST_F(TfAHoldch854Test, TheCheckCoversTheThreeItemsAndTheChains)
{
    const QString header =
        u"13. Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим "
        u"або рівним пороговому значенню пакета акцій:"_s;
    const QString chainLine = u"Відомості про осіб, які входять до ланцюга володіння корпоративними правами "
                              u"юридичної особи, через яких особа (особи, що діють спільно) здійснює розпорядження "
                              u"акціями:"_s;
    openHoldings(report);
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    const QStringList lines = wrongs.lines();
    // Guards the fixed indexes below. The headings take the first three lines, and the comparison
    // from the fourth on then allows exactly six lines in all.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], header);
    EXPECT_TRUE(lines[2].startsWith(u"15. "_s));
    EXPECT_EQ(lines.mid(3), (QStringList{u"   Таблиця не заповнена"_s, chainLine, u"   Таблиця не заповнена"_s}));

    // VRT_ALL is 3 = 1 + 1 + 1, so the sum agrees and the total number of voting shares is the one
    // field left to report.
    addRow(ds(), {{u"NN"_s, 1}, {u"REASON"_s, 2}, {u"CTL_NAME"_s, u"Особа"_s}, {u"CHDATE"_s, QDate(2024, 3, 1)},
                  {u"VSH_PCT"_s, 1}, {u"VRT_PCT"_s, 1}, {u"VFI_PCT"_s, 1}, {u"VRT_ALL"_s, 3}});
    // This row leaves out VRT_ALL on purpose, so the chain part of the check has exactly one
    // finding, the unfilled total.
    addRow(holdings().dataSet(1), {{u"HOLDCHNN"_s, 1}, {u"CTL_NAME"_s, u"Ланка"_s}, {u"VSH_PCT"_s, 1},
                                   {u"VRT_PCT"_s, 1}, {u"VFI_PCT"_s, 1}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    EXPECT_EQ(wrongs.lines().mid(3),
              (QStringList{u"   Не заповнене поле \"Загальна кількість голосуючих акцій емітента станом на останню "
                           u"дату складення реєстру власників акцій (шт.) (на дату, коли порогове значення було "
                           u"досягнуто або перетнуто)\""_s,
                           chainLine,
                           u"   Не заповнене поле \"Усього (на дату, коли порогове значення було досягнуто або "
                           u"перетнуто)\""_s}));
}

// The dialog's findings on "ОК": (what is typed, the chain, the boxes shown, confirmed).
struct DialogCase {
    const char* name;
    holdchtest::Values record;
    QList<holdchtest::Values> chain;
    // Every box expected, in order; an empty list means that none may appear.
    QStringList boxes;
    // Independent of the boxes: a wrong sum only warns and the notice is still confirmed, while a
    // missing or malformed value keeps the dialog open.
    bool confirmed;
};

TEST_F(TfAHoldch854Test, TheDialogConfirmsOnlyACompleteNoticeWithAChainAndWarnsOfInexactSums)
{
    openHoldings(report);
    data::DataSet& working = holdings().dataSet(2);
    const QString chainTable = u"Відомості про осіб, які входять до ланцюга володіння корпоративними правами "
                               u"юридичної особи, через яких особа (особи, що діють спільно) здійснює розпорядження "
                               u"акціями"_s;
    const QString isin =
        u"Значення поля \"Міжнародний ідентифікаційний номер цінних паперів\" має невірний формат"_s;
    holdchtest::Values inexact = notice(u"Особа"_s);
    // Both the part and the total grow by 0.0000001, so the total of item 4 still agrees and only
    // the sum of 7.1 and 7.2 is reported.
    inexact[u"VFI_PCT"_s] = u"1.0000001"_s;
    inexact[u"VRT_ALL"_s] = u"5.0000001"_s;
    holdchtest::Values unnamed = notice(QString());
    // A per cent below 0.00001 counts as itself, not as the 0 of its exponent form "5E-6".
    holdchtest::Values small = notice(u"Особа"_s);
    // The parts add up to 5 + 0.000005 + 0 = 5.000005, the total set below. VFI_PCT and VOP_PCT
    // are both zeroed so that the other sum raises no box of its own.
    small[u"VSH_PCT"_s] = u"5"_s;
    small[u"VRT_PCT"_s] = u"0.000005"_s;
    small[u"VFI_PCT"_s] = u"0"_s;
    small[u"VOP_PCT"_s] = u"0"_s;
    small[u"VRT_ALL"_s] = u"5.000005"_s;
    holdchtest::Values smallOff = small;
    // Now the total misses the sum by 0.000005, which must be noticed: one warning, and the notice
    // still goes through.
    smallOff[u"VRT_ALL"_s] = u"5"_s;
    const DialogCase cases[] = {
        {"complete", notice(u"Особа"_s), {chainRow(u"Ланка"_s)}, {}, true},
        {"valid ISIN", notice(u"Особа"_s, u"UA4000012345"_s), {chainRow(u"Ланка"_s)}, {}, true},
        {"invalid ISIN", notice(u"Особа"_s, u"UA40000"_s), {chainRow(u"Ланка"_s)}, {isin}, false},
        {"no chain", notice(u"Особа"_s), {},
         {u"В таблиці \"%1\" має бути внесений хоча б один запис"_s.arg(chainTable)}, false},
        {"second chain row without its total", notice(u"Особа"_s), {chainRow(u"Ланка"_s), chainRow(u"Друга"_s, {})},
         {u"В таблиці \"%1\" не заповнене поле \"Усього\""_s.arg(chainTable)}, false},
        {"no name", unnamed, {chainRow(u"Ланка"_s)},
         {u"Не заповнене поле \"Прізвище, ім'я, по батькові фізичної особи (за наявності) або найменування "
          u"юридичної особи\""_s},
         false},
        {"sum of 7.1 and 7.2 off by a little", inexact, {chainRow(u"Ланка"_s)},
         {u"Значення поля \"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)\" "
          u"має дорівнювати сумі значень полів \"Сумарна кількість прав за акціями (у відсотках)\" в пунктах 7.1 та "
          u"7.2"_s},
         true},
        {"a sum with a per cent below 0.00001", small, {chainRow(u"Ланка"_s)}, {}, true},
        {"a total without that per cent", smallOff, {chainRow(u"Ланка"_s)},
         {u"Значення поля \"Усього\" в пункті 4 має дорівнювати сумі значень полів \"Розмір пакета голосуючих акцій (у "
          u"відсотках)\", \"Кількість прав голосу за акціями (у відсотках)\" та \"Кількість прав голосу за акціями, "
          u"пов'язаних із фінансовими інструментами (у відсотках)\" в пункті 4"_s},
         true},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        msg::Recorder boxes;
        // The working table is shared by all cases, so the chain rows of the case before must go
        // first; otherwise the "no chain" case would find some.
        while (!working.isEmpty())
            working.deleteRecord();
        TfAHoldchctl854 d(2, {}, holdings().dataSet(0).fieldDefs(), working);
        // Shown without exec, so the test can fill and click it directly and then read from its
        // visibility whether it was confirmed.
        d.show();
        fill(&d, c.record, c.chain);
        support::clickButton(&d, u"btnOk"_s);
        EXPECT_EQ(boxes.texts(), c.boxes);
        EXPECT_EQ(d.isVisible(), !c.confirmed);
        // The name is a plain char pointer, so it is compared as a std::string; comparing two
        // pointers would not compare the text.
        if (c.name == std::string("second chain row without its total")) {
            // The dialog moves the grid to the row at fault. Rows count from 0, so 1 is the second
            // one.
            EXPECT_EQ(support::childOf<QTableView>(&d, u"DBGrid1"_s)->currentIndex().row(), 1);
        }
        if (c.confirmed) {
            EXPECT_EQ(d.record().value(u"CTL_NAME"_s), c.record.value(u"CTL_NAME"_s));
            EXPECT_EQ(d.chain().size(), c.chain.size());
        }
    }
}

TEST_F(TfAHoldch854Test, TheDialogShowsTheNoticeAndItsChainUnderTheNavigatorWithEachRowsMemo)
{
    openHoldings(report);
    data::DataSet& working = holdings().dataSet(2);
    // The dialog shows whatever the working table holds, so the chain is laid there before the
    // dialog is built.
    addRow(working, {{u"CTL_NAME"_s, u"Ланка"_s}});
    addRow(working, {{u"CTL_NAME"_s, u"Друга"_s}});
    // After the two appends the cursor goes back to the first row, because the memo edits the
    // current row and the first text typed is meant for it.
    working.first();
    TfAHoldchctl854 d(1, notice(u"Особа"_s), holdings().dataSet(0).fieldDefs(), working);
    d.show();
    EXPECT_TRUE(d.windowTitle().endsWith(u" ПАТ"_s));
    EXPECT_EQ(support::childOf<QLineEdit>(&d, u"CTL_NAME"_s)->text(), u"Особа"_s);
    EXPECT_EQ(support::childOf<DateEdit>(&d, u"CHDATE"_s)->date(), QDate(2024, 3, 1));
    auto* grid = support::childOf<QTableView>(&d, u"DBGrid1"_s);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // The grid and its memo sit on a page of the dialog that has to be in front before anything
    // can be typed there.
    showPageOf(&d, grid);
    support::typeText(support::childOf<QWidget>(&d, u"DBMemo1"_s), u"перша"_s);
    // Leaving the row must store its memo text, and the memo must then show the next row's own.
    // Going back below proves that the first text was kept.
    support::clickButton(&d, u"nbNext"_s);
    support::typeText(support::childOf<QWidget>(&d, u"DBMemo1"_s), u"друга"_s);
    support::clickButton(&d, u"nbFirst"_s);
    EXPECT_EQ(support::childOf<QPlainTextEdit>(&d, u"DBMemo1"_s)->toPlainText(), u"перша"_s);
    const QList<holdchtest::Values> chain = d.chain();
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain[0].value(u"OPYS"_s), u"перша"_s);
    EXPECT_EQ(chain[1].value(u"OPYS"_s), u"друга"_s);
    EXPECT_EQ(chain[1].value(u"CTL_NAME"_s), u"Друга"_s);
    // The navigator's delete asks first, and the row goes.
    support::clickButton(&d, u"nbNext"_s);
    {
        // The answer Yes holds only inside this block, just for the question the delete asks.
        const msg::ResponderGuard yes([](const msg::MessageRequest&) { return msg::Answer::Yes; });
        support::clickButton(&d, u"nbDelete"_s);
    }
    // The step before moved from the first row to the second, so "Друга" is deleted and "Ланка"
    // stays.
    ASSERT_EQ(d.chain().size(), 1);
    EXPECT_EQ(d.chain()[0].value(u"CTL_NAME"_s), u"Ланка"_s);
}

TEST_F(TfAHoldch854Test, AnImpossibleDateIsRefusedInTheDialogAndTheNoticeCannotBeConfirmedWithoutIt)
{
    openHoldings(report);
    TfAHoldchctl854 d(1, {}, holdings().dataSet(0).fieldDefs(), holdings().dataSet(2));
    d.show();
    // Focus and key events need an active window; without it leaving the date box might not start
    // its check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* date = support::childOf<DateEdit>(&d, u"CHDATE"_s);
    msg::Recorder boxes;
    date->setFocus();
    support::typeText(date, u"31.02.2024"_s);
    // The date is judged on leaving the box, not while typing. February has no 31st, so one
    // message comes, the box is emptied and the record holds no date.
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(boxes.texts(), QStringList{u"Невірна дата: 31.02.2024"_s});
    EXPECT_EQ(date->text(), QString());
    EXPECT_TRUE(d.record().value(u"CHDATE"_s).isEmpty());
}

// Each box of the dialog takes what its field keeps, where it is typed: a personal number no
// longer than its field, a number in a number box with no more decimals than its field and, in a
// count of shares, none; blanks between thousands read as the number they group. The chain's
// cells are held alike. A refused number tells why and goes back, and the notice keeps the rest.
TEST_F(TfAHoldch854Test, TheDialogsBoxesAndCellsTakeOnlyWhatTheirFieldsKeep)
{
    openHoldings(report);
    data::DataSet& working = holdings().dataSet(2);
    // The chain must start empty, since the end of the test expects exactly the one row typed in
    // the grid.
    while (!working.isEmpty())
        working.deleteRecord();
    TfAHoldchctl854 d(1, {}, holdings().dataSet(0).fieldDefs(), working);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* rnokpp = support::childOf<QLineEdit>(&d, u"RNOKPP"_s);
    rnokpp->setFocus();
    support::typeText(rnokpp, u"123456789012"_s);
    // Twelve digits are typed and the last two are not taken: the box stops at ten without a
    // message, unlike the number boxes below.
    EXPECT_EQ(rnokpp->text(), u"1234567890"_s);

    // The limits are tried from both sides: 12 decimals are taken and 13 refused; "1 000" is kept
    // as 1000, while 1000,5 is refused in a count of shares.
    const struct {
        const char* box;
        QString typed;
        QString told; // empty: taken
        QString kept; // what the notice holds
    } cases[] = {
        {"VSH_PCT", u"5%"_s, u"Невірне число: 5%"_s, QString()},
        {"VSH_PCT", u"5,123456789012"_s, QString(), u"5,123456789012"_s},
        {"VSH_PCT", u"5,1234567890123"_s, u"Невірне число: 5,1234567890123 (знаків після коми не більше 12)"_s, QString()},
        {"VALLSH", u"1 000"_s, QString(), u"1000"_s},
        {"VALLSH", u"1000,5"_s, u"Невірне число: 1000,5 (поле приймає лише ціле число)"_s, QString()},
        {"VSH_QTY", u"15000000"_s, QString(), u"15000000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto* box = support::childOf<NumberEdit>(&d, QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        // The same boxes come up in several cases and a refused number goes back to what was there
        // before. Without clearing, the 13-decimal case would keep the 5,123456789012 of the case
        // before it.
        box->setValue({}, QString());
        msg::Recorder boxes;
        showPageOf(&d, box);
        box->setFocus();
        support::typeText(box, c.typed);
        // Leaving the box is what has the number checked and passed on to the record.
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(boxes.texts(), c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        EXPECT_EQ(d.record().value(QString::fromLatin1(c.box)), c.kept);
    }

    // A chain row's personal number is held to its field in the grid's cell too.
    auto* grid = support::childOf<QTableView>(&d, u"DBGrid1"_s);
    showPageOf(&d, grid);
    // The values go into the cells from left to right; the empty one passes over the second column
    // to reach the personal number.
    support::typeRow(&d, {u"Ланка"_s, QString(), u"123456789012"_s});
    ASSERT_EQ(d.chain().size(), 1);
    EXPECT_EQ(d.chain()[0].value(u"RNOKPP"_s), u"1234567890"_s);
}

TEST_F(TfAHoldch854Test, AnOlderWorkingChainTableGetsThePersonalNumbersSoANoticeWithAChainIsEditedAndItsNumbersKept)
{
    // The dialog's working table as an earlier program laid it, without the personal numbers.
    layTable(report, u"Holdchc1"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0},
              {u"ZVIT_GOD"_s, 'N', 4, 0},
              {u"HOLDCHNN"_s, 'N', 6, 0},
              {u"CTL_NAME"_s, 'C', 254, 0},
              {u"CTL_IDCD"_s, 'C', 50, 0},
              {u"VSH_PCT"_s, 'N', 20, 12},
              {u"VRT_PCT"_s, 'N', 20, 12},
              {u"VFI_PCT"_s, 'N', 20, 12},
              {u"VRT_ALL"_s, 'N', 20, 12},
              {u"OPYS"_s, 'M', 10, 0}},
             {});
    // Makes sure the laid table really lacks the column, or the check after opening would prove
    // nothing.
    ASSERT_FALSE(support::dbfreadFields(report + u"/Holdchc1.dbf"_s).contains(u"RNOKPP"_s));
    openHoldings(report);
    // Reading the section is enough to add the missing fields to the file on disk, and the check
    // of the sink below expects nothing reported about it.
    EXPECT_TRUE(support::dbfreadFields(report + u"/Holdchc1.dbf"_s).contains(u"RNOKPP"_s));
    EXPECT_TRUE(support::dbfreadFields(report + u"/Holdchc1.dbf"_s).contains(u"UNZR"_s));
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();

    holdchtest::Values link = chainRow(u"Ланка"_s);
    link.insert(u"RNOKPP"_s, u"2345678901"_s);
    QString edited;
    inHoldings(2, [&](QWidget* w) {
        addNotice(w, notice(u"Особа"_s), {link});
        // "Редагувати" shows the notice and its chain with the person's number, and confirms.
        support::whenModal<TfAHoldchctl854>([&edited](TfAHoldchctl854* d) {
            const QList<holdchtest::Values> chain = d->chain();
            // If the chain did not reach the dialog, edited stays empty and the comparison after
            // the window fails, instead of an index running past the end.
            if (!chain.isEmpty())
                edited = chain[0].value(u"RNOKPP"_s);
            support::clickButton(d, u"btnOk"_s);
        });
        // Edit opens the notice just added. Its chain has to be brought back through the working
        // table, where a missing field would have lost the number.
        support::clickButton(w, u"btnEdit"_s);
    });
    EXPECT_EQ(edited, u"2345678901"_s);
    save(*section);
    const QList<QJsonObject> chains = tableRows(target + u"/Holdchct.dbf"_s);
    // Still one row: confirming the edit replaces the notice's chain and does not add it a second
    // time.
    ASSERT_EQ(chains.size(), 1);
    EXPECT_EQ(chains[0][u"RNOKPP"_s].toString(), u"2345678901"_s);
}

} // namespace
} // namespace vz::annualtest
