// Item 12, the conversion of securities: its check with the header's trailing blank, its
// carry-over, its printout, and its contents line, open only to mortgage or fund placements.
#include "test_uQZmist_support.h"

#include "framework/sections/Section.h"
#include "framework/widgets/uGetDir.h"
#include "quarterly/uQFromOldZvit.h"
#include "quarterly/uQKonv_cp.h"
#include "support/FolderTables.h"

#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

// Used both as the slot in QuarterForms and as the line number asked of the contents window, so
// the form and its line must sit at the same index.
constexpr int KonvLine = 19;
// The blank before the closing quote counts: the check's second line and the window title are both
// compared with this string exactly.
const QString Caption = u"12. Інформація про конвертацію цінних паперів "_s;

class TfQKonv_cpTest : public QZmistTest {
protected:
    void SetUp() override
    {
        QZmistTest::SetUp();
        form = std::make_unique<Section>(TfQKonv_cp::record());
        // The key and the folder are set before ReadFromTable. A failed read is fatal here, so the
        // test body does not run on a form without its table.
        form->SetKey(Code, 2024, 2);
        form->TargetDir = work;
        ASSERT_TRUE(form->ReadFromTable());
    }

    void TearDown() override
    {
        // Reverse of SetUp: the form goes while what the base fixture prepared is still there.
        form.reset();
        QZmistTest::TearDown();
    }

    // The dataset is found by name in the data module, not through the form, so a test can change
    // the rows behind the form and then ask the form about them.
    static data::DataSet& ds() { return *dmQuarter().ds(u"adodsKonv_cp"_s); }

    static void setMemo(const QVariant& text)
    {
        // Appends when there is no record and edits the current one otherwise, so repeated calls
        // do not pile up records. The change is posted but not applied; a caller that needs it in
        // the table calls applyUpdates itself.
        if (ds().isEmpty())
            ds().append();
        else
            ds().edit();
        ds().setValue(u"OPYS"_s, text);
        ds().post();
    }

    // An earlier report folder: its title with the placement flags, its contents, and Konv_cp
    // holding `memo` (none: the folder has no Konv_cp table).
    QString earlier(const QString& name, const std::optional<QString>& memo)
    {
        const QString dir = folder(name);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(dir));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(dir));
        // The first quarter of 2024, one before the second quarter that the form under test is
        // keyed to.
        const support::Row key{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2024}, {u"ZVIT_KV"_s, 1}};
        support::Row title = key;
        // 2 is the value the placement cases below use for "no such placement", so the old title
        // itself claims none.
        for (const char* f : {"ROZM_OP", "ROZM_IO", "ROZM_IS", "ROZM_FON"})
            title.insert(QString::fromLatin1(f), 2);
        title.insert(u"E_OZN"_s, 0);
        support::writeRows(dir, u"Titlist"_s, {title});
        support::writeRows(dir, u"Zmist"_s, {key});
        if (memo) {
            support::Row row = key;
            row.insert(u"OPYS"_s, *memo);
            support::writeRows(dir, u"Konv_cp"_s, {row});
        } else {
            // The table and its memo file both go, so the folder has no table at all, which is a
            // different case from an empty one.
            QFile::remove(dir + u"/Konv_cp.dbf"_s);
            QFile::remove(dir + u"/Konv_cp.dbt"_s);
        }
        return dir;
    }

    std::unique_ptr<Section> form;
};

// ---- the check ----

struct CheckCase {
    const char* name;
    // An empty string is still a valid QVariant, so "no row" and "empty memo" stay two separate
    // cases.
    QVariant memo; // invalid: no row at all
    bool passes;
};

TEST_F(TfQKonv_cpTest, TheCheckHeaderKeepsItsTrailingBlankAndOnlyAnEmptyMemoIsAFinding)
{
    const CheckCase cases[] = {
        {"no row", QVariant(), false},
        {"empty memo", u""_s, false},
        {"blanks only", u"   "_s, true},
        {"filled", u"Конвертацiя не проводилась"_s, true},
    };
    for (const CheckCase& c : cases) {
        // The previous case posted its memo without applying it; the refresh comes first so that
        // the next case does not start from that memo.
        ds().refresh();
        if (c.memo.isValid())
            setMemo(c.memo);
        fWrongs()->beginCheck();
        EXPECT_EQ(form->Check(), c.passes) << c.name;
        // An empty line, the caption, then one verdict. A memo of three blanks gets the clean
        // verdict, so the check does not trim before it tests for emptiness.
        const QStringList expected = {QString(), Caption,
                                      c.passes ? u"   Не містить критичних помилок"_s : u"   Заповніть інформацію"_s};
        EXPECT_EQ(fWrongs()->lines(), expected) << c.name;
        // Each piece of text in the log, caption included, must be bold after a finding and not
        // bold after a clean check. The empty first line has no fragment and so is not tested.
        for (QTextBlock b = fWrongs()->mMyWrongs->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_EQ(it.fragment().charFormat().fontWeight() >= QFont::Bold, !c.passes) << c.name;
    }
    EXPECT_EQ(form->windowTitle(), Caption);
}

// ---- carry-over and printout ----

TEST_F(TfQKonv_cpTest, ACarryOverFromAFolderWithoutTheTableKeepsTheMemoAndAnswersByItsRows)
{
    const QString without = earlier(u"without"_s, std::nullopt);
    // With no table in the old folder the answer depends on the current rows: 0 while there are
    // none, 1 once the memo below has been applied.
    EXPECT_EQ(form->LoadOldTable(without, work), 0); // nothing there, and nothing here
    setMemo(u"Поточний"_s);
    ds().applyUpdates();
    EXPECT_EQ(form->LoadOldTable(without, work), 1);
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Поточний"_s);

    // When the old folder has the table, its memo replaces the current one. The braces arrive
    // unchanged, since escaping belongs to printing.
    EXPECT_EQ(form->LoadOldTable(earlier(u"with"_s, u"Попереднiй {опис}"_s), work), 1);
    EXPECT_EQ(ds().value(u"OPYS"_s).toString(), u"Попереднiй {опис}"_s);
}

TEST_F(TfQKonv_cpTest, ThePrintoutTakesTheMemoEscaped)
{
    setMemo(u"Акцiї {А}\r\nc:\\x"_s);
    const QString text = form->PrintFile().join(u"\r\n"_s);
    // An opening brace becomes "(", a closing brace and a backslash both become "/", and CR and LF
    // each give their own \par, so one CRLF makes two.
    EXPECT_TRUE(text.contains(u"Акцiї (А/\\par \\par c:/x"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"про конвертацію цінних паперів"_s));
}

// ---- the contents line ----

struct PlacementCase {
    const char* name;
    // 1 means there is such a placement and 2 means there is none; a single 1 in any of the three
    // opens the line.
    int rozmIo, rozmIs, rozmFon;
    bool open;
};

TEST_F(TfQKonv_cpTest, TheLineOpensOnlyToMortgageOrFundPlacementsAndACarryOverTicksItOnlyThen)
{
    const PlacementCase cases[] = {
        {"no such placement", 2, 2, 2, false},
        {"mortgage bonds", 1, 2, 2, true},
        {"mortgage certificates", 2, 1, 2, true},
        {"fund certificates", 2, 2, 1, true},
    };
    QFromOldZvit::install();
    const QString old = earlier(u"old"_s, u"Конвертацiя"_s);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        build(2024, 2, 0, c.rozmIo, c.rozmIs, c.rozmFon);
        // The form that build put in the slot is replaced by a fresh one with the same key and
        // folder, read before the window is asked about its line.
        delete QuarterForms[KonvLine].data();
        auto* konv = new Section(TfQKonv_cp::record());
        konv->SetKey(Code, 2024, 2);
        konv->TargetDir = work;
        konv->ReadFromTable();
        QuarterForms[KonvLine] = konv;
        EXPECT_EQ(window->isLineEnabled(KonvLine), c.open);

        // Set up before the click, because the click does not return until the modal folder dialog
        // is closed.
        support::whenModal<TfGetDir>([old](TfGetDir* d) {
            d->setSelectedFolder(old);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        });
        {
            msg::Recorder rec;
            QTest::mouseClick(window->bFromOldZvit, Qt::LeftButton);
        }
        // The old folder holds a memo in each case, so a line left unticked shows that the
        // placement flags decide, not the lack of data.
        EXPECT_EQ(window->isTicked(KonvLine), c.open);
        // The window and the forms are global and outlive an iteration; they are deleted and the
        // slots cleared so that the next build starts from nothing.
        delete window.data();
        for (auto& slot : QuarterForms) {
            delete slot.data();
            slot = nullptr;
        }
    }
    // The handler set by install is static, so it is emptied here and does not reach later tests.
    TfQZmist::setFromOldZvitHandler({});
}

} // namespace
