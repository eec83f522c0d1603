// The dividend policy, the dividends and the links to internal documents as a user meets them:
// typed into their windows, saved, written to Report.xml and opened again after a rebuild; the
// dividends' older table upgraded, last year's results carried into this year's figures, only this
// year's figures and the payments by way printed; the links never carried over, their move
// buttons following the rows.
#include "annual/current/partfour/uADyvidend854.h"
#include "annual/current/partfour/uADyvidend_p.h"
#include "annual/current/partfour/uALinkvd.h"

#include "test_annual_section_support.h"

#include "framework/sections/RtfText.h"
#include "support/Files.h"

#include <QComboBox>
#include <QLineEdit>

namespace vz {
namespace {

using namespace annualtest;

using DividendSections = AnnualSectionTest;

// Types text into the line edit named box under w. The ASSERT leaves only this helper: a missing
// box is recorded as a failure, but the caller's next line still runs.
void typeIn(QWidget* w, const QString& box, const QString& text)
{
    auto* edit = support::childOf<QLineEdit>(w, box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    edit->setFocus();
    support::typeText(edit, text);
}

// Follows one choice through three forms: the word "ні" in the combo box and the printout, the
// code "2" in Report.xml, and the word again once the section has been read back.
TEST_F(DividendSections, ThePolicyChosenInItsWindowComesBackFromReportXmlAndIsCheckedForTheAnswer)
{
    open(TfADyvidend_p::record(), report);
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // An untouched policy gives an empty line, the header and a single finding. The number box,
    // NUMR_DP, is empty too but is not asked for here.
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u""_s, u"IV.3. Дивідендна політика:"_s,
                           u"   Не заповнене поле \"Наявність затвердженого внутрішнього документу, який визначає "
                           u"дивідендну політику\""_s}));
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        auto* box = support::childOf<QComboBox>(w, u"DOC_DP"_s);
        ASSERT_NE(box, nullptr);
        // findText gives -1 for a text the box lacks, which would clear the choice, so a renamed
        // answer shows up in the check below.
        box->setCurrentIndex(box->findText(u"ні"_s));
        // Braces delimit groups in RTF, so this number tests both sides: the printout must hold it
        // as TextToRtf escapes it, Report.xml must hold it as typed.
        typeIn(w, u"NUMR_DP"_s, u"7/{2024}"_s);
    });
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(u"ні"_s));
    EXPECT_TRUE(printed.contains(TextToRtf(u"7/{2024}"_s)));
    save(*section);
    const auto written = xmlRows(u"z:DTSDYVIDEND_P"_s);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].value(u"DOC_DP"_s), u"2"_s);
    EXPECT_EQ(written[0].value(u"NUMR_DP"_s), u"7/{2024}"_s);
    // From here on the values can only come from Report.xml, so the window shows whether code "2"
    // is turned back into its word.
    reopenFromReportXml(TfADyvidend_p::record());
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        EXPECT_EQ(support::childOf<QComboBox>(w, u"DOC_DP"_s)->currentText(), u"ні"_s);
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"NUMR_DP"_s)->text(), u"7/{2024}"_s);
    });
}

// The section works on two data sets: ds() holds the single row of dividends and dataSet(1) the
// payments. Each has its own element in Report.xml, and both must survive the same save and
// reopening.
TEST_F(DividendSections, TheDividendsTypedInTheirBoxesAndThePaymentsComeBackFromReportXmlAsTwoElements)
{
    open(TfADyvidend854::record(), report);
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        EXPECT_NE(w->findChild<QWidget*>(u"sbHelp"_s), nullptr);
        typeIn(w, u"NAR_SPZ"_s, u"1000"_s);
        typeIn(w, u"NAR_SPP"_s, u"2500"_s);
    });
    addRow(section->dataSet(1), {{u"PAYDT"_s, QDate(2024, 6, 3)}, {u"PAYPER"_s, u"1"_s}, {u"SHTYPE"_s, u"1"_s},
                                 {u"PAYWAY"_s, u"1"_s}, {u"PAYVAL"_s, 1250.5}});
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
    // A passing check still writes two lines, the header and one after it, so the count is 2 and
    // not 0.
    EXPECT_EQ(wrongs.lines().size(), 2); // no empty line before the header
    save(*section);
    EXPECT_EQ(tableRows(target + u"/Dyvidpay.dbf"_s).size(), 1);
    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    QStringList elements;
    for (const xml::Element& e : doc.documentElement().children())
        elements << e.qualifiedName();
    // The whole list is compared, so the dividends must come before the payments and nothing else
    // may stand under the root.
    EXPECT_EQ(elements, (QStringList{u"z:DTSDYVIDEND"_s, u"z:DTSDYVIDPAY"_s}));
    const auto dividends = xmlRows(u"z:DTSDYVIDEND"_s);
    ASSERT_EQ(dividends.size(), 1);
    EXPECT_EQ(dividends[0].value(u"NAR_SPZ"_s).toDouble(), 1000.0);
    EXPECT_EQ(xmlRows(u"z:DTSDYVIDPAY"_s).value(0).value(u"PAYVAL"_s).toDouble(), 1250.5);
    reopenFromReportXml(TfADyvidend854::record());
    EXPECT_EQ(FieldText(ds(), u"NAR_SPP"_s).toDouble(), 2500.0);
    EXPECT_EQ(section->dataSet(1).recordCount(), 1);
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        EXPECT_EQ(support::childOf<QLineEdit>(w, u"NAR_SPZ"_s)->text().toDouble(), 1000.0);
    });

    // Every payment's five fields are required, in order; an empty payments table passes.
    addRow(section->dataSet(1), {{u"PAYWAY"_s, u"0"_s}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // mid(1) drops the header. The complete payment added earlier yields no finding, so these four
    // lines all belong to the new row.
    EXPECT_EQ(wrongs.lines().mid(1),
              (QStringList{u"   Не заповнене поле \"Дата перерахування/відправлення дивідендів\""_s,
                           u"   Не заповнене поле \"Період, до якого належить дата перерахування/відправлення "
                           u"дивідендів\""_s,
                           u"   Не заповнене поле \"Тип акцій, яких стосується сума перерахованих/відправлених "
                           u"дивідендів на відповідну дату\""_s,
                           u"   Не заповнене поле \"Сума перерахованих/відправлених дивідендів на відповідну дату\""_s}));
}

TEST_F(DividendSections, OnlyThisYearsFiguresPrintAndThePaymentsByWayWithAnEmptyLineBetween)
{
    // NAR_SPZ gets 777777 because no other value here contains "777". Searching for those three
    // digits finds the figure whether it is printed grouped or not.
    section = filled(TfADyvidend854::record(),
                     {{{u"NAR_SPZ"_s, 777777}, {u"NAR_SPP"_s, 1234567.5}, {u"DPW_PP"_s, u"Через {банк}"_s},
                       {u"OPYS"_s, u"Опис \\ дивідендів"_s}}});
    const auto pay = [&](QDate date, const QString& period, const QString& type, const QString& way, double value) {
        addRow(section->dataSet(1), {{u"PAYDT"_s, date}, {u"PAYPER"_s, period}, {u"SHTYPE"_s, type},
                                     {u"PAYWAY"_s, way}, {u"PAYVAL"_s, value}});
    };
    // Two payments go by way 1 and one each by ways 2, 3 and 0. The amounts all differ, so each
    // can be looked for in the printout by its number alone.
    pay(QDate(2024, 6, 3), u"1"_s, u"1"_s, u"1"_s, 100);
    pay(QDate(2024, 7, 4), u"1"_s, u"1"_s, u"1"_s, 200.25);
    pay(QDate(2024, 8, 5), u"2"_s, u"2"_s, u"2"_s, 300);
    pay(QDate(2024, 9, 6), u"1"_s, u"1"_s, u"3"_s, 444);
    pay(QDate(2024, 9, 7), u"1"_s, u"1"_s, u"0"_s, 555);
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_FALSE(printed.contains(u"777"_s));
    EXPECT_TRUE(printed.contains(TextToRtf(u"Через {банк}"_s)));
    EXPECT_TRUE(printed.contains(TextToRtf(u"Опис \\ дивідендів"_s)));
    // The two payments of way 1 stand in date order with \par\par between them, which leaves one
    // empty line. The search stops at "200", so it says nothing about how the .25 is printed.
    EXPECT_TRUE(printed.contains(u"03.06.2024, 100\\par\\par 04.07.2024, 200"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"05.08.2024, 300"_s));
    // Ways 3 and 0 are left out of the printout, yet the check below accepts the section with all
    // five payments in it.
    EXPECT_FALSE(printed.contains(u"444"_s));
    EXPECT_FALSE(printed.contains(u"555"_s));
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
}

// Three earlier tables are tried in turn: one of the current shape, one of the older shape and one
// without rows. LoadOldTable returns 1 when it brought something and 0 when it did not.
TEST_F(DividendSections, LastYearsResultsBecomeThisYearsFiguresAndThePaymentsStartEmpty)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    // The modules must point at last year's folder while its section is filled and written, and
    // back at the report's folder before this year's section is made.
    pointModules(old);
    {
        // NAR_SPZ and NAR_SPP get different amounts, 1000 and 5, so the test can tell which of
        // them is carried. The inner scope ends this section before the modules point elsewhere.
        auto s = filled(TfADyvidend854::record(),
                        {{{u"NAR_SPZ"_s, 1000}, {u"NAR_SPP"_s, 5}, {u"DPW_PZ"_s, u"Через депозитарну систему"_s},
                          {u"DSP_APRZ"_s, QDate(2023, 4, 1)}}});
        addRow(s->dataSet(1), {{u"PAYVAL"_s, 10}});
        ASSERT_EQ(s->WriteToTable(old, target), 1);
    }
    pointModules(report);
    // This year's section starts with a description and a payment of its own, to show that a
    // successful carry-over clears both.
    section = filled(TfADyvidend854::record(), {{{u"OPYS"_s, u"Поточний"_s}}});
    addRow(section->dataSet(1), {{u"PAYVAL"_s, 99}});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().recordCount(), 1);
    // Last year's NAR_SPZ, 1000, lands in NAR_SPP and last year's own 5 is dropped. DPW_PZ and
    // DSP_APRZ move to DPW_PP and DSP_APRP in the same way, while NAR_SPZ starts empty.
    EXPECT_EQ(FieldText(ds(), u"NAR_SPP"_s).toDouble(), 1000.0);
    EXPECT_EQ(FieldText(ds(), u"NAR_SPZ"_s), QString());
    EXPECT_EQ(FieldText(ds(), u"DPW_PP"_s), u"Через депозитарну систему"_s);
    EXPECT_EQ(FieldText(ds(), u"DSP_APRP"_s), u"01.04.2023"_s);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), QString());
    EXPECT_EQ(section->dataSet(1).recordCount(), 0);

    // An earlier table of the older shape gives its amounts and list dates only.
    layTable(old, u"Dyvidend"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NAR_SPZ"_s, 'N', 15, 2},
              {u"DSP_APZ"_s, 'D', 8, 0}, {u"OPYS"_s, 'M', 10, 0}},
             {{Code, 2023, 300, QDate(2023, 5, 1), u"Старий"_s}});
    pointModules(report);
    section = filled(TfADyvidend854::record(), {});
    // DSP_APZ arrives in DSP_APP as the amount does in NAR_SPP. DPP_APP stays empty, since the
    // older table has no column to fill it from.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"NAR_SPP"_s).toDouble(), 300.0);
    EXPECT_EQ(FieldText(ds(), u"DSP_APP"_s), u"01.05.2023"_s);
    EXPECT_EQ(FieldText(ds(), u"DPP_APP"_s), QString());

    // An empty earlier table changes nothing.
    layTable(old, u"Dyvidend"_s, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"NAR_SPZ"_s, 'N', 15, 2}}, {});
    pointModules(report);
    section = filled(TfADyvidend854::record(), {{{u"NAR_SPP"_s, 42}}});
    addRow(section->dataSet(1), {{u"PAYVAL"_s, 7}});
    // The 42 and the payment of 7 survive: this year's data is cleared only when there is an
    // earlier row to replace it.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(FieldText(ds(), u"NAR_SPP"_s).toDouble(), 42.0);
    EXPECT_EQ(section->dataSet(1).recordCount(), 1);
}

// Here the older table lies in the report's own folder, so opening the section upgrades it in
// place; no carry-over from last year is involved.
TEST_F(DividendSections, AnOlderDividendsTableIsUpgradedKeepingItsSharedFields)
{
    layTable(report, u"Dyvidend"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NAR_SPZ"_s, 'N', 15, 2},
              {u"NAR_SPP"_s, 'N', 15, 2}, {u"DSP_APZ"_s, 'D', 8, 0}, {u"OPYS"_s, 'M', 10, 0}},
             {{Code, 2024, 1000, 250, QDate(2024, 3, 1), u"Опис"_s}});
    pointModules(report);
    open(TfADyvidend854::record(), report);
    // The table laid above has no DPW_PP, so finding it shows that the open data set already has
    // the new structure.
    EXPECT_TRUE(ds().findField(u"DPW_PP"_s).has_value());
    EXPECT_EQ(FieldText(ds(), u"NAR_SPZ"_s).toDouble(), 1000.0);
    EXPECT_EQ(FieldText(ds(), u"NAR_SPP"_s).toDouble(), 250.0);
    EXPECT_EQ(FieldText(ds(), u"DSP_APZ"_s), u"01.03.2024"_s);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Опис"_s);
    // The older table has a memo field and therefore a .dbt beside its .dbf. Neither may be left
    // behind under the aside name once the upgrade is done.
    for (const QString& aside : {u"_Dyviden.dbf"_s, u"_Dyviden.dbt"_s})
        EXPECT_FALSE(files::existsNoCase(files::toPath(report), aside)) << aside.toStdString();
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    // dbfread looks at the file on disk, which shows that the new fields were written there and
    // not just added to the open data set.
    const QStringList fields = support::dbfreadFields(report + u"/Dyvidend.dbf"_s);
    EXPECT_TRUE(fields.contains(u"DPW_PP"_s));
    EXPECT_TRUE(fields.contains(u"DPP_APRZ"_s));
}

TEST_F(DividendSections, TheLinksMoveButtonsFollowTheRowsAndTheLinksNeverComeOver)
{
    open(TfALinkvd::record(), report);
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // Unlike the dividends' payments, an empty table of links does not pass the check.
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u""_s,
                           u"IV.5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи:"_s,
                           u"   Таблиця не заповнена"_s}));
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        auto* up = w->findChild<QToolButton*>(u"btnUp"_s);
        auto* down = w->findChild<QToolButton*>(u"btnDown"_s);
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        // With no rows there is nothing to move, so both buttons start disabled; typing the first
        // row enables both.
        EXPECT_FALSE(up->isEnabled());
        EXPECT_FALSE(down->isEnabled());
        support::typeRow(w, {u"1"_s, u"Статут"_s});
        EXPECT_TRUE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
    });
    // typed keeps what the grid showed after typing. The same columns are compared with it after
    // reopening, so the test need not spell out how the grid displays them.
    const QStringList typed = typeInto({{{u"2"_s, u"Положення {про раду}"_s},
                                         {{u"OPYS_VD"_s, u"Порядок роботи"_s}, {u"URL_VD"_s, u"https://x.ua/r"_s}}}},
                                       {u"OPYS_VD"_s, u"URL_VD"_s});
    save(*section);
    EXPECT_EQ(tableRows(target + u"/Linkvd.dbf"_s).size(), 2);
    EXPECT_EQ(xmlRows(u"z:DTSLINKVD"_s).size(), 2);
    reopenFromReportXml(TfALinkvd::record());
    EXPECT_EQ(shownNow({u"OPYS_VD"_s, u"URL_VD"_s}), typed);
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(TextToRtf(u"Положення {про раду}"_s)));

    // Last year's links stay there.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    pointModules(old);
    {
        auto s = filled(TfALinkvd::record(), {{{u"NZP"_s, u"1"_s}, {u"NAME_VD"_s, u"Старий"_s}}});
        ASSERT_EQ(s->WriteToTable(old, target), 1);
    }
    pointModules(report);
    section = filled(TfALinkvd::record(), {});
    // The count is compared with its own earlier value, not with a fixed number. It also covers an
    // empty table, where the loop below would have no row to test.
    const int before = ds().recordCount();
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), before);
    ForEachRow(ds(), [&] { EXPECT_NE(FieldText(ds(), u"NAME_VD"_s), u"Старий"_s); });
}

} // namespace
} // namespace vz
