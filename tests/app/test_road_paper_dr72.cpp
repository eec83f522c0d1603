// Other securities as a user meets them in a new quarterly report: an issue typed into the grid of
// item 5.3 from the contents window (text, date, drop-down and number cells, both memos), saved and
// read back by dbfread and xmllint; the tables deleted and the report opened again from its
// Report.xml, the same row shown.

#include "test_road_entries_support.h"

namespace vz {
namespace {

using namespace roadtest;

const TypedEntry Entry{11,
                       u"TfQPaper_dr72"_s,
                       u"Button1"_s,
                       {{u"01.04.2022"_s, u"1130621"_s, u"НКЦПФР"_s, u"UA4000987654"_s, u"200000"_s, u"150000"_s}},
                       {{u"UMOV_PAP"_s, u"Обiг вiльний, погашення 2030"_s}, {u"OPYS"_s, u"Сертифiкати участi"_s}}};

class PaperDrRoad : public EntriesRoad {};

TEST_F(PaperDrRoad, AnIssueTypedIntoTheGridComesBackWhenTheReportOpensFromItsReportXml)
{
    registerIssuer();
    const QString folder = root.filePath(u"first"_s);
    createWith({Entry}, folder);
    ASSERT_FALSE(HasFatalFailure());
    // The window showed the kind by its name.
    ASSERT_EQ(typed[Entry.line].size(), 3);
    EXPECT_TRUE(typed[Entry.line][0].contains(u"|Іпотечний сертифікат участі бездокументарний іменний|"_s))
        << typed[Entry.line][0].toStdString();

    expectSaved(folder, u"Paper_dr.dbf"_s, u"z:DTSPAPER_DR"_s,
                {{u"E_EDRPOU"_s, createtest::Code},
                 {u"DT_PAP"_s, u"01.04.2022"_s},
                 {u"VID_PAP"_s, u"1130621"_s},
                 {u"OR_PAP"_s, u"НКЦПФР"_s},
                 {u"ISIN"_s, u"UA4000987654"_s},
                 {u"OBS_PAP"_s, u"200000"_s},
                 {u"ROZM_PAP"_s, u"150000"_s},
                 {u"UMOV_PAP"_s, u"Обiг вiльний, погашення 2030"_s},
                 {u"OPYS"_s, u"Сертифiкати участi"_s}},
                {{u"VID_PAP"_s, u"1130621"_s},
                 {u"ISIN"_s, u"UA4000987654"_s},
                 {u"ROZM_PAP"_s, u"150000"_s},
                 {u"UMOV_PAP"_s, u"Обiг вiльний, погашення 2030"_s}});

    const QMap<int, QStringList> shown = reopenShown({Entry}, folder);
    EXPECT_EQ(shown.value(Entry.line), typed[Entry.line]);
}

} // namespace
} // namespace vz
