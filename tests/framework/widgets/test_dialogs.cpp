/*
 * Drives the folder dialogs, the issuer-kind dialog, the radio group and the progress window
 * through real widgets, with mouse clicks on children found by object name. Modal dialogs run
 * under exec(), and a zero-delay timer set beforehand does the clicking once their event loop is
 * running. The dialogs read and write the Selection singleton, so tests that use it reset it
 * around themselves. Message boxes are caught by a Recorder that must be alive before OK is
 * pressed. The progress tests count visible top-level windows and depend on a wait setting shared
 * by the whole process.
 */
#include "framework/files/Selection.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/widgets/uGetDir.h"
#include "framework/widgets/uProgressBar.h"
#include "framework/widgets/uSetDir.h"
#include "framework/widgets/uSetEmitent.h"
#include "framework/widgets/uSetResultDir.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/Progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QIcon>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using vz::Selection;


namespace {

const QString CannotCreate = u"Неможливо створити папку "_s;

// Sorted again because QDir orders names without regard to case by default. The plain sort puts
// capitals first, so "Zvit.rtf" comes before "backup" in the expected lists.
QStringList entriesOf(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

template <class T>
T* child(QWidget* w, const char* name)
{
    // EXPECT is used because ASSERT cannot return from a function with a result. The test goes on
    // after a miss, so callers have to check for null before using the pointer.
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void click(QWidget* w, const char* name)
{
    if (auto* b = child<QAbstractButton>(w, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Runs the dialog modally as its callers do; `answer` runs inside the modal loop and must end it.
int execAnswered(QDialog& dialog, std::function<void()> answer)
{
    // Queued before exec() and so delivered by the dialog's own event loop. With the dialog as
    // context object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
        answer();
        // A dialog the answer left open would block the test: close it as cancel.
        if (dialog.isVisible())
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    });
    return dialog.exec();
}

// Chooses `parent`, presses OK and then cancel inside the modal loop: true when OK left the
// dialog open (and cancel then closed it).
bool okLeavesItOpen(vz::TfSetDir& d, const QString& parent)
{
    // Cancel is clicked even if OK has already closed the dialog. Then openAfterOk is false and
    // the result is Accepted, so both halves of the returned condition fail.
    d.setSelectedFolder(parent);
    bool openAfterOk = false;
    const int result = execAnswered(d, [&] {
        click(&d, "bOk");
        openAfterOk = d.isVisible();
        click(&d, "bCancel");
    });
    return openAfterOk && result == QDialog::Rejected;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The selection is one object for the whole process, so values left by an earlier test are
        // cleared here, and this test's own values in TearDown.
        Selection::instance().reset();
        ASSERT_TRUE(tmp_.isValid());
    }
    void TearDown() override { Selection::instance().reset(); }

    QString path(const QString& rel) const { return tmp_.filePath(rel); }

    // Fills in what the report folder's name is built from. For example, "12345678", "2", "2024"
    // with cons set leads to the folder 12345678_2c_2024.
    static void chooseQuarterly(const QString& code, const QString& kv, const QString& god, bool cons)
    {
        Selection& s = Selection::instance();
        s.edrpou = code;
        s.reportType = vz::rtQuarter;
        s.qZvitKv = kv;
        s.qZvitGod = god;
        s.cons = cons;
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed with its contents when the fixture is destroyed.
    QTemporaryDir tmp_;
};

// ---- the three folder dialogs ----

struct FolderDialogCase {
    const char* name;
    // A factory rather than a dialog: the table below is filled during static initialisation, and
    // a QWidget cannot be built before the QApplication exists.
    std::function<std::unique_ptr<vz::FolderTreeDialog>()> make;
    QString label;
    // The caption differs between dialogs in letter case, "OK" against "Ok", and is compared
    // exactly.
    QString ok;
};

const FolderDialogCase FolderDialogs[] = {
    {"SetDir", [] { return std::make_unique<vz::TfSetDir>(); },
     u"Вкажіть місце, в якому буде створена папка зі звітом"_s, u"OK"_s},
    {"SetResultDir", [] { return std::make_unique<vz::TfSetResultDir>(); },
     u"Вкажіть папку, в яку буде збережено звіт"_s, u"Ok"_s},
    {"GetDir", [] { return std::make_unique<vz::TfGetDir>(); },
     u"Вкажіть директорію, в якій знаходиться звіт"_s, u"Ok"_s},
};

// Joins the fixture's temporary folder and clean selection with a parameter, so each TEST_P below
// runs once for every row of the table.
class FolderDialog : public DialogTest, public ::testing::WithParamInterface<FolderDialogCase> {};

TEST_P(FolderDialog, ShowsItsCaptionLabelTreeAndButtons)
{
    auto d = GetParam().make();
    EXPECT_EQ(d->windowTitle(), u"Вкажіть директорію"_s);
    auto* label = child<QLabel>(d.get(), "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), GetParam().label);
    auto* ok = child<QPushButton>(d.get(), "bOk");
    auto* cancel = child<QPushButton>(d.get(), "bCancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), GetParam().ok);
    EXPECT_EQ(cancel->text(), u"Відмінити"_s);
    auto* tree = child<QTreeView>(d.get(), "ShellTreeView1");
    ASSERT_NE(tree, nullptr);
    // The user's home is chosen and opened at first.
    EXPECT_EQ(d->selectedFolder(), QDir::cleanPath(QDir::homePath()));
    EXPECT_TRUE(tree->currentIndex().isValid());
}

TEST_P(FolderDialog, TreeShowsFoldersOnlyAndFollowsTheChosenFolder)
{
    ASSERT_TRUE(QDir().mkpath(path(u"a/b"_s)));
    vz::support::writeFile(path(u"a/file.txt"_s), "x");
    auto d = GetParam().make();
    d->setSelectedFolder(path(u"a/b"_s));
    EXPECT_EQ(d->selectedFolder(), path(u"a/b"_s));

    auto* tree = child<QTreeView>(d.get(), "ShellTreeView1");
    ASSERT_NE(tree, nullptr);
    // setSelectedFolder must move the tree's current row too, not just the stored path; the row's
    // text and its expanded parent show that it did.
    const QModelIndex current = tree->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), u"b"_s);
    // Every folder shows the style's folder icon.
    EXPECT_FALSE(current.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(tree->isExpanded(current.parent()));
    // QFileSystemModel reads folders in a background thread, so the row count is polled until it
    // settles instead of being compared once.
    QTRY_COMPARE(tree->model()->rowCount(current.parent()), 1); // "b", not file.txt

    // Picking another folder in the tree changes the choice.
    tree->setCurrentIndex(current.parent());
    EXPECT_EQ(d->selectedFolder(), path(u"a"_s));
}

TEST_P(FolderDialog, CancelAndTheCloseBoxLeaveResultDirUnchanged)
{
    // A value set beforehand shows that cancelling keeps the old choice, which an empty ResultDir
    // could not tell from clearing it.
    Selection::instance().ResultDir = u"/earlier/result"_s;
    chooseQuarterly(u"12345678"_s, u"2"_s, u"2024"_s, false);
    {
        auto d = GetParam().make();
        d->setSelectedFolder(tmp_.path());
        EXPECT_EQ(execAnswered(*d, [&] { click(d.get(), "bCancel"); }), QDialog::Rejected);
    }
    {
        // A fresh dialog is used for the close box, so nothing from the cancelled one can affect
        // the result.
        auto d = GetParam().make();
        d->setSelectedFolder(tmp_.path());
        EXPECT_EQ(execAnswered(*d, [&] { d->close(); }), QDialog::Rejected);
    }
    EXPECT_EQ(Selection::instance().ResultDir, u"/earlier/result"_s);
    EXPECT_TRUE(Selection::instance().WorkDir.isEmpty());
    // The selection would name 12345678_2_2024, so an empty listing proves that folder creation
    // waits for OK.
    EXPECT_EQ(entriesOf(tmp_.path()), QStringList());
}

TEST_P(FolderDialog, OpensWithADeepChosenFolderInView)
{
    // Many folders ahead of each level's own, so the tree is far taller than the dialog and fills
    // in above the chosen folder while the dialog opens.
    QString deep = tmp_.path();
    // Five levels with 40 siblings each plus the chain itself make 205 folders. Sibling names such
    // as 0_reports_07 start with "0_" so that they sort ahead of "reports", and also ahead of
    // "2024".
    for (const QString& level : {u"reports"_s, u"2024"_s, u"issuer"_s, u"quarter"_s, u"zvit"_s}) {
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(QDir().mkpath(deep + u"/0_%1_%2"_s.arg(level).arg(i, 2, 10, QChar(u'0'))));
        deep += u'/' + level;
        ASSERT_TRUE(QDir().mkpath(deep));
    }

    auto d = GetParam().make();
    d->setSelectedFolder(deep);
    auto* tree = child<QTreeView>(d.get(), "ShellTreeView1");
    ASSERT_NE(tree, nullptr);
    QString current;
    bool inView = false;
    bool expanded = false;
    // Position and expansion are read while the dialog is on screen and checked after it closes.
    // If the wait below times out, the macro returns from the lambda, execAnswered cancels the
    // dialog, and the initial false values make the checks fail.
    execAnswered(*d, [&] {
        // The tree's folders are read in the background: wait for the deep folder's siblings.
        QTRY_VERIFY(tree->currentIndex().isValid() && tree->model()->rowCount(tree->currentIndex().parent()) > 40);
        // Rows may still be arriving at higher levels and pushing the chosen one down, so the view
        // gets time to settle before it is measured.
        QTest::qWait(300);
        const QModelIndex index = tree->currentIndex();
        // The cast is valid only while the tree's model is the QFileSystemModel itself. With a
        // proxy model between them, the index would first have to be mapped to the source.
        current = static_cast<QFileSystemModel*>(tree->model())->filePath(index);
        inView = tree->visualRect(index).intersects(tree->viewport()->rect());
        expanded = tree->isExpanded(index.parent());
        click(d.get(), "bCancel");
    });
    EXPECT_EQ(current, deep);
    EXPECT_TRUE(inView);
    EXPECT_TRUE(expanded);
    EXPECT_EQ(d->selectedFolder(), deep);
}

// The case name becomes the last part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, FolderDialog, ::testing::ValuesIn(FolderDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, SetResultDirOkStoresTheChosenFolder)
{
    vz::TfSetResultDir d;
    d.setSelectedFolder(tmp_.path());
    EXPECT_EQ(execAnswered(d, [&] { click(&d, "bOk"); }), QDialog::Accepted);
    // The dialog stores a cleaned path, hence cleanPath on the expected side as well.
    EXPECT_EQ(Selection::instance().ResultDir, QDir::cleanPath(tmp_.path()));
}

TEST_F(DialogTest, GetDirOkHandsTheChosenFolderToTheCaller)
{
    ASSERT_TRUE(QDir().mkdir(path(u"report"_s)));
    vz::TfGetDir d;
    d.setSelectedFolder(path(u"report"_s));
    EXPECT_EQ(execAnswered(d, [&] { click(&d, "bOk"); }), QDialog::Accepted);
    EXPECT_EQ(d.selectedFolder(), path(u"report"_s));
    // This dialog gives its answer through selectedFolder() and leaves ResultDir in the shared
    // selection untouched.
    EXPECT_TRUE(Selection::instance().ResultDir.isEmpty());
}

// ---- the new-report folder ----

struct FolderNameCase {
    int reportType;
    const char* kv;
    const char* god; // quarterly year, or the annual one
    bool cons;
    // An empty string means that this report kind gets no folder name at all.
    const char* expected;
};

TEST(SetDirFolderName, FollowsTheReportKindAndPeriod)
{
    // The consolidated mark "c" follows the quarter, as in 12345678_2c_2024. Annual names leave
    // the quarter out even though kv is set, giving 12345678_2023.
    const FolderNameCase cases[] = {
        {vz::rtQuarter, "2", "2024", false, "12345678_2_2024"},
        {vz::rtQuarter, "2", "2024", true, "12345678_2c_2024"},
        {vz::rtAnnual, "2", "2023", false, "12345678_2023"},
        {vz::rtAnnual, "2", "2023", true, "12345678_2023"}, // the consolidated box is quarterly only
        {vz::rtOsoblyva, "2", "2024", false, ""},
        {vz::rtAuditor, "2", "2024", false, ""},
    };
    for (const FolderNameCase& c : cases) {
        Selection& s = Selection::instance();
        s.reset();
        s.edrpou = u"12345678"_s;
        s.reportType = c.reportType;
        s.qZvitKv = QString::fromLatin1(c.kv);
        s.cons = c.cons;
        // Each kind has its own year field. The other one is set to 1999, so a name built from the
        // wrong field would show that year and fail.
        if (c.reportType == vz::rtAnnual) {
            s.aZvitGod = QString::fromLatin1(c.god);
            s.qZvitGod = u"1999"_s;
        } else {
            s.qZvitGod = QString::fromLatin1(c.god);
            s.aZvitGod = u"1999"_s;
        }
        EXPECT_EQ(vz::TfSetDir::ReportFolderName(s), QString::fromLatin1(c.expected))
            << "type " << c.reportType << " cons " << c.cons;
    }
    // This is a plain TEST without the fixture, so it has to clear the shared selection itself for
    // the tests that follow.
    Selection::instance().reset();
}

TEST_F(DialogTest, SetDirCreatesTheReportFolderAndSetsWorkDir)
{
    chooseQuarterly(u"12345678"_s, u"2"_s, u"2024"_s, true);
    // Keeps message requests in a list instead of showing boxes. A real box would open its own
    // modal loop inside the click and hold the test there.
    vz::msg::Recorder boxes;
    vz::TfSetDir d;
    d.setSelectedFolder(tmp_.path());
    EXPECT_EQ(execAnswered(d, [&] { click(&d, "bOk"); }), QDialog::Accepted);
    EXPECT_EQ(Selection::instance().WorkDir, path(u"12345678_2c_2024"_s));
    EXPECT_TRUE(QFileInfo(path(u"12345678_2c_2024"_s)).isDir());
    EXPECT_TRUE(boxes.requests.isEmpty());
}

TEST_F(DialogTest, SetDirBacksUpAndEmptiesAnExistingReportFolder)
{
    Selection& s = Selection::instance();
    s.edrpou = u"12345678"_s;
    s.reportType = vz::rtAnnual;
    s.aZvitGod = u"2023"_s;
    const QString folder = path(u"12345678_2023"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // Table and memo names are written in both upper and lower case, so the choice of what to move
    // must not depend on the case of the suffix.
    vz::support::writeFile(folder + u"/Report.xml"_s, "<old/>");
    vz::support::writeFile(folder + u"/TITLIST.DBF"_s, "dbf");
    vz::support::writeFile(folder + u"/titlist.dbt"_s, "dbt");
    vz::support::writeFile(folder + u"/Zvit.rtf"_s, "{\\rtf1}");

    vz::msg::Recorder boxes;
    vz::TfSetDir d;
    d.setSelectedFolder(tmp_.path());
    EXPECT_EQ(execAnswered(d, [&] { click(&d, "bOk"); }), QDialog::Accepted);

    EXPECT_EQ(s.WorkDir, folder);
    // The report's xml, table and memo files are gone from the folder, while the rtf document
    // stays where it was.
    EXPECT_EQ(entriesOf(folder), (QStringList{u"Zvit.rtf"_s, u"backup"_s}));
    EXPECT_EQ(entriesOf(folder + u"/backup"_s),
              (QStringList{u"Report.xml"_s, u"TITLIST.DBF"_s, u"titlist.dbt"_s}));
    // The content is read back because a file of the right name in the backup could still be empty
    // or new.
    QFile old(folder + u"/backup/Report.xml"_s);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("<old/>"));
    EXPECT_TRUE(boxes.requests.isEmpty());
}

// Tables laid from the templates and never filled hold no report to keep.
TEST_F(DialogTest, SetDirEmptiesAFolderOfEmptyTablesWithoutReportXmlAndMakesNoBackup)
{
    chooseQuarterly(u"12345678"_s, u"2"_s, u"2024"_s, false);
    const QString folder = path(u"12345678_2_2024"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // A real table with one column and no rows. With no record in it and no Report.xml beside it,
    // the folder counts as holding no earlier report.
    vz::dbf::Table::create(vz::files::toPath(folder + u"/Titlist.dbf"_s), {{u"E_NAME"_s, 'C', 10, 0}});
    vz::support::writeFile(folder + u"/ReportNoRNOKPP.xml"_s, "x");

    vz::TfSetDir d;
    d.setSelectedFolder(tmp_.path());
    EXPECT_EQ(execAnswered(d, [&] { click(&d, "bOk"); }), QDialog::Accepted);
    // The table is removed and no backup folder appears. The xml file under a different name is
    // not taken for Report.xml and stays.
    EXPECT_EQ(entriesOf(folder), QStringList{u"ReportNoRNOKPP.xml"_s});
}

TEST_F(DialogTest, SetDirSaysSoWhenTheEarlierReportCannotBeBackedUpAndLeavesTheFolderAlone)
{
    chooseQuarterly(u"12345678"_s, u"2"_s, u"2024"_s, false);
    const QString folder = path(u"12345678_2_2024"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    vz::support::writeFile(folder + u"/Report.xml"_s, "<old/>");
    vz::support::writeFile(folder + u"/Titlist.dbf"_s, "dbf");
    // A file where the backup folder should be: no backup folder can be made, whoever runs this.
    vz::support::writeFile(folder + u"/backup"_s, "not a folder");

    vz::msg::Recorder boxes;
    vz::TfSetDir d;
    EXPECT_TRUE(okLeavesItOpen(d, tmp_.path()));
    // ASSERT stops the test here when the count is wrong, since the next lines index the first
    // request.
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, vz::msg::Kind::Error);
    EXPECT_EQ(boxes.requests[0].caption, u"Error"_s);
    EXPECT_EQ(boxes.requests[0].text, u"Не вдалося зберегти попередній звіт у папку "_s + folder
                                          + u"/backup. Папку звіту не змінено."_s);
    // A failed backup must come before any removal: both the xml and the table are still in place,
    // and the blocking file is unchanged in the listing.
    EXPECT_EQ(entriesOf(folder), (QStringList{u"Report.xml"_s, u"Titlist.dbf"_s, u"backup"_s}));
    QFile old(folder + u"/Report.xml"_s);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("<old/>"));
}

struct RefusedFolderCase {
    const char* name;
    // Goes into the selection as edrpou and so becomes the first part of the folder's name, path
    // separators included.
    QString code;
    QString kv;
    bool parentIsFile; // the chosen "folder" is a regular file, so nothing can be made in it
};

class SetDirRefuses : public DialogTest, public ::testing::WithParamInterface<RefusedFolderCase> {};

TEST_P(SetDirRefuses, ShowsTheMessageAndStaysOpen)
{
    const RefusedFolderCase& c = GetParam();
    chooseQuarterly(c.code, c.kv, u"2024"_s, false);
    QString parent = tmp_.path();
    if (c.parentIsFile) {
        parent = path(u"notAFolder"_s);
        vz::support::writeFile(parent, "x");
    }
    // The message shows the path as joined, not cleaned. A code of "../12345678" gives
    // parent/../12345678_2_2024, and a quarter of "2/x" gives parent/12345678_2/x_2024.
    const QString expectedPath = parent + u'/' + vz::TfSetDir::ReportFolderName(Selection::instance());

    vz::msg::Recorder boxes;
    vz::TfSetDir d;
    EXPECT_TRUE(okLeavesItOpen(d, parent));
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, vz::msg::Kind::Plain);
    EXPECT_EQ(boxes.requests[0].text, CannotCreate + expectedPath);
    // Nothing was made outside the chosen folder.
    EXPECT_EQ(entriesOf(tmp_.path()), c.parentIsFile ? QStringList{u"notAFolder"_s} : QStringList());
    // WorkDir is checked only for the cases where the name itself is refused; nothing is expected
    // of it when the parent is a file.
    if (!c.parentIsFile) {
        EXPECT_TRUE(Selection::instance().WorkDir.isEmpty());
    }
}

// One case fails because of the parent and two because the name holds a path separator. Such a
// name would otherwise place the folder above the chosen one or in a nested folder.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, SetDirRefuses,
    ::testing::Values(RefusedFolderCase{"ParentIsAFile", u"12345678"_s, u"2"_s, true},
                      RefusedFolderCase{"CodeClimbsOut", u"../12345678"_s, u"2"_s, false},
                      RefusedFolderCase{"QuarterHasASeparator", u"12345678"_s, u"2/x"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the issuer kind ----

TEST_F(DialogTest, SetEmitentFormOffersTheFourIssuerKinds)
{
    vz::TSetEmitentForm f;
    EXPECT_EQ(f.windowTitle(), u"Оберить тип емітента"_s);
    auto* group = child<vz::RadioGroup>(&f, "rgAE_type");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), u"Емітент"_s);
    const QStringList items{u"ПАТ, банк"_s, u"ПрАТ, щодо інших ЦП не здійcнено ПП"_s,
                            u"ПрАТ/ТОВ, щодо інших ЦП здійcнено ПП"_s,
                            u"ТОВ, щодо ЦП не здійcнено ПП"_s};
    EXPECT_EQ(group->items(), items);
    // Items 1 to 3 spell "здійcнено" with a Latin c.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(group->items()[i].contains(QString::fromUtf8("\xd0\xb7\xd0\xb4\xd1\x96\xd0\xb9"
                                                                 "c\xd0\xbd\xd0\xb5\xd0\xbd\xd0\xbe")))
            << i;
    for (int i = 0; i < 4; ++i) {
        // The group names its buttons after itself plus the index, for example rgAE_type_2, and
        // the click tests rely on this to find them.
        const QByteArray name = "rgAE_type_" + QByteArray::number(i);
        auto* b = child<QRadioButton>(&f, name.constData());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), items[i]);
    }
    // The form starts with its first kind chosen, unlike a bare RadioGroup, which starts at -1.
    EXPECT_EQ(f.itemIndex(), 0);
    EXPECT_EQ(child<QPushButton>(&f, "btnOk")->text(), u"OK"_s);
    EXPECT_EQ(child<QPushButton>(&f, "btnCancel")->text(), u"Відмінити"_s);
}

TEST_F(DialogTest, SetEmitentFormReturnsTheChosenKindOnOk)
{
    vz::TSetEmitentForm f;
    EXPECT_EQ(execAnswered(f, [&] {
                  click(&f, "rgAE_type_2");
                  click(&f, "btnOk");
              }),
              QDialog::Accepted);
    // The caller reads the choice after exec() has returned, so the index must outlast the closing
    // of the dialog.
    EXPECT_EQ(f.itemIndex(), 2);

    vz::TSetEmitentForm g;
    // The index can also be preset from code, and Cancel still reports Rejected whatever was
    // chosen.
    g.setItemIndex(3);
    EXPECT_EQ(g.itemIndex(), 3);
    EXPECT_EQ(execAnswered(g, [&] { click(&g, "btnCancel"); }), QDialog::Rejected);
}

TEST(RadioGroup, KeepsOneCheckedItemAndTellsOfChanges)
{
    vz::RadioGroup g(u"rgTest"_s, u"Title"_s, {u"a"_s, u"b"_s, u"c"_s});
    // Attached before the first change, so the count below covers each of the three that follow.
    QSignalSpy changed(&g, &vz::RadioGroup::itemIndexChanged);
    EXPECT_EQ(g.itemIndex(), -1);
    g.setItemIndex(1);
    EXPECT_EQ(g.itemIndex(), 1);
    g.show();
    QTest::mouseClick(g.button(2), Qt::LeftButton);
    EXPECT_EQ(g.itemIndex(), 2);
    EXPECT_FALSE(g.button(1)->isChecked());
    // A user cannot uncheck an exclusive radio button by clicking it, so clearing the choice is
    // possible only from code, with -1.
    g.setItemIndex(-1);
    EXPECT_EQ(g.itemIndex(), -1);
    // One signal per change of index: set to 1, clicked to 2, cleared to -1. The click unchecks
    // one button and checks another, yet must be reported once.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    EXPECT_EQ(changed[1][0].toInt(), 2);
    EXPECT_EQ(changed[2][0].toInt(), -1);

    g.setItems({u"x"_s, u"y"_s});
    EXPECT_EQ(g.items(), (QStringList{u"x"_s, u"y"_s}));
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_EQ(g.findChild<QRadioButton*>(u"rgTest_1"_s)->text(), u"y"_s);
    // The third button has to be gone at once. One that stayed a child of the group while awaiting
    // deletion would still be found under its old name.
    EXPECT_EQ(g.findChild<QRadioButton*>(u"rgTest_2"_s), nullptr);
}

// ---- the progress window ----

TEST(ProgressWindow, StepsToItsMaximumWithoutBlocking)
{
    vz::TfProgressBar p;
    p.setCaption(u"Виконується збереження даних"_s);
    p.show();
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.isModal());
    EXPECT_EQ(p.windowTitle(), u"Виконується збереження даних"_s);
    auto* bar = p.findChild<QProgressBar*>(u"ProgressBar1"_s);
    ASSERT_NE(bar, nullptr);

    p.setMax(5);
    // Setting the maximum also puts the position back to zero, which the second run below relies
    // on to reuse the same window.
    EXPECT_EQ(p.position(), 0);
    for (int i = 1; i <= 5; ++i) {
        p.stepIt();
        EXPECT_EQ(p.position(), i);
        EXPECT_EQ(bar->value(), i);
    }
    p.stepIt(); // past the end it stays full
    EXPECT_EQ(p.position(), 5);
    EXPECT_EQ(bar->maximum(), 5);

    // A new run starts from the beginning.
    p.setCaption(u"Виконується завантаження даних"_s);
    p.setMax(3);
    EXPECT_EQ(p.position(), 0);
    p.stepIt();
    EXPECT_EQ(p.position(), 1);
    EXPECT_EQ(p.windowTitle(), u"Виконується завантаження даних"_s);
    p.close();
}

// Qt lists hidden top-level widgets as well, so the visibility test is what makes an empty result
// mean that nothing is on screen.
QList<vz::TfProgressBar*> shownProgressWindows()
{
    QList<vz::TfProgressBar*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<vz::TfProgressBar*>(w); p && p->isVisible())
            out << p;
    return out;
}

TEST(ProgressWindow, ARunInsideAnotherAddsItsStepsToTheWindowShownAndEndsWithIt)
{
    // While this guard lives, a window appears as soon as a run starts, which the size check right
    // after the outer constructor needs. Under the default wait none would be up yet.
    const vz::support::ProgressShownAtOnce atOnce;
    const auto shown = shownProgressWindows;
    vz::ProgressRun::step(); // no run: nothing to step, nothing shown
    EXPECT_TRUE(shown().isEmpty());
    {
        vz::ProgressRun outer(u"Виконується завантаження даних"_s, 2);
        ASSERT_EQ(shown().size(), 1);
        vz::TfProgressBar* window = shown().first();
        EXPECT_EQ(window->windowTitle(), u"Виконується завантаження даних"_s);
        vz::ProgressRun::step();
        {
            // The inner run opens no window of its own and leaves the outer caption alone. It only
            // raises the maximum, from 2 to 2 + 3 = 5.
            vz::ProgressRun inner(u"Виконується збереження даних"_s, 3);
            EXPECT_EQ(shown(), QList<vz::TfProgressBar*>{window});
            EXPECT_EQ(window->windowTitle(), u"Виконується завантаження даних"_s);
            EXPECT_EQ(window->max(), 5);
            for (int i = 0; i < 3; ++i)
                vz::ProgressRun::step();
        }
        // One outer step and three inner ones make 4, so the end of the inner run neither resets
        // nor closes the window.
        EXPECT_EQ(window->position(), 4);
        vz::ProgressRun::step();
        EXPECT_EQ(window->position(), 5);
    }
    // The window goes away with the outer run, when its scope ends.
    EXPECT_TRUE(shown().isEmpty());
    // The finished run must leave nothing behind that a late step could still reach.
    vz::ProgressRun::step();
}

// A command done within the wait shows no window at all; one that lasts shows it at the first step
// past the wait, with its caption, the steps before counted, and a run inside it adds to it.
TEST(ProgressWindow, ShowsOnlyOnceTheRunHasLastedItsWait)
{
    // The wait is a setting of the whole process, so this also notices an earlier test that
    // changed it and did not put it back.
    EXPECT_EQ(vz::ProgressRun::showAfter(), vz::ProgressRun::DefaultShowAfter);
    {
        // Fifty steps in a tight loop end well inside the default wait, so the run finishes
        // without a window.
        vz::ProgressRun quick(u"Виконується збереження даних"_s, 50);
        for (int i = 0; i < 50; ++i)
            vz::ProgressRun::step();
        EXPECT_TRUE(shownProgressWindows().isEmpty());
    }
    // Saved because the shorter wait would otherwise stay in force for later tests in the same
    // process.
    const int was = vz::ProgressRun::showAfter();
    vz::ProgressRun::setShowAfter(60);
    {
        vz::ProgressRun slow(u"Виконується завантаження даних"_s, 4);
        vz::ProgressRun::step();
        EXPECT_TRUE(shownProgressWindows().isEmpty());
        // 80 ms is longer than the wait of 60, and events are processed meanwhile. A window opened
        // by a timer would therefore appear here, but only a step may open it.
        QTest::qWait(80);
        EXPECT_TRUE(shownProgressWindows().isEmpty()) << "shown without a step";
        {
            // The first step past the wait is made by the inner run, yet the window it brings up
            // belongs to the outer one and carries its caption.
            vz::ProgressRun inner(u"Виконується збереження даних"_s, 2);
            vz::ProgressRun::step();
        }
        const QList<vz::TfProgressBar*> shown = shownProgressWindows();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), u"Виконується завантаження даних"_s);
        // The maximum is 4 + 2 = 6. The position is 2: the outer step made before the window
        // existed plus the single inner step.
        EXPECT_EQ(shown.first()->max(), 6);
        EXPECT_EQ(shown.first()->position(), 2);
    }
    vz::ProgressRun::setShowAfter(was);
    EXPECT_TRUE(shownProgressWindows().isEmpty());
}

// A run of many quick steps paints its first step and few after it, and shows its last step once
// the program waits again; a step after a pause is painted at once.
TEST(ProgressWindow, PaintsAQuickRunAtItsFirstAndLastStepAndSeldomBetween)
{
    // A local class cannot carry Q_OBJECT, but overriding the virtual eventFilter does not need
    // it.
    struct PaintedValues : QObject {
        QProgressBar* bar = nullptr;
        QList<int> values;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o == bar && e->type() == QEvent::Paint)
                values << bar->value();
            // False lets the event go on to the bar, so watching the painting does not stop it.
            return false;
        }
    } painted;
    // Declared after the filter object, so the window and its bar are destroyed first and the
    // filter outlives what it watches.
    vz::TfProgressBar p;
    p.show();
    painted.bar = p.findChild<QProgressBar*>(u"ProgressBar1"_s);
    ASSERT_NE(painted.bar, nullptr);
    painted.bar->installEventFilter(&painted);

    p.setMax(2000);
    // The loop does not return to the event loop, so paints recorded during it were made from
    // within stepIt().
    for (int i = 0; i < 2000; ++i)
        p.stepIt();
    ASSERT_GE(painted.values.size(), 1);
    EXPECT_EQ(painted.values.first(), 1);
    // A bar moved on a visible pixel repaints itself at once unless held back.
    EXPECT_LT(painted.values.size(), 20) << "painted at nearly every step";
    // A short return to the event loop lets the held-back repaint run, and that one must show the
    // final value.
    QTest::qWait(10);
    EXPECT_EQ(painted.values.last(), 2000);

    p.setMax(10);
    // Cleared after setMax, so values painted for the first run do not count in the second.
    painted.values.clear();
    p.stepIt();
    // Waits 20 ms beyond the interval, so the second step is no longer held back and must be
    // painted within the call.
    QTest::qWait(vz::TfProgressBar::RepaintInterval + 20);
    p.stepIt();
    // The same value may be painted more than once, for instance while waiting. Dropping adjacent
    // repeats turns 1, 1, 2 into 1, 2 and leaves just the order of values to compare.
    painted.values.erase(std::unique(painted.values.begin(), painted.values.end()), painted.values.end());
    EXPECT_EQ(painted.values, (QList<int>{1, 2}));
    p.close();
}

} // namespace
