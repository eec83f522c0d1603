// The electronic-document journal on a copy of the shipped reference database: proposals,
// refusals, registration and deletion, always within the selected issuer's rows.

#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/contents/uODocRegistration.h"
#include "platform/Settings.h"
#include "platform/sql/SqlDatabase.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace vz;
namespace fs = std::filesystem;


namespace {

// The tests select Issuer; rows of Other are seeded beside its own so that a query or a delete
// that ignores the issuer shows up in the counts.
const QString Issuer = u"12345678"_s;
const QString Other = u"87654321"_s;
const QString NumberWarning = u"Не зазначено вихідний реєстраційний номер електронного документа\""_s;
const QString DateWarning = u"Не зазначено дату реєстрації електронного документа\""_s;
const QString DeleteQuestion = u"Видалити запис журналу?"_s;

// A row of EDocs without its ed_id key, used both for seeding and for reading back.
struct Entry {
    QString edrpou;
    QString regnum;
    QString regdate; // as stored
    QString description;
};

// Sets an environment variable for the lifetime of the object and puts the earlier state back in
// the destructor. had_ is kept apart from the old value so that a variable that was not set is
// removed again, not left behind as an empty one.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        qputenv(name, value.toUtf8());
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The shipped reference database copied into a folder of the test's own, the general module
// pointed at it and an issuer selected.
class DocJournal : public ::testing::Test {
protected:
    // Must stay declared before dataHome, whose initializer reads root.path(). Reverse destruction
    // then restores the environment before the folder is removed.
    QTemporaryDir root;
    // Set while the fixture is constructed, thus before SetUp creates the data modules, so that a
    // data path taken from this variable lies in the test's folder.
    EnvGuard dataHome{"XDG_DATA_HOME", root.path() + u"/data"_s};

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        settings::useFile(root.filePath(u"settings.ini"_s));
        database = fs::path(root.filePath(u"Reference.mdb"_s).toStdString());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR) + u"/db/Reference.mdb"_s,
                                root.filePath(u"Reference.mdb"_s)));
        // QFile::copy carries the permissions over, so a read-only shipped database would give a
        // read-only copy and the inserts would fail.
        QFile::setPermissions(root.filePath(u"Reference.mdb"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The modules come first because dmGeneral() on the next line reaches into them; the
        // reference path is then moved to the copy before a dialog opens.
        modules = std::make_unique<DataModules>();
        dmGeneral().pointReference(database);
        // Selection is one object shared by the whole process, so what an earlier test chose is
        // cleared before the issuer is set.
        Selection::instance().reset();
        Selection::instance().edrpou = Issuer;
    }
    void TearDown() override
    {
        // The dialog goes before the modules because its grid shows the rows of a dataset that the
        // general module holds.
        dialog.reset();
        modules.reset();
        Selection::instance().reset();
        settings::useFile(QString());
    }

    // Inserts the rows over a connection of its own that ends with the function; the tests call it
    // before opening the dialog. The list order matters, as stored() returns the rows by ed_id and
    // the tests expect them in the order given here.
    void seed(const QList<Entry>& entries)
    {
        sql::Database db;
        db.open(database, DbPasswordSource());
        for (const Entry& e : entries)
            db.exec(u"insert into EDocs (ed_edrpou, ed_regnum, ed_regdate, ed_description) values (?, ?, ?, ?)"_s,
                    {e.edrpou, e.regnum, e.regdate, e.description});
    }
    // Three rows of the issuer (stored oldest in the middle) and two of another issuer.
    void seedThreeAndTwo()
    {
        // The issuer's rows go in as 1, 3, 2. Neither that order nor its reverse (2, 3, 1) is
        // newest first (3, 2, 1), so a grid showing 3, 2, 1 must have sorted by itself. Numbers 1
        // and 2 occur for both issuers, so a number alone does not identify a row.
        seed({{Issuer, u"1"_s, u"2024-01-10 00:00:00"_s, u"перший"_s},
              {Other, u"1"_s, u"2024-01-11 00:00:00"_s, u"чужий перший"_s},
              {Issuer, u"3"_s, u"2024-03-10 00:00:00"_s, u"третій"_s},
              {Issuer, u"2"_s, u"2024-02-10 00:00:00"_s, u"другий"_s},
              {Other, u"2"_s, u"2024-02-11 00:00:00"_s, u"чужий другий"_s}});
    }

    // Every row of EDocs, read past the program's own connection.
    QList<Entry> stored()
    {
        sql::Database db;
        db.open(database, DbPasswordSource());
        // Ordering by ed_id makes last() the row inserted latest, which the registration tests
        // rely on.
        const sql::QueryResult r = db.query(
            u"select ed_edrpou, ed_regnum, ed_regdate, ed_description from EDocs order by ed_id"_s);
        QList<Entry> list;
        for (const QVariantList& row : r.rows)
            list.append({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString()});
        return list;
    }
    // Reads the whole table again on each call, so the count reflects the file at that moment.
    int storedOf(const QString& edrpou)
    {
        int n = 0;
        for (const Entry& e : stored())
            n += e.edrpou == edrpou;
        return n;
    }

    // Shows the dialog without blocking, so that the test can drive it, and waits until it is on
    // screen before keys and clicks are sent. A second call builds the new dialog first and then
    // destroys the old one; references from the earlier call are dead from then on.
    TfODocRegistration& open()
    {
        dialog = std::make_unique<TfODocRegistration>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    // Finds a widget of the open dialog by object name and type. A wrong name is reported here
    // with the name, before the caller uses the pointer.
    template <class T>
    T* child(const char* name)
    {
        T* c = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Replaces the text of an edit the way a user does: select all, delete, type. Every
    // character goes as its own key press (keyClicks knows only ASCII keys).
    static void retype(QLineEdit* edit, const QString& keys)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        // Home matters for the masked date edit: typed digits fill the mask from the cursor on, so
        // it has to stand at the first place. With empty keys the edit is simply left cleared.
        QTest::keyClick(edit, Qt::Key_Home);
        for (const QChar ch : keys)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // Takes the display text from the model, so the values are as the user sees them: a date
    // stored as 2024-03-10 00:00:00 reads 10.03.2024.
    QStringList gridColumn(int column)
    {
        QAbstractItemModel* m = child<QTableView>("dbgrdhEDocs")->model();
        QStringList values;
        for (int row = 0; row < m->rowCount(); ++row)
            values << m->index(row, column).data().toString();
        return values;
    }

    // Sends a real mouse click. Where the button may bring up a message box, the tests create a
    // msg::Recorder first; it collects the boxes and supplies the prepared answers.
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    fs::path database;
    std::unique_ptr<DataModules> modules;
    // Declared after modules so that plain member destruction keeps the order used in TearDown.
    std::unique_ptr<TfODocRegistration> dialog;
};

TEST_F(DocJournal, ShowsTheProgramsCaptionsAndHidesTheKeys)
{
    TfODocRegistration& d = open();
    EXPECT_EQ(d.windowTitle(), u"Журнал реєстрації електронних документів"_s);
    // The second letter is the Cyrillic capital Ka, written as an escape because it looks just
    // like a Latin K; a caption with the Latin letter would not match.
    EXPECT_EQ(child<QPushButton>("btnOk")->text(), u"O\u041A"_s);
    EXPECT_EQ(child<QPushButton>("btnCancel")->text(), u"Відмінити"_s);
    EXPECT_EQ(child<QPushButton>("btn1")->text(), u"Видалити запис"_s);
    EXPECT_EQ(child<QLabel>("lblDescription")->text(), u"Опис"_s);
    QStringList labels;
    // Collects every label of the dialog so that the fixed captions can be checked by text,
    // without knowing the object names of their labels.
    for (const QLabel* l : d.findChildren<QLabel*>())
        labels << l->text();
    for (const QString& text : {u"Реєстрація поточного електронного документа"_s, u"Вихідний номер"_s,
                                u"Дата"_s, u"Опис:"_s, u"Журнал"_s})
        EXPECT_TRUE(labels.contains(text)) << text.toStdString();

    QTableView* grid = child<QTableView>("dbgrdhEDocs");
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->columnCount(), 3); // ed_id and ed_edrpou are not shown
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), u"Вихідний номер"_s);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Дата"_s);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), u"Опис документа"_s);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(d.minimumSize(), d.maximumSize()); // fixed border
}

TEST_F(DocJournal, AnEmptyJournalProposesNumberOneAndToday)
{
    // The table is not empty, only the issuer's part of it: a proposal drawn from all rows would
    // be 2 instead of 1.
    seed({{Other, u"1"_s, u"2024-01-11 00:00:00"_s, u"чужий"_s}});
    TfODocRegistration& d = open();
    EXPECT_EQ(child<QLineEdit>("edtdbedtregnum")->text(), u"1"_s);
    EXPECT_EQ(d.GetRegNum(), u"1"_s);
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    EXPECT_EQ(child<QLineEdit>("edtregdate")->displayText(), today);
    EXPECT_EQ(d.GetRegDate(), today);
    EXPECT_EQ(child<QTableView>("dbgrdhEDocs")->model()->rowCount(), 0);
}

TEST_F(DocJournal, ProposesTheNumberAfterTheIssuersRowsAndShowsOnlyThemNewestFirst)
{
    seedThreeAndTwo();
    open();
    // Three rows of the issuer give 4; counting all five rows of the table would give 6.
    EXPECT_EQ(child<QLineEdit>("edtdbedtregnum")->text(), u"4"_s);
    EXPECT_EQ(gridColumn(0), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(gridColumn(1), (QStringList{u"10.03.2024"_s, u"10.02.2024"_s, u"10.01.2024"_s}));
    EXPECT_EQ(gridColumn(2), (QStringList{u"третій"_s, u"другий"_s, u"перший"_s}));
}

TEST_F(DocJournal, AnIssuerCodeIsBoundNotPasted)
{
    seedThreeAndTwo();
    // Pasted into the SQL text, this value would close the quoted literal and add a condition true
    // for every row, so all five rows would show. Bound as a parameter it is just a code that no
    // row has: an empty grid and the proposal 1.
    Selection::instance().edrpou = u"x' or '1'='1"_s;
    open();
    EXPECT_EQ(child<QLineEdit>("edtdbedtregnum")->text(), u"1"_s);
    EXPECT_EQ(child<QTableView>("dbgrdhEDocs")->model()->rowCount(), 0);
}

TEST_F(DocJournal, TheDateEditShowsItsMaskWhenEmpty)
{
    TfODocRegistration& d = open();
    QLineEdit* date = child<QLineEdit>("edtregdate");
    retype(date, {});
    EXPECT_EQ(date->displayText(), TfODocRegistration::EmptyDateMask);
    EXPECT_EQ(date->displayText(), u"  .  .    "_s);
    // With nothing typed the getter returns an empty string, not the blanks and dots of the mask
    // that the edit displays.
    EXPECT_EQ(d.GetRegDate(), QString());
    // retype left the cursor at the start, so the four digits fill day and month and the year
    // stays blank. keyClicks is enough here because digits are ASCII.
    QTest::keyClicks(date, u"0503"_s);
    EXPECT_EQ(date->displayText(), u"05.03.    "_s); // the separators are the mask's
}

// What the user leaves in the edits, and the one box that refuses it.
struct Refusal {
    // Also becomes the last part of the test's name through the generator below, so it may hold
    // only letters, digits and underscores, and must differ from case to case.
    const char* name;
    QString number;         // typed over the proposal
    // An empty string and nullopt differ: the first clears the date, the second leaves the edit
    // untouched.
    std::optional<QString> dateKeys; // typed over the date; nullopt keeps today
    msg::Kind kind;
    QString text;
};

// DocJournal brings the database and the dialog, WithParamInterface the case; each case is a test
// of its own and so starts from a fresh copy of the database.
class RefusedRegistration : public DocJournal, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedRegistration, ShowsOneBoxWritesNothingAndStaysOpen)
{
    const Refusal& c = GetParam();
    seedThreeAndTwo();
    const QList<Entry> before = stored();
    TfODocRegistration& d = open();
    retype(child<QLineEdit>("edtdbedtregnum"), c.number);
    if (c.dateKeys)
        retype(child<QLineEdit>("edtregdate"), *c.dateKeys);

    // Created after the typing, so that the single box counted below is the one raised by the OK
    // click.
    msg::Recorder rec;
    click("btnOk");
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].kind, c.kind);
    EXPECT_EQ(rec.requests[0].text, c.text);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::Ok);
    EXPECT_TRUE(d.isVisible());
    // Together with the visible window this shows that the refusal did not end the dialog, so the
    // user can correct the entry and press OK again.
    EXPECT_NE(d.result(), QDialog::Accepted);
    const QList<Entry> after = stored();
    EXPECT_EQ(after.size(), before.size());
}

// The cases fix the order of the checks: with both edits empty only the number warning comes, so
// the number is tested first. A blank date is a warning, but "05.03.    " counts as filled in and
// is an error, quoted with its blanks. "31.02.2024" fills the mask completely and still fails,
// because February has no such day.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRegistration,
    ::testing::Values(
        Refusal{"EmptyNumber", u""_s, std::nullopt, msg::Kind::Warning, NumberWarning},
        Refusal{"EmptyDate", u"17"_s, u""_s, msg::Kind::Warning, DateWarning},
        Refusal{"BothEmptyAskForTheNumberFirst", u""_s, u""_s, msg::Kind::Warning, NumberWarning},
        Refusal{"HalfTypedDate", u"17"_s, u"0503"_s, msg::Kind::Error, u"'05.03.    ' не є правильною датою"_s},
        Refusal{"ImpossibleDate", u"17"_s, u"31022024"_s, msg::Kind::Error, u"'31.02.2024' не є правильною датою"_s}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(DocJournal, OkRegistersTheDocumentForTheSelectedIssuerOnly)
{
    seedThreeAndTwo();
    TfODocRegistration& d = open();
    // The text set here is shown on the label and is later expected in the new row's description.
    d.SetDescription(AnnualEDocDescription(2024));
    EXPECT_EQ(child<QLabel>("lblDescription")->text(), u"Річна регулярна інформація за 2024 рік"_s);
    // The number is free text: a Cyrillic letter, a dash and an apostrophe must reach the table
    // unchanged. The apostrophe would end a quoted literal if the value were pasted into the
    // statement.
    retype(child<QLineEdit>("edtdbedtregnum"), u"В-4'1"_s);
    retype(child<QLineEdit>("edtregdate"), u"05032024"_s);

    msg::Recorder rec;
    click("btnOk");
    EXPECT_TRUE(rec.requests.isEmpty()) << rec.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    // Both getters must still answer after the dialog has closed, since a caller reads them only
    // then.
    EXPECT_EQ(d.GetRegNum(), u"В-4'1"_s);
    EXPECT_EQ(d.GetRegDate(), u"05.03.2024"_s);

    const QList<Entry> rows = stored();
    // Five seeded rows and the new one; the ASSERT guards the last() calls below.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.last().edrpou, Issuer);
    EXPECT_EQ(rows.last().regnum, u"В-4'1"_s);
    // The typed 05032024 reads 05.03.2024 in the edit and is stored year first. Only the beginning
    // is compared, so the form of the time part is left open.
    EXPECT_TRUE(rows.last().regdate.startsWith(u"2024-03-05"_s)) << rows.last().regdate.toStdString();
    EXPECT_EQ(rows.last().description, u"Річна регулярна інформація за 2024 рік"_s);
    EXPECT_EQ(storedOf(Other), 2);
}

TEST_F(DocJournal, TheJournalStaysOpenOnTheIssuerAfterTheDialogIsGone)
{
    seedThreeAndTwo();
    open();
    dialog.reset();
    // The dataset belongs to the general module and not to the dialog, so it outlives it. It has
    // to remain open and limited to the issuer: 3 of the 5 rows.
    data::DataSet* ds = dmGeneral().adodsEDocs;
    ASSERT_TRUE(ds->isActive());
    EXPECT_EQ(ds->recordCount(), 3);
    for (ds->first(); !ds->eof(); ds->next())
        EXPECT_EQ(ds->value(u"ed_edrpou"_s).toString(), Issuer);
}

TEST_F(DocJournal, CancelAndEscapeWriteNothing)
{
    seedThreeAndTwo();
    for (bool escape : {false, true}) {
        TfODocRegistration& d = open();
        msg::Recorder rec;
        // Escape goes to the number edit, where the focus of a typing user would be; the edit
        // leaves the key unhandled and it travels up to the dialog, which rejects.
        if (escape)
            QTest::keyClick(child<QLineEdit>("edtdbedtregnum"), Qt::Key_Escape);
        else
            click("btnCancel");
        EXPECT_EQ(d.result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(d.isVisible()) << escape;
        EXPECT_TRUE(rec.requests.isEmpty());
        EXPECT_EQ(stored().size(), 5);
    }
}

TEST_F(DocJournal, DeleteRemovesTheCurrentRowAfterYesAndKeepsTheProposal)
{
    seedThreeAndTwo();
    open();
    QTableView* grid = child<QTableView>("dbgrdhEDocs");
    // The grid is sorted newest first (3, 2, 1), so row index 1 is number 2. visualRect gives
    // viewport coordinates, which is why the click goes to the viewport and not to the grid
    // itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    // Checks that the click moved the dataset to the same record before the delete is tried;
    // otherwise a wrong row could go unnoticed until later.
    ASSERT_EQ(dmGeneral().adodsEDocs->value(u"ed_regnum"_s).toString(), u"2"_s);

    msg::Recorder rec;
    // The answer has to be in place before the click, because the question is asked and answered
    // while the click is being handled.
    rec.answers = {msg::Answer::Yes};
    click("btn1");
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Confirm);
    EXPECT_EQ(rec.requests[0].text, DeleteQuestion);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesNo);

    EXPECT_EQ(gridColumn(0), (QStringList{u"3"_s, u"1"_s}));
    QStringList left;
    for (const Entry& e : stored())
        left << e.edrpou + u"/"_s + e.regnum;
    // Only the issuer's number 2 is gone. The other issuer's row with the same number stays, so
    // the delete did not go by the number alone.
    EXPECT_EQ(left, (QStringList{Issuer + u"/1"_s, Other + u"/1"_s, Issuer + u"/3"_s, Other + u"/2"_s}));
    // The proposal was made when the dialog opened.
    EXPECT_EQ(child<QLineEdit>("edtdbedtregnum")->text(), u"4"_s);
}

TEST_F(DocJournal, DeleteAnsweredNoKeepsEveryRow)
{
    seedThreeAndTwo();
    open();
    msg::Recorder rec;
    rec.answers = {msg::Answer::No};
    click("btn1");
    EXPECT_EQ(rec.texts(), QStringList{DeleteQuestion});
    EXPECT_EQ(stored().size(), 5);
    EXPECT_EQ(gridColumn(0).size(), 3);
}

TEST_F(DocJournal, DeleteInAnEmptyJournalDeletesNothingOfOtherIssuers)
{
    seed({{Other, u"1"_s, u"2024-01-11 00:00:00"_s, u"чужий"_s}});
    open();
    msg::Recorder rec;
    // Yes is given on purpose: the question comes even with no row to delete, and agreeing to it
    // must leave the other issuer's row in place.
    rec.answers = {msg::Answer::Yes};
    click("btn1");
    EXPECT_EQ(rec.texts(), QStringList{DeleteQuestion});
    EXPECT_EQ(storedOf(Other), 1);
}

// The caller's side: the modal dialog is answered from a timer, as a user would.
TEST_F(DocJournal, RegisterEDocGivesTheNumberAndDateOnlyWhenRegistered)
{
    seedThreeAndTwo();
    // Must be called before RegisterEDoc, which does not return until its modal dialog closes. The
    // zero timer fires once that dialog's event loop runs and finds it as the active modal widget.
    // ok is captured by value because the inner function runs after answer has returned.
    auto answer = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* d = qobject_cast<TfODocRegistration*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Only the date is typed; the number stays as proposed, which is why 4 is expected
            // below.
            retype(d->edtregdate, u"01022025"_s);
            QTest::mouseClick(ok ? d->btnOk : d->btnCancel, Qt::LeftButton);
        });
    };

    // The cancelled round comes first: it gives no value and adds no row, so the second round
    // still proposes 4.
    answer(false);
    EXPECT_FALSE(RegisterEDoc(AnnualEDocDescription(2024)).has_value());
    EXPECT_EQ(stored().size(), 5);

    answer(true);
    const std::optional<DocRegistration> r = RegisterEDoc(AnnualEDocDescription(2024));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->regnum, u"4"_s);
    EXPECT_EQ(r->regdate, u"01.02.2025"_s);
    EXPECT_EQ(stored().size(), 6);
    EXPECT_EQ(stored().last().description, u"Річна регулярна інформація за 2024 рік"_s);
}

} // namespace
