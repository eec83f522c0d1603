// Items 16, 17, 19 and 20 of the annual report from 2010 as a user meets them: the fixed assets
// and the net assets typed into their boxes, production and cost of sales into their grids, each
// saved, read back by dbfread and xmllint, its tables deleted and rebuilt from Report.xml and shown
// again; the fixed assets' totals checked against their parts to a thousandth, the period's end
// carried into the next period's start, the older tables upgraded on reading, and the printouts'
// numbers and frames.
#include "test_annual_section_support.h"

#include "annual/current/uAChaktivy.h"
#include "annual/current/uACvrp.h"
#include "annual/current/uAObs_prod.h"
#include "annual/current/uAOsn_zasb.h"
#include "framework/widgets/ValueEdits.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// Printouts are tested with startsWith against this text, so every control word in it counts, not
// just the heading's wording.
const QString Chapter = u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської та фінансової діяльності\\i0\\par"_s;
// The page is given in twips, 1440 to the inch: 16838 by 11906 is A4 on its side.
const QString Landscape = u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s;
// The buildings' total at the start must equal the owned plus the leased. The text stops before
// the sum, which the check adds in brackets, as in "  (15).".
const QString RuleNine =
    u"   Основні засоби виробничого призначення (будівлі та споруди, усього) на початок періоду повинні дорівнювати: "
    u"сума відповідних власних основних засобів та орендованих основних засобів на початок періоду"_s;
// The production total at the start must equal the sum over its kinds: buildings, machines,
// transport, land and others. One wrong buildings total can therefore break this rule and the one
// above together.
const QString RuleSix =
    u"   Основні засоби виробничого призначення (усього) на початок періоду повинні дорівнювати: сума основних "
    u"засобів (усього) виробничого призначення (будівель та споруд, машин та обладнання, транспортних засобів, "
    u"земельних ділянок та інших) на початок періоду"_s;

using Values = QList<std::pair<QString, QVariant>>;

// Code page 866 has no "і": the texts that reach a table take the Latin letter.

class FinancialActivitySections : public AnnualSectionTest {
protected:
    // The form's one row, appended where there is none, given these values.
    void fill(const Values& values)
    {
        // Works on a single row: appended the first time, edited afterwards. Calls can be layered,
        // as a later one overwrites the fields it names and leaves the rest of the row alone.
        data::DataSet& d = ds();
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (const auto& [field, value] : values)
            d.setValue(field, value);
        // The row is posted before fill returns, so the check or the printout that follows works
        // on a finished row and not on one still being edited.
        d.post();
    }

    // Runs a fresh check and returns its lines, the header first and the findings after it.
    // Check's own result is dropped, since the tests here compare the lines.
    QStringList checked()
    {
        wrongs.beginCheck();
        section->Check();
        return wrongs.lines();
    }

    // Every number of the fixed assets given as 0, the note given.
    static Values zeros()
    {
        // The fields come from the section's print description, so the list follows the form. With
        // every field filled no "not filled" finding appears, and zeros satisfy the sum rules,
        // which leaves a test only the findings it causes itself.
        Values v;
        for (const section::PrintField& f : TfAOsn_zasb::record().print.fields)
            v << std::pair{f.field, f.kind == section::ValueKind::Memo ? QVariant(u"Опис"_s) : QVariant(0)};
        return v;
    }

    // The boxes named by their fields typed into, in the form's window; what they show then.
    QStringList typeBoxes(const QList<std::pair<QString, QString>>& boxes, const QString& memo, const QString& note)
    {
        // Filled through the lambda's reference. If a box is missing, the ASSERT leaves the lambda
        // early and the list stays empty.
        QStringList shown;
        inWindow(*section, u"Button1"_s, [&](QWidget* w) {
            for (const auto& [field, text] : boxes) {
                auto* box = support::childOf<NumberEdit>(w, field);
                ASSERT_NE(box, nullptr) << field.toStdString();
                box->setFocus();
                support::typeText(box, text);
            }
            auto* memoBox = support::childOf<QPlainTextEdit>(w, memo);
            ASSERT_NE(memoBox, nullptr);
            memoBox->setFocus();
            support::typeText(memoBox, note);
            // Read while the window is still open, and after the focus has moved on from the last
            // number box, so the boxes show their text as it stands once the user has left them.
            shown = shownBoxes(w, boxes, memo);
        });
        return shown;
    }

    // Gives the number boxes in the order listed and the memo last, so four boxes make five
    // entries. Only the field names of boxes are used; the texts paired with them are ignored.
    static QStringList shownBoxes(QWidget* w, const QList<std::pair<QString, QString>>& boxes, const QString& memo)
    {
        QStringList shown;
        for (const auto& [field, text] : boxes)
            shown << support::childOf<NumberEdit>(w, field)->text();
        shown << support::childOf<QPlainTextEdit>(w, memo)->toPlainText();
        return shown;
    }
};

// The same numbers are compared in each form they take: typed with a decimal comma, read by
// dbfread with a point, written to Report.xml with a point, and shown in the window again.
TEST_F(FinancialActivitySections, FixedAssetsTypedIntoTheirBoxesComeBackFromReportXml)
{
    // 15,0005 has four decimals, so any rounding to three on the way to the table or to Report.xml
    // would show.
    const QList<std::pair<QString, QString>> boxes = {
        {u"OS_VOPB"_s, u"10"_s}, {u"OSN_OOPB"_s, u"5"_s}, {u"OSN_OPB"_s, u"15,0005"_s}, {u"OSN_KV"_s, u"1250,5"_s}};
    open(TfAOsn_zasb::record(), report);
    const QStringList typed = typeBoxes(boxes, u"OSN_OPYS"_s, u"Знос 40%"_s);
    // Four boxes and the memo. An empty list here would mean that typing broke off, and comparing
    // it later would prove little.
    ASSERT_EQ(typed.size(), 5);
    save(*section);

    const QList<QJsonObject> rows = tableRows(target + u"/Osn_zasb.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // A whole number typed as 10 is read from the table as "10.0", since dbfread gives a numeric
    // column with decimals as a float.
    EXPECT_EQ(rows[0][u"OS_VOPB"_s].toString(), u"10.0"_s);
    EXPECT_EQ(rows[0][u"OSN_OPB"_s].toString(), u"15.0005"_s);
    EXPECT_EQ(rows[0][u"OSN_OPYS"_s].toString(), u"Знос 40%"_s);
    const auto xml = xmlRows(u"z:DTSOSN_ZASB"_s);
    ASSERT_EQ(xml.size(), 1);
    EXPECT_EQ(xml[0].value(u"OSN_OPB"_s), u"15.0005"_s);
    EXPECT_EQ(xml[0].value(u"OSN_KV"_s), u"1250.5"_s);

    reopenFromReportXml(TfAOsn_zasb::record());
    QStringList shown;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) { shown = shownBoxes(w, boxes, u"OSN_OPYS"_s); });
    EXPECT_EQ(shown, typed);
}

// Both cases start from the same consistent figures and change only the buildings' total, so any
// finding comes from that one number.
TEST_F(FinancialActivitySections, FixedAssetsTotalsAreCheckedAgainstTheirPartsToAThousandth)
{
    struct Case {
        const char* name;
        double buildings; // line PB's total at the start, its owned 10 and leased 5
        QStringList findings;
    };
    // Each line holds an owned part, a leased part and their total: 10 + 5 = 15. The buildings
    // come first, then all production assets, then the overall figures. With every other kind at
    // 0, the buildings' 15 alone makes up the production total.
    const Values consistent = {{u"OS_VOPB"_s, 10}, {u"OSN_OOPB"_s, 5}, {u"OSN_OPB"_s, 15},
                               {u"OS_VVPV"_s, 10}, {u"OS_OVPV"_s, 5},  {u"OS_VOPV"_s, 15},
                               {u"OSN_VPVV"_s, 10}, {u"OSN_OOPV"_s, 5}, {u"OSN_PV"_s, 15}};
    // 15.0005 is 0.0005 away from 15 and passes. 15.01 is 0.01 away and breaks two rules: the
    // kinds now add up to 15,01 against a production total of 15, and owned plus leased gives 15
    // against 15,01. Each finding ends with the sum its rule computed.
    for (const Case& c : {Case{"a ten-thousandth off passes", 15.0005, {u"   Не містить критичних помилок"_s}},
                          Case{"a hundredth off is found, with the sum the rule tests",
                               15.01,
                               {RuleSix + u"  (15,01)."_s, RuleNine + u"  (15)."_s}}}) {
        open(TfAOsn_zasb::record(), report);
        // The order matters: zeros fill every field, the consistent figures overwrite nine of
        // them, and the case's own total goes in last. Another order would put zeros back over the
        // figures under test.
        fill(zeros());
        fill(consistent);
        fill({{u"OSN_OPB"_s, c.buildings}});
        const QStringList lines = checked();
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        EXPECT_EQ(lines.first(), u"4.3. Інформація про основні засоби (за залишковою вартістю):"_s) << c.name;
        EXPECT_EQ(lines.mid(1), c.findings) << c.name;
    }
}

TEST_F(FinancialActivitySections, AnEmptyFixedAssetsTableAsksForEachOfItsEightyFiveFieldsAndNoSum)
{
    open(TfAOsn_zasb::record(), report);
    const QStringList lines = checked();
    // One header and 85 findings. As the header has index 0, the index of a line is also the
    // number of its field, and the note comes last as number 85.
    ASSERT_EQ(lines.size(), 86);
    EXPECT_EQ(lines[1], u"   Не заповнене поле \"Власні основні засоби на початок періоду; Виробничого призначення\""_s);
    EXPECT_EQ(lines[10], u"   Не заповнене поле \"Орендовані основні засоби на кінець періоду; Виробничого призначення; "
                         u"будівлі та споруди\""_s);
    EXPECT_EQ(lines[62], u"   Не заповнене поле \"Власні основи засоби на кінець періоду; Невиробничого призначення; "
                         u"земельні ділянки\""_s);
    EXPECT_EQ(lines[84], u"   Не заповнене поле \"Основні засоби, усього на кінець періоду; Усього\""_s);
    EXPECT_EQ(lines[85], u"   Не заповнене поле \"Опис\""_s);
    // Every line after the header must be a "not filled" one, which proves that the sum rules stay
    // silent while their numbers are empty.
    for (const QString& line : lines.mid(1))
        EXPECT_TRUE(line.startsWith(u"   Не заповнене поле \""_s)) << line.toStdString();
}

TEST_F(FinancialActivitySections, AnOlderReportsFixedAssetsAreHeadedByTheOlderContentsItem)
{
    // The year is set before opening, so the section is opened for a 2008 report and its check
    // uses the older heading.
    year = 2008;
    open(TfAOsn_zasb::record(), report);
    // value(0) gives an empty string when there are no lines, so a silent check fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(checked().value(0), u"14. 1) інформація про основні засоби емітента (за залишковою вартістю):"_s);
}

// Every amount in the earlier table is different, so each value found this year can be traced to
// the one column it came from.
TEST_F(FinancialActivitySections, LastYearsEndOfPeriodBecomesThisYearsStartAndNothingElseComesOver)
{
    open(TfAOsn_zasb::record(), report);
    EXPECT_EQ(section->LoadOldTable(old, report), 0); // nothing to bring: the item stays unticked

    // For the buildings the earlier table has 99 at the start of the period and 120 at its end.
    // The land's end value is 7, and the overall end total is 300.
    layTable(old, u"Osn_zasb"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0},
              {u"ZVIT_GOD"_s, 'N', 4, 0},
              {u"OS_VOPB"_s, 'N', 15, 3},
              {u"OSN_VOKB"_s, 'N', 15, 3},
              {u"OSN_VOKL"_s, 'N', 15, 3},
              {u"OSN_KV"_s, 'N', 15, 3},
              {u"OSN_OPYS"_s, 'C', 50, 0}},
             {{Code, 2023, 99, 120, 7, 300, u"Торiшнiй опис"_s}});
    // Opened again so that this carry-over starts from a fresh section, not from the one whose
    // attempt above found nothing.
    open(TfAOsn_zasb::record(), report);
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 1);
    // The 120 from the end of last year replaces last year's own start of 99, and this year's end
    // stays empty. In the same way 300 moves from OSN_KV to OSN_PV.
    EXPECT_EQ(ds().value(u"OS_VOPB"_s).toDouble(), 120);
    EXPECT_TRUE(FieldText(ds(), u"OSN_VOKB"_s).isEmpty());
    EXPECT_EQ(ds().value(u"OSN_PV"_s).toDouble(), 300);
    EXPECT_TRUE(FieldText(ds(), u"OSN_KV"_s).isEmpty());
    EXPECT_TRUE(FieldText(ds(), u"OSN_VOPL"_s).isEmpty()); // the land line is not carried
    // The note is carried along with the amounts, while the row's year becomes 2024 and does not
    // keep the 2023 it had in the earlier table.
    EXPECT_EQ(FieldText(ds(), u"OSN_OPYS"_s), u"Торiшнiй опис"_s);
    EXPECT_EQ(FieldText(ds(), u"ZVIT_GOD"_s), u"2024"_s);
}

TEST_F(FinancialActivitySections, OlderTablesAreUpgradedOnReadingWithTheirValues)
{
    // record is a pointer to a function, so one loop can open either section. The other members
    // give its table, a field both shapes share, the name of the table put aside, and a field only
    // the newer shape has.
    struct Case {
        const section::SectionSpec& (*record)();
        QString table, field, aside;
        QString added; // a field the older shape lacks
    };
    for (const Case& c : {Case{TfAOsn_zasb::record, u"Osn_zasb"_s, u"OSN_OPB"_s, u"Osnzasbo"_s, u"OSN_VOPL"_s},
                          Case{TfAChaktivy::record, u"Chaktivy"_s, u"VCA_ZP"_s, u"Chaktiv"_s, u"SVRCAKZP"_s}}) {
        // The older table must be in the folder before the section opens, because the upgrade
        // happens while it is being opened.
        layTable(report, c.table, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {c.field, 'N', 15, 3}},
                 {{Code, Year, 42.5}});
        open(c.record(), report);
        ASSERT_EQ(ds().recordCount(), 1) << c.table.toStdString();
        EXPECT_EQ(ds().value(c.field).toDouble(), 42.5);
        EXPECT_TRUE(ds().findField(c.added).has_value()) << c.table.toStdString();
        // The part of the name before the first dot is compared without regard to case, so a
        // leftover is found whatever its extension, be it a table, a memo file or an index.
        for (const QString& file : QDir(report).entryList(QDir::Files))
            EXPECT_NE(file.section(u'.', 0, 0).compare(c.aside, Qt::CaseInsensitive), 0) << file.toStdString();
    }
}

TEST_F(FinancialActivitySections, FixedAssetsPrintEveryCellGroupedTheChapterHeadingOnlyAfterNoEarlierItem)
{
    open(TfAOsn_zasb::record(), report);
    fill({{u"OS_VOPB"_s, 1234567.5}, {u"OSN_OPYS"_s, u"{Опис}"_s}});
    QString text = section->PrintFile().join(u"\n"_s);
    EXPECT_TRUE(text.startsWith(Chapter)) << text.left(200).toStdString();
    // Thousands are separated by no-break spaces and the decimals by a comma, so 1234567.5 becomes
    // 1 234 567,5.
    EXPECT_TRUE(text.contains(u"1\u00a0234\u00a0567,5"_s));
    // In this printout the note's braces are replaced, not escaped: "{" turns into "(" and "}"
    // into "/".
    EXPECT_TRUE(text.contains(u"(Опис/"_s));

    // The third argument names the ticked items. With LICENCE ticked the chapter heading is left
    // out, while the section's own title is still printed.
    open(TfAOsn_zasb::record(), report, {u"LICENCE"_s});
    text = section->PrintFile().join(u"\n"_s);
    EXPECT_FALSE(text.contains(u"4. Опис господарської"_s));
    EXPECT_TRUE(text.contains(u"Інформація про основні засоби (за залишковою вартістю)"_s));
}

// The four ratios have one name in the table and another in Report.xml: SVRCAKZP is written as
// SV_RCAK_ZP. The names must be translated on writing and back again on reading.
TEST_F(FinancialActivitySections, NetAssetsTypedIntoTheirBoxesKeepTheRatiosNamesOfReportXml)
{
    // The ratios get four different values, 12,345678 and then 1, 2 and 3, so two swapped names
    // would show up in the comparisons below.
    const QList<std::pair<QString, QString>> boxes = {{u"VCA_ZP"_s, u"500"_s},
                                                      {u"SKAP_ZP"_s, u"1234567,5"_s},
                                                      {u"SVRCAKZP"_s, u"12,345678"_s},
                                                      {u"SVRCAKPP"_s, u"1"_s},
                                                      {u"SVVCAKZP"_s, u"2"_s},
                                                      {u"SVVCAKPP"_s, u"3"_s}};
    open(TfAChaktivy::record(), report);
    const QStringList typed = typeBoxes(boxes, u"VUSNOVOK"_s, u"Вiдповiдає вимогам"_s);
    save(*section);

    const QList<QJsonObject> rows = tableRows(target + u"/Chaktivy.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"SVRCAKZP"_s].toString(), u"12.345678"_s);
    const auto xml = xmlRows(u"z:DTSCHAKTIVY"_s);
    ASSERT_EQ(xml.size(), 1);
    EXPECT_EQ(xml[0].value(u"SV_RCAK_ZP"_s), u"12.345678"_s);
    EXPECT_EQ(xml[0].value(u"SV_RCAK_PP"_s), u"1"_s);
    EXPECT_EQ(xml[0].value(u"SV_VCAK_ZP"_s), u"2"_s);
    EXPECT_EQ(xml[0].value(u"SV_VCAK_PP"_s), u"3"_s);
    // The table's own names must not appear in Report.xml, not even beside the translated ones.
    for (const QString& name : {u"SVRCAKZP"_s, u"SVRCAKPP"_s, u"SVVCAKZP"_s, u"SVVCAKPP"_s})
        EXPECT_FALSE(xml[0].contains(name)) << name.toStdString();

    reopenFromReportXml(TfAChaktivy::record());
    // The 3 was written as SV_VCAK_PP, so finding it in SVVCAKPP shows that the name was
    // translated back on reading.
    EXPECT_EQ(ds().value(u"SVVCAKPP"_s).toDouble(), 3);
    QStringList shown;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) { shown = shownBoxes(w, boxes, u"VUSNOVOK"_s); });
    EXPECT_EQ(shown, typed);

    const QString text = section->PrintFile().join(u"\n"_s);
    // The printout rounds the ratio to five decimals, 12,345678 to 12,34568, although the table
    // and Report.xml keep all six.
    EXPECT_TRUE(text.contains(u"12,34568"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1\u00a0234\u00a0567,5"_s));
}

TEST_F(FinancialActivitySections, AnEmptyNetAssetsTableAsksForEachFieldOnce)
{
    open(TfAChaktivy::record(), report);
    const QStringList lines = checked();
    // The header and eleven findings, for ten numbers and the note. Comparing the complete list
    // also proves that no field is asked for twice.
    EXPECT_EQ(lines,
              (QStringList{
                  u"4.4. Інформація щодо вартості чистих активів:"_s,
                  u"   Не заповнене поле \"Розрахункова вартість чистих активів за звітній період\""_s,
                  u"   Не заповнене поле \"Розрахункова вартість чистих активів за попередній період\""_s,
                  u"   Не заповнене поле \"Статутний капітал за звітний період\""_s,
                  u"   Не заповнене поле \"Статутний капітал за попередній період\""_s,
                  u"   Не заповнене поле \"Скоригований статутний капітал за звітний період\""_s,
                  u"   Не заповнене поле \"Скоригований статутний капітал за попередній період\""_s,
                  u"   Не заповнене поле \"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до "
                  u"розміру зареєстрованого статутного капіталу особи за звітний період\""_s,
                  u"   Не заповнене поле \"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до "
                  u"розміру зареєстрованого статутного капіталу особи за попередній період\""_s,
                  u"   Не заповнене поле \"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до "
                  u"вартості чистих активів за звітний період\""_s,
                  u"   Не заповнене поле \"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до "
                  u"вартості чистих активів за попередній період\""_s,
                  u"   Не заповнене поле \"Додаткова інформація\""_s}));
}

// The amounts of the reporting period move to the previous one: VCA_ZP to VCA_PP, SKAP_ZP to
// SKAP_PP. Last year's reporting fields are left empty for new figures.
TEST_F(FinancialActivitySections, LastYearsNetAssetsBecomeThePreviousPeriods)
{
    layTable(old, u"Chaktivy"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0},
              {u"ZVIT_GOD"_s, 'N', 4, 0},
              {u"VCA_ZP"_s, 'N', 15, 3},
              {u"SKAP_ZP"_s, 'N', 15, 3},
              {u"SVRCAKZP"_s, 'N', 15, 3},
              {u"VUSNOVOK"_s, 'C', 50, 0}},
             {{Code, 2023, 500, 200, 250, u"Торiшнiй висновок"_s}});
    open(TfAChaktivy::record(), report);
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().value(u"VCA_PP"_s).toDouble(), 500);
    EXPECT_EQ(ds().value(u"SKAP_PP"_s).toDouble(), 200);
    EXPECT_TRUE(FieldText(ds(), u"VCA_ZP"_s).isEmpty());
    // Last year's 250 is 500 / 200 in per cent and goes to neither ratio. By the check's messages,
    // the previous-period ratios also start from this year's net assets, so an old ratio is no
    // value for them.
    EXPECT_TRUE(FieldText(ds(), u"SVRCAKZP"_s).isEmpty());
    EXPECT_TRUE(FieldText(ds(), u"SVRCAKPP"_s).isEmpty());
    EXPECT_EQ(FieldText(ds(), u"VUSNOVOK"_s), u"Торiшнiй висновок"_s);
}

TEST_F(FinancialActivitySections, ProductionComesBackFromReportXml)
{
    // The road helper is given the typed row and what the table and Report.xml must then hold.
    // 1234,5 goes in with a comma and comes out as 1234.5. Amounts such as "1000 т" carry their
    // unit, so those columns hold text.
    road({.record = TfAObs_prod::record,
          .rows = {{{u"1"_s, u"Цемент"_s, u"1000 т"_s, u"1234,5"_s, u"60"_s, u"900 т"_s, u"1100"_s, u"55,5"_s}}},
          .memos = {},
          .stored = {{{u"NZP"_s, u"1"_s}, {u"OBS_VPOD"_s, u"Цемент"_s}, {u"OBS_VGR"_s, u"1234.5"_s}}},
          .written = {{{u"OBS_VPOD"_s, u"Цемент"_s}, {u"OBS_VGR"_s, u"1234.5"_s}, {u"OBS_RV"_s, u"55.5"_s}}}});
}

TEST_F(FinancialActivitySections, CostOfSalesComesBackFromReportXml)
{
    // The share is typed with six decimals, and all six must be kept in the table and in
    // Report.xml.
    road({.record = TfACvrp::record,
          .rows = {{{u"1"_s, u"Сировина"_s, u"33,333333"_s}}},
          .memos = {},
          .stored = {{{u"NZP"_s, u"1"_s}, {u"SKL_V"_s, u"Сировина"_s}, {u"VID_CVRP"_s, u"33.333333"_s}}},
          .written = {{{u"SKL_V"_s, u"Сировина"_s}, {u"VID_CVRP"_s, u"33.333333"_s}}}});
}

TEST_F(FinancialActivitySections, ProductionAndCostOfSalesAskForEveryFieldOfEveryRow)
{
    // The count of findings is the number of the grid's columns without the row number: seven of
    // eight for production, two of three for the cost of sales.
    struct Case {
        const section::SectionSpec& (*record)();
        QString header;
        int findings; // of a row with only its number
    };
    for (const Case& c :
         {Case{TfAObs_prod::record, u"4.6. Інформація про обсяги виробництва та реалізації основних видів продукції"_s, 7},
          Case{TfACvrp::record, u"4.7. Інформація про собівартість реалізованої продукції"_s, 2}}) {
        open(c.record(), report);
        // A table without rows gives this one finding and asks for no single fields; those are
        // asked for only once a row exists.
        EXPECT_EQ(checked(), (QStringList{c.header, u"   Таблиця не заповнена"_s}));
        ds().append();
        ds().setValue(u"nzp"_s, u"1"_s);
        ds().post();
        const QStringList lines = checked();
        ASSERT_EQ(lines.size(), 1 + c.findings) << c.header.toStdString();
        EXPECT_EQ(lines.first(), c.header);
    }
    // The loop ended on the cost of sales, so production is opened again. Its last finding names
    // the percentage column, which is also the last one in its grid.
    open(TfAObs_prod::record(), report);
    ds().append();
    ds().setValue(u"nzp"_s, u"1"_s);
    ds().post();
    EXPECT_EQ(checked().last(),
              u"   Не заповнене поле \"Обсяг реалізованої продукції у відсотках до всієї виробленої продукції\""_s);
}

TEST_F(FinancialActivitySections, ProductionPrintsOnALandscapePageItsNumbersUngroupedTheHeadingWhereDue)
{
    // The chapter heading belongs to the first item printed in the chapter. With nothing ticked
    // either section prints it; with ZOBOVYAZ ticked neither does. With OBS_PROD ticked production
    // still prints it, as its own tick does not count against it, but the cost of sales, coming
    // later, does not.
    struct Case {
        QStringList ticked;
        bool productionHeading;
        bool costHeading;
    };
    for (const Case& c : {Case{{}, true, true}, Case{{u"ZOBOVYAZ"_s}, false, false},
                          Case{{u"OBS_PROD"_s}, true, false}}) {
        open(TfAObs_prod::record(), report, c.ticked);
        EXPECT_FALSE(section->IsPortrait());
        // Printed before any row is added: the page setup and the table's column titles must be
        // there for an empty table too.
        const QString empty = section->PrintFile().join(u"\n"_s);
        EXPECT_TRUE(empty.startsWith(Landscape + (c.productionHeading ? Chapter : QString()) + u"\\pard"_s))
            << empty.left(300).toStdString();
        EXPECT_TRUE(empty.contains(u"Основний вид продукції"_s));
        ds().append();
        ds().setValue(u"obs_vgr"_s, 1234.5);
        ds().post();
        // The thousands are not separated here, so 1234.5 prints as 1234,5, unlike the amounts of
        // the fixed assets and the net assets.
        EXPECT_TRUE(section->PrintFile().join(u"\n"_s).contains(u"1234,5"_s));

        open(TfACvrp::record(), report, c.ticked);
        // The cost of sales goes on an upright page, so its printout starts with the chapter
        // heading itself, with no page setup before it.
        EXPECT_TRUE(section->IsPortrait());
        ds().append();
        ds().setValue(u"vid_cvrp"_s, 33.333333);
        ds().post();
        const QString cost = section->PrintFile().join(u"\n"_s);
        EXPECT_EQ(cost.startsWith(Chapter), c.costHeading) << c.ticked.join(u',').toStdString();
        // All six decimals of the share are printed, where the net assets' ratios are cut to five.
        EXPECT_TRUE(cost.contains(u"33,333333"_s));
    }
}

} // namespace
} // namespace vz::annualtest
