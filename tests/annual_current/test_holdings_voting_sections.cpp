// Items 34-37 of the annual report from 2010 as a user meets them: the employees' holdings with
// their totals made by "Розрахувати", the restrictions on circulation and the voting shares typed
// into their windows, saved, written to Report.xml (the voting shares' longer name, the holdings
// without personal numbers in the second file) and opened again; their older tables upgraded.
#include "test_annual_section_support.h"

#include "annual/current/uAEmoweq854.h"
#include "annual/current/uAEmowsc854.h"
#include "annual/current/uASeclim854.h"
#include "annual/current/uAVshqty854.h"
#include "platform/dbf/DbfTable.h"

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using Values = QList<std::pair<QString, QVariant>>;

// The headings are compared character for character with the start of the print, so control words
// and spaces count as much as the letters.
const QString PartHeading =
    u"\\pard\\nowidctlpar\\b\\qc\\fs24 II. Інформація щодо капіталу та цінних паперів\\b0\\par"_s;
const QString ChapterHeading = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Цінні папери\\b0\\i0\\par"_s;

// Adds two helpers to the section fixture: one fills a dataset directly, without the window, and
// the other turns a print into one searchable text.
class HoldingsVotingSections : public AnnualSectionTest {
protected:
    // Fields are set in the order the list gives them, and a field the list leaves out is never
    // touched, which lets a test leave a column blank on purpose.
    static void addRow(data::DataSet& ds, const Values& values)
    {
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }
    // The lines are joined by a line break so that one search can span several of them, as the
    // check of the two headings in a row does.
    QString printed(Section& s) { return s.PrintFile().join(u"\r\n"_s); }
};

TEST_F(HoldingsVotingSections, CalculatingTheHoldingsGivesOneTotalPerKindInTheOrderOfFirstAppearance)
{
    TfAEmowsc854 s;
    read(s);
    // The second A comes after B, so its total has to be found again, not just compared with the
    // row before: 10 + 5 = 15 pieces and 0.5 + 0.5 = 1 of the share.
    for (const auto& [kind, qty] : QList<std::pair<QString, int>>{{u"A"_s, 10}, {u"B"_s, 20}, {u"A"_s, 5}})
        addRow(s.dataSet(0),
               {{u"PERS_PIB"_s, u"Працівник"_s},
                {u"RNOKPP"_s, u"1234567890"_s},
                {u"SEC_TYPE"_s, kind},
                {u"SEC_QTY"_s, qty},
                {u"SEC_PART"_s, 0.5}});
    inWindow(s, u"Button1"_s, [](QWidget* w) { support::clickButton(w, u"bCalcAll"_s); });
    inWindow(s, u"Button1"_s, [](QWidget* w) { support::clickButton(w, u"bCalcAll"_s); }); // rebuilt, not added to
    data::DataSet& totals = s.dataSet(1);
    // Two rows after two clicks: totals appended a second time would make four rows, and totals
    // summed onto the old ones would show 30 for A.
    ASSERT_EQ(totals.recordCount(), 2);
    totals.first();
    EXPECT_EQ(FieldText(totals, u"SEC_TYPE"_s), u"A"_s);
    EXPECT_EQ(FieldText(totals, u"SEC_QTY"_s), u"15"_s);
    EXPECT_EQ(FieldText(totals, u"SEC_PART"_s), u"1"_s);
    totals.next();
    EXPECT_EQ(FieldText(totals, u"SEC_TYPE"_s), u"B"_s);
    EXPECT_EQ(FieldText(totals, u"SEC_QTY"_s), u"20"_s);

    const QString text = printed(s);
    EXPECT_TRUE(text.startsWith(PartHeading + u"\r\n"_s + ChapterHeading)) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(u"Усього"_s));
    // The personal number stays out of the print, though Report.xml below must carry it.
    EXPECT_FALSE(text.contains(u"1234567890"_s));
    EXPECT_FALSE(s.IsPortrait());

    save(s);
    EXPECT_EQ(xmlRows(u"z:DTSEMOWSC"_s).value(0).value(u"RNOKPP"_s), u"1234567890"_s);
    EXPECT_FALSE(xmlRows(u"z:DTSEMOWSC"_s, u"ReportNoRNOKPP.xml"_s).value(0).contains(u"RNOKPP"_s));
    const auto all = xmlRows(u"z:DTSEMOWSCALL"_s);
    // Stops the test here if the rows are missing, since all[0] below may not be indexed on an
    // empty list.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].value(u"SEC_QTY"_s), u"15"_s);
    EXPECT_EQ(tableRows(target + u"/Emowscal.dbf"_s).size(), 2);
}

TEST_F(HoldingsVotingSections, SharesTotalOfNoHoldingsIsOneRowOfZerosThatPassesItsRules)
{
    TfAEmoweq854 s;
    read(s, {u"PAPERY_A"_s});
    // Both tables are empty at this point, and each is expected to have a message of its own.
    EXPECT_FALSE(s.Check());
    EXPECT_TRUE(wrongs.lines().contains(u"   Таблиця \"Усього\" не заповнена"_s)) << wrongs.text().toStdString();
    EXPECT_TRUE(wrongs.lines().contains(u"   Таблиця не заповнена"_s));
    EXPECT_FALSE(printed(s).contains(u"II. Інформація"_s));
    // Calculated over no rows, the total is still one row, with 0 in it, not an empty table.
    inWindow(s, u"Button1"_s, [](QWidget* w) { support::clickButton(w, u"bCalcAll"_s); });
    ASSERT_EQ(s.dataSet(1).recordCount(), 1);
    EXPECT_EQ(FieldText(s.dataSet(1), u"SH_QTY"_s), u"0"_s);
    wrongs.beginCheck();
    // The result is not tested, because the holdings themselves are still empty. Only messages
    // with "Усього:" matter, and the colon keeps the search apart from the earlier message that
    // the table is not filled.
    s.Check();
    EXPECT_FALSE(wrongs.text().contains(u"Усього:"_s)) << wrongs.text().toStdString();
    // CS_QTY is given in the first row only and PS_QTY in the second only, so a blank must count
    // as nothing: SH_QTY is 7 + 3 = 10 and PS_QTY is 3. The new total takes the place of the row
    // of zeros.
    addRow(s.dataSet(0), {{u"SH_QTY"_s, 7}, {u"SH_PART"_s, 0.2}, {u"CS_QTY"_s, 7}});
    addRow(s.dataSet(0), {{u"SH_QTY"_s, 3}, {u"SH_PART"_s, 0.3}, {u"PS_QTY"_s, 3}});
    inWindow(s, u"Button1"_s, [](QWidget* w) { support::clickButton(w, u"bCalcAll"_s); });
    EXPECT_EQ(FieldText(s.dataSet(1), u"SH_QTY"_s), u"10"_s);
    EXPECT_EQ(FieldText(s.dataSet(1), u"PS_QTY"_s), u"3"_s);
    EXPECT_EQ(s.dataSet(1).recordCount(), 1);
}

TEST_F(HoldingsVotingSections, HoldingsComeOverFromAnEarlierReportThatHasOnlyItsTotals)
{
    TfAEmowsc854 s;
    read(s);
    addRow(s.dataSet(0), {{u"PERS_PIB"_s, u"Нинішній"_s}});
    // The earlier folder gets a totals table alone. Its 42 must arrive in the totals, while the
    // current holding row, which has no counterpart there, must stay.
    layTable(old, u"Emowscal"_s, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"SEC_QTY"_s, 'N', 15, 0}},
             {{Code, 2023, 42}});
    EXPECT_EQ(s.LoadOldTable(old, report), 1);
    EXPECT_EQ(s.dataSet(0).recordCount(), 1);
    ASSERT_EQ(s.dataSet(1).recordCount(), 1);
    EXPECT_EQ(FieldText(s.dataSet(1), u"SEC_QTY"_s), u"42"_s);
}

TEST_F(HoldingsVotingSections, RestrictionsComeBackFromReportXml)
{
    // The date is typed as 05.05.2023 and expected in the XML as 2023-05-05T00:00:00. The empty
    // string stands for a box left blank.
    road({.record = TfASeclim854::record,
          .rows = {{{u"01.02.2020"_s, u"НКЦПФР"_s, QString(), u"UA1234567890"_s, u"Суд"_s, u"05.05.2023"_s, u"12/3"_s},
                    {{u"LIMSUBJ"_s, u"Арешт"_s}, {u"LIMTERM"_s, u"До скасування"_s}}}},
          .memos = {u"LIMSUBJ"_s, u"LIMTERM"_s},
          .stored = {{{u"LIMINST"_s, u"Суд"_s}, {u"NUM_RISH"_s, u"12/3"_s}, {u"LIMTERM"_s, u"До скасування"_s}}},
          .written = {{{u"DT_RISH"_s, u"2023-05-05T00:00:00"_s}, {u"LIMSUBJ"_s, u"Арешт"_s}}}});
}

TEST_F(HoldingsVotingSections, VotingSharesComeBackFromReportXmlWithTheLongerName)
{
    // The same 5 is expected as NV_CP_VT in the table and as NV_CP_VRT in the XML, where the
    // shorter name must not appear.
    road({.record = TfAVshqty854::record,
          .rows = {{{u"01.02.2020"_s, u"1/20"_s, u"UA1234567890"_s, u"1000"_s, u"250"_s, u"900"_s, u"10"_s, u"5"_s,
                     QString(), QString(), u"рiк"_s},
                    {{u"HK_OBM"_s, u"Арешт"_s}}}},
          .memos = {u"HK_OBM"_s},
          .stored = {{{u"NV_CP_VT"_s, u"5"_s}, {u"ST_OBM"_s, u"рiк"_s}}},
          .written = {{{u"NV_CP_VRT"_s, u"5"_s}, {u"NV_CP_V"_s, u"900"_s}}},
          .unwritten = {u"NV_CP_VT"_s}});
}

TEST_F(HoldingsVotingSections, RestrictionsPrintTheirDecisionAndVotingSharesTheirDetailsInOrder)
{
    open(TfASeclim854::record(), report, {u"EMOWSC"_s});
    ds().append();
    ds().setValue(u"NUM_RISH"_s, u"12/3"_s);
    ds().setValue(u"DT_RISH"_s, QDate(2023, 5, 5));
    // The lower-case letters are deliberate: the check below must report the number's format as
    // wrong.
    ds().setValue(u"ISIN"_s, u"ua1234567890"_s);
    ds().post();
    const QString seclim = section->PrintFile().join(u"\r\n"_s);
    EXPECT_FALSE(seclim.contains(u"3. Цінні папери"_s));
    EXPECT_TRUE(
        seclim.contains(u"Рішення суду або уповноваженого державного органу, яким накладено обмеження: 12/3 від "
                        u"05.05.2023"_s))
        << seclim.toStdString();
    // A marker line: the section's messages are then found by their place after it, first a blank
    // line, then the heading that begins with II.3.11.
    wrongs.addLine(u"перед"_s);
    EXPECT_FALSE(section->Check());
    const QStringList lines = wrongs.lines();
    const qsizetype at = lines.indexOf(u"перед"_s);
    // indexOf gives -1 when the marker is gone, and the offsets below would then point at
    // unrelated lines.
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines.value(at + 1).isEmpty());
    EXPECT_TRUE(lines.value(at + 2).startsWith(u"II.3.11. "_s));
    EXPECT_TRUE(
        wrongs.lines().contains(u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s));

    open(TfAVshqty854::record(), report, {u"EMOWSC"_s, u"EMOWEQ"_s});
    ds().append();
    // The word is spelled with a Latin i, as in the expected texts, so retyping one of them with
    // the Cyrillic letter breaks the match.
    ds().setValue(u"ST_OBM"_s, u"рiк"_s);
    ds().post();
    QString text = section->PrintFile().join(u"\r\n"_s);
    EXPECT_FALSE(text.contains(u"II. Інформація"_s));
    EXPECT_TRUE(text.contains(u"Cтрок обмеження: рiк\\par "_s)) << text.toStdString();
    ds().edit();
    ds().setValue(u"NUM_RISH"_s, u"7"_s);
    // Braces delimit groups in RTF, so the text may not carry them as they are: {акцій} is
    // expected as (акцій/ in the print. The decision has a number but no date, so nothing follows
    // "від".
    ds().setValue(u"HK_OBM"_s, u"Арешт {акцій}"_s);
    ds().post();
    text = section->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(
        text.contains(u"обмеження: 7 від \\par Cтрок обмеження: рiк\\par Характеристика обмеження: Арешт (акцій/"_s))
        << text.toStdString();
}

TEST_F(HoldingsVotingSections, TablesWrittenWithoutTheDecisionAreUpgradedWithTheirRows)
{
    for (const auto& [table, record] : QList<std::pair<QString, const section::SectionSpec& (*)()>>{
             {u"Seclim"_s, TfASeclim854::record}, {u"Vshqty"_s, TfAVshqty854::record}}) {
        SCOPED_TRACE(table.toStdString());
        // The old table is laid before the section is opened, because opening is what upgrades it.
        // It lacks DT_RISH, which must then be in the file and empty in the row kept.
        layTable(report, table, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"ISIN"_s, 'C', 12, 0}},
                 {{Code, 2023, u"UA1234567890"_s}});
        open(record(), report);
        ASSERT_EQ(ds().recordCount(), 1);
        EXPECT_EQ(FieldText(ds(), u"ISIN"_s), u"UA1234567890"_s);
        EXPECT_TRUE(FieldText(ds(), u"DT_RISH"_s).isEmpty());
        EXPECT_TRUE(support::dbfreadFields(report + u'/' + table + u".dbf"_s).contains(u"DT_RISH"_s));
        // No file such as Seclimo.dbf may remain beside the upgraded table.
        EXPECT_TRUE(QDir(report).entryList({table + u"o.*"_s}, QDir::Files).isEmpty());
    }
}

} // namespace
} // namespace vz::annualtest
