// The contents of an older annual report (report years before 2010): the items from a_FormList and
// the section classes, the statements items by statement type, the placement flags, the templates
// laid, the contents marks carried and restored, the local-loan-bond kind, and the item windows
// made on demand.

#include "test_create_support.h"

#include "annual/older/uAZmist.h"
#include "app/uAnnualContents.h"
#include "app/uMigration.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/files/Folders.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Catalog.h"
#include "platform/data/TableCommand.h"
#include "platform/dbf/DbfTable.h"

#include <QListWidget>
#include <QPushButton>

#include <set>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;

namespace {

// Indexed by item number, 0 to 53, for statement type 0. An empty string marks an item without a
// window, so the gaps fall at 7, 14, 21 and 34, the same numbers as in Headings. Items 50 and 51
// name the same class, because both general statements items lead to one window. Keep the three in
// step when an item moves.
const char* const IssuerClasses[54] = {
    "TfATitlist", "TfAUrosob1",   "TfALicence",   "TfAStv_uo",   "TfAKorp_sec", "TfARa_info",    "TfAZasn",
    "",           "TfAPerson_p",  "TfAOwner_po",  "TfAOwner",    "TfAZbory",    "TfADyvidend65", "TfAObslug",
    "",           "TfAPapery_a",  "TfAOblig",     "TfAPaper_dr", "TfAPohidcp",  "TfAVykup",      "TfABus_text",
    "",           "TfAOsn_zasb",  "TfAChaktivy",  "TfAZobovyaz", "TfAObs_prod", "TfACvrp",       "TfADeal_ba",
    "TfADeal_bc", "TfADeal_wi",   "TfAGar_to",    "TfAOsoblyva", "TfACorp65",   "TfAOblig_ip",   "",
    "TfARozm_ip", "TfAZob_ip",    "TfAZminy_ia",  "TfAStr_ip",   "TfAPrava_ia", "TfABorg",       "TfAVyp_is",
    "TfARstr_ia", "TfAFon",       "TfASert_fon",  "TfAO_fon",    "TfACha_fon",  "TfAPrav_Fon",   "TfAAuditinfo",
    "TfAAudit",   "TfQFinzvit73", "TfQFinzvit73", "TfAGarfin",   "TfAZv_son",
};

// Items that only caption a group: they have no class and no flag.
const std::set<int> Headings{7, 14, 21, 34};
// Item 34 is left out because it is the heading inside this run. Together with the two sets below,
// this covers every item from 33 to 47 except that heading.
const std::set<int> MortgageBonds{33, 35, 36, 37, 38, 39, 40};
const std::set<int> MortgageCertificates{41, 42};
const std::set<int> FonCertificates{43, 44, 45, 46, 47};

// An item window that records what the contents building asks of it.
class Probe final : public tBaseForm {
public:
    using tBaseForm::tBaseForm;
    // The contents building makes the probes itself, so a test has no object to hand a log to. The
    // pointer is shared by all probes for that reason, and while it is null nothing is recorded.
    static inline QList<QString>* log = nullptr;
    // The answer every probe gives to NeedsTemplateCopy. A test changes it before the window is
    // made.
    static inline bool copies = true;
    bool NeedsTemplateCopy() override { return copies; }
    // Records the request and reports success without copying, so the folder stays as the contents
    // building left it. The last figure in the entry is the overwrite argument.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& TargetDir, int Overwrite) override
    {
        note(u"copy %1 -> %2 %3"_s.arg(SourceDir, TargetDir).arg(Overwrite));
        return true;
    }
    // Notes the code and year the window holds at the moment of reading. An entry with the right
    // values therefore proves that the key was set before the read.
    bool ReadFromTable() override
    {
        note(u"read %1 %2"_s.arg(Edrpou).arg(ZvitGod));
        return true;
    }
    // Returns at once instead of entering a modal loop, so a probe that is shown cannot block the
    // test.
    int exec() override
    {
        note(u"shown"_s);
        return QDialog::Accepted;
    }

private:
    // Entries start with the object name, which the factory in ProbeClasses sets to the class
    // name. One log can then tell several probed classes apart.
    void note(const QString& s) const
    {
        if (log)
            log->append(objectName() + u": "_s + s);
    }
};

// Registers probes under the classes for a test's span; afterwards those classes are stubs again.
class ProbeClasses final {
public:
    // Must be constructed before the contents are built, since a window made earlier comes from
    // the previous registration. It also resets the copy answer to true, so a test that wants
    // false sets it afterwards.
    explicit ProbeClasses(QStringList classes) : classes_(std::move(classes))
    {
        Probe::log = &log;
        Probe::copies = true;
        // Each factory captures the class name by value, because it is called long after this loop
        // has ended.
        for (const QString& c : classes_)
            registerSection(c, [c](QWidget* parent) -> tBaseForm* {
                auto* p = new Probe(parent);
                p->setObjectName(c);
                return p;
            });
    }
    // Runs at the end of the test body, before TearDown destroys the contents window that may
    // still own probes. Clearing the log pointer keeps such a probe from writing into a list that
    // no longer exists.
    ~ProbeClasses()
    {
        for (const QString& c : classes_)
            registerSection(c, [c](QWidget* parent) -> tBaseForm* { return new TStubSection(c, parent); });
        Probe::log = nullptr;
        Probe::copies = true;
    }
    QList<QString> log;

private:
    QStringList classes_;
};

// Fixture for an older annual report of 2008. A test first calls useAnnualFolder, then lays any
// files of its own, then calls build, and reads the result through the window or through its
// contents record.
class AnnualContents : public CreateTest {
protected:
    // The base set-up comes first, then the selection is set to an annual report of 2008, and only
    // then is the contents window made and keyed. The build helper works on that window.
    void SetUp() override
    {
        CreateTest::SetUp();
        Selection& s = Selection::instance();
        s.reportType = rtAnnual;
        s.aZvitGod = u"2008"_s;
        dmAnnual().pointReference();
        zmist = std::make_unique<TfAZmist>();
        zmist->SetAnnualKey(Code, 2008);
        // Closing the window asks whether to save: nothing is saved here.
        responder = std::make_unique<msg::ResponderGuard>([](const msg::MessageRequest& r) {
            // The save question gets No, so closing a window leaves the folder's tables as the
            // test made them. Any other message gets the first of the answers it offers.
            return r.text == u"Зберегти річну інформацію?"_s ? msg::Answer::No : msg::answersOf(r.buttons).first();
        });
    }

    // The window is destroyed before the base class takes its part down, so it never outlives what
    // the base set-up prepared.
    void TearDown() override
    {
        responder.reset();
        zmist.reset();
        CreateTest::TearDown();
    }

    // A report folder made the work folder, with the annual connections opened on it.
    QString useAnnualFolder(const QString& name)
    {
        const QString dir = parentFolder + u'/' + name;
        // The name may hold several levels, such as "type1/12345678_2008", which gives each case
        // of a loop a folder of its own while the last part keeps the code and year. The check is
        // an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QDir().mkpath(dir));
        // The work folder and all four connections have to point to the same place, whichever
        // statements module the type under test uses.
        Selection::instance().WorkDir = dir;
        const files::Path path = files::toPath(dir);
        dmAnnual().openReportFolder(path);
        dmFinzvit73().openReportFolder(path);
        dmFinzvit48().openReportFolder(path);
        dmFinzvitISB().openReportFolder(path);
        return dir;
    }

    std::unique_ptr<msg::ResponderGuard> responder;

    // Defaults describe a securities issuer with general statements and nothing placed: for the
    // three placement arguments 1 means placed and 2 means not. Kind 1 is the local-loan-bond
    // report. The type comes first here but fourth in CreateAnnualZmist, so take care when passing
    // arguments by position.
    TfAZmist& build(int type = 0, int io = 2, int is = 2, int fon = 2, int kind = 0, bool rebuild = false)
    {
        return app::CreateAnnualZmist(io, is, fon, type, kind, rebuild);
    }

    // The contents record of the folder's Zmist, as a finished report holds it.
    static void writeZmist(const QString& dir, const data::FieldValues& flags)
    {
        // The table and its .dbt memo file are copied together. A failed ASSERT leaves only this
        // helper, so the test itself goes on and fails at its own checks.
        ASSERT_TRUE(Folders::myCopyFile(u"Zmist.dbf"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), dir, true));
        ASSERT_TRUE(Folders::myCopyFile(u"Zmist.dbt"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), dir, true));
        data::FieldValues row{{u"e_edrpou"_s, Code}, {u"zvit_god"_s, 2008}, {u"prim"_s, u"Немає застави"_s}};
        row.append(flags);
        // The copies go to the given folder but the insert goes through the annual connection, so
        // useAnnualFolder must have been called for the same folder first.
        data::TableCommand(*dmAnnual().adocRik).insertRow(u"Zmist"_s, row);
    }

    // Asks the window, not the contents record, so it shows the state the user would meet.
    std::set<int> enabledLines() const
    {
        std::set<int> lines;
        for (int i = 0; i < zmist->lineCount(); ++i)
            if (zmist->isLineEnabled(i))
                lines.insert(i);
        return lines;
    }

    // The rows of a_FormList of the user's reference database, as the builder reads them.
    QList<QStringList> formList(int kind)
    {
        // Each row holds, in this order, number, caption, not-private mark, disabled mark and flag
        // field. Callers pick them by position, so a change to the select list must be followed
        // there.
        QList<QStringList> rows;
        onReference([&](sql::Database& db) {
            const sql::QueryResult r = db.query(
                u"select form_num, form_caption, form_notprivat, form_disabled, zmist_field from a_FormList "
                u"where e_type = ? order by form_num"_s,
                {kind});
            // All values become text, so a mark compares with "1" whatever type the database gives
            // it.
            for (const QVariantList& row : r.rows) {
                QStringList texts;
                for (const QVariant& v : row)
                    texts << v.toString();
                rows << texts;
            }
        });
        return rows;
    }

    // Line i of the contents record the window was built from.
    const contents::Line& line(int i) const { return zmist->contentsSpec()->lines.at(i); }
    // Cast to int so that it compares with plain literals and loop counters without mixing signed
    // and unsigned.
    int lines() const { return int(zmist->contentsSpec()->lines.size()); }
    // The window of line i once it is made.
    tBaseForm* made(int i) const { return zmist->lineForm(i); }
    // Gives -1 when the contents have no statements line, as in the local-loan-bond kind.
    int statementsLine() const { return zmist->contentsSpec()->statementsLine(); }
    contents::LineKind kindOf(int i) const { return line(i).kind; }

    // Made in SetUp and reused by every build of a test; a second report in the same test goes
    // into this same window.
    std::unique_ptr<TfAZmist> zmist;
};

// ---- the securities issuer ----

TEST_F(AnnualContents, ANewReportListsTheItemsOfAFormListWithTheirClassesAndTicksTheTitlePage)
{
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build();

    EXPECT_EQ(&z, zmist.get());
    EXPECT_EQ(Selection::instance().AnnualKind, 0);
    EXPECT_EQ(lines(), 54);
    EXPECT_EQ(statementsLine(), 50);
    EXPECT_EQ(kindOf(51), contents::LineKind::AltStatements);
    EXPECT_TRUE(z.bNewspaperPrint->isEnabled());

    // The user's working copy, as the program's start leaves it, names each item's flag as its line.
    app::UpdateReferenceRows();
    // Read after UpdateReferenceRows, as the flag column is compared below with the flags in the
    // contents record.
    const QList<QStringList> rows = formList(0);
    ASSERT_EQ(rows.size(), 54);
    ASSERT_EQ(z.lineCount(), 54);
    for (int i = 0; i <= 53; ++i) {
        const contents::Line& item = line(i);
        // Rows come sorted by number, so this proves that the numbers run from 0 without a gap or
        // a repeat, and that row i may be compared with line i.
        EXPECT_EQ(rows[i][0].toInt(), i);
        EXPECT_EQ(z.clbZmist->item(i)->text(), rows[i][1]) << i;
        EXPECT_EQ(item.caption, rows[i][1]) << i;
        EXPECT_EQ(item.optionalForPrivate, rows[i][2] == u"1"_s) << i;
        EXPECT_EQ(item.flag, rows[i][4]) << i;
        EXPECT_EQ(item.className, QString::fromLatin1(IssuerClasses[i])) << i;
        EXPECT_EQ(z.isTicked(i), i == 0) << i;
    }
    EXPECT_EQ(line(0).caption, u"Титульний аркуш"_s);
    EXPECT_EQ(line(7).caption, u"7. Інформація про посадових осіб  емітента:"_s);
    EXPECT_EQ(line(20).caption, u"13. Опис бізнесу"_s);
    EXPECT_EQ(line(50).caption, u"30. Річна фінансова звітність"_s);
    EXPECT_EQ(line(50).flag, u"INF_43"_s);
    EXPECT_EQ(line(51).flag, u"INF_46"_s);
    // Only the first 38 characters, up to and including the space after the last word shown, are
    // compared; the rest of the caption is left open.
    EXPECT_EQ(line(53).caption.left(38), u"33. Звіт про стан об'єкта нерухомості "_s);

    // Every item is enabled but the headings and, with nothing placed, the secured-securities items.
    std::set<int> expected;
    // Of 54 items, 4 headings, 7 bond items, 2 mortgage certificate items and 5 FON items drop
    // out, which leaves 36 enabled.
    for (int i = 0; i <= 53; ++i)
        if (!Headings.count(i) && !MortgageBonds.count(i) && !MortgageCertificates.count(i) && !FonCertificates.count(i))
            expected.insert(i);
    EXPECT_EQ(enabledLines(), expected);

    // Only the statements window is made at once; the progress window is gone.
    for (int i = 0; i <= 53; ++i)
        EXPECT_EQ(made(i) != nullptr, i == 50) << i;
    tBaseForm* fin = made(50);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(classOf(fin), u"TfQFinzvit73"_s);
    EXPECT_EQ(fin->parent(), &z);
    // The code and year are those given to SetAnnualKey in SetUp; the quarter stays 0 for an
    // annual report.
    EXPECT_EQ(fin->Edrpou, Code);
    EXPECT_EQ(fin->ZvitGod, 2008);
    EXPECT_EQ(fin->ZvitKv, 0);
    // The statements window keeps its own caption; the list shows the item's.
    EXPECT_EQ(fin->windowTitle(), u"Фінансова звітність"_s);
    // The cast gives null for any other kind of widget, so the check fails only if a progress
    // window is still among the top-level ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfProgressBar*>(w), nullptr);

    for (const QString& file : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Zmist.dbt"_s})
        EXPECT_TRUE(holds(dir, file)) << file.toStdString();
    // ZmistO holds the previous contents, and a new folder has none to keep. Obl_inf belongs to
    // the local-loan-bond templates and must not be laid for an issuer.
    EXPECT_FALSE(holds(dir, u"ZmistO.dbf"_s));
    EXPECT_FALSE(holds(dir, u"Obl_inf.dbf"_s));
}

// What one statement type makes of items 50 and 51. An empty class name means that the item has no
// window under that type, and it is then expected to be disabled and of the plain section kind.
struct StatementCase {
    int type;
    const char* item50;
    const char* item51;
    bool enabled50, enabled51;
    contents::LineKind kind50, kind51;
    int lines;
};

// Types 0 to 2 put the statements window on item 50 and types 3 and 4 on item 51. Only type 0
// keeps both items enabled. The list stays at 54 lines in each case, so items 52 and 53 do not
// move.
TEST_F(AnnualContents, TheStatementTypeGivesTheStatementsItemsTheirClassesKindsAndEnabledStates)
{
    constexpr auto Statements = contents::LineKind::Statements;
    constexpr auto AltStatements = contents::LineKind::AltStatements;
    constexpr auto Plain = contents::LineKind::Section;
    const StatementCase cases[] = {
        // Either general statements item stands for item 50's window.
        {0, "TfQFinzvit73", "TfQFinzvit73", true, true, Statements, AltStatements, 54},
        {1, "TfFinzvitS48", "", true, false, Statements, Plain, 54},
        {2, "TfFinzvitSs48", "", true, false, Statements, Plain, 54},
        {3, "", "TfFinzvitISB", false, true, Plain, Statements, 54},
        {4, "", "TfFinzvitISB", false, true, Plain, Statements, 54},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A folder for each type, so no case finds a Zmist left by the one before and carries
        // marks over from it.
        useAnnualFolder(u"type%1/12345678_2008"_s.arg(c.type));
        TfAZmist& z = build(c.type);

        EXPECT_EQ(line(50).className, QString::fromLatin1(c.item50));
        EXPECT_EQ(line(51).className, QString::fromLatin1(c.item51));
        EXPECT_EQ(z.isLineEnabled(50), c.enabled50);
        EXPECT_EQ(z.isLineEnabled(51), c.enabled51);
        EXPECT_EQ(kindOf(50), c.kind50);
        EXPECT_EQ(kindOf(51), c.kind51);
        EXPECT_EQ(z.lineCount(), c.lines);
        EXPECT_EQ(lines(), c.lines);
        // Every type's statements window is made at once, on the line that holds it.
        EXPECT_EQ(made(50) != nullptr, c.type < 3);
        EXPECT_EQ(made(51) != nullptr, c.type >= 3);
        EXPECT_EQ(line(52).className, u"TfAGarfin"_s);
        EXPECT_EQ(line(53).className, u"TfAZv_son"_s);
        // Closes this report before the next type is built in the same window.
        z.reject();
    }
}

// Made with the contents, the bank statements lie in the folder before a rebuild from Report.xml
// refills them, though the older edition's template folder holds none of them.
TEST_F(AnnualContents, ABankReportMakesItsStatementsWindowWithTheContentsAndLaysItsTables)
{
    useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build(3);
    ASSERT_NE(made(51), nullptr);
    EXPECT_EQ(classOf(made(51)), u"TfFinzvitISB"_s);
    EXPECT_EQ(made(51)->ZvitGod, 2008);
    // Checked before the item is opened, which shows that making the window is enough to lay its
    // tables.
    for (const char* file : {"Isbb.dbf", "Isvk.dbf", "Isprym.dbf"})
        EXPECT_TRUE(holds(Selection::instance().WorkDir, QString::fromLatin1(file))) << file;

    const auto shown = std::make_shared<bool>(false);
    // The answer has to be arranged before openLine, which does not return until the modal window
    // is closed.
    answerModal([](QWidget* w) { return classOf(w) == u"TfFinzvitISB"_s; },
                [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, shown);
    z.openLine(51);
    EXPECT_TRUE(*shown);
    // The disabled general statements item opens nothing.
    z.openLine(50);
    EXPECT_EQ(made(50), nullptr);
}

TEST_F(AnnualContents, AStatementTypeOutsideTheFiveMovesTheGuarantorAndPropertyItemsUpAndEndsALineEarlier)
{
    useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build(7);

    EXPECT_EQ(z.lineCount(), 53);
    EXPECT_EQ(lines(), 53);
    EXPECT_EQ(statementsLine(), 50);
    EXPECT_EQ(kindOf(51), contents::LineKind::Section);
    EXPECT_EQ(line(50).className, QString()); // no statements window
    EXPECT_EQ(line(51).className, u"TfAGarfin"_s);
    EXPECT_EQ(line(52).className, u"TfAZv_son"_s);
    EXPECT_EQ(made(50), nullptr);
}

// One combination of placement arguments set against what the reference database says. The enabled
// set leaves out heading 34, which the test treats apart.
struct PlacementCase {
    const char* what;
    int io, is, fon;
    const char* formDisabled; // form_disabled of every secured-securities item in a_FormList
    std::set<int> enabled;    // of those items
};

TEST_F(AnnualContents, ThePlacementFlagsEnableTheSecuredSecuritiesItemsWhateverAFormListSays)
{
    std::set<int> bondsAndCertificates = MortgageBonds;
    bondsAndCertificates.insert(MortgageCertificates.begin(), MortgageCertificates.end());
    const PlacementCase cases[] = {
        {"nothing placed, listed as enabled", 2, 2, 2, "0", {}},
        {"mortgage bonds, listed as disabled", 1, 2, 2, "1", MortgageBonds},
        {"mortgage certificates", 2, 1, 2, "1", MortgageCertificates},
        {"FON certificates", 2, 2, 1, "1", FonCertificates},
        {"bonds and certificates", 1, 1, 2, "0", bondsAndCertificates},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The range takes in all fifteen rows from 33 to 47, heading 34 included. The listed state
        // is mostly set against the expected one, so a builder that trusted the column would fail.
        onReference([&c](sql::Database& db) {
            db.exec(u"update a_FormList set form_disabled = ? where e_type = 0 and form_num between 33 and 47"_s,
                    {QString::fromLatin1(c.formDisabled)});
        });
        // The folder name is built from the three arguments, for example "122" for bonds only,
        // which keeps the cases apart.
        useAnnualFolder(u"%1%2%3/12345678_2008"_s.arg(c.io).arg(c.is).arg(c.fon));
        TfAZmist& z = build(0, c.io, c.is, c.fon);

        for (int i = 33; i <= 47; ++i) {
            const bool expected = i == 34 ? QString::fromLatin1(c.formDisabled) == u"0"_s : c.enabled.count(i) > 0;
            EXPECT_EQ(z.isLineEnabled(i), expected) << i;
            // The record must agree with the window.
            EXPECT_EQ(line(i).enabled, expected) << i;
        }
    }
}

TEST_F(AnnualContents, RowsOfAFormListOutsideTheContentsAreSkipped)
{
    onReference([](sql::Database& db) {
        // Numbers below and above the valid range 0 to 53. The row without a number is added
        // separately and must not be taken for item 0, which is why the title page's caption is
        // checked at the end.
        for (int num : {-1, 55, 300})
            db.exec(u"insert into a_FormList (e_type, form_num, form_caption, form_notprivat, form_disabled, "
                    u"zmist_field) values (0, ?, 'Зайвий', '0', '0', 'INF_99')"_s,
                    {num});
        db.exec(u"insert into a_FormList (e_type, form_num, form_caption) values (0, NULL, 'Без номера')"_s);
    });
    useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build();

    EXPECT_EQ(z.lineCount(), 54);
    for (const contents::Line& item : zmist->contentsSpec()->lines) {
        EXPECT_NE(item.caption, u"Зайвий"_s);
        EXPECT_NE(item.caption, u"Без номера"_s);
    }
    EXPECT_EQ(line(0).caption, u"Титульний аркуш"_s);
}

// ---- the contents marks ----

TEST_F(AnnualContents, TheMarksOfTheFoldersPreviousContentsAreCarriedIntoAFreshZmistAndTickTheEntries)
{
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    // INF_5 gets 2 where the others get 1, to show that a mark is carried with its value and not
    // reduced to yes or no.
    writeZmist(dir, {{u"INF_1"_s, 1}, {u"INF_5"_s, 2}, {u"INF_12"_s, 1}, {u"INF_43"_s, 1}, {u"INF_46"_s, 1}});

    TfAZmist& z = build(0);
    EXPECT_TRUE(holds(dir, u"ZmistO.dbf"_s));
    EXPECT_TRUE(holds(dir, u"ZmistO.dbt"_s));
    const QJsonArray rows = support::dbfreadRows(dir + u"/Zmist.dbf"_s);
    // Still one record: the carried marks go into the fresh table's row and do not add a second
    // one. The flags arrive as text, hence the comparisons with "1" and "2".
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(row[u"INF_1"_s].toString(), u"1"_s);
    EXPECT_EQ(row[u"INF_5"_s].toString(), u"2"_s);
    EXPECT_EQ(row[u"INF_12"_s].toString(), u"1"_s);
    // A flag that was not set before stays empty in the fresh table; it does not become 0.
    EXPECT_TRUE(row[u"INF_51"_s].isNull());
    EXPECT_EQ(row[u"PRIM"_s].toString(), u"Немає застави"_s);

    // Ticks are set by this call from the Zmist in the folder. The title page is ticked without a
    // flag. INF_5 was carried over as 2 but ticks nothing: among the marks set here, those with
    // the value 1 give a tick.
    app::CheckAnnualZmist();
    for (int i = 0; i <= 53; ++i) {
        // INF_12 is the officials' shareholdings' (item 9).
        const bool expected = i == 0 || i == 1 || i == 9 || i == 50 || i == 51;
        EXPECT_EQ(z.isTicked(i), expected) << i;
    }
}

TEST_F(AnnualContents, AContentsTableOfTheEarlierProgramTicksExactlyTheItemsItsFlagsName)
{
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    // Among them the flags the item number does not give: the rating agency, the general meetings,
    // fixed assets, production, the deals, the guarantor's statements and the holders.
    layEarlierZmist(dir, 2008,
                    {u"INF_7"_s, u"INF_13"_s, u"INF_14"_s, u"INF_23"_s, u"INF_49"_s, u"INF_54"_s, u"INF_56"_s,
                     u"INF_58"_s},
                    u"Стара примітка"_s);

    // The older table has to be in place before the build, which carries its marks into the fresh
    // Zmist.
    TfAZmist& z = build(0);
    app::CheckAnnualZmist();
    // Collecting every ticked line and comparing whole sets catches a surplus tick as well as a
    // missing one. Eight flags give eight lines, and the title page is the ninth.
    std::set<int> ticked;
    for (int i = 0; i < z.lineCount(); ++i)
        if (z.isTicked(i))
            ticked.insert(i);
    EXPECT_EQ(ticked, (std::set<int>{0, 5, 10, 11, 22, 25, 27, 29, 52}));
}

// Declared early because the next test needs it; the body stands with the template tests below.
QStringList templateFields(const QString& folder, const QString& table);

// Ties five places together: the line's flag, the section's own flag, the issuer flag function,
// the template's field list and the current edition's map. Changing a flag in one of them alone
// breaks this test.
TEST_F(AnnualContents, EachItemsFlagIsItsSectionsAndTheTemplateAndTheCurrentEditionsMapNameExactlyThose)
{
    useAnnualFolder(u"12345678_2008"_s);
    // Everything is placed, so the secured-securities items are enabled as well while the flags
    // are walked.
    build(0, 1, 1, 1);
    QStringList mapped;
    for (const annual854::ZmistField& f : annual854::TocZmistMap())
        mapped << f.field;
    QStringList flags;
    for (int i = 0; i < lines(); ++i) {
        const QString& flag = line(i).flag;
        SCOPED_TRACE(i);
        // The title page and the headings have none.
        EXPECT_EQ(flag.isEmpty(), i == 0 || Headings.count(i) > 0);
        EXPECT_EQ(flag, older::IssuerFlag(i));
        if (flag.isEmpty())
            continue;
        flags << flag;
        // A section marks itself by the line's flag as it is written; the statements lines,
        // whose windows follow the statement type, have theirs from the contents.
        if (i != 50 && i != 51) {
            // The section is looked up by the line's class, so a class without a registered
            // specification fails here with its name.
            const section::SectionSpec* spec = sectionSpec(line(i).className);
            ASSERT_NE(spec, nullptr) << line(i).className.toStdString();
            EXPECT_EQ(spec->flag, flag) << line(i).className.toStdString();
        }
    }
    // 54 lines less the title page and 4 headings leave 49 flags.
    EXPECT_EQ(flags.size(), 49);
    // Works on a copy and gives the number of repeats removed. The list itself must keep its order
    // for the template comparison that follows.
    EXPECT_EQ(QStringList(flags).removeDuplicates(), 0);
    // The earlier program's layout, as the template lays it and the current edition reads it.
    const QStringList zmistFields = QStringList{u"E_EDRPOU"_s, u"ZVIT_GOD"_s} + flags + QStringList{u"PRIM"_s};
    // Compares order as well as names: the template's fields must run in line order between the
    // key and the note.
    EXPECT_EQ(templateFields(u"Annual/cp"_s, u"Zmist"_s), zmistFields);
    // The current edition's map lists them in an order of its own.
    mapped.sort();
    // Sorted only now, because the comparison above depends on line order.
    flags.sort();
    EXPECT_EQ(mapped, flags);
}

struct TickCase {
    int type;
    bool fin, alt; // entries 50 (INF_43) and 51 (INF_46) ticked
};

// Zmist marks both statements flags for every type, so a tick that is missing can only come from
// the type having no such item.
TEST_F(AnnualContents, AStatementsEntryWithoutItsItemStaysUntickedWhenZmistMarksIt)
{
    const TickCase cases[] = {{0, true, true}, {1, true, false}, {2, true, false}, {3, false, true}, {4, false, true}};
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.type);
        const QString dir = useAnnualFolder(u"type%1/12345678_2008"_s.arg(c.type));
        writeZmist(dir, {{u"INF_43"_s, 1}, {u"INF_46"_s, 1}});
        TfAZmist& z = build(c.type);
        app::CheckAnnualZmist();
        EXPECT_EQ(z.isTicked(50), c.fin);
        EXPECT_EQ(z.isTicked(51), c.alt);
        EXPECT_TRUE(z.isTicked(0));
        z.reject();
    }
}

TEST_F(AnnualContents, EntriesWhoseFieldZmistLacksKeepTheirTicksAndAnEmptyZmistUnticksTheRest)
{
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build();
    // Ticked by hand, so that there is something to keep and something to lose when the marks are
    // read again.
    z.setTicked(9, true);
    z.setTicked(10, true);
    // A contents table without the officials' shareholdings' flag (INF_12) and without a record.
    dmAnnual().adodsZmist->close();
    // The annual table is closed above before its file is replaced. The new table has three states
    // to offer: no INF_12 column at all, columns for other flags, and no record to read them from.
    dbf::Table::create(files::toPath(dir + u"/Zmist.dbf"_s),
                       {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"INF_11"_s, 'N', 1}, {u"INF_13"_s, 'N', 1}});

    app::CheckAnnualZmist();

    EXPECT_TRUE(z.isTicked(0));
    // Item 9 has no column here, so nothing is known about it and the tick stays. Item 10 has its
    // column but no record marks it, so its tick goes.
    EXPECT_TRUE(z.isTicked(9));
    EXPECT_FALSE(z.isTicked(10));
}

// ---- the rebuild ----

TEST_F(AnnualContents, ARebuildRefillsTheFoldersTablesFromReportXmlBeforeTheStatementsWindowReads)
{
    // The same folder contents are built both ways, so the row found in the second pass can come
    // only from the rebuild.
    for (bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild);
        const QString dir = useAnnualFolder(rebuild ? u"rebuilt/12345678_2008"_s : u"kept/12345678_2008"_s);
        QList<dbf::FieldDef> fields;
        for (const auto& [name, type, width] : {std::tuple{"E_EDRPOU", 'C', 10}, {"ZVIT_GOD", 'N', 4}, {"NOM", 'C', 20}}) {
            dbf::FieldDef d;
            d.name = QString::fromLatin1(name);
            d.type = type;
            d.width = width;
            fields << d;
        }
        // The table is laid empty: the row counted later has to come from Report.xml.
        dbf::Table::create(files::toPath(dir) / "Licence.dbf", fields);
        QFile xml(dir + u"/Report.xml"_s);
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        // One licence row under the year's schema namespace. Its NOM attribute should arrive in
        // the NOM field of Licence.dbf.
        xml.write((u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\""_s + settings::schemaNamespace(u"YearEmEs"_s)
                   + u"\" D_EDRPOU=\"12345678\"><z:DTSLICENCE><z:row NOM=\"АВ 123\"/></z:DTSLICENCE></z:root>\n"_s)
                      .toUtf8());
        // Closing writes out what is still buffered, so the build reads a complete file.
        xml.close();

        build(0, 2, 2, 2, 0, rebuild);

        const QJsonArray rows = support::dbfreadRows(dir + u"/Licence.dbf"_s);
        // An ASSERT, because the next step reads row 0 and needs it to be there.
        ASSERT_EQ(rows.size(), rebuild ? 1 : 0);
        if (rebuild) {
            EXPECT_EQ(rows[0].toObject()[u"NOM"_s].toString(), u"АВ 123"_s);
        }
        zmist->reject();
    }
}

// ---- the local-loan-bond issuer ----

TEST_F(AnnualContents, ALocalLoanBondReportShowsTwoEntriesTickedOnlyWhenOpened)
{
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    // The placement arguments are all set to "placed" and still add no items: the kind alone
    // decides that there are two lines.
    TfAZmist& z = build(0, 1, 1, 1, 1);

    EXPECT_EQ(Selection::instance().AnnualKind, 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(statementsLine(), -1);
    EXPECT_FALSE(z.bNewspaperPrint->isEnabled());
    ASSERT_EQ(z.lineCount(), 2);
    EXPECT_EQ(z.clbZmist->item(0)->text(), u"Титульний аркуш"_s);
    EXPECT_EQ(z.clbZmist->item(1)->text(), u"Інформація щодо облігацій місцевих позик"_s);
    EXPECT_EQ(line(0).className, u"TfAOmpTitlist"_s);
    EXPECT_EQ(line(1).className, u"TfAOmpObl_inf"_s);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(z.isLineEnabled(i));
        EXPECT_FALSE(z.isTicked(i));
        EXPECT_EQ(made(i), nullptr);
        EXPECT_TRUE(line(i).flag.isEmpty());
    }
    for (const QString& file : {u"Titlist.dbf"_s, u"Obl_inf.dbf"_s, u"Obl_inf.dbt"_s})
        EXPECT_TRUE(holds(dir, file)) << file.toStdString();
    // These two lines have no flags, so the folder needs no Zmist to hold marks.
    EXPECT_FALSE(holds(dir, u"Zmist.dbf"_s));
    // Both template folders have a Titlist table, so the bytes are compared to make sure that the
    // one from Annual/omp was laid.
    EXPECT_EQ(fileBytes(dir + u"/Titlist.dbf"_s),
              fileBytes(Folders::GetTemplatesPath(u"Annual/omp"_s) + u"/Titlist.dbf"_s));

    // A new report starts with both lines unticked. With no flags to read, this call ticks them
    // both.
    app::CheckAnnualZmist();
    EXPECT_TRUE(z.isTicked(0));
    EXPECT_TRUE(z.isTicked(1));
}

TEST_F(AnnualContents, ALocalLoanBondReportAfterAnIssuerReportReachesNoItemBeyondItsTwo)
{
    useAnnualFolder(u"first/12345678_2008"_s);
    // The issuer's 54 lines come first in the same window, so any of them left over would show up
    // after the second build.
    build(0);
    zmist->reject();
    useAnnualFolder(u"second/12345678_2008"_s);
    TfAZmist& z = build(0, 2, 2, 2, 1);

    EXPECT_EQ(z.lineCount(), 2);
    const auto shown = std::make_shared<bool>(false);
    // Would notice and close any item window that appears, so a wrong one fails the check below
    // without hanging the test.
    answerModal(ofType<tBaseForm>(), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, shown, 30);
    z.openLine(5);
    // Lets the event loop run for a while, so a window that opened late would still be seen.
    QTest::qWait(400);
    EXPECT_FALSE(*shown);
    EXPECT_EQ(lines(), 2);
}

// ---- the item windows ----

TEST_F(AnnualContents, AnItemWindowIsMadeOnceKeyedGivenItsMissingTemplatesAndRead)
{
    // One class from each kind of report, as the test builds both.
    ProbeClasses probes({u"TfAUrosob1"_s, u"TfAOmpObl_inf"_s});
    const QString dir = useAnnualFolder(u"12345678_2008"_s);
    build(3); // no statements window made at once
    // Drops whatever the build itself recorded, leaving only what makeLine causes.
    probes.log.clear();

    zmist->makeLine(1);
    zmist->makeLine(1); // made already
    // The whole log is compared, so it proves three things: the second call did nothing, the copy
    // came before the read, and the copy was asked for without overwriting (the 0), which keeps
    // tables already in the folder.
    EXPECT_EQ(probes.log, (QList<QString>{
                              u"TfAUrosob1: copy %1 -> %2 0"_s.arg(Folders::GetTemplatesPath(u"Annual/cp"_s), dir),
                              u"TfAUrosob1: read 12345678 2008"_s,
                          }));
    ASSERT_NE(made(1), nullptr);
    EXPECT_EQ(made(1)->parent(), zmist.get());

    // A disabled item, an item without a class, and indices outside the contents make nothing.
    probes.log.clear();
    // Nothing is placed, so 35 is disabled; 7 is a heading without a class; 54 is the first number
    // past the end, and -1 and 55 lie outside too. Each must give null and not fail.
    for (int index : {35, 7, 54, -1, 55})
        EXPECT_EQ(zmist->makeLine(index), nullptr) << index;
    for (int i : {35, 7})
        EXPECT_EQ(made(i), nullptr) << i;
    EXPECT_TRUE(probes.log.isEmpty());

    // The local-loan-bond kind lays its own templates; a window that needs none gets no copy.
    zmist->reject();
    useAnnualFolder(u"omp/12345678_2008"_s);
    build(0, 2, 2, 2, 1);
    probes.log.clear();
    zmist->makeLine(1);
    // One copy and one read. Reading the entry below with value(0) gives an empty string if the
    // log is empty, so the test fails cleanly.
    EXPECT_EQ(probes.log.size(), 2);
    EXPECT_TRUE(probes.log.value(0).startsWith(u"TfAOmpObl_inf: copy "_s + Folders::GetTemplatesPath(u"Annual/omp"_s)));
}

TEST_F(AnnualContents, AnItemWindowThatNeedsNoTemplatesIsOnlyRead)
{
    ProbeClasses probes({u"TfAZasn"_s});
    // Set after the probes are registered, since their constructor puts the answer back to true.
    Probe::copies = false;
    useAnnualFolder(u"12345678_2008"_s);
    build(3);
    zmist->makeLine(6);
    // The log is not cleared after the build, so this also shows that building the contents did
    // not touch the window of item 6.
    EXPECT_EQ(probes.log, QList<QString>{u"TfAZasn: read 12345678 2008"_s});
}

TEST_F(AnnualContents, ASecondReportInTheRunMakesItsItemWindowsAnew)
{
    useAnnualFolder(u"first/12345678_2008"_s);
    build(0);
    zmist->makeLine(1);
    // QPointer turns null when its object is destroyed, which lets the test see that the old
    // windows are really gone and not merely dropped from the list.
    QPointer<tBaseForm> title = made(1);
    QPointer<tBaseForm> fin = made(50);
    ASSERT_FALSE(title.isNull());
    ASSERT_FALSE(fin.isNull());

    useAnnualFolder(u"second/12345678_2008"_s);
    // Built without closing the first report, so the build itself has to free the earlier windows.
    // The statements window is then made anew at once, while item 1 waits until it is asked for.
    build(0);

    EXPECT_TRUE(title.isNull());
    EXPECT_TRUE(fin.isNull());
    EXPECT_EQ(made(1), nullptr);
    EXPECT_NE(made(50), nullptr);
    zmist->makeLine(1);
    EXPECT_NE(made(1), nullptr);
}

TEST_F(AnnualContents, ShowingTheWindowMakesTheTitlePageAndClosingFreesEveryItemWindow)
{
    useAnnualFolder(u"12345678_2008"_s);
    TfAZmist& z = build(0);
    const auto shown = std::make_shared<bool>(false);
    QPointer<tBaseForm> title;
    bool titleMade = false;
    // Arranged before exec, which blocks until the window closes. The title page is examined
    // inside the callback because it exists only while the contents window is open.
    answerModal(
        named(u"TfAZmist"_s),
        [this, &title, &titleMade](QWidget* w) {
            title = made(0);
            titleMade = title && classOf(title) == u"TfATitlist"_s;
            static_cast<QDialog*>(w)->reject();
        },
        shown);
    z.exec();

    EXPECT_TRUE(*shown);
    EXPECT_EQ(z.windowTitle(), u"Зміст. Річна регулярна інформація за 2008 рік емітента 12345678"_s);
    EXPECT_TRUE(titleMade);
    // Null because closing destroyed it; titleMade has already shown that it existed.
    EXPECT_TRUE(title.isNull());
    // The contents record outlives the closing, so its lines can still be counted. The statements
    // window, made with the contents, must be gone as well.
    for (int i = 0; i < lines(); ++i)
        EXPECT_EQ(made(i), nullptr) << i;
}

// ---- the templates ----

// Field names of a shipped template table, as dbfread reads them.
QStringList templateFields(const QString& folder, const QString& table)
{
    const QString file = Folders::GetTemplatesPath(folder) + u'/' + table + u".dbf"_s;
    // A shipped template must hold no records, or they would turn up in every new report.
    EXPECT_EQ(support::dbfreadRows(file).size(), 0) << "rows of " << table.toStdString();
    return support::dbfreadFields(file);
}

TEST_F(AnnualContents, TheShippedTemplatesHoldTheFieldsTheOlderAnnualReportUses)
{
    // Zmist: the key, one flag per item (its fields are walked with the items' flags), the note.
    EXPECT_TRUE(holds(Folders::GetTemplatesPath(u"Annual/cp"_s), u"Zmist.dbt"_s));

    // The fields that one template table must have. Order and additional fields are not checked
    // here, unlike for Zmist.
    struct Wanted {
        QString folder, table;
        QStringList fields;
    };
    const Wanted wanted[] = {
        {u"Annual/cp"_s, u"Titlist"_s,
         {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"E_OZN"_s, u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"ROZM_PRI"_s,
          u"ROZM_PUB"_s, u"ROZM_OMP"_s, u"POS_PODP"_s, u"FIO_PODP"_s, u"DAT_PODP"_s, u"E_NAME"_s, u"E_OPF"_s,
          u"E_CONT"_s, u"E_OBL"_s, u"E_RAYON"_s, u"E_POST"_s, u"E_ADRES"_s, u"E_STREET"_s, u"E_PHONE"_s,
          u"E_FAX"_s, u"E_MAIL"_s, u"DAT_ROZM"_s, u"NUM_ODV"_s, u"NAME_ODV"_s, u"DAT_ODV"_s, u"ADR_WWW"_s,
          u"DAT_WWW"_s, u"E_BANK"_s, u"E_FINUST"_s, u"E_STRAH"_s, u"E_ISI"_s, u"E_TSOBL"_s, u"E_BORG"_s,
          u"E_SANAC"_s, u"E_ROZPOR"_s, u"FST_OZN"_s, u"FST_PZMS"_s, u"E_KONSFZ"_s, u"E_ATTYPE"_s}},
        {u"Annual/omp"_s, u"Titlist"_s,
         {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ROZM_OMP"_s, u"POS_PODP"_s, u"FIO_PODP"_s, u"DAT_PODP"_s, u"E_NAME"_s,
          u"E_OBL"_s, u"E_RAYON"_s, u"E_POST"_s, u"E_ADRES"_s, u"E_STREET"_s, u"E_PHONE"_s, u"E_FAX"_s,
          u"E_MAIL"_s, u"DAT_ROZM"_s, u"NUM_ODV"_s, u"NAME_ODV"_s, u"DAT_ODV"_s, u"ADR_WWW"_s, u"DAT_WWW"_s,
          u"E_OZN"_s, u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_BANK"_s, u"ROZM_PUB"_s, u"ROZM_PRI"_s,
          u"E_ATTYPE"_s}},
        {u"Annual/omp"_s, u"Obl_inf"_s,
         {u"DT_OBL"_s, u"NS_OBL"_s, u"OB_OBL"_s, u"META_OBL"_s, u"KL_OBL"_s, u"SUM_1"_s, u"VUKOR"_s, u"TOV"_s,
          u"RUN_1"_s, u"RUN_2"_s, u"L_D"_s, u"L_D1"_s, u"VUP_1"_s, u"SUM_3"_s, u"VUP_2"_s, u"SUM_4"_s,
          u"SUM_5"_s, u"SUM_6"_s, u"KILK_2"_s, u"SUM_7"_s, u"IN_INF"_s}},
        {u"Annual/854"_s, u"Titlist"_s,
         {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"E_OZN"_s, u"E_TYPE"_s, u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s,
          u"ROZM_OMP"_s, u"E_NAME"_s, u"E_OPF"_s, u"POS_PODP"_s, u"FIO_PODP"_s, u"NUM_ED"_s, u"DAT_ED"_s,
          u"ADR_WWW"_s, u"DAT_WWW"_s, u"MBS_KIND"_s, u"MBS_DATE"_s, u"MBS_NUM"_s, u"ARM_NAME"_s, u"ARM_EDRP"_s,
          u"ARM_CONT"_s, u"ARM_LICN"_s, u"APA_NAME"_s, u"APA_EDRP"_s, u"APA_CONT"_s, u"APA_LICN"_s,
          u"REGNUM"_s, u"REGDATE"_s, u"E_BANK"_s, u"ROZM_PUB"_s, u"ROZM_PRI"_s, u"E_ATTYPE"_s}},
    };
    for (const Wanted& w : wanted) {
        SCOPED_TRACE((w.folder + u'/' + w.table).toStdString());
        const QStringList fields = templateFields(w.folder, w.table);
        for (const QString& f : w.fields)
            EXPECT_TRUE(fields.contains(f)) << f.toStdString();
        // An annual table is keyed by code and year, so a quarter field must not be present.
        EXPECT_FALSE(fields.contains(u"ZVIT_KV"_s));
    }
    EXPECT_TRUE(holds(Folders::GetTemplatesPath(u"Annual/omp"_s), u"Obl_inf.dbt"_s));
    // The issuer's title table ships without a memo file, while the two tables checked above for
    // one do have it.
    EXPECT_FALSE(holds(Folders::GetTemplatesPath(u"Annual/cp"_s), u"Titlist.dbt"_s));
}

// ---- the register ----

TEST_F(AnnualContents, EachEditionRegistersTheIssuerWithTheLegalFormsOfItsOwnListShortened)
{
    // A year picks the edition, 2008 the older and 2015 the current one, and each has its own list
    // of legal forms. "Державне підприємство" shows the difference: it stays long in 2008 and
    // becomes "ДП" in 2015.
    struct Case {
        int year;
        QString typed, registered;
    };
    // The report tables keep a Latin i for the Ukrainian letter: a form left long comes back so.
    const Case cases[] = {
        {2008, u"Приватне акціонерне товариство \"Лан\""_s, u"ПрАТ \"Лан\""_s},
        {2008, u"Акціонерне товариство \"Лан\""_s, u"Акцiонерне товариство \"Лан\""_s},
        {2008, u"Державне підприємство \"Лан\""_s, u"Державне пiдприємство \"Лан\""_s},
        {2015, u"Приватне акціонерне товариство \"Лан\""_s, u"ПрАТ \"Лан\""_s},
        {2015, u"Акціонерне товариство \"Лан\""_s, u"АТ \"Лан\""_s},
        {2015, u"Державне підприємство \"Лан\""_s, u"ДП \"Лан\""_s},
        {2015, u"Приватне підприємство \"Лан\""_s, u"ПП \"Лан\""_s},
        // Neither edition's list has the additional-liability company.
        {2008, u"Товариство з додатковою відповідальністю \"Лан\""_s,
         u"Товариство з додатковою вiдповiдальнiстю \"Лан\""_s},
        {2015, u"Товариство з додатковою відповідальністю \"Лан\""_s,
         u"Товариство з додатковою вiдповiдальнiстю \"Лан\""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + ' ' + c.typed.toStdString());
        // The position of the case in the array starts the path, giving "0/12345678_2008" for the
        // first, so cases of the same year do not share a folder.
        const QString dir = useAnnualFolder(u"%1/%2_%3"_s.arg(&c - cases).arg(Code).arg(c.year));
        dmAnnual().adodsTryTable->close();
        const files::Path file = files::toPath(dir + u"/Titlist.dbf"_s);
        // A title table with just the key and the name is enough for the registration.
        dbf::Table::create(file, {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"E_NAME"_s, 'C', 254}});
        auto title = dbf::Table::open(file, true);
        // Values go in the order in which the fields were created. The table is then closed, so
        // the record is in the file before the registration reads it.
        title.appendRecord({Code, c.year, c.typed});
        title.close();

        // All cases register the same code, so each one must also replace the name that the case
        // before it left in the register.
        RegisterAnnualReport(Code, c.year, dir);
        QVariantList registered;
        onReference([&](sql::Database& db) {
            // value(0) gives an empty list when no row was written, so a missing registration
            // shows as a mismatch and does not crash the test.
            registered = db.query(u"select em_name from Emitent where em_edrpou = ?"_s, {Code}).rows.value(0);
        });
        EXPECT_EQ(registered, QVariantList{c.registered});
    }
}

} // namespace
