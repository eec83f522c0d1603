#pragma once
// Driving the program's windows as a user does: contents lines ticked and opened, the period typed,
// a report saved, message boxes answered, and a user's road from program start.

#include "test_create_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uQuarterContents.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/xml/XmlDocument.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace vz::guitest {

using namespace Qt::StringLiterals;

using support::childOf;
using support::clickButton;
using support::typeText;
using support::ProcessResult;
using support::xmllint;

// Ticks a contents line as a user does: the line made current, then the space bar.
inline void tickLine(QListWidget* list, int line)
{
    list->setFocus();
    list->setCurrentRow(line);
    QTest::keyClick(list, Qt::Key_Space);
}

inline void doubleClickLine(QListWidget* list, int line)
{
    list->scrollToItem(list->item(line));
    const QPoint at = list->visualItemRect(list->item(line)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Types the report year and quarter into the main window's period boxes.
inline void typePeriod(QWidget* main, const QString& year, const QString& quarter)
{
    for (const auto& [name, text] : {std::pair{u"cbQZvit_god"_s, year}, std::pair{u"cbQZvit_kv"_s, quarter}}) {
        auto* box = childOf<QComboBox>(main, name);
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }
}

// Saves the open contents window into `folder` through "Зберегти звіт", then closes it.
inline void saveInto(QWidget* contents, const QString& folder)
{
    createtest::answerModal(createtest::named(u"fSetResultDir"_s), [folder](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
        clickButton(d, u"bOk"_s);
    });
    clickButton(contents, u"bSaveResult"_s);
    static_cast<QDialog*>(contents)->reject();
}

// In the contents window of a new report: the title page's name and the mortgage manager's text
// (line 21, open with mortgage certificates placed) typed into their windows, both lines ticked.
inline void fillTitleAndMortgageManager(QWidget* contents, const QString& name, const QString& manager)
{
    auto* list = childOf<QListWidget>(contents, u"clbZmist"_s);
    const std::pair<int, const char*> lines[] = {{0, "TfQTitlist854"}, {21, "TfQKer_ip"}};
    for (const auto& [line, cls] : lines) {
        const QString className = QString::fromLatin1(cls);
        const QString text = line == 0 ? name : manager;
        createtest::answerModal([className](QWidget* w) { return createtest::classOf(w) == className; },
                                [line, text](QWidget* w) {
                                    QWidget* edit = line == 0 ? static_cast<QWidget*>(childOf<QLineEdit>(w, u"dbedtE_NAME"_s))
                                                              : childOf<QPlainTextEdit>(w, u"OPYS"_s);
                                    edit->setFocus();
                                    typeText(edit, text);
                                    clickButton(w, u"Button1"_s);
                                });
        tickLine(list, line);
        doubleClickLine(list, line);
    }
}

// One element of a report XML as text lines: its name, its attributes in their order, then its
// children, indented.
inline void describe(const xml::Element& e, int depth, QStringList& out)
{
    QString line = QString(depth * 2, u' ') + e.qualifiedName();
    for (const QString& a : e.attributeNames())
        line += u' ' + a + u"=\""_s + e.attributeValue(a) + u'"';
    out << line;
    for (const xml::Element& child : e.children())
        describe(child, depth + 1, out);
}

// Answers every box with its first button and the quarterly contents window's close question with
// "No", which saves nothing; each request is handed to `seen` first.
inline msg::Responder answerNoToCloseQuery(std::function<void(const msg::MessageRequest&)> seen)
{
    return [seen](const msg::MessageRequest& r) {
        seen(r);
        if (r.text == u"Зберегти проміжну інформацію?"_s)
            return msg::Answer::No;
        return msg::answersOf(r.buttons).first();
    };
}

// The same keeping the texts shown in `texts`.
inline msg::Responder answerNoToCloseQuery(QStringList& texts)
{
    return answerNoToCloseQuery([&texts](const msg::MessageRequest& r) { texts << r.text; });
}

// A folder no file can be written into while this lives: its permissions taken away, and for a
// user the system lets write anyway (root), its immutable attribute set.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!writable())
            return;
        immutable_ = QProcess::execute(u"chattr"_s, {u"+i"_s, folder_}) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (immutable_)
            QProcess::execute(u"chattr"_s, {u"-i"_s, folder_});
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() const { return !writable(); }

private:
    bool writable() const
    {
        QFile probe(folder_ + u"/probe"_s);
        const bool made = probe.open(QIODevice::WriteOnly);
        if (made)
            probe.remove();
        return made;
    }

    QString folder_;
    bool immutable_ = false;
};

// A user's road through the program: a session of its own, modal windows answered by timers that
// cannot outlive the test, the desktop opener put back afterwards.
class RoadTest : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        answers = std::make_unique<createtest::AnswerScope>();
    }
    void TearDown() override
    {
        answers.reset();
        app::FreeQuarterContentsWindows();
        session.reset();
        responder.reset();
        shell::setOpener({});
        AppTest::TearDown();
    }

    // What the desktop is asked to open is kept in `opened` instead.
    void keepOpened()
    {
        shell::setOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }

    // Message boxes are kept in `boxes` and answered by their default button, except the close
    // question of the quarterly contents window, which saves nothing.
    void answerBoxes()
    {
        responder = std::make_unique<msg::ResponderGuard>(
            answerNoToCloseQuery([this](const msg::MessageRequest& r) { boxes.append(r); }));
    }

    // Program start as a user meets it: the session made, the main window shown.
    QWidget* showProgram()
    {
        session = std::make_unique<app::ProgramSession>();
        QWidget* main = &session->main();
        main->show();
        QCoreApplication::processEvents();
        return main;
    }

    // The first row `query` gives with the issuer's code as its one parameter; empty for none.
    QVariantList registerRow(const QString& query) const
    {
        QVariantList row;
        onReference([&](sql::Database& db) {
            const sql::QueryResult r = db.query(query, {createtest::Code});
            if (!r.rows.isEmpty())
                row = r.rows.first();
        });
        return row;
    }

    // "Додати новий" with the issuer's code typed into its dialog.
    static void addIssuer(QWidget* main, const QString& code = createtest::Code)
    {
        createtest::answerModal(createtest::named(u"fNewEmitent"_s), [code](QWidget* d) {
            QTest::keyClicks(childOf<QLineEdit>(d, u"eEdrpou"_s), code);
            clickButton(d, u"bOk"_s);
        });
        apptest::click(childOf<QPushButton>(main, u"bbNewEmitent"_s));
    }

    // The issuer 12345678 in the register and its quarterly reports chosen at the last start.
    void registerIssuer()
    {
        app::HandleDropIns();
        onReference([](sql::Database& db) {
            db.exec(u"insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"_s,
                    {createtest::Code, u"ПАТ Тест"_s});
            db.exec(u"delete from LastOpened"_s);
            db.exec(u"insert into LastOpened (em_edrpou, r_type) values (?, 1)"_s, {createtest::Code});
        });
    }

    std::unique_ptr<createtest::AnswerScope> answers;
    std::unique_ptr<app::ProgramSession> session;
    QList<QUrl> opened;
    QList<msg::MessageRequest> boxes;
    std::unique_ptr<msg::ResponderGuard> responder;
};

} // namespace vz::guitest
