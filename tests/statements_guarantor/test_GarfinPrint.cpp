// What every guarantor printer shares: the escaping of running text, the period, the guarantor's
// identification and codes block from the file, the composition of the general statements and
// the entry points of every kind filling their layouts exactly.
#include "statements/guarantor/GarfinPrint.h"

#include "test_garfin_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/SharedLayouts.h"
#include "print/statements/BalanceLayouts.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using vz::garfin::TGarfinPrint;

namespace vz::garfin {
namespace {

using test::grouped;
using test::table;
using test::UrosobKyiv;

class GarfinPrint : public test::GarfinFiles {};

} // namespace

// Braces and backslashes of running text cannot open a group or a control word; each
// line-break character is a paragraph of its own.
TEST(GarfinPrintText, EscapesRunningText)
{
    EXPECT_EQ(TGarfinPrint::EscapeRtf(u"a{b}c\\d\r\nнове"_s), u"a(b/c/d\\par \\par нове"_s);
}

TEST(GarfinPrintText, PeriodOfQuarterlyAndAnnualReports)
{
    TGarfinPrint print;
    print.Year = 2024;
    print.Quarter = 4;
    EXPECT_EQ(print.PeriodText(), u"4 квартал 2024 року"_s);
    print.Quarter = 0;
    EXPECT_EQ(print.PeriodText(), u"2024 рік"_s);
}

TEST_F(GarfinPrint, ReadsTheGuarantorsIdentificationFromTheDocumentElement)
{
    const xml::Element f = fin(UrosobKyiv + u"<z:Fin-bank>"_s + table(u"ISBB"_s, u"K_OZN=\"1\""_s) + u"</z:Fin-bank>"_s);
    const xml::Element root = f.parent();
    EXPECT_EQ(print.GetNodeAttribute(root, u"d_edrpou"_s), u"87654321"_s);
    EXPECT_EQ(print.GetNodeAttribute(root, u"D_KIND"_s), QString());
    EXPECT_EQ(print.GetUrosobField(root, u"e_street"_s), u"вул. Хрещатик, 1"_s);
    EXPECT_EQ(print.GetUrosobField(root, u"E_FAX"_s), QString());
    // The identification table is the file's, not one inside the statements.
    EXPECT_EQ(print.GetUrosobField(f, u"e_post"_s), QString());
    const xml::Element bare = fin(u"<z:DTSUROSOB_O/><z:Fin-bank><z:DTSISBB/></z:Fin-bank>"_s);
    EXPECT_EQ(print.GetUrosobField(bare.parent(), u"e_post"_s), QString());
}

// The codes block names the guarantor, its region, legal form and activity from the reference
// database of the report's kind, and ticks the basis of the statements.
TEST_F(GarfinPrint, FillsTheCodesBlockFromTheFileAndTheClassifiers)
{
    const QString assets = table(u"BP73_A"_s, u"DATE=\"2024-07-15T00:00:00\" KATOTTG=\"UA80000000000093317\" "
                                              "KOPFG=\"230\" KVED=\"64.19\" BP_CHISP=\"12\" FST_OZN=\"2\""_s);
    print.Year = 2024;
    print.Quarter = 2;
    const xml::Element f = fin(UrosobKyiv + u"<z:Fin-general>"_s + assets + u"</z:Fin-general>"_s,
                               u" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ &quot;Поручитель {1}&quot;\""_s);
    const QStringList values = print.CodesBlockValues(f, u"BP73_A"_s);
    EXPECT_EQ(values, QStringList({u"15.07.2024"_s, u"ТОВ \"Поручитель (1/\""_s, u"87654321"_s, u"м.Київ"_s,
                                   u"UA80000000000093317"_s, u"Акціонерне товариство"_s, u"230"_s, u" "_s,
                                   u"64.19"_s, u"12"_s, u"01001 м. Київ, вул. Хрещатик, 1"_s, u"(044) 123-45-67"_s,
                                   QString(), u"v"_s}));
    // Exactly the layout's count.
    QStringList head;
    print::LayoutQFinzvit73BalanceHead(head);
    EXPECT_FALSE(layout::fill(head, QVariantList(values.begin(), values.end())).contains(u"%s"_s));

    // The annual report names them from the annual module's reference; nothing known gives blanks.
    print.Quarter = 0;
    const xml::Element none = fin(u"<z:Fin-general>"_s + table(u"BP73K_A"_s, u"FST_OZN=\"1\""_s) + u"</z:Fin-general>"_s);
    EXPECT_EQ(print.CodesBlockValues(none, u"BP73K_A"_s),
              QStringList({QString(), u"ТОВ Поручитель"_s, u"87654321"_s, u" "_s, QString(), u" "_s, QString(), u" "_s, QString(),
                           QString(), u" "_s, QString(), u"v"_s, QString()}));
}

TEST_F(GarfinPrint, NamesARegionWithOblastExceptTheCitiesOfSpecialStatus)
{
    const struct {
        const char* code;
        QString name;
    } cases[] = {
        {"01000", u"Автономна Республіка Крим"_s},
        {"80000", u"м.Київ"_s},
        {"85000", u"м.Севастополь"_s},
        {"UA01000000000013043", u"Автономна Республіка Крим"_s},
        {"UA80000000000093317", u"м.Київ"_s},
        {"UA85000000000065278", u"м.Севастополь"_s},
        {"UA05000000000010236", u"Вінницька обл."_s},
        {"UA99999999999999999", u" "_s},
        {"", u" "_s},
    };
    for (const int quarter : {0, 3}) {
        print.Quarter = quarter;
        for (const auto& c : cases) {
            const xml::Element f = fin(u"<z:DTSUROSOB_O><z:row E_OBL=\""_s + QString::fromLatin1(c.code)
                                       + u"\"/></z:DTSUROSOB_O><z:Fin-general>"_s + table(u"BP73_A"_s, QString())
                                       + u"</z:Fin-general>"_s);
            EXPECT_EQ(print.CodesBlockValues(f, u"BP73_A"_s).value(3), c.name) << c.code << " quarter " << quarter;
        }
    }
}

// Each set prints when its assets table has a row, with the transition pair when its fill_00 is
// "1" or a line of its balance holds a value at the transition date, its results, and its flows and equity when their tables have rows; the first line opens a
// section; the individual set's notes follow on a section of their own.
TEST_F(GarfinPrint, ComposesTheGeneralStatementsOfBothSetsAndTheNotes)
{
    using Printer = std::function<QStringList(const TGarfinPrint&, const xml::Element&)>;
    const auto part = [](QStringList (TGarfinPrint::*member)(const xml::Element&, bool) const, bool k) -> Printer {
        return [member, k](const TGarfinPrint& p, const xml::Element& f) { return (p.*member)(f, k); };
    };
    const Printer A = part(&TGarfinPrint::PrintBalanceAssets, false), L = part(&TGarfinPrint::PrintBalanceLiab, false),
                  AT = part(&TGarfinPrint::PrintBalanceAssetsTransition, false),
                  LT = part(&TGarfinPrint::PrintBalanceLiabTransition, false),
                  R = part(&TGarfinPrint::PrintResults, false), D = part(&TGarfinPrint::PrintCashFlowDirect, false),
                  I = part(&TGarfinPrint::PrintCashFlowIndirect, false), E = part(&TGarfinPrint::PrintEquity, false),
                  KA = part(&TGarfinPrint::PrintBalanceAssets, true), KL = part(&TGarfinPrint::PrintBalanceLiab, true),
                  KAT = part(&TGarfinPrint::PrintBalanceAssetsTransition, true),
                  KLT = part(&TGarfinPrint::PrintBalanceLiabTransition, true),
                  KR = part(&TGarfinPrint::PrintResults, true), KD = part(&TGarfinPrint::PrintCashFlowDirect, true),
                  KI = part(&TGarfinPrint::PrintCashFlowIndirect, true), KE = part(&TGarfinPrint::PrintEquity, true);
    const QString empty = u"<z:DTSBP73_A/><z:DTSBP73K_A/><z:DTSRK73_1/><z:DTSVK73K/>"_s;
    const struct {
        const char* name;
        QString tables;
        QList<Printer> parts;
    } cases[] = {
        {"individual set with its direct flows and equity",
         table(u"BP73_A"_s, u"FILL_00=\"0\""_s) + table(u"RK73_1"_s, u"RK1000_03=\"1\""_s) + table(u"VK73"_s, QString())
             + u"<z:DTSRK73_2/><z:DTSBP73K_A/>"_s,
         {A, L, R, D, E}},
        {"individual set with the transition column, consolidated one plain with its indirect flows",
         table(u"BP73_A"_s, u"FILL_00=\"1\""_s) + table(u"BP73K_A"_s, QString()) + table(u"RK73K_2"_s, QString())
             + u"<z:DTSRK73_1/>"_s,
         {AT, LT, R, KA, KL, KR, KI}},
        {"consolidated set alone with the transition column and all its statements",
         u"<z:DTSBP73_A/>"_s + table(u"BP73K_A"_s, u"FILL_00=\"1\""_s) + table(u"RK73K_1"_s, QString())
             + table(u"RK73K_2"_s, QString()) + table(u"VK73K"_s, QString()) + table(u"RK73_1"_s, QString()),
         {KAT, KLT, KR, KD, KI, KE}},
        // This program's own Report.xml writes no FILL_00: a value in the column tells it.
        {"individual set without FILL_00 whose assets hold a transition value",
         table(u"BP73_A"_s, u"BP1000_00=\"12.5\" BP1000_03=\"1\""_s) + u"<z:DTSBP73K_A/>"_s,
         {AT, LT, R}},
        {"consolidated set without FILL_00 whose liabilities hold a transition value",
         u"<z:DTSBP73_A/>"_s + table(u"BP73K_A"_s, u"BP1000_03=\"1\""_s) + table(u"BP73K_P"_s, u"BP1400_00=\"0\""_s),
         {KAT, KLT, KR}},
        {"blank transition values and FILL_00 of 0 keep the plain balance",
         table(u"BP73_A"_s, u"FILL_00=\"0\" BP1000_00=\" \" DATE_00=\"2012-01-01\""_s) + u"<z:DTSBP73K_A/>"_s,
         {A, L, R}},
        {"no assets row: statements of the set are not printed",
         empty + table(u"RK73_2"_s, QString()) + u"<z:DTSIFRSPRIM/>"_s,
         {}},
    };
    for (const auto& c : cases) {
        const xml::Element f = fin(u"<z:Fin-general>"_s + c.tables + u"</z:Fin-general>"_s);
        QStringList expected;
        for (const Printer& p : c.parts)
            expected << p(print, f);
        if (!expected.isEmpty())
            expected.first().prepend(u"\\sect"_s);
        EXPECT_EQ(print.PrintFinGeneral(f), expected) << c.name;
    }

    // The notes: the main text and each further text that is more than blanks, escaped.
    const QString notes = table(u"IFRSPRIM"_s, u"PRIM_OSN=\"Основний {текст}\" PRIM_D1=\"Перше\" PRIM_D2=\"  \" "
                                               "PRIM_D3=\" Третє&#13;&#10;рядок\""_s);
    const QStringList alone = print.PrintFinGeneral(fin(u"<z:Fin-general>"_s + empty + notes + u"</z:Fin-general>"_s));
    ASSERT_EQ(alone.size(), 3);
    EXPECT_TRUE(alone[0].startsWith(u"\\sect\\pard"_s)) << alone[0].toStdString();
    EXPECT_TRUE(alone[0].contains(
        u"Примітки до фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s));
    EXPECT_EQ(alone[1], u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 Основний (текст/\\par Перше\\par  Третє\\par "
                        "\\par рядок\\par"_s);
    // After the statements of a set.
    const xml::Element both = fin(u"<z:Fin-general>"_s + table(u"BP73_A"_s, QString()) + notes + u"</z:Fin-general>"_s);
    QStringList expected = A(print, both) + L(print, both) + R(print, both);
    expected.first().prepend(u"\\sect"_s);
    EXPECT_EQ(print.PrintFinGeneral(both), expected + alone);
    // A main text of blanks suppresses the notes, whatever the others hold.
    EXPECT_TRUE(print.PrintFinGeneral(fin(u"<z:Fin-general>"_s + empty
                                          + table(u"IFRSPRIM"_s, u"PRIM_OSN=\"   \" PRIM_D1=\"Перше\""_s)
                                          + u"</z:Fin-general>"_s))
                    .isEmpty());
}

TEST_F(GarfinPrint, PrintsNothingForAFileOfNoKnownKind)
{
    EXPECT_TRUE(print.PrintFinOfKind(QString(), xml::Element()).isEmpty());
    EXPECT_TRUE(print.PrintFinOfKind(u"Fin-empty"_s, fin(u"<z:Fin-bank><z:DTSISBB/></z:Fin-bank>"_s)).isEmpty());
}

// Every entry point fills its layouts with exactly their count of values (a count that differs
// is refused) and leaves no placeholder, on an empty file as on a filled one.
TEST_F(GarfinPrint, EveryEntryPointFillsItsLayoutsExactly)
{
    const struct {
        const char* kind;
        QStringList (TGarfinPrint::*entry)(const xml::Element&) const;
        QString filled;
    } cases[] = {
        {"Fin-general", &TGarfinPrint::PrintFinGeneral,
         table(u"BP73_A"_s, u"BP1000_03=\"5\""_s) + table(u"IFRSPRIM"_s, u"PRIM_OSN=\"Текст\""_s)},
        {"Fin-small", &TGarfinPrint::PrintFinSmall,
         table(u"BM48"_s, u"BM1000_03=\"5\" PRIM=\"%s\""_s) + table(u"FM48"_s, u"FM2000_03=\"1\""_s)},
        {"Fin-smallsimple", &TGarfinPrint::PrintFinSmallSimple,
         table(u"BMS48"_s, u"BM1010_03=\"5\""_s) + table(u"FMS48"_s, u"FM2000_03=\"1\""_s)},
        {"Fin-bank", &TGarfinPrint::PrintFinBank,
         table(u"ISBB"_s, u"BB1000_03=\"5\""_s) + table(u"ISFB"_s, u"FB1000_03=\"1\""_s)
             + table(u"ISPRYM"_s, u"NN=\"1\" PRYM=\"Текст\""_s)},
    };
    for (const int quarter : {0, 2}) {
        print.Year = 2024;
        print.Quarter = quarter;
        for (const auto& c : cases) {
            const QString element = QString::fromLatin1(c.kind);
            for (const QString& tables : {u"<z:DTSNONE/>"_s, c.filled}) {
                const xml::Element f = fin(UrosobKyiv + u"<z:"_s + element + u'>' + tables + u"</z:"_s + element + u'>');
                ASSERT_FALSE(f.isNull()) << c.kind;
                const QString text = (print.*c.entry)(f).join(u"\r\n"_s);
                // The one "%s" a filled file may bring is its own note's text.
                EXPECT_EQ(text.count(u"%s"_s), tables.count(u"%s"_s)) << c.kind << " quarter " << quarter;
                // The kind the wrapper tells chooses the same entry point.
                EXPECT_EQ(print.PrintFinOfKind(print.wrapper().GetFinType(*docs.back()), f).join(u"\r\n"_s), text);
            }
        }
    }
}

} // namespace vz::garfin
