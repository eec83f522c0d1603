// The quarterly contents window: its contents table, list, check, opening of items, change of
// statement type, close query and the contents read back from Report.xml.
#include "test_uQZmist_support.h"

#include "framework/widgets/RadioGroup.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "platform/Shell.h"
#include "platform/dbf/DbfTable.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

// ---- the contents table ----

struct TocCase {
    int entry;
    const char* field; // null: a heading or the note
    const char* code;
};

// The expected table, 37 entries in order. Entries without a flag are the three headings at 3, 7
// and 23 and the note at 36.
const TocCase kToc[] = {
    {0, "INF_10", "UROSOB"},    {1, "INF_35", "LICENCE"},   {2, "INF_11", "PERS_PO"},   {3, nullptr, "GOSPFIN"},
    {4, "INF_16", "ZOBOVYAZ"},  {5, "INF_33", "OBS_PROD"},  {6, "INF_34", "CVRP"},      {7, nullptr, "PAPERY"},
    {8, "INF_13", "PAPERY_A"},  {9, "INF_14", "OBLIG"},     {10, "INF_15", "PAPER_DR"}, {11, "INF_32", "POHID_CP"},
    {12, "INF_17", "STV_UO"},   {13, "INF_5", "KORP_SEC"},  {14, "INF_59", "DEAL_BC"},  {15, "INF_56", "DEAL_WI"},
    {16, "INF_60", "SECLIM"},   {17, "INF_57", "GAR_TO"},   {18, "INF_18", "KONV_CP"},  {19, "INF_19", "ZAM_UPR"},
    {20, "INF_20", "KER_IP"},   {21, "INF_21", "TRANS_IA"}, {22, "INF_22", "ZM_RZIS"},  {23, nullptr, "SSR_IP"},
    {24, "INF_23", "ZAM_IA"},   {25, "INF_24", "ROZM_IP"},  {26, "INF_25", "ZOB_IP"},   {27, "INF_26", "ZMINY_IA"},
    {28, "INF_27", "ZAM_OFU"},  {29, "INF_58", "GARFIN"},   {30, "INF_9", "ZV_SON"},    {31, "INF_7", "FIN"},
    {32, "INF_8", "FIN_IFRS"},  {33, "INF_61", "AUDITQ"},   {34, "INF_62", "MANREP"},   {35, "INF_63", "REPCONS"},
    {36, nullptr, "PRIM"},
};

TEST(QuarterTocTable, TiesEveryContentsItemToItsZmistFlagAndItemCode)
{
    const auto toc = QuarterTocTable();
    // The size is asserted first because the loop indexes toc with the entry numbers of kToc.
    ASSERT_EQ(toc.size(), std::size(kToc));
    for (const TocCase& c : kToc) {
        const QuarterTocEntry& e = toc[c.entry];
        EXPECT_STREQ(e.itemCode, c.code) << c.entry;
        // Comparing as QString lets null entries through the same check: fromLatin1 of a null
        // pointer gives an empty string, so a heading matches only an entry that has no flag
        // either.
        EXPECT_EQ(QString::fromLatin1(e.field), QString::fromLatin1(c.field)) << c.code;
        EXPECT_EQ(GetTocIndex(QString::fromLatin1(c.code)), c.entry) << c.code;
        EXPECT_EQ(TfQZmist::GetTocIndex(QString::fromLatin1(c.code)), c.entry) << c.code;
        // Slots are numbered one above entries, so entry 0 is asked for as slot 1. The closing
        // note has no slot and is left out here.
        if (c.entry < QuarterLastSlot) {
            EXPECT_EQ(QuarterSlotFlag(c.entry + 1), QString::fromLatin1(c.field)) << c.code;
        }
    }
    EXPECT_EQ(GetTocIndex(u"urosob"_s), -1); // codes match exactly
    EXPECT_EQ(GetTocIndex(u"NONE"_s), -1);
    EXPECT_TRUE(QuarterSlotFlag(0).isEmpty());
    EXPECT_TRUE(QuarterSlotFlag(37).isEmpty());
}

TEST(QuarterTocTable, HeadingsNameTheirMembersAndEveryZmistFlagOnce)
{
    const auto toc = QuarterTocTable();
    // First and last member are entry numbers and both belong to the group: GOSPFIN covers entries
    // 4, 5 and 6.
    const std::pair<const char*, std::pair<int, int>> headings[] = {
        {"GOSPFIN", {4, 6}}, {"PAPERY", {8, 11}}, {"SSR_IP", {24, 27}}};
    for (const auto& [code, members] : headings) {
        const QuarterTocEntry& e = toc[GetTocIndex(QString::fromLatin1(code))];
        EXPECT_EQ(e.firstMember, members.first) << code;
        EXPECT_EQ(e.lastMember, members.second) << code;
        for (int m = e.firstMember; m <= e.lastMember; ++m)
            EXPECT_NE(toc[m].field, nullptr) << code << " member " << m;
    }

    // The flags of the template's Zmist are exactly the table's fields.
    const catalog::Catalog cat = catalog::load(files::toPath(QStringLiteral(VZ_SOURCE_DIR "/data")));
    const catalog::TableEntry* zmist = cat.find(u"Quarter"_s, u"Zmist"_s);
    ASSERT_NE(zmist, nullptr);
    // Only the INF_ fields count, in upper case, which leaves out the note field PRIM and whatever
    // else the template's record holds.
    QStringList templateFlags;
    for (const dbf::FieldDef& f : zmist->fields)
        if (f.name.startsWith(u"INF_"_s, Qt::CaseInsensitive))
            templateFlags << f.name.toUpper();
    QStringList tableFlags;
    for (const QuarterTocEntry& e : toc)
        if (e.field)
            tableFlags << QString::fromLatin1(e.field);
    // The lists are compared in order, so a flag added to the template needs a table entry at the
    // matching place, and a flag used twice in the table shows up as well.
    EXPECT_EQ(tableFlags, templateFlags);
}

TEST(QuarterTocTable, StatementClassesAndEntryWindowsByType)
{
    // The position in both arrays is the statement type, 0 to 4. The two bank types, 3 and 4,
    // share a container class and differ in their entry windows, 6 against 7.
    const char* const containers[] = {"TfQFinzvit73", "TfFinzvitS48", "TfFinzvitSs48", "TfFinzvitISB", "TfFinzvitISB"};
    const int entryCounts[] = {10, 2, 2, 6, 7};
    for (int type = 0; type < 5; ++type) {
        EXPECT_EQ(FinzvitContainerClass(type), QString::fromLatin1(containers[type]));
        EXPECT_EQ(FinzvitEntryWindows(type).size(), entryCounts[type]);
    }
    // Types just past either end of the range give empty results rather than an error.
    EXPECT_TRUE(FinzvitContainerClass(5).isEmpty());
    EXPECT_TRUE(FinzvitEntryWindows(-1).isEmpty());
}

// ---- the window ----

using QZmistWindow = QZmistTest;

TEST_F(QZmistWindow, ShowsItsCaptionControlsAndOneLinePerContentsSlot)
{
    build();
    EXPECT_EQ(window->windowTitle(), u"Зміст. Звіт за 2 квартал 2024 року емітента 12345678"_s);
    EXPECT_EQ(window->height(), 667);

    auto* list = window->findChild<QListWidget*>(u"clbZmist"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->toolTip(), u"Двічі натисніть лівою кнопкою миші на потрібному пункті змісту"_s);
    ASSERT_EQ(list->count(), 37);
    EXPECT_EQ(list->item(0)->text(), u"Титульний аркуш"_s);
    EXPECT_EQ(list->item(4)->text(), u"4. Інформація про господарську та фінансову діяльність емітента:"_s);
    EXPECT_EQ(list->item(8)->text(), u"5. Відомості про цінні папери емітента:"_s);
    EXPECT_EQ(list->item(24)->text(), u"17. Інформація про іпотечне покриття:"_s);
    EXPECT_EQ(list->item(32)->text(), QuarterSlotCaption(32));
    EXPECT_EQ(list->item(21)->text(), u"TfQKer_ip"_s); // a stub's caption is its class
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked) << i;

    const std::pair<const char*, QString> texts[] = {
        {"bSaveResult", u"Зберегти звіт"_s},
        {"bShowReport", u"Переглянути текстовий звіт"_s},
        {"bCheckzvit", u"Перевірити звіт"_s},
        {"bFromOldZvit", u"Завантажити звіт попереднього періоду"_s},
        {"btnExtparts", u"Зовнішні файли"_s},
        {"btnChangeFin", u"Змінити тип фінансової звітності"_s},
    };
    for (const auto& [name, text] : texts) {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), text) << name;
    }
    EXPECT_EQ(window->btnChangeFin->toolTip(), u"Змінити тип фінансової звітності"_s);
    EXPECT_EQ(window->findChild<QLabel*>(u"Label2"_s)->text(),
              u"Відмітьте пункт змісту, якщо відповідна інформація міститься у проміжній інформації"_s);
    EXPECT_EQ(window->findChild<QLabel*>(u"lPrim"_s)->text(), u"Примітки"_s);
    auto* memo = window->findChild<QPlainTextEdit*>(u"dbmPrim"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toolTip(), u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
    auto* vedar = window->findChild<QLineEdit*>(u"eVedar"_s);
    ASSERT_NE(vedar, nullptr);
    EXPECT_TRUE(vedar->isReadOnly());

    // The attached-documents window is made on show with the report's key.
    ASSERT_NE(window->Extparts(), nullptr);
    // The window carries the key of the report that build() made, the second quarter of 2024 by
    // default.
    EXPECT_EQ(window->Extparts()->Edrpou, Code);
    EXPECT_EQ(window->Extparts()->ZvitKv, 2);
}

TEST_F(QZmistWindow, IsTallerWhenAPlacementFlagIsTicked)
{
    // The flag has to be set before build(), since the height is read straight after it. The
    // ticked flag makes the window 709 high instead of 667.
    Selection::instance().qRozm_op = true;
    build();
    EXPECT_EQ(window->height(), 709);
}

TEST_F(QZmistWindow, TheNoteMemoEditsPrimOfTheContentsRecord)
{
    build();
    typeText(window->dbmPrim, u"Немає ліцензій"_s);
    // The text is read back from the contents record without any post by the test, so typing in
    // the memo has to reach the record by itself.
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"PRIM"_s).toString(), u"Немає ліцензій"_s);
}

struct EnableCase {
    const char* name;
    // The arguments handed to build(). In the three placement values 1 means placed, while 2 and a
    // stored 0 both mean not placed; type is the statement type, 0 to 4.
    int io, is, fon, type;
    QList<int> enabled; // of lines 19-29 and 33
};

const EnableCase kEnableCases[] = {
    {"NoPlacement", 2, 2, 2, 0, {33}},
    {"FonCertificates", 2, 2, 1, 0, {19, 20, 33}},
    {"MortgageBonds", 1, 2, 2, 0, {19, 20, 25, 26, 27, 28, 29, 33}},
    {"MortgageCertificates", 2, 1, 2, 0, {19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 33}},
    {"StoredAsZeroIsNotPlaced", 0, 0, 0, 3, {33}},
    {"SmallEnterprise", 2, 2, 2, 1, {}},
    {"MicroEnterprise", 1, 1, 1, 2, {19, 20, 21, 22, 23, 25, 26, 27, 28, 29}},
    {"BankTwoReports", 2, 2, 2, 4, {33}},
};

class QZmistEnabling : public QZmistTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(QZmistEnabling, EnablesLinesByPlacementFlagsAndStatementType)
{
    const EnableCase& c = GetParam();
    build(2024, 2, c.type, c.io, c.is, c.fon);
    for (int line = 0; line <= QuarterLastSlot; ++line) {
        // Outside the conditional lines everything is enabled except the three headings.
        bool expected = line != 4 && line != 8 && line != 24;
        if ((line >= 19 && line <= 29) || line == 33)
            expected = c.enabled.contains(line);
        EXPECT_EQ(window->isLineEnabled(line), expected) << "line " << line;
    }
}

// The case names become part of the test names, where GoogleTest does not take blanks; hence names
// such as "NoPlacement".
INSTANTIATE_TEST_SUITE_P(Flags, QZmistEnabling, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QZmistWindow, TicksTheLinesWhoseZmistFlagHoldsOne)
{
    build();
    // The flags are written straight into the record, past the list, so the ticks seen below can
    // only come from CheckQuarterZmist().
    data::DataSet& zm = *dmQuarter().adodsZmist;
    zm.edit();
    zm.setValue(u"INF_10"_s, 1);
    zm.setValue(u"INF_20"_s, 1);
    zm.setValue(u"INF_35"_s, 2);
    zm.setValue(u"INF_63"_s, 1);
    zm.post();
    window->CheckQuarterZmist();
    QList<int> ticked;
    for (int i = 0; i < window->lineCount(); ++i)
        if (window->isTicked(i))
            ticked << i;
    EXPECT_EQ(ticked, (QList<int>{0, 1, 21, 36}));
}

TEST_F(QZmistWindow, AnOlderZmistWithoutTheOptionalFlagsLeavesThoseLinesUnticked)
{
    build();
    // An older contents table: every flag but INF_59 to INF_63, all of them 1.
    const catalog::Catalog cat = catalog::load(files::toPath(QStringLiteral(VZ_SOURCE_DIR "/data")));
    // The shortened table starts from the template's field list, so apart from the five optional
    // flags it has the same fields as a current one.
    QList<dbf::FieldDef> fields;
    for (const dbf::FieldDef& f : cat.find(u"Quarter"_s, u"Zmist"_s)->fields) {
        const QString n = f.name.toUpper();
        if (!QStringList{u"INF_59"_s, u"INF_60"_s, u"INF_61"_s, u"INF_62"_s, u"INF_63"_s}.contains(n))
            fields << f;
    }
    data::DataSet& zm = *dmQuarter().adodsZmist;
    // The dataset is closed while the file beneath it is made anew, and opened again afterwards so
    // that it sees the shorter field list.
    zm.close();
    QFile::remove(work + u"/Zmist.dbt"_s);
    dbf::Table::create(files::toPath(work + u"/Zmist.dbf"_s), fields);
    zm.open();
    zm.append();
    // Going through the fields the table really has avoids writing to one of the five that are
    // gone.
    for (const data::FieldInfo& f : zm.fieldDefs())
        if (f.name.startsWith(u"INF_"_s, Qt::CaseInsensitive))
            zm.setValue(f.name, 1);
    zm.post();

    window->CheckQuarterZmist();
    for (int line : {15, 17, 34, 35, 36})
        EXPECT_FALSE(window->isTicked(line)) << line;
    for (int line : {1, 16, 21, 33})
        EXPECT_TRUE(window->isTicked(line)) << line;
    // The headings stay unticked although every flag in the record is 1, because no flag belongs
    // to them.
    for (int line : {4, 8, 24})
        EXPECT_FALSE(window->isTicked(line)) << line;

    // A required flag that is missing is an error of the folder.
    zm.close();
    // The only further difference from the table that has just been read without an error is
    // INF_10, so the exception below is due to that flag.
    fields.removeIf([](const dbf::FieldDef& f) { return f.name.toUpper() == u"INF_10"_s; });
    QFile::remove(work + u"/Zmist.dbf"_s);
    dbf::Table::create(files::toPath(work + u"/Zmist.dbf"_s), fields);
    zm.open();
    EXPECT_THROW(window->CheckQuarterZmist(), PlatformError);
}

// ---- the check ----

// A line of the error list whose every character is bold.
bool isBold(const QTextBlock& block)
{
    // Stays false until a fragment with text is met, so an empty line does not count as bold.
    bool any = false;
    // Qt splits a block into fragments wherever the character format changes, so one fragment of
    // lighter weight is enough to fail the whole line.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().length() == 0)
            continue;
        if (it.fragment().charFormat().fontWeight() < QFont::Bold)
            return false;
        any = true;
    }
    return any;
}

TEST_F(QZmistWindow, ACleanReportGivesTheSuccessMessageAndLeavesTheErrorListHidden)
{
    build();
    // Without this the report would not be clean: an enabled item left unticked needs a note, and
    // there is none.
    tickAll();
    msg::Recorder rec;
    QTest::mouseClick(window->bCheckzvit, Qt::LeftButton);
    ASSERT_EQ(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Information);
    EXPECT_EQ(rec.requests[0].text, u"Звіт не містить критичних помилок."_s);
    EXPECT_FALSE(fWrongs()->isVisible());
}

TEST_F(QZmistWindow, AFailingSectionPutsItsBoldBlockAndShowsTheList)
{
    build();
    tickAll();
    // The two probes sit in slots 2 and 14, and the error list below has them in that order.
    Probe* clean = probe(2, u"2. Інформація про одержані ліцензії"_s);
    Probe* failing = probe(14, u"7. Інформація щодо корпоративного секретаря"_s);
    // The failing section writes its own block and hands on what writeBlock returns as the result
    // of its check. The lambda keeps a plain pointer to the probe, so the probe must live until
    // the check has run.
    failing->check = [failing] { return fWrongs()->writeBlock(failing->windowTitle(), {u"   Заповніть інформацію"_s}); };
    msg::Recorder rec;
    QTest::mouseClick(window->bCheckzvit, Qt::LeftButton);
    // With findings there is no message box at all; the visible list takes its place.
    EXPECT_TRUE(rec.requests.isEmpty()) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_TRUE(fWrongs()->isVisible());
    EXPECT_TRUE(fWrongs()->mMyWrongs->isReadOnly());
    // Each section's block is an empty line, its title and its result lines. The clean section is
    // listed too, with the line saying that it has no critical errors.
    EXPECT_EQ(fWrongs()->lines(),
              (QStringList{u""_s, clean->windowTitle(), u"   Не містить критичних помилок"_s, u""_s,
                           failing->windowTitle(), u"   Заповніть інформацію"_s}));
    // Only the failing block is bold.
    const QTextDocument* doc = fWrongs()->mMyWrongs->document();
    EXPECT_TRUE(isBold(doc->findBlockByNumber(4)));
    EXPECT_TRUE(isBold(doc->findBlockByNumber(5)));
    EXPECT_FALSE(isBold(doc->findBlockByNumber(1)));
}

TEST_F(QZmistWindow, AnEnabledUntickedItemWithoutANoteFailsWithTheBoldNoteMessage)
{
    build();
    tickAll();
    window->setTicked(13, false);   // enabled, left out
    window->setTicked(19, false);   // disabled: never missing
    EXPECT_FALSE(window->Check());
    const QStringList lines = fWrongs()->lines();
    // Guards the access to the last line but one below.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), u"У разі відсутності певної інформації вкажіть причини її відсутності у примітках до Змісту"_s);
    EXPECT_EQ(lines[lines.size() - 2], u""_s);
    const QTextDocument* doc = fWrongs()->mMyWrongs->document();
    EXPECT_TRUE(isBold(doc->lastBlock()));

    // With a note the same report passes; a disabled unticked item alone never asks for one.
    fWrongs()->beginCheck();
    typeText(window->dbmPrim, u"Не було участі"_s);
    EXPECT_TRUE(window->Check());
    fWrongs()->beginCheck();
    data::DataSet& zm = *dmQuarter().adodsZmist;
    zm.edit();
    zm.setValue(u"PRIM"_s, QVariant());
    zm.post();
    window->setTicked(13, true);
    EXPECT_TRUE(window->Check());
}

// ---- opening an item ----

TEST_F(QZmistWindow, DoubleClickOpensOnlyATickedItem)
{
    build();
    Probe* p = probe(13);
    msg::Recorder rec;
    QListWidget* list = window->clbZmist;
    // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
    // coordinates and item views take their mouse events there.
    auto doubleClick = [list](int line) {
        list->setCurrentRow(line);
        const QRect r = list->visualItemRect(list->item(line));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    };
    // A line outside the visible part has its rectangle outside the viewport too, so the line is
    // scrolled into view before its centre is clicked.
    list->scrollToItem(list->item(13));
    doubleClick(13);
    EXPECT_EQ(p->shown, 0);
    window->setTicked(13, true);
    doubleClick(13);
    EXPECT_EQ(p->shown, 1);
    EXPECT_TRUE(rec.requests.isEmpty());
}

TEST_F(QZmistWindow, EnterOpensOnlyATickedItemAndLeavesTheWindowOpen)
{
    build();
    Probe* p = probe(13);
    msg::Recorder rec;
    window->show();
    QListWidget* list = window->clbZmist;
    // The list can take the keyboard focus only in a window that is shown, hence the show() before
    // it.
    list->setFocus();
    list->setCurrentRow(13);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(p->shown, 0);
    window->setTicked(13, true);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(p->shown, 1);
    // Qt reports Return and the Enter of the number pad as two different keys, so each is tried.
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(p->shown, 2);
    EXPECT_TRUE(window->isVisible()); // the key went to the list, not to a default button
    EXPECT_TRUE(rec.requests.isEmpty());
}

TEST_F(QZmistWindow, ScreenReadersReadTheTicksOfTheContentsAndSpaceTicksTheCurrentItem)
{
    build();
    window->show();
    QListWidget* list = window->clbZmist;
    window->setTicked(13, true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(a, nullptr);
    // Rows are addressed below by child index, which works only if the list exposes exactly one
    // child for each line.
    ASSERT_EQ(a->childCount(), list->count());
    for (int line : {0, 13}) {
        QAccessibleInterface* item = a->child(line);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), list->item(line)->text());
        EXPECT_TRUE(item->state().checkable) << line;
        // The state's checked is a one-bit field of a wider integer type; the cast makes both
        // sides of the comparison bool.
        EXPECT_EQ(bool(item->state().checked), line == 13) << line;
    }
    list->setFocus();
    list->setCurrentRow(0);
    // The tick made by the key has to show both in the window's own state and in the state given
    // to screen readers, which is asked for again after the key.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(window->isTicked(0));
    EXPECT_TRUE(a->child(0)->state().checked);
}

// One combination of year and quarter, and whether opening the statements in it first brings up
// the notice.
struct NoticeCase {
    int year;
    int quarter;
    bool notice;
};

class QZmistQ4Notice : public QZmistTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(QZmistQ4Notice, StatementsOfTheFourthQuarterFirstTellTheyAreOptional)
{
    const NoticeCase& c = GetParam();
    build(c.year, c.quarter);
    Probe* p = probe(33);
    window->setTicked(33, true);
    msg::Recorder rec;
    // The handler takes no argument and goes by the list's current row, so the row is set before
    // the direct call.
    window->clbZmist->setCurrentRow(33);
    window->clbZmistDblClick();
    // The notice does not stand in the way: the section opens exactly once in every case, with or
    // without it.
    EXPECT_EQ(p->shown, 1);
    if (c.notice) {
        ASSERT_EQ(rec.requests.size(), 1);
        EXPECT_EQ(rec.requests[0].kind, msg::Kind::Information);
        EXPECT_EQ(rec.requests[0].text,
                  u"Заповнення цієї інформації не є обов'язковим при розкритті проміжної інформації за 4й квартал."_s);
    } else {
        EXPECT_TRUE(rec.requests.isEmpty());
    }
}

// Both conditions are covered: quarter 3 of 2015 gives no notice, and neither does quarter 4 of
// 2009, so the quarter alone does not decide.
INSTANTIATE_TEST_SUITE_P(Quarters, QZmistQ4Notice,
                         ::testing::Values(NoticeCase{2015, 4, true}, NoticeCase{2015, 3, false},
                                           NoticeCase{2009, 4, false}));

// ---- change of statement type ----

const QString ChangeAsk =
    u"УВАГА! При зміні типу фінансової звітності вся інформація, внесена до фінансової звітності буде втрачена. Продовжити?"_s;

TEST(FinzvitChangeTypeForm, ShowsItsCaptionFiveTypesAndTwoButtons)
{
    TFinzvitChangeTypeForm d;
    EXPECT_EQ(d.windowTitle(), u"Тип фінансової звітності"_s);
    auto* group = d.findChild<RadioGroup*>(u"rgE_OZN"_s);
    ASSERT_NE(group, nullptr);
    // The order of the items matters, because their index is the statement type: the dialog's
    // button 1 leads to qE_OZN 1 in the tests below.
    EXPECT_EQ(group->items(),
              (QStringList{u"Підприємство"_s, u"Суб'єкт малого підприємництва"_s, u"СМП, спрощений звіт"_s,
                           u"Банк (Ф.2 в одному звіті)"_s, u"Банк (Ф.2 в двох звітах)"_s}));
    EXPECT_EQ(d.bOk->text(), u"OK"_s);
    EXPECT_EQ(d.bCancel->text(), u"Відмінити"_s);
}

// Picks `type` in the dialog and presses OK, or cancels with -1; records the preset index.
void answerTypeDialog(int type, int* preset = nullptr)
{
    // Must be called before the click on the change button, because that click does not return
    // until the modal dialog is closed. The variable behind preset has to live until then.
    whenModal<TFinzvitChangeTypeForm>([type, preset](TFinzvitChangeTypeForm* d) {
        // Read before any button is pressed, so it is the type the dialog itself started with.
        if (preset)
            *preset = d->rgE_OZN->itemIndex();
        if (type < 0) {
            QTest::mouseClick(d->bCancel, Qt::LeftButton);
            return;
        }
        QTest::mouseClick(d->rgE_OZN->button(type), Qt::LeftButton);
        QTest::mouseClick(d->bOk, Qt::LeftButton);
    });
}

TEST_F(QZmistWindow, ChangingToAnotherTypeReplacesBothStatementsContainers)
{
    build();
    window->setTicked(33, true);
    // A QPointer turns null when its object is deleted, which lets the test see afterwards that
    // the old containers are really gone and not just replaced in the array.
    QPointer<tBaseForm> before32 = QuarterForms[32].data();
    QPointer<tBaseForm> before33 = QuarterForms[33].data();
    // A statement entry window of the current type, which goes with the containers.
    QPointer<QWidget> entry = new QDialog;
    // The two dialogs are told apart by object name alone: TfQBp73 has to go with the old
    // statements, while TfBm48 has to stay.
    entry->setObjectName(u"TfQBp73"_s);
    QPointer<QWidget> other = new QDialog;
    other->setObjectName(u"TfBm48"_s);

    msg::Recorder rec;
    int preset = -1;
    answerTypeDialog(1, &preset);
    QTest::mouseClick(window->btnChangeFin, Qt::LeftButton);

    // The dialog opens on the report's present type, which is 0 because build() was called without
    // one.
    EXPECT_EQ(preset, 0);
    EXPECT_EQ(rec.texts(), (QStringList{ChangeAsk, u"Зміну типу фінансової звітності завершено!"_s}));
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(rec.requests[1].kind, msg::Kind::Confirm);
    EXPECT_EQ(rec.requests[1].buttons, msg::Buttons::Ok);
    EXPECT_TRUE(before32.isNull());
    EXPECT_TRUE(before33.isNull());
    EXPECT_TRUE(entry.isNull());
    EXPECT_FALSE(other.isNull());
    // The change leaves this dialog alone and it has no parent, so the test has to delete it.
    delete other.data();
    EXPECT_EQ(Selection::instance().qE_OZN, 1);
    ASSERT_NE(QuarterForms[32], nullptr);
    ASSERT_NE(QuarterForms[33], nullptr);
    EXPECT_EQ(QuarterForms[32]->objectName(), u"TfFinzvitS48"_s);
    EXPECT_EQ(QuarterForms[33]->objectName(), u"TfFinzvitS48"_s);
    // The new containers start without any history, so the report's key and the slot's caption
    // have to be given to them again.
    EXPECT_EQ(QuarterForms[32]->Edrpou, Code);
    EXPECT_EQ(QuarterForms[32]->ZvitGod, 2024);
    EXPECT_EQ(QuarterForms[32]->windowTitle(), QuarterSlotCaption(32));
    // A small enterprise files no statements under international standards: the item cannot be ticked.
    EXPECT_FALSE(window->isLineEnabled(33));
    // The line was ticked at the start of the test, so the change has to take the tick away and
    // not only disable the line.
    EXPECT_FALSE(window->isTicked(33));
}

struct NoChangeCase {
    const char* name;
    int chosen;                      // -1 cancels the dialog
    QList<msg::Answer> answers;
    QStringList texts;
};

class QZmistNoChange : public QZmistTest, public ::testing::WithParamInterface<NoChangeCase> {};

// Three ways out, each at a different step: cancelling the dialog and choosing the present type
// both end without a question, while another type leads to the warning, and No there still keeps
// the old container and type.
TEST_P(QZmistNoChange, LeavesTheStatementsAsTheyAre)
{
    const NoChangeCase& c = GetParam();
    build(2024, 2, 0);
    QPointer<tBaseForm> before32 = QuarterForms[32].data();
    msg::Recorder rec;
    rec.answers = c.answers;
    answerTypeDialog(c.chosen);
    QTest::mouseClick(window->btnChangeFin, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), c.texts);
    // The same object must still be in the slot; a fresh container of the same class would not do.
    EXPECT_EQ(QuarterForms[32].data(), before32.data());
    EXPECT_EQ(Selection::instance().qE_OZN, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QZmistNoChange,
    ::testing::Values(NoChangeCase{"SameType", 0, {}, {}}, NoChangeCase{"Cancelled", -1, {}, {}},
                      NoChangeCase{"NotConfirmed", 3, {msg::Answer::No}, {ChangeAsk}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the close query ----

struct CloseCase {
    const char* name;
    msg::Answer answer;
    QString resultFolder; // Yes: where the save goes; empty cancels its folder dialog
    bool closes;
};

class QZmistClose : public QZmistTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(QZmistClose, AsksToSaveAndClosesOnlyWhenAllowed)
{
    const CloseCase& c = GetParam();
    build();
    QPointer<tBaseForm> section = QuarterForms[21].data();
    // Both pointers are taken before the close, so that afterwards they tell whether the section
    // and the documents window were freed.
    QPointer<tBaseForm> extparts = window->Extparts();
    msg::Recorder rec;
    rec.answers = {c.answer};
    // Only Yes leads on to the folder dialog, so only then is an answer prepared. A case without a
    // folder passes an empty string, which cancels that dialog.
    if (c.answer == msg::Answer::Yes)
        answerResultFolder(c.resultFolder.isEmpty() ? QString() : folder(c.resultFolder));
    window->close();

    ASSERT_GE(rec.requests.size(), 1);
    EXPECT_EQ(rec.requests[0].text, u"Зберегти проміжну інформацію?"_s);
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Confirm);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesNoCancel);
    ASSERT_FALSE(window.isNull()); // closing hides the window, it is not freed
    EXPECT_EQ(window->isVisible(), !c.closes);
    // The sections and the documents window share the fate of the close: they are freed if it goes
    // through and stay alive if it is refused.
    EXPECT_EQ(section.isNull(), c.closes);
    EXPECT_EQ(extparts.isNull(), c.closes);
    if (c.closes) {
        for (int i = 0; i <= QuarterLastSlot; ++i)
            EXPECT_EQ(QuarterForms[i], nullptr) << i;
    }
    if (c.answer == msg::Answer::Yes && !c.resultFolder.isEmpty()) {
        EXPECT_TRUE(rec.texts().contains(Saved));
    }
}

// Yes is not enough to close: when the folder dialog is cancelled nothing has been saved, and the
// window stays open with its sections just as after Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, QZmistClose,
                         ::testing::Values(CloseCase{"Cancel", msg::Answer::Cancel, {}, false},
                                           CloseCase{"No", msg::Answer::No, {}, true},
                                           CloseCase{"YesButSaveCancelled", msg::Answer::Yes, {}, false},
                                           CloseCase{"YesAndSaved", msg::Answer::Yes, u"result"_s, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the contents read back from Report.xml ----

TEST_F(QZmistWindow, ReadsTheContentsElementByAttributeName)
{
    build();
    // Each row tries one thing: attributes in either order, an item marked 0, a heading that has
    // no flag, an unknown code and the note with its text. The row without attributes ends the
    // reading, so REPCONS after it must not be taken over.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<z:root xmlns:z="http://www.ssmsc.gov.ua/Schem/QwartEmEs">
  <z:DTSTOC>
    <z:row ITEMCODE="UROSOB" ITEMEXIST="1"/>
    <z:row ITEMEXIST="1" ITEMCODE="KER_IP"/>
    <z:row ITEMCODE="LICENCE" ITEMEXIST="0"/>
    <z:row ITEMCODE="GOSPFIN" ITEMEXIST="1"/>
    <z:row ITEMCODE="UNKNOWN" ITEMEXIST="1"/>
    <z:row PRIM="Причини {відсутності}" ITEMEXIST="1" ITEMCODE="PRIM"/>
    <z:row/>
    <z:row ITEMCODE="REPCONS" ITEMEXIST="1"/>
  </z:DTSTOC>
</z:root>)";
    const xml::Document doc = xml::Document::fromBytes(xml);
    window->readContentsElement(doc.documentElement().firstChild(u"z:DTSTOC"_s));
    data::DataSet& zm = *dmQuarter().adodsZmist;
    EXPECT_EQ(zm.value(u"INF_10"_s).toInt(), 1);
    EXPECT_EQ(zm.value(u"INF_20"_s).toInt(), 1);
    // ITEMEXIST="0" is stored as 2, the value that leaves a line unticked, and not as 0.
    EXPECT_EQ(zm.value(u"INF_35"_s).toInt(), 2);
    // Written into Zmist.dbf at once, as the table keeps it (code page 866 has no "і").
    EXPECT_FALSE(zm.hasPendingUpdates());
    // The note comes back with another letter in place of each "і", while its braces are kept as
    // they are.
    EXPECT_EQ(zm.value(u"PRIM"_s).toString(), u"Причини {вiдсутностi}"_s);
    EXPECT_TRUE(zm.value(u"INF_63"_s).isNull() || zm.value(u"INF_63"_s).toInt() != 1); // after the empty row
    // The file is read here by path instead of through the dataset, which proves that the values
    // are on disk and not only in memory.
    const QJsonArray rows = support::dbfreadRows(work + u"/Zmist.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"INF_20"_s].toString(), u"1"_s);
    EXPECT_EQ(rows[0].toObject()[u"PRIM"_s].toString(), u"Причини {вiдсутностi}"_s);
}

TEST_F(QZmistWindow, ANonIntegerItemExistIsAnError)
{
    build();
    // The element is found by its prefixed name, so another namespace address than in the test
    // above makes no difference.
    const xml::Document doc = xml::Document::fromBytes(
        R"(<z:root xmlns:z="urn:x"><z:DTSTOC><z:row ITEMCODE="UROSOB" ITEMEXIST="так"/></z:DTSTOC></z:root>)");
    EXPECT_THROW(window->readContentsElement(doc.documentElement().firstChild(u"z:DTSTOC"_s)), PlatformError);
    // The error must not leave the record half edited: the dataset is back in browse state after
    // the exception.
    EXPECT_EQ(dmQuarter().adodsZmist->state(), data::DataSet::State::Browse);
}

// ---- the issuer's name in the register ----

struct NameCase {
    QString title;
    QString stored;
};

TEST(ShortEmitentName, AbbreviatesLegalFormsInOrderAndReplacesApostrophes)
{
    // The order of replacement matters, since a longer form can contain a shorter one: shortening
    // "акцiонерне товариство" first would leave "Приватне АТ" instead of "ПрАТ". A form with no
    // abbreviation stays as it is, and the apostrophe of "О'Кей" becomes a backquote.
    const NameCase cases[] = {
        {u"Публiчне акцiонерне товариство \"Банк\""_s, u"ПАТ \"Банк\""_s},
        {u"ПУБЛIЧНЕ АКЦIОНЕРНЕ ТОВАРИСТВО \"Банк\""_s, u"ПАТ \"Банк\""_s},
        {u"Приватне акцiонерне товариство \"Ромашка\""_s, u"ПрАТ \"Ромашка\""_s},
        {u"Акцiонерне товариство \"Сяйво\""_s, u"АТ \"Сяйво\""_s},
        {u"Державне пiдприємство \"Ліс\""_s, u"ДП \"Ліс\""_s},
        {u"Дочiрнє пiдприємство \"Агро\""_s, u"ДП \"Агро\""_s},
        {u"Товариство з обмеженою вiдповiдальнiстю \"Сад\""_s, u"ТОВ \"Сад\""_s},
        {u"Товариство з додатковою вiдповiдальнiстю \"Гай\""_s, u"ТДВ \"Гай\""_s},
        {u"Закритий недиверсифiкований корпоративний iнвестицiйний фонд \"А\""_s, u"ЗНКIФ \"А\""_s},
        {u"Закритий недиверсифiкований венчурний корпоративний iнвестицiйний фонд \"Б\""_s, u"ЗНВКIФ \"Б\""_s},
        {u"Iнтервальний диверсифiкований корпоративний iнвестицiйний фонд \"В\""_s, u"ІДКIФ \"В\""_s},
        {u"Вiдкрите акцiонерне товариство \"О'Кей\""_s, u"ВАТ \"О`Кей\""_s},
        {u"Фермерське господарство"_s, u"Фермерське господарство"_s},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ShortEmitentName(c.title), c.stored) << c.title.toStdString();
    // The short forms keep their Latin I.
    EXPECT_EQ(ShortEmitentName(u"Iнтервальний диверсифiкований корпоративний iнвестицiйний фонд"_s),
              QString::fromUtf16(u"\u0406\u0414\u041A\u0049\u0424"));
}

} // namespace

namespace {

// ---- help, the maker's link and the attached documents ----

TEST_F(QZmistWindow, ShowHelpOpensAModelessWindowWithTheTopicsText)
{
    build();
    // The first value, 36, is the topic number that ShowHelp is then asked for; the others are the
    // caption, the item's title and the text.
    dmGeneral().ADOCommand1->exec(u"insert into q_help (kd, nu, punkt, help) values (?, ?, ?, ?)"_s,
                                  {36, u"Довідка"_s, u"14. Керуючий іпотекою"_s, u"Рядок один\nРядок два"_s});
    window->ShowHelp(36);
    // The test gets no pointer from ShowHelp, so the window is searched for among the
    // application's top-level widgets, skipping any that are hidden.
    TfQHelp* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<TfQHelp*>(w); h && h->isVisible())
            help = h;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), u"Довідка"_s);
    EXPECT_EQ(help->dbtPunkt->text(), u"14. Керуючий іпотекою"_s);
    EXPECT_EQ(help->dbreHelp->toPlainText(), u"Рядок один\nРядок два"_s);
    EXPECT_TRUE(help->dbreHelp->isReadOnly());
    // For this text of two lines the height comes to 2 * 14 + 96 = 124.
    EXPECT_EQ(help->height(), 2 * 14 + 96);
    QPointer<TfQHelp> alive = help;
    help->close();
    // A deferred delete waits for the event loop, which does not run here, so those events are
    // delivered by hand before the pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()); // freed when closed
}

TEST_F(QZmistWindow, TheMakersNoticeOpensTheWebSite)
{
    build();
    // The opener collects the address instead of starting a browser, and returns true to report
    // success.
    QStringList opened;
    const shell::Opener previous = shell::setOpener([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    QTest::mouseClick(window->eVedar, Qt::LeftButton);
    // Put back before the assertions, because a failing ASSERT leaves the test at once, and the
    // opener refers to the local list, which must not be used after the test ends.
    shell::setOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    // Compared as QUrl, so that a different spelling of the same address as text does not matter.
    EXPECT_EQ(QUrl(opened[0]), QUrl(settings::webAddress()));
}

TEST_F(QZmistWindow, TheDocumentsButtonShowsTheAttachedDocumentsWindow)
{
    build();
    bool shown = false;
    // Prepared before the click, which blocks while the window is open. The dialog must be the
    // very one the contents window holds, not a new one, and reject() closes it so that the click
    // can return.
    whenModal<TfExtpartsQ>([&shown](TfExtpartsQ* d) {
        shown = d == fQZmist()->Extparts();
        d->reject();
    });
    QTest::mouseClick(window->btnExtparts, Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace
