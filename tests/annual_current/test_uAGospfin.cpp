// The description of the business in the annual report from 2010 as a user meets it: typed into
// its memo, saved, read back by dbfread and xmllint, the table deleted and rebuilt from Report.xml,
// the same text shown; its check and its heading printed also without a description.
#include "annual/current/uAGospfin.h"

#include "test_annual_section_support.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace vz {
namespace {

using namespace annualtest;

// Code page 866 has no "і": the Latin letter stands in.
const QString Description = u"Виробництво {меблiв}\nта торгiвля"_s;

class TfAGospfinTest : public AnnualSectionTest {};

TEST_F(TfAGospfinTest, TheDescriptionTypedIntoItsMemoIsSavedAndComesBack)
{
    Section s(TfAGospfin::record());
    read(s);
    QString typed;
    inWindow(s, u"btn1"_s, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Опис господарської та фінансової діяльності"_s);
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblHeading"_s)->text(),
                  u"Опис господарської та фінансової діяльності"_s);
        auto* memo = support::childOf<QPlainTextEdit>(w, u"ZMIST"_s);
        memo->setFocus();
        support::typeText(memo, u"Виробництво {меблiв}"_s);
        QTest::keyClick(memo, Qt::Key_Return);
        support::typeText(memo, u"та торгiвля"_s);
        typed = memo->toPlainText();
    });
    EXPECT_EQ(typed, Description);

    save(s);
    const QJsonArray rows = support::dbfreadRows(target + u"/Gospfin.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(rows[0].toObject()[u"ZMIST"_s].toString().replace(u"\r\n"_s, u"\n"_s), Description);
    const auto xml = xmlRows(u"z:DTSGOSPFIN"_s);
    ASSERT_EQ(xml.size(), 1);
    EXPECT_EQ(xml[0].value(u"ZMIST"_s).replace(u"\r\n"_s, u"\n"_s), Description);

    rebuildTarget(s);
    Section again(TfAGospfin::record());
    read(again);
    QString shown;
    inWindow(again, u"btn1"_s,
             [&](QWidget* w) { shown = support::childOf<QPlainTextEdit>(w, u"ZMIST"_s)->toPlainText(); });
    EXPECT_EQ(shown, Description);
}

TEST_F(TfAGospfinTest, WithoutADescriptionTheCheckAsksForItAndTheHeadingPrintsAllTheSame)
{
    Section s(TfAGospfin::record());
    read(s);
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u"4.1. Опис господарської та фінансової діяльності:"_s, u"   Заповніть інформацію"_s}));
    const QString empty = s.PrintFile().join(u"\n"_s);
    EXPECT_TRUE(empty.contains(u"\\i 4. Опис господарської та фінансової діяльності\\i0"_s)) << empty.toStdString();

    s.dataSet().append();
    s.dataSet().setValue(u"ZMIST"_s, u"Опис {1}"_s);
    s.dataSet().post();
    wrongs.beginCheck();
    EXPECT_TRUE(s.Check());
    EXPECT_TRUE(s.PrintFile().join(u"\n"_s).contains(u"Опис (1/"_s));
}

} // namespace
} // namespace vz
