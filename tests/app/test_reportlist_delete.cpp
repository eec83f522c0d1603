// Deleting an entry of the report list: only the register row it stands for goes (with the
// notice's own rows for special information and auditor notices), after the confirmation.

#include "test_reportlist_support.h"

#include "framework/widgets/uGetDir.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace vz;
using app::TfReportList;
using apptest::click;
using apptest::Issuer;
using apptest::whenModal;

namespace {

// Compared with the whole text of the question, so any change to the dialog's wording has to be
// made here as well.
const QString ConfirmText = u"Ви дійсно бажаєте видалити даний звіт з переліку заповненої Інформації?"_s;

// Adds two helpers to the shared fixture: one deletes through the button as the user does, the
// other reads the register back from the database, so the tests check the stored rows and not just
// the grid.
class ReportListDelete : public apptest::ReportListTest {
protected:
    // Makes `row` current and clicks "Видалити"; the confirmation gets `answer`.
    msg::MessageRequest deleteRow(int row, msg::Answer answer)
    {
        // The recorder has to be in place before the click, because the question comes up while
        // the click is being handled. It lives for this call alone, so each deletion starts with
        // its own answers and requests.
        msg::Recorder recorder;
        recorder.answers = {answer};
        grid()->setCurrentCell(row, 0);
        click(child<QPushButton>(u"bDeleteZvit"_s));
        // An ASSERT macro can't be used in a function that returns a value. When no question came,
        // value(0) yields a default request instead of reading past the end, and the test goes on
        // with this failure noted.
        EXPECT_GE(recorder.requests.size(), 1);
        return recorder.requests.value(0);
    }

    // Gives one text per quarterly row of any issuer: year/quarter/type/path. The paths begin with
    // a slash themselves, so the row of /r/2 without a type reads "2024/2/null//r/2".
    QStringList quarterlyRegister() const
    {
        QStringList rows;
        onReference([&](sql::Database& db) {
            const sql::QueryResult r = db.query(
                u"select r_zvit_god, r_zvit_kv, coalesce(r_o_type, 'null'), r_path from Report where r_type = 1 "
                "order by r_path"_s);
            for (const QVariantList& v : r.rows)
                rows << v[0].toString() + u'/' + v[1].toString() + u'/' + v[2].toString() + u'/' + v[3].toString();
        });
        // Sorting by path and sorting by the whole text differ: /r/1c comes first by path, but
        // "2023/2/null//r/2023" comes first as text. The expected lists are sorted as text, so
        // this one must be too.
        rows.sort();
        return rows;
    }
};

// One run of the quarter test; `what` goes into the failure message to tell which run failed.
struct QuarterCase {
    const char* what;
    QVariant ordinaryType; // r_o_type of the ordinary report
    QString deleted;       // r_path of the row deleted
};

TEST_F(ReportListDelete, DeletingOneOfTwoReportsOfAQuarterRemovesOnlyItsRegisterRow)
{
    // In SQL a comparison with null is never true, so a row without a type can't be found by
    // r_o_type = ?. That is why the ordinary row is deleted once without a type and once with one.
    const QuarterCase cases[] = {
        {"the consolidated row", QVariant(), u"/r/2c"_s},
        {"the ordinary row without a type", QVariant(), u"/r/2"_s},
        {"the ordinary row with another type", u"zv"_s, u"/r/2"_s},
    };
    for (const QuarterCase& c : cases) {
        // start() writes the issuer and LastOpened afresh, and the counts below expect four rows,
        // so nothing of the previous case's databases may remain.
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(rtQuarter);
        quarterly(2024, 2, c.ordinaryType, u"/r/2"_s, QDateTime(QDate(2024, 7, 1), QTime(8, 0)));
        quarterly(2024, 2, u"pr"_s, u"/r/2c"_s, QDateTime(QDate(2024, 7, 2), QTime(8, 0)));
        // The neighbours share part of the key with the pair: this row has the same year and the
        // type "pr" but another quarter, the next one the same quarter but another year. A
        // deletion that matched too few columns would take one of them.
        quarterly(2024, 1, u"pr"_s, u"/r/1c"_s);
        quarterly(2023, 2, QVariant(), u"/r/2023"_s);
        // The report's folder stays as it is.
        const QString folder = root.filePath(u"report"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile xml(folder + u"/Report.xml"_s);
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.close();
        showList(list);
        ASSERT_EQ(grid()->rowCount(), 4);

        int row = -1;
        // The list shows the newest period first, so the two reports of quarter 2 of 2024 fill
        // rows 0 and 1, in an order this test leaves open. Column 4 holds the path, which tells
        // them apart.
        for (int r = 0; r < 2; ++r)
            if (rowTexts(r)[4] == c.deleted)
                row = r;
        ASSERT_GE(row, 0) << c.what;
        const msg::MessageRequest asked = deleteRow(row, msg::Answer::Yes);

        EXPECT_EQ(asked.kind, msg::Kind::Confirm) << c.what;
        EXPECT_EQ(asked.caption, u"Confirm"_s);
        EXPECT_EQ(asked.text, ConfirmText);
        EXPECT_EQ(asked.buttons, msg::Buttons::YesCancel);
        QStringList expected = {u"2023/2/null//r/2023"_s, u"2024/1/pr//r/1c"_s,
                                u"2024/2/"_s + (c.ordinaryType.isNull() ? u"null"_s : c.ordinaryType.toString()) + u"//r/2"_s,
                                u"2024/2/pr//r/2c"_s};
        // The path is matched at the end of the text, so exactly one entry goes: "/r/2" ends the
        // ordinary row's text but not those ending in /r/2c or /r/2023.
        expected.removeIf([&](const QString& s) { return s.endsWith(c.deleted); });
        expected.sort();
        EXPECT_EQ(quarterlyRegister(), expected) << c.what;
        // The list is filled again from the register.
        ASSERT_EQ(grid()->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            EXPECT_NE(rowTexts(r)[4], c.deleted);
        EXPECT_TRUE(QFile::exists(folder + u"/Report.xml"_s));
        EXPECT_TRUE(list.isVisible());
        // Hides the list while its session still exists, in the same order as TearDown(), which
        // does this for a case that a failed ASSERT cut short.
        list.hide();
        session.reset();
    }
}

// The question must still be asked: deleteRow() itself checks that a request was recorded. After
// Cancel both the register and the grid keep their row.
TEST_F(ReportListDelete, CancelInTheConfirmationDeletesNothing)
{
    TfReportList& list = start(rtQuarter);
    quarterly(2024, 2, u"pr"_s, u"/r/2c"_s);
    showList(list);
    deleteRow(0, msg::Answer::Cancel);
    EXPECT_EQ(quarterlyRegister(), QStringList{u"2024/2/pr//r/2c"_s});
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[4], u"/r/2c"_s);
}

TEST_F(ReportListDelete, DeletingTheLastQuarterlyOrAnnualRowOffersTheFolderDialogAtOnce)
{
    // Each kind gets its own databases and session, since the report kind is fixed when the
    // session starts from LastOpened.
    for (int kind : {int(rtQuarter), int(rtAnnual)}) {
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(kind);
        if (kind == rtQuarter)
            quarterly(2024, 2, QVariant(), u"/r/2"_s);
        else
            annual(2023, u"/r/a2023"_s);
        // annual() writes rows for the test's issuer, so this one is handed to another issuer by
        // its path afterwards. It keeps the register from becoming empty: the row deleted below is
        // the last of its issuer, not of the table.
        annual(2020, u"/r/other-issuer"_s);
        onReference([](sql::Database& db) {
            db.exec(u"update Report set r_edrpou = '87654321' where r_path = '/r/other-issuer'"_s);
        });
        showList(list);
        ASSERT_EQ(grid()->rowCount(), 1);

        // The handler is set before the deletion because the folder dialog is expected within it,
        // and it cancels the dialog so that the click can return. The counter shows that the
        // dialog came once, not that it merely could.
        int dialogs = 0;
        whenModal<TfGetDir>([&](TfGetDir* d) {
            ++dialogs;
            QTest::mouseClick(d->bCancel, Qt::LeftButton);
        });
        deleteRow(0, msg::Answer::Yes);

        EXPECT_EQ(dialogs, 1) << kind;
        // Nothing is left for the issuer and one row is left in all, which together means that the
        // other issuer's row survived.
        EXPECT_EQ(referenceCount(u"select count(*) from Report where r_edrpou = ?"_s, {Issuer}), 0);
        EXPECT_EQ(referenceCount(u"select count(*) from Report"_s), 1);
        // What is left is an empty list that offers nothing but another folder.
        ASSERT_EQ(grid()->rowCount(), 1);
        // An empty list keeps one blank row, so the row count is 1 both before and after the
        // deletion; the joined texts of its cells tell the two states apart.
        EXPECT_EQ(rowTexts(0).join(QString()), QString());
        EXPECT_FALSE(child<QPushButton>(u"bOpenZvit"_s)->isEnabled());
        EXPECT_FALSE(child<QPushButton>(u"bDeleteZvit"_s)->isEnabled());
        list.hide();
        session.reset();
    }
}

// The quarterly report of 2023 shares its year with the deleted annual one, so the deletion has to
// go by r_type as well as by year. Row 0 is 2023, the newest year.
TEST_F(ReportListDelete, DeletingAnAnnualRowRemovesThatYearOnly)
{
    TfReportList& list = start(rtAnnual);
    annual(2023, u"/r/a2023"_s);
    annual(2022, u"/r/a2022"_s);
    quarterly(2023, 4, QVariant(), u"/r/q"_s);
    showList(list);
    deleteRow(0, msg::Answer::Yes);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 2 and r_zvit_god = 2023"_s), 0);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 2 and r_zvit_god = 2022"_s), 1);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 1"_s), 1);
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[0], u"2022"_s);
}

TEST_F(ReportListDelete, DeletingSpecialInformationRemovesItsRegisterRowAndItsRowsOfThatDate)
{
    TfReportList& list = start(rtOsoblyva);
    // The old wording is what the reference table stores, while the list shows the newer one for
    // this notice; the search for the row below therefore uses a different text from the one
    // written here.
    osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
    osoblyvaKind(u"5"_s, u"Відомості про зміну складу посадових осіб емітента"_s, u"person_o"_s);
    const QDateTime saved(QDate(2024, 2, 1), QTime(12, 0));
    osoblyva(QDate(2007, 3, 1), u"12"_s, u"bankr_o"_s, saved);  // shown in the newer wording
    osoblyva(QDate(2007, 3, 1), u"5"_s, u"person_o"_s, saved);  // another kind, same date
    osoblyva(QDate(2010, 9, 9), u"12"_s, u"bankr_o"_s, saved);  // same kind, another date
    // This row has no register entry, so it doesn't appear among the three rows of the grid. It is
    // there to show that the deletion from the kind's table is limited to the issuer.
    onOsoblyva([](sql::Database& db) { // another issuer's notice of that date
        db.exec(u"insert into bankr_o (e_edrpou, dat_pod) values ('87654321', '2007-03-01')"_s);
    });
    showList(list);
    ASSERT_EQ(grid()->rowCount(), 3);
    const int row = rowWith(0, {u"01.03.2007"_s, u"Відомості про відкриття провадження у справі про банкрутство емітента"_s});
    ASSERT_GE(row, 0);

    const msg::MessageRequest asked = deleteRow(row, msg::Answer::Yes);
    EXPECT_EQ(asked.text, ConfirmText);

    // Three register rows were written and one goes. The next two counts name the survivors: the
    // notice of code 12 from 2010 and the notice of code 5 that shares the deleted one's date.
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 0"_s), 2);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 0 and r_o_type = '12'"_s), 1);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 0 and r_o_type = '5'"_s), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from bankr_o where e_edrpou = ?"_s, {Issuer}), 1);
    // dat_pod is stored here with a time of day, so the date is matched as the beginning of the
    // value.
    EXPECT_EQ(osoblyvaCount(u"select count(*) from bankr_o where e_edrpou = ? and dat_pod like '2010-09-09%'"_s, {Issuer}), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from bankr_o where e_edrpou = '87654321'"_s), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from person_o where e_edrpou = ?"_s, {Issuer}), 1);
    // The title rows of that date go, whichever kind they belong to; the other date's stays.
    EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o where e_edrpou = ?"_s, {Issuer}), 1);
    ASSERT_EQ(grid()->rowCount(), 2);
}

// The user confirms first and is then told that the kind has no table. Nothing may be removed by
// then: a register row deleted before that check would leave the notice's other rows with no entry
// in the list.
TEST_F(ReportListDelete, AKindWhoseTableIsNotInTheSpecialInformationDatabaseDeletesNothing)
{
    struct Case {
        const char* what;
        QVariant tabName;
    };
    // The names come from the reference table o_osoblyva. The third one would carry a second
    // statement into any SQL text it was joined to, and the last two name existing tables, so
    // finding a table of that name is not enough to accept it.
    const Case cases[] = {
        {"no such table", u"no_table"_s},
        {"no table named", QVariant()},
        {"not a plain table name", u"bankr_o; drop table titul_o"_s},
        // Tables of the database that hold no kind's notices.
        {"the titles", u"titul_o"_s},
        {"the control rows", u"HoldChCtl"_s},
    };
    for (const Case& c : cases) {
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(rtOsoblyva);
        osoblyvaKind(u"77"_s, u"Вид без таблиці"_s, c.tabName);
        // With an empty table name osoblyva() writes just the register row and the title row,
        // which are the two counted after the refusal.
        osoblyva(QDate(2015, 1, 1), u"77"_s, QString(), QDateTime(QDate(2015, 1, 2), QTime(9, 0)));
        showList(list);
        ASSERT_EQ(grid()->rowCount(), 1);

        msg::Recorder recorder;
        // deleteRow() returns the first request alone, and this test needs the second too: request
        // 0 is the confirmation, answered Yes, and request 1 is the warning.
        recorder.answers = {msg::Answer::Yes};
        click(child<QPushButton>(u"bDeleteZvit"_s));
        ASSERT_EQ(recorder.requests.size(), 2) << c.what;
        EXPECT_EQ(recorder.requests[1].kind, msg::Kind::Warning);
        EXPECT_EQ(recorder.requests[1].text,
                  u"Для виду особливої інформації з кодом 77 у базі даних особливої інформації немає таблиці. "
                  "Звіт не видалено з переліку."_s);
        EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 0"_s), 1) << c.what;
        EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o"_s), 1);
        EXPECT_EQ(grid()->rowCount(), 1);
        list.hide();
        session.reset();
    }
}

// A notice is tied to its PIE row by ext_id, which pie() sets to the same id. The later date is
// listed first, so notice 7 of 1 April is in row 1, and column 3 confirms its id before the
// deletion.
TEST_F(ReportListDelete, DeletingANoticeRemovesItsRegisterRowAndItsPieRow)
{
    TfReportList& list = start(rtAuditor);
    pie(7, QDate(2024, 4, 1), u"Банк"_s, QString());
    pie(9, QDate(2024, 4, 20), u"Надія"_s, QString());
    showList(list);
    ASSERT_EQ(grid()->rowCount(), 2);
    ASSERT_EQ(rowTexts(1)[3], u"7"_s);

    deleteRow(1, msg::Answer::Yes);

    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 3 and ext_id = 7"_s), 0);
    EXPECT_EQ(referenceCount(u"select count(*) from PIE where id = 7"_s), 0);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 3 and ext_id = 9"_s), 1);
    EXPECT_EQ(referenceCount(u"select count(*) from PIE where id = 9"_s), 1);
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[1], u"Надія"_s);
}

// Notices imported as the user does, each title naming its kind: deleting the ownership changes
// of a date takes their own title and the control rows of their holder rows, and leaves the
// owners' notice of that date and the changes of another date whole.
TEST_F(ReportListDelete, DeletingANoticeTakesItsOwnKindsTitleAndTheControlRowsOfItsHolderRows)
{
    TfReportList& list = start(rtOsoblyva);
    // The kinds must exist before the imports: a file names its kind by table, VLASN or HOLDCH,
    // and the register rows checked below carry the codes 36 and 42 given here.
    osoblyvaKind(u"36"_s, u"Відомості про набуття контрольного пакета акцій"_s, u"vlasn"_s);
    osoblyvaKind(u"42"_s, u"Відомості про зміну власників"_s, u"holdch"_s);
    showList(list);
    const QDate day(2024, 4, 10), later(2024, 5, 20);
    // Each control row points to its holder by number, HOLDCH_NN to NN. Both ownership notices use
    // these same rows, so the numbers repeat across the two dates and can't tell whose control
    // rows are to go.
    const QStringList holders{u"NN=\"1\" CTL_NAME=\"Перший\""_s, u"NN=\"2\" CTL_NAME=\"Другий\""_s};
    const QStringList controls{u"HOLDCH_NN=\"1\" CTL_NAME=\"К1\""_s, u"HOLDCH_NN=\"2\" CTL_NAME=\"К2\""_s};
    EXPECT_TRUE(importFromList(irregEm(day, u"www.v.ua"_s, u"VLASN"_s, {u"POV_TYP=\"95\""_s})).isEmpty());
    EXPECT_TRUE(importFromList(irregEm(day, u"www.h.ua"_s, u"HOLDCH"_s, holders, controls)).isEmpty());
    EXPECT_TRUE(importFromList(irregEm(later, u"www.later.ua"_s, u"HOLDCH"_s, holders, controls)).isEmpty());
    ASSERT_EQ(grid()->rowCount(), 3);
    // Two control rows for each of the two HOLDCH notices.
    ASSERT_EQ(osoblyvaCount(u"select count(*) from holdchctl"_s), 4);
    const int row = rowWith(0, {u"10.04.2024"_s, u"Відомості про зміну власників"_s});
    ASSERT_GE(row, 0);

    deleteRow(row, msg::Answer::Yes);

    // The third value is r_id. The notices were imported in the order 1, 2, 3, and the missing 2
    // is the ownership notice of 10 April.
    EXPECT_EQ(osoblyvaRegister(), (QList<QVariantList>{{u"2024-04-10"_s, u"36"_s, 1}, {u"2024-05-20"_s, u"42"_s, 3}}));
    QList<QVariantList> titles;
    onOsoblyva([&](sql::Database& db) {
        titles = db.query(u"select date(dat_pod), tab_name, adr_www from titul_o order by dat_pod"_s).rows;
    });
    EXPECT_EQ(titles, (QList<QVariantList>{{u"2024-04-10"_s, u"vlasn"_s, u"www.v.ua"_s},
                                           {u"2024-05-20"_s, u"holdch"_s, u"www.later.ua"_s}}));
    EXPECT_EQ(osoblyvaCount(u"select count(*) from vlasn"_s), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from holdch where date(dat_pod) = '2024-04-10'"_s), 0);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from holdchctl"_s), 2);
    // The count above would also hold if the wrong two control rows had been kept. Joining them to
    // their holder rows by id shows that both belong to the notice of 20 May.
    EXPECT_EQ(osoblyvaCount(u"select count(*) from holdchctl c join holdch h on c.holdch_id = h.id "
                            "where date(h.dat_pod) = '2024-05-20'"_s),
              2);
    EXPECT_EQ(grid()->rowCount(), 2);
}

// A notice an earlier import registered under two codes of its kind shows twice; deleting either
// entry deletes the notice and both its register rows.
TEST_F(ReportListDelete, DeletingANoticeRegisteredUnderTwoCodesOfItsKindRemovesBothRegisterRows)
{
    TfReportList& list = start(rtOsoblyva);
    // Both codes lead to the same table, so a row of vlasn alone doesn't say under which of them
    // its notice was registered.
    osoblyvaKind(u"35"_s, u"Власники 75"_s, u"vlasn"_s);
    osoblyvaKind(u"36"_s, u"Власники 95"_s, u"vlasn"_s);
    const QDateTime saved(QDate(2024, 4, 11), QTime(9, 0));
    osoblyva(QDate(2024, 4, 10), u"36"_s, u"vlasn"_s, saved);
    // Adds a register row and nothing else: the notice of 10 April still has one title and one row
    // in vlasn, but now two entries in the list. With the June notice that makes three entries for
    // two notices.
    onReference([&](sql::Database& db) {
        db.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, r_o_type, r_update_datetime) "
                "values (?, 0, '2024-04-10', '35', ?)"_s,
                {Issuer, saved});
    });
    osoblyva(QDate(2024, 6, 1), u"35"_s, u"vlasn"_s, saved);
    showList(list);
    ASSERT_EQ(grid()->rowCount(), 3);

    // The June notice is at the top, so the last row is one of the two April entries; the outcome
    // must be the same for either.
    deleteRow(grid()->rowCount() - 1, msg::Answer::Yes);

    // Register rows 1 and 2 are both gone, though a single entry was deleted.
    EXPECT_EQ(osoblyvaRegister(), (QList<QVariantList>{{u"2024-06-01"_s, u"35"_s, 3}}));
    EXPECT_EQ(osoblyvaCount(u"select count(*) from vlasn"_s), 1);
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[0], u"01.06.2024"_s);
}

// A notice kept before titles named their kind: deleting it takes the titles of its date that
// name no kind, and leaves the title another kind's notice of that date names as its own.
TEST_F(ReportListDelete, DeletingANoticeWhoseTitleNamesNoKindLeavesAnotherKindsOwnTitle)
{
    TfReportList& list = start(rtOsoblyva);
    osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
    osoblyvaKind(u"36"_s, u"Відомості про набуття контрольного пакета акцій"_s, u"vlasn"_s);
    // osoblyva() writes a title without a tab_name, which stands for the older notice; the import
    // below adds a title of the same date that names vlasn.
    osoblyva(QDate(2024, 4, 10), u"12"_s, u"bankr_o"_s, QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    showList(list);
    EXPECT_TRUE(importFromList(irregEm(QDate(2024, 4, 10), u"www.v.ua"_s, u"VLASN"_s, {u"POV_TYP=\"95\""_s})).isEmpty());
    ASSERT_EQ(grid()->rowCount(), 2);
    // Both notices have the same date, so the search starts at column 1 and goes by the kind's
    // text, again in its newer wording.
    const int row = rowWith(1, {u"Відомості про відкриття провадження у справі про банкрутство емітента"_s});
    ASSERT_GE(row, 0);

    deleteRow(row, msg::Answer::Yes);

    QList<QVariantList> titles;
    onOsoblyva([&](sql::Database& db) { titles = db.query(u"select tab_name, adr_www from titul_o"_s).rows; });
    // Both titles had the same issuer and date, so only tab_name could tell them apart; the one
    // that remains is recognised by the address from the imported file.
    EXPECT_EQ(titles, (QList<QVariantList>{{u"vlasn"_s, u"www.v.ua"_s}}));
    EXPECT_EQ(osoblyvaCount(u"select count(*) from bankr_o"_s), 0);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from vlasn"_s), 1);
    EXPECT_EQ(osoblyvaRegister(), (QList<QVariantList>{{u"2024-04-10"_s, u"36"_s, 2}}));
    ASSERT_EQ(grid()->rowCount(), 1);
}

} // namespace
