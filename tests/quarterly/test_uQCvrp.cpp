// Item 4.3, the cost of sales: a fragment that continues the section before it, carrying the
// heading of section VI only when neither item before it in the group is ticked; its check; and
// a carry-over from a folder without its table.
#include "test_uQOneSection_support.h"

#include "framework/sections/RtfText.h"
#include "quarterly/uQCvrp.h"

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The headings are kept as raw RTF because they are compared with whole entries of the printout.
// Heading numbers the item 3, while the check's Header below has 4. 3).
const QString GroupHeading =
    u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VI. Інформація про господарську та фінансову діяльність\\par\\par"_s;
const QString Heading = u"\\pard\\qc\\b\\i\\fs24 3. Інформація про собівартість реалізованої продукції\\i0\\par"_s;
const QString Header = u"4. 3) Інформація про собівартість реалізованої продукції"_s;

using TfQCvrpTest = OneSectionTest<Section, TfQCvrp::record>;

// One set of ticked items and the exact entries the printout must open with.
struct HeadingCase {
    const char* name;
    QStringList ticked;
    QStringList opening;
};

TEST_F(TfQCvrpTest, ThePrintCarriesTheGroupHeadingOnlyWhenNeitherItemBeforeItIsTicked)
{
    addRow({{u"nzp"_s, u"1"_s}, {u"skl_v"_s, u"Сировина {осн.}"_s}, {u"vid_cvrp"_s, 72.5}});
    const HeadingCase cases[] = {
        {"liabilities ticked", {u"ZOBOVYAZ"_s, u"CVRP"_s}, {Heading}},
        {"production ticked", {u"OBS_PROD"_s, u"CVRP"_s}, {Heading}},
        {"both ticked", {u"ZOBOVYAZ"_s, u"OBS_PROD"_s, u"CVRP"_s}, {Heading}},
        {"only the cost", {u"CVRP"_s}, {GroupHeading, Heading}},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        tick(c.ticked);
        const QStringList list = section->PrintFile();
        // There must be more than the opening, so a printout of headings alone fails.
        ASSERT_GT(list.size(), c.opening.size());
        // Where only Heading is expected, it has to be the very first entry, which also rules out
        // a group heading before it.
        EXPECT_EQ(list.mid(0, c.opening.size()), c.opening);
        EXPECT_EQ(list.last(), u"\\pard\\par"_s);
        const QString text = list.join(u"\r\n"_s);
        EXPECT_FALSE(text.contains(u"\\sect "_s)); // no section of its own
        EXPECT_TRUE(text.contains(TextToRtf(u"Сировина {осн.}"_s)));
        // Bare braces would open and close an RTF group, so the text may appear only as
        // TextToRtf() writes it.
        EXPECT_FALSE(text.contains(u"{осн.}"_s));
        EXPECT_TRUE(text.contains(u"72,5"_s));
    }
}

TEST_F(TfQCvrpTest, TheCheckReportsEveryEmptyFieldOfEveryRow)
{
    bool passed = true;
    EXPECT_EQ(check(&passed), (QStringList{QString(), Header, EmptyTable}));
    EXPECT_FALSE(passed);
    // A zero percentage counts as filled. Only a value never given is reported, as the next row
    // shows: it lacks the number and the percentage and gets two findings.
    addRow({{u"nzp"_s, u"1"_s}, {u"skl_v"_s, u"Сировина"_s}, {u"vid_cvrp"_s, 0}});
    EXPECT_EQ(check(&passed), (QStringList{QString(), Header, Clean}));
    EXPECT_TRUE(passed);
    addRow({{u"skl_v"_s, u"Енергія"_s}});
    EXPECT_EQ(check(&passed),
              (QStringList{QString(), Header, u"   Не заповнене поле \"Номер за порядком\""_s,
                           u"   Не заповнене поле \"Відсоток від загальної собівартості реалізованої продукції (у "
                           u"відсотках)\""_s}));
    EXPECT_FALSE(passed);
}

TEST_F(TfQCvrpTest, ACarryOverFromAFolderWithoutTheTableKeepsTheRowsAndTicksTheItemWhenThereAreAny)
{
    // The earlier folder has no table in either call. The result follows the report's own rows: 0
    // while there are none, 1 once a row is saved.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    addRow({{u"nzp"_s, u"1"_s}, {u"skl_v"_s, u"Сировина"_s}, {u"vid_cvrp"_s, 40}});
    ds().applyUpdates();
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"skl_v"_s), u"Сировина"_s);
}

} // namespace
