// The printout of a quarterly report as a user gets it from the contents window: the ticked grid
// entries typed into, "Переглянути текстовий звіт" pressed, the RTF converted by LibreOffice. The
// securities items print as one landscape section opened once by the group heading, every ticked
// entry shows its typed values in contents order, and a value holding braces or a backslash prints
// as text.

#include "test_road_entries_support.h"

#include "framework/sections/RtfText.h"
#include "platform/Codepage.h"
#include "support/Tools.h"

namespace vz {
namespace {

using namespace roadtest;

const QString Reserved = u"Опис {у дужках} \\ кiнець"_s;

// In contents order: other sections' entries go in their place.
const QList<PrintedEntry>& printedEntries()
{
    static const QList<PrintedEntry> e{
        {{3,
          u"TfQPerson_p854"_s,
          u"Button1"_s,
          {{u"Голова правлiння"_s, u"Петренко Петро"_s, u"1970"_s, u"вища"_s, u"25"_s, u"ТОВ Мрiя"_s, u"11223344"_s}},
          {{u"PO_POSAD"_s, u"директор"_s}, {u"OPYS"_s, u"Обраний {2020}"_s}}},
         {u"Голова правлiння"_s, u"Петренко Петро"_s, u"ТОВ Мрiя, 11223344, директор"_s, TextToRtf(u"Обраний {2020}"_s)}},
        {{10,
          u"TfQOblig"_s,
          u"Button1"_s,
          {{u"01.02.2024"_s, u"5/2/2024"_s, u"НКЦПФР"_s, u"UA1234567890"_s, u"відсоткові"_s, u"1000"_s, u"500"_s,
            QString(), u"500000"_s, u"15"_s, u"щокварталу"_s, u"18750"_s, u"01.02.2027"_s}},
          {{u"OPYS"_s, u"Купони щокварталу"_s}}},
         {u"НКЦПФР"_s, u"500000"_s, u"18750"_s, u"Купони щокварталу"_s}},
        {{12,
          u"TfQPohid_cp72"_s,
          u"Button1"_s,
          {{u"15.03.2023"_s, u"7/1/2023"_s, u"UA4000123456"_s, QString(), u"2120711"_s, u"A-1"_s, QString(), QString(),
            QString(), u"1000"_s, u"250000"_s}},
          {{u"kl_opc"_s, u"Базовий актив валюта"_s}, {u"OPYS"_s, Reserved}}},
         {u"7/1/2023"_s, u"A-1"_s, u"250000"_s, u"Базовий актив"_s, TextToRtf(Reserved)}},
        {{13,
          u"TfQStv_uo"_s,
          u"Button1"_s,
          {{u"ТОВ Перше"_s, u"Товариство з обмеженою відповідальністю"_s, u"01234567"_s, u"Київ"_s}},
          {{u"OPYS"_s, u"Частка 25%"_s}}},
         {u"ТОВ Перше"_s, u"01234567"_s, u"Київ"_s, u"Частка 25%"_s}},
        {{17,
          u"TfQVshqty854"_s,
          u"Button1"_s,
          {{u"01.02.2024"_s, u"НКЦПФР"_s, u"Акція проста бездокументарна іменна"_s, u"UA4000123456"_s,
            u"Господарський суд"_s, u"до 01.02.2026"_s}},
          {{u"LIMSUBJ"_s, u"Заборона продажу"_s}}},
         {u"01.02.2024"_s, u"Заборона продажу"_s, u"до 01.02.2026"_s}},
    };
    return e;
}

class PrintRoad : public EntriesRoad {};

TEST_F(PrintRoad, TheTickedSectionsPrintTheirTypedValuesInContentsOrderUnderOneSecuritiesHeading)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString rtf = printReport(printedEntries());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(rtf.isEmpty());
    const QString source = codepage::fromCp1251(support::fileBytes(rtf));

    // One group heading, opening a landscape section.
    const QString heading = u"VII. Відомості про цінні папери емітента"_s;
    ASSERT_EQ(source.count(heading), 1);
    const QString before = source.left(source.indexOf(heading));
    EXPECT_TRUE(before.right(120).contains(u"\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s))
        << before.right(120).toStdString();

    const QString text = printedText(rtf, root.path());
    ASSERT_EQ(text.count(heading), 1);
    expectPrinted(text, printedEntries());
    // The securities items stand under their group heading.
    EXPECT_LT(text.indexOf(heading), text.indexOf(u"Купони щокварталу"_s));
    EXPECT_GT(text.indexOf(heading), text.indexOf(u"Петренко Петро"_s));
    // The reserved characters never reach the page as RTF: the value shows as its escaped text.
    EXPECT_FALSE(text.contains(u"{у дужках}"_s));
}

} // namespace
} // namespace vz
