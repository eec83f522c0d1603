// What a fully filled report saves, writes into Report.xml and prints is what it was: each table
// (every byte but the dBase date of last update; its rows as dbfread reads them beside, so that a
// difference shows), Report.xml and the RTF printout byte for byte, the check's findings, the
// messages and the registers, against the files kept under tests/app/golden/. A change that means
// to change any of it writes them anew with VZ_UPDATE_GOLDEN=1 and commits the difference.

#include "test_filled_report_support.h"

#include "annual/current/uAZmist854.h"
#include "annual/older/uAZmist.h"
#include "app/uAnnualContents.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/Shell.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"
#include "quarterly/uQZmist.h"
#include "support/FolderTables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace filledtest;

constexpr int Quarter = 2;
constexpr int OlderYear = 2008;

bool updating()
{
    return qEnvironmentVariable("VZ_UPDATE_GOLDEN") == u"1"_s;
}

QString goldenDir(const QString& kind)
{
    return QStringLiteral(VZ_SOURCE_DIR) + u"/tests/app/golden/"_s + kind;
}

// The first line where two texts part, for a failure that says where.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i)
        if (e.value(i) != a.value(i))
            return "line " + std::to_string(i + 1) + "\n  golden: " + e.value(i).left(300).toStdString()
                + "\n  now:    " + a.value(i).left(300).toStdString();
    return {};
}

// Compares `bytes` with the golden file, or writes it in the update mode.
void expectGolden(const QString& kind, const QString& name, const QByteArray& bytes)
{
    const QString file = goldenDir(kind) + u'/' + name;
    if (updating()) {
        ASSERT_TRUE(QDir().mkpath(goldenDir(kind)));
        support::writeFile(file, bytes);
        return;
    }
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString() << ": run with VZ_UPDATE_GOLDEN=1 to make it";
    const QByteArray golden = support::fileBytes(file);
    EXPECT_TRUE(golden == bytes) << kind.toStdString() << '/' << name.toStdString() << ": "
                                 << firstDifference(golden, bytes);
}

// Every table and memo file of the folder: its size and the SHA-256 of its bytes with the dBase date
// of last update (bytes 1-3 of a .dbf) set to zero, then the rows of every table as dbfread reads
// them. Report.xml and other files are compared on their own.
QByteArray tablesOf(const QString& dir)
{
    QStringList out;
    QStringList tables;
    for (const QString& file : QDir(dir).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files, QDir::Name)) {
        QByteArray bytes = support::fileBytes(dir + u'/' + file);
        if (file.endsWith(u".dbf"_s, Qt::CaseInsensitive)) {
            for (int i = 1; i <= 3 && i < bytes.size(); ++i)
                bytes[i] = 0;
            tables << dir + u'/' + file;
        }
        out << u"%1 %2 %3"_s.arg(file)
                   .arg(bytes.size())
                   .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    const support::ProcessResult rows = support::python(uR"py(
import json, os, sys, dbfread
for f in sys.argv[1:]:
    print('== ' + os.path.basename(f))
    for r in dbfread.DBF(f, encoding='cp866', char_decode_errors='strict', ignorecase=True):
        print(json.dumps({k: (None if v is None else str(v)) for k, v in r.items()}, ensure_ascii=False))
)py"_s,
                                                        tables);
    EXPECT_EQ(rows.exitCode, 0) << rows.err.toStdString();
    return (out.join(u'\n') + u'\n').toUtf8() + rows.outBytes;
}

// The lines of a contents list: each line's text with its state.
QByteArray linesOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const bool checkable = item->flags() & Qt::ItemIsUserCheckable;
        out << u"%1 [%2%3] %4"_s.arg(i)
                   .arg(checkable ? (item->checkState() == Qt::Checked ? u"x"_s : u" "_s) : u"-"_s)
                   .arg(item->flags() & Qt::ItemIsEnabled ? u""_s : u" off"_s)
                   .arg(item->text());
    }
    return (out.join(u'\n') + u'\n').toUtf8();
}

class GoldenReports : public FilledReportTest {
protected:
    // "Перевірити звіт": the error list's lines.
    QByteArray checked(QWidget* contents)
    {
        support::clickButton(contents, u"bCheckzvit"_s);
        return (fWrongs()->lines().join(u'\n') + u'\n').toUtf8();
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

    // The issuer and report registers as the save left them, the time of the save left out.
    QByteArray registers()
    {
        QStringList out;
        onReference([&](sql::Database& db) {
            for (const QVariantList& row : db.query(u"select em_edrpou, em_name, em_paper_type from Emitent"_s).rows)
                out << u"Emitent %1|%2|%3"_s.arg(row[0].toString(), row[1].toString(), row[2].toString());
            for (const QVariantList& row :
                 db.query(u"select r_edrpou, r_type, coalesce(r_o_type, ''), r_zvit_god, r_zvit_kv, r_path "
                          u"from Report order by r_id"_s)
                     .rows)
                out << u"Report %1|%2|%3|%4|%5|%6"_s.arg(row[0].toString(), row[1].toString(), row[2].toString(),
                                                         row[3].toString(), row[4].toString(), row[5].toString());
        });
        return rooted((out.join(u'\n') + u'\n').toUtf8(), root.path());
    }

    // The saved report of `kind` in `result` against its golden files.
    void expectSaved(const QString& kind, const QString& result)
    {
        expectGolden(kind, u"tables.txt"_s, tablesOf(result));
        expectGolden(kind, u"Report.xml"_s, rooted(support::fileBytes(result + u"/Report.xml"_s), root.path()));
        expectGolden(kind, u"registers.txt"_s, registers());
    }
};

TEST_F(GoldenReports, AFullyFilledQuarterlyReportSavesWritesAndPrintsWhatItDidBefore)
{
    Selection& s = Selection::instance();
    s.qRozm_op = s.qRozm_io = s.qRozm_is = s.qRozm_fon = true;
    const QString work = useReportFolder(u"quarterly"_s);
    const QString result = parentFolder + u"/quarterly-saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    // The folder laid once, every table given its row, and the contents built over it again.
    app::CreateQuarterZmist(1, 1, 1, 1, 0, false);
    app::FreeQuarterContentsWindows();
    fillTables(work, Year, Quarter, {u"Zmist"_s, u"ZmistO"_s, u"Extparts"_s});
    useReportFolder(u"quarterly"_s); // the datasets read the filled tables afresh
    TfQZmist& zmist = app::CreateQuarterZmist(1, 1, 1, 1, 0, false);
    zmist.show();
    QCoreApplication::processEvents();

    auto* list = support::childOf<QListWidget>(&zmist, u"clbZmist"_s);
    for (int i = 0; i < list->count(); ++i)
        if ((list->item(i)->flags() & Qt::ItemIsUserCheckable) && (list->item(i)->flags() & Qt::ItemIsEnabled))
            list->item(i)->setCheckState(Qt::Checked);
    auto* note = support::childOf<QPlainTextEdit>(&zmist, u"dbmPrim"_s);
    note->setFocus();
    support::typeText(note, u"Примiтка до змiсту"_s);

    expectGolden(u"quarterly"_s, u"contents.txt"_s, linesOf(list));
    expectGolden(u"quarterly"_s, u"check.txt"_s, checked(&zmist));
    shown.clear();
    save(&zmist, result);
    EXPECT_TRUE(zmist.Saved()) << messages().toStdString();
    expectGolden(u"quarterly"_s, u"messages.txt"_s, messages());
    expectSaved(u"quarterly"_s, result);
    expectGolden(u"quarterly"_s, u"printout.rtf"_s, printed(&zmist));
}

TEST_F(GoldenReports, AFullyFilledConsolidatedReportSavesWritesAndPrintsWhatItDidBefore)
{
    const QString work = useReportFolder(u"consolidated"_s);
    const QString result = parentFolder + u"/consolidated-saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    // An issuer table left in the folder, as a quarterly report's folder holds one: the consolidated
    // report's print does not read it.
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Urosob_o"_s, files::toPath(work));
    app::CreateQuarterConsZmist(0, false);
    app::FreeQuarterContentsWindows();
    fillTables(work, Year, Quarter, {u"Extparts"_s});
    useReportFolder(u"consolidated"_s);
    tBaseForm& cons = app::CreateQuarterConsZmist(0, false);
    cons.show();
    QCoreApplication::processEvents();

    expectGolden(u"consolidated"_s, u"contents.txt"_s, linesOf(support::childOf<QListWidget>(&cons, u"lstZmist"_s)));
    expectGolden(u"consolidated"_s, u"check.txt"_s, checked(&cons));
    expectGolden(u"consolidated"_s, u"printout.rtf"_s, printed(&cons));
    shown.clear();
    save(&cons, result);
    expectGolden(u"consolidated"_s, u"messages.txt"_s, messages());
    expectSaved(u"consolidated"_s, result);
    // The save leaves in the work folder only the consolidated report's own tables: the report
    // opened again from them prints what it printed before, with no message.
    EXPECT_FALSE(files::existsNoCase(files::toPath(work), u"Urosob_o.dbf"_s));
    app::FreeQuarterContentsWindows();
    useReportFolder(u"consolidated"_s);
    tBaseForm& reopened = app::CreateQuarterConsZmist(0, false);
    reopened.show();
    QCoreApplication::processEvents();
    shown.clear();
    expectGolden(u"consolidated"_s, u"printout.rtf"_s, printed(&reopened));
    EXPECT_TRUE(shown.isEmpty()) << messages().toStdString();
}

// The older annual contents has no save, Report.xml or printout of its own yet: what it does is
// build its list over the folder and lay the folder's tables, which the test keeps.
TEST_F(GoldenReports, AFilledOlderAnnualReportBuildsTheContentsAndFolderItDidBefore)
{
    const QString work = useAnnualReport(u"annual"_s, OlderYear);
    {
        auto first = std::make_unique<TfAZmist>();
        first->SetAnnualKey(Code, OlderYear);
        app::CreateAnnualZmist(1, 1, 1, 0, 0, false);
    }
    fillTables(work, OlderYear, 0, {u"Zmist"_s});
    // The previous contents record marks every item present.
    support::Row marks{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, OlderYear}, {u"PRIM"_s, u"Примiтка"_s}};
    const QList<dbf::FieldDef> zmistFields = dbf::Table::open(files::toPath(work + u"/Zmist.dbf"_s)).fields();
    for (const dbf::FieldDef& f : zmistFields)
        if (f.name.toUpper().startsWith(u"INF_"_s))
            marks.insert(f.name, 1);
    support::writeRows(work, u"Zmist"_s, {marks});
    auto zmist = std::make_unique<TfAZmist>();
    zmist->SetAnnualKey(Code, OlderYear);
    app::CreateAnnualZmist(1, 1, 1, 0, 0, false);
    app::CheckAnnualZmist();
    expectGolden(u"older-annual"_s, u"contents.txt"_s, linesOf(zmist->clbZmist));
    expectGolden(u"older-annual"_s, u"tables.txt"_s, tablesOf(work));
    zmist.reset();
}

TEST_F(GoldenReports, AFullyFilledAnnualReportOfTheCurrentEditionSavesWritesAndPrintsWhatItDidBefore)
{
    const QString result = parentFolder + u"/annual854-saved"_s;
    ASSERT_TRUE(QDir().mkpath(result));
    // The folder laid once, every table given its row, and the contents built over it again.
    auto zmist = std::make_unique<TfAZmist854>();
    fillAnnual854(u"annual854"_s, [] { app::CreateAnnualZmist854(0, 0, 1, 1, 1, false); });
    app::CreateAnnualZmist854(0, 0, 1, 1, 1, false);
    zmist->show();
    QCoreApplication::processEvents();

    QListWidget* list = zmist->clbZmist;
    for (int i = 0; i < list->count(); ++i)
        if ((list->item(i)->flags() & Qt::ItemIsUserCheckable) && (list->item(i)->flags() & Qt::ItemIsEnabled))
            list->item(i)->setCheckState(Qt::Checked);
    auto* note = support::childOf<QPlainTextEdit>(zmist.get(), u"dbmPrim"_s);
    note->setFocus();
    support::typeText(note, u"Примiтка до змiсту"_s);

    expectGolden(u"annual854"_s, u"contents.txt"_s, linesOf(list));
    expectGolden(u"annual854"_s, u"check.txt"_s, checked(zmist.get()));
    shown.clear();
    save(zmist.get(), result);
    EXPECT_TRUE(zmist->Saved()) << messages().toStdString();
    expectGolden(u"annual854"_s, u"messages.txt"_s, messages());
    expectSaved(u"annual854"_s, result);
    expectGolden(u"annual854"_s, u"printout.rtf"_s, printed(zmist.get()));
    zmist->hide();
}

// Records every section window that comes up and closes it at once, as a user who looks and
// closes does.
class OpenedWindows final : public QObject {
public:
    OpenedWindows() { qApp->installEventFilter(this); }
    ~OpenedWindows() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* w = qobject_cast<tBaseForm*>(watched); w && w->isModal() && !qobject_cast<ContentsForm*>(w)) {
                seen << u"%1 | %2 | %3 %4"_s.arg(classOf(w), w->windowTitle(), w->Edrpou).arg(w->ZvitGod);
                QMetaObject::invokeMethod(w, &QDialog::reject, Qt::QueuedConnection);
            }
        return QObject::eventFilter(watched, event);
    }
};

// For each statement type, the placements, the issuer kind of a private placement and the
// local-loan-bond kind: the contents lines, and what a double click on each line opens (the
// section window's class, caption and key) and tells.
TEST_F(GoldenReports, TheOlderAnnualContentsOfEveryKindListsAndOpensTheLinesItDidBefore)
{
    struct Variant {
        const char* name;
        int placement; // the three placement flags
        int statementType;
        int kind;
        int issuerKind; // the main window's issuer kind: 2 a private placement
    };
    const Variant variants[] = {
        {"general", 1, 0, 0, 0},       {"small", 1, 1, 0, 0},
        {"small-simple", 1, 2, 0, 0},  {"bank", 1, 3, 0, 0},
        {"bank-two", 1, 4, 0, 0},      {"no-statements", 1, 5, 0, 0},
        {"no-placements", 2, 0, 0, 2}, {"local-loan-bonds", 1, 0, 1, 0},
    };
    Selection& s = Selection::instance();
    s.reportType = rtAnnual;
    s.aZvitGod = QString::number(OlderYear);
    dmAnnual().pointReference();
    QByteArray out;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        useOlderAnnualFolder(u"older-"_s + QString::fromLatin1(v.name));
        s.aE_type = v.issuerKind;
        auto zmist = std::make_unique<TfAZmist>();
        zmist->SetAnnualKey(Code, OlderYear);
        app::CreateAnnualZmist(v.placement, v.placement, v.placement, v.statementType, v.kind, false);
        app::CheckAnnualZmist();
        out += "== " + QByteArray(v.name) + '\n' + linesOf(zmist->clbZmist);
        zmist->show();
        QCoreApplication::processEvents();
        for (int i = 0; i < zmist->clbZmist->count(); ++i) {
            OpenedWindows windows;
            shown.clear();
            guitest::doubleClickLine(zmist->clbZmist, i);
            QCoreApplication::processEvents();
            QStringList line{QString::number(i) + u':'};
            line << (windows.seen.isEmpty() ? u"-"_s : windows.seen.join(u" / "_s));
            if (!shown.isEmpty())
                line << u"tells: "_s + shown.join(u" / "_s);
            out += line.join(u' ').toUtf8() + '\n';
        }
        zmist.reset();
    }
    s.aE_type = 0;
    expectGolden(u"older-annual"_s, u"windows.txt"_s, rooted(out, root.path()));
}

} // namespace
} // namespace vz
