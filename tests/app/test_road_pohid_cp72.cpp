// Derivative securities as a user meets them in a new quarterly report: an issue typed into the
// grid of item 5.4 from the contents window (text, date, both drop-downs, number cells, both
// memos), saved and read back by dbfread and xmllint; the tables deleted and the report opened
// again from its Report.xml, the same row shown.

#include "test_road_entries_support.h"

namespace vz {
namespace {

using namespace roadtest;

const TypedEntry Entry{12,
                       u"TfQPohid_cp72"_s,
                       u"Button1"_s,
                       {{u"15.03.2023"_s, u"7/1/2023"_s, u"UA4000123456"_s, u"0710"_s, u"2120711"_s, u"A-1"_s,
                         u"до 30.06.2023"_s, u"2 роки"_s, u"30.06.2025"_s, u"1000"_s, u"250000"_s}},
                       {{u"kl_opc"_s, u"Базовий актив: валюта"_s}, {u"OPYS"_s, u"Опцiон на купiвлю"_s}}};

class PohidCpRoad : public EntriesRoad {};

TEST_F(PohidCpRoad, AnIssueTypedIntoTheGridComesBackWhenTheReportOpensFromItsReportXml)
{
    registerIssuer();
    // The reference database ships no kinds of securities: the user's has one.
    onReference([](sql::Database& db) {
        db.exec(u"insert into total_vyd_cp (kd, nu) values (?, ?)"_s, {u"0710"_s, u"Опцiоннi сертифiкати"_s});
    });
    const QString folder = root.filePath(u"first"_s);
    createWith({Entry}, folder);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(typed[Entry.line].size(), 3); // the row and the two memos
    EXPECT_TRUE(typed[Entry.line][0].contains(u"|Опцiоннi сертифiкати|"_s)) << typed[Entry.line][0].toStdString();

    // The table as the template names it; the program matches file names without regard to case.
    EXPECT_TRUE(files::existsNoCase(files::toPath(folder), u"pohid_cp.dbt"_s));
    expectSaved(folder, u"pohid_cp.dbf"_s, u"z:DTSPOHID_CP"_s,
                {{u"E_EDRPOU"_s, createtest::Code},
                 {u"DT_PCP"_s, u"15.03.2023"_s},
                 {u"NS_PCP"_s, u"7/1/2023"_s},
                 {u"ISIN"_s, u"UA4000123456"_s},
                 {u"V_PCP"_s, u"0710"_s},
                 {u"RV_PCP"_s, u"2120711"_s},
                 {u"SER_PCP"_s, u"A-1"_s},
                 {u"TERM_V"_s, u"30.06.2025"_s},
                 {u"KL_PCP"_s, u"1000"_s},
                 {u"OBS_V"_s, u"250000"_s},
                 {u"KL_OPC"_s, u"Базовий актив: валюта"_s},
                 {u"OPYS"_s, u"Опцiон на купiвлю"_s}},
                {{u"V_PCP"_s, u"0710"_s},
                 {u"RV_PCP"_s, u"2120711"_s},
                 {u"OBS_V"_s, u"250000"_s},
                 {u"KL_OPC"_s, u"Базовий актив: валюта"_s}});

    const QMap<int, QStringList> shown = reopenShown({Entry}, folder);
    EXPECT_EQ(shown.value(Entry.line), typed[Entry.line]);
}

} // namespace
} // namespace vz
