// The mortgage sections as a user meets them in a new quarterly report: the four texts (items 14,
// 15, 16 and 18) and the four grids of item 17 typed from the contents window, saved, read back by
// dbfread and xmllint, the tables deleted and the report opened again from its Report.xml, the
// same values shown; the printout of item 17 under its one group heading, converted by LibreOffice.

#include "test_road_entries_support.h"

#include "framework/sections/RtfText.h"
#include "platform/Codepage.h"
#include "support/Tools.h"

#include <QCheckBox>

namespace vz {
namespace {

using namespace roadtest;

// Code page 866 has no "і": the texts take the Latin letter the row writer stores.
struct TextEntry {
    // Index of the item in the contents list. It ticks the line, opens its window and keys the map
    // of texts read back later.
    int line;
    QString className;
    // Base name without an extension. The saved files and the XML element are derived from it:
    // Ker_ip gives Ker_ip.dbf, Ker_ip.dbt and z:DTSKER_IP.
    QString table;
    // Serves twice, as the object name of the edit box in the window and as the field name in the
    // saved table, so the two must stay equal.
    QString memo;
    // Field of Zmist.dbf that must read "1" once the line was ticked and the report saved.
    QString flag;
    QString text;
};

// The quotes, the colon and the braces are there on purpose: each text must come back character
// for character from the table and from the XML.
const QList<TextEntry> TextEntries = {
    {21, u"TfQKer_ip"_s, u"Ker_ip"_s, u"OPYS"_s, u"INF_20"_s, u"ТОВ \"Керуючий\""_s},
    {22, u"TfQTrans_ia"_s, u"Trans_ia"_s, u"OPYS"_s, u"INF_21"_s, u"Транш 1: переведено в сертифiкати"_s},
    {23, u"TfQZm_rzis"_s, u"Zm_rzis"_s, u"OPYS"_s, u"INF_22"_s, u"Реєстр {змiнено}"_s},
    {29, u"TfQZam_ofu"_s, u"Zam_ofu"_s, u"ZMIST"_s, u"INF_27"_s, u"Банк замiнено на ТОВ \"Сервiс\""_s},
};

class MortgageTextsRoad : public SectionRoad {};

TEST_F(MortgageTextsRoad, TheFourTextsTypedIntoTheirMemosComeBackWhenTheReportOpensFromItsReportXml)
{
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_is"_s)); // mortgage certificates enable items 14-16
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Iпотека"_s, [](QWidget* z, QListWidget* list) {
        for (const TextEntry& e : TextEntries) {
            tickLine(list, e.line);
            inEntryWindow(z, e.line, e.className, u"Button1"_s, [e](QWidget* w) {
                auto* memo = childOf<QPlainTextEdit>(w, e.memo);
                memo->setFocus();
                typeText(memo, e.text);
            });
        }
    }));
    // This message box is the sign that the save went through; on failure the texts of the boxes
    // collected so far are printed instead.
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonObject contents = firstDbfRow(first + u"/Zmist.dbf"_s);
    for (const TextEntry& e : TextEntries) {
        SCOPED_TRACE(e.className.toStdString());
        EXPECT_EQ(contents[e.flag].toString(), u"1"_s);
        // A dBASE table keeps its memo texts in a .dbt file beside the .dbf, so a missing .dbt
        // would mean the text was not stored as a memo. The name is looked up without regard to
        // case.
        EXPECT_TRUE(files::existsNoCase(files::toPath(first), e.table + u".dbt"_s));
        expectSaved(first, e.table + u".dbf"_s, u"z:DTS"_s + e.table.toUpper(),
                    {{u"E_EDRPOU"_s, Code}, {e.memo, e.text}}, {{e.memo, e.text}});
    }

    // With the tables gone, Report.xml is the only source left for the typed values. Without this
    // step the reopened windows could show them from the old tables and the test would prove
    // nothing about the XML.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    // Shared, because the nested callbacks hold copies of the pointer and must all fill the one
    // map that is compared after the report is closed.
    auto seen = std::make_shared<QMap<int, QString>>();
    // Emptied so that a failure to reopen prints the boxes of the reopening alone, not those of
    // the save.
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        for (const TextEntry& e : TextEntries)
            inEntryWindow(z, e.line, e.className, u"Button1"_s, [e, seen](QWidget* w) {
                (*seen)[e.line] = childOf<QPlainTextEdit>(w, e.memo)->toPlainText();
            });
    })) << texts.join(u" / "_s).toStdString();
    // A line whose window never delivered a text yields an empty string here, which differs from
    // each expected text and so fails.
    for (const TextEntry& e : TextEntries)
        EXPECT_EQ(seen->value(e.line), e.text) << e.className.toStdString();
}

// Braces and the backslash are control characters in RTF, so this text tests the table, the XML
// and the printout at once.
const QString Reasons = u"Погашення {кредиту} \\ достроково"_s;

// One grid of item 17, followed from the typed values through the saved row to the printed words.
struct CoverEntry {
    TypedEntry entry;
    QString table;
    // Decimals are typed with a comma and stored with a point: 12,5 is expected here as 12.5. Only
    // some of the row's fields are listed.
    FieldValues stored;  // of the saved table's row, by dbfread
    // A selection of the row's values, but their order matters, since each is searched for after
    // the one before it.
    QStringList printed; // what the printout shows, in print order
};

const QList<CoverEntry>& coverEntries()
{
    // Built once and kept until the program ends, so the callbacks may hold references to its
    // entries. The entries follow the print order of the parts. The percentages are typed like the
    // other cells and agree with the sums beside them: 950000 / 800000 gives 118,75 and 910000 /
    // 800000 gives 113,75.
    static const QList<CoverEntry> e{
        {{25,
          u"TfQZam_ia"_s,
          u"Button1"_s,
          {{u"1"_s, u"12.04.2024"_s, u"Правлiння"_s, u"12,5"_s, u"Будинок А"_s, u"1500,25"_s, u"Будинок Б"_s,
            u"1600"_s}},
          {}},
         u"Zam_ia"_s,
         {{u"NZP"_s, u"1"_s},
          {u"DT_RISH"_s, u"12.04.2024"_s},
          {u"CH_IA_IP"_s, u"12.5"_s},
          {u"V_IA_VYK"_s, u"1500.25"_s},
          {u"V_IA_VK"_s, u"1600"_s}},
         {u"Правлiння"_s, u"12,5"_s, u"Будинок А"_s, u"1500,25"_s, u"Будинок Б"_s}},
        {{26,
          u"TfQRozm_ip"_s,
          u"Button1"_s,
          {{u"2"_s, u"01.02.2023"_s, u"7/2/2023"_s, u"1000000,5"_s, u"950000"_s, u"800000"_s, u"118,75"_s}},
          {}},
         u"Rozm_ip"_s,
         {{u"NS_IP"_s, u"7/2/2023"_s}, {u"ROZM_IPR"_s, u"1000000.5"_s}, {u"KOEF_IP"_s, u"118.75"_s}},
         {u"7/2/2023"_s, u"950000"_s, u"118,75"_s}},
        {{27,
          u"TfQZob_ip"_s,
          u"Button1"_s,
          {{u"3"_s, u"01.03.2023"_s, u"8/3/2023"_s, u"15.05.2024"_s, u"910000"_s, u"800000"_s, u"113,75"_s}},
          {}},
         u"Zob_ip"_s,
         {{u"DT_R_IP"_s, u"15.05.2024"_s}, {u"ROZM_IP"_s, u"910000"_s}, {u"KOEF_IP"_s, u"113.75"_s}},
         {u"8/3/2023"_s, u"15.05.2024"_s, u"910000"_s, u"113,75"_s}},
        {{28,
          u"TfQZminy_ia"_s,
          u"Button1"_s,
          {{u"4"_s, u"01.04.2023"_s, u"9/4/2023"_s, u"20.05.2024"_s, u"Будинок В"_s, u"Будинок Г"_s, u"Будинок Д"_s,
            u"2,5"_s}},
          {{u"PRICH"_s, Reasons}}},
         u"Zminy_ia"_s,
         {{u"DT_ZMIN"_s, u"20.05.2024"_s},
          {u"DOD_IA"_s, u"Будинок Д"_s},
          {u"CH_IA"_s, u"2.5"_s},
          {u"PRICH"_s, Reasons}},
         {u"9/4/2023"_s, u"Будинок В"_s, u"Будинок Г"_s, u"Будинок Д"_s, u"2,5"_s, u"Погашення"_s}},
    };
    return e;
}

class MortgageCoverRoad : public SectionRoad {};

TEST_F(MortgageCoverRoad, TheFourGridsOfItem17PrintUnderOneHeadingAndComeBackWhenTheReportOpensFromItsReportXml)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Has to come before the printout is asked for: the file handed to the desktop is then
    // collected in opened, where the test picks it up.
    keepOpened();
    apptest::click(childOf<QCheckBox>(main, u"cbQRozm_io"_s)); // mortgage bonds enable item 17
    // Holds the rows as the grid shows them after typing, not the raw keystrokes, so any
    // formatting by the grid is the same on both sides of the final comparison.
    auto typed = std::make_shared<QMap<int, QStringList>>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Iпотека"_s, [typed](QWidget* z, QListWidget* list) {
        for (const CoverEntry& c : coverEntries()) {
            const TypedEntry& e = c.entry;
            tickLine(list, e.line);
            inEntryWindow(z, e.line, e.className, e.okButton, [&e, typed](QWidget* w) {
                for (const QStringList& row : e.rows)
                    typeRow(w, row);
                // Collects the memo names so that shownRows reads the memo texts along with the
                // cells; the reopening must pass the same names in the same order.
                QStringList memos;
                for (const auto& [memo, text] : e.memos) {
                    auto* box = childOf<QPlainTextEdit>(w, memo);
                    box->setFocus();
                    typeText(box, text);
                    memos << memo;
                }
                (*typed)[e.line] = shownRows(w, memos);
            });
        }
        clickButton(z, u"bShowReport"_s);
    }));
    // A fatal assertion inside a callback or helper leaves only that function, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    // The printout: one heading opening one landscape section, closed by the last part.
    ASSERT_EQ(opened.size(), 1);
    const QString rtf = opened[0].toLocalFile();
    // The printout is written in code page 1251; it is decoded first so that the Cyrillic heading
    // can be searched for.
    const QString source = codepage::fromCp1251(support::fileBytes(rtf));
    // (The contents page names the item too, in other words.)
    ASSERT_EQ(source.count(u"\\fs28 про іпотечне покриття\\par"_s), 1);
    // The reasons belong to the last part, so the section must close after their last occurrence.
    // They are searched for in their encoded form, the one the RTF holds.
    EXPECT_TRUE(source.mid(source.lastIndexOf(TextToRtf(Reasons))).contains(u"\\pard\\sect"_s));
    const QString text = printedText(rtf, root.path());
    const QString heading = u"ІНФОРМАЦІЯ про іпотечне покриття"_s;
    ASSERT_EQ(text.count(heading), 1);
    qsizetype at = text.indexOf(heading);
    ASSERT_GE(at, 0);
    // The position is carried from one grid to the next, so the parts must follow the heading in
    // the order of the list; a value printed earlier does not count.
    for (const CoverEntry& c : coverEntries())
        at = expectInOrder(text, at, c.printed, c.entry.className.toStdString());
    // The reserved characters of the reasons print as text (the narrow cell wraps them).
    EXPECT_TRUE(text.contains(u"(кредиту/"_s));
    // The opening brace prints as ( and the closing one as /, so {кредиту} reads (кредиту/. Braces
    // merely escaped for RTF would show up here unchanged.
    EXPECT_FALSE(text.contains(u"{кредиту}"_s));

    for (const CoverEntry& c : coverEntries()) {
        SCOPED_TRACE(c.entry.className.toStdString());
        // The same values are expected on both sides, since the table and the XML both write
        // decimals with a point.
        expectSaved(first, c.table + u".dbf"_s, u"z:DTS"_s + c.table.toUpper(), c.stored, c.stored);
    }

    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<int, QStringList>>();
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        for (const CoverEntry& c : coverEntries()) {
            const TypedEntry& e = c.entry;
            // Rebuilt from the entry to match the names used while typing; nothing is typed this
            // time, the windows are only read.
            QStringList memos;
            for (const auto& [memo, text] : e.memos)
                memos << memo;
            inEntryWindow(z, e.line, e.className, e.okButton,
                          [&e, memos, seen](QWidget* w) { (*seen)[e.line] = shownRows(w, memos); });
        }
    })) << texts.join(u" / "_s).toStdString();
    for (const CoverEntry& c : coverEntries())
        EXPECT_EQ(seen->value(c.entry.line), typed->value(c.entry.line)) << c.entry.className.toStdString();
}

} // namespace
} // namespace vz
