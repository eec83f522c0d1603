// The report list shown for each report kind: its caption, columns, rows and buttons, the
// hand-off of a chosen report to the open routines, the folder dialog of an issuer without
// reports, and the import buttons.

#include "test_reportlist_support.h"

#include "framework/widgets/uGetDir.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using app::TfReportList;
using apptest::click;
using apptest::Issuer;
using apptest::whenModal;

namespace {

// Drives the report list window through its own grid, buttons and dialogs, and checks what it
// shows, which open or import routine it calls and what reaches the databases. A test starts a
// session for one report kind, seeds register rows, shows the list, acts on it and then reads the
// grid, the recorded message boxes and row counts. Seeding comes before showing, because the grid
// is filled as the list is shown. Tests that loop over several cases delete the database folder
// before each start and reset the session at the end, so no case sees the rows of the one before.
class ReportListWindow : public apptest::ReportListTest {};

TEST_F(ReportListWindow, ProgramStartCreatesTheReportListWindow)
{
    // The returned reference is ignored on purpose: the window is looked up through the session,
    // to show that starting alone creates it and leaves it hidden.
    start(rtQuarter);
    QWidget* w = session->windows().fReportList.get();
    ASSERT_NE(qobject_cast<TfReportList*>(w), nullptr);
    // The global accessor and the session must give the same object, since other tests here reach
    // the window through either of them.
    EXPECT_EQ(app::fReportList(), w);
    EXPECT_EQ(w->objectName(), u"fReportList"_s);
    EXPECT_FALSE(w->isVisible());
}

// ---- the lists ----

TEST_F(ReportListWindow, TheQuarterlyListShowsTheConsolidatedMarkerBesideTheOrdinaryReportOfTheSameQuarter)
{
    TfReportList& list = start(rtQuarter);
    // Rows go in neither ascending nor descending, so the order checked below has to come from the
    // list's own sorting and not from insertion.
    quarterly(2023, 4, QVariant(), u"/reports/12345678_4_2023"_s, QDateTime(QDate(2024, 1, 20), QTime(8, 0, 0)));
    // A null type makes an ordinary report with an empty marker cell, while "pr" on the next line
    // makes the consolidated one. With no save time given, the helper's default applies, which the
    // grid shows as 15.07.2024 10:30:05.
    quarterly(2024, 2, QVariant(), u"/reports/12345678_2_2024"_s);
    quarterly(2024, 2, u"pr"_s, u"/reports/12345678_2c_2024"_s, QDateTime(QDate(2024, 7, 16), QTime(11, 0, 0)));
    quarterly(2024, 1, u"pr"_s, u"/reports/12345678_1c_2024"_s);
    showList(list);

    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.ListShown());
    EXPECT_EQ(list.windowTitle(), u"Перелік регулярних проміжних інформацій емітента 12345678"_s);
    EXPECT_EQ(headers(), (QStringList{u"Рік"_s, u"Квартал"_s, QString(), u"Дата останнього збереження"_s,
                                      u"Місце останнього збереження"_s}));
    expectColumnWidths({37, 56, 150, 160, 300});
    ASSERT_EQ(grid()->rowCount(), 4);
    // Year, then quarter, both descending; the two reports of one quarter both show.
    QList<QStringList> rows;
    // The texts are collected first because the first two rows have to be compared as a pair.
    for (int r = 0; r < 4; ++r)
        rows << rowTexts(r);
    const QString cons = u"Консолідована фінансова звітність"_s;
    EXPECT_EQ(TfReportList::ConsMarker(), cons);
    const QStringList q2a = {u"2024"_s, u"2"_s, QString(), u"15.07.2024 10:30:05"_s, u"/reports/12345678_2_2024"_s};
    const QStringList q2b = {u"2024"_s, u"2"_s, cons, u"16.07.2024 11:00:00"_s, u"/reports/12345678_2c_2024"_s};
    // Year and quarter are equal for these two reports, so either order is accepted. The rows of
    // 2024/1 and 2023/4 have fixed places after them.
    EXPECT_TRUE((rows[0] == q2a && rows[1] == q2b) || (rows[0] == q2b && rows[1] == q2a)) << rows[0].join(u'|').toStdString();
    EXPECT_EQ(rows[2], (QStringList{u"2024"_s, u"1"_s, cons, u"15.07.2024 10:30:05"_s, u"/reports/12345678_1c_2024"_s}));
    EXPECT_EQ(rows[3], (QStringList{u"2023"_s, u"4"_s, QString(), u"20.01.2024 08:00:00"_s, u"/reports/12345678_4_2023"_s}));
    for (int r = 0; r < 4; ++r) {
        // Positions count from 1 while grid rows count from 0, so row 0 shows "1" and row 3 shows
        // "4".
        EXPECT_EQ(position(r), QString::number(r + 1));
        EXPECT_EQ(grid()->rowHeight(r), 20);
    }
    EXPECT_EQ(grid()->toolTip(), u"Двічі натисніть на потрібному рядку, щоб встановити відповідну дату"_s);

    QPushButton* open = child<QPushButton>(u"bOpenZvit"_s);
    QPushButton* dir = child<QPushButton>(u"bOpenZvitDir"_s);
    QPushButton* del = child<QPushButton>(u"bDeleteZvit"_s);
    EXPECT_EQ(open->text(), u"Завантажити"_s);
    EXPECT_EQ(dir->text(), u"Завантажити з іншої папки"_s);
    EXPECT_EQ(del->text(), u"Видалити"_s);
    // With at least one report listed, opening and deleting are both available; compare the empty
    // list, where both are disabled.
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(dir->isVisible());
    EXPECT_TRUE(del->isEnabled());
}

TEST_F(ReportListWindow, TheListsOnlyShowTheSelectedIssuersReportsOfTheKind)
{
    TfReportList& list = start(rtAnnual);
    annual(2022, u"/r/a2022"_s);
    annual(2023, u"/r/a2023"_s);
    quarterly(2023, 1, QVariant(), u"/r/q"_s);
    // The row of another issuer is written with plain SQL because the seeding helpers take no
    // issuer code. Its year 2024 is later than both annual reports of the test's issuer, so a list
    // that ignored the issuer would show it first and the checks of row 0 would fail.
    onReference([](sql::Database& db) {
        db.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_path) values ('87654321', 2, 2024, '/r/other')"_s);
    });
    showList(list);

    EXPECT_EQ(list.windowTitle(), u"Перелік регулярних річних інформацій емітента 12345678"_s);
    EXPECT_EQ(headers(), (QStringList{u"Рік"_s, u"Дата останнього збереження"_s, u"Місце останнього збереження"_s}));
    expectColumnWidths({37, 160, 520});
    // Four register rows exist by now: two annual, one quarterly and one of another issuer. The
    // two annual ones remain.
    ASSERT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(rowTexts(0), (QStringList{u"2023"_s, u"01.03.2024 09:00:00"_s, u"/r/a2023"_s}));
    EXPECT_EQ(rowTexts(1), (QStringList{u"2022"_s, u"01.03.2024 09:00:00"_s, u"/r/a2022"_s}));
    EXPECT_EQ(child<QPushButton>(u"bOpenZvitDir"_s)->text(), u"Завантажити з іншої папки"_s);
}

TEST_F(ReportListWindow, SpecialInformationShowsTheKindNameInTheWordingOfItsDate)
{
    TfReportList& list = start(rtOsoblyva);
    // The kinds are stored with their older wording. The list has to swap it according to the date
    // of the action, so the expected texts below differ from the stored ones for the later dates.
    osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
    osoblyvaKind(u"13"_s, u"Відомості про винесення ухвали про санацію емітента"_s, u"sanacia"_s);
    osoblyvaKind(u"5"_s, u"Відомості про зміну складу посадових осіб емітента"_s, u"person_o"_s);
    const QDateTime saved(QDate(2024, 2, 1), QTime(12, 0, 0));
    // These two dates are neighbours around the change of wording for kind 12: 28.02.2007 keeps
    // the stored name and 01.03.2007 gets the new one. For kind 13 the dates lie further apart,
    // 10.01.2006 with the old name and 05.05.2008 with the new.
    osoblyva(QDate(2007, 2, 28), u"12"_s, u"bankr_o"_s, saved);
    osoblyva(QDate(2007, 3, 1), u"12"_s, u"bankr_o"_s, saved);
    osoblyva(QDate(2008, 5, 5), u"13"_s, u"sanacia"_s, saved);
    osoblyva(QDate(2006, 1, 10), u"13"_s, u"sanacia"_s, saved);
    // Shares 05.05.2008 with a notice of kind 13 but was saved a day later, 02.02.2024 against
    // 01.02.2024, so it has to come first. This is the pair that exercises the second sort key.
    osoblyva(QDate(2008, 5, 5), u"5"_s, u"person_o"_s, QDateTime(QDate(2024, 2, 2), QTime(12, 0, 0)));
    showList(list);

    EXPECT_EQ(list.windowTitle(), u"Перелік особливих інформацій емітента 12345678"_s);
    EXPECT_EQ(headers(), (QStringList{u"Дата вчинення дії"_s, u"Вид особливої інформації"_s,
                                      u"Дата останнього збереження"_s}));
    expectColumnWidths({95, 468, 157});
    EXPECT_EQ(child<QPushButton>(u"bOpenZvitDir"_s)->text(), u"Завантажити з Report.xml"_s);
    ASSERT_EQ(grid()->rowCount(), 5);
    // Date of the action descending, then the last save descending.
    EXPECT_EQ(rowTexts(0), (QStringList{u"05.05.2008"_s, u"Відомості про зміну складу посадових осіб емітента"_s,
                                        u"02.02.2024 12:00:00"_s}));
    EXPECT_EQ(rowTexts(1), (QStringList{u"05.05.2008"_s, u"Відомості про винесення ухвали про введення процедури санації"_s,
                                        u"01.02.2024 12:00:00"_s}));
    EXPECT_EQ(rowTexts(2), (QStringList{u"01.03.2007"_s,
                                        u"Відомості про відкриття провадження у справі про банкрутство емітента"_s,
                                        u"01.02.2024 12:00:00"_s}));
    // The last two rows carry dates before the change, 28.02.2007 and 10.01.2006, so they show the
    // stored wording unchanged.
    EXPECT_EQ(rowTexts(3)[1], u"Відомості про порушення справи про банкрутство емітента"_s);
    EXPECT_EQ(rowTexts(4)[1], u"Відомості про винесення ухвали про санацію емітента"_s);
}

TEST_F(ReportListWindow, AnEmptySpecialInformationOrNoticeListShowsOneEmptyRowAndOnlyTheFileButton)
{
    struct Case {
        int kind;
        QString caption;
        int columns;
    };
    const Case cases[] = {
        {rtOsoblyva, u"Перелік особливих інформацій емітента 12345678"_s, 3},
        {rtAuditor, u"Перелік повідомлень про суб'єкта аудиторської діяльності емітента 12345678"_s, 4},
    };
    for (const Case& c : cases) {
        // Both cases need databases without reports. Files left by an earlier case would be opened
        // again by the next start, so the folder goes first.
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(c.kind);
        showList(list);
        EXPECT_TRUE(list.isVisible()) << c.kind;
        EXPECT_TRUE(list.ListShown());
        EXPECT_EQ(list.windowTitle(), c.caption);
        EXPECT_EQ(grid()->columnCount(), c.columns);
        // An empty list still has one row, a blank placeholder without a position number. A row
        // count of 1 therefore doesn't prove that a report is listed; the cell text has to be
        // checked too.
        ASSERT_EQ(grid()->rowCount(), 1);
        EXPECT_EQ(rowTexts(0).join(QString()), QString());
        EXPECT_EQ(position(0), QString());
        // The placeholder row stands for no report, so there is nothing to open or delete.
        // Importing from a file needs no row and stays available.
        EXPECT_FALSE(child<QPushButton>(u"bOpenZvit"_s)->isEnabled());
        EXPECT_FALSE(child<QPushButton>(u"bDeleteZvit"_s)->isEnabled());
        QPushButton* dir = child<QPushButton>(u"bOpenZvitDir"_s);
        EXPECT_TRUE(dir->isVisible());
        EXPECT_TRUE(dir->isEnabled());
        EXPECT_EQ(dir->text(), u"Завантажити з Report.xml"_s);
        list.hide();
        // The window belongs to the session, so the reference taken from start must not be used
        // after this reset. The next pass takes a new one.
        session.reset();
    }
}

TEST_F(ReportListWindow, TheNoticeListNamesTheEnterpriseAndKeepsTheNoticeIdOutOfSight)
{
    TfReportList& list = start(rtAuditor);
    // The three notices cover the choice of name: the short name is shown when there is one, and
    // the full name when the short one is null, as for notice 9, or empty, as for notice 11.
    pie(7, QDate(2024, 4, 1), u"ПАТ Банк"_s, u"Публічне акціонерне товариство Банк"_s);
    pie(9, QDate(2024, 4, 20), QVariant(), u"Страхова компанія Надія"_s);
    pie(11, QDate(2023, 12, 1), u""_s, u"Товариство Фонд"_s);
    showList(list);

    EXPECT_EQ(list.windowTitle(), u"Перелік повідомлень про суб'єкта аудиторської діяльності емітента 12345678"_s);
    EXPECT_EQ(headers(), (QStringList{u"Дата складання повідомлення"_s,
                                      u"Найменування підприємства, що становить суспільний інтерес"_s,
                                      u"Дата останнього збереження"_s, QString()}));
    expectColumnWidths({100, 400, 150, 0});
    ASSERT_EQ(grid()->rowCount(), 3);
    // The last cell holds the notice id as text. Opening an auditor notice hands such an id to its
    // routine, so the column must stay filled although it isn't shown.
    EXPECT_EQ(rowTexts(0), (QStringList{u"20.04.2024"_s, u"Страхова компанія Надія"_s, u"02.05.2024 14:00:00"_s, u"9"_s}));
    EXPECT_EQ(rowTexts(1), (QStringList{u"01.04.2024"_s, u"ПАТ Банк"_s, u"02.05.2024 14:00:00"_s, u"7"_s}));
    EXPECT_EQ(rowTexts(2)[1], u"Товариство Фонд"_s);

    // The user widens the columns around it; the id column still never shows.
    QHeaderView* header = grid()->horizontalHeader();
    for (int c = 0; c < 3; ++c)
        header->resizeSection(c, 200);
    // A column that merely had width 0 would appear once its section got 80 pixels. The checks
    // below hold only if the section is really hidden.
    header->resizeSection(3, 80);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid()->isColumnHidden(3));
    EXPECT_TRUE(header->isSectionHidden(3));
    // An empty rectangle shows that the cell takes no room in the view, beyond what the hidden
    // flags say.
    EXPECT_TRUE(grid()->visualItemRect(grid()->item(0, 3)).isEmpty());
}

TEST_F(ReportListWindow, ADatabaseErrorWhileFillingIsShownAndTheListKeepsWhatItHeld)
{
    TfReportList& list = start(rtQuarter);
    quarterly(2024, 2, u"pr"_s, u"/r/2c"_s);
    showList(list);
    ASSERT_EQ(grid()->rowCount(), 1);
    // The list is hidden so that the next showList is a new showing that fills the grid again.
    list.hide();
    // With the table renamed, the query for the reports fails on the second filling, while the row
    // read by the first one is still in the grid.
    onReference([](sql::Database& db) { db.exec(u"alter table Report rename to Report_old"_s); });

    // Created after the first, successful showing, so the one request counted below can only come
    // from the failed filling.
    msg::Recorder recorder;
    showList(list);

    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error);
    EXPECT_TRUE(recorder.requests[0].text.contains(u"Report"_s)) << recorder.requests[0].text.toStdString();
    EXPECT_TRUE(list.isVisible());
    // The grid must not be emptied before the query has succeeded: the row from the first showing
    // is still there, with its folder.
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[4], u"/r/2c"_s);
    EXPECT_EQ(list.windowTitle(), u"Перелік регулярних проміжних інформацій емітента 12345678"_s);
}

// ---- an issuer without reports of the kind ----

struct FolderCase {
    int kind;
    // True presses the dialog's OK button, false its Cancel button.
    bool answerOk;
};

TEST_F(ReportListWindow, AnIssuerWithoutReportsOfTheKindGoesStraightToTheFolderDialog)
{
    const FolderCase cases[] = {{rtQuarter, true}, {rtQuarter, false}, {rtAnnual, true}, {rtAnnual, false}};
    for (const FolderCase& c : cases) {
        // Without this, reports seeded by an earlier pass would count for a later one. The annual
        // row of the quarterly passes, for example, would give the annual passes a report, and no
        // folder dialog would come up.
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(c.kind);
        // The issuer has a report of the other kind only.
        if (c.kind == rtQuarter)
            annual(2020, u"/r/other-kind"_s);
        else
            quarterly(2020, 1, QVariant(), u"/r/other-kind"_s);

        const QString folder = root.filePath(u"reports/12345678_2_2024"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        // A marker value that no case selects, so it can be seen afterwards whether Cancel left
        // the working folder alone.
        Selection::instance().WorkDir = u"/before"_s;
        int dialogs = 0;
        bool listVisibleMeanwhile = true;
        QString label;
        // Has to be set up before exec, which doesn't return until the folder dialog has been
        // answered. The variables it fills by reference live until the end of this pass, well
        // after exec is over.
        whenModal<TfGetDir>([&](TfGetDir* d) {
            ++dialogs;
            // Read while the dialog is up, because a check after exec couldn't tell whether the
            // list had shown for a moment.
            listVisibleMeanwhile = list.isVisible();
            label = d->Label1->text();
            d->setSelectedFolder(folder);
            QTest::mouseClick(c.answerOk ? d->bOk : d->bCancel, Qt::LeftButton);
        });
        QStringList opened;
        // Recording WorkDir inside the hook shows that the chosen folder was already set when the
        // routine ran, and not just some time later.
        list.hooks.OpenQuarterZvit = [&] { opened << u"quarter:"_s + Selection::instance().WorkDir; };
        list.hooks.OpenAnnualZvit = [&] { opened << u"annual:"_s + Selection::instance().WorkDir; };

        const int result = list.exec();

        // The result is Accepted after Cancel as well, so it doesn't tell whether a report was
        // opened. What the hooks recorded does.
        EXPECT_EQ(result, QDialog::Accepted) << c.kind << c.answerOk;
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(label, u"Вкажіть директорію, в якій знаходиться звіт"_s);
        EXPECT_FALSE(listVisibleMeanwhile);
        EXPECT_FALSE(list.isVisible()); // the list itself never showed
        EXPECT_FALSE(list.ListShown());
        if (c.answerOk) {
            const QString prefix = c.kind == rtQuarter ? u"quarter:"_s : u"annual:"_s;
            // Comparing the whole list checks three things at once: the routine ran once, it was
            // the one for this kind, and the other stayed silent.
            EXPECT_EQ(opened, QStringList{prefix + folder});
        } else {
            EXPECT_EQ(opened, QStringList());
            EXPECT_EQ(Selection::instance().WorkDir, u"/before"_s);
        }
        session.reset();
    }
}

// ---- opening the chosen report ----

enum class OpenBy { Button, DoubleClick, Enter };

struct OpenCase {
    // Names the case in the failure messages.
    const char* what;
    int kind;
    OpenBy by;
    QString expected;    // what the hook saw
    bool listCloses;     // the quarterly and annual routines close the list
};

TEST_F(ReportListWindow, TheOpenRoutineOfTheKindGetsTheChosenRowsFolderOrNotice)
{
    // Every case opens the second row. The first row would be a weak choice, because a list that
    // ignored the selection and took its first report could still pass.
    const OpenCase cases[] = {
        {"quarterly, button", rtQuarter, OpenBy::Button, u"quarter:/r/12345678_2c_2024"_s, true},
        {"quarterly, double click", rtQuarter, OpenBy::DoubleClick, u"quarter:/r/12345678_2c_2024"_s, true},
        {"quarterly, Enter", rtQuarter, OpenBy::Enter, u"quarter:/r/12345678_2c_2024"_s, true},
        {"annual, double click", rtAnnual, OpenBy::DoubleClick, u"annual:/r/a2022"_s, true},
        {"annual, Enter", rtAnnual, OpenBy::Enter, u"annual:/r/a2022"_s, true},
        {"auditor notice, button", rtAuditor, OpenBy::Button, u"auditor:7"_s, false},
        {"auditor notice, double click", rtAuditor, OpenBy::DoubleClick, u"auditor:7"_s, false},
        {"auditor notice, Enter", rtAuditor, OpenBy::Enter, u"auditor:7"_s, false},
    };
    for (const OpenCase& c : cases) {
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(c.kind);
        // Every kind is seeded in each case, and the list picks out its own. After sorting, the
        // second row is 2024/2 among 2024/3, 2024/2 and 2023/3, then 2022 after 2023 for annual
        // reports, and notice 7 of 1 April after notice 9 of 20 April.
        quarterly(2024, 3, QVariant(), u"/r/12345678_3_2024"_s);
        quarterly(2024, 2, u"pr"_s, u"/r/12345678_2c_2024"_s, QDateTime(QDate(2024, 1, 1), QTime(1, 0)));
        quarterly(2023, 3, QVariant(), u"/r/12345678_3_2023"_s);
        annual(2023, u"/r/a2023"_s);
        annual(2022, u"/r/a2022"_s);
        pie(9, QDate(2024, 4, 20), u"Надія"_s, QString());
        pie(7, QDate(2024, 4, 1), u"Банк"_s, QString());

        QStringList seen;
        // The quarterly and annual hooks act out what those routines do, closing the list through
        // its modal result. The auditor hook only notes the id, so the list stays open there.
        list.hooks.OpenQuarterZvit = [&] {
            seen << u"quarter:"_s + Selection::instance().WorkDir;
            app::fReportList()->SetModalResult(QDialog::Accepted);
        };
        list.hooks.OpenAnnualZvit = [&] {
            seen << u"annual:"_s + Selection::instance().WorkDir;
            app::fReportList()->SetModalResult(QDialog::Accepted);
        };
        list.hooks.OpenAuditorZvit = [&](int id) { seen << u"auditor:"_s + QString::number(id); };

        bool stillOpen = false;
        QString rowFolder;
        // Runs while exec below is blocking, so it has to be prepared before that call.
        whenModal<TfReportList>([&](TfReportList* d) {
            QTableWidget* g = grid();
            // The consolidated 2024/2, the annual 2022 or the notice of 1 April: row 2 of each list.
            const int row = 1;
            // The rectangle is in viewport coordinates, which is why the mouse events below go to
            // the viewport and not to the grid itself.
            const QRect cell = g->visualItemRect(g->item(row, 0));
            switch (c.by) {
            case OpenBy::DoubleClick:
                // A real double click starts with an ordinary click, which also makes the row
                // current. The same sequence is sent here.
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
                break;
            case OpenBy::Enter:
                g->setFocus();
                g->setCurrentCell(row, 0);
                QTest::keyClick(g, Qt::Key_Return);
                break;
            case OpenBy::Button:
                g->setCurrentCell(row, 0);
                QTest::mouseClick(d->bOpenZvit, Qt::LeftButton);
                break;
            }
            // Lets pending events run before the list's visibility is read, so that a close
            // requested by the hook has taken effect.
            QCoreApplication::processEvents();
            stillOpen = d->isVisible();
            // If the list is still open, it must be closed here or exec would never return. This
            // reject is also the source of the Rejected result expected for the auditor cases.
            if (stillOpen)
                d->reject();
        });
        const int result = list.exec();

        // One entry exactly: a double click or Enter handled twice would leave two.
        EXPECT_EQ(seen, QStringList{c.expected}) << c.what;
        EXPECT_EQ(stillOpen, !c.listCloses) << c.what;
        EXPECT_EQ(result, c.listCloses ? int(QDialog::Accepted) : int(QDialog::Rejected)) << c.what;
        session.reset();
    }
}

TEST_F(ReportListWindow, OpeningSpecialInformationSetsTheMainWindowsDateAndRunsItsCreateCommand)
{
    TfReportList& list = start(rtOsoblyva);
    osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
    osoblyva(QDate(2019, 6, 3), u"12"_s, u"bankr_o"_s, QDateTime(QDate(2024, 2, 1), QTime(12, 0)));
    showList(list);
    msg::Recorder recorder; // whatever the create command answers
    grid()->setCurrentCell(0, 0);
    click(child<QPushButton>(u"bOpenZvit"_s));

    // The chosen notice's date has to arrive in two places, the main window's date field and the
    // shared selection, and both are compared with the seeded 03.06.2019.
    EXPECT_EQ(session->main().dtpDAT_POD->date(), QDate(2019, 6, 3));
    EXPECT_EQ(Selection::instance().datPod, QDate(2019, 6, 3));
    // Unlike the quarterly and annual hooks above, opening special information leaves the list on
    // screen.
    EXPECT_TRUE(list.isVisible());
}

TEST_F(ReportListWindow, AnOpenRoutineNotBuiltYetIsReportedAndTheListStaysOpen)
{
    TfReportList& list = start(rtAnnual);
    list.hooks = {}; // as a list that was given no routines
    annual(2023, u"/r/a2023"_s);
    showList(list);
    msg::Recorder recorder;
    click(child<QPushButton>(u"bOpenZvit"_s));
    // The absent routine leads to one information box, not an error, and the list can still be
    // used.
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Information);
    EXPECT_EQ(recorder.requests[0].text, u"Відкриття річної інформації в цій версії програми ще не підтримується."_s);
    // The working folder is set to the chosen report's although no routine could take it, so this
    // assignment doesn't depend on the hook being there.
    EXPECT_EQ(Selection::instance().WorkDir, u"/r/a2023"_s);
    EXPECT_TRUE(list.isVisible());
}

// ---- import from a file ----

// The program's own imports: the notice of the chosen file is listed, and an auditor notice opens
// in its window from the list.
TEST_F(ReportListWindow, TheImportsListTheirNoticesAndAnImportedAuditorNoticeOpens)
{
    struct Case {
        int kind;
        QString file;
        QString shown;
    };
    const QString host = settings::schemaNamespace(u"IrregEm"_s);
    // In the special information file the element DTSBANKR_O points to the kind seeded with the
    // table name bankr_o, and STD gives the date. As that date is in 2024, the newer wording is
    // expected although the older one is stored. In the auditor file SUB_BRIEF is given, so the
    // list shows "Б" and not the title "Банк".
    const Case cases[] = {
        {rtOsoblyva,
         u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-06-01\"><z:DTSTITUL_O><z:row/></z:DTSTITUL_O>"
         "<z:DTSBANKR_O><z:row/></z:DTSBANKR_O></z:root>"_s.arg(host, Issuer),
         u"Відомості про відкриття провадження у справі про банкрутство емітента"_s},
        {rtAuditor,
         u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" D_NAME=\"Банк\" STD=\"2024-06-01\" REGDATE=\"2024-06-02\">"
         "<z:SUB_PSI_P><z:row SUB_TITLE=\"Банк\" SUB_BRIEF=\"Б\" SUB_LEID=\"%2\"/></z:SUB_PSI_P></z:root>"_s.arg(
             settings::schemaNamespace(u"IrregPIE"_s), Issuer),
         u"Б"_s},
    };
    for (const Case& c : cases) {
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(c.kind);
        // Needed by the special information case, whose notice is listed through this kind; the
        // auditor case doesn't use it.
        osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
        showList(list);
        const QString file = root.filePath(u"import.xml"_s);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file.toUtf8());
        // Closing writes out the buffered text, so the import that opens the file next finds it
        // complete.
        f.close();

        msg::Recorder recorder;
        // No hook is replaced in this test, so the program's own import reads the file.
        support::pickFile(app::fReportList(), u"bOpenZvitDir"_s, file);
        EXPECT_TRUE(recorder.requests.isEmpty()) << recorder.texts().join(u"\n"_s).toStdString();
        ASSERT_EQ(grid()->rowCount(), 1);
        EXPECT_EQ(rowTexts(0)[0], u"01.06.2024"_s);
        EXPECT_EQ(rowTexts(0)[1], c.shown);
        if (c.kind == rtAuditor) {
            // Shared between this test and the handler that answers the dialog later; it tells
            // afterwards whether the form came up at all.
            auto opened = std::make_shared<bool>(false);
            // The handler must be waiting before the click, because the auditor window opens as a
            // modal dialog and the click doesn't return until it is closed.
            support::answerModal(support::named(u"PIEForm"_s),
                                 [](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Rejected); }, opened);
            click(child<QPushButton>(u"bOpenZvit"_s));
            EXPECT_TRUE(*opened);
        }
        list.hide();
        session.reset();
    }
}

TEST_F(ReportListWindow, AnImportedNoticeAppearsInTheListAndAFailedImportLeavesItAsItWas)
{
    struct Case {
        int kind;
        bool imported;
    };
    const Case cases[] = {{rtOsoblyva, true}, {rtOsoblyva, false}, {rtAuditor, true}, {rtAuditor, false}};
    for (const Case& c : cases) {
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(c.kind);
        osoblyvaKind(u"12"_s, u"Відомості про порушення справи про банкрутство емітента"_s, u"bankr_o"_s);
        showList(list);
        // Starting point of every case: the blank placeholder row and no report.
        ASSERT_EQ(grid()->rowCount(), 1);

        const QString file = root.filePath(u"Report.xml"_s);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content doesn't matter, as the hook below stands in for the import and doesn't read
        // the file. It just has to exist so that it can be picked.
        f.write("<?xml version=\"1.0\"?><root/>");
        f.close();

        QStringList calls;
        // Takes the place of the import routine of the case's kind. It notes the issuer code and
        // file name it was given and reports success or failure through its return value.
        auto import = [&](const QString& code, const QString& fileName) {
            calls << code + u'|' + fileName;
            // Fails before writing a register row, so the list has nothing new to show.
            if (!c.imported)
                return false;
            // What an import leaves behind: a register row of the kind.
            if (c.kind == rtOsoblyva)
                osoblyva(QDate(2024, 6, 1), u"12"_s, u"bankr_o"_s, QDateTime(QDate(2024, 6, 2), QTime(9, 0)));
            else
                pie(3, QDate(2024, 6, 1), u"Банк"_s, QString());
            return true;
        };
        (c.kind == rtOsoblyva ? list.hooks.ImportIrregEmReport : list.hooks.ImportIrregPieReport) = import;

        // The helper returns the file dialog's name filters, which are the same for both kinds.
        const QStringList filters = support::pickFile(app::fReportList(), u"bOpenZvitDir"_s, file);

        EXPECT_EQ(filters, (QStringList{u"Файл з особливою інформацією (*.xml)"_s, u"Всі файли (*.*)"_s}));
        EXPECT_EQ(calls, QStringList{Issuer + u'|' + file}) << c.kind;
        // The count is 1 in both outcomes, for the imported notice as well as for the placeholder.
        // The date cell and the open button below tell them apart.
        ASSERT_EQ(grid()->rowCount(), 1);
        EXPECT_EQ(rowTexts(0)[0], c.imported ? u"01.06.2024"_s : QString()) << c.kind << c.imported;
        EXPECT_EQ(child<QPushButton>(u"bOpenZvit"_s)->isEnabled(), c.imported);
        list.hide();
        session.reset();
    }
}

// Special information imported as a user does: "Завантажити з Report.xml" in the list, the file
// picked in its dialog, the question answered. A notice imported again replaces its own rows and
// leaves the title of another kind's notice of its date; a file naming a column twice writes
// nothing; a kind the reference database does not know is told by name and is not listed.
TEST_F(ReportListWindow, SpecialInformationImportedFromTheListKeepsOtherKindsRefusesADoubledColumnAndTellsAnUnknownKind)
{
    TfReportList& list = start(rtOsoblyva);
    osoblyvaKind(u"36"_s, u"Відомості про власників"_s, u"vlasn"_s);
    osoblyvaKind(u"42"_s, u"Відомості про зміну власників"_s, u"holdch"_s);
    showList(list);
    const QString ns = settings::schemaNamespace(u"IrregEm"_s);
    // Both notices in this test carry the date 2024-04-10 but belong to different kinds. That is
    // what makes it possible to see whether replacing one harms the other.
    const QString vlasn = u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\" REGNUM=\"9\">"
                          "<z:DTSTITUL_O><z:row ADR_WWW=\"www.vlasn.ua\"/></z:DTSTITUL_O>"
                          "<z:DTSVLASN><z:row POV_TYP=\"95\"/></z:DTSVLASN></z:root>"_s.arg(ns, Issuer);
    // The extra text lands among the attributes of the first row. The notice has two rows, so a
    // single copy of it gives a count of 2 in holdch, and a repeated import that failed to replace
    // them would give 4.
    const auto holdch = [&](const QString& extra) {
        return u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\" REGNUM=\"5\">"
               "<z:DTSTITUL_O><z:row ADR_WWW=\"www.holdch.ua\"/></z:DTSTITUL_O><z:DTSHOLDCH>"
               "<z:row NN=\"1\" CTL_NAME=\"Перший\" VSH_PCT=\"20.25\"%3/><z:row NN=\"2\" CTL_NAME=\"Другий\"/>"
               "</z:DTSHOLDCH></z:root>"_s.arg(ns, Issuer, extra);
    };
    // The list's dates and the databases' rows after each import.
    struct Seen {
        int listed = 0;
        // Titles are counted for 2024-04-10 alone, owners and changes over their whole tables, and
        // registered over the special information rows of the register.
        int titles = 0, owners = 0, changes = 0, registered = 0;
        QStringList boxes;
    };
    // Writes the text to a file, imports it through the list and takes stock. Each call has its
    // own recorder, so the boxes are those of that import alone.
    const auto importing = [&](const QString& text) {
        const QString file = root.filePath(u"import.xml"_s);
        QFile f(file);
        // ASSERT_TRUE can't be used here: it returns without a value, and this lambda returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        msg::Recorder recorder;
        support::pickFile(app::fReportList(), u"bOpenZvitDir"_s, file);
        Seen seen;
        seen.listed = grid()->rowCount();
        seen.titles = osoblyvaCount(u"select count(*) from titul_o where date(dat_pod) = '2024-04-10'"_s);
        seen.owners = osoblyvaCount(u"select count(*) from vlasn"_s);
        seen.changes = osoblyvaCount(u"select count(*) from holdch"_s);
        seen.registered = referenceCount(u"select count(*) from Report where r_type = 0"_s);
        seen.boxes = recorder.texts();
        return seen;
    };
    const QString exists = u"Ви намагаєтесь завантажити особливу інформацію, яка вже існує на цю дату вчинення дії"_s;

    Seen s = importing(vlasn);
    EXPECT_EQ(s.listed, 1);
    EXPECT_TRUE(s.boxes.isEmpty()) << s.boxes.join(u" / "_s).toStdString();
    s = importing(holdch({}));
    // A second kind on the same date is a separate notice: it is added without a question and
    // brings its own title, making two.
    EXPECT_EQ(s.listed, 2);
    EXPECT_EQ(s.titles, 2);
    EXPECT_TRUE(s.boxes.isEmpty()) << s.boxes.join(u" / "_s).toStdString();
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(rowTexts(r)[0], u"10.04.2024"_s);

    // The changes again, the question answered Yes: the owners' notice keeps its title.
    s = importing(holdch({}));
    // Stops the test here when no box came up, since the next line reads the first one.
    ASSERT_FALSE(s.boxes.isEmpty());
    EXPECT_TRUE(s.boxes[0].startsWith(exists)) << s.boxes[0].toStdString();
    EXPECT_EQ(s.listed, 2);
    EXPECT_EQ(s.titles, 2);
    EXPECT_EQ(s.owners, 1);
    // Still 2 and not 4: the old rows were removed before the new ones were stored.
    EXPECT_EQ(s.changes, 2);
    EXPECT_EQ(s.registered, 2);
    // The titles of both notices share one date, so removing by date alone would have taken this
    // one along.
    EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o where adr_www = 'www.vlasn.ua'"_s), 1);

    // A row naming a column twice: after the question, the import fails and nothing changed.
    s = importing(holdch(u" ctl_name=\"Інший\""_s));
    // The added ctl_name differs from CTL_NAME only in case. To XML these are two attributes, so
    // the file is well formed, but they name one database column. The first box is the question
    // about the existing notice, the second the failure.
    ASSERT_EQ(s.boxes.size(), 2) << s.boxes.join(u" / "_s).toStdString();
    EXPECT_TRUE(s.boxes[0].startsWith(exists));
    EXPECT_TRUE(s.boxes[1].startsWith(u"Виникла помилка при імпорті особливої інформації\n"_s)) << s.boxes[1].toStdString();
    EXPECT_TRUE(s.boxes[1].contains(u"CTL_NAME"_s, Qt::CaseInsensitive)) << s.boxes[1].toStdString();
    EXPECT_EQ(s.listed, 2);
    // The question had already been answered when the import failed, so the existing notice could
    // have been lost. Unchanged counts show that its rows and title are all still there.
    EXPECT_EQ(s.titles, 2);
    EXPECT_EQ(s.owners, 1);
    EXPECT_EQ(s.changes, 2);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from holdch where ctl_name = 'Інший'"_s), 0);

    // A kind o_osoblyva does not list: told by name, given no register row, not listed.
    s = importing(u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-05-20\"><z:DTSTITUL_O><z:row/></z:DTSTITUL_O>"
                  "<z:DTSFILIA><z:row/></z:DTSFILIA></z:root>"_s.arg(ns, Issuer));
    // One box only: no notice of this kind existed before, so there was no question to answer.
    ASSERT_EQ(s.boxes.size(), 1) << s.boxes.join(u" / "_s).toStdString();
    EXPECT_TRUE(s.boxes[0].startsWith(u"Вид особливої інформації FILIA відсутній у довідковій базі даних"_s))
        << s.boxes[0].toStdString();
    EXPECT_EQ(s.listed, 2);
    EXPECT_EQ(s.registered, 2);
    // The register must not have received a row with a blank type in place of the unknown kind.
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_o_type is null or r_o_type = ''"_s), 0);
}

// An auditor notice whose two rows both name a column is refused from the list: nothing listed,
// nothing written.
TEST_F(ReportListWindow, AnAuditorNoticeNamingAColumnInBothRowsImportedFromTheListWritesNothing)
{
    TfReportList& list = start(rtAuditor);
    showList(list);
    const QString file = root.filePath(u"pie.xml"_s);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // AUD_NAME stands once in the SUB_PSI_P row and once in the SUB_PSI_AUD row, with different
    // values. Neither row repeats it by itself, so the clash shows only when both are looked at
    // together.
    f.write(u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" D_NAME=\"Банк\" STD=\"2024-06-01\" REGDATE=\"2024-06-02\">"
            "<z:SUB_PSI_P><z:row SUB_TITLE=\"Банк\" SUB_BRIEF=\"Б\" SUB_LEID=\"%2\" AUD_NAME=\"Один\"/></z:SUB_PSI_P>"
            "<z:SUB_PSI_AUD><z:row AUD_NAME=\"Інший\"/></z:SUB_PSI_AUD></z:root>"_s
                .arg(settings::schemaNamespace(u"IrregPIE"_s), Issuer)
                .toUtf8());
    f.close();
    msg::Recorder recorder;
    support::pickFile(app::fReportList(), u"bOpenZvitDir"_s, file);
    // The error is the single box. The list was empty, so no question about an existing notice
    // comes before it.
    ASSERT_EQ(recorder.texts().size(), 1) << recorder.texts().join(u" / "_s).toStdString();
    EXPECT_TRUE(recorder.texts()[0].startsWith(
        u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності\n"_s));
    // The one row is the blank placeholder, as its empty date cell confirms.
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[0], QString());
    // Both tables are checked, because a notice consists of its own PIE row and a register row,
    // and a refused import may leave neither.
    EXPECT_EQ(referenceCount(u"select count(*) from PIE"_s), 0);
    EXPECT_EQ(referenceCount(u"select count(*) from Report where r_type = 3"_s), 0);
}

// A notice of VLASN or HOLDCH imported again whose last row gives it another code stays one
// notice: its one register row (an earlier import's second one among them) takes the new code,
// and the list shows it once, under its new kind.
TEST_F(ReportListWindow, ANoticeImportedAgainUnderAnotherCodeOfItsKindKeepsOneRegisterRow)
{
    struct Case {
        const char* what;
        QString kind;
        QString first, again; // the last row's attributes
        QString before, after; // the codes
        bool doubled;          // the notice stands in the register twice already
    };
    // The codes follow from the attributes of the last row. For VLASN, POV_TYP 95 gives 36, 75
    // gives 35, and 50 or no value gives 34. For HOLDCH, REASON 2 gives 43 and 3 gives 44.
    const Case cases[] = {
        {"owners, 95 then 75", u"VLASN"_s, u"POV_TYP=\"95\""_s, u"POV_TYP=\"75\""_s, u"36"_s, u"35"_s, false},
        {"owners, 75 then none", u"VLASN"_s, u"POV_TYP=\"75\""_s, QString(), u"35"_s, u"34"_s, false},
        {"changes, 2 then 3", u"HOLDCH"_s, u"NN=\"1\" REASON=\"2\""_s, u"NN=\"1\" REASON=\"3\""_s, u"43"_s, u"44"_s,
         false},
        {"owners registered twice", u"VLASN"_s, u"POV_TYP=\"95\""_s, u"POV_TYP=\"50\""_s, u"36"_s, u"34"_s, true},
    };
    const QDate day(2024, 4, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(userDbFolder()).removeRecursively();
        TfReportList& list = start(rtOsoblyva);
        // Every code used by the cases gets a name of its own ending in that code, so the text in
        // the list shows which code the notice is under.
        for (const QString& kd : {u"34"_s, u"35"_s, u"36"_s})
            osoblyvaKind(kd, u"Власники "_s + kd, u"vlasn"_s);
        for (const QString& kd : {u"42"_s, u"43"_s, u"44"_s})
            osoblyvaKind(kd, u"Зміни "_s + kd, u"holdch"_s);
        showList(list);

        EXPECT_TRUE(importFromList(irregEm(day, u"www.1.ua"_s, c.kind, {c.first})).isEmpty());
        // Adds a second register row for the same notice under code 35, beside the 36 written by
        // the import. The following import has to bring the two down to one.
        if (c.doubled)
            onReference([&](sql::Database& db) {
                db.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, r_o_type, r_update_datetime) "
                        "values (?, 0, ?, '35', '2024-04-12 10:00:00')"_s,
                        {Issuer, day});
            });
        const QList<QVariantList> before = osoblyvaRegister();
        ASSERT_EQ(before.size(), c.doubled ? 2 : 1);
        // In the doubled case too, the first row is the imported one with code 36.
        EXPECT_EQ(before[0][1].toString(), c.before);

        // The second file differs in the web address as well, so the titles counted below show
        // which of the two imports is stored.
        const QStringList boxes = importFromList(irregEm(day, u"www.2.ua"_s, c.kind, {c.again}));
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u" / "_s).toStdString();
        EXPECT_TRUE(boxes[0].contains(u"вже існує на цю дату вчинення дії"_s));

        const QList<QVariantList> after = osoblyvaRegister();
        ASSERT_EQ(after.size(), 1);
        // The date stays, the code is the new one, and the third value is the one the first
        // register row had before the import.
        EXPECT_EQ(after[0], (QVariantList{u"2024-04-10"_s, c.after, before[0][2]}));
        ASSERT_EQ(grid()->rowCount(), 1);
        EXPECT_EQ(rowTexts(0)[1], (c.kind == u"VLASN" ? u"Власники "_s : u"Зміни "_s) + c.after);
        EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o where adr_www = 'www.2.ua'"_s), 1);
        // Together with the line above: the one title left is that of the second import, so the
        // first was replaced and not kept beside it.
        EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o"_s), 1);
        list.hide();
        session.reset();
    }
}

// The kinds table ships without rows. A VLASN notice is kept and registered under its code and
// is listed as soon as a kind of that code is added; a notice of a kind the table does not name
// is kept without a register row, and is listed once the kind is added and the file imported
// again. Each is told so as its import ends.
TEST_F(ReportListWindow, ANoticeWhoseKindTheKindsTableLacksIsToldWhatBecameOfItAndWhatListsIt)
{
    TfReportList& list = start(rtOsoblyva);
    // Checks the premise: if the new databases came with kinds already filled in, the messages
    // expected below would not appear.
    ASSERT_EQ(referenceCount(u"select count(*) from o_osoblyva"_s), 0);
    showList(list);
    const QDate day(2024, 4, 10);

    QStringList boxes = importFromList(irregEm(day, u"www.v.ua"_s, u"VLASN"_s, {u"POV_TYP=\"95\""_s}));
    EXPECT_EQ(boxes, QStringList{u"Вид особливої інформації VLASN з кодом 36 відсутній у довідковій базі даних "
                                 "(таблиця o_osoblyva). Інформацію збережено і внесено до реєстру звітів, але в "
                                 "переліку особливої інформації вона не відображатиметься, доки до таблиці o_osoblyva "
                                 "не буде внесено вид з кодом 36."_s});
    // The notice is registered although code 36 has no entry in the kinds table.
    EXPECT_EQ(osoblyvaRegister().size(), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from vlasn"_s), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o where tab_name = 'vlasn'"_s), 1);
    // The register has the notice but the grid shows its blank placeholder, since a row whose code
    // has no kind is left out.
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0).join(QString()), QString());

    osoblyvaKind(u"36"_s, u"Відомості про набуття контрольного пакета акцій"_s, u"vlasn"_s);
    list.hide();
    // Adding a kind doesn't touch a list that is already shown. Hiding and showing it fills the
    // grid again, and the registered notice now appears without another import.
    showList(list);
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[1], u"Відомості про набуття контрольного пакета акцій"_s);

    // Kept in a variable because the very same text is imported twice, before and after its kind
    // is known.
    const QString filia = irregEm(day, u"www.f.ua"_s, u"FILIA"_s, {QString()});
    boxes = importFromList(filia);
    EXPECT_EQ(boxes, QStringList{u"Вид особливої інформації FILIA відсутній у довідковій базі даних (таблиця "
                                 "o_osoblyva). Інформацію збережено в базі даних особливої інформації, але до переліку "
                                 "особливої інформації її не внесено. Щоб вона з'явилася в переліку, внесіть цей вид "
                                 "до таблиці o_osoblyva (поле tab_name \"filia\") і завантажте цей файл ще раз, "
                                 "погодившись на видалення існуючої інформації."_s});
    // The single register row is still that of the VLASN notice. The FILIA data is stored, as the
    // next check shows, but not registered.
    EXPECT_EQ(osoblyvaRegister().size(), 1);
    EXPECT_EQ(osoblyvaCount(u"select count(*) from filia"_s), 1);
    EXPECT_EQ(grid()->rowCount(), 1);

    osoblyvaKind(u"99"_s, u"Відомості про філії"_s, u"filia"_s);
    // This import does ask its question although the notice never got a register row, so the
    // existing notice is recognised without the register.
    boxes = importFromList(filia);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u" / "_s).toStdString();
    EXPECT_TRUE(boxes[0].contains(u"вже існує на цю дату вчинення дії"_s));
    EXPECT_EQ(osoblyvaCount(u"select count(*) from filia"_s), 1);
    // One title for the VLASN notice and one for FILIA: the repeated import replaced its own and
    // left the other alone.
    EXPECT_EQ(osoblyvaCount(u"select count(*) from titul_o"_s), 2);
    const QList<QVariantList> registered = osoblyvaRegister();
    ASSERT_EQ(registered.size(), 2);
    // The new register row comes second and carries code 99, the code given to the kind just
    // added.
    EXPECT_EQ(registered[1][1].toString(), u"99"_s);
    ASSERT_EQ(grid()->rowCount(), 2);
    QStringList shown{rowTexts(0)[1], rowTexts(1)[1]};
    // Both notices are dated 10.04.2024, so the test doesn't rely on their order in the grid and
    // sorts the names before comparing.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"Відомості про набуття контрольного пакета акцій"_s, u"Відомості про філії"_s}));
}

} // namespace
