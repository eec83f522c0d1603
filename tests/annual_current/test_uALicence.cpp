// The licences of the annual report from 2010 as a user meets them: typed into the grid with a
// description below, saved, read back by dbfread and xmllint, the tables deleted and rebuilt from
// Report.xml, the same rows shown; an older table without the expiry date upgraded on reading with
// its rows and without its older date, and a failed upgrade that leaves the folder as it was; the
// check and the chapter heading of the printout.
#include "annual/current/uALicence.h"

#include "test_annual_section_support.h"

#include "framework/data/ErrorSink.h"
#include "print/sections/IssuerLayouts.h"
#include "support/Files.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace vz {
namespace {

using namespace annualtest;

// Activity, number, date of issue, authority, expiry date. Code page 866 has no "і".
const QList<QStringList> Typed = {
    {u"Страхування"_s, u"АЕ 77"_s, u"31.01.2020"_s, u"Нацкомфiнпослуг"_s, u"31.01.2030"_s},
    {u"Брокерська"_s, u"АЕ 78"_s, u"01.02.2021"_s, u"НКЦПФР"_s},
};
// Braces delimit groups in RTF, the format of the printout. The table and the XML must hold them
// exactly as typed, so the description contains a pair.
const QString Described = u"Безстрокова {1}"_s;

class TfALicenceTest : public AnnualSectionTest {
protected:
    // An older licence table (no expiry date, the older date filled) with three rows.
    void layOlderTable()
    {
        QList<QVariantList> rows;
        // For i = 2 the row is "Вид 2", "N-2", 2 January 2009. The values stand in the order of
        // the field list below, so a change to one needs the same change to the other.
        for (int i = 1; i <= 3; ++i)
            rows << QVariantList{Code, 2009, u"Вид %1"_s.arg(i), u"N-%1"_s.arg(i), QDate(2009, 1, i)};
        // L_DATE3 is missing from this list, which is what makes reading upgrade the table.
        // L_DATE2 is filled so that a test can see it emptied.
        layTable(report, u"Licence"_s,
                 {{u"E_EDRPOU"_s, 'C', 10, 0},
                  {u"ZVIT_GOD"_s, 'N', 4, 0},
                  {u"L_DIYAL"_s, 'C', 100, 0},
                  {u"L_NUMBER"_s, 'C', 50, 0},
                  {u"L_DATE2"_s, 'D', 8, 0}},
                 rows);
    }
};

TEST_F(TfALicenceTest, LicencesTypedIntoTheGridAreSavedAndComeBack)
{
    // The section is a plain Section built from a record, not a class of its own. Each later step
    // can therefore build a fresh one from the same record.
    Section s(TfALicence::record());
    read(s);
    QStringList typed;
    QString memoShown;
    inWindow(s, u"btn1"_s, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Інформація щодо отриманих особою ліцензій"_s);
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblHeading"_s)->text(),
                  u"Інформація щодо отриманих особою ліцензій*"_s);
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblFootnote"_s)->text(),
                  u"* Інформація щодо кожної ліцензії (дозволу) заповнюється окремо"_s);
        for (const char* name : {"btnUp", "btnDown", "btnHelp"})
            EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
        // Columns count from 0, so 4 is the fifth, the expiry date, in the order used by Typed.
        EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(),
                  u"Дата закінчення строку дії ліцензії (за наявності)"_s);
        // The navigator's insert puts a row above the current one: the last typed first.
        for (auto row = Typed.crbegin(); row != Typed.crend(); ++row)
            support::typeRow(w, *row);
        // The description box belongs to the current row. Row 0 is made current first, so the text
        // goes to the insurance licence and not to the brokerage one.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        auto* memo = support::childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        support::typeText(memo, Described);
        // Focus returns to the grid so that the description box has been left before the rows and
        // its text are read.
        grid->setFocus();
        typed = support::shownRows(w, {});
        memoShown = memo->toPlainText();
    });
    // The second licence is typed with four values only, so its line ends with a bare separator
    // for the empty expiry date.
    EXPECT_EQ(typed,
              (QStringList{u"Страхування|АЕ 77|31.01.2020|Нацкомфiнпослуг|31.01.2030"_s,
                           u"Брокерська|АЕ 78|01.02.2021|НКЦПФР|"_s}));

    save(s);
    const QJsonArray rows = support::dbfreadRows(target + u"/Licence.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"L_DATE3"_s].toString(), u"2030-01-31"_s);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), Described);
    // The issuer's code is not a column the test types. It must be filled in by the program for
    // each row, here checked on the second.
    EXPECT_EQ(rows[1].toObject()[u"E_EDRPOU"_s].toString(), Code);
    const auto xml = xmlRows(u"z:DTSLICENCE"_s);
    ASSERT_EQ(xml.size(), 2);
    EXPECT_EQ(xml[0].value(u"L_NUMBER"_s), u"АЕ 77"_s);
    EXPECT_EQ(xml[0].value(u"OPYS"_s), Described);
    // An empty expiry date is left out of the XML row altogether and not written as an empty
    // attribute.
    EXPECT_FALSE(xml[1].contains(u"L_DATE3"_s));

    rebuildTarget(s);
    Section again(TfALicence::record());
    read(again);
    QStringList shown;
    QString memoAgain;
    inWindow(again, u"btn1"_s, [&](QWidget* w) {
        shown = support::shownRows(w, {});
        // A fresh window need not stand on the first row, so row 0 is chosen again before its
        // description is read.
        support::childOf<QTableView>(w, u"DBGrid1"_s)
            ->setCurrentIndex(support::childOf<QTableView>(w, u"DBGrid1"_s)->model()->index(0, 0));
        memoAgain = support::childOf<QPlainTextEdit>(w, u"OPYS"_s)->toPlainText();
    });
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(memoAgain, memoShown);
}

TEST_F(TfALicenceTest, ATableWithoutTheExpiryDateIsUpgradedOnReadingKeepingItsRowsButTheOlderDate)
{
    layOlderTable();
    Section s(TfALicence::record());
    // Reading alone performs the upgrade. What follows checks the file on disk as well as the
    // dataset, since a table changed only in memory would satisfy the record count.
    read(s);
    ASSERT_EQ(s.dataSet().recordCount(), 3);
    const QStringList fields = support::dbfreadFields(report + u"/Licence.dbf"_s);
    EXPECT_TRUE(fields.contains(u"L_DATE3"_s)) << fields.join(u',').toStdString();
    const QJsonArray rows = support::dbfreadRows(report + u"/Licence.dbf"_s);
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject row = rows[i].toObject();
        EXPECT_EQ(row[u"L_NUMBER"_s].toString(), u"N-%1"_s.arg(i + 1));
        // An empty date may arrive as null or as an empty string, so both are accepted.
        EXPECT_TRUE(row[u"L_DATE3"_s].isNull() || row[u"L_DATE3"_s].toString().isEmpty());
        // The old dates were 1 to 3 January 2009, so an empty value means they were not carried
        // over. A field that is gone passes too, because a missing JSON key gives empty text.
        EXPECT_TRUE(row[u"L_DATE2"_s].isNull() || row[u"L_DATE2"_s].toString().isEmpty()) << i;
    }
    // No working copy with a leading underscore may stay beside the table once the upgrade has
    // succeeded.
    EXPECT_TRUE(QDir(report).entryList({u"_Licence.*"_s, u"_licence.*"_s}, QDir::Files).isEmpty());
}

TEST_F(TfALicenceTest, AFailedUpgradeLeavesTheFolderAsItWasAndNamesTheFile)
{
    layOlderTable();
    // The bytes are taken before the read, which is the step that tries the upgrade. Comparing
    // them later shows that not even the header of the file changed.
    const QByteArray before = support::fileBytes(report + u"/Licence.dbf"_s);
    // A program folder whose templates lack the licences.
    const QString program = user.root.filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(program + u"/db/Annual/854"_s));
    // The program folder must be switched before the read. Its template folder exists but is
    // empty, so the upgrade finds no sample for the table and fails.
    paths::setProgramFolder(program);
    Section s(TfALicence::record());
    read(s);
    // The lines are joined so that the file name and the reason are found whether they were told
    // in one line or in several.
    const QString told = sink.lines().join(u'\n');
    EXPECT_TRUE(told.contains(u"Licence.dbf"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"Не вдалося оновити таблицю за новим зразком"_s)) << told.toStdString();
    EXPECT_EQ(support::fileBytes(report + u"/Licence.dbf"_s), before);
    EXPECT_EQ(QDir(report).entryList({u"_*"_s}, QDir::Files), QStringList{});
    EXPECT_EQ(s.dataSet().recordCount(), 3); // read as it stands
}

TEST_F(TfALicenceTest, TheCheckAndThePrintoutOpenChapterFourWithoutTheDescriptionOfTheBusiness)
{
    Section s(TfALicence::record());
    read(s);
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u"4.2. Інформація щодо отриманих особою ліцензій:"_s, u"   Таблиця не заповнена"_s}));
    const QString chapter =
        u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської та фінансової діяльності\\i0\\par"_s;
    QStringList head;
    LayoutALicenceHead(head, Year);
    // With nothing ticked the whole printout is the chapter line followed by the head. The exact
    // comparison leaves no room for a row or a page break.
    EXPECT_EQ(s.PrintFile(), QStringList{chapter} + head);

    data::DataSet& ds = s.dataSet();
    ds.append();
    // Fills the five fields the check asks about and leaves out L_DATE3, so a successful check
    // proves that the expiry date is optional.
    for (const auto& [f, v] : QList<std::pair<QString, QVariant>>{{u"L_DIYAL"_s, u"Страхування"_s},
                                                                  {u"L_NUMBER"_s, u"77"_s},
                                                                  {u"L_DATE"_s, QDate(2020, 1, 31)},
                                                                  {u"L_ORGAN"_s, u"НКЦПФР"_s},
                                                                  {u"OPYS"_s, u"Опис"_s}})
        ds.setValue(f, v);
    ds.post();
    wrongs.beginCheck();
    EXPECT_TRUE(s.Check()); // the expiry date may stay empty
    Section ticked(TfALicence::record());
    // With GOSPFIN ticked the chapter is already open, so the list starts directly with the head.
    // This section also prints the row posted through the first one although save was not called,
    // so posting has already put it in the table.
    read(ticked, {u"GOSPFIN"_s});
    const QStringList list = ticked.PrintFile();
    EXPECT_EQ(list.mid(0, head.size()), head);
    EXPECT_TRUE(list.join(u"\n"_s).contains(u"31.01.2020"_s));
}

} // namespace
} // namespace vz
