// The attached external documents: the list windows TfExtpartsQ and TfExtparts and their
// document dialogs, driven through their widgets over a report folder laid from the templates.

#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/contents/uExtparts.h"
#include "framework/contents/uExtpartsFile.h"
#include "platform/Catalog.h"
#include "platform/Crc32.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

// Runs one set of tests for both twins, quarterly and annual, over the widgets and the cached
// dataset behind them. For each test the fixture lays template tables in a temporary folder,
// points the twin's module at it and has a keyed window read them; the test then seeds rows or
// clicks, and compares the dataset, the written tables or the XML. A modal dialog holds up the
// click that opens it, so the steps inside it are queued on a timer before that click. The file
// chooser and the program folder outlive a test, so the fixture clears both afterwards. A second
// suite covers the OK button's checks on quarterly rows.
const QString Edrpou = u"12345678"_s;

// Drives the document dialog once it is shown modally. Made before the click that shows the
// dialog; by the end of its scope the dialog must have been shown and closed, so a broken test
// neither hangs nor leaves its driver to a later test.
class DialogDriver final {
public:
    // Starts a zero-interval timer, which fires once an event loop runs. The click on the window
    // then enters the dialog's own loop, and that loop calls run() while the click is still
    // waiting.
    explicit DialogDriver(std::function<void(TExtpartsFileForm&)> drive) : drive_(std::move(drive))
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { run(); });
        timer_.start();
    }
    ~DialogDriver()
    {
        timer_.stop();
        // A non-fatal check is needed here: a fatal one returns from the function with a value,
        // which a destructor does not allow.
        EXPECT_TRUE(ran_) << "no document dialog was shown";
    }

private:
    void run()
    {
        // The cast gives null both when nothing is modal and when some other modal widget is in
        // front. As the timer fires once, there is no second try, and the destructor then reports
        // the missing dialog.
        auto* d = qobject_cast<TExtpartsFileForm*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Set before the steps run, so steps that stop early on a fatal check still count as a
        // dialog shown.
        ran_ = true;
        drive_(*d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the document dialog was left open";
            // Without this the dialog's modal loop would go on and the click that opened it would
            // never return. The pointer is still good, since run() is called from inside that
            // loop.
            d->reject();
        }
    }

    std::function<void(TExtpartsFileForm&)> drive_;
    QTimer timer_;
    bool ran_ = false;
};

template <class W>
W* child(QWidget& parent, const QString& name)
{
    return support::childOf<W>(&parent, name);
}

void click(QWidget& parent, const QString& button)
{
    support::clickButton(&parent, button);
}

// Finds the field as a plain QWidget, so the same helper serves line edits and multi-line editors.
// A missing field ends this helper, not the test that called it.
void typeInto(QWidget& parent, const QString& field, const QString& text)
{
    QWidget* w = parent.findChild<QWidget*>(field);
    ASSERT_NE(w, nullptr) << field.toStdString();
    support::typeText(w, text);
}

// Tries a line edit first and a multi-line editor second, because URL is the former and OPYS the
// latter. An unknown name records a failure and gives an empty text.
QString shown(QWidget& parent, const QString& field)
{
    if (auto* e = parent.findChild<QLineEdit*>(field))
        return e->text();
    if (auto* m = parent.findChild<QPlainTextEdit*>(field))
        return m->toPlainText();
    ADD_FAILURE() << "no editor " << field.toStdString();
    return {};
}

// The columns a test chooses for a seeded row; seed() derives the number, size and checksum from
// the row's position.
struct Doc {
    QString name;
    QString url;
    QString opys;
};

// One report of one twin: templates laid into a folder, the module pointed at it, the window
// keyed and read.
class ExtpartsReport : public ::testing::TestWithParam<ExtpartsTwin> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, but TearDown still runs, so it must cope
        // with a window and modules that were not made yet.
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        report = dir.filePath(u"report"_s);
        result = dir.filePath(u"result"_s);
        QDir().mkpath(report);
        QDir().mkpath(result);
        // The tables must be in place before the module opens the folder and the window reads it.
        // The template's Extparts table has no rows, so a test starts with an empty dataset.
        catalog::copyTemplates(VZ_PROGRAM_DIR, templates(), files::toPath(report));
        module().openReportFolder(files::toPath(report));
        window = makeWindow();
        ASSERT_TRUE(window->ReadFromTable());
    }
    void TearDown() override
    {
        // The chooser belongs to the class, not to one dialog. Left set, it would hand a later
        // test a path into this test's deleted folder.
        TExtpartsFileForm::setFileChooser({});
        // The window goes before the modules, because it works on a dataset that they own.
        window.reset();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    bool annual() const { return GetParam() == ExtpartsTwin::Annual; }
    QString templates() const { return annual() ? u"Annual/854"_s : u"Quarter/854"_s; }
    // Goes through the twin's spec, while ds() asks ExtpartsDataSet; the first test checks that
    // both ways lead to the same dataset object.
    ReportDataModule& module() const { return extpartsTwin(GetParam()).module(); }
    data::DataSet& ds() const { return ExtpartsDataSet(GetParam()); }

    // Builds the window class of the twin and gives it its key: code and year for the annual one,
    // and quarter 3 besides for the quarterly one. The table-writing test expects these same
    // values in the key columns.
    std::unique_ptr<TExtpartsForm> makeWindow() const
    {
        std::unique_ptr<TExtpartsForm> w;
        if (annual()) {
            w = std::make_unique<TfExtparts>();
            w->SetAnnualKey(Edrpou, 2024);
        } else {
            w = std::make_unique<TfExtpartsQ>();
            w->SetKey(Edrpou, 2024, 3);
        }
        return w;
    }

    // Writes beside the report and result folders, not into them, so a chosen document never mixes
    // with the tables. The full path returned is what the chooser hands to the dialog.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }

    // Waits until the window is really on screen, since clicks and cell rectangles depend on a
    // finished layout.
    void showWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Rows as the cache holds them, without the dialog.
    void seed(const QList<Doc>& docs)
    {
        for (const Doc& d : docs) {
            // Counted before the append, so numbering starts at 1: the first row gets NN 1, size
            // 100 and checksum 0000ABC1, the second 2, 200 and 0000ABC2. The checksum has eight
            // digits while n is below ten.
            const int n = ds().recordCount() + 1;
            ds().append();
            ds().setValue(u"NN"_s, n);
            ds().setValue(u"FILENAME"_s, d.name);
            ds().setValue(u"FILESIZE"_s, 100 * n);
            ds().setValue(u"CRC32"_s, u"0000ABC%1"_s.arg(n));
            ds().setValue(u"URL"_s, d.url);
            ds().setValue(u"OPYS"_s, d.opys);
            ds().post();
        }
        // Leaves the cursor on the first row, so a test that edits without moving works on row 1.
        ds().first();
    }

    // "nn:FILENAME" of every row, in dataset order.
    QStringList rows() const
    {
        QStringList out;
        // Walking the rows moves the cursor the window shares, so the position is kept and
        // restored. With no current record there is nothing to go back to.
        const int at = ds().recNo();
        for (ds().first(); !ds().eof(); ds().next())
            out << u"%1:%2"_s.arg(ds().value(u"NN"_s).toInt()).arg(ds().value(u"FILENAME"_s).toString());
        if (at > 0)
            ds().setRecNo(at);
        return out;
    }

    // Members are destroyed in reverse order, so the folder outlives the modules and the window
    // that use its tables.
    QTemporaryDir dir;
    QString report;
    QString result;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<TExtpartsForm> window;
};

INSTANTIATE_TEST_SUITE_P(Twins, ExtpartsReport, ::testing::Values(ExtpartsTwin::Quarterly, ExtpartsTwin::Annual),
                         [](const auto& info) {
                             // Names the runs by twin, so a failure reads Quarterly or Annual
                             // instead of 0 or 1.
                             return std::string(info.param == ExtpartsTwin::Quarterly ? "Quarterly" : "Annual");
                         });

TEST_P(ExtpartsReport, TheTwinsDifferInTheirModuleClassesAndWriter)
{
    const ExtpartsTwinSpec& spec = extpartsTwin(GetParam());
    // Compares addresses: the dataset must be the very same object, not one with equal rows.
    EXPECT_EQ(&ds(), module().ds(u"adodsExtparts"_s));
    if (annual()) {
        EXPECT_EQ(&module(), static_cast<ReportDataModule*>(&dmAnnual()));
        EXPECT_EQ(&ds(), dmAnnual().adodsExtparts);
        EXPECT_STREQ(spec.listClass, "TfExtparts");
        EXPECT_STREQ(spec.fileClass, "TfExtpartsFile");
        // The writer is a function pointer, so this checks which function the twin would call
        // without calling it.
        EXPECT_EQ(spec.writer, &WriteDataSetToTable);
    } else {
        EXPECT_EQ(&module(), static_cast<ReportDataModule*>(&dmQuarter()));
        EXPECT_EQ(&ds(), dmQuarter().adodsExtparts);
        EXPECT_STREQ(spec.listClass, "TfExtpartsQ");
        EXPECT_STREQ(spec.fileClass, "TfExtpartsQFile");
        EXPECT_EQ(spec.writer, &WriteDataSetToTableQ);
    }
    EXPECT_EQ(window->objectName(), QString::fromLatin1(spec.listClass));
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), nullptr));
    EXPECT_EQ(dialog->objectName(), QString::fromLatin1(spec.fileClass));
    EXPECT_EQ(dialog->twin(), GetParam());
}

TEST_P(ExtpartsReport, WindowsCarryTheirCaptionsLabelsAndButtons)
{
    showWindow();
    EXPECT_EQ(window->windowTitle(), u"Перелік зовнішніх документів, які є у публічному доступі"_s);
    EXPECT_EQ(child<QPushButton>(*window, u"btnAdd"_s)->text(), u"Додати"_s);
    EXPECT_EQ(child<QPushButton>(*window, u"btnEdit"_s)->text(), u"Редагувати"_s);
    EXPECT_EQ(child<QPushButton>(*window, u"btnDelete"_s)->text(), u"Видалити"_s);
    auto* grid = child<QTableView>(*window, u"dbgrdhRozm_cp"_s);
    ASSERT_NE(grid, nullptr);
    // With cell editing off, a double click is free to open the document dialog instead of an
    // editor in the cell.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), u"№ з/п"_s);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Ім'я файлу"_s);
    EXPECT_TRUE(child<QPlainTextEdit>(*window, u"OPYS"_s)->isReadOnly());

    // The dialog edits the current row, so a new one is begun for it and cancelled at the end.
    ds().append();
    // The dialog has both a parent and a unique_ptr. The pointer deletes it at the end of the
    // test, before the window goes, and Qt then takes it off the parent's list, so it is deleted
    // once.
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), window.get()));
    EXPECT_EQ(dialog->windowTitle(), u"Зовнішній документ, який є у публічному доступі"_s);
    EXPECT_EQ(child<QPushButton>(*dialog, u"btnGetFile"_s)->text(), u"Вибрати файл"_s);
    EXPECT_EQ(child<QPushButton>(*dialog, u"btnOK"_s)->text(), u"ОК"_s);
    EXPECT_EQ(child<QPushButton>(*dialog, u"btnCancel"_s)->text(), u"Відміна"_s);
    for (const char* f : {"FILENAME", "FILESIZE", "CRC32"})
        EXPECT_TRUE(child<QLineEdit>(*dialog, QString::fromLatin1(f))->isReadOnly()) << f;
    EXPECT_FALSE(child<QLineEdit>(*dialog, u"URL"_s)->isReadOnly());
    EXPECT_FALSE(child<QPlainTextEdit>(*dialog, u"OPYS"_s)->isReadOnly());
    QStringList labels;
    // Labels are matched by text alone, so their order and any further labels do not matter.
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        labels << l->text();
    for (const QString& t : {u"Ім'я файлу:"_s, u"Розмір файлу:"_s, u"байт"_s, u"Контрольна сума файлу:"_s,
                             u"Примітки (опис документа):"_s})
        EXPECT_TRUE(labels.contains(t)) << t.toStdString();
    ds().cancel();
}

TEST_P(ExtpartsReport, AddingThroughTheDialogStoresTheChosenFileAndPostsTheRow)
{
    showWindow();
    EXPECT_FALSE(child<QPushButton>(*window, u"btnEdit"_s)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*window, u"btnDelete"_s)->isEnabled());

    // These nine digits are the usual check input for CRC-32, whose known result is CBF43926; the
    // size is 9 bytes.
    const QString chosen = file(u"Звіт 2024.pdf"_s, "123456789");
    // Answers at once in place of a file selection window, which the driver could not operate.
    TExtpartsFileForm::setFileChooser([chosen](QWidget*) { return chosen; });
    DialogDriver addFirst([](TExtpartsFileForm& d) {
        click(d, u"btnGetFile"_s);
        EXPECT_EQ(shown(d, u"FILENAME"_s), u"Звіт 2024.pdf"_s);
        EXPECT_EQ(shown(d, u"FILESIZE"_s), u"9"_s);
        EXPECT_EQ(shown(d, u"CRC32"_s), u"CBF43926"_s);
        typeInto(d, u"URL"_s, u"https://example.com/zvit.pdf"_s);
        typeInto(d, u"OPYS"_s, u"Річний звіт емітента"_s);
        click(d, u"btnOK"_s);
    });
    // Returns after the dialog has closed, so the checks below see the posted row.
    click(*window, u"btnAdd"_s);

    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().state(), data::DataSet::State::Browse);
    EXPECT_EQ(ds().value(u"NN"_s).toInt(), 1);
    EXPECT_EQ(ds().value(u"FILENAME"_s).toString(), u"Звіт 2024.pdf"_s);
    EXPECT_EQ(ds().value(u"FILESIZE"_s).toLongLong(), 9);
    EXPECT_EQ(ds().value(u"CRC32"_s).toString(), u"CBF43926"_s);
    EXPECT_EQ(ds().value(u"URL"_s).toString(), u"https://example.com/zvit.pdf"_s);
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Річний звіт емітента"_s);
    EXPECT_TRUE(child<QPushButton>(*window, u"btnEdit"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*window, u"btnDelete"_s)->isEnabled());
    EXPECT_EQ(shown(*window, u"OPYS"_s), u"Річний звіт емітента"_s);

    // The next one takes the next position.
    DialogDriver addSecond([](TExtpartsFileForm& d) {
        click(d, u"btnGetFile"_s);
        typeInto(d, u"URL"_s, u"http://example.com/2"_s);
        typeInto(d, u"OPYS"_s, u"Другий"_s);
        click(d, u"btnOK"_s);
    });
    click(*window, u"btnAdd"_s);
    // The chooser gave the same file twice. Both rows stay, told apart by their numbers, so a
    // repeated name is allowed.
    EXPECT_EQ(rows(), (QStringList{u"1:Звіт 2024.pdf"_s, u"2:Звіт 2024.pdf"_s}));
}

TEST_P(ExtpartsReport, CancellingTheDialogDiscardsANewRowAndKeepsAnEditedOne)
{
    seed({{u"a.pdf"_s, u"http://a"_s, u"Перший"_s}});
    showWindow();

    DialogDriver cancelAdd([](TExtpartsFileForm& d) {
        typeInto(d, u"OPYS"_s, u"не збережеться"_s);
        click(d, u"btnCancel"_s);
    });
    click(*window, u"btnAdd"_s);
    // The appended row is gone and the cursor is back on the seeded one, which the edit below
    // relies on.
    EXPECT_EQ(rows(), QStringList{u"1:a.pdf"_s});

    DialogDriver cancelEdit([](TExtpartsFileForm& d) {
        EXPECT_EQ(shown(d, u"OPYS"_s), u"Перший"_s);
        typeInto(d, u"OPYS"_s, u" змінений"_s);
        click(d, u"btnCancel"_s);
    });
    click(*window, u"btnEdit"_s);
    // Browse state with the old text shows that the edit was dropped, not left open or posted.
    EXPECT_EQ(ds().state(), data::DataSet::State::Browse);
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Перший"_s);
}

TEST_P(ExtpartsReport, ADoubleClickOnTheGridEditsTheCurrentRow)
{
    seed({{u"a.pdf"_s, u"http://a"_s, u"Перший"_s}, {u"b.pdf"_s, u"http://b"_s, u"Другий"_s}});
    showWindow();
    auto* grid = child<QTableView>(*window, u"dbgrdhRozm_cp"_s);
    ASSERT_NE(grid, nullptr);
    const QModelIndex second = grid->model()->index(1, 1);
    // Moving the grid's current cell must move the dataset's cursor too, because the dialog edits
    // the dataset's current row.
    grid->setCurrentIndex(second);
    EXPECT_EQ(ds().recNo(), 2);

    // A double click as a user makes it: the first press, then the double click.
    const QPoint at = grid->visualRect(second).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // Made after the single click on purpose: if that click ran the event loop, the one-shot timer
    // would fire with no dialog up and be spent.
    DialogDriver editSecond([](TExtpartsFileForm& d) {
        EXPECT_EQ(shown(d, u"FILENAME"_s), u"b.pdf"_s);
        QWidget* url = d.findChild<QLineEdit*>(u"URL"_s);
        ASSERT_NE(url, nullptr);
        QTest::keyClick(url, Qt::Key_End);
        support::typeText(url, u"/new"_s);
        click(d, u"btnOK"_s);
    });
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);

    EXPECT_EQ(ds().recNo(), 2);
    EXPECT_EQ(ds().value(u"URL"_s).toString(), u"http://b/new"_s);
    EXPECT_EQ(ds().state(), data::DataSet::State::Browse);
}

TEST_P(ExtpartsReport, DeletingTheSecondOfFourRenumbersTheRest)
{
    seed({{u"a"_s, u"http://a"_s, u"1"_s}, {u"b"_s, u"http://b"_s, u"2"_s}, {u"c"_s, u"http://c"_s, u"3"_s},
          {u"d"_s, u"http://d"_s, u"4"_s}});
    showWindow();
    // Places the cursor on b. Once it is deleted, c moves from 3 to 2 and d from 4 to 3, so the
    // numbers stay without a gap.
    ds().setRecNo(2);
    click(*window, u"btnDelete"_s);
    EXPECT_EQ(rows(), (QStringList{u"1:a"_s, u"2:c"_s, u"3:d"_s}));

    // Deleting all of them leaves nothing to edit or delete.
    for (int i = 0; i < 3; ++i)
        click(*window, u"btnDelete"_s);
    // Three clicks empty the three rows, so after each deletion the cursor must stand on a
    // remaining row and the button must stay usable.
    EXPECT_EQ(ds().recordCount(), 0);
    EXPECT_FALSE(child<QPushButton>(*window, u"btnEdit"_s)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*window, u"btnDelete"_s)->isEnabled());
}

TEST_P(ExtpartsReport, ShowingTheWindowEnablesEditAndDeleteOnlyWithDocuments)
{
    // Seeded before the window is shown, so the buttons must be right from the start and not
    // merely after an addition.
    seed({{u"a"_s, u"http://a"_s, u"1"_s}});
    showWindow();
    EXPECT_TRUE(child<QPushButton>(*window, u"btnEdit"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*window, u"btnDelete"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*window, u"btnAdd"_s)->isEnabled());
}

TEST_P(ExtpartsReport, AnEmptyFileHasSizeZeroAndAChecksumOfEightZeros)
{
    const QString empty = file(u"empty.txt"_s, QByteArray());
    // CRC-32 over no bytes is 0.
    EXPECT_EQ(CRC32OfFile(empty), 0u);
    ds().append();
    // The dialog is never shown and its handler is called directly, so no driver is needed.
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), nullptr));
    TExtpartsFileForm::setFileChooser([empty](QWidget*) { return empty; });
    dialog->btnGetFileClick();
    EXPECT_EQ(ds().value(u"FILESIZE"_s).toLongLong(), 0);
    // A null value also converts to 0, so the line above could not tell a stored zero from a size
    // never set.
    EXPECT_FALSE(ds().value(u"FILESIZE"_s).isNull());
    EXPECT_EQ(ds().value(u"CRC32"_s).toString(), u"00000000"_s);
    EXPECT_EQ(shown(*dialog, u"CRC32"_s), u"00000000"_s);
    EXPECT_EQ(shown(*dialog, u"FILESIZE"_s), u"0"_s);
    EXPECT_EQ(ds().value(u"FILENAME"_s).toString(), u"empty.txt"_s);
    ds().cancel();
}

TEST_P(ExtpartsReport, AChecksumWithLeadingZerosKeepsThemInEightDigits)
{
    // Contents whose checksum is below 10000000 hexadecimal.
    QByteArray bytes;
    // Tries the texts "0", "1", "2" and so on until the checksum's top hexadecimal digit is zero.
    // That holds for about one checksum in sixteen, so the search is short.
    for (int i = 0;; ++i) {
        bytes = QByteArray::number(i);
        if (crc32(bytes) < 0x10000000u)
            break;
    }
    const QString path = file(u"zeros.bin"_s, bytes);
    ds().append();
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), nullptr));
    dialog->SetFile(path);
    const QString crc = ds().value(u"CRC32"_s).toString();
    EXPECT_EQ(crc.size(), 8);
    EXPECT_TRUE(crc.startsWith(u'0')) << crc.toStdString();
    // Builds the expected text independently: upper-case hexadecimal, filled with zeros on the
    // left. A value of F4326 would give 000F4326.
    EXPECT_EQ(crc, QString::number(crc32(bytes), 16).toUpper().rightJustified(8, u'0'));
    ds().cancel();
}

TEST_P(ExtpartsReport, ChoosingNothingOrAMissingFileLeavesTheRowAsItWas)
{
    seed({{u"a.pdf"_s, u"http://a"_s, u"1"_s}});
    ds().edit();
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), nullptr));
    // An empty path stands for a chooser closed without a choice.
    TExtpartsFileForm::setFileChooser([](QWidget*) { return QString(); });
    dialog->btnGetFileClick();
    dialog->SetFile(dir.filePath(u"missing.pdf"_s));
    dialog->SetFile(dir.path()); // a folder is no file
    // Checked once after all three attempts, since any of them storing something would show here;
    // 100 is the size seed() gave row 1.
    EXPECT_EQ(ds().value(u"FILENAME"_s).toString(), u"a.pdf"_s);
    EXPECT_EQ(ds().value(u"FILESIZE"_s).toLongLong(), 100);
    ds().cancel();
}

TEST_P(ExtpartsReport, AFileThatCannotBeReadRaisesTheFileErrorAndLeavesTheRowAsItWas)
{
    // Reading this process's memory at offset 0 always fails, though the file is there.
    const QString unreadable = u"/proc/self/mem"_s;
    if (!QFileInfo(unreadable).isFile())
        GTEST_SKIP() << "no /proc here";
    seed({{u"a.pdf"_s, u"http://a"_s, u"1"_s}});
    ds().edit();
    const std::unique_ptr<TExtpartsFileForm> dialog(makeExtpartsFileForm(GetParam(), nullptr));
    TExtpartsFileForm::setFileChooser([unreadable](QWidget*) { return unreadable; });
    // The error must reach the caller. For the fields below to keep their values, a failed read
    // must leave no half-stored mix of new name and old checksum.
    EXPECT_THROW(dialog->btnGetFileClick(), PlatformError);
    EXPECT_EQ(ds().value(u"FILENAME"_s).toString(), u"a.pdf"_s);
    EXPECT_EQ(ds().value(u"FILESIZE"_s).toLongLong(), 100);
    EXPECT_EQ(ds().value(u"CRC32"_s).toString(), u"0000ABC1"_s);
    ds().cancel();
}

TEST_P(ExtpartsReport, ALinkInCapitalsIsRefusedWithItsWarningAndTheDialogStaysOpen)
{
    showWindow();
    const QString chosen = file(u"a.pdf"_s, "abc");
    TExtpartsFileForm::setFileChooser([chosen](QWidget*) { return chosen; });
    // Collects the requests for message boxes, so the warning can be compared field by field after
    // the dialog has closed.
    msg::Recorder boxes;
    DialogDriver refuseThenAccept([](TExtpartsFileForm& d) {
        click(d, u"btnGetFile"_s);
        // The prefix check tells capitals from small letters, so this otherwise well-formed link
        // is refused.
        typeInto(d, u"URL"_s, u"HTTP://EXAMPLE.COM/A.PDF"_s);
        typeInto(d, u"OPYS"_s, u"Опис"_s);
        click(d, u"btnOK"_s);
        EXPECT_TRUE(d.isVisible());
        auto* url = d.findChild<QLineEdit*>(u"URL"_s);
        // Selecting everything makes the typed link replace the refused one instead of joining it.
        url->selectAll();
        support::typeText(url, u"https://example.com/a.pdf"_s);
        click(d, u"btnOK"_s);
    });
    click(*window, u"btnAdd"_s);

    // One request in all: the first OK warned and the second passed without a box.
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(boxes.requests[0].buttons, msg::Buttons::Ok);
    EXPECT_EQ(boxes.requests[0].text,
              u"Значення поля \"Повна адреса файлу...\" має починатись з 'http://' або 'https://'"_s);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"URL"_s).toString(), u"https://example.com/a.pdf"_s);
}

TEST_P(ExtpartsReport, ReadFromTableGivesAnEmptyPositionOneAndPadsAShortChecksum)
{
    window.reset();
    // The rows go straight into the table, so the dataset is closed first and a new window reads
    // them afresh.
    ds().close();
    // This row has no number and gets 1 from its position; its five-digit checksum is filled to
    // 000F4326. Neither row carries the report key, yet both are read.
    module().ADOCommand1->insertRow(u"Extparts"_s, {{u"FILENAME"_s, u"a.pdf"_s}, {u"CRC32"_s, u"F4326"_s}});
    module().ADOCommand1->insertRow(u"Extparts"_s,
                                    {{u"NN"_s, 2}, {u"FILENAME"_s, u"b.pdf"_s}, {u"CRC32"_s, u"0ABCDEF1"_s}});
    window = makeWindow();
    ASSERT_TRUE(window->ReadFromTable());
    EXPECT_EQ(ds().recNo(), 1);
    EXPECT_EQ(rows(), (QStringList{u"1:a.pdf"_s, u"2:b.pdf"_s}));
    EXPECT_EQ(ds().value(u"CRC32"_s).toString(), u"000F4326"_s);
    ds().next();
    EXPECT_EQ(ds().value(u"CRC32"_s).toString(), u"0ABCDEF1"_s);
}

TEST_P(ExtpartsReport, WriteToTableWritesTheRowsWithTheKeyAndCopiesBothFiles)
{
    seed({{u"Звіт.pdf"_s, u"https://a.ua/z.pdf"_s, u"Опис документа"_s}, {u"b.xls"_s, u"http://b"_s, u"Другий"_s}});
    // The save lays fresh empty tables before the sections write.
    catalog::copyTemplates(VZ_PROGRAM_DIR, templates(), files::toPath(report));
    EXPECT_EQ(window->WriteToTable(report, result), 1);

    const QJsonArray written = support::dbfreadRows(dir.filePath(u"result/Extparts.dbf"_s), support::DbfValues::AsRead);
    ASSERT_EQ(written.size(), 2);
    const QJsonObject first = written[0].toObject();
    EXPECT_EQ(first[u"E_EDRPOU"_s].toString(), Edrpou);
    EXPECT_EQ(first[u"ZVIT_GOD"_s].toInt(), 2024);
    // The annual table has no quarter column at all, so its absence is checked, not an empty
    // value.
    if (annual())
        EXPECT_FALSE(first.contains(u"ZVIT_KV"_s));
    else
        EXPECT_EQ(first[u"ZVIT_KV"_s].toInt(), 3);
    EXPECT_EQ(first[u"NN"_s].toInt(), 1);
    EXPECT_EQ(first[u"FILENAME"_s].toString(), u"Звiт.pdf"_s); // the tables' Latin "i" for "і"
    EXPECT_EQ(first[u"FILESIZE"_s].toInt(), 100);
    EXPECT_EQ(first[u"CRC32"_s].toString(), u"0000ABC1"_s);
    EXPECT_EQ(first[u"URL"_s].toString(), u"https://a.ua/z.pdf"_s);
    EXPECT_EQ(first[u"OPYS"_s].toString(), u"Опис документа"_s);
    EXPECT_EQ(written[1].toObject()[u"NN"_s].toInt(), 2);
    EXPECT_EQ(written[1].toObject()[u"OPYS"_s].toString(), u"Другий"_s);
    // The .dbt file keeps the memo texts of a dBASE table, so it must travel with the .dbf.
    EXPECT_TRUE(QFile::exists(dir.filePath(u"result/Extparts.dbt"_s)));
    EXPECT_EQ(support::dbfreadRows(dir.filePath(u"report/Extparts.dbf"_s)).size(), 2);

    // The dataset now shows what the table holds.
    EXPECT_FALSE(ds().hasPendingUpdates());
    // The name comes back with the Latin letter, so the dataset follows the stored text and not
    // what was seeded.
    EXPECT_EQ(rows(), (QStringList{u"1:Звiт.pdf"_s, u"2:b.xls"_s}));
}

TEST_P(ExtpartsReport, WriteToXmlGivesExtpartsWithOneRowPerDocument)
{
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    // Declares the prefix z used by the elements; without it the saved document would break the
    // XML namespace rules.
    root.setAttribute(u"xmlns:z"_s, u"urn:vedarzvit:test"_s);

    // No documents, no element.
    EXPECT_EQ(window->WriteToXML(root, true), root);
    EXPECT_TRUE(root.children().isEmpty());

    seed({{u"Звіт.pdf"_s, u"https://a.ua/z.pdf"_s, u"Опис"_s}, {u"b.xls"_s, u"http://b"_s, u"Другий"_s}});
    EXPECT_EQ(window->WriteToXML(root, true), root);
    ASSERT_EQ(root.children().size(), 1);
    const xml::Element ext = root.firstChild(u"z:extparts"_s);
    ASSERT_FALSE(ext.isNull());
    const QList<xml::Element> rowElements = ext.children(u"z:row"_s);
    ASSERT_EQ(rowElements.size(), 2);
    const xml::Element row = rowElements[0];
    // Compares the whole list, so the order of the attributes counts and the report key must not
    // be among them.
    EXPECT_EQ(row.attributeNames(),
              (QStringList{u"NN"_s, u"FILENAME"_s, u"FILESIZE"_s, u"CRC32"_s, u"URL"_s, u"OPYS"_s}));
    EXPECT_EQ(row.attributeValue(u"NN"_s), u"1"_s);
    // The XML keeps the Cyrillic letter that the table replaces.
    EXPECT_EQ(row.attributeValue(u"FILENAME"_s), u"Звіт.pdf"_s);
    EXPECT_EQ(row.attributeValue(u"FILESIZE"_s), u"100"_s);
    EXPECT_EQ(row.attributeValue(u"CRC32"_s), u"0000ABC1"_s);
    EXPECT_EQ(row.attributeValue(u"URL"_s), u"https://a.ua/z.pdf"_s);
    EXPECT_EQ(rowElements[1].attributeValue(u"NN"_s), u"2"_s);

    // Unticked: the element without rows.
    window->WriteToXML(root, false);
    // A further call adds a second element beside the first instead of replacing it.
    ASSERT_EQ(root.children().size(), 2);
    EXPECT_TRUE(root.children()[1].children().isEmpty());

    const QString saved = dir.filePath(u"Report.xml"_s);
    doc.save(files::toPath(saved));
    const support::ProcessResult lint = support::xmllint(saved);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

TEST_P(ExtpartsReport, TheTemplateCopyLaysTheEmptyTable)
{
    const QString target = dir.filePath(u"fresh"_s);
    QDir().mkpath(target);
    if (annual()) {
        // The cast is valid because makeWindow() built this class for the annual parameter; the
        // quarterly branch relies on the same.
        TfExtparts& w = static_cast<TfExtparts&>(*window);
        const QString src = files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, u"Annual/854"_s));
        EXPECT_TRUE(w.CopyEmptyTableRik(src, target, 1));
        EXPECT_FALSE(w.CopyEmptyTable(src, target)); // not an annual operation
        // Without overwriting, an existing table stays as it is.
        support::writeFile(target + u"/Extparts.dbf"_s, "keep");
        // The last argument decides about overwriting: 0 refuses and reports false, 1 replaces the
        // table.
        EXPECT_FALSE(w.CopyEmptyTableRik(src, target, 0));
        QFile kept(target + u"/Extparts.dbf"_s);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("keep"));
        kept.close();
        // Replaces the "keep" text again, so the shared checks below read a real table.
        EXPECT_TRUE(w.CopyEmptyTableRik(src, target, 1));
    } else {
        TfExtpartsQ& w = static_cast<TfExtpartsQ&>(*window);
        support::writeFile(target + u"/EXTPARTS.DBF"_s, "old"); // replaced whatever its spelling
        // The source folder does not exist and the copy still succeeds, so the quarterly copy does
        // not depend on that argument.
        EXPECT_TRUE(w.CopyEmptyTable(u"/nowhere"_s, target));
        EXPECT_FALSE(w.CopyEmptyTableRik(report, target, 1)); // not a quarterly operation
        // On a file system that tells capitals apart, the old spelling would otherwise remain
        // beside the new table.
        EXPECT_FALSE(QFile::exists(target + u"/EXTPARTS.DBF"_s));
    }
    EXPECT_TRUE(QFile::exists(target + u"/Extparts.dbt"_s));
    EXPECT_EQ(support::dbfreadRows(target + u"/Extparts.dbf"_s).size(), 0);
    const QStringList fields = support::dbfreadFields(target + u"/Extparts.dbf"_s);
    for (const char* f : {"NN", "FILENAME", "FILESIZE", "CRC32", "URL", "OPYS"})
        EXPECT_TRUE(fields.contains(QString::fromLatin1(f))) << f;
}

// ---- the dialog's checks ----

struct CheckCase {
    const char* name;
    const char* url;
    const char* opys;
    QString finding; // empty: the row passes
};

// Empty because the test lays its own quarterly folder; the report fixture takes a twin as its
// parameter and cannot carry these cases.
class ExtpartsChecks : public ::testing::TestWithParam<CheckCase> {};

const QString NoFile = u"Не обрано файл"_s;
const QString NoUrl = u"Не заповнене поле \"Повна адреса файлу...\""_s;
const QString BadUrl = u"Значення поля \"Повна адреса файлу...\" має починатись з 'http://' або 'https://'"_s;
const QString NoOpys = u"Не заповнене поле \"Примітки (опис документа)\""_s;

INSTANTIATE_TEST_SUITE_P(
    InOrder, ExtpartsChecks,
    ::testing::Values(CheckCase{"", "", "", NoFile}, CheckCase{"", "http://a", "x", NoFile},
                      CheckCase{"a.pdf", "", "", NoUrl}, CheckCase{"a.pdf", "HTTP://a", "", BadUrl},
                      CheckCase{"a.pdf", "Https://a", "x", BadUrl}, CheckCase{"a.pdf", "ftp://a", "x", BadUrl},
                      CheckCase{"a.pdf", "http:/a", "x", BadUrl}, CheckCase{"a.pdf", "www.a.ua", "x", BadUrl},
                      CheckCase{"a.pdf", "http://a", "", NoOpys}, CheckCase{"a.pdf", "http://a", "x", QString()},
                      CheckCase{"a.pdf", "https://a", "x", QString()},
                      CheckCase{"a.pdf", "http://", "x", QString()}));

TEST_P(ExtpartsChecks, OkShowsTheFirstFailingWarning)
{
    DataModules modules;
    QTemporaryDir dir;
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(dir.path()));
    dmQuarter().openReportFolder(files::toPath(dir.path()));
    data::DataSet& ds = *dmQuarter().adodsExtparts;
    ds.open();
    // Values can be set only in a row being inserted or edited, and OK must leave that state to
    // its caller.
    ds.append();
    const CheckCase& c = GetParam();
    ds.setValue(u"FILENAME"_s, QString::fromUtf8(c.name));
    ds.setValue(u"URL"_s, QString::fromUtf8(c.url));
    ds.setValue(u"OPYS"_s, QString::fromUtf8(c.opys));
    // Asks the check directly first; the click below must then show the same text.
    EXPECT_EQ(TExtpartsFileForm::FirstFinding(ds), c.finding);

    TfExtpartsQFile dialog;
    // Shown without a modal loop, so the click returns here and no driver is needed.
    dialog.show();
    msg::Recorder boxes;
    click(dialog, u"btnOK"_s);
    if (c.finding.isEmpty()) {
        EXPECT_TRUE(boxes.requests.isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    } else {
        // One box is expected even when several fields fail, and the dialog stays open for
        // correction.
        EXPECT_EQ(boxes.texts(), QStringList{c.finding});
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(ds.state(), data::DataSet::State::Insert); // the caller posts
}

} // namespace
} // namespace vz
