// The format checks of section fields.

#include "framework/sections/Validators.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vz;

namespace {

struct TextCase {
    const char* text;
    bool ok;
};

const TextCase kIsin[] = {
    {"UA4000012345", true},  {"UA400001234A", true},  {"USABCDEFGHIJ", true},
    {"ua4000012345", false}, {"U14000012345", false}, {"UA400001234", false},
    {"UA40000123456", false}, {"UA40000-2345", false}, {"", false},
    {"UА4000012345", false}, // Cyrillic А
};

TEST(IsIsin, TakesTwoLatinCapitalsAndTenDigitsOrCapitals)
{
    for (const TextCase& c : kIsin)
        EXPECT_EQ(IsIsin(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST(YesNoText, WordsTheFlagCodes)
{
    EXPECT_EQ(YesNoText(u"1"_s), u"так"_s);
    EXPECT_EQ(YesNoText(u"2"_s), u"ні"_s);
    for (const QString& other : {u""_s, u"0"_s, u"3"_s, u" 1"_s, u"так"_s})
        EXPECT_EQ(YesNoText(other), QString()) << other.toStdString();
}

const TextCase kNumberLists[] = {
    {"1.5,2.25", true},
    {"1.5,2.25,", false},   // trailing comma
    {"1,5", true},          // a comma between digits: two items
    {"", true},
    {"1 2\t3", true},       // blanks separate too
    {"1,,2", true},
    {",1", true},
    {"-1.5e3,+.5,7.", true},
    {"1.5;2", false},
    {"1,5a", false},
    {"1 000", true},        // two items
    {"1.2.3", false},
    {"abc", false},
};

TEST(CheckNumberList, TakesNumbersWithDecimalPointsSeparatedByCommasOrBlanks)
{
    for (const TextCase& c : kNumberLists)
        EXPECT_EQ(CheckNumberList(QString::fromUtf8(c.text)), c.ok) << c.text;
}

const TextCase kAdditionalItems[] = {
    {"Інші активи:100.5,200;", true},
    {"Інші активи:100.5,200", false},         // no final ";"
    {"Інші активи:100.5;", false},            // one number after ":"
    {"Інші активи 1:1,2;Інші 2:3.5,4.25,9;", true},
    {";", true},                              // no item at all
    {"", false},
    {"без двокрапки;", false},
    {"Рядок:1,2,x;", true},                   // only the first two numbers count
    {"Рядок:x,2;", false},
    {"Рядок:1,2 3;", false},                  // a blank becomes "_": "2_3" is no number
    {"Рядок\\t:1,2;", true},                  // backslash-t is taken for a blank
    {"a:b:1,2;", false},                      // the second part is "b"
    {"a:1,2:x;", true},
};

TEST(CheckAdditionalItems, TakesDescriptionsWithTwoNumbersEachClosedBySemicolon)
{
    for (const TextCase& c : kAdditionalItems)
        EXPECT_EQ(CheckAdditionalItems(QString::fromUtf8(c.text)), c.ok) << c.text;
}

const TextCase kAdditionalItemsVK[] = {
    {"Стаття:1,2,3,4,5,6,7,8,9;", true},
    {"Стаття:1,2,3,4,5,6,7,8;", false},       // eight parts are not enough
    {"Стаття:1,2,3,4,5,6,7,8,9", false},      // no final ";"
    {"Стаття:1,,3,4,5,6,7,8,9.5;", true},     // empty parts count and need no number
    {"Стаття:1,2,3,4,5,6,7,8,x;", false},
    {"А:1,2,3,4,5,6,7,8,9;Б:0,0,0,0,0,0,0,0,0,0;", true},
    {";", true},
};

TEST(CheckAdditionalItemsVK, TakesMoreThanEightNumbersPerItem)
{
    for (const TextCase& c : kAdditionalItemsVK)
        EXPECT_EQ(CheckAdditionalItemsVK(QString::fromUtf8(c.text)), c.ok) << c.text;
}

} // namespace
