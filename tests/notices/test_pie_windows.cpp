// The three auditor-notice windows as a user meets them: opened from a saved notice, edited,
// saved on closing, written as the regulator's file and printed.

#include "test_notices_support.h"

#include "notices/PieDocuments.h"
#include "notices/PieNoticeForm.h"
#include "notices/uPIE.h"
#include "notices/uPIE_KUA.h"
#include "notices/uPIE_UR.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "platform/Codepage.h"
#include "platform/Shell.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vz::noticetest {
namespace {

// Gives each test the user's own databases, the data modules and a selected issuer. A test inserts
// notices with notice(), works on the window through open(), and then reads the tables back with
// rows() or list().
class PieWindows : public NoticeTest {
protected:
    // The base fixture goes first, because it puts the database files into the user's folder. The
    // selection is one object shared by the whole process, so it is cleared of an earlier test's
    // values before the issuer is set.
    void SetUp() override
    {
        NoticeTest::SetUp();
        modules = std::make_unique<DataModules>();
        Selection::instance().reset();
        Selection::instance().edrpou = Issuer;
    }
    // The data modules go while the user's folder still exists, since the base fixture's members
    // are destroyed only after this.
    void TearDown() override
    {
        modules.reset();
        Selection::instance().reset();
    }

    // A saved notice with its register row and a list of two entries.
    void notice(int id, const QVariant& pieType, const QString& std = u"2024-03-05"_s)
    {
        // The entity's code 87654321 differs from the filer's, so the notice is about another body
        // and its file carries F_EDRPOU. A NULL pie_type makes an entity notice, 1 a legal
        // person's and 2 an asset manager's. An empty `std` is stored as NULL. The braces in the
        // names and the notes are there for the printout test.
        on(referenceDb(), [&](sql::Database& db) {
            db.exec(u"insert into PIE (id, pie_type, D_EDRPOU, D_NAME, STD, AUD_ORDER, REGNUM, SUB_TITLE, SUB_LEID, "
                    "SUB_BRIEF, SUB_SEID, AUD_FORM, AUD_NAME, AUD_EID, AUD_NUM, AUD_YEARS, AUD_DENY, AUD_SPAUD, "
                    "EM_TYPE, ANPF_TYPE, KUA_TYPE, PRIM, podp_name, DES_NUM) "
                    "values (?, ?, ?, 'Назва', ?, 2, '', 'Фонд {Перший}', '87654321', 'ФП', '1234', 1, "
                    "'Іванов {І.І.}', '123', 'A-1', 2.5, 0, '1', '1', '1', '1', 'Примітка {x}', 'Петров', '7')"_s,
                    {id, pieType, Issuer, std.isEmpty() ? QVariant() : QVariant(std)});
            db.exec(u"insert into PIE_DP (pie_id, dp_id, dp_name, SUB_BRIEF, SUB_SEID, OZN_FOND) values "
                    "(?, '111', 'Дочірнє А', 'ДА', '01', 1), (?, '222', 'Дочірнє Б', 'ДБ', '02', 2)"_s,
                    {id, id});
            db.exec(u"insert into PIE_AUD (id, pie_id, AUD_FORM, AUD_NAME, AUD_YEARS, FIN_NAME) values (1, ?, 2, 'Фонд-Аудит', 3, 'Сидоренко')"_s,
                    {id});
            // The update time starts in 2000, so a test can tell a touched register row by
            // comparing it with 2001-01-01. ext_id ties the row to its notice.
            db.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, ext_id, r_update_datetime) values (?, 3, ?, ?, '2000-01-01 00:00:00')"_s,
                    {Issuer, u"2024-03-05"_s, id});
        });
    }

    // Opens notice `id` and runs `act` on its window while it is shown.
    template <class W>
    void open(int id, std::function<void(W*)> act)
    {
        // Without this flag a window that never came, or one of another type, would pass
        // unnoticed, because none of the expectations in `act` would run.
        bool seen = false;
        // Registered before the notice is opened: the call below returns only after the modal
        // window has ended, so the action has to be waiting for it.
        support::whenModal<W>([&](W* w) {
            seen = true;
            act(w);
            // A failed ASSERT inside `act` returns from the lambda alone and can leave the window
            // open. Ending it here lets the modal call return and the test finish.
            if (w->isVisible())
                w->done(QDialog::Rejected);
        });
        notices::OpenAuditorNotice(id, nullptr);
        EXPECT_TRUE(seen);
    }

    QList<QVariantList> list(int id)
    {
        // Rowid order is the order in which the rows were written, so callers can check the
        // sequence a save produced as well as its content.
        return rows(referenceDb(), u"select dp_id, dp_name from PIE_DP where pie_id = ? order by rowid"_s, {id});
    }

    // A pointer, so that SetUp can build the modules after the databases are in place and TearDown
    // can drop them early.
    std::unique_ptr<DataModules> modules;
    support::AnswerScope scope;
};

// Two notices are stored so that the save of the first can be shown to leave the second's list and
// register row alone.
TEST_F(PieWindows, EditingAndAnsweringYesOnCloseSavesTheNoticeItsListAndTheRegisters)
{
    notice(1, QVariant());
    notice(2, QVariant());
    open<notices::TPIEForm>(1, [&](notices::TPIEForm* w) {
        auto* name = support::childOf<QLineEdit>(w, u"dbedtd_name"_s);
        // typeText adds to what the field already holds, so the old name is cleared first.
        name->clear();
        support::typeText(name, u"публічне АКЦІОНЕРНЕ товариство «X's»"_s);
        EXPECT_TRUE(support::childOf<QCheckBox>(w, u"chkISI"_s)->isChecked());
        support::childOf<QTabWidget>(w, u"pgc1"_s)->setCurrentIndex(1);
        support::typeRow(w, {u"333"_s, u"Третє"_s}, u"dbgrdhPIE_DP"_s);
        // The answer is queued before close(), which asks its question and takes the reply from
        // the queue before it returns. With an empty queue the box would get its default button.
        answers = {msg::Answer::Yes};
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    // The notice keeps the name exactly as typed; only the issuer register and the selection get
    // the short form. O_FIN and CL_TYPE were not in the inserted row and are saved as "0".
    EXPECT_EQ(rows(referenceDb(), u"select D_NAME, AUD_SPAUD, O_FIN, EM_TYPE, CL_TYPE from PIE where id = 1"_s)[0],
              (QVariantList{u"публічне АКЦІОНЕРНЕ товариство «X's»"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s}));
    // The typed row comes before the two older ones in rowid order. A single insert at the end
    // could not give that, so the save writes the whole list again in the grid's order.
    EXPECT_EQ(list(1), (QList<QVariantList>{{u"333"_s, u"Третє"_s}, {u"111"_s, u"Дочірнє А"_s}, {u"222"_s, u"Дочірнє Б"_s}}));
    EXPECT_EQ(list(2).size(), 2); // the other notice's list is its own
    // SQLite yields 1 or 0 for the comparison: 1 for the saved notice, whose time was renewed, and
    // 0 for the other, which still has its time from 2000.
    const auto reg = rows(referenceDb(), u"select ext_id, r_update_datetime > '2001-01-01' from Report order by ext_id"_s);
    ASSERT_EQ(reg.size(), 2);
    EXPECT_EQ(reg[0][1].toInt(), 1) << reg[0][1].toString().toStdString();
    EXPECT_EQ(reg[1][1].toInt(), 0);
    // The Emitent table starts empty, so this row was added by the save, with a paper type of 0.
    EXPECT_EQ(rows(referenceDb(), u"select em_name, em_paper_type from Emitent where em_edrpou = ?"_s, {Issuer}),
              (QList<QVariantList>{{u"ПАТ «X`s»"_s, 0}}));
    EXPECT_EQ(Selection::instance().emitentName, u"ПАТ «X`s»"_s);
}

TEST_F(PieWindows, ASaveWhoseListInsertFailsLeavesTheEarlierListWholeAndTheWindowOpen)
{
    notice(1, QVariant());
    on(referenceDb(), [](sql::Database& db) {
        // SQLite cannot add a CHECK to an existing column, so the table is rebuilt with one that
        // rejects the name "Збій". The rows are copied back by position, which means the columns
        // must stay in the order of the original table.
        db.execScript(u"create table PIE_DP2 as select * from PIE_DP; drop table PIE_DP; "
                      "create table PIE_DP (pie_id INTEGER, dp_id VARCHAR(10), dp_name VARCHAR(255) CHECK (dp_name <> 'Збій'), "
                      "OZN_FOND BYTE, SUB_BRIEF VARCHAR(255), SUB_SEID VARCHAR(10)); "
                      "insert into PIE_DP select * from PIE_DP2; drop table PIE_DP2;"_s);
    });
    // The notice's own row is compared too: when the list fails, the change to PIE has to be
    // undone along with it.
    const auto before = rows(referenceDb(), u"select * from PIE"_s);
    open<notices::TPIEForm>(1, [&](notices::TPIEForm* w) {
        support::childOf<QTabWidget>(w, u"pgc1"_s)->setCurrentIndex(1);
        support::typeRow(w, {u"999"_s, u"Збій"_s}, u"dbgrdhPIE_DP"_s);
        answers = {msg::Answer::Yes};
        w->close();
        EXPECT_TRUE(w->isVisible());
        // The first message is the question on closing, answered from the queue; the second is the
        // failure, which found the queue empty and took its default button.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith(u"Повідомлення не збережено.\n"_s)) << messages[1].toStdString();
        // The edits are still pending after the failed save, so closing asks again, and only "No"
        // lets the window go.
        answers = {msg::Answer::No};
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(list(1), (QList<QVariantList>{{u"111"_s, u"Дочірнє А"_s}, {u"222"_s, u"Дочірнє Б"_s}}));
    EXPECT_EQ(rows(referenceDb(), u"select * from PIE"_s), before);
}

// One window goes through both answers: after "Cancel" the typed text has to be still in its
// field, and after "No" neither the notice nor its list may differ from what was stored.
TEST_F(PieWindows, AnswerCancelKeepsTheWindowOpenAndNoLeavesTheDatabaseAsItWas)
{
    notice(1, QVariant());
    const auto before = rows(referenceDb(), u"select * from PIE"_s);
    open<notices::TPIEForm>(1, [&](notices::TPIEForm* w) {
        support::typeText(support::childOf<QLineEdit>(w, u"dbedtAUD_NAME"_s), u"Нове"_s);
        answers = {msg::Answer::Cancel};
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"dbedtAUD_NAME"_s)->text(), u"Іванов {І.І.}Нове"_s);
        answers = {msg::Answer::No};
        w->close();
    });
    EXPECT_EQ(rows(referenceDb(), u"select * from PIE"_s), before);
    EXPECT_EQ(list(1).size(), 2);
}

TEST_F(PieWindows, UntickingTheCollectiveInvestmentBoxMakesTheEntityTheFiler)
{
    notice(1, QVariant());
    open<notices::TPIEForm>(1, [&](notices::TPIEForm* w) {
        auto* isi = support::childOf<QCheckBox>(w, u"chkISI"_s);
        EXPECT_TRUE(support::childOf<QLineEdit>(w, u"dbedtSUB_LEID"_s)->isEnabled());
        // Unticking overwrites the entity with the filer: "Фонд {Перший}" and 87654321 become
        // "Назва" and 12345678, the brief name and the SUB_SEID code are emptied, and the code
        // field is locked.
        support::click(isi);
        EXPECT_FALSE(isi->isChecked());
        EXPECT_FALSE(support::childOf<QLineEdit>(w, u"dbedtSUB_LEID"_s)->isEnabled());
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"dbedtSUB_TITLE"_s)->text(), u"Назва"_s);
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"dbedtSUB_LEID"_s)->text(), Issuer);
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"dbedtSUB_BRIEF"_s)->text(), QString());
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"dbedtSUB_SEID"_s)->text(), QString());
        answers = {msg::Answer::Yes};
        w->close();
    });
    // The emptied fields reach the database as NULL, not as empty strings; an invalid QVariant
    // would not equal an empty string here.
    EXPECT_EQ(rows(referenceDb(), u"select SUB_TITLE, SUB_LEID, SUB_BRIEF, SUB_SEID from PIE"_s)[0],
              (QVariantList{u"Назва"_s, Issuer, QVariant(), QVariant()}));
}

// The regulator's file of each kind, as xmllint reads it.
TEST_F(PieWindows, SaveReportXmlWritesTheNoticeInItsKindsSchema)
{
    // One notice of each kind: its stored pie_type and the elements expected under the root, in
    // document order.
    struct Case {
        int id;
        QVariant pieType;
        QStringList elements;
    };
    const QList<Case> cases{
        {1, QVariant(), {u"z:SUB_PSI_P"_s, u"z:SUB_PSI_DP"_s, u"z:SUB_PSI_AUD"_s}},
        {2, 1, {u"z:SUB_UR"_s, u"z:SUB_UR_P"_s, u"z:SUB_UR_AUD"_s}},
        {3, 2, {u"z:SUB_KUA_P"_s, u"z:SUB_KUA_PIF"_s, u"z:SUB_KUA_AUD"_s, u"z:SUB_KUA_AUD_P"_s}},
    };
    for (const Case& c : cases) {
        notice(c.id, c.pieType);
        const QString file = user.path(u"notice%1.xml"_s.arg(c.id));
        // Cleared for each notice, so that the first message checked below is this notice's own
        // warning.
        messages.clear();
        // Opened through the common base class, which lets one lambda serve all three kinds. The
        // casts then tell which window really came: exactly one of them may succeed for each id.
        open<notices::PieNoticeForm>(c.id, [&](notices::PieNoticeForm* w) {
            EXPECT_EQ(notices::PieKindOf(c.pieType) == notices::PieKind::Entity, qobject_cast<notices::TPIEForm*>(w) != nullptr);
            EXPECT_EQ(c.id == 2, qobject_cast<notices::TPIE_URForm*>(w) != nullptr);
            EXPECT_EQ(c.id == 3, qobject_cast<notices::TPIE_KUAForm*>(w) != nullptr);
            support::pickFile(w, u"btnSave"_s, file);
            answers = {msg::Answer::No};
            w->close();
        });
        // The registration date is empty: the file is written after the warning.
        EXPECT_EQ(messages.value(0), u"Не заповнене поле \"Дата реєстрації електронного документа\""_s);
        ASSERT_EQ(support::xmllint(file).exitCode, 0) << support::xmllint(file).err.toStdString();
        const QByteArray raw = bytes(file);
        // The declaration is compared as raw bytes, because a parser would hide both the encoding
        // and the spelling of the first line.
        EXPECT_TRUE(raw.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>"));
        const xml::Document doc = xml::Document::load(file.toStdString());
        const xml::Element root = doc.documentElement();
        // All three kinds share the namespace of IrregPIE_P; only the elements inside differ.
        EXPECT_EQ(root.attributeValue(u"xmlns:z"_s), settings::schemaNamespace(u"IrregPIE_P"_s));
        EXPECT_EQ(root.attributeNames().mid(0, 3), (QStringList{u"xmlns:xsi"_s, u"xmlns:z"_s, u"D_EDRPOU"_s}));
        EXPECT_EQ(root.attributeValue(u"STD"_s), u"2024-03-05"_s);
        EXPECT_EQ(root.attributeValue(u"FID"_s), u"2024-03-05"_s);
        EXPECT_EQ(root.attributeValue(u"NREG"_s), u"true"_s);
        EXPECT_EQ(root.attributeValue(u"TTYPE"_s), u"020"_s);
        EXPECT_EQ(root.attributeValue(u"AUD_ORDER"_s), u"2"_s);
        EXPECT_EQ(root.attributeValue(u"F_EDRPOU"_s), u"87654321"_s);
        // attribute() gives an optional, so this tells an attribute that is present but empty from
        // one that is missing.
        EXPECT_EQ(root.attribute(u"REGDATE"_s), std::optional<QString>(QString()));
        QStringList names;
        for (const xml::Element& e : root.children())
            names << e.qualifiedName();
        EXPECT_EQ(names, c.elements);
        // The auditor's element is the third child in each of the three lists. The fourth one,
        // which only the asset manager's notice has, belongs to the fund's auditor.
        const xml::Element aud = root.children()[names.size() == 4 ? 2 : 2].firstChild(u"z:row"_s);
        EXPECT_EQ(aud.attributeValue(u"AUD_YEARS"_s), u"2.5"_s);
        // The second child holds the list, one row for each of the two PIE_DP entries.
        EXPECT_EQ(root.children()[1].children().size(), 2);
    }
}

// The row does not exist when typing begins, so the first save has to give it an id and the second
// has to find it again under that id, not add another row.
TEST_F(PieWindows, AnAssetManagersFundAuditorTypedIntoAnEmptyTabKeepsItsIdThroughTwoSavesInOneWindow)
{
    notice(3, 2);
    on(referenceDb(), [](sql::Database& db) { db.exec(u"delete from PIE_AUD"_s); });
    // A file of its own each time: the file dialog asks before it replaces one.
    const QString file = user.path(u"notice3.xml"_s), again = user.path(u"notice3-again.xml"_s);
    QList<QVariantList> afterFirst;
    open<notices::TPIE_KUAForm>(3, [&](notices::TPIE_KUAForm* w) {
        QTabWidget* pages = support::childOf<QTabWidget>(w, u"pgc1"_s);
        // The tab is changed with a mouse click, as a user would do it. The field's visibility,
        // checked next, proves that the fourth page really came up.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(3).center());
        auto* name = support::childOf<QLineEdit>(w, u"dbedtAUD_NAME1"_s);
        ASSERT_TRUE(name->isVisible());
        name->setFocus();
        support::typeText(name, u"Аудит фонду"_s);
        // Saved twice with the window's own button, its file dialog answered each time.
        support::pickFile(w, u"btnSave"_s, file);
        // Read while the window is still open: the button stores the notice in the database as
        // well as writing the file.
        afterFirst = rows(referenceDb(), u"select id, pie_id, AUD_NAME from PIE_AUD"_s);
        // Saving moved the focus to the button, so it is put back before more is typed. The new
        // text is added to the old and gives "Аудит фонду плюс".
        name->setFocus();
        support::typeText(name, u" плюс"_s);
        support::pickFile(w, u"btnSave"_s, again);
        answers = {msg::Answer::No};
        w->close();
    });
    ASSERT_EQ(afterFirst.size(), 1);
    EXPECT_FALSE(afterFirst[0][0].isNull());
    EXPECT_EQ(afterFirst[0][1].toInt(), 3);
    EXPECT_EQ(afterFirst[0][2].toString(), u"Аудит фонду"_s);
    // The second save keeps the id the first gave the row.
    const QList<QVariantList> afterSecond = rows(referenceDb(), u"select id, pie_id, AUD_NAME from PIE_AUD"_s);
    ASSERT_EQ(afterSecond.size(), 1);
    EXPECT_EQ(afterSecond[0][0], afterFirst[0][0]);
    EXPECT_EQ(afterSecond[0][2].toString(), u"Аудит фонду плюс"_s);
    for (const QString& f : {file, again})
        ASSERT_EQ(support::xmllint(f).exitCode, 0) << support::xmllint(f).err.toStdString();
}

// An empty registration date only warns and the file is still written, but an empty STD warns
// first and then refuses. The count is checked with "at least" because closing may ask a question
// of its own.
TEST_F(PieWindows, ANoticeWithoutItsDateWritesNoFile)
{
    notice(1, QVariant(), QString());
    const QString file = user.path(u"nodate.xml"_s);
    open<notices::TPIEForm>(1, [&](notices::TPIEForm* w) {
        // A plain click and not pickFile: the save stops before a file is asked for, so there is
        // no dialog to answer.
        support::clickButton(w, u"btnSave"_s);
        answers = {msg::Answer::No};
        w->close();
    });
    ASSERT_GE(messages.size(), 2);
    EXPECT_EQ(messages[0], u"Не заповнене поле \"Дата складання повідомлення\""_s);
    EXPECT_EQ(messages[1], u"Не заповнене поле \"Дата складання повідомлення\": файл повідомлення не записано."_s);
    EXPECT_FALSE(QFile::exists(file));
}

// The printouts of the three kinds, written into the temporary folder and read by LibreOffice.
TEST_F(PieWindows, ThePrintoutsAreWrittenOpenedAndReadAsTyped)
{
    QStringList opened;
    // Records the paths instead of starting a real viewer. The lambda refers to a local list, so
    // the former opener has to be put back before the test ends.
    const shell::Opener previous = shell::setOpener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    notice(1, QVariant());
    notice(2, 1);
    notice(3, 2);
    for (int id : {1, 2, 3}) {
        open<notices::PieNoticeForm>(id, [&](notices::PieNoticeForm* w) {
            support::clickButton(w, u"btnPrintReport"_s);
            answers = {msg::Answer::No};
            w->close();
        });
    }
    shell::setOpener(previous);
    // The name is made of the issuer's code and the notice's date, 2024-03-05 written as
    // 05.03.2024. All three notices share both, so they print to the same path and the asset
    // manager's, printed last, is what remains.
    const QString file = Folders::AppendSlash(Folders::GetProgramTempPath()) + Issuer + u"_05.03.2024_aud.rtf"_s;
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], file);

    // Each print replaced the one before: copy them out as they come, here from the values.
    QTemporaryDir tmp;
    QStringList files;
    const QByteArray last = bytes(file);
    EXPECT_TRUE(last.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    EXPECT_TRUE(last.endsWith("}"));
    files << tmp.filePath(u"kua.rtf"_s);
    QFile::copy(file, files.last());
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, tmp.path(), files));
    // Text taken from a PDF breaks where the page's lines break, so runs of white space become one
    // space before phrases are looked for.
    static const QRegularExpression space(u"\\s+"_s);
    const QString text = support::pdfText(tmp.filePath(u"kua.pdf"_s)).replace(space, u" "_s);
    EXPECT_TRUE(text.contains(u"ПОВІДОМЛЕННЯ"_s)) << text.toStdString();
    // The fund's braces come back as typed because they were escaped, while the notes' {x} prints
    // as (x/ by the notes' own rule.
    EXPECT_TRUE(text.contains(u"Фонд {Перший}"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Примітка (x/"_s)) << text.toStdString();
    // AUD_ORDER 2 puts the mark beside the changes to a notice, and AUD_FORM 1 puts it beside the
    // auditor and not the firm.
    EXPECT_TRUE(text.contains(u"зміни у повідомленні X"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Аудитор X"_s)) << text.toStdString();
    // The fund auditor's duration and period are rows 6 and 7, the notice's own 8 and 9.
    const QString rtf = codepage::fromCp1251(last);
    for (const char* row : {"8\\cell\\ql Тривалість", "9\\cell\\ql Звітний", "6\\cell\\ql Тривалість", "7\\cell\\ql Звітний"})
        EXPECT_TRUE(rtf.contains(QString::fromUtf8(row))) << row;
    // This name is stored only in PIE_AUD, so finding it shows that the fund auditor's part was
    // printed.
    EXPECT_TRUE(text.contains(u"Сидоренко"_s)) << text.toStdString();
}

} // namespace
} // namespace vz::noticetest
