// Items 12 and 13 of the annual report from 2010 as a user meets them: the web addresses of the
// organisational and the ownership structure typed into their one box, saved, written to
// Report.xml and opened again from it; each printed as its heading over the address, the chapter
// heading before the organisational structure only when no other item of chapter 2 is ticked.
#include "test_annual_section_support.h"

#include "annual/current/uAOs.h"
#include "annual/current/uAStrvl.h"

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

const QString ChapterTwo =
    u"\\pard\\par\\nowidctlpar\\b\\qc\\fs24\\ql\\i\\b 2. Органи управління та посадові особи. Організаційна структура\\i0\\b0"_s;

class StructureSections : public AnnualSectionTest {};

TEST_F(StructureSections, TheOrganisationalStructureComesBackFromReportXml)
{
    road({.record = TfAOs::record,
          .rows = {{{}, {{u"URL_OSTR"_s, u"https://emitent.ua/org"_s}}}},
          .memos = {u"URL_OSTR"_s},
          .grid = false,
          .stored = {{{u"URL_OSTR"_s, u"https://emitent.ua/org"_s}}},
          .written = {{{u"URL_OSTR"_s, u"https://emitent.ua/org"_s}}}});
}

TEST_F(StructureSections, TheOwnershipStructureComesBackFromReportXml)
{
    road({.record = TfAStrvl::record,
          .rows = {{{}, {{u"URL_STRV"_s, u"https://emitent.ua/own"_s}}}},
          .memos = {u"URL_STRV"_s},
          .grid = false,
          .stored = {{{u"URL_STRV"_s, u"https://emitent.ua/own"_s}}},
          .written = {{{u"URL_STRV"_s, u"https://emitent.ua/own"_s}}}});
}

TEST_F(StructureSections, TheOrganisationalStructureOpensChapterTwoOnlyWhenNoOtherItemOfItIsTicked)
{
    struct Case {
        QStringList ticked;
        bool chapter;
    };
    for (const Case& c : {Case{{}, true}, Case{{u"STRVL"_s, u"OS"_s}, true}, Case{{u"ORGUPR"_s}, false},
                          Case{{u"PERSON_P"_s}, false}, Case{{u"KORP_SEC"_s}, false}, Case{{u"OWNER_PO"_s}, false}}) {
        open(TfAOs::record(), report, c.ticked);
        const QStringList list = section->PrintFile();
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.first() == ChapterTwo, c.chapter) << c.ticked.join(u',').toStdString();
        EXPECT_EQ(list.join(u""_s).count(u"2. Органи управління"_s), c.chapter ? 1 : 0);
    }
}

TEST_F(StructureSections, AnEmptyAddressPrintsTheHeadingAndAnEmptyParagraphAndIsFound)
{
    struct Case {
        const section::SectionSpec& (*record)();
        QString field, heading, header;
    };
    for (const Case& c :
         {Case{TfAOs::record, u"URL_OSTR"_s, u"Організаційна структура"_s, u"2.5. Організаційна структура:"_s},
          Case{TfAStrvl::record, u"URL_STRV"_s, u"\\i 3. Структура власності\\i0"_s, u"3. Структура власності:"_s}}) {
        open(c.record(), report, {u"ORGUPR"_s});
        const QString text = section->PrintFile().join(u"\r\n"_s);
        EXPECT_TRUE(text.contains(c.heading + u"\\par"_s)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u"\\qj \\par"_s)) << text.toStdString();
        wrongs.beginCheck();
        EXPECT_FALSE(section->Check());
        EXPECT_EQ(wrongs.lines(), (QStringList{c.header, u"   Заповніть інформацію"_s}));

        // An address is printed as typed, only its reserved characters escaped.
        ds().edit();
        ds().setValue(c.field, u"https://emitent.ua/{a}\\b"_s);
        ds().post();
        EXPECT_TRUE(section->PrintFile().join(u""_s).contains(u"https://emitent.ua/(a//b"_s));
        wrongs.beginCheck();
        EXPECT_TRUE(section->Check());
    }
}

} // namespace
} // namespace vz::annualtest
