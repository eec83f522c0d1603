// An auditor notice's file and printout from its values alone, and the short names its save
// registers.

#include "notices/PieDocuments.h"

#include "framework/contents/ContentsSpec.h"
#include "framework/contents/ContentsSteps.h"
#include "platform/Error.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vz::noticetest {
namespace {

using notices::PieKind;
using notices::PieRecord;
using notices::PieValues;

// A notice whose filer and entity share the code 12345678, with no list rows. STD, the code and
// the numbers are set, while REGDATE, SUB_SEID, AUD_NUM and AUD_YEARS are left out, so the tests
// see what an unset value turns into. Each test changes its own copy to reach another case.
PieValues entityNotice()
{
    PieValues v;
    PieRecord& n = v.notice;
    n.set(u"D_EDRPOU"_s, u"12345678"_s);
    n.set(u"D_NAME"_s, u"Назва"_s);
    n.set(u"STD"_s, QDateTime(QDate(2024, 3, 5), QTime()));
    n.set(u"SUB_TITLE"_s, u"Назва"_s);
    n.set(u"SUB_LEID"_s, u"12345678"_s);
    n.set(u"AUD_ORDER"_s, 1);
    n.set(u"AUD_FORM"_s, 1);
    n.set(u"AUD_NAME"_s, u"Іванов"_s);
    n.set(u"AUD_NUMP"_s, u"N-1"_s);
    n.set(u"FIN_NAME"_s, u"Петров"_s);
    n.set(u"EM_TYPE"_s, u"1"_s);
    n.set(u"ANPF_TYPE"_s, u"1"_s);
    n.set(u"CL_TYPE"_s, u"0"_s);
    n.set(u"DES_NUM"_s, u"7"_s);
    // Holds each character the notes treat specially. In print "{" becomes "(", "}" and "\" become
    // "/", and the line break becomes \par, so the result is a(b/c/d\par e.
    n.set(u"PRIM"_s, u"a{b}c\\d\ne"_s);
    return v;
}

TEST(PieFile, WritesOnlyWhatTheNoticeHolds)
{
    const xml::Document doc = notices::PieXml(entityNotice());
    const xml::Element root = doc.documentElement();
    // The comparison covers order as well as presence. REGNUM and REGDATE are written although the
    // notice never set them, and F_EDRPOU is absent because the entity is the filer itself.
    EXPECT_EQ(root.attributeNames(),
              (QStringList{u"xmlns:xsi"_s, u"xmlns:z"_s, u"D_EDRPOU"_s, u"D_NAME"_s, u"STD"_s, u"FID"_s, u"NREG"_s,
                           u"TTYPE"_s, u"REGNUM"_s, u"REGDATE"_s, u"AUD_ORDER"_s}));
    // QString() equals any empty string, so this checks the value alone; the list of names above
    // is what proves that the attribute is there.
    EXPECT_EQ(root.attributeValue(u"REGDATE"_s), QString());
    const xml::Element entity = root.firstChild(u"z:SUB_PSI_P"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(entity.attributeNames(), (QStringList{u"SUB_TITLE"_s, u"SUB_LEID"_s, u"EM_TYPE"_s, u"ANPF_TYPE"_s}));
    EXPECT_TRUE(root.firstChild(u"z:SUB_PSI_DP"_s).children().isEmpty());
    const xml::Element aud = root.firstChild(u"z:SUB_PSI_AUD"_s).firstChild(u"z:row"_s);
    // No key partner: neither partner attribute, though his number is there; the auditor with an empty number.
    EXPECT_EQ(aud.attributeNames(),
              (QStringList{u"AUD_FORM"_s, u"AUD_NAME"_s, u"AUD_NUM"_s, u"AUD_EID"_s, u"AUD_YEARS"_s, u"AUD_DENY"_s,
                           u"PRIM"_s, u"FIN_NAME"_s, u"FIN_NUMP"_s, u"DES_NUM"_s, u"OZN_FIN"_s, u"O_FIN"_s, u"K_FIN"_s,
                           u"AUD_SPAUD"_s}));
    // AUD_YEARS was never set, yet it is written as a zero and not as an empty string.
    EXPECT_EQ(aud.attributeValue(u"AUD_YEARS"_s), u"0"_s);
    EXPECT_EQ(aud.attributeValue(u"FIN_NUMP"_s), QString());
    EXPECT_EQ(aud.attributeValue(u"AUD_SPAUD"_s), u"0"_s);

    // With 87654321 as the entity's code the filer is someone else. The root then gets F_EDRPOU
    // from SUB_LEID and F_EDRICI from SUB_SEID. The fractional 2.5 must keep its point whatever
    // the locale.
    PieValues other = entityNotice();
    other.notice.set(u"SUB_LEID"_s, u"87654321"_s);
    other.notice.set(u"SUB_SEID"_s, u"1234"_s);
    other.notice.set(u"AUD_YEARS"_s, 2.5);
    const xml::Document doc2 = notices::PieXml(other);
    const xml::Element r2 = doc2.documentElement();
    EXPECT_EQ(r2.attributeValue(u"F_EDRPOU"_s), u"87654321"_s);
    EXPECT_EQ(r2.attributeValue(u"F_EDRICI"_s), u"1234"_s);
    EXPECT_EQ(r2.firstChild(u"z:SUB_PSI_AUD"_s).firstChild(u"z:row"_s).attributeValue(u"AUD_YEARS"_s), u"2.5"_s);

    // An unset registration date gives an empty attribute, but an unset STD stops the file
    // altogether with an exception.
    PieValues undated = entityNotice();
    undated.notice.set(u"STD"_s, QVariant());
    EXPECT_THROW(notices::PieXml(undated), PlatformError);
}

TEST(PiePrint, FillsTheRowsOfTheStatusAndEscapesEveryValue)
{
    PieValues v = entityNotice();
    v.notice.set(u"SUB_TITLE"_s, u"Назва {x}"_s);
    const QString body = notices::GetReportText(v).join(u"\n"_s);
    // Status 1: the auditor's rows carry the values, the firm's are empty.
    EXPECT_TRUE(body.contains(u"аудитора: \\par\\b Іванов\\b0\\cell\\row"_s));
    EXPECT_TRUE(body.contains(u"аудиторської фірми: \\cell\\row"_s));
    EXPECT_TRUE(body.contains(u"\\cell Аудитор\\cell X\\cell Аудиторська фірма\\cell \\cell\\row"_s));
    // An empty restriction marks neither cell; a joint audit not "1" marks "Ні".
    EXPECT_TRUE(body.contains(u"Обмеження відсутні\\cell \\cell Обмеження наявні\\cell  \\cell\\row"_s));
    EXPECT_TRUE(body.contains(u"\\cell Так\\cell \\cell Ні\\cell X\\cell\\row"_s));
    // A decision with a number and no date.
    EXPECT_TRUE(body.contains(u"суспільний інтерес: \\par\\b , №7\\b0\\cell\\row"_s));
    // The notes as the notes print; any other value as typed.
    EXPECT_TRUE(body.contains(u"\\b Примітки\\b0\\par a(b/c/d\\par e\\cell\\row"_s));
    EXPECT_TRUE(body.contains(u"\\par\\b Назва \\{x\\}\\b0"_s));
    // No list rows: one entry with empty values.
    EXPECT_EQ(body.count(u"повне найменування (у значенні"_s), 1);
    EXPECT_EQ(body.count(u"\\cell\\ql Ідентифікаційний код юридичної особи: \\cell\\row"_s), 1);

    // The same values printed as another kind. OZN_FOND 2 has to leave the first fund cell empty
    // and put the X in the second, and the decision row carries the number 10 here.
    PieValues ur = v;
    ur.kind = PieKind::LegalPerson;
    PieRecord fund;
    fund.set(u"OZN_FOND"_s, 2);
    ur.list = {fund};
    const QString urBody = notices::GetReportText(ur).join(u"\n"_s);
    EXPECT_TRUE(urBody.contains(u"Корпоративний інвестиційний фонд\\cell\\qc \\cell\\ql Недержавний пенсійний фонд\\cell\\qc X\\cell\\row"_s));
    EXPECT_TRUE(urBody.contains(u"\\fs24 10\\cell\\ql Дата та номер рішення"_s));
    EXPECT_TRUE(urBody.contains(u"\\b Керівник\\b0"_s));

    const QString doc = notices::PieReportDocument(v);
    // The document wraps the body in one RTF group: the brace opened at the very start is the one
    // closed at the very end.
    EXPECT_TRUE(doc.startsWith(u"{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl"_s));
    EXPECT_TRUE(doc.contains(u"\\margl850\\margr850\\margt850\\margb850\\pard\\b\\qc\\fs28 ПОВІДОМЛЕННЯ"_s));
    EXPECT_TRUE(doc.endsWith(u"\r\n}"_s));
}

// Matching ignores letter case, the apostrophe turns into a backtick, and the quotation marks stay
// as typed. The form for a closed company, АТЗТ, belongs to the notices alone: with the All list
// the same words give "АТ закритого типу".
TEST(PieShortNames, TheNoticesAbbreviateTheirOwnList)
{
    // The investment funds' names mix a Latin i into Cyrillic words, and the short form ІДКIФ
    // holds a Latin I. Copy these strings instead of retyping them, or the comparison fails on
    // letters that look alike.
    const QList<std::pair<QString, QString>> cases{
        {u"публічне АКЦІОНЕРНЕ товариство «X's»"_s, u"ПАТ «X`s»"_s},
        {u"Акціонерне товариство закритого типу \"Б\""_s, u"АТЗТ \"Б\""_s},
        {u"Закритий недиверсифікований корпоративний інвестицiйний фонд \"В\""_s, u"ЗНКІФ \"В\""_s},
        {u"Інтервальний диверсифікований корпоративний Інвестицiйний фонд \"Г\""_s, u"ІДКIФ \"Г\""_s},
        {u"Дочірнє підприємство \"Д\""_s, u"ДП \"Д\""_s},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(AbbreviateEmitentName(name, EmitentAbbreviations::Notices), shortName) << name.toStdString();
    // The quarterly report keeps its own forms.
    EXPECT_EQ(AbbreviateEmitentName(u"Акціонерне товариство закритого типу"_s, EmitentAbbreviations::All),
              u"АТ закритого типу"_s);
}

} // namespace
} // namespace vz::noticetest
