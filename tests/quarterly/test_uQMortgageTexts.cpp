// Items 15, 16 and 18 of the quarterly report, the text sections on the mortgage assets: their
// windows, the check under the caption without its trailing blank, the printout of the escaped
// memo, the carry-over of their files and their Report.xml element.
#include "quarterly/uQTrans_ia.h"
#include "quarterly/uQZam_ofu.h"
#include "quarterly/uQZm_rzis.h"

#include "test_uQSecurities_support.h"

#include "framework/sections/RtfText.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/RegisterSections.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace securitiestest;

// Puts three one-memo sections through the same four tests, driven by the expectations in
// textCases(). Each test builds a new section through the case's make pointer, and the tests that
// need text store it with setMemo. The section is then shown, checked, printed or saved, and the
// result is compared with the strings of the case. The folders report, target and old and the
// error list wrongs come from the base fixture and are shared by the calls within one test.
class MortgageTextsTest : public SecuritiesTest {
public:
    // Public so that the free function template make, which is no member of the fixture, can reach
    // the inherited open.
    std::unique_ptr<Section> plain(const section::SectionSpec& record) { return open(record); }
};

// The record is a template argument, so every instantiation is an ordinary function of one
// signature and its address fits TextCase::make.
template <const section::SectionSpec& (*Record)()>
std::unique_ptr<Section> make(MortgageTextsTest& t)
{
    return t.plain(Record());
}

// Caption, header and heading are kept apart because their blanks differ: the caption of
// TfQTrans_ia ends in a blank that its header lacks, and the heading of TfQZm_rzis ends in one
// that its caption lacks.
struct TextCase {
    // Takes the fixture as a parameter because the table is static and outlives the fixture of any
    // single test.
    std::unique_ptr<Section> (*make)(MortgageTextsTest&);
    QString className;
    QString memo;     // its one field
    QString caption;  // window title and contents line, blanks kept
    QString header;   // of the check's block
    QString heading;  // over the memo
    QString footnote; // under it; empty: none
    int help;
    section::LayoutFn layout;
    QString element;
};

const QList<TextCase>& textCases()
{
    // The order of the entries matters: the save test pairs them by position with its own list of
    // flags.
    static const QList<TextCase> cases = {
        {make<TfQTrans_ia::record>, u"TfQTrans_ia"_s, u"OPYS"_s,
         u"15. Інформація про трансформацію (перетворення) іпотечних активів "_s,
         u"15. Інформація про трансформацію (перетворення) іпотечних активів"_s,
         u"Інформація про трансформацію (перетворення) іпотечних активів*"_s,
         u"* Інформація надається за кожним випуском, за кожним траншем в межах випуску"_s, 37, LayoutQTrans_iaText,
         u"z:DTSTRANS_IA"_s},
        {make<TfQZm_rzis::record>, u"TfQZm_rzis"_s, u"OPYS"_s,
         u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним "
         u"боргом"_s,
         u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним "
         u"боргом"_s,
         u"Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним "
         u"боргом "_s,
         u"* Інформація надається щодо кожного різновиду іпотечних сертифікатів, їх кожного випуску (траншу)"_s, 38,
         LayoutQZm_rzisText, u"z:DTSZM_RZIS"_s},
        {make<TfQZam_ofu::record>, u"TfQZam_ofu"_s, u"ZMIST"_s,
         u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
         u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
         u"Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s, QString(), 43,
         LayoutQZam_ofuText, u"z:DTSZAM_OFU"_s},
    };
    return cases;
}

// Keeps the section at one row: an empty data set gets a new row, otherwise the current row is
// edited, so a second call replaces the text.
void setMemo(Section& s, const QString& field, const QVariant& text)
{
    data::DataSet& ds = s.dataSet();
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    ds.setValue(field, text);
    ds.post();
}

TEST_F(MortgageTextsTest, EachWindowShowsItsCaptionHeadingFootnoteMemoAndHelpTopic)
{
    // Needed before createSection below, which finds a section by its class name.
    registerQuarterlySections();
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.className.toStdString());
        auto s = c.make(*this);
        EXPECT_EQ(s->windowTitle(), c.caption);
        // The section made by name must carry the same title as the one made straight from its
        // record.
        std::unique_ptr<tBaseForm> registered(createSection(c.className));
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->windowTitle(), c.caption);
        // Shown before the heights are compared, since they mean something only once the window is
        // laid out.
        s->show();
        ASSERT_NE(s->view(), nullptr);
        EXPECT_EQ(s->view()->headingLabel()->text(), c.heading);
        // An empty footnote stands for no label at all, not for a label without text; TfQZam_ofu
        // is that case.
        if (c.footnote.isEmpty())
            EXPECT_EQ(s->view()->footnoteLabel(), nullptr);
        else
            EXPECT_EQ(s->view()->footnoteLabel()->text(), c.footnote);
        // The edit box is looked up by object name, which equals the name of the field it edits.
        auto* memo = s->findChild<QPlainTextEdit*>(c.memo);
        ASSERT_NE(memo, nullptr);
        EXPECT_GT(memo->height(), s->height() / 2);
        // Stays 0 if the click reaches no handler, which matches none of the expected topics 37,
        // 38 and 43.
        int topic = 0;
        const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
        auto* help = s->findChild<QToolButton*>(u"sbHelp"_s);
        ASSERT_NE(help, nullptr);
        QTest::mouseClick(help, Qt::LeftButton);
        // The handler refers to the local topic, so the previous one is put back before topic goes
        // out of scope.
        form::setSectionHelpHandler(previous);
        EXPECT_EQ(topic, c.help);
    }
}

TEST_F(MortgageTextsTest, TheCheckWantsTheMemoFilledUnderTheCaptionWithoutItsTrailingBlank)
{
    struct Filling {
        QVariant memo; // invalid: no row
        bool passes;
    };
    // No row and an empty text fail, while two blanks pass: the check does not trim the memo.
    const Filling fillings[] = {{QVariant(), false}, {u""_s, false}, {u"  "_s, true}, {u"Договір"_s, true}};
    for (const TextCase& c : textCases())
        for (const Filling& f : fillings) {
            SCOPED_TRACE(c.className.toStdString() + " " + f.memo.toString().toStdString());
            auto s = c.make(*this);
            s->dataSet().refresh(); // no row
            if (f.memo.isValid())
                setMemo(*s, c.memo, f.memo);
            wrongs.beginCheck();
            EXPECT_EQ(s->Check(), f.passes);
            // The block is an empty line, the header and one line of result.
            EXPECT_EQ(wrongs.lines(),
                      (QStringList{QString(), c.header, f.passes ? Clean : u"   Заповніть інформацію"_s}));
        }
}

TEST_F(MortgageTextsTest, ThePrintoutIsTheTextLayoutWithTheEscapedMemo)
{
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.className.toStdString());
        auto s = c.make(*this);
        // Braces, a line break and a backslash all have a meaning of their own in RTF.
        setMemo(*s, c.memo, u"Банк {Б}\nc:\\dir"_s);
        QStringList layout;
        c.layout(layout);
        const QString text = s->PrintFile().join(u"\r\n"_s);
        EXPECT_EQ(text, layout.join(u"\r\n"_s).replace(u"%s"_s, TextToRtf(u"Банк {Б}\nc:\\dir"_s)));
        // Spelled out so that the test does not rest on TextToRtf alone: { becomes (, } becomes /,
        // the line break becomes \par with its blank, and the backslash becomes /.
        EXPECT_TRUE(text.contains(u"Банк (Б/\\par c:/dir"_s)) << text.toStdString();
    }
}

TEST_F(MortgageTextsTest, TheSaveFlagsTheItemAndCopiesBothFilesAndTheCarryOverTakesTheEarlierFiles)
{
    // Same order as textCases(): INF_21 goes with TfQTrans_ia, INF_22 with TfQZm_rzis and INF_27
    // with TfQZam_ofu.
    const QString flags[] = {u"INF_21"_s, u"INF_22"_s, u"INF_27"_s};
    for (int i = 0; i < textCases().size(); ++i) {
        const TextCase& c = textCases()[i];
        SCOPED_TRACE(c.className.toStdString());
        auto s = c.make(*this);
        setMemo(*s, c.memo, u"Новий банк"_s);
        dmQuarter().adodsZmist->open();
        if (dmQuarter().adodsZmist->isEmpty())
            dmQuarter().adodsZmist->append();
        EXPECT_EQ(s->WriteToTable(report, target), 1);
        EXPECT_EQ(dmQuarter().adodsZmist->value(flags[i]).toInt(), 1);
        // Drops the leading TfQ, so TfQTrans_ia is saved as Trans_ia.dbf and Trans_ia.dbt.
        const QString table = c.className.mid(3);
        const QJsonArray rows = support::dbfreadRows(target + u'/' + table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toObject()[c.memo].toString(), u"Новий банк"_s);
        EXPECT_TRUE(QFile::exists(target + u'/' + table + u".dbt"_s));

        const auto xml = xmlRows(*s, c.element);
        ASSERT_EQ(xml.size(), 1);
        EXPECT_EQ(xml[0].value(c.memo), u"Новий банк"_s);

        // The earlier text differs from the one saved above, so finding it afterwards proves that
        // the row was replaced.
        layOld(table, table, {{{c.memo, u"Старий банк"_s}}});
        EXPECT_EQ(s->LoadOldTable(old, report), 1);
        EXPECT_EQ(s->dataSet().value(c.memo).toString(), u"Старий банк"_s);
    }
}

} // namespace
} // namespace vz
