// The long commands of the contents windows as the user follows them: a fully filled annual
// report of 118 items built with its bar moving as the items are laid and read, saved after the
// confirmation, checked and printed, each behind the progress window with its own caption; the
// quarterly report's commands likewise. The annual window names its printout "Текстовий звіт".

#include "test_filled_report_support.h"

#include "annual/current/uAZmist854.h"
#include "app/uAnnualContents.h"
#include "app/uQuarterContents.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "quarterly/uQZmist.h"
#include "support/Progress.h"

#include <QListWidget>
#include <QPushButton>

using namespace vz;
using namespace vz::filledtest;

namespace {

const QString Loading = u"Виконується завантаження даних"_s;
const QString Saving = u"Виконується збереження даних"_s;
const QString Checking = u"Виконується перевірка інформації"_s;
const QString Printing = u"Виконується генерація текстового звіту"_s;

class LongCommands : public FilledReportTest {
protected:
    void SetUp() override
    {
        FilledReportTest::SetUp();
        // The kind of every message as well as its text, in place of the fixture's answers.
        responder.reset();
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            shown << r.text;
            kinds << r.kind;
            return msg::answersOf(r.buttons).first();
        });
    }

    static void tickAll(QListWidget* list)
    {
        for (int i = 0; i < list->count(); ++i)
            if ((list->item(i)->flags() & Qt::ItemIsUserCheckable) && (list->item(i)->flags() & Qt::ItemIsEnabled))
                list->item(i)->setCheckState(Qt::Checked);
    }

    // "Зберегти звіт" into `result`, the folder dialog answered.
    static void save(QWidget* contents, const QString& result)
    {
        answerModal(named(u"fSetResultDir"_s), [result](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(result);
            support::clickButton(d, u"bOk"_s);
        });
        support::clickButton(contents, u"bSaveResult"_s);
    }

    // The command's one progress window: its caption, and a bar that moved step by step to its end.
    static void expectOneRun(const support::ProgressWatch& watch, const QString& caption, int atLeast)
    {
        ASSERT_EQ(watch.captions(), QStringList{caption});
        const support::ProgressSeen& run = watch.seen().first();
        EXPECT_GE(run.maximum, atLeast);
        ASSERT_FALSE(run.positions.isEmpty());
        EXPECT_GE(run.positions.size(), atLeast) << caption.toStdString();
        for (qsizetype i = 1; i < run.positions.size(); ++i)
            EXPECT_GE(run.positions[i], run.positions[i - 1]);
        EXPECT_EQ(run.positions.last(), run.maximum) << caption.toStdString();
    }

    QList<msg::Kind> kinds;
};

TEST_F(LongCommands, AFullAnnualReportIsBuiltSavedCheckedAndPrintedBehindTheProgressWindow)
{
    const QString result = parentFolder + u"/annual854-saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    auto zmist = std::make_unique<TfAZmist854>();
    fillAnnual854(u"annual854"_s, [] { app::CreateAnnualZmist854(0, 0, 1, 1, 1, false); });
    {
        // The bar moves while the items are laid and read, not only once they are.
        support::ProgressWatch watch;
        app::CreateAnnualZmist854(0, 0, 1, 1, 1, false);
        expectOneRun(watch, Loading, 3 * 118);
    }
    zmist->show();
    QCoreApplication::processEvents();
    tickAll(zmist->clbZmist);

    // The annual window's printout button, its words and its hint.
    auto* print = support::childOf<QPushButton>(zmist.get(), u"bShowReport"_s);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), u"Текстовий звіт"_s);
    EXPECT_EQ(print->toolTip(), u"Переглянути друковану форму звіту"_s);

    {
        support::ProgressWatch watch;
        support::clickButton(zmist.get(), u"bCheckzvit"_s);
        expectOneRun(watch, Checking, 118);
    }
    {
        support::ProgressWatch watch;
        shown.clear();
        kinds.clear();
        save(zmist.get(), result);
        EXPECT_TRUE(zmist->Saved()) << messages().toStdString();
        expectOneRun(watch, Saving, 118);
        // The save is confirmed first (Yes and Cancel), as a question, not a warning.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s);
        EXPECT_EQ(kinds.first(), msg::Kind::Confirm);
    }
    {
        support::ProgressWatch watch;
        EXPECT_FALSE(printed(zmist.get()).isEmpty());
        ASSERT_FALSE(watch.captions().isEmpty());
        EXPECT_EQ(watch.captions(), QStringList{Printing});
        EXPECT_GE(watch.seen().first().positions.size(), 50);
    }
    zmist->hide();
}

TEST_F(LongCommands, TheQuarterlyReportsCommandsShowTheirProgressToo)
{
    Selection& s = Selection::instance();
    s.qRozm_op = s.qRozm_io = s.qRozm_is = s.qRozm_fon = true;
    useReportFolder(u"quarterly"_s);
    const QString result = parentFolder + u"/quarterly-saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    support::ProgressWatch built;
    TfQZmist& zmist = app::CreateQuarterZmist(1, 1, 1, 1, 0, false);
    EXPECT_EQ(built.captions(), QStringList{Loading});
    zmist.show();
    QCoreApplication::processEvents();
    tickAll(support::childOf<QListWidget>(&zmist, u"clbZmist"_s));
    EXPECT_EQ(support::childOf<QPushButton>(&zmist, u"bShowReport"_s)->text(), u"Переглянути текстовий звіт"_s);

    support::ProgressWatch watch;
    support::clickButton(&zmist, u"bCheckzvit"_s);
    kinds.clear();
    save(&zmist, result);
    printed(&zmist);
    EXPECT_EQ(watch.captions(), (QStringList{Checking, Saving, Printing}));
    // The interim report warns before its save.
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_EQ(kinds.first(), msg::Kind::Warning);
    zmist.hide();
}

} // namespace
