// Item 4.2, production and sales: its landscape page, whose heading of section VI is left to the
// liabilities when they print, and its check, where a volume of 0 is a value.
#include "test_uQOneSection_support.h"

#include "quarterly/uQObs_prod.h"

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// Checks how the section of TfQObs_prod prints and what its check reports, with rows added by
// addProduct. The expected first fragment of the printout is put together from the three constants
// here, with GroupHeading left out when ZOBOVYAZ is ticked. The ticks have to be set before
// PrintFile, which reads them from the section's context. Each test starts with a section newly
// opened over its own report folder.
const QString Landscape = u"\\pard\\sect \\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s;
const QString GroupHeading =
    u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VI. Інформація про господарську та фінансову діяльність\\par\\par"_s;
const QString Heading =
    u"\\pard\\qc\\b\\i\\fs24 2. Інформація про обсяги виробництва та реалізації основних видів продукції\\i0\\par"_s;

class TfQObs_prodTest : public OneSectionTest<Section, TfQObs_prod::record> {
protected:
    // Only the sum in money varies; the other fields are filled, so a finding can come from that
    // field alone.
    void addProduct(const QVariant& inMoney)
    {
        addRow({{u"nzp"_s, u"1"_s}, {u"obs_vpod"_s, u"Цемент"_s}, {u"obs_vnat"_s, u"10 т"_s}, {u"obs_vgr"_s, inMoney},
                {u"obs_vv"_s, 60.5}, {u"obs_rnat"_s, u"8 т"_s}, {u"obs_rgr"_s, 800}, {u"obs_rv"_s, 55}});
    }
};

struct HeadingCase {
    const char* name;
    QStringList ticked;
    QString first;
};

TEST_F(TfQObs_prodTest, ThePrintOpensALandscapePageWithTheGroupHeadingOnlyWhenTheLiabilitiesAreNotTicked)
{
    addProduct(1000);
    const HeadingCase cases[] = {
        {"liabilities ticked", {u"ZOBOVYAZ"_s, u"OBS_PROD"_s}, Landscape + Heading},
        {"liabilities not ticked", {u"OBS_PROD"_s, u"CVRP"_s}, Landscape + GroupHeading + Heading},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the context of the same section, so both cases print the same row.
        tick(c.ticked);
        const QStringList list = section->PrintFile();
        ASSERT_GE(list.size(), 3);
        EXPECT_EQ(list.first(), c.first);
        EXPECT_EQ(list.last(), u"\\pard\\sect\\sectd"_s); // the next fragment starts a portrait section
        const QString text = list.join(u"\r\n"_s);
        // Counts over the whole printout, so the group heading cannot turn up again further down.
        EXPECT_EQ(text.count(u"VI. "_s), c.first.contains(u"VI. "_s) ? 1 : 0);
        // The number 60.5 is expected with a decimal comma, as 60,5.
        for (const QString& v : {u"Цемент"_s, u"10 т"_s, u"1000"_s, u"60,5"_s, u"8 т"_s, u"800"_s, u"55"_s})
            EXPECT_TRUE(text.contains(v)) << v.toStdString();
    }
}

TEST_F(TfQObs_prodTest, AnEmptyTablePrintsItsHeaderAloneAndFailsTheCheck)
{
    const QStringList list = section->PrintFile();
    EXPECT_TRUE(list.join(u"\r\n"_s).contains(u"Обсяг реалізованої продукції"_s));
    EXPECT_FALSE(list.join(u"\r\n"_s).contains(u"%s"_s));
    // Starts at the opposite of the expected answer, so the check has to change it.
    bool passed = true;
    EXPECT_EQ(check(&passed),
              (QStringList{QString(), u"4. 2) Інформація про обсяги виробництва та реалізації основних видів продукції"_s,
                           EmptyTable}));
    EXPECT_FALSE(passed);
}

TEST_F(TfQObs_prodTest, AVolumeOfZeroPassesTheCheckAndAnEmptyOneIsReported)
{
    const QString header = u"4. 2) Інформація про обсяги виробництва та реалізації основних видів продукції"_s;
    // A number 0 is a filled value, unlike the invalid QVariant of the second row below.
    addProduct(0);
    bool passed = false;
    EXPECT_EQ(check(&passed), (QStringList{QString(), header, Clean}));
    EXPECT_TRUE(passed);
    // The row with 0 is still there, yet one finding is expected, so it belongs to the new row.
    addProduct(QVariant());
    EXPECT_EQ(check(&passed),
              (QStringList{QString(), header, u"   Не заповнене поле \"Обсяг виробництва в грошовій формі\""_s}));
    EXPECT_FALSE(passed);
}

} // namespace
