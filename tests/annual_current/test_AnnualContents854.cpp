// The annual contents of the current edition as declared: which items an issuer type and the
// placements enable, the lookups by code, the record the contents window runs, and the contents
// page's headings.

#include "annual/current/AnnualContents854.h"
#include "annual/current/RegisterSections.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/StubSection.h"
#include "platform/Catalog.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QList>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::annual854;

namespace {

// Walks the item numbers from 0 to ItemCount - 1, so the result is ascending and without repeats.
// The cases compare whole lists, which makes order part of the expectation.
QList<int> enabledItems(int issuerType, int bonds, int certificates, int fon)
{
    QList<int> items;
    for (int i = 0; i < ItemCount; ++i)
        if (IsEnabledToc(TocCodes()[i], issuerType, bonds, certificates, fon))
            items << i;
    return items;
}

// Both ends are included: range(114, 117) gives four items, and range(5, 4) gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> items;
    for (int i = first; i <= last; ++i)
        items << i;
    return items;
}

// One call of IsEnabledToc and its expected items. The three flags are handed over in the order
// bonds, certificates, fon; in the cases below 1 stands for placed, while 0 and 2 both leave the
// flag's items out.
struct EnabledCase {
    const char* what;
    int issuerType;
    int bonds;
    int certificates;
    int fon;
    QList<int> enabled;
};

// The issuer type and the flags add their items independently. Types 0 to 3 bring the common
// items; bonds of 1 bring 100 to 107 and fon of 1 brings 108 to 113 on top. With type -1 or 4 the
// common items are missing, yet bonds still enable 100 to 107.
TEST(AnnualContents854, TheIssuerTypeAndEachPlacementFlagEnableTheirItems)
{
    // The 104 items that depend on the issuer type alone: 0 to 99 and 114 to 117. The gap from 100
    // to 113 belongs to the placement flags.
    const QList<int> listed = range(0, 99) + range(114, 117);
    const EnabledCase cases[] = {
        {"type 0, nothing placed", 0, 2, 2, 2, listed},
        {"type 3, nothing placed", 3, 2, 2, 2, listed},
        {"mortgage bonds", 0, 1, 2, 2, range(0, 107) + range(114, 117)},
        {"FON certificates", 2, 2, 2, 1, range(0, 99) + range(108, 117)},
        // Neither of the certificates' codes is an item of this edition.
        {"mortgage certificates", 1, 2, 1, 2, listed},
        {"everything placed", 1, 1, 1, 1, range(0, 117)},
        // A flag counts only as 1.
        {"flags of 0", 0, 0, 0, 0, listed},
        {"no issuer type, bonds", -1, 1, 2, 2, range(100, 107)},
        {"issuer type 4, bonds", 4, 1, 2, 2, range(100, 107)},
        {"issuer type 4, nothing", 4, 2, 2, 2, {}},
    };
    for (const EnabledCase& c : cases)
        EXPECT_EQ(enabledItems(c.issuerType, c.bonds, c.certificates, c.fon), c.enabled) << c.what;
}

// The lookups are case-sensitive and answer -1 for a code that is not found; captions outside the
// contents are empty, and the links between items run one way.
TEST(AnnualContents854, LookupsFindOnlyTheExactCodeAndCaptionsStayInsideTheContents)
{
    // The item numbers written out in this file rest on this count, 117 as the last one among
    // them. Adding or removing an item shifts them, so the ranges have to be revised along with
    // it.
    EXPECT_EQ(ItemCount, 118);
    EXPECT_EQ(TocCodes().size(), ItemCount);
    // The second argument is the last index to look at, not a length, so ItemCount - 1 covers the
    // whole list.
    EXPECT_EQ(GetListIndex(TocCodes(), ItemCount - 1, u"TITLIST"_s), 0);
    EXPECT_EQ(GetListIndex(TocCodes(), ItemCount - 1, u"PRIM"_s), 117);
    EXPECT_EQ(GetListIndex(TocCodes(), ItemCount - 1, u"titlist"_s), -1);
    EXPECT_EQ(GetListIndex(TocCodes(), ItemCount - 1, u"SSR_IP"_s), -1);
    // Only the entries up to the last index given are looked at.
    EXPECT_FALSE(CheckTocInList(TocCodes(), 115, u"FIN"_s));
    // FIN is item 116: a last index of 115 stops one entry short of it, 116 just reaches it.
    EXPECT_TRUE(CheckTocInList(TocCodes(), 116, u"FIN"_s));
    EXPECT_EQ(GetTocCaption(0), u"Титульний аркуш"_s);
    EXPECT_EQ(GetTocCaption(117), u"46. Примітки"_s);
    // One past the last item. An empty QString compares equal to a null one, so either kind of
    // empty caption passes here.
    EXPECT_EQ(GetTocCaption(118), QString());
    EXPECT_EQ(GetTocCaption(-1), QString());
    // The link is stored from PERSON_P to PERS_PO. Each lookup follows it in its own direction,
    // and asking from the wrong end gives an empty list.
    EXPECT_EQ(GetRelatedItems(u"PERSON_P"_s), QStringList{u"PERS_PO"_s});
    EXPECT_EQ(GetReverseRelatedItems(u"PERS_PO"_s), QStringList{u"PERSON_P"_s});
    EXPECT_TRUE(GetRelatedItems(u"PERS_PO"_s).isEmpty());
    EXPECT_TRUE(GetReverseRelatedItems(u"PERSON_P"_s).isEmpty());
    EXPECT_EQ(EmitentTypeNames().value(3), u"ТОВ, щодо ЦП не здійcнено ПП,"_s);
    // The Latin "c" the notice is stored with.
    EXPECT_TRUE(EmitentTypeNames().value(1).contains(u"здійcнено"_s));
    // The two spellings look alike on screen and differ in one letter, Latin against Cyrillic.
    // Retyping the stored text would break this pair of checks without a visible change.
    EXPECT_FALSE(EmitentTypeNames().value(1).contains(u"здійснено"_s));
}

// The cases give the complement of the mandatory list: whatever is not named as optional has to be
// mandatory.
struct MandatoryCase {
    int issuerType;
    QList<int> optional; // the items the type may leave out
};

// Types 0 and 4 have no list at all and yield a null pointer, which a caller has to test before
// using it.
TEST(AnnualContents854, EachIssuerTypeHasItsMandatoryItemsAndType0None)
{
    const MandatoryCase cases[] = {
        {1, QList<int>{10, 11, 15, 31, 32, 40, 41, 46, 47, 48, 49} + range(100, 113) + QList<int>{115}},
        {2, QList<int>{10, 15, 37, 38, 39, 40, 41, 46, 47, 48, 49} + range(100, 113)},
        {3, QList<int>{22, 24} + range(34, 41) + range(45, 96) + range(100, 113)},
    };
    for (const MandatoryCase& c : cases) {
        const QStringList* list = TocMandatoryCodes(c.issuerType);
        // An ASSERT rather than an EXPECT, because the loop below dereferences the list.
        ASSERT_NE(list, nullptr) << c.issuerType;
        QList<int> optional;
        // Collects the items whose code the list lacks. For type 1 that is 11 single items, the 14
        // from 100 to 113, and 115: 26 optional, which leaves 92 of the 118 mandatory.
        for (int i = 0; i < ItemCount; ++i)
            if (!list->contains(TocCodes()[i]))
                optional << i;
        EXPECT_EQ(optional, c.optional) << c.issuerType;
    }
    EXPECT_EQ(TocMandatoryCodes(0), nullptr);
    EXPECT_EQ(TocMandatoryCodes(4), nullptr);
}

TEST(AnnualContents854, TheRecordListsEveryItemAndLeavesTheSharedHoldingItemsToItem39InReportXml)
{
    const contents::ContentsSpec r = Record(1, 3);
    // An ASSERT, since the lines are indexed by item number up to 117 below.
    ASSERT_EQ(r.lines.size(), ItemCount);
    EXPECT_TRUE(r.lines[0].alwaysSaved);
    EXPECT_FALSE(r.lines[1].alwaysSaved);
    EXPECT_EQ(r.lines[24].className, u"TfACapstru854"_s);
    EXPECT_EQ(r.lines[24].itemCode, u"DTSCAPSTRU"_s);
    EXPECT_EQ(r.lines[FinItem].className, u"TfFinzvitISB"_s);
    // The placeholders are the window's own.
    for (int item : {39, 40, 41, 117})
        EXPECT_TRUE(r.lines[item].className.isEmpty()) << item;
    // The second argument decides between the two placeholders: with 1, item 39 starts as
    // FakeTprClass and item 40 as FakeClass; with 0, item 40 starts as FakeTprClass. For FinItem
    // the third argument picks the class: 0 and 2 each name a statements section, 7 falls to
    // FakeClass.
    EXPECT_EQ(StartClass(39, 1, 0), FakeTprClass);
    EXPECT_EQ(StartClass(40, 1, 0), FakeClass);
    EXPECT_EQ(StartClass(40, 0, 0), FakeTprClass);
    EXPECT_EQ(StartClass(FinItem, 0, 7), FakeClass);
    EXPECT_EQ(StartClass(FinItem, 0, 0), u"TfQFinzvit73"_s);
    EXPECT_EQ(StartClass(FinItem, 0, 2), u"TfFinzvitSs48"_s);

    // Flattens the Lines parts in the order they are written, with both ends of each part
    // included. Items 40 and 41 must be absent, and comparing the whole list also catches an item
    // written twice or out of order.
    QList<int> written;
    for (const contents::XmlPart& p : r.xml)
        if (p.kind == contents::XmlPart::Kind::Lines)
            for (int i = p.first; i <= p.last; ++i)
                written << i;
    EXPECT_EQ(written, range(0, 39) + range(42, 117));
    EXPECT_EQ(r.xml[1].kind, contents::XmlPart::Kind::Contents);
    EXPECT_EQ(r.xml.last().kind, contents::XmlPart::Kind::Extparts);
    EXPECT_EQ(r.xmlSchema, u"YearEmEs"_s);
    EXPECT_EQ(r.xmlWithoutPersonalIds, u"ReportNoRNOKPP.xml"_s);
    EXPECT_EQ(r.registerType, 2);
    EXPECT_EQ(r.printFileName, u"%1_%3.rtf"_s);
}

// What the stand-ins of the items keep: the tables of the item's section as the catalog lays them,
// each with its memo file exactly where the template has one.
TEST(AnnualContents854, EveryStandInKeepsItsSectionsTablesWithTheirMemoFilesAsTheCatalogLaysThem)
{
    registerAnnualCurrentSections();
    const catalog::Catalog catalog = catalog::load(catalog::Path(VZ_SOURCE_DIR) / "data");
    const contents::ContentsSpec r = Record(0, 0);
    // Pairs a name for the failure trace with the tables kept. Items without tables are added too;
    // the loops below have nothing to check for them and keepingNothing accounts for them instead.
    QList<std::pair<QString, QList<TableFile>>> kept;
    QList<int> keepingNothing;
    for (int i = 0; i < ItemCount; ++i) {
        if (r.lines[i].tables.isEmpty())
            keepingNothing << i;
        kept.append({TocItems()[i].code, r.lines[i].tables});
    }
    // Items 39 to 41 carry no tables on their lines, so the two holding windows are fetched by
    // class name to have their tables checked as well.
    for (const QString& holding : {VlasnTprClass, HoldchClass})
        kept.append({holding, StandInOf(holding).tables});
    // The holding-change placeholders, the statements and the note have no section of their own.
    EXPECT_EQ(keepingNothing, (QList<int>{39, 40, 41, FinItem, PrimItem}));

    for (const auto& [who, tables] : kept) {
        SCOPED_TRACE(who.toStdString());
        // The names are all gathered in lower case before any is checked, so a memo file may stand
        // before or after its table in the list.
        QStringList files;
        for (const TableFile& t : tables) {
            EXPECT_EQ(t.folder, TemplatesFolder);
            files << t.file.toLower();
        }
        for (const TableFile& t : tables) {
            if (!t.file.endsWith(u".dbf"_s, Qt::CaseInsensitive))
                continue;
            // Cuts the four characters of ".dbf" to get the catalog's table name. The memo file
            // must then be listed exactly when the catalog entry has a memo: a missing one fails,
            // and so does a superfluous one.
            const QString table = t.file.left(t.file.size() - 4);
            const catalog::TableEntry* entry = catalog.find(TemplatesFolder, table);
            ASSERT_NE(entry, nullptr) << table.toStdString();
            EXPECT_EQ(files.contains((table + u".dbt"_s).toLower()), entry->hasMemo()) << table.toStdString();
        }
        // The check from the other side: a file that is not a .dbf needs a .dbf of the same base
        // name in the list, so a memo file without its table fails.
        for (const QString& f : files)
            EXPECT_TRUE(f.endsWith(u".dbf"_s) || files.contains(f.left(f.size() - 4) + u".dbf"_s)) << f.toStdString();
    }
}

// The elements are compared as a list, so their order counts as well as their names.
struct ElementCase {
    QString className;
    QStringList elements;
};

TEST(AnnualContents854, AStandInKeepsEachTableUnderTheElementItsDatasetIsWrittenAs)
{
    // A built section's stand-in takes its tables from its registered record.
    registerAnnualCurrentSections();
    const QStringList holding{u"z:DTSVLASN_TPR"_s, u"z:DTSHOLDCH"_s, u"z:DTSHOLDCHCTL"_s};
    const ElementCase cases[] = {
        {u"TfACapstru854"_s, {u"z:DTSCAPSTRU"_s}},
        {u"TfAOsn_zasb"_s, {u"z:DTSOSN_ZASB"_s}},
        {u"TfAAudit854"_s, {u"z:DTSAUDITINFO"_s}},
        {u"TfAEmowsc854"_s, {u"z:DTSEMOWSC"_s, u"z:DTSEMOWSCALL"_s}},
        {u"TfACorpzzbory_r"_s, {u"z:DTSCORPZZBORY_R"_s}},
        {u"TfAO_fon"_s, {u"z:DTSO_FON_UR"_s, u"z:DTSO_FON_FZ"_s, u"z:DTSOFON_ALL"_s}},
        {u"TfAOwner"_s, {u"z:DTSOWNER_UR"_s, u"z:DTSOWNER_FZ"_s, u"z:DTSOWFZ_ALL"_s}},
        // Either window of the holding changes writes the elements of both.
        {VlasnTprClass, holding},
        {HoldchClass, holding},
    };
    for (const ElementCase& c : cases) {
        const StandIn kept = StandInOf(c.className);
        TStubSection stub(c.className);
        stub.SetStandIn(kept.tables, kept.elements);
        EXPECT_EQ(stub.elementNames(), c.elements) << c.className.toStdString();
    }
    EXPECT_TRUE(StandInOf(u"TfNoSuchSection"_s).tables.isEmpty());
}

// The heading lines of a contents page with the items ticked.
QString headingsOf(const QList<int>& ticked, const QString& note = {})
{
    contents::PageMarks marks;
    // One flag for each item has to exist before the loop sets any, because indexing a QList does
    // not make it grow.
    marks.ticked = QList<bool>(ItemCount, false);
    for (int i : ticked)
        marks.ticked[i] = true;
    marks.note = note;
    // Joined without a separator: the \r\n that the expectations below contain comes from the
    // page's own lines.
    return ContentsPage(marks).join(QString());
}

TEST(AnnualContents854, TheContentsPagePrintsEachHeadingWhereItChangesAndTheNoteMadeSafe)
{
    // The note is {a}\b, made of characters that RTF reads as groups and control words. It has to
    // reach the page in the form TextToRtf gives it. None of the four ticked items brings in the
    // heading of part I.
    const QString titleOnly = headingsOf({0, 115, 116, 117}, u"{a}\\b"_s);
    EXPECT_TRUE(titleOnly.contains(u"Зміст\\par до річного звіту"_s));
    EXPECT_FALSE(titleOnly.contains(u"Загальна інформація"_s));
    EXPECT_TRUE(titleOnly.contains(TextToRtf(u"{a}\\b"_s)));
    EXPECT_FALSE(titleOnly.contains(u"{a}"_s));

    // Items 51 to 81 lie under one part and one chapter but cross from the first numbered
    // subheading to the second. A count of 1 shows that a heading is not repeated for each item
    // beneath it.
    const QString governance = headingsOf(range(51, 81));
    EXPECT_EQ(governance.count(u"IV. Нефінансова інформація\\par "_s), 1);
    EXPECT_EQ(governance.count(u"1. Звіт керівництва (звіт про управління)\\par "_s), 1);
    EXPECT_EQ(governance.count(u"1) звіт про корпоративне управління\\par "_s), 1);
    EXPECT_EQ(governance.count(u"2) звіт про сталий розвиток\\par "_s), 1);
    // indexOf gives -1 for a missing text, so the order means something only because the counts
    // above have shown both headings to be there.
    EXPECT_LT(governance.indexOf(u"1) звіт"_s), governance.indexOf(u"2) звіт"_s));

    // Items 1 and 8 share their part: its heading once, each chapter's once; item 114 has a part
    // and no chapter, which prints an empty line.
    const QString issuer = headingsOf({1, 2, 8, 114});
    EXPECT_EQ(issuer.count(u"I. Загальна інформація\\par "_s), 1);
    EXPECT_EQ(issuer.count(u"1. Ідентифікаційні дані та загальна інформація\\par "_s), 1);
    EXPECT_EQ(issuer.count(u"2. Органи управління та посадові особи. Організаційна структура\\par "_s), 1);
    EXPECT_TRUE(issuer.contains(u"VI. Список посилань на регульовану інформацію, яка була розкрита протягом звітного "
                                u"року\\par \r\n\\par "_s));
}

} // namespace
