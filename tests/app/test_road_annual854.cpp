// An annual report of the current edition on the user's road: created from the main window for an
// issuer type and placements, its contents window with the items each enables, the note that ticks
// its item, the notice of an item the issuer type need not fill, the change of statement type, the
// save (the contents tables, both XML files, the backup, the register) and the text report.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "annual/current/uAHoldch854.h"
#include "annual/current/uAZmist854.h"
#include "annual_current/test_holdch_support.h"
#include "app/uMain.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/files/Folders.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/data/RowWriters.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "framework/sections/XmlTables.h"
#include "framework/widgets/uSetEmitent.h"
#include "framework/sections/uWrongs.h"
#include "platform/Codepage.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

// The responder in SetUp answers this question No, so the reject() that ends each road closes the
// contents window without saving. A test that wants a saved report has to press the save button
// itself.
const QString CloseQuery = u"Зберегти річну інформацію?"_s;
// Compared as a whole string in the responder, so a change of wording in the program makes the
// queued holdingAnswers go unused and the box get its first answer instead.
const QString HoldingQuestion = u"Інформація розкривається ПАТ, щодо акцій якого здійснено публічну пропозицію акцій, "
                                u"згідно статті 64-1 Закону України \"Про акціонерні товариства\" ?"_s;
// Contains the Cyrillic letter і, which makes the typed text and the stored text differ. Tests
// compare printouts with Note and tables or XML with StoredNote.
const QString Note = u"Інформація про дивіденди відсутня"_s;
// As the tables keep it: the letter і as the Latin i.
const QString StoredNote = CleanTableText(Note, true);

// An item window of the test's own: a table with personal numbers written into Report.xml, and a
// printout on a page of the orientation it is given.
class OwnItem final : public tBaseForm {
public:
    // Builds a one-row table in a temporary folder of its own and keeps the dataset open, so the
    // item has data without touching the report's folder. Both personal fields are filled, which
    // lets the save test see them in Report.xml and miss them in ReportNoRNOKPP.xml.
    OwnItem(const QString& code, bool portrait, QWidget* parent) : tBaseForm(parent), portrait_(portrait)
    {
        // The code also goes into the PrintFile text, which is how the printout test tells one
        // item's paragraph from another's.
        TocCode = code;
        setWindowTitle(code);
        conn_.setFolder(files::toPath(dir_.path()));
        conn_.open();
        // The table has to exist before ds_.open() below, as the dataset selects from it.
        dbf::Table::create(files::toPath(dir_.filePath(u"Owner_po.dbf"_s)),
                           {{"OB_RNOKPP", 'C', 10}, {"P_UNZR", 'C', 14}, {"NAME", 'C', 40}});
        ds_.setConnection(&conn_);
        ds_.setCommandText(u"select * from Owner_po"_s);
        ds_.open();
        ds_.append();
        ds_.setValue(u"OB_RNOKPP"_s, u"1234567890"_s);
        ds_.setValue(u"P_UNZR"_s, u"19900101-12345"_s);
        ds_.setValue(u"NAME"_s, u"Петренко"_s);
        ds_.post();
    }
    // Hands the dataset to the program's own writer for both report files. The item drops nothing
    // itself, so the missing OB_RNOKPP and P_UNZR in the second file are the work of the shared
    // writing code.
    xml::Element WriteToXML(xml::Element node, bool withRows) override
    {
        return DataSetToXML(*this, ds_, node, withRows);
    }
    // One RTF paragraph, for example "\pard Розділ CORP_KD\par". The printout test matches these
    // paragraphs with exactly what the report puts between them, so a change here must be repeated
    // there.
    QStringList PrintFile() override { return {u"\\pard Розділ %1\\par"_s.arg(TocCode)}; }
    // The report compares this with the orientation of the pages before it: a new section is
    // expected only where the answer changes from one printed item to the next.
    bool IsPortrait() override { return portrait_; }

private:
    bool portrait_;
    // Declared before the connection and the dataset because members are destroyed in reverse
    // order: the dataset and the connection go first, and only then is the folder with the open
    // table removed.
    QTemporaryDir dir_;
    data::DbfConnection conn_{u"adocOwnItem"_s};
    // The part of the name after "adods" matches the element expected in the file, z:DTSOWNER_PO.
    // The pairs in KeptItems follow the same pattern.
    data::DataSet ds_{u"adodsOwner_po"_s};
};

// A title page of the test's own: its table with the issuer's full name and the electronic
// document's registration, and its element of Report.xml.
class OwnTitle final : public tBaseForm {
public:
    using tBaseForm::tBaseForm;
    // Holds a full legal form and an apostrophe on purpose of the last check of the save test: the
    // XML root must carry the name unchanged, while the Emitent register must hold it as ПрАТ with
    // a backtick.
    static inline const QString Name = u"Приватне акцiонерне товариство \"Тест'\""_s;

    // Makes Titlist.dbf in the report's folder, fills its one row and then copies the file to the
    // result folder. The row has to reach the disk before the copy, hence the order of post,
    // applyUpdates and CopyReportFiles.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override
    {
        dbf::Table::create(files::toPath(ReportDir + u"/Titlist.dbf"_s),
                           {{"E_EDRPOU", 'C', 10},
                            {"ZVIT_GOD", 'N', 4},
                            {"E_NAME", 'C', 254},
                            {"NUM_ED", 'C', 50},
                            {"DAT_ED", 'D', 8}});
        data::DbfConnection conn(u"adocOwnTitle"_s);
        conn.setFolder(files::toPath(ReportDir));
        conn.open();
        data::DataSet title(u"adodsTitlist"_s);
        title.setConnection(&conn);
        title.setCommandText(u"select * from Titlist"_s);
        title.open();
        title.append();
        // The key comes from the base class, so the test calls SetAnnualKey on this window before
        // putting it in place of item 0. Without that call the row would carry an empty key.
        title.setValue(u"E_EDRPOU"_s, Edrpou);
        title.setValue(u"ZVIT_GOD"_s, ZvitGod);
        title.setValue(u"E_NAME"_s, Name);
        // The number and the date below come back on the root element of both XML files, as REGNUM
        // "77" and REGDATE "2016-03-01T00:00:00".
        title.setValue(u"NUM_ED"_s, u"77"_s);
        title.setValue(u"DAT_ED"_s, QDate(2016, 3, 1));
        title.post();
        // Writes the posted row into the file. CopyReportFiles works on files, so without this
        // step the result folder would get a table without the row.
        title.applyUpdates();
        Folders::CopyReportFiles({u"Titlist.dbf"_s}, ReportDir, ResultDir);
        return 1;
    }
    // Appends the title element with a single row whatever the flag says, and returns the node it
    // was given, not the new child, so the caller goes on adding siblings to the same parent.
    xml::Element WriteToXML(xml::Element node, bool) override
    {
        node.appendChild(u"z:DTSTITLIST"_s).appendChild(u"z:row"_s).setAttribute(u"E_NAME"_s, Name);
        return node;
    }
};

// Names of the root's direct children with their prefix, such as z:DTSTOC, in document order. The
// save test relies on that order to check which element comes first, second and last.
QStringList rootChildren(const xml::Document& doc)
{
    QStringList names;
    for (const xml::Element& e : doc.documentElement().children())
        names << e.qualifiedName();
    return names;
}

// Looks among the root's direct children only and returns the first with exactly this prefixed
// name. A missing element gives a null one, which callers test with isNull() where the difference
// matters.
xml::Element childNamed(const xml::Document& doc, const QString& name)
{
    for (const xml::Element& e : doc.documentElement().children())
        if (e.qualifiedName() == name)
            return e;
    return {};
}

// What the contents element of `doc` says of the holding notices and of their chains.
QStringList holdingsClaimed(const xml::Document& doc)
{
    // Each entry has the form "DTSHOLDCH=1", in the order of the contents rows, so one list
    // comparison checks both the flags and that each of the two codes stands there once.
    QStringList claimed;
    for (const xml::Element& row : childNamed(doc, u"z:DTSTOC"_s).children(u"z:row"_s))
        if (const QString code = row.attributeValue(u"ITEMCODE"_s); code == u"DTSHOLDCH"_s || code == u"DTSHOLDCHCTL"_s)
            claimed << code + u'=' + row.attributeValue(u"ITEMEXIST"_s);
    return claimed;
}

// Turns the children of an element into text, one line a child, each attribute as NAME=value with
// a space between. Callers compare whole lines, so the order of attributes in the file is part of
// what they check.
QString rowsText(const xml::Element& e)
{
    QStringList rows;
    for (const xml::Element& row : e.children()) {
        QStringList attributes;
        for (const QString& a : row.attributeNames())
            attributes << a + u'=' + row.attributeValue(a);
        rows << attributes.join(u' ');
    }
    return rows.join(u'\n');
}

// The fixture drives the real main window and answers each modal window through handlers set
// beforehand. road() makes a report and lends its contents window to the test, save() files it,
// and the responder records each message box in boxes for texts() to list.
class Annual854Road : public guitest::RoadTest {
protected:
    // Creates the folder that new reports go into and installs the responder before any window
    // exists, so even the first message box is recorded and answered.
    void SetUp() override
    {
        RoadTest::SetUp();
        parent = root.filePath(u"reports"_s);
        ASSERT_TRUE(QDir().mkpath(parent));
        // Records the box first and then picks the answer: No to the save question on closing, the
        // next queued answer to the holding question, and otherwise the first answer among the
        // box's buttons. With the queue empty the holding question also gets that first answer.
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            boxes.append(r);
            if (r.text == CloseQuery)
                return msg::Answer::No;
            if (r.text == HoldingQuestion && !holdingAnswers.isEmpty())
                return holdingAnswers.takeFirst();
            return msg::answersOf(r.buttons).first();
        });
    }
    void TearDown() override
    {
        // The responder's lambda uses this fixture, so it is taken away before the base class
        // starts its own teardown.
        responder.reset();
        RoadTest::TearDown();
    }

    // A new annual report of 2015 for issuer type `type` with the placements ticked (and the others
    // not), made with "Створити новий звіт" (the program started and the issuer added the first
    // time); `inContents` runs in its contents window, which is closed after it.
    void road(int type, const QStringList& placements, const std::function<void(TfAZmist854&)>& inContents)
    {
        // The program is started and the issuer added once for a test. Later calls go on with the
        // same main window, so the choices of the call before are still set in it and have to be
        // changed, not assumed empty.
        if (!main) {
            main = showProgram();
            addIssuer(main);
            apptest::click(childOf<QRadioButton>(main, u"rgReportType_2"_s));
            auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
            // The year is typed into the combo box's edit line. It is cleared first, or the digits
            // would be added to the year already there.
            year->lineEdit()->clear();
            QTest::keyClicks(year->lineEdit(), u"2015"_s);
        }
        apptest::click(childOf<QRadioButton>(main, u"rgAE_type_%1"_s.arg(type)));
        // A click toggles, so only a box whose state differs from the wanted one is clicked. After
        // a case with cbARozm_fon, a case with cbARozm_io clicks the first off and the second on;
        // a box that is not found is skipped.
        for (const QString& name : {u"cbARozm_io"_s, u"cbARozm_is"_s, u"cbARozm_fon"_s})
            if (auto* box = childOf<QCheckBox>(main, name); box && box->isChecked() != placements.contains(name))
                apptest::click(box);
        ASSERT_EQ(Selection::instance().aE_type, type);

        // The handlers for the folder dialog and the contents window are set before the button is
        // pressed, because the click returns only after the modal windows have been closed.
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        // Becomes true when the contents window has been answered. Without the check after the
        // click, a window that never came up would leave the test's captured values at their
        // defaults and point at the wrong cause.
        const auto answered = std::make_shared<bool>(false);
        answerModal(
            named(u"TfAZmist854"_s),
            [inContents](QWidget* z) {
                inContents(*static_cast<TfAZmist854*>(z));
                // Closing brings up the save question, answered No. Anything a test needs from the
                // window must therefore be copied out inside inContents, before this line.
                static_cast<QDialog*>(z)->reject();
            },
            answered);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*answered);
        // Kept for checks made after the window is closed; the files of the work folder are still
        // there then.
        workDir = Selection::instance().WorkDir;
    }

    // "Зберегти звіт" into `folder`.
    static void save(TfAZmist854& z, const QString& folder)
    {
        answerModal(named(u"fSetResultDir"_s), [folder](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
        clickButton(&z, u"bSaveResult"_s);
    }

    // The texts of the boxes recorded since boxes was last cleared, in the order they appeared.
    // Tests that loop over cases clear boxes themselves, or earlier cases would be counted too.
    QStringList texts() const
    {
        QStringList t;
        for (const msg::MessageRequest& r : boxes)
            t << r.text;
        return t;
    }

    QString parent;
    QString workDir;
    // Null until the first road() of the test. openFromList() presses a button in it, so a report
    // has to be made before one can be opened from the list.
    QWidget* main = nullptr;
    QList<msg::Answer> holdingAnswers; // the holding-change question's answers in turn
};

// One choice in the main window and the contents lines expected to be disabled for it. The list
// must be in ascending order, as the test collects the lines from 0 upwards and compares the lists
// as they are.
struct EnablingCase {
    const char* what;
    int type;
    QStringList placements;
    QList<int> disabled;
};

// Both ends are included, so span(100, 113) gives fourteen items; a first greater than last gives
// none.
QList<int> span(int first, int last)
{
    QList<int> items;
    for (int i = first; i <= last; ++i)
        items << i;
    return items;
}

TEST_F(Annual854Road, TheContentsOfANewReportEnablesTheItemsOfItsIssuerTypeAndPlacementsWithOnlyTheTitleTicked)
{
    const EnablingCase cases[] = {
        // The holding changes of other issuers than type 0 are item 39's alone.
        {"type 2, nothing placed", 2, {}, QList<int>{40, 41} + span(100, 113) + QList<int>{117}},
        {"type 1, FON certificates", 1, {u"cbARozm_fon"_s}, QList<int>{40, 41} + span(100, 107) + QList<int>{117}},
        {"type 0, mortgage bonds", 0, {u"cbARozm_io"_s}, span(108, 113) + QList<int>{117}},
    };
    for (const EnablingCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString caption;
        QList<int> disabled, ticked;
        int lines = 0;
        road(c.type, c.placements, [&](TfAZmist854& z) {
            // Copied out of the window because it no longer exists when the expectations below
            // run.
            caption = z.windowTitle();
            lines = z.lineCount();
            for (int i = 0; i < z.lineCount(); ++i) {
                if (!z.isLineEnabled(i))
                    disabled << i;
                if (z.isTicked(i))
                    ticked << i;
            }
        });
        EXPECT_EQ(caption, u"Зміст. Річна регулярна інформація за 2015 рік емітента 12345678"_s);
        // Lines run from 0, the title page, to 117, the note. The numbers used throughout these
        // tests depend on this count and order.
        EXPECT_EQ(lines, 118);
        EXPECT_EQ(disabled, c.disabled);
        EXPECT_EQ(ticked, QList<int>{0});
        // Both contents tables must be in the work folder as soon as the report is made, before
        // any save. The lookup ignores letter case, as table files may be named in either case.
        EXPECT_TRUE(files::existsNoCase(files::toPath(workDir), u"Toc.dbf"_s));
        EXPECT_TRUE(files::existsNoCase(files::toPath(workDir), u"Tocz.dbf"_s));
    }
}

TEST_F(Annual854Road, TypingTheNoteTicksItsItemAndClearingItUnticksIt)
{
    road(2, {}, [](TfAZmist854& z) {
        auto* note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s);
        EXPECT_EQ(note->toolTip(), u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
        // Typed keys go to the widget that has the focus, so the note is given it before any
        // typing.
        note->setFocus();
        typeText(note, u"Н"_s);
        // A single character is enough to tick the note's line, though that line is disabled for
        // the user. The Backspace below empties the note again and the tick must go with it.
        EXPECT_TRUE(z.isTicked(117));
        EXPECT_TRUE(z.ZmistItemChecked(u"PRIM"_s));
        QTest::keyClick(note, Qt::Key_Backspace);
        EXPECT_FALSE(z.isTicked(117));
        // Items are asked for here by their short code, TITLIST, where the tables store
        // DTSTITLIST. A code that no item has must answer false.
        EXPECT_TRUE(z.ZmistItemChecked(u"TITLIST"_s));
        EXPECT_FALSE(z.ZmistItemChecked(u"NOITEM"_s));
    });
}

// A contents line opened for an issuer type, and whether the notice that the item need not be
// filled must come before its window.
struct NoticeCase {
    int type;
    int item;
    bool notice;
};

TEST_F(Annual854Road, AnItemTheIssuerTypeNeedNotFillOpensAfterTheNoticeAndADisabledItemOpensNothing)
{
    // Item 24 is tried with a type that gets the notice and one that does not, and items 10 and 9
    // with the same type, so both the type and the item are shown to decide.
    const NoticeCase cases[] = {{3, 24, true}, {0, 24, false}, {1, 10, true}, {1, 9, false}};
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.item);
        // The box list grows over the whole test, and the expectation below compares it whole, so
        // it is emptied for each case.
        boxes.clear();
        QString opened;
        road(c.type, {}, [&](TfAZmist854& z) {
            auto* list = childOf<QListWidget>(&z, u"clbZmist"_s);
            // The item's window exists before it is opened, so its object name can be read now and
            // used to wait for exactly that window. The name differs from item to item.
            const QString cls = z.lineForm(c.item)->objectName();
            answerModal(named(cls), [&opened](QWidget* w) {
                opened = w->objectName();
                static_cast<QDialog*>(w)->reject();
            });
            doubleClickLine(list, c.item);
            // The note's item has no window of its own.
            doubleClickLine(list, 117);
        });
        EXPECT_FALSE(opened.isEmpty());
        // The type is the index into the list of issuer names, so the order of the four names must
        // follow the type numbers 0 to 3. For type 3 the notice speaks of ТОВ.
        const QString notice = u"Для %1 заповнення рокриття цієї інформації не є обов'язковим."_s.arg(
            QStringList{u"ПАТ"_s, u"ПрАТ, щодо інших ЦП не здійcнено ПП,"_s, u"ПрАТ/ТОВ, щодо інших ЦП здійcнено ПП,"_s,
                        u"ТОВ, щодо ЦП не здійcнено ПП,"_s}[c.type]);
        QStringList expected;
        if (c.notice)
            expected << notice;
        expected << CloseQuery;
        EXPECT_EQ(texts(), expected);
    }
}

TEST_F(Annual854Road, AChangeOfStatementTypeRebuildsTheStatementsItemAndTheSameTypeAsksNothing)
{
    QStringList classes;
    road(0, {}, [&](TfAZmist854& z) {
        classes << z.lineForm(116)->objectName();
        // Index 0 is the type the new report already has, so accepting it must change nothing and
        // bring no box. Index 2 is a real change.
        for (int chosen : {0, 2}) {
            answerModal(ofType<TFinzvitChangeTypeForm>(), [chosen](QWidget* w) {
                auto* d = static_cast<TFinzvitChangeTypeForm*>(w);
                EXPECT_EQ(d->rgE_OZN->title(), u" Тип фінансової звітності "_s);
                d->rgE_OZN->setItemIndex(chosen);
                d->accept();
            });
            clickButton(&z, u"btnChangeFin"_s);
            classes << z.lineForm(116)->objectName();
        }
    });
    EXPECT_EQ(classes, (QStringList{u"TfQFinzvit73"_s, u"TfQFinzvit73"_s, u"TfFinzvitSs48"_s}));
    EXPECT_EQ(Selection::instance().aE_OZN, 2);
    // The warning and the closing report appear once each although the dialog was accepted twice,
    // which shows that the choice of index 0 asked nothing. The last box comes from road() closing
    // the window.
    EXPECT_EQ(texts(),
              (QStringList{u"УВАГА! При зміні типу фінансової звітності вся інформація, внесена до фінансової "
                           u"звітності буде втрачена. Продовжити?"_s,
                           u"Зміну типу фінансової звітності завершено!"_s, CloseQuery}));
}

TEST_F(Annual854Road, ASaveWritesTheContentsTablesBothReportFilesAndTheRegisterAndBacksUpTheFirstOnTheSecond)
{
    const QString result = root.filePath(u"result"_s);
    ASSERT_TRUE(QDir().mkpath(result));
    road(2, {}, [&](TfAZmist854& z) {
        // Created as a child of the contents window, so Qt deletes it with that window. The key is
        // set before it takes the place of item 0, as the save reads it when it fills Titlist.
        auto* title = new OwnTitle(&z);
        title->SetAnnualKey(Code, 2015);
        z.setLineForm(0, title);
        // Item 11 holds personal numbers.
        z.setLineForm(11, new OwnItem(u"OWNER_PO"_s, true, &z));
        tickLine(z.clbZmist, 11);
        auto* note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s);
        note->setFocus();
        typeText(note, Note);
        // The first save fills an empty folder. The second, a few lines below, goes to the same
        // folder and so finds files to move into backup.
        save(z, result);
        EXPECT_TRUE(z.Saved());
        // The flag for writing without personal numbers must be down again after the save, which
        // has written both files by then. The refused save in the locked-folder test expects the
        // same.
        EXPECT_FALSE(NoRNOKPP());
        save(z, result);
    });
    EXPECT_EQ(texts().count(u"Річну інформацію збережено"_s), 2) << texts().join(u" / "_s).toStdString();

    // A row per item, the ticked ones without the note.
    const QJsonArray toc = support::dbfreadRows(result + u"/Toc.dbf"_s);
    ASSERT_EQ(toc.size(), 118);
    for (int i = 0; i < toc.size(); ++i) {
        const QJsonObject row = toc[i].toObject();
        const bool ticked = i == 0 || i == 11 || i == 117;
        EXPECT_EQ(row[u"ITEMEXIS"_s].toString().trimmed(), ticked ? u"1"_s : u"0"_s) << i;
        // The note stands in each unticked row as the reason why the item is missing, and in the
        // note's own row although that one is ticked. So row 11 has an empty PRIM, row 12 holds
        // the note and row 117 holds it too.
        EXPECT_EQ(row[u"PRIM"_s].toString(), !ticked || i == 117 ? StoredNote : QString()) << i;
    }
    EXPECT_EQ(toc[0].toObject()[u"ITEMCODE"_s].toString().trimmed(), u"DTSTITLIST"_s);
    EXPECT_EQ(toc[116].toObject()[u"ITEMCODE"_s].toString().trimmed(), u"DTSFIN"_s);
    // The second contents table has a single row with the note and the report's key, whatever the
    // number of items.
    const QJsonArray tocz = support::dbfreadRows(result + u"/Tocz.dbf"_s);
    ASSERT_EQ(tocz.size(), 1);
    EXPECT_EQ(tocz[0].toObject()[u"PRIM"_s].toString(), StoredNote);
    EXPECT_EQ(tocz[0].toObject()[u"E_EDRPOU"_s].toString().trimmed(), Code);

    // A save must leave the same pair of XML files in the chosen folder and in the work folder, so
    // each check below runs four times.
    for (const QString& folder : {result, workDir}) {
        for (const QString& name : {u"Report.xml"_s, u"ReportNoRNOKPP.xml"_s}) {
            SCOPED_TRACE((folder + u'/' + name).toStdString());
            const support::ProcessResult lint = xmllint(folder + u'/' + name);
            EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
            const xml::Document doc = xml::Document::load(files::toPath(folder + u'/' + name));
            const xml::Element rootElement = doc.documentElement();
            // The attributes in the file's order.
            const QString text = codepage::fromCp1251(support::fileBytes(folder + u'/' + name));
            // Cut at the first closing bracket after the root's start, so that attributes of inner
            // elements cannot satisfy the search.
            const QString head = text.left(text.indexOf(u'>', text.indexOf(u"<z:root"_s)));
            qsizetype at = 0;
            // Each search starts just past the match before it, so an attribute found only earlier
            // in the text counts as missing. indexOf gives -1 then, which is never above at - 1.
            // The space in front keeps a name from matching the tail of a longer one.
            for (const QString& a :
                 {u"xmlns:xsi="_s, u"xsi:schemaLocation="_s, u"xmlns:z="_s, u"D_EDRPOU="_s, u"D_NAME="_s, u"STD="_s,
                  u"FID="_s, u"NREG="_s, u"TTYPE="_s, u"REGDATE="_s, u"REGNUM="_s}) {
                const qsizetype next = head.indexOf(u' ' + a, at);
                EXPECT_GT(next, at - 1) << a.toStdString() << " in " << head.toStdString();
                at = next + 1;
            }
            EXPECT_TRUE(rootElement.attributeValue(u"xsi:schemaLocation"_s).endsWith(u" YearEmEs.xsd"_s));
            // The period runs from the first to the last day of the report's year, each written
            // with a time of midnight.
            EXPECT_EQ(rootElement.attributeValue(u"STD"_s), u"2015-01-01T00:00:00"_s);
            EXPECT_EQ(rootElement.attributeValue(u"FID"_s), u"2015-12-31T00:00:00"_s);
            EXPECT_EQ(rootElement.attributeValue(u"NREG"_s), u"False"_s);
            EXPECT_EQ(rootElement.attributeValue(u"TTYPE"_s), u"010"_s);
            EXPECT_EQ(rootElement.attributeValue(u"D_NAME"_s), OwnTitle::Name);
            // The registration date and number are the ones OwnTitle wrote into Titlist, so they
            // show that the root is filled from the title page's table.
            EXPECT_EQ(rootElement.attributeValue(u"REGDATE"_s), u"2016-03-01T00:00:00"_s);
            EXPECT_EQ(rootElement.attributeValue(u"REGNUM"_s), u"77"_s);

            // The title page, the contents, the items; the attached documents close it.
            const QStringList children = rootChildren(doc);
            // Guards the two fixed indexes below against a file with fewer elements.
            ASSERT_GE(children.size(), 3);
            EXPECT_EQ(children[0], u"z:DTSTITLIST"_s);
            EXPECT_EQ(children[1], u"z:DTSTOC"_s);
            EXPECT_EQ(children.last(), u"z:extparts"_s);

            // The contents element as text, one row a line. The line break after ITEMEXIST=1 in
            // the second check proves that a ticked row has no PRIM after it, and the third check
            // shows an unticked row that ends with the note.
            const QString rows = rowsText(childNamed(doc, u"z:DTSTOC"_s));
            // The statements are listed in the file as FIN, while the contents table has DTSFIN in
            // row 116; that table code must not appear in the file, as checked below.
            EXPECT_TRUE(rows.contains(u"ITEMCODE=FIN ITEMEXIST=0"_s)) << rows.toStdString();
            EXPECT_TRUE(rows.contains(u"ITEMCODE=DTSTITLIST ITEMEXIST=1\n"_s)) << rows.toStdString();
            EXPECT_TRUE(rows.contains(u"ITEMCODE=DTSZOBOVYAZ ITEMEXIST=0 PRIM="_s + StoredNote
                                      + u"\nITEMCODE=DTSZ_KREDIT "
                                        u"ITEMEXIST=0"_s));
            // Codes that must not appear in the contents element. The space at the end of some of
            // them matters: "DTSOWNER " does not match DTSOWNER_PO and "DTSO_FON " does not match
            // DTSO_FON_UR.
            for (const QString& gone : {u"DTSOWNER "_s, u"DTSHOLDCH1"_s, u"DTSHOLDCH2"_s, u"DTSHOLDCH3"_s,
                                        u"DTSO_FON "_s, u"DTSPRIM"_s, u"DTSFIN "_s})
                EXPECT_FALSE(rows.contains(u"ITEMCODE="_s + gone)) << gone.toStdString();

            // The same row in both files: with both personal numbers in Report.xml, and reduced to
            // the name in ReportNoRNOKPP.xml.
            const QString personal = rowsText(childNamed(doc, u"z:DTSOWNER_PO"_s));
            EXPECT_EQ(personal,
                      name == u"Report.xml"_s ? u"OB_RNOKPP=1234567890 P_UNZR=19900101-12345 NAME=Петренко"_s
                                              : u"NAME=Петренко"_s);
        }
    }
    // The second save kept the first one's files.
    EXPECT_TRUE(files::existsNoCase(files::toPath(result + u"/backup"_s), u"Report.xml"_s));
    // A full contents table in backup shows that the files of the first save were kept whole, with
    // all 118 rows, and not just the XML.
    EXPECT_EQ(support::dbfreadRows(result + u"/backup/Toc.dbf"_s).size(), 118);

    QStringList registered;
    for (const QVariant& v : registerRow(u"select r_type, r_zvit_god, r_path from Report where r_edrpou = ?"_s))
        registered << v.toString();
    EXPECT_EQ(registered, (QStringList{u"2"_s, u"2015"_s, result}));
    // The legal form shortened, the apostrophe a backtick.
    EXPECT_EQ(registerRow(u"select em_name from Emitent where em_edrpou = ?"_s), QVariantList{u"ПрАТ \"Тест`\""_s});
}

// A save that cannot write must be refused as a whole: the work folder keeps its bytes, the target
// stays empty, the register gets no row, and the user is told.
TEST_F(Annual854Road, ASaveIntoAFolderThatTakesNoFileLeavesTheReportAndTheRegisterAsTheyWere)
{
    const QString locked = root.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    QMap<QString, QByteArray> before;
    bool held = false;
    road(2, {}, [&](TfAZmist854& z) {
        const QString work = Selection::instance().WorkDir;
        // The contents of each file are kept, not just the names, so a file rewritten halfway
        // through a failed save would show in the comparison.
        for (const QString& f : QDir(work).entryList(QDir::Files))
            before.insert(f, support::fileBytes(work + u'/' + f));
        // Holds the folder read-only only until the lambda ends. Some users can write whatever the
        // permissions say, and holds() tells whether the lock has any effect.
        ReadOnlyFolder lock(locked);
        held = lock.holds();
        if (!held)
            return;
        save(z, locked);
        EXPECT_FALSE(z.Saved());
        EXPECT_FALSE(NoRNOKPP());
    });
    // The skip stands outside the lambda because GTEST_SKIP returns only from the function it is
    // written in; inside, the test body would run on.
    if (!held)
        GTEST_SKIP() << "the folder stays writable for this user";
    // Two empty maps would also compare equal, so the check below means something only if the
    // folder had files.
    ASSERT_FALSE(before.isEmpty());
    QMap<QString, QByteArray> after;
    for (const QString& f : QDir(workDir).entryList(QDir::Files))
        after.insert(f, support::fileBytes(workDir + u'/' + f));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(registerRow(u"select r_id from Report where r_edrpou = ?"_s).isEmpty());
    ASSERT_FALSE(boxes.isEmpty());
    // Only the beginning of the message is compared, as the rest gives details of the failure.
    bool refused = false;
    for (const QString& t : texts())
        refused = refused || t.startsWith(u"Звіт не збережено:"_s);
    EXPECT_TRUE(refused) << texts().join(u" / "_s).toStdString();
}

TEST_F(Annual854Road, TheTextReportHoldsTheContentsPageAndBreaksThePagesOnlyWhereTheOrientationChanges)
{
    // Lets the test read through opened which file the program wanted to show; the report button
    // itself returns no path.
    keepOpened();
    QStringList printouts;
    road(0, {}, [&](TfAZmist854& z) {
        auto* note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s);
        note->setFocus();
        typeText(note, Note);
        clickButton(&z, u"bShowReport"_s);
        // A failed ASSERT here leaves only the lambda, and the test body runs on. That is why the
        // number of printouts is checked again below, before they are indexed.
        ASSERT_FALSE(opened.isEmpty());
        printouts << opened.last().toLocalFile();
        // The first printout is copied under a name of its own, because the second press writes
        // the report's printout again. The name also decides that of the PDF made from it.
        // QFile::copy does not overwrite, so an older copy is removed first.
        const QString titleOnly = root.filePath(u"title-only.rtf"_s);
        QFile::remove(titleOnly);
        ASSERT_TRUE(QFile::copy(printouts.last(), titleOnly));
        printouts.last() = titleOnly;

        // Two landscape items and a portrait one after them; item 52 runs on into the next.
        for (const auto& [item, code, portrait] :
             {std::tuple{51, u"CORP_KD"_s, true}, std::tuple{52, u"CORP_AS"_s, true},
              std::tuple{82, u"VLA_CSHIP"_s, false}, std::tuple{83, u"VLA_RES"_s, false},
              std::tuple{97, u"DYVIDEND_P"_s, true}}) {
            // The real windows are replaced by ones whose text and orientation are known, so the
            // expected RTF can be written out in full below.
            z.setLineForm(item, new OwnItem(code, portrait, &z));
            tickLine(z.clbZmist, item);
        }
        clickButton(&z, u"bShowReport"_s);
        printouts << opened.last().toLocalFile();
    });
    ASSERT_EQ(printouts.size(), 2);
    EXPECT_TRUE(printouts[1].endsWith(u"/12345678_2015.rtf"_s)) << printouts[1].toStdString();

    const QString whole = codepage::fromCp1251(support::fileBytes(printouts[1]));
    EXPECT_TRUE(whole.startsWith(u"{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl"_s));
    EXPECT_TRUE(whole.contains(u"\\viewkind1\\uc1\\margl720\\margr720\\margt570\\margb570"_s));
    // The page sizes are in twips, 1/20 of a point. The two section starts differ only in width
    // and height being exchanged: 16837 by 11905 for landscape, 11905 by 16837 for portrait.
    const QString landscape = u"\\pard\\sect\r\n\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905\r\n"_s;
    const QString portrait = u"\\pard\\sect\r\n\\sectd\\lndscpsxn\\pgwsxn11905\\pghsxn16837\r\n"_s;
    // The pages go portrait, portrait, landscape, landscape, portrait, so the orientation changes
    // twice and each kind of section start occurs once. A break at each item would give more.
    EXPECT_EQ(whole.count(landscape), 1);
    EXPECT_EQ(whole.count(portrait), 1);
    // The empty paragraph after each item stands even where no new section follows, and comes
    // before the section start where one does.
    const QString gap = u"\\pard\\par \r\n"_s;
    EXPECT_TRUE(whole.contains(u"\\pard Розділ CORP_KD\\par\r\n"_s + gap + u"\\pard Розділ CORP_AS\\par\r\n"_s
                               + landscape + u"\\pard Розділ VLA_CSHIP\\par\r\n"_s + gap
                               + u"\\pard Розділ VLA_RES\\par\r\n"_s + gap + portrait
                               + u"\\pard Розділ DYVIDEND_P\\par\r\n"_s + gap))
        << whole.toStdString();
    EXPECT_TRUE(whole.endsWith(u"}"_s));

    // Both printouts in one LibreOffice run.
    const QString out = root.filePath(u"pdf"_s);
    // The conversion writes one PDF for each printout here, named after it: title-only.pdf and
    // 12345678_2015.pdf.
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(support::convertWithLibreOffice(root.path(), u"pdf"_s, out, printouts));
    const QString first = support::pdfText(out + u"/title-only.pdf"_s);
    EXPECT_TRUE(first.contains(u"Зміст"_s));
    EXPECT_TRUE(first.contains(u"до річного звіту"_s));
    EXPECT_TRUE(first.contains(Note));
    // With only the title ticked the printout holds the contents page and the note but no section
    // heading. This is compared with the second printout, where the headings over the ticked items
    // must appear.
    EXPECT_FALSE(first.contains(u"Загальна інформація"_s));
    const QString second = support::pdfText(out + u"/12345678_2015.pdf"_s);
    for (const QString& heading : {u"IV. Нефінансова інформація"_s, u"1) звіт про корпоративне управління"_s,
                                   u"3. Дивідендна політика"_s, u"Розділ VLA_RES"_s, u"Розділ DYVIDEND_P"_s})
        EXPECT_TRUE(second.contains(heading)) << heading.toStdString();
}

// A table of the folder made with one row of the values.
void layRow(const QString& folder, const QString& table, const QList<dbf::FieldDef>& fields,
            const QList<std::pair<QString, QVariant>>& values)
{
    // The file is created before the connection opens its folder and the dataset selects from it.
    // Fields not named in the values are left as the new row has them.
    dbf::Table::create(files::toPath(folder + u'/' + table + u".dbf"_s), fields);
    data::DbfConnection conn(u"adocLay"_s);
    conn.setFolder(files::toPath(folder));
    conn.open();
    data::DataSet ds(u"adodsLay"_s);
    ds.setConnection(&conn);
    ds.setCommandText(u"select * from "_s + table);
    ds.open();
    ds.append();
    for (const auto& [field, value] : values)
        ds.setValue(field, value);
    ds.post();
    // Writes the row to disk, since the program reads the table through a connection of its own.
    ds.applyUpdates();
}

// Gives "class:object name", or "none" for a line without a window. A window that was given no
// object name ends in a bare colon, as the placeholder "vz::TFakeTprForm:" does.
QString classOfLine(TfAZmist854& z, int line)
{
    tBaseForm* w = z.lineForm(line);
    return w ? QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName() : u"none"_s;
}

// One way of first opening an item of the group 39 to 41, with the number of questions and the
// window expected. Each row of the table below starts from a new report, so no choice carries
// over.
struct HoldingCase {
    const char* what;
    int type;
    bool holdchRows;            // the folder's Holdch holds a row
    int opened;                 // the item double-clicked
    QList<msg::Answer> answers; // to the question, each opening in turn
    int openings;
    int questions;
    QString shown;       // the window shown (its object name), empty for none
    bool shared;         // items 39-41 hold one window
    bool othersDisabled; // items 40 and 41 are out of the report
};

TEST_F(Annual854Road, TheHoldingChangeItemsGetTheirWindowFromTheFolderOrTheQuestionWhenFirstOpened)
{
    // The five rows cover the whole choice. For type 0, item 40 leads straight to the shared
    // window, while item 39 asks first unless Holdch has rows. Yes shares one window among the
    // three items, No gives item 39 its own and puts 40 and 41 out. Cancel opens nothing and the
    // next opening asks again. Type 2 is never asked.
    const HoldingCase cases[] = {
        {"type 0, item 40", 0, false, 40, {}, 1, 0, u"TfAHoldch854"_s, true, false},
        {"type 0, item 39, Yes", 0, false, 39, {msg::Answer::Yes}, 1, 1, u"TfAHoldch854"_s, true, false},
        {"type 0, item 39, Cancel then No",
         0,
         false,
         39,
         {msg::Answer::Cancel, msg::Answer::No},
         2,
         2,
         u"TfAVlasn_tpr854"_s,
         false,
         true},
        {"type 0, holding rows", 0, true, 39, {}, 1, 0, u"TfAHoldch854"_s, true, false},
        {"type 2, item 39", 2, false, 39, {}, 1, 0, u"TfAVlasn_tpr854"_s, false, true},
    };
    for (const HoldingCase& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Refilled for each case, since the responder takes the answers off the list as it uses
        // them.
        holdingAnswers = c.answers;
        QStringList shown;
        bool shared = false, othersDisabled = false;
        QString placeholder;
        road(c.type, {}, [&](TfAZmist854& z) {
            // Read before any opening: until then the line holds a placeholder, and the real
            // window is chosen at the first double click.
            placeholder = classOfLine(z, 39);
            const QString work = Selection::instance().WorkDir;
            // Removed so that a case starts without holding rows unless it lays one itself; a row
            // in this table changes the choice for item 39.
            QFile::remove(work + u"/Holdch.dbf"_s);
            if (c.holdchRows)
                layRow(work, u"Holdch"_s, {{"NAME", 'C', 20}, {"REASON", 'N', 1}},
                       {{u"NAME"_s, u"А"_s}, {u"REASON"_s, 1}});
            for (int i = 0; i < c.openings; ++i) {
                // Both possible windows get an answer, because which of them comes up is what the
                // case is about. The name recorded in the handler tells which it was.
                for (const QString& name : {u"TfAHoldch854"_s, u"TfAVlasn_tpr854"_s})
                    answerModal(
                        named(name),
                        [&shown](QWidget* w) {
                            shown << w->objectName();
                            static_cast<QDialog*>(w)->reject();
                        },
                        {}, 30);
                doubleClickLine(z.clbZmist, c.opened);
                QTest::qWait(400);
            }
            // The three lines must point to the same window object, and not to three windows of
            // one class: notices of the three items are kept together in it.
            shared = z.lineForm(39) && z.lineForm(39) == z.lineForm(40) && z.lineForm(40) == z.lineForm(41);
            // Out of the report means both: the line is disabled and it has no window.
            othersDisabled = !z.isLineEnabled(40) && !z.isLineEnabled(41) && !z.lineForm(40) && !z.lineForm(41);
        });
        EXPECT_EQ(placeholder, u"vz::TFakeTprForm:"_s);
        // Compared as a list, so the window must have been shown exactly once, also in the case
        // that opens the item twice and cancels the question the first time.
        EXPECT_EQ(shown, QStringList{c.shown});
        EXPECT_EQ(texts().count(HoldingQuestion), c.questions);
        EXPECT_EQ(shared, c.shared);
        EXPECT_EQ(othersDisabled, c.othersDisabled);
    }
}

// The rows of one field of a dataset, in order.
QStringList columnOf(data::DataSet& ds, const QString& field)
{
    QStringList values;
    ForEachRow(ds, [&] { values << FieldText(ds, field); });
    return values;
}

TEST_F(Annual854Road, Item40FillsTheSharedHoldingWindowWhoseNoticesReachTheFolderOnlyWhenSaved)
{
    using namespace vz::holdchtest;
    const QString chainTable = u"Відомості про осіб, які входять до ланцюга володіння корпоративними правами "
                               u"юридичної особи, через яких особа (особи, що діють спільно) здійснює розпорядження "
                               u"акціями"_s;
    const QString badIsin =
        u"Значення поля \"Міжнародний ідентифікаційний номер цінних паперів\" має невірний формат"_s;
    const QString noChain = u"В таблиці \"%1\" має бути внесений хоча б один запис"_s.arg(chainTable);
    // "Додати" in the window, the dialog filled and confirmed.
    const auto addNotice = [](QWidget* w, int i) {
        // Set before the click on Add, which blocks while the dialog is open. The number is
        // captured by value, as the handler runs later.
        support::whenModal<TfAHoldchctl854>([i](TfAHoldchctl854* d) {
            fill(d, notice(u"Особа %1"_s.arg(i)), {chainRow(u"Ланка %1"_s.arg(i))});
            clickButton(d, u"btnOk"_s);
            // A complete notice must close the dialog by itself. The fifth notice below checks the
            // opposite, a dialog that stays open after OK.
            EXPECT_FALSE(d->isVisible());
        });
        clickButton(w, u"btnAdd"_s);
    };

    // Four notices, the second deleted, a fifth refused twice and cancelled; then the report
    // closed without saving.
    QByteArray holdchBefore, chainsBefore;
    QString work;
    int reason = 0;
    QStringList names, numbers, chainNames, chainNumbers, dialogBoxes;
    bool openAfterIsin = false, openWithoutChain = false;
    road(0, {}, [&](TfAZmist854& z) {
        work = Selection::instance().WorkDir;
        // Taken before the item is opened, so that even a write caused by opening it would show in
        // the comparison at the end.
        holdchBefore = support::fileBytes(work + u"/Holdch.dbf"_s);
        chainsBefore = support::fileBytes(work + u"/Holdchct.dbf"_s);
        answerModal(named(u"TfAHoldch854"_s), [&](QWidget* w) {
            auto* h = static_cast<TfAHoldch854*>(w);
            // The window is shared by three items, and reason() tells which of them it was opened
            // for: 2 for item 40.
            reason = h->reason();
            for (int i = 1; i <= 4; ++i)
                addNotice(w, i);
            auto* grid = childOf<QTableView>(w, u"DBGrid1"_s);
            // Row index 1 is the second notice. The click makes it current, and the delete button
            // works on the current row.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
            clickButton(w, u"btnDelete"_s);
            // Dataset 0 holds the notices and dataset 1 their chains. After the deletion notices
            // 1, 3 and 4 must be numbered 1, 2 and 3, and the HOLDCHNN of each chain must have
            // followed its notice: "Ланка 4" belongs to 3.
            names = columnOf(h->dataSet(0), u"CTL_NAME"_s);
            numbers = columnOf(h->dataSet(0), u"NN"_s);
            chainNames = columnOf(h->dataSet(1), u"CTL_NAME"_s);
            chainNumbers = columnOf(h->dataSet(1), u"HOLDCHNN"_s);
            support::whenModal<TfAHoldchctl854>([&](TfAHoldchctl854* d) {
                // Emptied here so that dialogBoxes holds only what this dialog said, not the
                // questions of the additions and the deletion before it.
                boxes.clear();
                // A seven-character ISIN, refused for its format on OK while the dialog stays
                // open. Then the number is corrected and the only chain row deleted, so that the
                // second OK is refused for the empty chain alone.
                fill(d, notice(u"Особа 5"_s, u"UA40000"_s), {chainRow(u"Ланка 5"_s)});
                clickButton(d, u"btnOk"_s);
                openAfterIsin = d->isVisible();
                auto* isin = childOf<QLineEdit>(d, u"VSH_ISIN"_s);
                // The field may be on a page that is not the current one, so its page is brought
                // to the front before typing; the same is done for the grid below.
                showPageOf(d, isin);
                isin->clear();
                typeText(isin, u"UA4000012345"_s);
                showPageOf(d, childOf<QTableView>(d, u"DBGrid1"_s));
                clickButton(d, u"nbDelete"_s); // the navigator asks, and is answered yes
                clickButton(d, u"btnOk"_s);
                openWithoutChain = d->isVisible();
                dialogBoxes = texts();
                // Cancelled after two refusals, so the fifth notice must leave no trace in the
                // window's tables.
                clickButton(d, u"btnCancel"_s);
            });
            clickButton(w, u"btnAdd"_s);
            w->close();
        });
        doubleClickLine(z.clbZmist, 40);
        QTest::qWait(200);
    });
    EXPECT_EQ(reason, 2);
    EXPECT_EQ(names, (QStringList{u"Особа 1"_s, u"Особа 3"_s, u"Особа 4"_s}));
    EXPECT_EQ(numbers, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(chainNames, (QStringList{u"Ланка 1"_s, u"Ланка 3"_s, u"Ланка 4"_s}));
    EXPECT_EQ(chainNumbers, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(openAfterIsin);
    EXPECT_TRUE(openWithoutChain);
    EXPECT_EQ(dialogBoxes.filter(badIsin).size(), 1) << dialogBoxes.join(u" / "_s).toStdString();
    EXPECT_EQ(dialogBoxes.filter(noChain).size(), 1) << dialogBoxes.join(u" / "_s).toStdString();
    EXPECT_TRUE(texts().contains(CloseQuery));
    // An unreadable file would give empty bytes twice and pass the comparison below without
    // proving anything.
    EXPECT_FALSE(holdchBefore.isEmpty());
    // The window was filled with three notices, yet both tables in the work folder keep their
    // bytes, because the report was closed with the save question answered No.
    EXPECT_EQ(support::fileBytes(work + u"/Holdch.dbf"_s), holdchBefore);
    EXPECT_EQ(support::fileBytes(work + u"/Holdchct.dbf"_s), chainsBefore);

    // Saved: the notice and its chain in Report.xml under the schema's names.
    const QString result = root.filePath(u"holdings"_s);
    ASSERT_TRUE(QDir().mkpath(result));
    road(0, {}, [&](TfAZmist854& z) {
        answerModal(named(u"TfAHoldch854"_s), [&](QWidget* w) {
            addNotice(w, 1);
            w->close();
        });
        doubleClickLine(z.clbZmist, 40);
        QTest::qWait(200);
        // Adding a notice may have ticked the item already, and tickLine toggles, so an
        // unconditional call could untick it.
        if (!z.isTicked(40))
            tickLine(z.clbZmist, 40);
        save(z, result);
    });
    ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    const xml::Element notices = childNamed(doc, u"z:DTSHOLDCH"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(notices.isNull());
    EXPECT_EQ(notices.attributeValue(u"VSH_PCT_P"_s), u"2.5"_s);
    EXPECT_EQ(notices.attributeValue(u"PXY_RNOKPP"_s), u"1234567890"_s);
    const xml::Element chain = childNamed(doc, u"z:DTSHOLDCHCTL"_s).firstChild(u"z:row"_s);
    ASSERT_FALSE(chain.isNull());
    // The chain points to its notice by number. The attribute is HOLDCH_NN in the file, while the
    // table's field is HOLDCHNN.
    EXPECT_EQ(chain.attributeValue(u"HOLDCH_NN"_s), u"1"_s);
    EXPECT_EQ(chain.attributeValue(u"CTL_NAME"_s), u"Ланка 1"_s);
}

// The dialog's working table as an earlier program left it in the work folder, without the
// personal numbers: item 40's window brings it up to its template, "Редагувати" on a notice with a
// chain opens the dialog with the chain's personal number, and the save keeps it.
TEST_F(Annual854Road, AnOlderWorkingChainTableGetsThePersonalNumbersSoANoticeWithAChainIsEditedAndSaved)
{
    using namespace vz::holdchtest;
    QString work;
    // This first report is made only to learn the work folder. The table is then exchanged there,
    // and the second report must get the same folder, which is checked below.
    road(0, {}, [&](TfAZmist854&) { work = Selection::instance().WorkDir; });
    ASSERT_FALSE(work.isEmpty());
    // The memo file goes with the table; one left beside a newly made table would not belong to
    // it.
    for (const QString& ext : {u".dbf"_s, u".dbt"_s})
        QFile::remove(work + u"/Holdchc1"_s + ext);
    // Has no RNOKPP and no UNZR. The assertion after it makes sure the test really starts from a
    // table that needs to be brought up to date.
    support::createTable(work, u"Holdchc1"_s,
                         {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"HOLDCHNN N 6 0"_s, u"CTL_NAME C 254"_s,
                          u"CTL_IDCD C 50"_s, u"VSH_PCT N 20 12"_s, u"VRT_PCT N 20 12"_s, u"VFI_PCT N 20 12"_s,
                          u"VRT_ALL N 20 12"_s});
    const QStringList olderFields = support::dbfreadFields(work + u"/Holdchc1.dbf"_s);
    ASSERT_FALSE(olderFields.contains(u"RNOKPP"_s)) << olderFields.join(u' ').toStdString();

    const QString result = root.filePath(u"older-chain"_s);
    ASSERT_TRUE(QDir().mkpath(result));
    // The starting text tells a dialog that never opened from one that opened with no chain, which
    // sets an empty string.
    QString edited = u"not opened"_s, workAgain;
    QStringList broughtUp;
    road(0, {}, [&](TfAZmist854& z) {
        workAgain = Selection::instance().WorkDir;
        answerModal(named(u"TfAHoldch854"_s), [&](QWidget* w) {
            // Read as soon as the window is up and before anything is added, so the new fields
            // must come from the opening and not from a later write.
            broughtUp = support::dbfreadFields(work + u"/Holdchc1.dbf"_s);
            Values link = chainRow(u"Ланка"_s);
            link.insert(u"RNOKPP"_s, u"2345678901"_s);
            support::whenModal<TfAHoldchctl854>([&link](TfAHoldchctl854* d) {
                fill(d, notice(u"Особа"_s), {link});
                clickButton(d, u"btnOk"_s);
            });
            clickButton(w, u"btnAdd"_s);
            support::whenModal<TfAHoldchctl854>([&edited](TfAHoldchctl854* d) {
                // What the dialog read back from the working table when the notice was edited. The
                // number typed at the addition has to be in it, or confirming the dialog would
                // lose it.
                const QList<Values> chain = d->chain();
                edited = chain.isEmpty() ? QString() : chain[0].value(u"RNOKPP"_s);
                clickButton(d, u"btnOk"_s);
            });
            clickButton(w, u"btnEdit"_s);
            w->close();
        });
        doubleClickLine(z.clbZmist, 40);
        QTest::qWait(200);
        if (!z.isTicked(40))
            tickLine(z.clbZmist, 40);
        save(z, result);
    });
    EXPECT_EQ(workAgain, work);
    EXPECT_TRUE(broughtUp.contains(u"RNOKPP"_s)) << broughtUp.join(u' ').toStdString();
    EXPECT_TRUE(broughtUp.contains(u"UNZR"_s)) << broughtUp.join(u' ').toStdString();
    EXPECT_EQ(edited, u"2345678901"_s);
    ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    // The saved chain table is checked apart from the XML: the number must have passed from the
    // dialog's working table into the report's own.
    const QJsonArray chains = support::dbfreadRows(result + u"/Holdchct.dbf"_s);
    ASSERT_EQ(chains.size(), 1);
    EXPECT_EQ(chains[0][u"RNOKPP"_s].toString(), u"2345678901"_s);
    const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

// An item window that counts its checks.
class CountedCheck final : public tBaseForm {
public:
    using tBaseForm::tBaseForm;
    // Raised once by each call, and Check() lets the report pass, so the count shows how often the
    // program asked and no finding comes from this window.
    int checks = 0;
    bool Check() override
    {
        ++checks;
        return true;
    }
};

TEST_F(Annual854Road, AWindowTheHoldingItemsShareIsCheckedOnceAndEveryTickedItemIsChecked)
{
    int holding = -1, other = -1;
    road(0, {}, [&](TfAZmist854& z) {
        auto* shared = new CountedCheck(&z);
        auto* title = new CountedCheck(&z);
        auto* item5 = new CountedCheck(&z);
        z.setLineForm(0, title);
        // One window in three lines, as the shared holding window is. Two of the three are ticked
        // below, so checking line by line would count 2.
        for (int line : {39, 40, 41})
            z.setLineForm(line, shared);
        z.setLineForm(5, item5);
        for (int line : {39, 40, 5})
            tickLine(z.clbZmist, line);
        clickButton(&z, u"bCheckzvit"_s);
        // Read inside the lambda, because the windows are children of the contents window and are
        // gone after it.
        holding = shared->checks;
        other = item5->checks + title->checks;
    });
    EXPECT_EQ(holding, 1);
    // One check for item 5 and one for the title, which is ticked from the start. The starting
    // value of -1 would show if the lambda never got this far.
    EXPECT_EQ(other, 2);
    EXPECT_TRUE(texts().contains(u"Звіт не містить критичних помилок."_s)) << texts().join(u" / "_s).toStdString();
}

TEST_F(Annual854Road, AnOpenedReportTakesItsTicksAndNoteFromTocOrFromAnOlderZmist)
{
    QList<int> fromToc, fromZmist, fromEmptyZmist, fromRebuild;
    QString tocNote, zmistNote, rebuiltNote;
    int zmistRows = -1, emptyZmistRows = -1;
    road(0, {}, [&](TfAZmist854& z) {
        const QString work = Selection::instance().WorkDir;
        const auto ticked = [&z] {
            QList<int> t;
            for (int i = 0; i < z.lineCount(); ++i)
                if (z.isTicked(i))
                    t << i;
            return t;
        };
        const auto note = [&z] { return childOf<QPlainTextEdit>(&z, u"dbmPrim"_s)->toPlainText(); };
        data::DataSet& toc = *dmAnnual().adodsToc;
        // Replaces the whole contents of Toc by the given rows. It is closed and opened first to
        // start from the file, and the changes are applied at the end so that CheckZmist finds
        // them on disk.
        const auto tocRows = [&toc](const QList<std::tuple<QString, int, QString>>& rows) {
            toc.close();
            toc.open();
            while (!toc.isEmpty()) {
                toc.first();
                toc.deleteRecord();
            }
            for (const auto& [code, exists, prim] : rows) {
                toc.append();
                toc.setValue(u"itemcode"_s, code);
                toc.setValue(u"itemexis"_s, exists);
                toc.setValue(u"prim"_s, prim);
                toc.post();
            }
            toc.applyUpdates();
        };

        // A code that is no item is left alone; the note comes from the note's row.
        tocRows({{u"DTSTITLIST"_s, 1, {}},
                 {u"DTSLICENCE"_s, 1, {}},
                 {u"DTSNOITEM"_s, 1, {}},
                 {u"DTSCAPSTRU"_s, 0, u"інше"_s},
                 {u"DTSPRIM"_s, 1, u"Нотатка"_s}});
        z.CheckZmist();
        fromToc = ticked();
        tocNote = note();

        // A report saved with the older contents table.
        tocRows({});
        // The older contents table comes from a template without rows. With Toc empty as well,
        // CheckZmist has nothing to read the ticks from.
        Folders::myCopyFile(u"Zmist.dbf"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), work, true);
        Folders::myCopyFile(u"Zmist.dbt"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), work, true);
        z.CheckZmist();
        fromEmptyZmist = ticked();
        // Closed and opened again so that the count shows the rows in the file, not those the
        // dataset held before CheckZmist.
        emptyZmistRows = [&toc] {
            toc.close();
            toc.open();
            return toc.recordCount();
        }();
        data::DataSet& zmist = *dmAnnual().adodsZmist;
        zmist.close();
        zmist.open();
        zmist.append();
        for (const auto& [field, value] : {std::pair{u"INF_5"_s, QVariant(1)}, std::pair{u"INF_43"_s, QVariant(0)},
                                           std::pair{u"INF_46"_s, QVariant(1)}, std::pair{u"INF_1"_s, QVariant(1)},
                                           std::pair{u"PRIM"_s, QVariant(u"Старий план"_s)}})
            zmist.setValue(field, value);
        zmist.post();
        zmist.applyUpdates();
        // Written out and closed, so that CheckZmist below reads the filled table afresh.
        zmist.close();
        z.CheckZmist();
        fromZmist = ticked();
        zmistNote = note();
        toc.close();
        toc.open();
        // Reading the older table also fills Toc, which was empty until then: 117 rows are
        // expected in it afterwards.
        zmistRows = toc.recordCount();
        // Taken away so that the last part can get its ticks from Toc alone.
        QFile::remove(work + u"/Zmist.dbf"_s);
        QFile::remove(work + u"/Zmist.dbt"_s);

        // The contents rebuilt from Report.xml: the rows its element never holds come from the
        // rebuilt tables' rows, a sub-table's row counting only with rows in its table.
        support::writeRows(work, u"Owner_ur"_s, {{{u"E_EDRPOU"_s, Code}}});
        support::writeRows(work, u"Ofon_all"_s, {{{u"E_EDRPOU"_s, Code}}});
        // Traced through: the title gives 0, DTSOWNER_UR is set and has a row, so 38; DTSVLASN_TPR
        // is 0, so 39 stays off. FIN gives 116 and DTSOFON_ALL gives 111. The note, found in the
        // PRIM of the last two rows, gives 117.
        tocRows({{u"DTSTITLIST"_s, 1, {}},
                 {u"DTSOWNER_UR"_s, 1, {}},
                 {u"DTSOWNER_FZ"_s, 0, {}},
                 {u"DTSVLASN_TPR"_s, 0, {}},
                 {u"FIN"_s, 1, {}},
                 {u"DTSO_FON_UR"_s, 0, u"Поновлено"_s},
                 {u"DTSOFON_ALL"_s, 1, u"Поновлено"_s}});
        // Has to run before CheckZmist: it adds the main items' rows on the strength of their
        // sub-tables, and CheckZmist then turns rows into ticks.
        TicksFromRebuiltToc();
        z.CheckZmist();
        fromRebuild = ticked();
        rebuiltNote = note();
    });
    EXPECT_EQ(fromToc, (QList<int>{0, 15, 117}));
    EXPECT_EQ(tocNote, u"Нотатка"_s);
    // An older contents table without rows ticks nothing and writes no row; the note stays.
    EXPECT_EQ(fromEmptyZmist, (QList<int>{0, 117}));
    EXPECT_EQ(emptyZmistRows, 0);
    // Either of the statements' flags ticks them; UROSOB is no item of this edition.
    EXPECT_EQ(fromZmist, (QList<int>{0, 15, 116, 117}));
    EXPECT_EQ(zmistNote, u"Старий план"_s);
    EXPECT_EQ(zmistRows, 117);
    EXPECT_EQ(fromRebuild, (QList<int>{0, 38, 111, 116, 117}));
    EXPECT_EQ(rebuiltNote, u"Поновлено"_s);
}

TEST_F(Annual854Road, AnOlderContentsOfTheEarlierProgramTicksExactlyTheItemsItsFlagsName)
{
    QList<int> ticked;
    road(0, {}, [&](TfAZmist854& z) {
        data::DataSet& toc = *dmAnnual().adodsToc;
        toc.close();
        toc.open();
        // Toc must be empty, or its rows would be used and the older table never looked at.
        while (!toc.isEmpty()) {
            toc.first();
            toc.deleteRecord();
        }
        toc.applyUpdates();
        layEarlierZmist(Selection::instance().WorkDir, 2015,
                        {u"INF_7"_s, u"INF_13"_s, u"INF_14"_s, u"INF_23"_s, u"INF_49"_s, u"INF_54"_s, u"INF_56"_s,
                         u"INF_58"_s},
                        u"Стара примітка"_s);
        z.CheckZmist();
        for (int i = 0; i < z.lineCount(); ++i)
            if (z.isTicked(i))
                ticked << i;
    });
    // The general meetings' flag stands for no item of this edition.
    QList<int> expected{0};
    for (const char* code : {"RA_INFO", "OWNER", "OSN_ZASB", "OBS_PROD", "DEAL_BA", "DEAL_WI", "GARFIN"})
        expected << annual854::GetListIndex(annual854::TocCodes(), 117, QString::fromLatin1(code));
    expected << 117;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ticked, expected);
}

// ---- what a saved report keeps through its reopening ----

// A section's table with two rows, a value of its type in every field.
void layRowsOf(const QString& folder, const QString& table)
{
    // Starts from the program's template, so the table has the fields of the current edition. The
    // memo file is copied without a check, as a table without memo fields has none.
    ASSERT_TRUE(Folders::myCopyFile(table + u".dbf"_s, Folders::GetTemplatesPath(u"Annual/854"_s), folder, true));
    Folders::myCopyFile(table + u".dbt"_s, Folders::GetTemplatesPath(u"Annual/854"_s), folder, true);
    const QList<dbf::FieldDef> fields =
        dbf::Table::open(files::toPath(folder) / files::toPath(table + u".dbf"_s)).fields();
    QList<support::Row> rows;
    for (int r = 1; r <= 2; ++r) {
        // The key is put in first, and the loop below skips fields already present, so the
        // report's code and year are not overwritten by made-up values.
        support::Row row{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2015}};
        for (const dbf::FieldDef& f : fields) {
            const QString name = f.name.toUpper();
            if (row.contains(name))
                continue;
            switch (f.type) {
            case 'C':
                // Cut to the field's width, as a short field could not hold the whole text.
                row.insert(name, (u"Запис %1 {дужки}"_s.arg(r)).left(f.width));
                break;
            case 'M':
                // Two lines in the memo, so the comparisons also cover line breaks on the way
                // through the XML and back.
                row.insert(name, u"Рядок перший\r\nрядок %1"_s.arg(r));
                break;
            case 'N':
                // Fields with decimals get 1.5 and 2.5, whole-number fields 1 and 2. One decimal
                // fits any field that has decimals at all, so nothing is rounded.
                row.insert(name, f.decimals > 0 ? QVariant(r + 0.5) : QVariant(r));
                break;
            case 'D':
                row.insert(name, QDate(2015, 4, r));
                break;
            default:
                break;
            }
        }
        rows << row;
    }
    support::writeRows(folder, table, rows);
}

// The program's writer of a dataset's element, keyed as the report is.
class ElementWriter final : public tBaseForm {
public:
    // Sets the key members directly, because this writer never belongs to a contents window that
    // would give it one.
    ElementWriter()
    {
        Edrpou = Code;
        ZvitGod = 2015;
    }
};

// Removes the report's code and year from each row. Rows rebuilt from the XML may differ in these
// two fields only, so the rest can be compared as it is.
QJsonArray withoutKey(const QJsonArray& rows)
{
    QJsonArray out;
    for (const QJsonValue& r : rows) {
        QJsonObject o = r.toObject();
        o.remove(u"E_EDRPOU"_s);
        o.remove(u"ZVIT_GOD"_s);
        out.append(o);
    }
    return out;
}

// A missing element gives an empty list. An element with two rows is expected to give three lines,
// one for itself and one for each row.
QStringList describeElement(const QString& folder, const QString& name)
{
    QStringList out;
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    if (const xml::Element e = doc.documentElement().firstChild(name))
        describe(e, 0, out);
    return out;
}

// Items 38, 39 and 111 as a report saved by another program that has them leaves them: rows in
// their tables, their elements in Report.xml (written by the program's own writer, after the
// contents element) and the contents rows that stand for them set. Their sections are built here
// now, as every item of the annual report is (test_road_no_stand_in.cpp).
struct KeptItem {
    // Table, dataset and element are spelled out one by one because their spellings differ:
    // Vlasntpr, adodsVlasn_tpr and z:DTSVLASN_TPR name the same data.
    QString table;
    QString dataSet;
    QString element;
};
const QList<KeptItem> KeptItems{{u"Owner_ur"_s, u"adodsOwner_ur"_s, u"z:DTSOWNER_UR"_s},
                                {u"Vlasntpr"_s, u"adodsVlasn_tpr"_s, u"z:DTSVLASN_TPR"_s},
                                {u"O_fon_ur"_s, u"adodsO_fon_ur"_s, u"z:DTSO_FON_UR"_s}};

void addKeptItems(const QString& folder)
{
    // The tables are laid before the XML is touched, as the elements below are written from their
    // rows.
    for (const KeptItem& k : KeptItems)
        layRowsOf(folder, k.table);
    const xml::Document old = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    // The document is rebuilt and not edited in place, because the new elements have to stand
    // right after the contents element and the writer only appends to the end of the root.
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    for (const QString& a : old.documentElement().attributeNames())
        root.setAttribute(a, old.documentElement().attributeValue(a));
    ElementWriter writer;
    for (const xml::Element& e : old.documentElement().children()) {
        xml::Element copy = root.appendCopy(e);
        // Elements other than the contents are copied as they are. At the contents element the
        // copy's flags are set first, then the three new elements are appended before the loop
        // goes on to the next sibling.
        if (e.qualifiedName() != u"z:DTSTOC"_s)
            continue;
        for (xml::Element row : copy.children())
            for (const KeptItem& k : KeptItems)
                if (row.attributeValue(u"ITEMCODE"_s) == k.element.mid(2))
                    row.setAttribute(u"ITEMEXIST"_s, u"1"_s);
        for (const KeptItem& k : KeptItems) {
            support::FolderSet set(folder, k.table, k.dataSet);
            DataSetToXML(writer, set.ds, root, true);
        }
    }
    doc.save(files::toPath(folder) / "Report.xml");
}

// The kept-data road of the quarterly report (test_road_kept_data.cpp) on the annual one.
class Annual854KeptDataRoad : public Annual854Road {
protected:
    // What a test noted while the contents window was open. Only seeing() fills ticked and note;
    // findings is set by the one test that runs the check.
    struct Seen {
        QList<int> ticked;
        QString note;
        QString findings;
    };
    // "Відкрити існуючий звіт", the one row of the list, and `act` in the contents window.
    void openFromList(const std::function<void(TfAZmist854&)>& act)
    {
        // Shows whether the contents window came up at all. The report list, the issuer type
        // dialog and the contents window are modal and open one from another, so each handler is
        // set before the click that needs it.
        const auto opened = std::make_shared<bool>(false);
        answerModal(named(u"fReportList"_s), [act, opened](QWidget* l) {
            childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
            // The title page saved empty names no issuer type: the user gives it.
            answerModal(ofType<TSetEmitentForm>(), [](QWidget* d) {
                static_cast<TSetEmitentForm*>(d)->setItemIndex(0);
                static_cast<QDialog*>(d)->accept();
            });
            answerModal(
                named(u"TfAZmist854"_s),
                [act](QWidget* z) {
                    act(*static_cast<TfAZmist854*>(z));
                    static_cast<QDialog*>(z)->reject();
                },
                opened);
            clickButton(l, u"bOpenZvit"_s);
        });
        // Emptied just before the opening, so texts() afterwards holds only what was said by it
        // and by act.
        boxes.clear();
        apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
        EXPECT_TRUE(*opened) << texts().join(u" / "_s).toStdString();
    }
    static void seeing(TfAZmist854& z, Seen& seen)
    {
        // Lines are added to the list, not put in place of the old ones, so each opening needs a
        // Seen of its own.
        for (int i = 0; i < z.lineCount(); ++i)
            if (z.isTicked(i))
                seen.ticked << i;
        seen.note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s)->toPlainText();
    }
    // A new report with the note typed, saved into `result`.
    void savedWithNote(const QString& result)
    {
        ASSERT_TRUE(QDir().mkpath(result));
        road(0, {u"cbARozm_fon"_s}, [&](TfAZmist854& z) {
            auto* note = childOf<QPlainTextEdit>(&z, u"dbmPrim"_s);
            note->setFocus();
            typeText(note, Note);
            save(z, result);
        });
        ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    }
    // A holding notice of `person` with its chain added through item `line`'s window, the item
    // ticked where adding left it unticked.
    static void addNotice(TfAZmist854& z, int line, const QString& person, const QList<holdchtest::Values>& chain)
    {
        // The person and the chain are captured by value, since both handlers run later, inside
        // the double click and the Add button.
        answerModal(named(u"TfAHoldch854"_s), [person, chain](QWidget* w) {
            support::whenModal<TfAHoldchctl854>([person, chain](TfAHoldchctl854* d) {
                holdchtest::fill(d, holdchtest::notice(person), chain);
                clickButton(d, u"btnOk"_s);
            });
            clickButton(w, u"btnAdd"_s);
            w->close();
        });
        doubleClickLine(z.clbZmist, line);
        QTest::qWait(200);
        // tickLine toggles, so it is called only when the addition did not tick the item.
        if (!z.isTicked(line))
            tickLine(z.clbZmist, line);
    }
    // A new report with a notice of item 41 and one of item 40, each with a chain, the items
    // `unticked` then unticked (item 39 is never ticked), saved into `result`.
    void saveHoldingNotices(const QString& result, const QList<int>& unticked)
    {
        ASSERT_TRUE(QDir().mkpath(result));
        road(0, {}, [&](TfAZmist854& z) {
            // Item 41 comes first, so its notice is number 1 and that of item 40 number 2. Leaving
            // item 41 out of the file then forces a renumbering.
            for (const int line : {41, 40})
                addNotice(z, line, u"Особа %1"_s.arg(line), {holdchtest::chainRow(u"Ланка %1"_s.arg(line))});
            for (const int line : unticked)
                tickLine(z.clbZmist, line);
            // States the starting point exactly: 39 off, and 40 and 41 on unless listed. The
            // ASSERT leaves the lambda before save(), and the check for the saved message below
            // then stops the helper.
            for (const int line : {39, 40, 41})
                ASSERT_EQ(z.isTicked(line), line != 39 && !unticked.contains(line)) << line;
            save(z, result);
        });
        ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    }
};

TEST_F(Annual854KeptDataRoad, ItemsSavedElsewhereKeepTheirTablesAndElementsAndARebuildGivesBackEveryTickAndTheNote)
{
    const QString result = root.filePath(u"result"_s);
    savedWithNote(result);
    // Changes the saved folder behind the program's back, so the report must be opened again
    // before its windows can know of the rows.
    addKeptItems(result);
    QMap<QString, QJsonArray> rows;
    QMap<QString, QStringList> elements;
    for (const KeptItem& k : KeptItems) {
        rows[k.table] = support::dbfreadRows(result + u'/' + k.table + u".dbf"_s);
        ASSERT_EQ(rows[k.table].size(), 2) << k.table.toStdString();
        elements[k.table] = describeElement(result, k.element);
        // One line for the element and two for its rows. Empty lists would compare equal later on
        // and hide a lost element.
        ASSERT_EQ(elements[k.table].size(), 3) << k.table.toStdString();
    }

    // The title, the three kept items at 38, 39 and 111, and the note. The same list must come
    // from the folder as it was saved and from Report.xml alone.
    const QList<int> ticks{0, 38, 39, 111, 117};

    // Opened, checked and saved into its own folder: the items keep their data unchanged.
    Seen first;
    openFromList([&](TfAZmist854& z) {
        seeing(z, first);
        clickButton(&z, u"bCheckzvit"_s);
        // The findings window's text is read while the report is open; the check has just filled
        // it.
        first.findings = fWrongs()->text();
        save(z, result);
    });
    EXPECT_EQ(first.ticked, ticks);
    EXPECT_EQ(first.note, StoredNote); // as the contents rows keep it
    EXPECT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    // Item 111, built now, checks the rows it kept under its own header.
    EXPECT_TRUE(first.findings.contains(u"V.2.4. Інформація про осіб, що володіють сертифікатами ФОН:\r\n"_s))
        << first.findings.toStdString();
    for (const KeptItem& k : KeptItems) {
        SCOPED_TRACE(k.table.toStdString());
        // Every open rebuilds the folder from Report.xml, whose rows leave their key to its header.
        EXPECT_EQ(withoutKey(support::dbfreadRows(result + u'/' + k.table + u".dbf"_s)), withoutKey(rows[k.table]));
        EXPECT_EQ(describeElement(result, k.element), elements[k.table]);
    }
    const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    // The tables go; the folder is rebuilt from Report.xml with the same ticks, note and rows.
    support::removeTables(result);
    // With the tables removed Report.xml is the only source left, so these ticks, this note and
    // these rows can come only from it.
    Seen rebuilt;
    openFromList([&](TfAZmist854& z) { seeing(z, rebuilt); });
    EXPECT_EQ(rebuilt.ticked, ticks);
    EXPECT_EQ(rebuilt.note, StoredNote);
    for (const KeptItem& k : KeptItems)
        EXPECT_EQ(withoutKey(support::dbfreadRows(result + u'/' + k.table + u".dbf"_s)), withoutKey(rows[k.table]))
            << k.table.toStdString();
}

TEST_F(Annual854KeptDataRoad, AnItemUntickedWithItsRowsStillHeldStaysUntickedAfterTheSaveAndTheReopen)
{
    const QString result = root.filePath(u"result"_s);
    savedWithNote(result);
    addKeptItems(result);
    const QJsonArray ownersBefore = support::dbfreadRows(result + u"/Owner_ur.dbf"_s);
    const QJsonArray fundBefore = support::dbfreadRows(result + u"/O_fon_ur.dbf"_s);
    // Both tables must hold rows before the opening, or their absence after the save would prove
    // nothing about unticking.
    ASSERT_EQ(ownersBefore.size(), 2);
    ASSERT_EQ(fundBefore.size(), 2);

    // Items 38 and 111 opened ticked, unticked by the user with their rows still in the window, saved.
    Seen opened;
    openFromList([&](TfAZmist854& z) {
        seeing(z, opened);
        auto* list = childOf<QListWidget>(&z, u"clbZmist"_s);
        // Both lines were ticked by the opening, so the toggle takes the ticks off. The windows
        // still hold their rows, which is the case under test.
        tickLine(list, 38);
        tickLine(list, 111);
        ASSERT_FALSE(z.isTicked(38));
        ASSERT_FALSE(z.isTicked(111));
        save(z, result);
    });
    EXPECT_EQ(opened.ticked, (QList<int>{0, 38, 39, 111, 117}));
    ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    // An unticked item's tables are not saved, nor its rows filed: its sub-tables' rows in the
    // contents element claim none, though the window still held rows.
    EXPECT_FALSE(QFile::exists(result + u"/Owner_ur.dbf"_s));
    EXPECT_FALSE(QFile::exists(result + u"/O_fon_ur.dbf"_s));
    const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    // The document outlives the rows read from it.
    const xml::Document saved = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
    for (const xml::Element& row : childNamed(saved, u"z:DTSTOC"_s).children(u"z:row"_s))
        if (const QString code = row.attributeValue(u"ITEMCODE"_s);
            code == u"DTSOWNER_UR"_s || code == u"DTSO_FON_UR"_s)
            EXPECT_EQ(row.attributeValue(u"ITEMEXIST"_s), u"0"_s) << code.toStdString();

    Seen reopened;
    openFromList([&](TfAZmist854& z) { seeing(z, reopened); });
    EXPECT_EQ(reopened.ticked, (QList<int>{0, 39, 117}));
    // The main rows DTSOWNER and DTSO_FON are looked at too: a tick left on either would bring the
    // item back at the next opening.
    QStringList tocTicks;
    for (const QJsonValue& row : support::dbfreadRows(result + u"/Toc.dbf"_s))
        if (row[u"ITEMEXIS"_s].toString() == u"1"_s)
            tocTicks << row[u"ITEMCODE"_s].toString();
    EXPECT_FALSE(tocTicks.contains(u"DTSOWNER"_s)) << tocTicks.join(u' ').toStdString();
    EXPECT_FALSE(tocTicks.contains(u"DTSO_FON"_s)) << tocTicks.join(u' ').toStdString();
}

// A notice of item 41 and one of item 40, item 41 then unticked: the file holds item 40's notice
// alone (numbered 1, its chain with it), and the report rebuilt from the file alone keeps item 41
// unticked.
TEST_F(Annual854KeptDataRoad, AnUntickedHoldingItemFilesNoNoticeAndStaysUntickedAfterARebuild)
{
    const QString result = root.filePath(u"result"_s);
    saveHoldingNotices(result, {41});
    const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    {
        // Kept in a block of its own so that the document is released before the tables are
        // removed and the report is opened again.
        const xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
        const QList<xml::Element> notices = childNamed(doc, u"z:DTSHOLDCH"_s).children(u"z:row"_s);
        // Two notices were added and one is filed. It was number 2 in the window and must be
        // number 1 here, and its chain's HOLDCH_NN must have changed with it.
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].attributeValue(u"CTL_NAME"_s), u"Особа 40"_s);
        EXPECT_EQ(notices[0].attributeValue(u"NN"_s), u"1"_s);
        // The reason tells the item a notice belongs to: 2 is item 40, as in the shared window's
        // reason().
        EXPECT_EQ(notices[0].attributeValue(u"REASON"_s), u"2"_s);
        const QList<xml::Element> chains = childNamed(doc, u"z:DTSHOLDCHCTL"_s).children(u"z:row"_s);
        ASSERT_EQ(chains.size(), 1);
        EXPECT_EQ(chains[0].attributeValue(u"CTL_NAME"_s), u"Ланка 40"_s);
        EXPECT_EQ(chains[0].attributeValue(u"HOLDCH_NN"_s), u"1"_s);
        EXPECT_EQ(holdingsClaimed(doc), (QStringList{u"DTSHOLDCH=1"_s, u"DTSHOLDCHCTL=1"_s}));
    }

    support::removeTables(result);
    Seen rebuilt;
    openFromList([&](TfAZmist854& z) { seeing(z, rebuilt); });
    EXPECT_TRUE(rebuilt.ticked.contains(40)) << texts().join(u" / "_s).toStdString();
    EXPECT_FALSE(rebuilt.ticked.contains(41));
    // The rebuilt table holds what the file held, so the notice of the unticked item 41 is gone
    // from it and cannot tick the item again.
    const QJsonArray rows = support::dbfreadRows(result + u"/Holdch.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject().value(u"CTL_NAME"_s).toString(), u"Особа 40"_s);
}

// Notices of items 41 and 40, both then unticked, as item 39 is: the file holds none of them, and its
// contents element claims none.
TEST_F(Annual854KeptDataRoad, NoHoldingNoticeIsClaimedByTheContentsWhenNoneOfTheThreeItemsIsTicked)
{
    const QString result = root.filePath(u"result"_s);
    saveHoldingNotices(result, {41, 40});
    // Both files are checked, as the contents element and the notices are written into each.
    for (const QString& file : {u"Report.xml"_s, u"ReportNoRNOKPP.xml"_s}) {
        const support::ProcessResult lint = xmllint(result + u'/' + file);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(result + u'/' + file));
        EXPECT_TRUE(childNamed(doc, u"z:DTSHOLDCH"_s).children(u"z:row"_s).isEmpty()) << file.toStdString();
        EXPECT_TRUE(childNamed(doc, u"z:DTSHOLDCHCTL"_s).children(u"z:row"_s).isEmpty()) << file.toStdString();
        // The two rows stay in the contents with a flag of 0; what must not happen is a 1 without
        // any filed notice behind it.
        EXPECT_EQ(holdingsClaimed(doc), (QStringList{u"DTSHOLDCH=0"_s, u"DTSHOLDCHCTL=0"_s})) << file.toStdString();
    }
}

// Notices of items 41, 39, 40 and 39 again, each with a chain of two, item 40 then unticked: the
// tables keep all four, the file the other three numbered 1 to 3 with their chains. The report
// rebuilt from the file alone reads back those rows with item 40 unticked, and saved again files
// the same rows; rebuilt once more, item 40 is still unticked.
TEST_F(Annual854KeptDataRoad, TheTickedHoldingItemsNoticesRenumberedReadBackAndSaveAgainWithTheUntickedItemOff)
{
    using namespace vz::holdchtest;
    const QString result = root.filePath(u"result"_s);
    const QString again = root.filePath(u"again"_s);
    ASSERT_TRUE(QDir().mkpath(result) && QDir().mkpath(again));
    const std::pair<int, QString> added[] = {{41, u"А"_s}, {39, u"Б"_s}, {40, u"В"_s}, {39, u"Г"_s}};
    road(0, {}, [&](TfAZmist854& z) {
        for (const auto& [line, name] : added)
            addNotice(z, line, u"Особа "_s + name,
                      {chainRow(u"Ланка "_s + name + u'1'), chainRow(u"Ланка "_s + name + u'2')});
        tickLine(z.clbZmist, 40);
        ASSERT_FALSE(z.isTicked(40));
        ASSERT_TRUE(z.isTicked(39) && z.isTicked(41));
        save(z, result);
    });
    ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    // The tables keep every notice.
    EXPECT_EQ(support::dbfreadRows(result + u"/Holdch.dbf"_s).size(), 4);

    // Checks the file against the schema and returns its notices and chains as text. The notices
    // stay in file order, which is part of the expectation; the chains are sorted, so only their
    // content and their notice numbers count.
    const auto filed = [&](const QString& folder) {
        const support::ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
        QStringList notices;
        for (const xml::Element& row : childNamed(doc, u"z:DTSHOLDCH"_s).children(u"z:row"_s))
            notices << u"NN=%1 REASON=%2 CTL_NAME=%3"_s.arg(
                row.attributeValue(u"NN"_s), row.attributeValue(u"REASON"_s), row.attributeValue(u"CTL_NAME"_s));
        QStringList chains;
        for (const xml::Element& row : childNamed(doc, u"z:DTSHOLDCHCTL"_s).children(u"z:row"_s))
            chains << u"HOLDCHNN=%1 CTL_NAME=%2"_s.arg(row.attributeValue(u"HOLDCH_NN"_s),
                                                       row.attributeValue(u"CTL_NAME"_s));
        chains.sort();
        return std::pair{notices, chains};
    };
    const QStringList notices{u"NN=1 REASON=3 CTL_NAME=Особа А"_s, u"NN=2 REASON=1 CTL_NAME=Особа Б"_s,
                              u"NN=3 REASON=1 CTL_NAME=Особа Г"_s};
    const QStringList chains{u"HOLDCHNN=1 CTL_NAME=Ланка А1"_s, u"HOLDCHNN=1 CTL_NAME=Ланка А2"_s,
                             u"HOLDCHNN=2 CTL_NAME=Ланка Б1"_s, u"HOLDCHNN=2 CTL_NAME=Ланка Б2"_s,
                             u"HOLDCHNN=3 CTL_NAME=Ланка Г1"_s, u"HOLDCHNN=3 CTL_NAME=Ланка Г2"_s};
    const auto first = filed(result);
    EXPECT_EQ(first.first, notices);
    EXPECT_EQ(first.second, chains);

    // Rebuilt from the file alone: the same rows, item 40 off; then saved again.
    const auto readBack = [&](const QString& folder) {
        QStringList n;
        for (const QJsonValue& row : support::dbfreadRows(folder + u"/Holdch.dbf"_s)) {
            const QJsonObject o = row.toObject();
            // The numbers go through a double so that they print as plain 1, 2 and 3 however the
            // reader delivers them, and match the text taken from the XML.
            n << u"NN=%1 REASON=%2 CTL_NAME=%3"_s.arg(o.value(u"NN"_s).toVariant().toDouble())
                     .arg(o.value(u"REASON"_s).toVariant().toDouble())
                     .arg(o.value(u"CTL_NAME"_s).toString());
        }
        QStringList c;
        for (const QJsonValue& row : support::dbfreadRows(folder + u"/Holdchct.dbf"_s)) {
            const QJsonObject o = row.toObject();
            c << u"HOLDCHNN=%1 CTL_NAME=%2"_s.arg(o.value(u"HOLDCHNN"_s).toVariant().toDouble())
                     .arg(o.value(u"CTL_NAME"_s).toString());
        }
        c.sort();
        return std::pair{n, c};
    };
    support::removeTables(result);
    Seen rebuilt;
    // Saved into a second folder, which leaves the rebuilt tables of the first as they are for
    // readBack below.
    openFromList([&](TfAZmist854& z) {
        seeing(z, rebuilt);
        save(z, again);
    });
    EXPECT_TRUE(rebuilt.ticked.contains(39) && rebuilt.ticked.contains(41)) << texts().join(u" / "_s).toStdString();
    EXPECT_FALSE(rebuilt.ticked.contains(40));
    const auto read = readBack(result);
    EXPECT_EQ(read.first, notices);
    EXPECT_EQ(read.second, chains);
    ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    const auto second = filed(again);
    EXPECT_EQ(second.first, notices);
    EXPECT_EQ(second.second, chains);

    // The second save's file alone: item 40 still off.
    support::removeTables(again);
    // A second round from the file alone. A tick lost or gained only at the second save would show
    // here and not before.
    Seen twice;
    openFromList([&](TfAZmist854& z) { seeing(z, twice); });
    EXPECT_TRUE(twice.ticked.contains(39) && twice.ticked.contains(41)) << texts().join(u" / "_s).toStdString();
    EXPECT_FALSE(twice.ticked.contains(40));
}

TEST_F(Annual854KeptDataRoad, AReportWithOnlyTheOlderContentsTableOpensWithItsTicksAndNoteAndSavesThem)
{
    const QString result = root.filePath(u"result"_s);
    savedWithNote(result);
    // The folder as an earlier program left it: Toc without rows, Zmist filled, and a Report.xml
    // without the contents element.
    ASSERT_TRUE(Folders::myCopyFile(u"Toc.dbf"_s, Folders::GetTemplatesPath(u"Annual/854"_s), result, true));
    Folders::myCopyFile(u"Toc.dbt"_s, Folders::GetTemplatesPath(u"Annual/854"_s), result, true);
    ASSERT_TRUE(Folders::myCopyFile(u"Zmist.dbf"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), result, true));
    Folders::myCopyFile(u"Zmist.dbt"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), result, true);
    support::writeRows(result, u"Zmist"_s,
                       {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2015}, {u"INF_5"_s, 1}, {u"PRIM"_s, u"Старий план"_s}}});
    {
        // Without the contents element the ticks cannot come from the XML either. That leaves the
        // older Zmist table as the only source.
        xml::Document doc = xml::Document::load(files::toPath(result + u"/Report.xml"_s));
        xml::Element rootElement = doc.documentElement();
        rootElement.removeChild(rootElement.firstChild(u"z:DTSTOC"_s));
        doc.save(files::toPath(result) / "Report.xml");
    }
    // Confirms the starting point: no row in the current contents table and one in the older one.
    ASSERT_EQ(support::dbfreadRows(result + u"/Toc.dbf"_s).size(), 0);
    ASSERT_EQ(support::dbfreadRows(result + u"/Zmist.dbf"_s).size(), 1);

    Seen opened;
    openFromList([&](TfAZmist854& z) {
        seeing(z, opened);
        save(z, result);
    });
    EXPECT_EQ(opened.ticked, (QList<int>{0, 15, 117}));
    EXPECT_EQ(opened.note, u"Старий план"_s);
    EXPECT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << texts().join(u" / "_s).toStdString();
    QStringList tocTicks;
    for (const QJsonValue& row : support::dbfreadRows(result + u"/Toc.dbf"_s))
        if (row[u"ITEMEXIS"_s].toString() == u"1"_s)
            tocTicks << row[u"ITEMCODE"_s].toString();
    EXPECT_EQ(tocTicks, (QStringList{u"DTSTITLIST"_s, u"DTSLICENCE"_s, u"DTSPRIM"_s}));
    const QJsonArray tocz = support::dbfreadRows(result + u"/Tocz.dbf"_s);
    ASSERT_EQ(tocz.size(), 1);
    EXPECT_EQ(tocz[0][u"PRIM"_s].toString(), u"Старий план"_s);
}

} // namespace

namespace {

// An older table of the voting shares whose nominal value keeps more decimals than the field now
// keeps (dBase's twenty characters hold thirteen whole digits with six), in a report saved without
// its Report.xml: the upgrade says it cannot keep the row and leaves the table as it was, and the
// save, which would round the value into the new table while Report.xml kept it, is refused naming
// the section, the field and the value, with nothing replaced; a value the field keeps is upgraded,
// saved and read back as it stood.
TEST_F(Annual854KeptDataRoad, AnOlderVotingSharesValueTheFieldNoLongerKeepsIsNeitherUpgradedNorSavedRounded)
{
    // NV_CP has ten decimals here, where the current field keeps six. The other fields are only
    // needed to make a table the program recognises as the older one.
    const QStringList olderFields{u"E_EDRPOU C 10"_s,   u"ZVIT_GOD N 4 0"_s,  u"DT_V_CP D"_s,     u"NS_V_CP C 50"_s,
                                  u"ISIN C 12"_s,       u"KILK_CP N 20 5"_s,  u"NV_CP N 20 10"_s, u"NV_CP_V N 15 0"_s,
                                  u"NV_CP_VR N 15 0"_s, u"NV_CP_VT N 15 0"_s, u"DT_RISH D"_s,     u"NUM_RISH C 50"_s,
                                  u"ST_OBM C 254"_s,    u"HK_OBM M"_s};
    // kept says whether the value fits six decimals. 1234567.1234567 has one too many;
    // 1234567.123456 fits exactly and must go through unchanged.
    const struct {
        const char* what;
        QString value;
        bool kept;
    } cases[] = {
        {"ten decimals", u"1234.1234567891"_s, false},
        {"seven decimals", u"1234567.1234567"_s, false},
        {"six decimals", u"1234567.123456"_s, true},
    };
    const QString result = root.filePath(u"result"_s);
    savedWithNote(result);
    const QString table = result + u"/Vshqty.dbf"_s;
    // With any number of rows but one it returns the count as text, so a failed comparison shows
    // what was in the table.
    const auto nominal = [&table] {
        const QJsonArray rows = support::dbfreadRows(table);
        return rows.size() == 1 ? rows[0][u"NV_CP"_s].toString() : u"%1 rows"_s.arg(rows.size());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without Report.xml the opening cannot rebuild the tables and has to use the older one as
        // it lies in the folder. Each case removes it again, as the case before may have saved a
        // new one.
        QFile::remove(result + u"/Report.xml"_s);
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            QFile::remove(result + u"/Vshqty"_s + ext);
        support::createTable(result, u"Vshqty"_s, olderFields);
        support::writeRows(result, u"Vshqty"_s,
                           {{{u"E_EDRPOU"_s, Code},
                             {u"ZVIT_GOD"_s, 2015},
                             {u"ISIN"_s, u"UA1234567890"_s},
                             {u"NV_CP"_s, c.value.toDouble()},
                             {u"ST_OBM"_s, u"рiк"_s}}});
        // Makes sure the value survived the way through a double and into the older field;
        // otherwise the case would test some other number.
        ASSERT_EQ(nominal(), c.value);
        const QByteArray older = support::fileBytes(table);

        // Opened, the item ticked, and saved into its own folder.
        openFromList([&](TfAZmist854& z) {
            // A tick is needed for the save to take up the section; an unticked item's tables are
            // not saved.
            if (!z.isTicked(37))
                tickLine(z.clbZmist, 37);
            ASSERT_TRUE(z.isTicked(37));
            save(z, result);
        });
        const QString told = texts().join(u'\n');
        if (!c.kept) {
            EXPECT_TRUE(told.contains(u"Не вдалося оновити таблицю за новим зразком"_s)) << told.toStdString();
            // The refusal must name the table, the row, the value and the field, and the allowed
            // number of decimals, so the user can find the figure. The section's title is looked
            // for separately below.
            const QString refusal = u"Vshqty, рядок 1: Число %1 не вміщується в поле NV_CP без округлення (знаків "
                                    u"після коми не більше 6)"_s.arg(c.value);
            EXPECT_TRUE(told.contains(refusal)) << told.toStdString();
            EXPECT_TRUE(told.contains(u"Інформація про загальну кількість голосуючих акцій"_s)) << told.toStdString();
            EXPECT_FALSE(texts().contains(u"Річну інформацію збережено"_s));
            // Compared byte by byte: neither the failed upgrade nor the refused save may have
            // touched the older table, and no Report.xml may have appeared.
            EXPECT_EQ(support::fileBytes(table), older);
            EXPECT_FALSE(QFile::exists(result + u"/Report.xml"_s));

            // Opened again, the table still holds the value as it stood.
            openFromList([](TfAZmist854&) {});
            EXPECT_TRUE(texts().join(u'\n').contains(u"Не вдалося оновити таблицю за новим зразком"_s))
                << texts().join(u" / "_s).toStdString();
            EXPECT_EQ(support::fileBytes(table), older);
            continue;
        }
        ASSERT_TRUE(texts().contains(u"Річну інформацію збережено"_s)) << told.toStdString();
        EXPECT_FALSE(told.contains(u"Не вдалося оновити таблицю"_s)) << told.toStdString();
        EXPECT_EQ(nominal(), c.value);
        const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        // Reads the attribute straight from the file with another tool. local-name() spares it
        // from having to know the z: prefix's namespace.
        const support::ProcessResult written = support::run(
            u"xmllint"_s,
            {u"--xpath"_s, u"string(//*[local-name()='DTSVSHQTY']/*/@NV_CP)"_s, result + u"/Report.xml"_s});
        EXPECT_EQ(written.out.trimmed(), c.value) << written.err.toStdString();
        // Opened again, rebuilt from Report.xml: the value as it stood.
        openFromList([](TfAZmist854&) {});
        EXPECT_FALSE(texts().join(u'\n').contains(u"Не вдалося"_s)) << texts().join(u" / "_s).toStdString();
        EXPECT_EQ(nominal(), c.value);
    }
}

// A number of Report.xml that its field would round, or cannot hold: the open tells the table, the
// row, the field and the value, and the folder's tables stay as they were.
TEST_F(Annual854KeptDataRoad, ANumberOfReportXmlItsFieldWouldRoundOrCannotHoldIsRefusedByNameAndTheTablesStay)
{
    struct NumberCase {
        const char* what;
        // May be a path with "/" between its steps, as z:Fin-general/z:DTSBP73_A, since the
        // statements' elements lie one level deeper.
        QString element;   // the element the value goes into (made when the file lacks it)
        QString attribute;
        QString value;
        QString message;
    };
    // In the third case the value has no fraction, yet does not fit: the field is 16 wide with
    // four decimals and a point, which leaves 11 places for whole digits, and 123456789012 has 12.
    // The other three have one decimal too many for their fields.
    const NumberCase cases[] = {
        {"a fraction in a whole-number field", u"z:DTSPERSON_P"_s, u"RIK"_s, u"1970.5"_s,
         u"елемент z:DTSPERSON_P (розділ \"2.2. Інформація щодо посадових осіб\"): Таблиця \"Person_p\", рядок 1: "
         u"Число 1970.5 не вміщується в поле RIK без "
         u"округлення (знаків після коми не більше 0)"_s},
        {"a fifth decimal in a field of four", u"z:DTSOSN_ZASB"_s, u"OS_VVPV"_s, u"12.12345"_s,
         u"елемент z:DTSOSN_ZASB (розділ \"4.3. Інформація про основні засоби (за залишковою вартістю)\"): Таблиця "
         u"\"Osn_zasb\", рядок 1: Число 12.12345 не вміщується в поле OS_VVPV без "
         u"округлення (знаків після коми не більше 4)"_s},
        {"more whole digits than the field holds", u"z:DTSOSN_ZASB"_s, u"OS_VVPV"_s, u"123456789012"_s,
         u"елемент z:DTSOSN_ZASB (розділ \"4.3. Інформація про основні засоби (за залишковою вартістю)\"): Таблиця "
         u"\"Osn_zasb\", рядок 1: Число 123456789012 не вміщується в поле OS_VVPV "
         u"(ширина поля 16)"_s},
        {"a fifth decimal in a statement's figure of thousands", u"z:Fin-general/z:DTSBP73_A"_s, u"BP1000_03"_s,
         u"12.12345"_s,
         u"елемент z:DTSBP73_A (розділ \"VIII. Річна фінансова звітність\"): Таблиця \"Bp73_a\", рядок 1: Число "
         u"12.12345 не вміщується в поле BP1000_03 без округлення (знаків після коми не більше 4)"_s},
    };
    const QString result = root.filePath(u"result"_s);
    savedWithNote(result);
    // Each case starts again from these bytes, so a value put in by one case is not there to be
    // refused in the next.
    const QByteArray saved = support::fileBytes(result + u"/Report.xml"_s);
    QMap<QString, QJsonArray> before;
    const QStringList tables = QDir(result).entryList({u"*.dbf"_s}, QDir::Files);
    // The title's table must be among those compared, and have its row, or an empty folder would
    // pass as unchanged.
    ASSERT_TRUE(tables.contains(u"Titlist.dbf"_s, Qt::CaseInsensitive)) << tables.join(u' ').toStdString();
    for (const QString& t : tables)
        before[t] = support::dbfreadRows(result + u'/' + t);
    ASSERT_EQ(before.value(u"Titlist.dbf"_s).size(), 1);

    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        {
            xml::Document doc = xml::Document::fromBytes(saved);
            xml::Element element = doc.documentElement();
            // Walks down from the root and makes each step that is missing, so a case may name an
            // element the saved report did not have.
            for (const QString& step : c.element.split(u'/')) {
                xml::Element inner = element.firstChild(step);
                element = inner ? inner : element.appendChild(step);
            }
            xml::Element row = element.firstChild(u"z:row"_s);
            if (!row)
                row = element.appendChild(u"z:row"_s);
            row.setAttribute(c.attribute, c.value);
            doc.save(files::toPath(result) / "Report.xml");
        }
        // The changed file still satisfies the schema, so the refusal below comes from the width
        // of the table's field and not from an invalid document.
        const support::ProcessResult lint = xmllint(result + u"/Report.xml"_s);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();

        // "Відкрити існуючий звіт" on the list's one row: the contents window does not come up.
        bool contentsShown = false;
        // openFromList() is not used here, because it expects the contents window to appear, while
        // in these cases it must not. A handler is still set for that window, so that a wrong
        // opening is noted and closed.
        answerModal(named(u"fReportList"_s), [&contentsShown](QWidget* l) {
            childOf<QTableWidget>(l, u"sgEventsList"_s)->setCurrentCell(0, 0);
            answerModal(ofType<TSetEmitentForm>(), [](QWidget* d) {
                static_cast<TSetEmitentForm*>(d)->setItemIndex(0);
                static_cast<QDialog*>(d)->accept();
            });
            answerModal(named(u"TfAZmist854"_s), [&contentsShown](QWidget* z) {
                contentsShown = true;
                static_cast<QDialog*>(z)->reject();
            });
            clickButton(l, u"bOpenZvit"_s);
            // The list stays open after a refused opening, and the click that opened it cannot
            // return until it is closed.
            if (l->isVisible())
                static_cast<QDialog*>(l)->reject();
        });
        boxes.clear();
        apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));
        EXPECT_FALSE(contentsShown);
        EXPECT_TRUE(texts().join(u'\n').contains(c.message)) << texts().join(u" / "_s).toStdString();
        EXPECT_TRUE(texts().join(u'\n').contains(u"Таблиці звіту залишено без змін."_s));
        // Rows are compared table by table, so a refusal that came after some tables had already
        // been replaced would be caught.
        for (const QString& t : tables)
            EXPECT_EQ(support::dbfreadRows(result + u'/' + t), before[t]) << t.toStdString();
    }
}

} // namespace
