// Items 101-107 of the annual report from 2010 as a user meets them: the mortgage-bond issues, the
// size of their cover and its ratio at each change, the replacements of assets, the structure of
// the cover in its 90 boxes, the grounds of the rights and the overdue payments typed into their
// windows, saved, written to Report.xml and opened again from it; their findings in their own
// words, the cover's structure carried over from last year's reporting period into this year's
// previous one, and part V's and the cover group's headings by the ticks. In a report before 2010:
// the bond issues laid from their older template, and the cover's items in that edition's one
// landscape section.
#include "test_annual_section_support.h"

#include "annual/current/uABorg.h"
#include "annual/current/uAOblig_ip.h"
#include "annual/current/uAPrava_ia.h"
#include "annual/current/uARozm_ip.h"
#include "annual/current/uAStr_ip.h"
#include "annual/current/uAZminy_ia.h"
#include "annual/current/uAZob_ip.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Codepage.h"
#include "platform/data/DataSetModel.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// Two paragraphs in one string, the centred title of the part and the title of its first item. A
// section prints them as a single element of its list, so the tests compare the first element with
// the whole string.
const QString PartFive = u"\\pard\\nowidctlpar\\b\\qc\\fs24 V. Інформація, пов'язана з емісією окремих видів цінних "
                         u"паперів\\b0\\par\\pard\\ql\\i\\b 1. Інформація щодо іпотечних облігацій\\i0\\b0\\par"_s;
// Also a single element of the printed list. It comes first, or second when the heading of part V
// stands before it.
const QString CoverHeading =
    u"\\pard\\nowidctlpar\\b\\qc\\fs24 Інформація про склад, структуру і розмір іпотечного покриття\\b0\\par"_s;

// Most of these sections hold one row or are tested with one, so the helpers work on the current
// row and let a test change it step by step between checks.
class MortgageSections : public AnnualSectionTest {
protected:
    // The fixture's section as its own class, read over the report folder.
    template <class T>
    void openAs(const QStringList& ticked = {})
    {
        // The generic section made from a record is replaced by the concrete class, so that the
        // class's own window and its own loading of last year's table are the ones tested. The old
        // section is destroyed here, and references taken from ds() before this call no longer
        // hold.
        section = std::make_unique<T>();
        read(*section, QSet<QString>(ticked.cbegin(), ticked.cend()));
    }

    // The findings of the fixture's section's check, its header left out.
    QStringList findings()
    {
        // Begun anew for each call, so that a test can ask for the findings repeatedly and get
        // just those of the current row.
        wrongs.beginCheck();
        section->Check();
        QStringList lines = wrongs.lines();
        // A check without findings gives no header either, and removeFirst() must not be called on
        // an empty list. The result is then an empty list.
        if (!lines.isEmpty())
            lines.removeFirst();
        return lines;
    }

    // Edits the current row, or appends one if the table is empty. Fields that aren't named keep
    // what earlier calls gave them, so later states build on earlier ones. A call with an empty
    // list on an empty table makes a row with nothing filled in.
    void setRow(const QList<std::pair<QString, QVariant>>& values)
    {
        data::DataSet& d = ds();
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (const auto& [field, value] : values)
            d.setValue(field, value);
        d.post();
    }
};

// The number 12/2/2020 looks like a date but is text and must come back unchanged, while the date
// typed before it is stored as 2020-02-01. The ratio is typed like the other cells.
TEST_F(MortgageSections, TheCoverSizeComesBackFromReportXml)
{
    road({.record = TfARozm_ip::record,
          .rows = {{{u"1"_s, u"01.02.2020"_s, u"12/2/2020"_s, u"1000"_s, u"900"_s, u"800"_s, u"112.5"_s}}},
          .stored = {{{u"NZP"_s, u"1"_s}, {u"DT_IP"_s, u"2020-02-01"_s}, {u"NS_IP"_s, u"12/2/2020"_s}}},
          .written = {{{u"NS_IP"_s, u"12/2/2020"_s}, {u"KOEF_IP"_s, u"112.5"_s}}}});
}

// This row has two dates, the fourth cell being DT_R_IP: 01.06.2024 is stored as 2024-06-01. The
// description is a memo, which the table keeps apart from the grid's cells, so it is checked both
// in the table and in the XML.
TEST_F(MortgageSections, TheCoverAtEachChangeComesBackFromReportXml)
{
    road({.record = TfAZob_ip::record,
          .rows = {{{u"1"_s, u"01.02.2020"_s, u"12/2/2020"_s, u"01.06.2024"_s, u"950"_s, u"800"_s, u"118.75"_s},
                    {{u"OPYS"_s, u"Пiсля замiни"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"DT_R_IP"_s, u"2024-06-01"_s}, {u"OPYS"_s, u"Пiсля замiни"_s}}},
          .written = {{{u"ROZM_IP"_s, u"950"_s}, {u"OPYS"_s, u"Пiсля замiни"_s}}}});
}

// The kind of change is typed as a word and kept as a code: заміна becomes 3 in the table and in
// the XML. The three memos are filled with different texts, so one written in another's place
// would show.
TEST_F(MortgageSections, TheReplacementsComeBackFromReportXml)
{
    road({.record = TfAZminy_ia::record,
          .rows = {{{u"1"_s, u"01.02.2020"_s, u"12/2/2020"_s, u"заміна"_s, u"15.03.2024"_s, u"2.5"_s},
                    {{u"VYKL_IA"_s, u"Iпотека 1"_s}, {u"VKL_IA"_s, u"Iпотека 2"_s}, {u"PRICH"_s, u"Погашення"_s}}}},
          .memos = {u"VYKL_IA"_s, u"VKL_IA"_s, u"PRICH"_s},
          .stored = {{{u"ZMINY"_s, u"3"_s}, {u"DT_ZMIN"_s, u"2024-03-15"_s}, {u"VKL_IA"_s, u"Iпотека 2"_s}}},
          .written = {{{u"ZMINY"_s, u"3"_s}, {u"PRICH"_s, u"Погашення"_s}}}});
}

// The last three cells are typed independently, though they agree: 1000 times 500 is 500000. The
// total is looked for in the XML and the registering body in the table.
TEST_F(MortgageSections, TheBondIssuesComeBackFromReportXml)
{
    road({.record = TfAOblig_ip::record,
          .rows = {{{u"1"_s, u"01.02.2020"_s, u"12/2/2020"_s, u"НКЦПФР"_s, u"1000"_s, u"500"_s, u"500000"_s},
                    {{u"OPYS"_s, u"Перший випуск"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"ORG_OBL"_s, u"НКЦПФР"_s}, {u"OPYS"_s, u"Перший випуск"_s}}},
          .written = {{{u"ZNV_OBL"_s, u"500000"_s}, {u"OPYS"_s, u"Перший випуск"_s}}}});
}

// This window has no grid, so the list of cells is empty and the row consists of its memo alone.
TEST_F(MortgageSections, TheGroundsOfRightsComeBackFromReportXml)
{
    road({.record = TfAPrava_ia::record,
          .rows = {{{}, {{u"IA_IN_N"_s, u"Спадщина"_s}}}},
          .memos = {u"IA_IN_N"_s},
          .grid = false,
          .stored = {{{u"IA_IN_N"_s, u"Спадщина"_s}}},
          .written = {{{u"IA_IN_N"_s, u"Спадщина"_s}}}});
}

TEST_F(MortgageSections, TheCoverStructureTypedIntoItsBoxesComesBackFromReportXml)
{
    // The boxes are named after their fields, which lets the test find each one by the name of the
    // field it fills.
    openAs<TfAStr_ip>();
    const QList<std::pair<QString, QString>> typed = {
        {u"IA_IA_PP"_s, u"1500"_s}, {u"NGP_IAZS"_s, u"250.5"_s}, {u"GCP_IPZP"_s, u"12.5"_s}};
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        // The six boxes with this prefix show fixed content. They must be read-only, since they
        // stand among boxes the user fills and belong to none of the typed fields.
        EXPECT_EQ(w->findChildren<QLineEdit*>(QRegularExpression(u"^edt100_"_s)).size(), 6);
        for (QLineEdit* fixed : w->findChildren<QLineEdit*>(QRegularExpression(u"^edt100_"_s)))
            EXPECT_TRUE(fixed->isReadOnly());
        // Each value is typed and left with Tab, as a user finishes a box, so that the last one
        // isn't still being edited when the window closes.
        for (const auto& [field, text] : typed) {
            QWidget* box = support::childOf<QWidget>(w, field);
            // A failed assertion returns from this lambda and not from the test, so the save and
            // the checks after it still run on whatever was typed before.
            ASSERT_NE(box, nullptr) << field.toStdString();
            box->setFocus();
            support::typeText(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
    });
    save(*section);
    const QList<QJsonObject> rows = tableRows(target + u"/Str_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // Compared as a number, because the text of a numeric column depends on its width and
    // decimals.
    EXPECT_EQ(rows[0][u"NGP_IAZS"_s].toString().toDouble(), 250.5);
    const auto written = xmlRows(u"z:DTSSTR_IP"_s);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].value(u"IA_IA_PP"_s), u"1500"_s);
    EXPECT_EQ(written[0].value(u"GCP_IPZP"_s), u"12.5"_s);
    // From here on the values come from the XML. The fraction is written there with a point, as
    // 12.5 shows, but is shown to the user with a comma: 250.5 reads 250,5.
    reopenFromReportXml(TfAStr_ip::record());
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"NGP_IAZS"_s), u"250,5"_s);
}

TEST_F(MortgageSections, AnEmptyCoverStructureGivesItsNinetyFindingsInOrderAndPrintsZeros)
{
    // The table has no row at all, and the check still reports each box as empty instead of
    // passing.
    open(TfAStr_ip::record(), report);
    const QStringList found = findings();
    ASSERT_EQ(found.size(), 90);
    // The number of findings must equal the number of cell fields: 45 for the previous period and
    // 45 for the reporting one. A field added to the list without its wording, or the reverse,
    // breaks one of the two counts.
    EXPECT_EQ(TfAStr_ip::CellFields().size(), 90);
    // The first and the last finding, together with the three between them, sample the order and
    // the wording. The doubled blanks inside the texts belong to the expected wording and must not
    // be tidied.
    EXPECT_EQ(found.first(), u"   Не заповнене поле \"Сума іпотечних активів (всього) в розмірі іпотечних активів або "
                             u"інших активів за попередній період\""_s);
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Сума нерухомого майна житлового призначення (всього)  в розмірі "
                               u"іпотечних активів або інших активів за звітній період\""_s));
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Сума грошових коштів в іноземній валюті в загальному розмірі "
                               u"іпотечного покриття за попередній  період\""_s));
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Сума інших активів (всього)  в розмірі іпотечних активів або "
                               u"інших активів за попередній період\""_s));
    EXPECT_EQ(found.last(), u"   Не заповнене поле \"Сума цінних паперів гарантованих державою в загальному розмірі "
                            u"іпотечного покриття за звітній період\""_s);
    // Every finding once: the doubled blanks are where the wording has them and nowhere else.
    EXPECT_EQ(QSet<QString>(found.cbegin(), found.cend()).size(), 90);
    // Ten findings have two blanks before в розмірі and one has two before період.
    EXPECT_EQ(found.filter(u"  в розмірі"_s).size(), 10);
    EXPECT_EQ(found.filter(u"  період"_s).size(), 1);

    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(u"Відомості про структуру іпотечного покриття"_s)) << printed.left(300).toStdString();
    // A placeholder left in the text would mean that a box got no value, which is easiest to miss
    // when the table has no row.
    EXPECT_FALSE(printed.contains(u"%s"_s));
}

TEST_F(MortgageSections, LastYearsReportingPeriodBecomesThisYearsPreviousOne)
{
    // Last year's folder gets empty tables of the current structure, into which the test then
    // writes its record.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    {
        auto t = dbf::Table::open(files::toPath(old) / files::toPath(u"Str_ip.dbf"_s), true);
        // One value for each column, found by name, so the test doesn't depend on the order of the
        // columns. Those not set stay empty and must not disturb the carried ones.
        QVariantList record(t.fields().size());
        record[t.fieldIndex(u"IA_IA_ZS"_s)] = 1000.0;
        record[t.fieldIndex(u"NG_IA_ZP"_s)] = 40.0;
        record[t.fieldIndex(u"KD_IP_ZS"_s)] = 70.0;
        record[t.fieldIndex(u"PV_IA_ZS"_s)] = 800.0;
        record[t.fieldIndex(u"NG_IA_PP"_s)] = 99.0; // last year's previous period goes nowhere
        record[t.fieldIndex(u"OPYS"_s)] = u"Опис"_s;
        t.appendRecord(record);
        // Closed before the section reads the folder, so that the record is complete on disk.
        t.close();
    }
    openAs<TfAStr_ip>();
    // A figure already entered for this year's reporting period. Loading has to clear it, as the
    // loop below expects the reporting cells to be empty.
    setRow({{u"NG_IA_ZS"_s, 5.0}});
    // Half of the 90 cells: the carrying works with pairs of a reporting cell and the
    // previous-period cell that receives it.
    EXPECT_EQ(TfAStr_ip::CarriedCells().size(), 45);
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 1);
    // The 1000 of IA_IA_ZS arrives in IA_IA_PP, but the 800 of PV_IA_ZS arrives in PV_IA_PS. The
    // endings follow no single rule, so the pairs must be listed and can't be derived by replacing
    // letters.
    EXPECT_EQ(FieldText(ds(), u"IA_IA_PP"_s), u"1000"_s);
    // NG_IA_PP receives the 40 of last year's NG_IA_ZP, not the 99 that stood in last year's
    // NG_IA_PP.
    EXPECT_EQ(FieldText(ds(), u"NG_IA_PP"_s), u"40"_s);
    EXPECT_EQ(FieldText(ds(), u"KD_IP_PS"_s), u"70"_s);
    EXPECT_EQ(FieldText(ds(), u"PV_IA_PS"_s), u"800"_s);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Опис"_s);
    // The reporting period's cells have a Z in their names, and each must be empty after loading,
    // the one set to 5 before it included.
    for (const QString& f : TfAStr_ip::CellFields())
        if (f.contains(u"Z"_s)) {
            EXPECT_EQ(FieldText(ds(), f), QString()) << f.toStdString();
        }
    // Nothing reaches the folder's table before the save.
    EXPECT_EQ(tableRows(report + u"/Str_ip.dbf"_s).size(), 0);

    // An earlier report without a row or without the table changes nothing.
    for (const QString& f : {u"Str_ip.dbf"_s})
        QFile::remove(old + u'/' + f);
    // The result 0 says that nothing was taken over, and the row loaded before must still be
    // there.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(FieldText(ds(), u"IA_IA_PP"_s), u"1000"_s);
}

TEST_F(MortgageSections, TheFindingsFollowTheKindOfChangeTheEarlyRedemptionAndTheOtherGroundsShare)
{
    // Code 3 is a replacement, which needs both the assets taken out and those put in, so both
    // findings are expected on a row that has neither.
    open(TfAZminy_ia::record(), report);
    setRow({{u"NZP"_s, u"1"_s}, {u"ZMINY"_s, u"3"_s}});
    QStringList found = findings();
    const QString out = u"   Не заповнене поле \"Іпотечні активи, щодо яких відбулась заміна: виключені зі складу "
                        u"іпотечного покриття\""_s;
    const QString in = u"   Не заповнене поле \"Іпотечні активи, щодо яких відбулась заміна: включені до складу "
                       u"іпотечного покриття\""_s;
    // Stops the test if one is missing, since the comparison of positions below would mean nothing
    // with an index of -1.
    ASSERT_TRUE(found.contains(out) && found.contains(in));
    EXPECT_LT(found.indexOf(out), found.indexOf(in));
    // An empty value clears the kind of change. The check then asks for the kind itself and leaves
    // out the two findings that depend on it.
    setRow({{u"ZMINY"_s, QVariant()}});
    found = findings();
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Зміни\""_s));
    EXPECT_FALSE(found.contains(out) || found.contains(in));
    // Code 2 is an inclusion, and the printout names it in words together with the date of the
    // change.
    setRow({{u"ZMINY"_s, u"2"_s}, {u"DT_ZMIN"_s, QDate(2009, 3, 15)}});
    EXPECT_TRUE(section->PrintFile().join(u""_s).contains(u"включення - 15.03.2009"_s));

    open(TfAOblig_ip::record(), report);
    const QString happened = u"   Не заповнене поле \"Дострокове погашення (відбулось або не відбулось)\""_s;
    // DOS_POG1 decides whether the section asks if the early redemption took place: with 2 it
    // doesn't ask, with 1 it does. The rest of the row is empty both times, so the difference
    // comes from this field.
    setRow({{u"DOS_POG1"_s, u"2"_s}});
    EXPECT_FALSE(findings().contains(happened));
    setRow({{u"DOS_POG1"_s, u"1"_s}});
    found = findings();
    EXPECT_TRUE(found.contains(happened));
    // The description is reported last and the running number first, so the conditional finding
    // has to be inserted between them and not added at the end.
    EXPECT_EQ(found.last(), u"   Не заповнене поле \"Опис\""_s);
    EXPECT_EQ(found.first(), u"   Не заповнене поле \"Номер за порядком\""_s);

    open(TfAPrava_ia::record(), report);
    const QString other = u"   Не заповнене поле \"Інша підстава виникнення у емітента прав на іпотечні активи, які "
                          u"складають іпотечне покриття\""_s;
    // The six shares' findings whole, in their order.
    const QStringList shares{u"   Не заповнене поле \"Частка  (у відсоках) іпотечних активів, які складають іпотечне "
                             u"покриття, в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є видача (надання) кредитів, позик, забезпечених іпотекою\""_s,
                             u"   Не заповнене поле \"Частка  (у гривнях) іпотечних активів, які складають іпотечне "
                             u"покриття,  в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є видача (надання) кредитів, позик, забезпечених іпотекою\""_s,
                             u"   Не заповнене поле \"Частка  (у відсоках) іпотечних активів, які складають іпотечне "
                             u"покриття,  в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є договір відступлення права вимоги\""_s,
                             u"   Не заповнене поле \"Частка  (у гривнях) іпотечних активів, які складають іпотечне "
                             u"покриття,  в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є договір відступлення права вимоги\""_s,
                             u"   Не заповнене поле \"Частка  (у відсотках) іпотечних активів, які складають іпотечне "
                             u"покриття,  в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є інша підстава\""_s,
                             u"   Не заповнене поле \"Частка  (у гривнях) іпотечних активів, які складають іпотечне "
                             u"покриття,  в загальному розмірі іпотечних активів, підставою виникнення у емітента прав "
                             u"на які є інша підстава\""_s};
    // On an empty row: the six shares' findings, then nothing of the other ground.
    setRow({});
    EXPECT_EQ(findings(), shares);
    // A share of zero counts as no share: the other ground isn't asked for, just as on the empty
    // row.
    setRow({{u"IA_IN_P"_s, 0.0}, {u"IA_IN"_s, 0.0}});
    EXPECT_FALSE(findings().contains(other));
    // IA_IN_P is still zero from the call before, so the amount in IA_IN alone is enough to
    // require the other ground to be named.
    setRow({{u"IA_IN"_s, 1000.0}});
    EXPECT_TRUE(findings().contains(other));

    open(TfABorg::record(), report);
    found = findings();
    // An empty table reports all 25 fields. The positions 0, 10 and 24 are then compared, which
    // would show a finding left out or moved before them.
    ASSERT_EQ(found.size(), 25);
    EXPECT_EQ(found[10], u"   Не заповнене поле \"Кількість іпотечних активів, платежі за якими прострочено на строк "
                         u"60-90 днів, шт.\""_s);
    EXPECT_EQ(found[0], u"   Не заповнене поле \"Кількість іпотечних активів, платежі за якими прострочено на строк "
                        u"до 30 днів\""_s);
    EXPECT_EQ(found.last(), u"   Не заповнене поле \"Частка в сукупному розмірі іпотечного покриття, платежі за якими "
                            u"прострочено на строк понад 180 днів, сума\""_s);
}

TEST_F(MortgageSections, PeriodicityPrintsInTheGeneralFormatToFiveSignificantDigits)
{
    // The tick of ZMDEPROZ stands for an earlier item of part V, so the heading of the part is
    // expected to be missing below.
    open(TfAOblig_ip::record(), report, {u"ZMDEPROZ"_s});
    struct Case {
        double months;
        QString shown;
    };
    // The value is shown with a decimal comma and without trailing zeros: 12 stays 12, 1.5 becomes
    // 1,5, and 1.234567 is rounded to 1,2346, one digit before the comma and four after it.
    for (const Case& c : {Case{12, u"за активами: 12\\par "_s}, Case{1.5, u"за активами: 1,5\\par "_s},
                          Case{1.234567, u"за активами: 1,2346\\par "_s}}) {
        // The first turn appends the row and the later ones edit it, so the printout holds one
        // issue each time.
        setRow({{u"PER_PLAT"_s, c.months}, {u"PER_PLA1"_s, 3.0}});
        const QString printed = section->PrintFile().join(u""_s);
        // The two periodicities are matched as one phrase, which checks that nothing is printed
        // between them. The lines are joined without a separator for this reason.
        EXPECT_TRUE(printed.contains(c.shown + u"за облігаціями: 3"_s)) << c.months << printed.toStdString();
        // With item 100 ticked the part's heading is that item's.
        EXPECT_FALSE(printed.contains(PartFive));
    }
}

TEST_F(MortgageSections, PartFiveAndTheCoverGroupOpenWhereNoEarlierItemIsTicked)
{
    // The flags say whether the printout starts with the heading of part V and whether the cover
    // group's heading comes next.
    struct Case {
        const section::SectionSpec& (*record)();
        QStringList ticked;
        bool part, cover;
    };
    // The ticks name earlier items of the report. For the cover at each change, no tick opens both
    // headings, OBLIG_IP ticked leaves the group's heading alone, and ROZM_IP ticked removes both
    // because the cover's size has opened the group already. The grounds of the rights open the
    // part but not the group.
    const QList<Case> cases = {
        {TfAOblig_ip::record, {}, true, false},
        {TfAOblig_ip::record, {u"ZMDEPROZ"_s}, false, false},
        {TfARozm_ip::record, {u"ZMDEPROZ"_s}, false, true}, // its head opens the group
        {TfAZob_ip::record, {}, true, true},
        {TfAZob_ip::record, {u"ROZM_IP"_s}, false, false},
        {TfAZob_ip::record, {u"OBLIG_IP"_s}, false, true},
        {TfAZminy_ia::record, {u"ZOB_IP"_s}, false, false},
        {TfAStr_ip::record, {u"ZMINY_IA"_s}, false, false},
        {TfAStr_ip::record, {u"OBLIG_IP"_s}, false, true},
        {TfAPrava_ia::record, {u"STR_IP"_s}, false, false},
        {TfAPrava_ia::record, {}, true, false},
        {TfABorg::record, {}, true, false},
        {TfABorg::record, {u"PRAVA_IA"_s}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.record().className + u' ' + c.ticked.join(u',')).toStdString());
        open(c.record(), report, c.ticked);
        const QStringList list = section->PrintFile();
        // An empty list has no first element to compare, so the test stops here instead of reading
        // it.
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first() == PartFive, c.part);
        // The group's heading is second when the part's heading is printed and first otherwise.
        // value() gives an empty string past the end of the list, so a short printout counts as
        // one without the heading.
        EXPECT_EQ(list.value(c.part ? 1 : 0) == CoverHeading, c.cover);
    }
    // The cover's size opens the group with its own head.
    open(TfARozm_ip::record(), report);
    EXPECT_TRUE(section->PrintFile().join(u""_s).contains(u"Інформація про склад, структуру і розмір іпотечного покриття"_s));
}

TEST_F(MortgageSections, LastYearsOverdueTableComesOverWholeAndTheItemIsAlwaysTicked)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    open(TfABorg::record(), report);
    // This year's own row, which loading must replace and not add to.
    setRow({{u"KL_30"_s, 7.0}});
    // An empty table of last year's comes over empty, ticked.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // The row with 7 is gone although last year's table had nothing to put in its place: the table
    // is taken over whole, empty or not.
    EXPECT_EQ(ds().recordCount(), 0);
    {
        auto t = dbf::Table::open(files::toPath(old) / files::toPath(u"Borg.dbf"_s), true);
        QVariantList record(t.fields().size());
        record[t.fieldIndex(u"KL_30"_s)] = 3.0;
        record[t.fieldIndex(u"CHIP_B"_s)] = 12.5;
        t.appendRecord(record);
        t.close();
    }
    // The second load finds a record and brings it over field by field, without moving values
    // between periods as the cover's structure does.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"KL_30"_s), u"3"_s);
    EXPECT_EQ(FieldText(ds(), u"CHIP_B"_s), u"12,5"_s);
    // Without last year's table the current one stays, ticked.
    QFile::remove(old + u"/Borg.dbf"_s);
    // The cover's structure returns 0 when last year's table is missing, but this section returns
    // 1 and keeps its row.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"KL_30"_s), u"3"_s);
}

// The same sections keyed for 2009, as the older contents keys them.
class OlderMortgageSections : public MortgageSections {
protected:
    // Google Test constructs the fixture before it calls SetUp(), so whatever is prepared there
    // for the year is prepared for 2009.
    OlderMortgageSections() { year = 2009; }
};

TEST_F(OlderMortgageSections, TheBondIssuesLayTheirOlderTemplateUnlessTheNewFormatIsForcedAndSaveTheirOwnTable)
{
    // A program folder whose older template holds a row of its own tells which template was laid.
    const QString program = tmp.filePath(u"program"_s);
    // The folders below the program folder are named as the section looks for them, and the full
    // set of templates is copied so that just the marked one differs.
    const QString templates = program + u"/db/Annual/854"_s;
    ASSERT_TRUE(QDir().mkpath(templates));
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(templates));
    {
        // The row numbered 102 is in the older template alone. After laying, one row in
        // Oblig_ip.dbf means the older template was used and none means the current one.
        auto t = dbf::Table::open(files::toPath(templates) / "Oblig_ip102.dbf", true);
        QVariantList marker(t.fields().size());
        marker[t.fieldIndex(u"NZP"_s)] = u"102"_s;
        t.appendRecord(marker);
        t.close();
    }
    // The program folder is a setting of the whole process, so it is put back after the loop,
    // before the remaining part of the test lays a real template.
    paths::setProgramFolder(program);
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        // A new section for each turn, so that the forced format of one turn can't reach the
        // other. The flag is set after read() and before the template is chosen.
        Section s(TfAOblig_ip::record());
        read(s);
        s.context().selection.ForceNewFormat = forced;
        ASSERT_TRUE(s.CopyEmptyTableRik(QString(), report, 1));
        const QJsonArray laid = support::dbfreadRows(report + u"/Oblig_ip.dbf"_s);
        // Not forced gives the marker's row, forced gives an empty table. Both are laid under the
        // name Oblig_ip, so the name of the file doesn't tell them apart.
        ASSERT_EQ(laid.size(), forced ? 0 : 1);
        // The descriptions are memos, so the memo file must be laid along with the table and under
        // the same new name.
        EXPECT_TRUE(files::existsNoCase(files::toPath(report), u"Oblig_ip.dbt"_s));
    }
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));

    // The written table reaches the result folder under its own name.
    open(TfAOblig_ip::record(), report);
    ASSERT_TRUE(section->CopyEmptyTableRik(QString(), report, 1));
    // The section was opened on the table that was there before, so it is read again to take up
    // the structure just laid.
    section->ReadFromTable();
    addRow(ds(), {{u"NZP"_s, u"1"_s}, {u"NS_OBL"_s, u"5/1/2009"_s}, {u"OPYS"_s, u"Випуск {перший}"_s}});
    ASSERT_EQ(section->WriteToTable(report, target), 1);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QJsonArray rows = support::dbfreadRows(target + u"/Oblig_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"NS_OBL"_s].toString(), u"5/1/2009"_s);
    // The braces stay in the table as typed; they are replaced when printing, not when saving.
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"Випуск {перший}"_s);
    EXPECT_FALSE(files::existsNoCase(files::toPath(target), u"Oblig_ip102.dbf"_s));
}

// The bond kinds the window offers and the printout names: up to 2008 the 1598 classifier's "10_"
// rows whatever the format, in 2009 the older classifier's rows 61 and 62 unless the new format is
// forced, and otherwise the current kinds 0610 and 0611.
TEST_F(OlderMortgageSections, TheBondKindsAreOfferedAndNamedAsTheReportsYearAndFormatHaveThem)
{
    // Each classifier also gets rows that must not be offered: 110 and 0620 here, and the ids 60
    // and 63 below. Offering a whole classifier would therefore fail.
    addClassifierRows(u"a_typ_cp1598"_s, {{u"101"_s, u"Іпотечна облігація 101"_s},
                                          {u"102"_s, u"Іпотечна облігація 102"_s},
                                          {u"110"_s, u"Іпотечний сертифікат"_s}});
    addClassifierRows(u"total_vyd_cp"_s, {{u"0610"_s, u"Звичайні"_s}, {u"0611"_s, u"Структуровані"_s},
                                          {u"0620"_s, u"Сертифікати"_s}});
    {
        // In this classifier the rows are chosen by id, but the code offered and stored is kd: the
        // row with id 61 is offered as K61 and printed as Вид 61.
        data::SqlConnection& ref = *dmAnnual().adocReference;
        for (int id = 60; id <= 63; ++id)
            ref.database().exec(u"INSERT INTO a_typ_cp (kd, nu, id) VALUES (?, ?, ?)"_s,
                                {u"K"_s + QString::number(id), u"Вид "_s + QString::number(id), id});
    }
    struct Case {
        int year;
        bool forced;
        QStringList codes;
        QString name; // what the printout names the first code by
    };
    // 2008 appears with and without the forced format to show that the flag changes nothing there,
    // while in 2009 it replaces K61 and K62 with 0610 and 0611. 2010 has the current kinds without
    // it.
    for (const Case& c : {Case{2008, false, {u"101"_s, u"102"_s}, u"Іпотечна облігація 101"_s},
                          Case{2008, true, {u"101"_s, u"102"_s}, u"Іпотечна облігація 101"_s},
                          Case{2009, false, {u"K61"_s, u"K62"_s}, u"Вид 61"_s},
                          Case{2009, true, {u"0610"_s, u"0611"_s}, u"Звичайні"_s},
                          Case{2010, false, {u"0610"_s, u"0611"_s}, u"Звичайні"_s}}) {
        SCOPED_TRACE(std::to_string(c.year) + (c.forced ? " forced" : ""));
        // Set before the section is made and read, because the choice of the kinds depends on the
        // report's year.
        year = c.year;
        auto s = std::make_unique<Section>(TfAOblig_ip::record());
        read(*s);
        s->context().selection.ForceNewFormat = c.forced;
        // Leaves the grid empty, so that the row inserted below is row 0, where the drop-down and
        // the typing look for it. first() is called each time because deleting moves the current
        // record.
        while (s->dataSet().recordCount() > 0) {
            s->dataSet().first();
            s->dataSet().deleteRecord();
        }
        inWindow(*s, okButton, [&](QWidget* w) {
            auto* grid = w->findChild<QTableView*>();
            ASSERT_NE(grid, nullptr);
            auto* model = qobject_cast<data::DataSetModel*>(grid->model());
            ASSERT_NE(model, nullptr);
            // The column is found by its field and not by a fixed position, and the assertion
            // stops before a negative column is used.
            const int kind = model->columnOfField(u"VYD_OBL"_s);
            ASSERT_GE(kind, 0);
            support::click(support::childOf<QToolButton>(w, u"nbInsert"_s));
            QStringList offered;
            // Offered codes may carry padding, so they are trimmed before the comparison; their
            // order must match too.
            for (const auto& [name, code] : support::dropDown(grid, 0, kind))
                offered << code.trimmed();
            EXPECT_EQ(offered, c.codes);
            // The code is typed into the cell, and the row is posted before the window is closed
            // so that the data set holds it afterwards.
            support::typeCell(grid, 0, kind, c.codes.first());
            support::postRow(w);
        });
        ASSERT_EQ(s->dataSet().recordCount(), 1);
        EXPECT_EQ(FieldText(s->dataSet(), u"VYD_OBL"_s).trimmed(), c.codes.first());
        // The table keeps the code, so the name in the printout has to be looked up in the same
        // classifier that the window offered.
        EXPECT_TRUE(s->PrintFile().join(u"\n"_s).contains(c.name));
    }
}

// Items 35-39 ticked in every combination, between a page before them and one after: the group's
// heading once, one landscape section holding their tables, closed once.
TEST_F(OlderMortgageSections, TheCoverItemsTickedInAnyCombinationPrintOneLandscapeSectionUnderOneHeading)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Each item's row holds a text that no other item prints, which lets the PDF show on which
    // page that item landed.
    struct Item {
        const section::SectionSpec& (*record)();
        Values row;
        QString shown; // a word of its printout
    };
    // The items stand in the order of the report, and the bits of the combinations below follow
    // this order. The figure 383.5 is looked for as 383,5, the way it is printed.
    const QList<Item> items = {
        {TfARozm_ip::record,
         {{u"NZP"_s, u"1"_s}, {u"NS_IP"_s, u"35/1/2008"_s}, {u"KOEF_IP"_s, 118.75}},
         u"35/1/2008"_s},
        {TfAZob_ip::record, {{u"NZP"_s, u"2"_s}, {u"NS_IP"_s, u"36/1/2008"_s}, {u"OPYS"_s, u"Опис"_s}}, u"36/1/2008"_s},
        {TfAZminy_ia::record, {{u"NZP"_s, u"3"_s}, {u"NS_IP"_s, u"37/1/2008"_s}, {u"ZMINY"_s, u"2"_s}}, u"37/1/2008"_s},
        {TfAStr_ip::record, {{u"GCP_IPZS"_s, 383.5}}, u"383,5"_s},
        {TfAPrava_ia::record, {{u"IA_IN_N"_s, u"Підстава-39"_s}}, u"Підстава-39"_s},
    };
    // Filled once and printed again for each combination: just the ticks change between the turns,
    // not the rows.
    std::vector<std::unique_ptr<Section>> sections;
    for (const Item& i : items)
        sections.push_back(filled(i.record(), {i.row}));

    const QString heading = u"Інформація про склад, структуру і розмір іпотечного покриття"_s;
    const QString rtfDir = tmp.filePath(u"rtf"_s);
    const QString pdfDir = tmp.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    QStringList files;
    // Each number from 1 to 31 is one combination of the five items, bit i standing for item i.
    // With 5, binary 101, the first and the third are ticked. Zero is left out, because without an
    // item there is no group.
    for (int ticks = 1; ticks < 1 << items.size(); ++ticks) {
        QStringList codes;
        for (int i = 0; i < items.size(); ++i)
            if (ticks & (1 << i))
                codes << items[i].record().itemCode;
        QString body = u"\\pard Перед-групою\\par\r\n"_s;
        for (int i = 0; i < items.size(); ++i) {
            if (!(ticks & (1 << i)))
                continue;
            // The ticks decide which item opens the group and which one closes it, so they must be
            // set before PrintFile(). The lambda holds its own copy of the codes, since the
            // section outlives this turn's list.
            sections[i]->context().isTicked = [codes](const QString& code) { return codes.contains(code); };
            body += sections[i]->PrintFile().join(u"\r\n"_s) + u"\r\n"_s;
        }
        // The next item's page is a portrait one of its own, as the overdue payments' is.
        body += u"\\sectd \\pard Після-групи\\par"_s;
        SCOPED_TRACE(codes.join(u',').toStdString());
        EXPECT_EQ(body.count(heading), 1);
        // One landscape page setup for the group, however many items share it.
        EXPECT_EQ(body.count(u"\\lndscpsxn"_s), 1);
        // Counts the section breaks without the resets written as sectd. There must be two: one
        // ending the page before the group and one ending the group. An item that closed the
        // section too early, or not at all, would change the number.
        EXPECT_EQ(body.count(QRegularExpression(u"\\\\sect(?!d)"_s)), 2);
        const QString file = rtfDir + u"/cover"_s + QString::number(ticks) + u".rtf"_s;
        support::writeFile(file, codepage::toCp1251(print::documentHead(print::QuarterlyMargins) + body + u"}"_s));
        files << file;
    }
    // All 31 documents go through one run, since starting the program for each would take far
    // longer.
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, pdfDir, files));
    for (int ticks = 1; ticks < 1 << items.size(); ++ticks) {
        SCOPED_TRACE(ticks);
        const QString pdf = pdfDir + u"/cover"_s + QString::number(ticks) + u".pdf"_s;
        // Line breaks are turned into single blanks, so that a heading wrapped in the PDF is still
        // found as one phrase.
        const QString text = support::pdfText(pdf).simplified();
        EXPECT_EQ(text.count(heading), 1) << text.toStdString();
        EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList{});
        // Portrait pages before and after the group, landscape ones under it.
        QMap<QString, double> width;
        // Keeps the width of the page, in points, for each word; for a word met more than once,
        // the last page counts.
        for (const support::PdfWord& w : support::pdfWords(pdf))
            width.insert(w.text, w.pageWidth);
        // An A4 page is about 595 points wide upright and 842 on its side, so the limits 700 and
        // 800 tell the two apart.
        EXPECT_LT(width.value(u"Перед-групою"_s), 700);
        EXPECT_LT(width.value(u"Після-групи"_s), 700);
        EXPECT_GT(width.value(u"склад,"_s), 800);
        for (int i = 0; i < items.size(); ++i) {
            if (ticks & (1 << i)) {
                // Each ticked item is checked by its own text, because the heading shows just that
                // the first page of the group is landscape.
                EXPECT_GT(width.value(items[i].shown), 800) << items[i].shown.toStdString();
            }
        }
    }
}

} // namespace
} // namespace vz::annualtest
