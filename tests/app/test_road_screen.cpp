// Every window of the quarterly road on the 1280×1024 screen the program is made for: each one
// shown as a user meets it, at its normal size, lies within the screen, and every button it shows
// can be seen (inside the window, or inside the scroll area that holds it).

#include "test_create_support.h"
#include "test_gui_support.h"

#include "app/Application.h"
#include "app/uMain.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/uWrongs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

const QRect Screen(0, 0, 1280, 1024);

QString rectText(const QRect& r)
{
    return u"%1,%2 %3×%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The scroll area whose page holds `w` inside `window`, if any.
QScrollArea* scrollAreaOf(QWidget* w, QWidget* window)
{
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
            return area;
    return nullptr;
}

// The window within the screen, and each button it shows within what can be seen of it. A window
// with pages is looked at page by page. When VZ_SCREENSHOTS names a folder, a picture of each
// page is kept there to be looked at.
void expectFits(QWidget* window, const QString& what)
{
    SCOPED_TRACE(what.toStdString());
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Screen.contains(window->frameGeometry())) << rectText(window->frameGeometry()).toStdString();

    QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
    for (int page = 0; page < pages; ++page) {
        if (!tabs.isEmpty()) {
            tabs.first()->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        const QString shots = qEnvironmentVariable("VZ_SCREENSHOTS");
        if (!shots.isEmpty())
            window->grab().save(u"%1/%2-%3.png"_s.arg(shots, window->objectName()).arg(page + 1));
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(window) || b->window() != window)
                continue;
            if (qobject_cast<QAbstractItemView*>(b->parentWidget()))
                continue; // a table's corner button, part of the table

            // A button in a scrolled page is reached by scrolling: its scroll area must be in view.
            QWidget* seen = b;
            if (QScrollArea* area = scrollAreaOf(b, window))
                seen = area;
            const QRect at(seen->mapTo(window, QPoint(0, 0)), seen->size());
            EXPECT_FALSE(at.isEmpty()) << b->objectName().toStdString() << " " << b->metaObject()->className();
            EXPECT_TRUE(window->rect().contains(at))
                << b->objectName().toStdString() << " (" << b->text().toStdString() << ") at "
                << rectText(at).toStdString() << " in " << rectText(window->rect()).toStdString();
        }
    }
    if (!tabs.isEmpty())
        tabs.first()->setCurrentIndex(0);
}

class ScreenRoad : public guitest::RoadTest {};

TEST_F(ScreenRoad, EveryWindowOfTheRoadLiesWithinTheScreenWithEveryButtonInView)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), Screen);
    msg::ResponderGuard responder([](const msg::MessageRequest& r) {
        // The close questions of both contents windows save nothing.
        if (r.text == u"Зберегти проміжну інформацію?"_s || r.text == u"Зберегти консолідовану проміжну інформацію?"_s)
            return msg::Answer::No;
        return msg::answersOf(r.buttons).first();
    });
    const QString parent = root.filePath(u"reports"_s);
    const QString saved = root.filePath(u"saved"_s);
    ASSERT_TRUE(QDir().mkpath(parent));
    ASSERT_TRUE(QDir().mkpath(saved));

    QStringList shown; // the windows looked at, in order
    auto look = [&shown](QWidget* w, const QString& what) {
        shown << what;
        expectFits(w, what);
    };

    session = std::make_unique<app::ProgramSession>();
    QWidget* main = &session->main();
    main->show();
    QCoreApplication::processEvents();
    look(main, u"main window"_s);

    answerModal(named(u"fNewEmitent"_s), [&look](QWidget* d) {
        look(d, u"Додати новий"_s);
        QTest::keyClicks(childOf<QLineEdit>(d, u"eEdrpou"_s), Code);
        clickButton(d, u"bOk"_s);
    });
    apptest::click(childOf<QPushButton>(main, u"bbNewEmitent"_s));
    ASSERT_EQ(Selection::instance().edrpou, Code);

    apptest::click(childOf<QRadioButton>(main, u"rgReportType_1"_s));
    auto* year = childOf<QComboBox>(main, u"cbQZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2024"_s);
    auto* quarter = childOf<QComboBox>(main, u"cbQZvit_kv"_s);
    quarter->lineEdit()->clear();
    QTest::keyClicks(quarter->lineEdit(), u"2"_s);
    apptest::click(childOf<QAbstractButton>(main, u"cbQRozm_is"_s)); // the mortgage manager's line opens
    look(main, u"main window, quarterly"_s);

    auto chooseFolder = [&look](const QString& objectName, const QString& folder) {
        answerModal(named(objectName), [&look, objectName, folder](QWidget* d) {
            look(d, objectName);
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
    };

    // The quarterly contents and every window it opens.
    chooseFolder(u"fSetDir"_s, parent);
    answerModal(named(u"fQZmist"_s), [&](QWidget* z) {
        look(z, u"quarterly contents"_s);
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQTitlist854"_s; }, [&look](QWidget* t) {
            look(t, u"title page"_s);
            clickButton(t, u"Button1"_s);
        });
        tickLine(list, 0);
        doubleClickLine(list, 0);
        answerModal([](QWidget* w) { return classOf(w) == u"TfQKer_ip"_s; }, [&look](QWidget* k) {
            look(k, u"Ker_ip"_s);
            clickButton(k, u"Button1"_s);
        });
        tickLine(list, 21);
        doubleClickLine(list, 21);
        answerModal([](QWidget* w) { return classOf(w) == u"TfExtpartsQ"_s; }, [&look](QWidget* e) {
            look(e, u"attached documents"_s);
            static_cast<QDialog*>(e)->reject();
        });
        clickButton(z, u"btnExtparts"_s);
        answerModal(named(u"FinzvitChangeTypeForm"_s), [&look](QWidget* c) {
            look(c, u"change of statement type"_s);
            clickButton(c, u"bCancel"_s);
        });
        clickButton(z, u"btnChangeFin"_s);
        clickButton(z, u"bCheckzvit"_s);
        if (fWrongs()->isVisible()) {
            look(fWrongs(), u"error list"_s);
            fWrongs()->hide();
        }
        chooseFolder(u"fSetResultDir"_s, saved);
        clickButton(z, u"bSaveResult"_s);
        static_cast<QDialog*>(z)->reject();
    });
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));

    // The list of saved reports.
    answerModal(named(u"fReportList"_s), [&look](QWidget* l) {
        look(l, u"report list"_s);
        static_cast<QDialog*>(l)->reject();
    });
    apptest::click(childOf<QPushButton>(main, u"bOpenZvit"_s));

    // The consolidated interim report.
    apptest::click(childOf<QAbstractButton>(main, u"chkCons"_s));
    chooseFolder(u"fSetDir"_s, parent);
    answerModal(named(u"fQZmist854Cons"_s), [&look](QWidget* c) {
        look(c, u"consolidated contents"_s);
        static_cast<QDialog*>(c)->reject();
    });
    apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
    apptest::click(childOf<QAbstractButton>(main, u"chkCons"_s));

    const QStringList road = {u"main window"_s,
                              u"Додати новий"_s,
                              u"main window, quarterly"_s,
                              u"fSetDir"_s,
                              u"quarterly contents"_s,
                              u"title page"_s,
                              u"Ker_ip"_s,
                              u"attached documents"_s,
                              u"change of statement type"_s,
                              u"error list"_s,
                              u"fSetResultDir"_s,
                              u"report list"_s,
                              u"fSetDir"_s,
                              u"consolidated contents"_s};
    EXPECT_EQ(shown, road) << shown.join(u" / "_s).toStdString();
}

} // namespace
