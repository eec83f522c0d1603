// Items 28-33 of the annual report from 2010 as a user meets them: bonds, other and derivative
// securities, security of debt issues, the real-estate report and own shares typed into their
// windows, saved, written to Report.xml and opened again from it; the bond tables of the earlier
// layout taken into one, the securities number's rule, the own shares' details and names in
// Report.xml, and the tables of an older layout upgraded.
#include "test_annual_section_support.h"

#include "annual/current/uAGar_to854.h"
#include "annual/current/uAOblig854.h"
#include "annual/current/uAPaper_dr854.h"
#include "annual/current/uAPohidcp854.h"
#include "annual/current/uAVykup854.h"
#include "annual/current/uAZv_son.h"
#include "framework/sections/ControlKinds.h"
#include "platform/data/Connection.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using Values = QList<std::pair<QString, QVariant>>;

// Printed centred and bold as one line of PrintFile. The tests compare it whole, so the RTF codes
// count as well as the words.
const QString PartHeading =
    u"\\pard\\nowidctlpar\\b\\qc\\fs24 II. Інформація щодо капіталу та цінних паперів\\b0\\par"_s;
// Follows the part heading directly where both are printed; it is set to the left, in bold
// italics.
const QString ChapterHeading = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 3. Цінні папери\\b0\\i0\\par"_s;

// The rows given to layTable list their values in this order. The layout has no field for the
// total nominal value; the test that needs one lays a layout of its own.
const QList<dbf::FieldDef> OlderBonds = {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0},
                                         {u"NS_OBL"_s, 'C', 50, 0},   {u"NV_OBL"_s, 'N', 17, 2},
                                         {u"FV_OBL"_s, 'C', 10, 0},   {u"OPYS"_s, 'M', 10, 0}};

// Adds to the shared fixture what these sections need: rows entered without a window, the bonds
// opened through their own class, and the findings of a single check.
class SecuritiesSections : public AnnualSectionTest {
protected:
    // Hides the two-argument addRow used by other tests of this folder: inside this fixture,
    // addRow means a row of the open section.
    void addRow(const Values& values)
    {
        ds().append();
        for (const auto& [f, v] : values)
            ds().setValue(f, v);
        // Completes the append begun above; the values belong to a row still being edited until it
        // is posted.
        ds().post();
    }
    // Joined with line ends, so a test can look for a phrase anywhere or for two headings in
    // succession.
    QString printed() { return section->PrintFile().join(u"\r\n"_s); }
    // The bonds' own class over the report folder, on fresh data modules.
    void openBonds(const QSet<QString>& ticked = {})
    {
        pointModules(report);
        // Built directly and not from the record, then read with the ticked items, on which the
        // printed headings depend.
        section = std::make_unique<TfAOblig854>();
        read(*section, ticked);
    }
    // The findings of the section's check alone.
    QStringList findings()
    {
        // Lines of earlier checks stay in the list, so the new ones are cut off from the old
        // length on. A test may therefore call this several times.
        const qsizetype before = wrongs.lines().size();
        section->Check();
        return wrongs.lines().mid(before);
    }
    QStringList reportFiles() const { return QDir(report).entryList(QDir::Files, QDir::Name); }
    // The annual module's reference database, open for classifier rows of a test's own.
    static data::SqlConnection& openReference()
    {
        data::SqlConnection& reference = *dmAnnual().adocReference;
        // The connection is shared through the annual module and may be open already, hence the
        // question before opening.
        if (!reference.isOpen())
            reference.open();
        return reference;
    }
};

TEST_F(SecuritiesSections, BondsComeBackFromReportXml)
{
    // The cells stand in the grid's column order, and an empty QString keeps the place of a cell
    // left blank. The rate is typed with a decimal comma, 12,5, and expected in the table as 12.5.
    road({.record = TfAOblig854::record,
          .rows = {{{u"01.02.2020"_s, u"5/2/20"_s, u"НКЦПФР"_s, u"UA4000000001"_s, QString(), u"1000"_s, u"50"_s,
                     QString(), u"50000"_s, u"12,5"_s, u"щокварталу"_s, u"6250"_s, u"01.02.2025"_s},
                    {{u"OPYS"_s, u"Перший випуск"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"NS_OBL"_s, u"5/2/20"_s}, {u"PR_OBL"_s, u"12.5"_s}, {u"OPYS"_s, u"Перший випуск"_s}}},
          .written = {{{u"ISIN"_s, u"UA4000000001"_s}, {u"TERM_OBL"_s, u"щокварталу"_s}}}});
}

TEST_F(SecuritiesSections, OtherSecuritiesComeBackFromReportXml)
{
    // The second cell is left blank, and the values after it still have to land in their own
    // fields: ORG_PAP is checked in the table and ROZM_PAP in Report.xml.
    road({.record = TfAPaper_dr854::record,
          .rows = {{{u"01.03.2021"_s, QString(), u"НКЦПФР"_s, u"UA4000000002"_s, u"100000"_s, u"90000"_s},
                    {{u"UMOV_PAP"_s, u"Вiльний обiг"_s}, {u"OPYS"_s, u"Векселi"_s}}}},
          .memos = {u"UMOV_PAP"_s, u"OPYS"_s},
          .stored = {{{u"ORG_PAP"_s, u"НКЦПФР"_s}, {u"UMOV_PAP"_s, u"Вiльний обiг"_s}}},
          .written = {{{u"ROZM_PAP"_s, u"90000"_s}, {u"OPYS"_s, u"Векселi"_s}}}});
}

TEST_F(SecuritiesSections, DerivativesComeBackFromReportXml)
{
    // The memo is named kl_opc in the window and read back as KL_OPC from the table. The volume
    // goes in as 2500000,5 and is stored as 2500000.5.
    road({.record = TfAPohidcp854::record,
          .rows = {{{u"01.04.2022"_s, u"7/1/22"_s, u"UA4000000003"_s, QString(), QString(), u"A"_s, u"1 рiк"_s,
                     u"2 роки"_s, u"2024"_s, u"1000"_s, u"2500000,5"_s},
                    {{u"kl_opc"_s, u"Зерно"_s}, {u"OPYS"_s, u"Опцiон"_s}}}},
          .memos = {u"kl_opc"_s, u"OPYS"_s},
          .stored = {{{u"SER_PCP"_s, u"A"_s}, {u"OBS_V"_s, u"2500000.5"_s}, {u"KL_OPC"_s, u"Зерно"_s}}},
          .written = {{{u"SER_PCP"_s, u"A"_s}, {u"KL_PCP"_s, u"1000"_s}}}});
}

TEST_F(SecuritiesSections, SecurityOfIssuesComesBackFromReportXml)
{
    // The guarantor's name and description are checked in the table, its code in Report.xml, so
    // both ends of the save are covered by one row.
    road({.record = TfAGar_to854::record,
          .rows = {{{u"01.02.2020"_s, u"5/2/20"_s, u"UA4000000001"_s, u"50000"_s, QString(), u"ТОВ Гарант"_s,
                     u"11223344"_s, u"50000"_s},
                    {{u"OPYS"_s, u"Порука"_s}}}},
          .memos = {u"OPYS"_s},
          .stored = {{{u"G_NAME"_s, u"ТОВ Гарант"_s}, {u"OPYS"_s, u"Порука"_s}}},
          .written = {{{u"G_EDRPOU"_s, u"11223344"_s}}}});
}

TEST_F(SecuritiesSections, TheSecuritiesNumberMustBeAnIsinOfTwelveCharacters)
{
    struct Case {
        QString isin;
        QString finding; // empty: none
    };
    const QString format = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;
    // The first passes: two capital letters and ten digits. The others are one digit short, in
    // small letters, or have a digit as the second letter. An empty number counts as not filled,
    // not as wrongly formed.
    const QList<Case> cases = {{u"UA1234567890"_s, {}},
                               {u"UA123456789"_s, format},
                               {u"ua1234567890"_s, format},
                               {u"U11234567890"_s, format},
                               {QString(), u"   Не заповнене поле \"Міжнародний ідентифікаційний номер\""_s}};
    // The same rule has to hold in the three sections that carry this number, whatever else their
    // checks ask for.
    for (const auto record : {TfAOblig854::record, TfAPaper_dr854::record, TfAGar_to854::record}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((record().className + u' ' + c.isin).toStdString());
            pointModules(report);
            open(record(), report);
            // An empty case is stored as null, as a cell nobody filled, and not as an empty
            // string.
            addRow({{u"ISIN"_s, c.isin.isEmpty() ? QVariant() : QVariant(c.isin)}});
            const QStringList lines = findings();
            // Comparing two truth values demands the finding where it is expected and its absence
            // elsewhere; the findings about the row's other blank fields do not disturb it.
            EXPECT_EQ(lines.contains(format), c.finding == format);
            EXPECT_EQ(lines.contains(u"   Не заповнене поле \"Міжнародний ідентифікаційний номер\""_s),
                      c.isin.isEmpty());
        }
    }
}

TEST_F(SecuritiesSections, TheBondTablesOfTheEarlierLayoutBecomeOneAndGoOnlyThen)
{
    // Two rows here and one in the next table, with distinct numbers 1/1, 1/2 and 3/1, show both
    // that none is lost and in which order they are joined.
    layTable(report, u"Oblig_pr"_s, OlderBonds,
             {{u"87654321"_s, 2019, u"1/1"_s, 100, u"1"_s, u"перший"_s},
              {u"87654321"_s, 2019, u"1/2"_s, 200, u"1"_s, QVariant()}});
    layTable(report, u"Oblig_ts"_s, OlderBonds, {{u"87654321"_s, 2019, u"3/1"_s, 300, u"1"_s, u"цiльовий"_s}});
    // Opening the section is what joins the tables; no separate call asks for it.
    openBonds();
    // Nothing may be reported on the way, so a conversion that stumbled and went on would be
    // caught here.
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QList<QJsonObject> rows = tableRows(report + u"/Oblig.dbf"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][u"NS_OBL"_s].toString(), u"1/1"_s);
    EXPECT_EQ(rows[1][u"NS_OBL"_s].toString(), u"1/2"_s);
    EXPECT_EQ(rows[2][u"NS_OBL"_s].toString(), u"3/1"_s);
    // The description is a memo, kept apart from the row, so its coming along is checked
    // separately from the number.
    EXPECT_EQ(rows[2][u"OPYS"_s].toString(), u"цiльовий"_s);
    for (const QJsonObject& row : rows) {
        EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
        // The old rows were laid with 2019; joined, they carry the year of the report they now
        // belong to.
        EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    }
    EXPECT_EQ(ds().recordCount(), 3);
    // The patterns take in the memo files too, which would otherwise stay behind without their
    // tables.
    EXPECT_TRUE(QDir(report).entryList({u"Oblig_pr.*"_s, u"Oblig_ts.*"_s, u"Oblig_dk.*"_s}, QDir::Files).isEmpty());
}

// The earlier layout's total nominal value goes into the one table's; its form where both code
// lists name it alike, else into the description with its name and code.
TEST_F(SecuritiesSections, TheEarlierBondsBringTheirTotalNominalValueAndTheirFormOrKeepTheFormInTheDescription)
{
    data::SqlConnection& reference = openReference();
    // Code 21 has the same name in this list and the next, code 22 has different names. That
    // difference decides whether a code is carried over or written out as words.
    reference.database().exec(u"INSERT INTO total_form_cp (kd, nu) VALUES ('21', 'Бездокументарна іменна'), "
                              u"('22', 'Документарна на пред''явника')"_s);
    reference.database().exec(u"INSERT INTO total_form_cp_1160 (kd, nu) VALUES ('21', 'Бездокументарна іменна'), "
                              u"('22', 'Документарна іменна')"_s);
    // The earlier split lists: this one names the form of existence, the next the form of issue.
    // Code 21 is here too, with another meaning than in the combined lists.
    reference.database().exec(
        u"INSERT INTO a_fisn_cp (kd, nu) VALUES ('1', 'Бездокументарна'), ('21', 'Документарна')"_s);
    reference.database().exec(u"INSERT INTO a_fvyp_cp (kd, nu) VALUES ('3', 'іменні')"_s);
    // Unlike OlderBonds, this layout has the total in SM_OBL and the two form codes in FI_OBL and
    // FV_OBL.
    const QList<dbf::FieldDef> fields = {
        {u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NS_OBL"_s, 'C', 50, 0}, {u"FI_OBL"_s, 'C', 10, 0},
        {u"FV_OBL"_s, 'C', 10, 0},   {u"SM_OBL"_s, 'N', 17, 3},  {u"OPYS"_s, 'M', 10, 0}};
    // Neither row has a code in FV_OBL, so FI_OBL is read as a combined code: 21 can be carried,
    // 22 cannot.
    layTable(report, u"Oblig_pr"_s, fields,
             {{u"87654321"_s, 2009, u"1/1"_s, u"21"_s, QVariant(), 150000.5, u"перший"_s},
              {u"87654321"_s, 2009, u"1/2"_s, u"22"_s, QVariant(), 2000, QVariant()}});
    // With 1 and 3 both codes are named from the split lists; 7 is in no list; the third row has
    // no code at all and so gets no note.
    layTable(report, u"Oblig_dk"_s, fields,
             {{u"87654321"_s, 2009, u"2/1"_s, u"1"_s, u"3"_s, 300, u"дисконтний"_s},
              {u"87654321"_s, 2009, u"2/2"_s, u"7"_s, QVariant(), 400, QVariant()},
              {u"87654321"_s, 2009, u"2/3"_s, QVariant(), QVariant(), 500, QVariant()},
              // A form of existence with its form of issue apart: the earlier split lists, whatever
              // the combined ones say of the code.
              {u"87654321"_s, 2009, u"2/4"_s, u"21"_s, u"3"_s, 600, QVariant()}});
    openBonds();
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QList<QJsonObject> rows = tableRows(report + u"/Oblig.dbf"_s);
    // Two rows from the first table and four from the other, in that order, which the expected
    // values below follow by index.
    ASSERT_EQ(rows.size(), 6);
    const QString note = u"Форма існування та форма випуску за попереднім довідником: "_s;
    // An existing description stays in front and the note follows on a new line, as for 2/1. Where
    // no name is known, as for code 7, the note gives the code alone.
    const struct {
        double total;
        QString form, description;
    } expected[] = {
        {150000.5, u"21"_s, u"перший"_s},
        {2000, QString(), note + u"Документарна на пред'явника (код 22)"_s},
        {300, QString(), u"дисконтний\r\n"_s + note + u"Бездокументарна іменні (код 1/3)"_s},
        {400, QString(), note + u"код 7"_s},
        {500, QString(), QString()},
        {600, QString(), note + u"Документарна іменні (код 21/3)"_s},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i][u"ZNV_OBL"_s].toString().toDouble(), expected[i].total);
        // Trimmed, so that blanks filling up the field do not count as a difference.
        EXPECT_EQ(rows[i][u"FI_STOCK"_s].toString().trimmed(), expected[i].form);
        // Code page 866 has no "і": the table keeps the Latin letter.
        EXPECT_EQ(rows[i][u"OPYS"_s].toString(), QString(expected[i].description).replace(u'і', u'i'));
    }
    // The check misses no total nominal value, and the form only where it was not carried.
    const QStringList lines = findings();
    EXPECT_FALSE(lines.contains(u"   Не заповнене поле \"Загальна номінальна вартість\""_s))
        << lines.join(u'\n').toStdString();
    // Six rows, of which the first alone received a form, leave five findings.
    EXPECT_EQ(lines.count(u"   Не заповнене поле \"Форма існування та форма випуску\""_s), 5)
        << lines.join(u'\n').toStdString();
}

TEST_F(SecuritiesSections, BondsComeOverFromTheEarlierLayoutByAppendingAllButTheInterestBearingOnes)
{
    openBonds();
    addRow({{u"NS_OBL"_s, u"нинішній"_s}});
    // Laid in last year's folder, while the section stays open on the report's own.
    layTable(old, u"Oblig_dk"_s, OlderBonds, {{u"87654321"_s, 2023, u"2/1"_s, 10, u"1"_s, QVariant()}});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // The row entered above is still there, and the one brought over is appended behind it, which
    // is why the last row is examined.
    ASSERT_EQ(ds().recordCount(), 2);
    ds().last();
    EXPECT_EQ(FieldText(ds(), u"NS_OBL"_s), u"2/1"_s);
    // An earlier report of the current layout whose table is empty leaves the rows as they are.
    QFile::remove(old + u"/Oblig_dk.dbf"_s);
    // The table goes together with its memo file, so that last year's folder holds the current
    // layout alone once the templates are copied in.
    QFile::remove(old + u"/Oblig_dk.dbt"_s);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 2);
}

TEST_F(SecuritiesSections, BondsPrintTheirTypeWordAndNothingButTheHeadingsWithoutRows)
{
    openBonds();
    // Compared as a whole list: without rows not even an empty table may follow the headings.
    EXPECT_EQ(section->PrintFile(), (QStringList{PartHeading, ChapterHeading}));
    EXPECT_TRUE(findings().contains(u"  Таблиця не заповнена"_s)) << wrongs.text().toStdString();
    addRow({{u"TYP_OBL"_s, u"2"_s}, {u"ISIN"_s, u"UA1234567890"_s}});
    // The stored code 2 is printed as its word in a cell of its own.
    EXPECT_TRUE(printed().contains(u"\\cell цільові\\cell"_s)) << printed().toStdString();
    EXPECT_TRUE(printed().contains(u"Строк виплати процентів"_s));
    // With another item, OBMCP, ticked, the bonds leave the chapter heading out.
    openBonds({u"OBMCP"_s});
    // A row without values makes the check go through the fields, so the type is asked for by name
    // instead of the table being called empty.
    addRow({});
    EXPECT_FALSE(printed().contains(u"3. Цінні папери"_s));
    EXPECT_TRUE(findings().contains(u"   Не заповнене поле \"Тип облігацій\""_s));
}

TEST_F(SecuritiesSections, ADerivativeKindTypedInTheGridNarrowsTheTypesToThoseOfItsCodeUntilTheWindowShowsAgain)
{
    data::SqlConnection& reference = openReference();
    // Two kinds are enough: one whose code narrows the list and one beside it. The types
    // themselves are read from the classifier as it stands.
    reference.database().exec(u"INSERT INTO total_vyd_cp (kd, nu) VALUES ('0710', 'Опціонний сертифікат на купівлю'), "
                              u"('0821', 'Опціон на продаж')"_s);
    QStringList expected; // the types whose codes end with 0710
    // The pattern is the rule under test: a type belongs to a kind when its code ends with the
    // kind's code.
    for (const auto& [kd, nu] : form::readClassifier(reference, u"total_typ_cp"_s, {u"%0710"_s}))
        expected << kd.toString().trimmed();
    // An empty list would make the comparisons below meaningless, and last() is taken from it
    // further on.
    ASSERT_FALSE(expected.isEmpty());

    open(TfAPohidcp854::record(), report);
    // The types the grid's cell of the current row offers.
    const auto offeredIn = [](QWidget* w) {
        auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return QStringList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last cell's editor gone
        grid->setFocus();
        // Columns count from 0: the type is column 4, and the kind that governs it is column 3.
        grid->setCurrentIndex(grid->model()->index(0, 4));
        // F2 opens the cell's editor; the choice box does not exist before that.
        QTest::keyClick(grid, Qt::Key_F2);
        QStringList codes;
        if (auto* box = grid->viewport()->findChild<QComboBox*>(u"cbChoice"_s)) {
            // The codes behind the entries are collected, not the words shown, to be comparable
            // with the codes read from the classifier.
            for (int i = 0; i < box->count(); ++i)
                codes << box->itemData(i).toString().trimmed();
            // Closed unchanged, as Escape does, and gone before the next cell is edited.
            emit grid->itemDelegateForIndex(grid->currentIndex())
                ->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return codes;
    };
    // Lives outside both windows: the full list seen in the first is what the second has to offer
    // again.
    QStringList all;
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        const auto offered = [&] { return offeredIn(w); };
        // Fills the first three cells, leaving the kind blank, so the list read next is the one
        // not yet narrowed.
        support::typeRow(w, {u"01.04.2022"_s, u"7/1/22"_s, u"UA4000000003"_s});
        all = offered();
        EXPECT_GT(all.size(), expected.size());
        // The kind is typed by its name, and the narrowing has to work from the code behind it.
        support::typeCell(grid, 0, 3, u"Опціонний сертифікат на купівлю"_s);
        EXPECT_EQ(offered(), expected);
        support::typeCell(grid, 0, 4, expected.last());
        support::postRow(w);
    });
    // The name typed has been stored as its code, 0710, and the type as the code chosen from the
    // narrowed list.
    EXPECT_EQ(FieldText(ds(), u"v_pcp"_s), u"0710"_s);
    EXPECT_EQ(FieldText(ds(), u"rv_pcp"_s), expected.last());
    // Shown again, the window reads its lists anew: every type is offered, until a kind is entered.
    inWindow(*section, u"Button1"_s, [&](QWidget* w) {
        // The row still holds the kind 0710 from before, and yet the full list is offered: a
        // stored kind alone does not narrow it.
        EXPECT_EQ(offeredIn(w), all);
        support::typeCell(support::childOf<QTableView>(w, u"DBGrid1"_s), 0, 3, u"Опціонний сертифікат на купівлю"_s);
        EXPECT_EQ(offeredIn(w), expected);
    });
}

TEST_F(SecuritiesSections, DerivativesPrintTheirNumbersInTheGeneralFormat)
{
    // With PAPER_DR ticked as well, the part heading is not the first thing this section prints.
    open(TfAPohidcp854::record(), report, {u"PAPER_DR"_s});
    addRow({{u"kl_pcp"_s, 1000}, {u"obs_v"_s, 2500000.5}});
    const QString text = printed();
    EXPECT_FALSE(text.startsWith(PartHeading));
    // Neither thousands separators nor trailing zeros: 1000 stays 1000, and 2500000.5 gets a
    // decimal comma.
    EXPECT_TRUE(text.contains(u"\\cell 1000\\cell"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2500000,5"_s));
}

TEST_F(SecuritiesSections, OwnSharesPrintTheirActAndDetailsAndWriteTheirLongerNames)
{
    open(TfAVykup854::record(), report);
    // The braces in the reason test the printing of RTF's control characters; the price and the
    // count have to appear as lines below the reason.
    addRow({{u"NZP"_s, u"1"_s},
            {u"ACTION"_s, u"3"_s},
            {u"OPYS"_s, u"Причина {1}"_s},
            {u"VIK_CP"_s, 12.5},
            {u"ZKILKCP"_s, 100}});
    const QString text = printed();
    EXPECT_TRUE(text.startsWith(PartHeading + u"\r\n"_s + ChapterHeading)) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(u"набуття іншим чином"_s));
    // The reason, the count and the price are parts of one text, divided by \par. The braces of
    // {1} come out as "(" and "/".
    EXPECT_TRUE(text.contains(u"Причина (1/\\par Загальна кількість належних таким акціонерам акцій: 100\\par Ціна "
                              u"викупу акції: 12,5"_s))
        << text.toStdString();
    save(*section);
    const auto rows = xmlRows(u"z:DTSVYKUP"_s);
    ASSERT_EQ(rows.size(), 1);
    // The attribute has one underscore more than the table field, so the two names have to be
    // translated in both directions.
    EXPECT_EQ(rows[0].value(u"Z_KILK_CP"_s), u"100"_s);
    EXPECT_FALSE(rows[0].contains(u"ZKILKCP"_s));
    EXPECT_EQ(rows[0].value(u"ACTION"_s), u"3"_s);
    reopenFromReportXml(TfAVykup854::record());
    ASSERT_EQ(ds().recordCount(), 1);
    // The count is found under the table's own name again after the rebuild, which shows the way
    // back from the longer name.
    EXPECT_EQ(FieldText(ds(), u"ZKILKCP"_s), u"100"_s);
}

TEST_F(SecuritiesSections, OwnSharesComeNotOverFromLastYearAndTheirOlderTableIsUpgraded)
{
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    // Laid over the copied template, so last year's folder does have a row that could come over;
    // without it the 0 below would prove little.
    layTable(old, u"Vykup"_s, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"NZP"_s, 'C', 10, 0}},
             {{Code, 2023, u"9"_s}});
    // The report's own table has a description but lacks newer fields such as KILK_ATP, which is
    // the sign of the older layout here.
    layTable(report, u"Vykup"_s, {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"OPYS"_s, 'M', 10, 0}},
             {{Code, 2023, u"Викуп за рiшенням зборiв"_s}});
    // Opening upgrades the table in place, and the row in it has to survive with its memo.
    open(TfAVykup854::record(), report);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Викуп за рiшенням зборiв"_s);
    EXPECT_TRUE(support::dbfreadFields(report + u"/Vykup.dbf"_s).contains(u"KILK_ATP"_s));
    // No file named Vykupo may be left beside the upgraded table.
    EXPECT_TRUE(QDir(report).entryList({u"Vykupo.*"_s}, QDir::Files).isEmpty());
    // Returns 0 although last year's table holds a row: own shares are not carried over, and the
    // row already present stays.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 1);
}

TEST_F(SecuritiesSections, TheRealEstateReportAsksForItsTextAndPrintsItsCaptionAnyway)
{
    open(TfAZv_son::record(), report);
    // The section has a text and no grid, so its check asks for the information to be filled in
    // and must not speak of an empty table.
    EXPECT_FALSE(section->Check());
    EXPECT_TRUE(wrongs.lines().contains(u"   Заповніть інформацію"_s)) << wrongs.text().toStdString();
    EXPECT_FALSE(wrongs.lines().contains(u"   Таблиця не заповнена"_s));
    // The headings and the caption are printed even though the text is still missing.
    const QString text = printed();
    EXPECT_TRUE(text.startsWith(PartHeading + u"\r\n"_s + ChapterHeading)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Звіт про стан об'єкта нерухомості"_s));
    // With .grid = false the row has no cells, and the one memo is all that is typed, stored and
    // written.
    road({.record = TfAZv_son::record,
          .rows = {{{}, {{u"ZMIST"_s, u"Будинок зведено"_s}}}},
          .memos = {u"ZMIST"_s},
          .grid = false,
          .stored = {{{u"ZMIST"_s, u"Будинок зведено"_s}}},
          .written = {{{u"ZMIST"_s, u"Будинок зведено"_s}}}});
}

} // namespace
} // namespace vz::annualtest
