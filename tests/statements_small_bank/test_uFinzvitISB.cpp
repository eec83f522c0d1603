// The bank statements over report folders laid from the templates: the set's element by whether
// any statement holds a row, the balance's consolidated flag settled at the save, the
// additional-items check, the carry-over, the older balance read, and the printout.
#include "statements_small_bank/test_small_support.h"

#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

// An empty subclass gives these tests a suite name of their own while they run on the SmallSet
// fixture unchanged.
class BankSet : public SmallSet {};

TEST_F(BankSet, TheBankSetIsEmptyUntilTheBalanceHoldsARow)
{
    // Quarter 0 lays an annual report; 1 to 3 lay an interim one for that quarter, which changes
    // titles and dates further down.
    lay(2012, 0);
    read(3);
    EXPECT_EQ(xmlOf(), QStringList{u"z:Fin-empty"_s});
    type(u"ISBB"_s, {{u"BB1000_03"_s, 5}});
    const QStringList x = xmlOf();
    ASSERT_GE(x.size(), 2);
    EXPECT_EQ(x[0], u"z:Fin-bank"_s);
    EXPECT_TRUE(x[1].startsWith(u"z:DTSISBB BB1000_03=5"_s)) << x[1].toStdString();
    // Skipping the set's element and the balance leaves the other statements. Those without a row
    // still give an element, bare of attributes and in this fixed order.
    EXPECT_EQ(x.mid(2),
              (QStringList{u"z:DTSISFB"_s, u"z:DTSISPZ"_s, u"z:DTSISSD"_s, u"z:DTSISVK"_s, u"z:DTSISRD"_s,
                           u"z:DTSISRI"_s, u"z:DTSISPRYM"_s, u"z:DTSISPREF"_s}));
    // With a note and its reference their rows come last, the note numbered from 1.
    type(u"ISPRYM"_s, {{u"NN"_s, 7}, {u"PRYM"_s, u"Облікова політика"_s}});
    // NN is left out of the reference on purpose to be noticed: the element below still carries
    // NN=1, the number note 7 gets in the output.
    type(u"ISPREF"_s, {{u"FORM"_s, u"BB"_s}, {u"POINT"_s, u"1000"_s}, {u"POINT_NN"_s, 0}});
    const QStringList withNotes = xmlOf();
    QStringList names;
    // The text before the first space is the element's name, so the attributes of the note rows do
    // not disturb the comparison of the order.
    for (const QString& line : withNotes.mid(2))
        names << line.section(u' ', 0, 0);
    EXPECT_EQ(names, (QStringList{u"z:DTSISFB"_s, u"z:DTSISPZ"_s, u"z:DTSISSD"_s, u"z:DTSISVK"_s, u"z:DTSISRD"_s,
                                  u"z:DTSISRI"_s, u"z:DTSISPRYM"_s, u"z:DTSISPREF"_s}));
    // Joined without a separator, the six lines match only if none of them carries an attribute.
    EXPECT_EQ(withNotes.mid(2, 6).join(QString()), u"z:DTSISFBz:DTSISPZz:DTSISSDz:DTSISVKz:DTSISRDz:DTSISRI"_s);
    EXPECT_TRUE(withNotes.value(8).startsWith(u"z:DTSISPRYM NN=1 PRYM=Облікова політика"_s))
        << withNotes.value(8).toStdString();
    EXPECT_TRUE(withNotes.value(9).startsWith(u"z:DTSISPREF NN=1 FORM=BB POINT=1000 POINT_NN=0"_s))
        << withNotes.value(9).toStdString();
    // Form 2 as two reports: the one-report element is the bare one.
    read(4);
    type(u"ISBB"_s, {{u"BB1000_03"_s, 5}});
    EXPECT_EQ(xmlOf().mid(2, 3), (QStringList{u"z:DTSISFB"_s, u"z:DTSISPZ"_s, u"z:DTSISSD"_s}));
}

TEST_F(BankSet, ABankBalanceSavedWithoutItsFlagIsAnOrdinaryOne)
{
    lay(2012, 0);
    read(3);
    type(u"ISBB"_s, {{u"BB1000_03"_s, 5}});
    // The save is run step by step: the empty tables are copied first, then WriteToTable puts the
    // statement's row into the result folder.
    container->CopyEmptyTableRik(templates(), report, 1);
    EXPECT_EQ(container->WriteToTable(report, result), 1);
    const QJsonArray rows = support::dbfreadRows(result + u"/Isbb.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // K_OZN was not typed, so the 2 comes from the program. It marks an ordinary balance, while 1
    // prints the consolidated title in the printout test below.
    EXPECT_EQ(rows[0].toObject().value(u"K_OZN"_s).toString(), u"2"_s);
    // An annual report, laid as quarter 0, is stored as period 4 and dated by the last day of the
    // year.
    EXPECT_EQ(rows[0].toObject().value(u"PERIOD_Q"_s).toString(), u"4"_s);
    EXPECT_EQ(rows[0].toObject().value(u"DATE1"_s).toString(), u"31.12.2012"_s);
}

TEST_F(BankSet, TheAdditionalItemsMustEndEachItemWithASemicolon)
{
    lay(2012, 2);
    read(3);
    // An item is a name, a colon, two figures with a comma between them and a closing semicolon:
    // here 10.5 and 3. DATE is filled so that the missing approval date does not add a finding of
    // its own.
    type(u"ISBB"_s, {{u"DATE"_s, QDate(2012, 7, 20)}, {u"BB1990"_s, u"Інші:10.5,3;"_s}});
    EXPECT_EQ(bank(u"TfISBB"_s).Findings(), QStringList());
    // Only BB1990 is typed over. The date from the first call has to stay in the row, since
    // exactly one finding is expected.
    type(u"ISBB"_s, {{u"BB1990"_s, u"Інші:10.5,3"_s}});
    EXPECT_EQ(bank(u"TfISBB"_s).Findings(),
              QStringList{u"   Поле \"Активи – опис додаткових статей статей та вміст їх показників\" (1990) невірно "
                          u"заповнене. "_s
                          + AdditionalItemsHint()});
    // One finding in one statement is enough to fail the whole container, and the log names the
    // statement by its interim title because quarter 2 was laid.
    EXPECT_FALSE(container->Check());
    EXPECT_TRUE(wrongs.text().contains(u"Проміжний скорочений звіт про фінансовий стан (Баланс)"_s));
}

TEST_F(BankSet, AnEmptyBankBalanceLacksItsApprovalDate)
{
    lay(2012, 0);
    read(3);
    EXPECT_EQ(bank(u"TfISBB"_s).Findings(),
              QStringList{u"   Не заповнене поле \"Затверджено до випуску та підписано\""_s});
}

TEST_F(BankSet, ABankCarryOverFromAnEmptyOlderBalanceLeavesTheBalanceEmptyAndTicksTheEntry)
{
    lay(2012, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
    // Bb_1 is created without rows. Its presence alone decides the source, so the 9 waiting in the
    // earlier ISBB is passed over on the first load.
    support::createTable(earlier, u"Bb_1"_s, {u"BB_1_3 N 15 4"_s});
    support::writeRows(earlier, u"ISBB"_s, {{{u"BB1000_03"_s, 9}}});
    read(3);
    type(u"ISBB"_s, {{u"BB1000_03"_s, 5}});
    // The result is 1 although nothing came over; the typed 5 is cleared all the same.
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_TRUE(ds(u"ISBB"_s).isEmpty());
    // Without the older table the earlier statement's reporting period becomes the previous one.
    QFile::remove(earlier + u"/Bb_1.dbf"_s);
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1);
    EXPECT_EQ(ds(u"ISBB"_s).value(u"BB1000_04"_s).toDouble(), 9);
    // An invalid QVariant means no value at all, which differs from 0: the reporting column is
    // left blank for the new period.
    EXPECT_EQ(ds(u"ISBB"_s).value(u"BB1000_03"_s), QVariant());
}

TEST_F(BankSet, AnOlderInterimBankBalanceIsReadIntoAnEmptyOne)
{
    lay(2012, 2);
    // The template's Bb table goes together with its memo file, so that the older layout created
    // next can take the same name.
    QFile::remove(report + u"/Bb.dbf"_s);
    QFile::remove(report + u"/Bb.dbt"_s);
    support::createTable(
        report, u"Bb"_s,
        {u"KB25_3 N 15 4"_s, u"KB253 N 15 4"_s, u"KB3_3 N 15 4"_s, u"KB2_3 N 15 4"_s, u"KERIVNYK C 100"_s});
    support::writeRows(report, u"Bb"_s,
                       {{{u"KB253"_s, 7}, {u"KB3_3"_s, 2}, {u"KB2_3"_s, 3}, {u"KERIVNYK"_s, u"Бойко"_s}}});
    read(3);
    data::DataSet& b = ds(u"ISBB"_s);
    ASSERT_EQ(b.recordCount(), 1);
    EXPECT_EQ(b.value(u"BB2010_03"_s).toDouble(), 7);
    EXPECT_EQ(b.value(u"BB1020_03"_s).toDouble(), 5);
    // The older table has neither field, so the flag falls to ordinary and the date to the end of
    // quarter 2.
    EXPECT_EQ(b.value(u"K_OZN"_s).toInt(), 2);
    EXPECT_EQ(b.value(u"DATE1"_s).toString().trimmed(), u"30.06.2012"_s);
}

TEST_F(BankSet, TheBankBalancePrintsItsTitleAndOpensInLibreOffice)
{
    lay(2012, 0);
    read(3);
    type(u"ISBB"_s, {{u"K_OZN"_s, 1}, {u"BB1000_03"_s, 1234567}, {u"BB1990"_s, u"Інші {x}:1,2;"_s}});
    const QString text = container->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(text.contains(u"Консолідований звіт про фінансовий стан (Баланс)"_s));
    EXPECT_TRUE(text.contains(u"на 31.12.2012 року"_s));
    EXPECT_FALSE(text.contains(u"{x}"_s)); // the description cannot break the document
    // The skip stands after the text checks, so these still run on a machine without the
    // converters.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString file = dir.filePath(u"bank.rtf"_s);
    // The RTF bytes are written in code page 1251, with the margins that belong to an annual
    // report.
    support::writeFile(file, codepage::toCp1251(print::document(print::AnnualMargins, QString(), text)));
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, {file}));
    const QString pdf = support::pdfText(out + u"/bank.pdf"_s);
    EXPECT_TRUE(pdf.contains(u"Консолідований звіт про фінансовий стан"_s));
    EXPECT_TRUE(pdf.contains(u"Грошові кошти та їх еквіваленти"_s));
    EXPECT_EQ(support::wordsBeyondPage(out + u"/bank.pdf"_s), QStringList());
}

TEST_F(BankSet, TheBankContainerShowsTheButtonsOfItsFormTwo)
{
    lay(2012, 2);
    StatementContainer& c = read(4);
    // A Qt child counts as visible only when its parents are shown, so without this call the check
    // of bFinRez1 would fail.
    c.show();
    const auto* one = c.findChild<QPushButton*>(u"bFinRez"_s);
    const auto* profit = c.findChild<QPushButton*>(u"bFinRez1"_s);
    ASSERT_TRUE(one && profit);
    EXPECT_FALSE(one->isVisible());
    EXPECT_TRUE(profit->isVisible());
    c.hide();
}

} // namespace
} // namespace vz::smallbank

namespace vz::smallbank {
namespace {

class BankWindow : public SmallSet {};

TEST_F(BankWindow, ShowingAndClosingTheBalanceGivesEveryStatementOfTheSetItsFlag)
{
    lay(2012, 2);
    read(3);
    EXPECT_EQ(xmlOf(), QStringList{u"z:Fin-empty"_s});
    BankStatementWindow& balance = bank(u"TfISBB"_s);
    balance.show();
    // Pending events are handled first, so that what the window does on showing is finished before
    // the row is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(ds(u"ISBB"_s).value(u"K_OZN"_s).toInt(), 2);
    EXPECT_EQ(balance.findChild<QLabel*>(u"lblPeriod"_s)->text(), u"на 30.06.2012"_s);
    support::clickButton(&balance, u"Button1"_s);
    // The user opened none of these four statements; closing the balance has to give each one row
    // with the same flag.
    for (const char* t : {"ISFB", "ISRD", "ISRI", "ISVK"}) {
        ASSERT_EQ(ds(QString::fromLatin1(t)).recordCount(), 1) << t;
        EXPECT_EQ(ds(QString::fromLatin1(t)).value(u"K_OZN"_s).toInt(), 2) << t;
    }
    EXPECT_EQ(xmlOf().value(0), u"z:Fin-bank"_s);
}

} // namespace
} // namespace vz::smallbank
