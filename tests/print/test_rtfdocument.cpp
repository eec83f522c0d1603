// The printout's document frame: the head with each report kind's margins, and the whole document.
#include "print/RtfDocument.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vz::print;

namespace {

// The part of the head that stays the same for each margin set; the tests append the margin words
// to it. The group opened by the first brace is still open at the end of this text, and document()
// closes it after the body. The colour table starts with an empty entry, so cyan is colour 1 and
// grey is colour 2.
const QString Head =
    u"{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman CYR;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fswiss\\fcharset204 Arial CYR;}}{\\colortbl ;\\red0\\green255\\blue255;\\red230\\green230\\blue230;}\\viewkind1\\uc1"_s;

} // namespace

TEST(RtfDocument, HeadsCarryEachReportKindsMargins)
{
    const struct {
        Margins margins;
        QString words;
    } cases[] = {
        {QuarterlyMargins, u"\\margl1400\\margr850\\margt850\\margb850"_s},
        {AnnualMargins, u"\\margl720\\margr720\\margt570\\margb570"_s},
        {PublicationMargins, u"\\margl1132\\margr566\\margt566\\margb566"_s},
        {NoticeMargins, u"\\margl850\\margr850\\margt850\\margb850"_s},
    };
    for (const auto& c : cases) {
        // The same words, ordered left, right, top, bottom, must come out of all three functions,
        // so a change to the word order shows up in each.
        EXPECT_EQ(marginWords(c.margins), c.words);
        EXPECT_EQ(documentHead(c.margins), Head + c.words);
        EXPECT_EQ(marginGroup(c.margins), u"\\viewkind1\\uc1"_s + c.words);
    }
}

TEST(RtfDocument, QuarterlyHeadAndMarginGroupAreThePrintoutsLiterals)
{
    EXPECT_EQ(vz::RtfQuarterlyHead, Head + u"\\margl1400\\margr850\\margt850\\margb850"_s);
    EXPECT_EQ(vz::RtfQuarterlyMargins, u"\\viewkind1\\uc1\\margl1400\\margr850\\margt850\\margb850"_s);
    // The head ends with the same group the margins repeat after the title page.
    EXPECT_TRUE(vz::RtfQuarterlyHead.endsWith(vz::RtfQuarterlyMargins));
}

TEST(RtfDocument, DocumentIsHeadTitleMarginsBodyAndTheClosingBrace)
{
    // The margin group is written twice, once inside the head and once between title and body.
    EXPECT_EQ(document(QuarterlyMargins, u"TITLE"_s, u"BODY"_s),
              vz::RtfQuarterlyHead + u"TITLE"_s + vz::RtfQuarterlyMargins + u"BODY}"_s);
    // An empty title and body still give the repeated margin group and the closing brace.
    EXPECT_EQ(document(AnnualMargins, QString(), QString()),
              documentHead(AnnualMargins) + marginGroup(AnnualMargins) + u"}"_s);
}
