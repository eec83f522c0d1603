// Part IV of the annual report from 2010, items 50 to 76, as a user meets it: one section of each
// shape typed into its window, saved, written to Report.xml and opened again after a rebuild; the
// renamed attributes written and read back; the checks on empty tables; the carry-over from last
// year's folder; the older management report upgraded; and the printout as LibreOffice renders it.
#include "annual/current/AnnualContents854.h"
#include "annual/current/partfour/RegisterPartFour.h"
#include "annual/current/partfour/uACorpBoard.h"
#include "annual/current/partfour/uACorpExecutive.h"
#include "annual/current/partfour/uACorpOfficers.h"
#include "annual/current/partfour/uACorpPractice.h"
#include "annual/current/partfour/uACorp_kd.h"
#include "annual/current/partfour/uACorpzbory_r.h"
#include "annual/current/partfour/uAManrepa.h"

#include "test_annual_section_support.h"

#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace vz {
namespace {

using namespace annualtest;

// The order counts: the printout test drops the last entry, CORP_KU, with cend() - 1 and then
// expects CORP_SK to be the one that closes the table. A code added at the end would shift both.
const QStringList Questionnaires{u"CORP_AS"_s, u"CORP_NR"_s, u"CORP_VO"_s, u"CORP_RD"_s,
                                 u"CORP_VD"_s, u"CORP_RI"_s, u"CORP_SK"_s, u"CORP_KU"_s};

// Adds nothing to AnnualSectionTest and only gives these tests a suite name. The section under
// test, the folders report, target and old, and the collectors wrongs and sink are all reached
// through it, so a test that opens one section after another reuses the same member.
class PartFourSections : public AnnualSectionTest {};

TEST_F(PartFourSections, TheRecordsFollowTheContentsFromItemFiftyOn)
{
    const QList<const section::SectionSpec*>& records = partfour::records();
    ASSERT_EQ(records.size(), 50); // items 50 to 99
    const QSet<QString> landscape{u"CORPPPZ_PO"_s, u"AGRCORP"_s, u"AGRCONST"_s};
    // Starting one below the first slot lets the strict comparison cover the first record too.
    // Fifty whole numbers that rise strictly from 50 and end at 99 leave no room for a gap or a
    // repeat, so the three slot checks together prove that every item from 50 to 99 has its
    // record.
    int last = 49;
    for (const section::SectionSpec* record : records) {
        SCOPED_TRACE(record->className.toStdString());
        EXPECT_GT(record->slot, last);
        last = record->slot;
        // The slot is used directly as the index into the contents, so a record moved without its
        // slot shows up here as a wrong class name or item code.
        const annual854::Item& item = annual854::TocItems().at(record->slot);
        EXPECT_EQ(record->className, item.className);
        EXPECT_EQ(record->itemCode, item.code);
        // The person grids of the governance report close with a Cyrillic "К".
        EXPECT_EQ(record->window.okCaption, record->grid && record->slot >= 73 && record->slot <= 76 ? u"&OК"_s : u"&OK"_s);
        // Slots 82 to 93 are landscape as a block, while the set above names the single landscape
        // items by code. The comparison works both ways: a record outside both groups must be
        // portrait.
        const bool riskZone = record->slot >= 82 && record->slot <= 93;
        EXPECT_EQ(record->landscape, landscape.contains(record->itemCode) || riskZone);
    }
    EXPECT_EQ(records.first()->slot, 50);
    EXPECT_EQ(records.last()->slot, 99);
}

// ---- the window of each shape ----

TEST_F(PartFourSections, TheManagementReportsTextsComeBackFromReportXmlUnderTheirRegulatorsNames)
{
    // FINRISKM is the table's own field name, and Report.xml carries the same text as FINRISKMAN,
    // so the stored and written maps differ in that one key. The braces are group marks in RTF,
    // and the text is expected with them unchanged in both places.
    road({.record = TfAManrepa::record,
          .rows = {{{}, {{u"ZV_GR"_s, u"Шановний акционере"_s}, {u"FINRISKM"_s, u"Хеджування {валют}"_s}}}},
          .memos = {u"ZV_GR"_s, u"FINRISKM"_s},
          .grid = false,
          .stored = {{{u"ZV_GR"_s, u"Шановний акционере"_s}, {u"FINRISKM"_s, u"Хеджування {валют}"_s}}},
          .written = {{{u"ZV_GR"_s, u"Шановний акционере"_s}, {u"FINRISKMAN"_s, u"Хеджування {валют}"_s}}},
          .unwritten = {u"FINRISKM"_s}});
}

TEST_F(PartFourSections, TheManagementReportsMemosStandUnderBoldLabels)
{
    open(TfAManrepa::record(), report);
    QStringList plain;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        // A missing label counts the same as one that is not bold. The failing fields are gathered
        // in a list first, so one run names all of them instead of stopping at the first.
        for (const QString& field : {u"ZV_GR"_s, u"ZV_KO"_s, u"DEVPROSP"_s, u"DERIVS"_s, u"FINRISKM"_s, u"RISKTEND"_s}) {
            const auto* label = w->findChild<QLabel*>(u"lbl"_s + field);
            if (!label || !label->font().bold())
                plain << field;
        }
    });
    EXPECT_TRUE(plain.isEmpty()) << plain.join(u", "_s).toStdString();
}

// The three memos under the remuneration grid are the member's own: typed for the row, saved,
// written to Report.xml and shown again after a rebuild.
TEST_F(PartFourSections, TheRemunerationMemosUnderTheGridAreSavedAndComeBackFromReportXml)
{
    // The same list serves as the text to type and as the source of the expected values below, so
    // the two cannot drift apart.
    const QList<std::pair<QString, QString>> memos{{u"CRO_NZV"_s, u"Прибуток {за квартал}"_s},
                                                   {u"I_VK"_s, u"Два оклади"_s},
                                                   {u"URL_VNG"_s, u"https://emitent.ua/vynagoroda"_s}};
    // One map is used for both the table and the XML row, because none of these four fields
    // changes its name on the way to Report.xml.
    QMap<QString, QString> stored{{u"CR_NAME"_s, u"Коваленко О.П."_s}};
    for (const auto& [field, text] : memos)
        stored.insert(field, text);
    road({.record = TfACorpvcvorp::record,
          .rows = {{{u"Рада"_s, u"Коваленко О.П."_s}, memos}},
          .memos = {u"CRO_NZV"_s, u"I_VK"_s, u"URL_VNG"_s},
          .stored = {stored},
          .written = {stored}});
}

// A holder of fifteen million shares, and of a part of one, is typed into the grid as it stands,
// saved and read back from Report.xml.
TEST_F(PartFourSections, ASignificantHoldingOfMillionsOfSharesIsKeptAsTyped)
{
    // The empty cells step over columns that are left blank, so that the numbers land in RP_A and
    // RP_OV. The fraction is typed with a decimal comma and expected with a point. A whole number
    // reads back from the table as 15000000.0, but the XML attribute must be 15000000 without the
    // trailing zero.
    road({.record = TfACorpovzp_a::record,
          .rows = {{{u"Власник"_s, {}, {}, u"15000000"_s, u"15000000,25"_s}}},
          .memos = {},
          .stored = {{{u"CR_NAME"_s, u"Власник"_s}, {u"RP_A"_s, u"15000000.0"_s}, {u"RP_OV"_s, u"15000000.25"_s}}},
          .written = {{{u"CR_NAME"_s, u"Власник"_s}, {u"RP_A"_s, u"15000000"_s}, {u"RP_OV"_s, u"15000000.25"_s}}}});
}

// A holdings table an earlier version laid with room for seven whole digits is widened as the
// section reads it, its rows kept: a holding of millions can then be typed.
TEST_F(PartFourSections, AnOlderHoldingsTableIsWidenedWithItsRowsAsTheSectionReadsIt)
{
    // The field list is taken from the table already in the report folder, so the older layout
    // differs from the current one in the two number widths and in nothing else.
    QList<dbf::FieldDef> older = dbf::Table::readFields(files::toPath(report + u"/Covzpa.dbf"_s));
    QVariantList row;
    // The loop takes each field by reference, since it narrows RP_A and RP_OV in place. Width 20
    // with 12 decimals leaves 20 - 12 - 1 = 7 whole digits, one place going to the decimal point.
    for (dbf::FieldDef& f : older) {
        if (f.name == u"RP_A"_s || f.name == u"RP_OV"_s)
            f = {f.name, 'N', 20, 12};
        // One value is added per field, in field order, so the row stays in step with the layout.
        // The code and the year are those of the current report, and 1234567.5 fills all seven
        // whole digits the narrow field has.
        row << (f.name == u"E_EDRPOU"_s ? QVariant(Code)
                : f.name == u"ZVIT_GOD"_s ? QVariant(year)
                : f.name == u"CR_NAME"_s  ? QVariant(u"Власник"_s)
                : f.name == u"RP_A"_s     ? QVariant(1234567.5)
                                          : QVariant());
    }
    layTable(report, u"Covzpa"_s, older, {row});
    // Opening the section is what triggers the widening. Nothing is saved in this test, so
    // whatever the file shows afterwards was done by the reading alone.
    open(TfACorpovzp_a::record(), report);
    // The fields are read from the file again, not from the open dataset, to prove that the table
    // on disk was rebuilt.
    const QList<dbf::FieldDef> now = dbf::Table::readFields(files::toPath(report + u"/Covzpa.dbf"_s));
    for (const dbf::FieldDef& f : now)
        if (f.name == u"RP_A"_s)
            EXPECT_EQ(f.width - f.decimals - 1, 13);
    // The row count is asserted before any value is looked at, because the checks after it read
    // the current row and would mean nothing on an empty table.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_DOUBLE_EQ(ds().value(u"RP_A"_s).toDouble(), 1234567.5);
    EXPECT_EQ(FieldText(ds(), u"CR_NAME"_s), u"Власник"_s);
}

// A remuneration table laid before the memos had their fields is brought up to the template as
// the section reads it, its rows kept; the memos then have somewhere to go.
TEST_F(PartFourSections, AnOlderRemunerationTableGetsTheMemosFieldsWithItsRows)
{
    // The older layout is the current one without the three memo fields. The field and its value
    // are appended in the same branch, which keeps the row as long as the list of fields.
    QList<dbf::FieldDef> older;
    QVariantList row;
    const QList<dbf::FieldDef> current = dbf::Table::readFields(files::toPath(report + u"/Cvcvorp.dbf"_s));
    for (const dbf::FieldDef& f : current)
        if (f.name != u"CRO_NZV"_s && f.name != u"I_VK"_s && f.name != u"URL_VNG"_s) {
            older << f;
            row << (f.name == u"E_EDRPOU"_s ? QVariant(Code)
                    : f.name == u"ZVIT_GOD"_s ? QVariant(year)
                    : f.name == u"CR_NAME"_s  ? QVariant(u"Член ради"_s)
                                              : QVariant());
        }
    layTable(report, u"Cvcvorp"_s, older, {row});
    open(TfACorpvcvorp::record(), report);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"CR_NAME"_s), u"Член ради"_s);
    // The dataset must know the new fields even though the older row had nothing to put in them.
    for (const QString& field : {u"CRO_NZV"_s, u"I_VK"_s, u"URL_VNG"_s})
        EXPECT_TRUE(ds().findField(field).has_value()) << field.toStdString();
    // The file is read separately from the dataset, with no save in between. An empty URL_VNG
    // still has to be present as a column, which is why the last check asks for the key and not
    // for a value.
    const QList<QJsonObject> rows = tableRows(report + u"/Cvcvorp.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"CR_NAME"_s].toString(), u"Член ради"_s);
    EXPECT_TRUE(rows[0].contains(u"URL_VNG"_s));
}

TEST_F(PartFourSections, TheBoardsMembersComeBackFromReportXmlWithTheirNumbersOnlyInTheFullFile)
{
    // The posts are picked by their words but kept as letters: the head of the board becomes X and
    // the deputy Y in GL_RD, and a committee member becomes V in GL_KMA. The second member has no
    // personal numbers, so his row covers the blank cells.
    road({.record = TfACorpssk_r::record,
          .rows = {{{u"Коваленко О.П., 2024"_s, u"1234567890"_s, u"19700101-00011"_s, u"Голова ради"_s}},
                   {{u"Петренко П.П."_s, {}, {}, u"Заступник голови ради"_s, u"Член комітету"_s}}},
          .memos = {},
          .stored = {{{u"CR_NAME"_s, u"Коваленко О.П., 2024"_s}, {u"RNOKPP"_s, u"1234567890"_s}, {u"GL_RD"_s, u"X"_s}},
                     {{u"CR_NAME"_s, u"Петренко П.П."_s}, {u"GL_RD"_s, u"Y"_s}, {u"GL_KMA"_s, u"V"_s}}},
          .written = {{{u"CR_NAME"_s, u"Коваленко О.П., 2024"_s}, {u"RNOKPP"_s, u"1234567890"_s},
                       {u"UNZR"_s, u"19700101-00011"_s}},
                      {{u"GL_RD"_s, u"Y"_s}, {u"GL_KMA"_s, u"V"_s}}}});
    // ReportNoRNOKPP.xml is the second file, in which no member's row may carry either personal
    // number, although Report.xml holds both for the first member.
    for (const auto& row : xmlRows(u"z:DTSCORPSSK_R"_s, u"ReportNoRNOKPP.xml"_s)) {
        EXPECT_FALSE(row.contains(u"RNOKPP"_s));
        EXPECT_FALSE(row.contains(u"UNZR"_s));
    }
}

TEST_F(PartFourSections, TheRestrictionsGridMovesItsRowsAndKeepsTheirMemos)
{
    open(TfACorpopu_ga::record(), report);
    // Each row gets a memo text of its own, so that a memo left behind when the rows change places
    // can be told from one that moved with its row.
    typeInto({{{u"Перший"_s}, {{u"OPYS_OB"_s, u"Обмеження перше"_s}}},
              {{u"Другий"_s}, {{u"OPYS_OB"_s, u"Обмеження друге"_s}}}},
             {u"OPYS_OB"_s});
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        auto* view = support::childOf<QTableView>(w, u"DBGrid1"_s);
        ASSERT_NE(view, nullptr);
        view->setFocus();
        // Index 1 is the second row, the lowest one here, so a single step up swaps the two. The
        // pending events are processed before the click so that the window has caught up with the
        // new current row when the button acts on it.
        view->setCurrentIndex(view->model()->index(1, 0));
        QCoreApplication::processEvents();
        support::clickButton(w, u"btnUp"_s);
    });
    save(*section);
    const QList<QJsonObject> rows = tableRows(target + u"/Copuga.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    // Name and memo are checked on the same row: the second name must now stand first together
    // with the second restriction.
    EXPECT_EQ(rows[0][u"CR_NAME"_s].toString(), u"Другий"_s);
    EXPECT_EQ(rows[0][u"OPYS_OB"_s].toString(), u"Обмеження друге"_s);
    reopenFromReportXml(TfACorpopu_ga::record());
    // The list holds one line per grid row, its cells joined by bars, and then the memo of the row
    // that is current after reopening. That is the first row, so the second restriction is the one
    // shown.
    EXPECT_EQ(shownNow({u"OPYS_OB"_s}), (QStringList{u"Другий||"_s, u"Перший||"_s, u"Обмеження друге"_s}));
}

TEST_F(PartFourSections, AQuestionnaireAnsweredInItsWindowComesBackFromReportXml)
{
    // The goals and shareholders: its renamed fields, on the pages of its window.
    open(CorpPractice::record(u"CORP_AS"_s), report);
    // Picks an answer in the box called field and types a comment into the memo called text. The
    // typed comment ends with the field's name, so a comment stored under the wrong question is
    // noticed.
    const auto answer = [](QWidget* w, const QString& field, const QString& shown, const QString& text) {
        auto* box = support::childOf<QComboBox>(w, field);
        ASSERT_NE(box, nullptr) << field.toStdString();
        auto* pages = support::childOf<QTabWidget>(w, u"PageControl1"_s);
        // The page that holds the box has to be brought to the front first, because a widget on a
        // hidden tab cannot take the focus that typing needs. A window without PageControl1 skips
        // the loop.
        for (int i = 0; pages && i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(box))
                pages->setCurrentIndex(i);
        // findText gives -1 for a wording the list does not have, which leaves the box without a
        // choice, so a changed answer text fails later as a missing value.
        box->setCurrentIndex(box->findText(shown));
        auto* memo = support::childOf<QPlainTextEdit>(w, text);
        ASSERT_NE(memo, nullptr) << text.toStdString();
        memo->setFocus();
        support::typeText(memo, u"Практика "_s + field);
    };
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        answer(w, u"C_META_P"_s, u"так"_s, u"C_META_O"_s);
        answer(w, u"A_ZB_OSP"_s, u"ні"_s, u"A_ZB_OSO"_s);
        answer(w, u"A_VA_WWP"_s, u"так"_s, u"A_VA_WWO"_s);
    });
    save(*section);
    const QList<QMap<QString, QString>> written = xmlRows(u"z:DTSCORP_AS"_s);
    ASSERT_EQ(written.size(), 1);
    // The answers are stored as numbers: "так" becomes 1 and "ні" becomes 2.
    EXPECT_EQ(written[0].value(u"C_META_P"_s), u"1"_s);
    EXPECT_EQ(written[0].value(u"A_ZB_OS_P"_s), u"2"_s);
    EXPECT_EQ(written[0].value(u"A_ZB_OS_O"_s), u"Практика A_ZB_OSP"_s);
    EXPECT_EQ(written[0].value(u"A_VA_WWW_P"_s), u"1"_s);
    // The table's name must not appear beside the renamed attribute. A_ZB_OSP is written as
    // A_ZB_OS_P and as nothing else.
    EXPECT_FALSE(written[0].contains(u"A_ZB_OSP"_s));
    reopenFromReportXml(CorpPractice::record(u"CORP_AS"_s));
    // After the rebuild the value is back under the table's own name, so the renaming has to work
    // in both directions. The window must then turn the stored 2 into "ні" again.
    EXPECT_EQ(FieldText(ds(), u"A_ZB_OSP"_s), u"2"_s);
    EXPECT_EQ(FieldText(ds(), u"A_VA_WWO"_s), u"Практика A_VA_WWP"_s);
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        EXPECT_EQ(support::childOf<QComboBox>(w, u"A_ZB_OSP"_s)->currentText(), u"ні"_s);
    });
}

TEST_F(PartFourSections, TheMeetingsCountsTypedInTheirBoxesComeBackFromReportXml)
{
    open(TfACorppzr_or::record(), report);
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        // Only the first element names std::pair. The type of the list is deduced from it, and the
        // bare braces after it are converted to that type.
        for (const auto& [box, text] : {std::pair{u"KL_ZAS"_s, u"12"_s}, {u"KL_OCH"_s, u"10"_s}, {u"KL_ZOH"_s, u"2"_s}}) {
            auto* edit = support::childOf<QLineEdit>(w, box);
            ASSERT_NE(edit, nullptr) << box.toStdString();
            edit->setFocus();
            support::typeText(edit, text);
        }
        auto* memo = support::childOf<QPlainTextEdit>(w, u"OPYS"_s);
        memo->setFocus();
        support::typeText(memo, u"Затверджено бюджет"_s);
    });
    save(*section);
    // The whole list is compared, so a second row or an attribute beyond these four fails as
    // surely as a wrong number does.
    EXPECT_EQ(xmlRows(u"z:DTSCORPPZR_OR"_s),
              (QList<QMap<QString, QString>>{{{u"KL_ZAS"_s, u"12"_s},
                                              {u"KL_OCH"_s, u"10"_s},
                                              {u"KL_ZOH"_s, u"2"_s},
                                              {u"OPYS"_s, u"Затверджено бюджет"_s}}}));
    reopenFromReportXml(TfACorppzr_or::record());
    EXPECT_EQ(FieldText(ds(), u"KL_ZAS"_s), u"12"_s);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Затверджено бюджет"_s);
}

// ---- Report.xml ----

TEST_F(PartFourSections, RenamedAttributesAreWrittenAndReadBackAndAnEmptySectionWritesItsElementAlone)
{
    struct Case {
        const section::SectionSpec& record;
        QString element, field, attribute;
    };
    // ZMIST keeps its name and stands as the plain case beside the renamed ones. The two RNOKP
    // fields are the ones that must also stay out of the second file.
    for (const Case& c : {Case{TfACorpovo_pr::record(), u"z:DTSCORPOVO_PR"_s, u"ZT_RNOKP"_s, u"ZT_RNOKPP"_s},
                          Case{TfACorpovo_pr::record(), u"z:DTSCORPOVO_PR"_s, u"OB_RNOKP"_s, u"OB_RNOKPP"_s},
                          Case{TfACorpskr_rd::record(), u"z:DTSCORPSKR_RD"_s, u"OSNOVAZT"_s, u"OSNOVA_ZT"_s},
                          Case{TfACorpooh_vk::record(), u"z:DTSCORPOOH_VK"_s, u"PRPIDRTL"_s, u"PR_PIDR_TL"_s},
                          Case{TfACorpvcvorp::record(), u"z:DTSCORPVCVORP"_s, u"CVCVORP"_s, u"DTSCORPVCVORP"_s},
                          Case{TfACorpzvtrada::record(), u"z:DTSCORPZVTRADA"_s, u"ZMIST"_s, u"ZMIST"_s}}) {
        SCOPED_TRACE(c.attribute.toStdString());
        // The previous case's section is let go before its tables are replaced. Two cases share a
        // record, and a row left from the first would spoil the check that an empty section writes
        // no rows.
        section.reset();
        for (const QString& file : c.record.files()) {
            // QFile::copy does not overwrite an existing file, so the old table has to be removed
            // first or the copy would fail.
            QFile::remove(report + u'/' + file);
            ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Annual/854/") + file, report + u'/' + file));
        }
        pointModules(report);
        section = filled(c.record, {});
        save(*section);
        // Without rows the element stands alone.
        EXPECT_TRUE(xmlRows(c.element).isEmpty());
        // Only this one field is filled, which the row count in the second file depends on.
        addRow(ds(), {{c.field, u"1234"_s}});
        save(*section);
        const auto rows = xmlRows(c.element);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(c.attribute), u"1234"_s);
        const bool personal = c.field.contains(u"RNOKP"_s);
        // A row whose only content is a personal number is expected to vanish from
        // ReportNoRNOKPP.xml altogether, giving 0 rows, while any other field leaves its single
        // row in place.
        EXPECT_EQ(xmlRows(c.element, u"ReportNoRNOKPP.xml"_s).size(), personal ? 0 : 1);
        reopenFromReportXml(c.record);
        EXPECT_EQ(FieldText(ds(), c.field), u"1234"_s);
    }
}

// ---- the check ----

TEST_F(PartFourSections, EmptyListsAreFoundTheCodesFieldsInOrderAndTheQuestionnairesPass)
{
    struct Case {
        const section::SectionSpec& record;
        QStringList lines;
        bool passes;
    };
    // The expected lines are complete, blank ones included: the first three cases open with an
    // empty line before the heading, and the list sections start with the heading itself. A
    // section that passes still reports its heading and a line saying that it has no critical
    // errors.
    const QList<Case> cases{
        {TfACorp_kd::record(),
         {u""_s, u"IV.1.1.1.1. Інформація про кодекс корпоративного управління, яким керується особа:"_s,
          u"   Не заповнене поле \"Назва органу управління, яким прийнято рішення про затвердження застосування іншого кодексу\""_s,
          u"   Не заповнене поле \"Дата прийняття рішення щодо затвердження застосування іншого кодексу\""_s,
          u"   Не заповнене поле \"URL-адреса з текстом кодексу\""_s},
         false},
        {TfAManrepa::record(),
         {u""_s, u"IV.1.Звіт керівництва (звіт про управління):"_s, u"   Не містить критичних помилок"_s},
         true},
        {CorpPractice::record(u"CORP_KU"_s),
         {u""_s,
          u"IV.1.1.1.9. Інформація про практику корпоративного управління особи. Оцінка корпоративного управління:"_s,
          u"   Не містить критичних помилок"_s},
         true},
        {TfACorpzzbory_r::record(),
         {u"IV.1.1.2. Інформація про загальні збори акціонерів (учасників) та загальний опис прийнятих на таких зборах рішень:"_s,
          u"   Таблиця не заповнена"_s},
         false},
        {TfACorpssk_v::record(),
         {u"IV.1.1.5.1. Персональний склад колегіального виконавчого органу та його комітетів:"_s,
          u"   Таблиця не заповнена"_s},
         false},
        {TfACorpvcvorp::record(),
         {u"IV.1.1.11. Інформація про винагороду членів виконавчого органу та/або ради особи:"_s,
          u"   Таблиця не заповнена"_s},
         false},
        {TfACorpzvtviko::record(), {u"IV.1.1.5.5. Звіт виконавчого органу:"_s, u"   Заповніть інформацію"_s}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.className.toStdString());
        section = filled(c.record, {});
        // The lines are compared as a whole list, so every case begins its own check before it
        // runs.
        wrongs.beginCheck();
        EXPECT_EQ(section->Check(), c.passes);
        EXPECT_EQ(wrongs.lines(), c.lines);
    }
    // Every questionnaire passes whatever it holds.
    for (const section::SectionSpec& q : CorpPractice::records()) {
        section = filled(q, {});
        wrongs.beginCheck();
        EXPECT_TRUE(section->Check()) << q.itemCode.toStdString();
    }
    // The meetings find each missing field on every row, in the fields' order.
    section = filled(TfACorpvzbory_r::record(),
                     {{{u"DAT_PROV"_s, QDate(2024, 4, 1)}, {u"SP_PROV"_s, u"1"_s}, {u"P_PD"_s, u"Порядок"_s}},
                      {{u"DAT_PROV"_s, QDate(2024, 5, 1)}, {u"P_PD"_s, u"Порядок"_s}}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // mid(1) drops the first line and leaves the findings. The first row lacks only the convener
    // and gives one line. The second lacks the manner of holding as well and gives two, with the
    // manner before the convener.
    EXPECT_EQ(wrongs.lines().mid(1), (QStringList{u"   Не заповнене поле \"Суб'єкт скликання\""_s,
                                                  u"   Не заповнене поле \"Спосіб проведення\""_s,
                                                  u"   Не заповнене поле \"Суб'єкт скликання\""_s}));
}

// ---- carry-over ----

TEST_F(PartFourSections, LastYearsRowsComeOverExceptTheMeetingsAndTheCompositions)
{
    struct Case {
        const section::SectionSpec& record;
        Values row;
        bool comes;
    };
    // The meetings and the two compositions are the cases that must stay behind. Each is given a
    // row all the same, so that nothing coming over is the result of the rule and not of an empty
    // source.
    const QList<Case> cases{
        {TfAManrepa::record(), {{u"DEVPROSP"_s, u"Розвиток"_s}}, true},
        {CorpPractice::record(u"CORP_NR"_s), {{u"NR_CN_P"_s, u"1"_s}}, true},
        {TfACorpzvtrada::record(), {{u"ZMIST"_s, u"Звіт"_s}}, true},
        {TfACorpovzp_a::record(), {{u"CR_NAME"_s, u"Власник"_s}, {u"RP_A"_s, 12.5}}, true},
        {TfACorpzzbory_r::record(), {{u"SUB_SK"_s, u"Рада"_s}}, false},
        {TfACorpssk_r::record(), {{u"CR_NAME"_s, u"Член"_s}}, false},
        {TfACorpssk_v::record(), {{u"CR_NAME"_s, u"Член"_s}}, false},
    };
    // Last year's folder holds each table with its row.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    // The modules point at last year's folder while its rows are laid, and are turned back to the
    // report before anything is loaded. Without the switch back the new sections would be filled
    // in the old folder.
    pointModules(old);
    for (const Case& c : cases) {
        auto s = filled(c.record, {c.row});
        ASSERT_EQ(s->WriteToTable(old, target), 1);
    }
    pointModules(report);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.className.toStdString());
        section = filled(c.record, {});
        // The result is the number of rows taken over, 1 or 0 here. The next check looks at the
        // first field named in the case, which must hold text exactly when the row was to come.
        EXPECT_EQ(section->LoadOldTable(old, report), c.comes ? 1 : 0);
        EXPECT_EQ(FieldText(ds(), c.row.first().first).isEmpty(), !c.comes);
    }
}

// ---- the older management report ----

TEST_F(PartFourSections, AnOlderManagementReportIsUpgradedAndItsGovernanceFieldsNeverComeOver)
{
    // The older shape has no ZV_GR and carries CGRAUDIN and CORP_UPR, which the current table
    // lacks. The four texts between them are common to both shapes.
    const QList<dbf::FieldDef> older{{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                     {u"DEVPROSP"_s, 'M', 10, 0}, {u"DERIVS"_s, 'M', 10, 0},
                                     {u"FINRISKM"_s, 'M', 10, 0}, {u"RISKTEND"_s, 'M', 10, 0},
                                     {u"CGRAUDIN"_s, 'M', 10, 0}, {u"CORP_UPR"_s, 'M', 10, 0}};
    // The values follow the order of the fields above, one for each of the eight.
    const QVariantList row{Code, 2023, u"Перспективи"_s, u"Деривативи"_s, u"Ризики"_s, u"Схильность"_s,
                           u"Аудит"_s, u"Управління"_s};
    // The same older table goes into both folders, so one test covers two paths: the upgrade when
    // the report's own table is opened, and the carry-over from last year's.
    layTable(report, u"Manrepa"_s, older, {row});
    layTable(old, u"Manrepa"_s, older, {row});
    pointModules(report);
    open(TfAManrepa::record(), report);
    EXPECT_TRUE(ds().findField(u"ZV_GR"_s).has_value());
    EXPECT_FALSE(ds().findField(u"CGRAUDIN"_s).has_value());
    EXPECT_EQ(FieldText(ds(), u"DEVPROSP"_s), u"Перспективи"_s);
    EXPECT_EQ(FieldText(ds(), u"RISKTEND"_s), u"Схильность"_s);
    // The upgrade may leave no Manrepo table behind in the folder, nor the .dbt file that would
    // hold its memos.
    EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"Manrepo.dbf"_s));
    EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"Manrepo.dbt"_s));
    // The upgrade is expected to run silently. If anything was reported, the lines are printed
    // with the failure.
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();

    // Last year's table of the older shape gives its shared texts only.
    ASSERT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"FINRISKM"_s), u"Ризики"_s);
    save(*section);
    const QList<QJsonObject> rows = tableRows(target + u"/Manrepa.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // The table written to the target is checked too, since a field dropped on opening could still
    // return with last year's rows.
    EXPECT_FALSE(rows[0].contains(u"CGRAUDIN"_s));
    EXPECT_EQ(rows[0][u"DERIVS"_s].toString(), u"Деривативи"_s);
}

// ---- the printout ----

// The fragments of the ticked items joined as the contents joins them: a paragraph after each but
// the questionnaires that run on.
QString joined(const QList<std::pair<QString, QStringList>>& fragments)
{
    // CORP_KU is missing on purpose from this list: it is the last questionnaire, so the paragraph
    // after it ends the run.
    static const QStringList runOn{u"CORP_AS"_s, u"CORP_NR"_s, u"CORP_VO"_s, u"CORP_RD"_s,
                                   u"CORP_VD"_s, u"CORP_RI"_s, u"CORP_SK"_s};
    QString out;
    for (const auto& [code, lines] : fragments) {
        // Every line ends in \r\n, the last one included. The lines a and b under CORP_NR give
        // a\r\nb\r\n and nothing more, while under CORP_KU the paragraph line follows them.
        out += lines.join(u"\r\n"_s) + u"\r\n"_s;
        if (!runOn.contains(code))
            out += u"\\pard\\par \r\n"_s;
    }
    return out;
}

TEST_F(PartFourSections, ThePrintoutOpensPartFourWithTheManagementReportRunsTheQuestionnairesOnAndHidesPersonalNumbers)
{
    // A questionnaire closes the table itself only when no later one is ticked.
    const QSet<QString> withoutLast(Questionnaires.cbegin(), Questionnaires.cend() - 1);
    for (const QString& code : Questionnaires) {
        SCOPED_TRACE(code.toStdString());
        section = filled(CorpPractice::record(code), {}, withoutLast);
        const QStringList lines = section->PrintFile();
        // Two truths are compared, so the closing paragraph is required of CORP_SK and forbidden
        // to the other seven, CORP_KU among them.
        EXPECT_EQ(lines.last() == u"\\pard\\par "_s, code == u"CORP_SK"_s);
    }
    // The later questionnaire need not be the next one: with CORP_KU ticked, CORP_NR must leave
    // the table open although five items between them are not ticked.
    section = filled(CorpPractice::record(u"CORP_NR"_s), {}, {u"CORP_NR"_s, u"CORP_KU"_s});
    EXPECT_NE(section->PrintFile().last(), u"\\pard\\par "_s);

    // The skip comes after the checks on the fragments, so those still run on a machine without
    // the two programs.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QStringList personal{u"1234567890"_s, u"19700101-00011"_s};
    struct Print {
        QString name;
        QSet<QString> ticked;
        QStringList shown, absent;
    };
    const QList<Print> prints{
        {u"with_management"_s,
         {u"MANREPA"_s, u"CORP_AS"_s, u"CORP_NR"_s, u"CORP_RD"_s, u"CORP_KU"_s},
         {u"IV. Нефінансова інформація"_s, u"Звіт керівництва"_s, u"не менше 40 % від складу наглядової ради"_s,
          u"не менше 40 % від складу ради директорів"_s, u"9. Оцінка корпоративного управління"_s, u"Іваненко"_s},
         personal},
        {u"without_management"_s,
         {u"CORP_NR"_s, u"CORP_SK"_s},
         {u"3. Наглядова рада"_s, u"8. Система контролю"_s, u"Іваненко"_s},
         personal + QStringList{u"IV. Нефінансова інформація"_s}},
    };
    const QString rtfDir = user.root.filePath(u"rtf"_s);
    const QString pdfDir = user.root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    QStringList files;
    for (const Print& p : prints) {
        QList<std::pair<QString, QStringList>> fragments;
        // The ticked codes are a set without order, so the records are walked instead, which puts
        // the fragments in the order of the contents.
        for (const section::SectionSpec* record : partfour::records())
            if (p.ticked.contains(record->itemCode)) {
                auto s = filled(*record, {}, p.ticked);
                fragments.append({record->itemCode, s->PrintFile()});
            }
        // The board is added to both prints whether ticked or not. It brings in the one row with
        // personal numbers, and its name, looked for in the PDF, proves that the row was printed
        // while the numbers were not.
        auto board = filled(TfACorpssk_r::record(),
                            {{{u"CR_NAME"_s, u"Іваненко"_s}, {u"RNOKPP"_s, personal[0]}, {u"UNZR"_s, personal[1]}}},
                            p.ticked);
        fragments.append({u"CORPSSK_R"_s, board->PrintFile()});
        const QString body = joined(fragments);
        // The numbers are looked for in the RTF source as well as in the PDF text, so one that is
        // present in the file but not displayed is also caught.
        for (const QString& number : personal)
            EXPECT_FALSE(body.contains(number));
        const QString file = rtfDir + u'/' + p.name + u".rtf"_s;
        // The added brace closes the RTF group that the document head opens. The text is turned
        // into Windows-1251 bytes before it is written.
        support::writeFile(file, codepage::toCp1251(print::documentHead(print::AnnualMargins) + body + u"}"_s));
        files << file;
    }
    ASSERT_TRUE(support::convertWithLibreOffice(user.root.path(), u"pdf"_s, pdfDir, files));
    for (const Print& p : prints) {
        SCOPED_TRACE(p.name.toStdString());
        // The PDF text breaks wherever a line wraps. simplified() folds each run of white space
        // into one space, so a phrase split over two lines can still be found whole.
        const QString text =
            support::pdfText(pdfDir + u'/' + p.name + u".pdf"_s).simplified().replace(QChar(0x00A0), u' ');
        for (const QString& shown : p.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString& absent : p.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    }
}

} // namespace
} // namespace vz
