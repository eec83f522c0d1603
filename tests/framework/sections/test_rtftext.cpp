// RTF escaping of typed text and the printouts' document head.
#include "framework/sections/RtfText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TextToRtf, EscapesBracesBackslashesAndLineBreaksOnly)
{
    struct Case {
        QString text;
        QString rtf;
    };
    const Case cases[] = {
        {u""_s, u""_s},
        {u"Звичайний текст 123, без змін: «лапки» і № 5"_s, u"Звичайний текст 123, без змін: «лапки» і № 5"_s},
        {u"a {b} c"_s, u"a (b/ c"_s},                   // a closing brace ends as "/", not ")"
        {u"C:\\Dir\\file"_s, u"C:/Dir/file"_s},          // a typed backslash too
        {u"}{\\"_s, u"/(/"_s},
        {u"\\par"_s, u"/par"_s},                          // typed control words stay text
        {u"рядок1\r\nрядок2"_s, u"рядок1\\par \\par рядок2"_s}, // CR LF gives two paragraph breaks
        {u"a\rb"_s, u"a\\par b"_s},
        {u"a\nb"_s, u"a\\par b"_s},
        {u"\n\n"_s, u"\\par \\par "_s},
        {u"50% {x}\t%s"_s, u"50% (x/\t%s"_s},             // nothing else is escaped
    };
    for (const Case& c : cases)
        EXPECT_EQ(vz::TextToRtf(c.text), c.rtf) << c.text.toStdString();
}

TEST(RtfHead, IsTheProgramsLiteral)
{
    const QString head =
        u"{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman CYR;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fswiss\\fcharset204 Arial CYR;}}{\\colortbl ;\\red0\\green255\\blue255;\\red230\\green230\\blue230;}\\viewkind1\\uc1"_s;
    EXPECT_EQ(QString(vz::RtfHead), head);
}
