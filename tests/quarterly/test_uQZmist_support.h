#pragma once
// What the quarterly contents window tests share: a private program environment, a report folder
// laid from the templates, the contents built of stub and probe sections, and the helpers that
// answer modal windows and read the files with other programs.

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/contents/uExtparts.h"
#include "framework/sections/uFakeForm.h"
#include "framework/widgets/uSetResultDir.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "print/RtfDocument.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

namespace vz::qzmisttest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
inline const QString Saved = u"Проміжну інформацію збережено"_s;
using support::ProcessResult;
using support::run;
using support::typeText;
using support::whenModal;

inline const QString AskSave = u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s;

// The section classes of the contents lines of a report from 2011 (empty for the title page,
// which the tests give a section of their own, and for the headings).
inline const char* const SlotClasses[QuarterLastSlot + 1] = {
    "", "TfQUrosob_o72", "TfQLicence", "TfQPerson_p854", "", "TfQZobovyaz", "TfQObs_prod", "TfQCvrp", "",
    "TfQPapery_a", "TfQOblig", "TfQPaper_dr72", "TfQPohid_cp72", "TfQStv_uo", "TfQKorp_sec", "TfQDeal_bc",
    "TfQDeal_wi", "TfQVshqty854", "TfQGar_to", "TfQKonv_cp", "TfQZam_upr", "TfQKer_ip", "TfQTrans_ia",
    "TfQZm_rzis", "", "TfQZam_ia", "TfQRozm_ip", "TfQZob_ip", "TfQZminy_ia", "TfQZam_ofu", "TfQGarfin",
    "TfQZv_son", "TfQFinzvit73", "TfQFinzvit73", "TfQAuditq854", "TfQManrep", "TfQRepcons",
};

// A title page over Titlist: it lays, writes, exports and prints the title table as the real one does.
class TestTitle final : public tBaseForm {
public:
    TestTitle() { setWindowTitle(u"Титульний аркуш"_s); }
    static data::DataSet& ds() { return *dmQuarter().adodsTitlist1; }
    bool ReadFromTable() override
    {
        ds().open();
        return true;
    }
    bool CopyEmptyTable(const QString&, const QString& ReportDir) override
    {
        return Folders::myCopyFile(u"Titlist.dbf"_s, Folders::GetTemplatesPath(u"Quarter\\854"_s), ReportDir, true);
    }
    int WriteToTable(const QString& ReportDir, const QString& TargetDir) override
    {
        WriteDataSetToTableQ(*this, *dmQuarter().ADOCommand1, ds());
        Folders::myCopyFile(u"Titlist.dbf"_s, ReportDir, TargetDir, true);
        return 1;
    }
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override
    {
        DataSetToXML(*this, ds(), Node, WithRows);
        return Node;
    }
    QStringList PrintFile() override
    {
        const QString name = ds().recNo() > 0 ? ds().value(u"e_name"_s).toString() : QString();
        return {u"\\sectd\\pard\\qc\\b\\fs28 ТИТУЛЬНИЙ АРКУШ\\par "_s + TextToRtf(name) + u"\\par\\b0"_s,
                u"\\sect"_s};
    }
};

// A section whose check, write and printout a test decides; it opens without a modal loop.
class Probe final : public tBaseForm {
public:
    explicit Probe(const QString& caption) { setWindowTitle(caption); }
    std::function<bool()> check;
    std::function<void(Probe&)> write;
    QStringList print;
    int shown = 0;
    int written = 0;

    bool Check() override { return check ? check() : fWrongs()->writeBlock(windowTitle(), {}); }
    int WriteToTable(const QString&, const QString&) override
    {
        ++written;
        if (write)
            write(*this);
        return 1;
    }
    QStringList PrintFile() override { return print; }
    int exec() override
    {
        ++shown;
        return QDialog::Accepted;
    }
};

// A section with the base behaviour under its slot's class name: these tests show the contents
// window's own behaviour; the stand-ins of sections not built yet have tests of their own.
class Blank final : public tBaseForm {
public:
    explicit Blank(const QString& className)
    {
        setObjectName(className);
        setWindowTitle(className);
    }
};

// Chooses `folder` in the save's folder dialog; an empty folder cancels it.
inline void answerResultFolder(const QString& folder)
{
    whenModal<TfSetResultDir>([folder](TfSetResultDir* d) {
        if (folder.isEmpty()) {
            QTest::mouseClick(d->bCancel, Qt::LeftButton);
            return;
        }
        d->setSelectedFolder(folder);
        QTest::mouseClick(d->bOk, Qt::LeftButton);
    });
}

// Rows of a query on the user's reference database, read by the sqlcipher command.
inline QStringList referenceRows(const QString& query)
{
    const support::ProcessResult r =
        support::sqlcipher(Folders::GetReferenceDbPath(), settings::databasePassword(), query + u';');
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out.split(u'\n', Qt::SkipEmptyParts);
}

// A result folder with a folder where the save must put the file `blocked`, so that no user, root
// included, can write that file there; `message` is the one error the save must show (%1: the
// result folder).
struct BlockedCase {
    const char* name;
    QString blocked;
    QString message;
};

inline void PrintTo(const BlockedCase& c, std::ostream* os)
{
    *os << c.name;
}

// A private program: its own data, temporary and settings folders, a user reference database,
// the data modules, and a report folder of issuer 12345678, quarter 2 of 2024.
class QZmistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(user.copyReferenceDb());

        modules_ = std::make_unique<DataModules>();
        dmGeneral().pointReference();
        dmQuarter().pointReference();

        work = tmp.filePath(u"12345678_2_2024"_s);
        support::layQuarterTemplates(work);
        dmQuarter().openReportFolder(files::toPath(work));

        Selection& s = Selection::instance();
        s.edrpou = Code;
        s.reportType = rtQuarter;
        s.qZvitGod = u"2024"_s;
        s.qZvitKv = u"2"_s;
        s.WorkDir = work;
        fWrongs()->beginCheck();
        fWrongs()->hide();
    }

    void TearDown() override
    {
        delete window.data();
        for (auto& slot : QuarterForms) {
            delete slot.data();
            slot = nullptr;
        }
        ZmistLastIndex = FinZvitIndex = FinZvitAltIndex = -1;
        fWrongs()->hide();
        modules_.reset();
    }

    // The title row that the report's title page holds.
    void setTitle(const QString& name, const QDate& regDate = QDate(2010, 5, 17), const QString& regNum = u"77"_s)
    {
        data::DataSet& t = *dmQuarter().adodsTitlist1;
        if (!t.isActive())
            t.open();
        if (t.isEmpty())
            t.append();
        else
            t.edit();
        t.setValue(u"e_name"_s, name);
        t.setValue(u"regdate"_s, regDate.isValid() ? QVariant(regDate) : QVariant());
        t.setValue(u"regnum"_s, regNum);
        t.post();
    }

    // The contents as the contents building makes them: the title page, stub sections, the
    // headings with their captions, two statements containers; then the window over them.
    void build(int year = 2024, int quarter = 2, int type = 0, int rozmIo = 2, int rozmIs = 2, int rozmFon = 2)
    {
        Selection& s = Selection::instance();
        s.qZvitGod = QString::number(year);
        s.qZvitKv = QString::number(quarter);
        s.qE_OZN = type;
        QuarterForms[0] = new TestTitle;
        for (int i = 1; i <= QuarterLastSlot; ++i) {
            if (i == 4 || i == 8 || i == 24) {
                QuarterForms[i] = new TFakeForm;
                QuarterForms[i]->setWindowTitle(QuarterSlotCaption(i));
                continue;
            }
            // Made directly: another test may register a built section under the same name.
            QuarterForms[i] = new Blank(QString::fromLatin1(SlotClasses[i]));
            if (i == QuarterFinSlot || i == QuarterFinAltSlot)
                QuarterForms[i]->setWindowTitle(QuarterSlotCaption(i));
        }
        ZmistLastIndex = QuarterLastSlot;
        FinZvitIndex = QuarterFinSlot;
        FinZvitAltIndex = QuarterFinAltSlot;
        setTitle(u"Публічне акціонерне товариство \"Тест'Банк\""_s);

        window = new TfQZmist;
        window->SetKey(Code, year, quarter);
        for (int i = 0; i <= QuarterLastSlot; ++i) {
            tBaseForm* f = QuarterForms[i];
            if (f->IsEmptyForm())
                continue;
            f->SetKey(Code, year, quarter);
            f->TargetDir = work;
            f->ReadFromTable();
        }
        dmQuarter().adodsZmist->open();
        window->FillContents(rozmIo, rozmIs, rozmFon, type);
        window->show();
    }

    // A probe in place of a contents line's section.
    Probe* probe(int slot, const QString& caption = {})
    {
        delete QuarterForms[slot].data();
        auto* p = new Probe(caption.isEmpty() ? window->clbZmist->item(slot)->text() : caption);
        p->SetKey(Code, window->ZvitGod, window->ZvitKv);
        QuarterForms[slot] = p;
        return p;
    }

    // Every line that can be ticked, ticked.
    void tickAll()
    {
        for (int i = 0; i < window->lineCount(); ++i)
            if (window->isLineEnabled(i) && i != 4 && i != 8 && i != 24)
                window->setTicked(i, true);
    }

    // "Зберегти звіт" into `folder`, the boxes answered by the recorder.
    void save(const QString& folder)
    {
        answerResultFolder(folder);
        QTest::mouseClick(window->bSaveResult, Qt::LeftButton);
    }

    // A save into "good" that goes through and is registered (`registered` reads the register's
    // path), then a save into "blocked" that cannot take the file of `c`: the one error is its
    // message, nothing is called saved, the register still leads to "good". The blocked folder.
    QString expectBlockedSaveKeepsTheRegister(const std::function<void(const QString&)>& save,
                                              const std::function<bool()>& saved, const QString& registered,
                                              const BlockedCase& c)
    {
        msg::Recorder rec;
        const QString good = folder(u"good"_s);
        save(good);
        EXPECT_TRUE(saved()) << rec.texts().join(u" / "_s).toStdString();
        EXPECT_EQ(referenceRows(registered), QStringList{good});

        const QString blocked = folder(u"blocked"_s);
        EXPECT_TRUE(QDir().mkpath(blocked + u'/' + c.blocked));
        rec.requests.clear();
        save(blocked);

        EXPECT_FALSE(saved());
        EXPECT_FALSE(rec.texts().contains(Saved)) << rec.texts().join(u" / "_s).toStdString();
        QStringList errors;
        for (const msg::MessageRequest& r : rec.requests)
            if (r.kind == msg::Kind::Error)
                errors << r.text;
        EXPECT_EQ(errors, QStringList{c.message.arg(blocked)});
        EXPECT_EQ(referenceRows(registered), QStringList{good});
        EXPECT_EQ(support::xmllint(good + u"/Report.xml"_s).exitCode, 0);
        return blocked;
    }

    QString folder(const QString& name)
    {
        const QString f = tmp.filePath(name);
        EXPECT_TRUE(QDir().mkpath(f));
        return f;
    }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString work;
    QPointer<TfQZmist> window;

private:
    std::unique_ptr<DataModules> modules_;
};

} // namespace vz::qzmisttest
