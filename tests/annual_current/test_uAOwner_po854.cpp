// The officials' shareholdings of the annual report from 2010 as a user meets them: the rows taken
// over from the officials with the window's button (once confirmed) and their holdings typed, saved,
// read back by dbfread and xmllint (with and without the personal numbers), the tables deleted and
// rebuilt from Report.xml, the same rows shown; the totals table laid and carried but never
// written; the printout's empty personal number cells and zero counts.
#include "annual/current/uAOwner_po854.h"

#include "annual/current/uAPerson_p854.h"
#include "test_annual_section_support.h"

#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "print/sections/IssuerLayouts.h"

#include <QPushButton>

namespace vz {
namespace {

using namespace annualtest;

// Compared whole with the text of the message box, so a change of wording in the window must be
// repeated here.
const QString Question = u"Заповнена \"Інформація про володіння посадовими особами емітента акціями емітента\" буде "
                         u"втрачена. Ви дійсно бажаєте перенести дані з \"Інформації щодо посадових осіб\"?"_s;

class TfAOwner_po854Test : public AnnualSectionTest {
protected:
    // Two officials in the officials' table, read as the contents building reads it.
    void officials()
    {
        read(persons);
        data::DataSet& ds = persons.dataSet();
        const QList<QStringList> rows = {{u"1"_s, u"Голова ради"_s, u"Петренко Петро"_s, u"1234567890"_s},
                                         {u"2"_s, u"Директор"_s, u"Коваль Олена"_s, u"2234567890"_s}};
        for (const QStringList& r : rows) {
            ds.append();
            ds.setValue(u"NZP"_s, r[0]);
            ds.setValue(u"POSADA"_s, r[1]);
            ds.setValue(u"P_I_B"_s, r[2]);
            ds.setValue(u"RNOKPP"_s, r[3]);
            // The row number completes the register number: "19700101-0000" and "1" give
            // 19700101-00001, so the two officials differ.
            ds.setValue(u"UNZR"_s, u"19700101-0000"_s + r[0]);
            ds.setValue(u"OSVITA"_s, u"вища"_s);
            ds.post();
        }
    }

    // A member and not a local of officials(), so the section and its dataset live until the end
    // of the test. One test reads it without adding officials, to get an empty table.
    TfAPerson_p854 persons;
};

TEST_F(TfAOwner_po854Test, HoldingsTakenOverFromTheOfficialsAndTypedAreSavedAndComeBack)
{
    officials();
    TfAOwner_po854 s;
    read(s);
    QStringList shown;
    QStringList asked;
    {
        // The guard answers message boxes only inside this block. The texts it collects live
        // outside, so they can be compared after the window has closed.
        const msg::ResponderGuard answer([&](const msg::MessageRequest& r) {
            asked << r.text;
            // Cancel first: nothing happens; then Yes.
            return asked.size() == 1 ? msg::Answer::Cancel : msg::Answer::Yes;
        });
        inWindow(s, u"btn1"_s, [&](QWidget* w) {
            EXPECT_EQ(support::childOf<QPushButton>(w, u"btn1"_s)->text(), u"&OК"_s);
            EXPECT_NE(w->findChild<QWidget*>(u"sbHelp"_s), nullptr);
            // A row typed by hand gives the takeover something to lose. It must survive the
            // cancelled attempt and be gone after the confirmed one.
            support::typeRow(w, {u"9"_s, u"Стара"_s});
            support::clickButton(w, u"btnPerson"_s);
            EXPECT_EQ(support::shownRows(w, {}).size(), 1); // cancelled
            support::clickButton(w, u"btnPerson"_s);
            auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
            // Two rows and not three: the officials replace the typed row and are not added to it.
            // A failed assertion here leaves only the lambda, so the number of rows is asserted
            // again after the window.
            ASSERT_EQ(grid->model()->rowCount(), 2);
            for (int r = 0; r < 2; ++r) {
                // Columns 0 to 4 come from the officials. Columns 5 to 8 hold the holding itself
                // and are typed, with a decimal comma in the percentage.
                support::typeCell(grid, r, 5, r == 0 ? u"1500"_s : u"20"_s);
                support::typeCell(grid, r, 6, r == 0 ? u"1,5"_s : u"0,02"_s);
                support::typeCell(grid, r, 7, r == 0 ? u"1500"_s : u"20"_s);
                support::typeCell(grid, r, 8, u"0"_s);
            }
            shown = support::shownRows(w, {});
        });
    }
    // Both presses ask the same question, so a cancelled takeover does not count as consent for
    // the next one. Nothing else was asked while the window was open.
    EXPECT_EQ(asked, (QStringList{Question, Question}));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(u"1|Голова ради|Петренко Петро|1234567890|19700101-00001|1500|1,5|"_s))
        << shown[0].toStdString();

    save(s);
    const QJsonArray rows = support::dbfreadRows(target + u"/Owner_po.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()[u"O_PIB"_s].toString(), u"Петренко Петро"_s);
    EXPECT_EQ(rows[0].toObject()[u"RNOKPP"_s].toString(), u"1234567890"_s);
    // Typed as "0,02" and compared as a number here. In Report.xml the same value is text with a
    // point, "0.02".
    EXPECT_EQ(rows[1].toObject()[u"O_SHARE"_s].toString().toDouble(), 0.02);
    EXPECT_EQ(rows[1].toObject()[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(support::dbfreadRows(target + u"/Owpo_all.dbf"_s).size(), 0); // laid, never written

    const auto full = xmlRows(u"z:DTSOWNER_PO"_s);
    ASSERT_EQ(full.size(), 2);
    EXPECT_EQ(full[0].value(u"RNOKPP"_s), u"1234567890"_s);
    EXPECT_EQ(full[0].value(u"O_SHARES"_s), u"1500"_s);
    EXPECT_EQ(full[1].value(u"O_SHARE"_s), u"0.02"_s);
    for (const auto& row : xmlRows(u"z:DTSOWNER_PO"_s, u"ReportNoRNOKPP.xml"_s)) {
        EXPECT_FALSE(row.contains(u"RNOKPP"_s));
        EXPECT_FALSE(row.contains(u"UNZR"_s));
    }
    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    // The totals table is laid empty beside the holdings, and an empty one adds no element to
    // Report.xml.
    EXPECT_TRUE(doc.documentElement().firstChild(u"z:DTSOWPO_ALL"_s).isNull());

    rebuildTarget(s);
    TfAOwner_po854 again;
    read(again);
    QStringList shownAgain;
    inWindow(again, u"btn1"_s, [&](QWidget* w) { shownAgain = support::shownRows(w, {}); });
    // The whole rows are compared, so the four typed columns must also come back from Report.xml
    // in the form in which the window first showed them.
    EXPECT_EQ(shownAgain, shown);
}

// The takeover empties the holdings first, even when there is no official to put in their place.
TEST_F(TfAOwner_po854Test, TakingOverAnEmptyOfficialsTableLeavesNoHolding)
{
    read(persons);
    TfAOwner_po854 s;
    read(s);
    s.dataSet().append();
    s.dataSet().setValue(u"O_PIB"_s, u"Стара"_s);
    s.dataSet().post();
    const msg::ResponderGuard yes([](const msg::MessageRequest&) { return msg::Answer::Yes; });
    // The handler is called directly, without a window. It still asks its question, which the
    // guard answers with Yes.
    s.btnPersonClick();
    EXPECT_EQ(s.dataSet().recordCount(), 0);
}

TEST_F(TfAOwner_po854Test, APrintedHoldingHasEmptyPersonalNumberCellsAndZeroForEmptyCounts)
{
    TfAOwner_po854 s;
    read(s, {u"PERSON_P"_s});
    QStringList head;
    LayoutAOwner_po854Head(head);
    EXPECT_EQ(s.PrintFile(), head); // no rows: the head; an earlier item of the chapter ticked: no heading
    data::DataSet& ds = s.dataSet();
    ds.append();
    ds.setValue(u"NZP"_s, u"1"_s);
    ds.setValue(u"O_PIB"_s, u"Петренко"_s);
    // The personal numbers are filled on purpose: only then does their absence from the printed
    // text show that the cells are left empty.
    ds.setValue(u"RNOKPP"_s, u"1234567890"_s);
    ds.setValue(u"UNZR"_s, u"19700101-00001"_s);
    ds.setValue(u"O_SHARES"_s, 1234567);
    // Twelve decimals, to show that the percentage is printed in full and is not rounded.
    ds.setValue(u"O_SHARE"_s, 12.345678901234);
    ds.post();
    const QString text = s.PrintFile().join(u"\n"_s);
    EXPECT_FALSE(text.contains(u"1234567890"_s));
    EXPECT_FALSE(text.contains(u"19700101-00001"_s));
    // Thousands are separated by a no-break space, U+00A0, so a search with an ordinary space
    // would not find the number.
    EXPECT_TRUE(text.contains(u"1\u00A0234\u00A0567"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"12,345678901234"_s));

    // A row without counts: 0 in each count cell and in the percentage.
    ds.append();
    ds.setValue(u"O_PIB"_s, u"Без акцій"_s);
    ds.post();
    QStringList row;
    LayoutAOwner_po854Row(row);
    // The expected row is built with the same layout: five cells for the number, position, name
    // and personal numbers, then four zeros. It was added last, so the printout must end with it.
    const QString zeros =
        layout::fill(row, {u""_s, u""_s, u"Без акцій"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
    EXPECT_TRUE(s.PrintFile().join(u"\r\n"_s).endsWith(zeros));

    TfAOwner_po854 alone;
    read(alone);
    // With no earlier item ticked this section opens the chapter itself, with the heading taken
    // from the officials' section so that the two cannot differ.
    EXPECT_TRUE(alone.PrintFile().join(u"\n"_s).contains(TfAPerson_p854::ChapterHeading()));
    EXPECT_FALSE(alone.IsPortrait());
}

TEST_F(TfAOwner_po854Test, LastYearsHoldingsComeOverWithoutThePassportAndTheTotalsWithThem)
{
    layTable(old, u"Owner_po"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0},
              {u"ZVIT_GOD"_s, 'N', 4, 0},
              {u"O_PIB"_s, 'C', 100, 0},
              {u"RNOKPP"_s, 'C', 10, 0},
              {u"NO_PASP"_s, 'C', 20, 0}},
             {{Code, 2023, u"Петренко"_s, u"1234567890"_s, u"АА123456"_s}});
    layTable(old, u"Owpo_all"_s, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"O_SHARES"_s, 'N', 15, 0}},
             {{Code, 2023, 700}});
    TfAOwner_po854 s;
    read(s);
    // The result counts the holdings only: each old table has one row, and the totals do not make
    // it 2.
    EXPECT_EQ(s.LoadOldTable(old, report), 1);
    ASSERT_EQ(s.dataSet().recordCount(), 1);
    EXPECT_EQ(FieldText(s.dataSet(), u"O_PIB"_s), u"Петренко"_s);
    // The old row says 2023. The year is replaced by that of the current report while the name
    // stays.
    EXPECT_EQ(FieldText(s.dataSet(), u"ZVIT_GOD"_s), u"2024"_s);
    // dataSet(1) is the second table of the section, the totals. They come over in the same call.
    EXPECT_EQ(FieldText(s.dataSet(1), u"O_SHARES"_s), u"700"_s);
}

} // namespace
} // namespace vz
