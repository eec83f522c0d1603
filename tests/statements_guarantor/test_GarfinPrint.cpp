#include "statements/guarantor/GarfinPrint.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vz::garfin::TGarfinPrint;

// Braces and backslashes of running text cannot open a group or a control word; each
// line-break character is a paragraph of its own.
TEST(GarfinPrint, EscapesRunningText)
{
    EXPECT_EQ(TGarfinPrint::EscapeRtf(u"a{b}c\\d\r\nнове"_s), u"a(b/c/d\\par \\par нове"_s);
}

TEST(GarfinPrint, PeriodOfQuarterlyAndAnnualReports)
{
    TGarfinPrint print;
    print.Year = 2024;
    print.Quarter = 4;
    EXPECT_EQ(print.PeriodText(), u"4 квартал 2024 року"_s);
    print.Quarter = 0;
    EXPECT_EQ(print.PeriodText(), u"2024 рік"_s);
}
