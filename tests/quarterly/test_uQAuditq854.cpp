// Item 23 from the 2010 edition, the review report: a table of the older edition brought up to
// the current one with its rows, the check of every record without an empty line before it, the
// printout of every record with its fixed texts and the fee with two decimals, the regulator's
// names in Report.xml, the save keyed by the issuer and the year, and the carry-over.
#include "quarterly/uQAuditq854.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/sections/QuarterlyLayouts.h"
#include "support/Tools.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The line the check writes above this section's findings. The check test compares it whole, so
// the wording and the closing colon have to match exactly.
const QString Header =
    u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською фірмою):"_s;

using Values = QList<std::pair<QString, QVariant>>;

// A record that passes the check with all seventeen of these fields filled. The braces in the name
// and the backslash in the report text matter: RTF gives them a meaning of its own, and the print
// test expects other signs in their place.
const Values Full = {{u"NAMEAUD"_s, u"ТОВ Аудит {плюс}"_s},
                     {u"EDRPOUAU"_s, u"33333333"_s},
                     {u"MSZNAUD"_s, u"Київ"_s},
                     {u"NUM_SV"_s, u"0042"_s},
                     {u"AUDREGR"_s, u"3"_s},
                     {u"CHMB_QSN"_s, u"12/5"_s},
                     {u"CHMB_QSD"_s, QDate(2023, 2, 1)},
                     {u"AUD_REPS"_s, QDate(2024, 1, 1)},
                     {u"AUD_REPF"_s, QDate(2024, 6, 30)},
                     {u"AUD_OPIN"_s, u"02"_s},
                     {u"AUD_SVCN"_s, u"Д-7"_s},
                     {u"AUD_SVCD"_s, QDate(2024, 7, 1)},
                     {u"AUD_BEG"_s, QDate(2024, 7, 2)},
                     {u"AUD_END"_s, QDate(2024, 7, 20)},
                     {u"AUD_DATE"_s, QDate(2024, 7, 25)},
                     {u"AUD_FEE"_s, 1234567.5},
                     {u"AUDIT"_s, u"Звіт\\огляду"_s}};

// Copies Full in its own order, leaving out the names in dropped and taking the pair from changes
// where a name matches. The dropped list is looked at first, so a name in both lists stays out.
// Only names that Full holds can come out.
Values with(const Values& changes, const QStringList& dropped = {})
{
    Values v;
    for (const auto& p : Full) {
        if (dropped.contains(p.first))
            continue;
        auto changed = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.first == p.first; });
        v << (changed != changes.end() ? *changed : p);
    }
    return v;
}

// A finding as the check prints it: three spaces, then the field's label in quotes. The label's
// bytes are read as UTF-8, so this source has to stay in that encoding.
QString line(const char* label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(QString::fromUtf8(label));
}

class TfQAuditq854Test : public OneSectionTest<Section, TfQAuditq854::record> {};

TEST_F(TfQAuditq854Test, TheWindowWordsItsLabelsForAReviewAndClosesWithItsOwnButton)
{
    section->show();
    // Lets the events queued by show() run before the view and its labels are looked up.
    QTest::qWait(0);
    ASSERT_NE(section->view(), nullptr);
    // The texts are joined so that a wording is found in whichever label carries it, even as part
    // of a longer text.
    QStringList labels;
    for (const QLabel* l : section->findChildren<QLabel*>())
        labels << l->text();
    const QString all = labels.join(u'\n');
    for (const QString& worded : {u"Договір на проведення огляду"_s, u"Дата звіту щодо огляду"_s,
                                  u"Дата початку та дата закінчення огляду"_s})
        EXPECT_TRUE(all.contains(worded)) << worded.toStdString();
    auto* ok = section->findChild<QPushButton*>(u"btn1"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u"&O\u041A"_s); // a Latin O, a Cyrillic К
    EXPECT_EQ(section->view()->helpButton(), nullptr);
}

TEST_F(TfQAuditq854Test, AnOlderTableIsBroughtUpToTheCurrentEditionKeepingItsRows)
{
    // The section is let go before its table is replaced underneath it; reopen() below makes it
    // again over the older files.
    section.reset();
    for (const char* f : {"Auditq.dbf", "Auditq.dbt"})
        QFile::remove(report + u'/' + QString::fromLatin1(f));
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Auditq"_s, files::toPath(report));
    {
        auto t = dbf::Table::open(files::toPath(report) / "Auditq.dbf", true);
        // Proves that this template really is the older edition. With AUDREGR already there,
        // nothing would need upgrading and the rest of the test would show nothing.
        ASSERT_FALSE(t.fieldIndex(u"AUDREGR"_s) >= 0);
        // The values go in by position, in the older table's column order: code, year and quarter
        // first, then the auditor's name. The seventh, 17, is the NUM_SV looked for after the
        // upgrade.
        t.appendRecord({Code, 2024, 2, u"ТОВ Старий аудит"_s, u"44444444"_s, u"Львів"_s, u"17"_s, QDate(2008, 3, 4),
                        u"Р-1"_s, u"АА"_s, u"55"_s, QDate(2008, 5, 6), u"5 років"_s, u"Текст"_s});
        t.close();
    }
    reopen();
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_TRUE(ds().findField(u"AUDREGR"_s).has_value());
    EXPECT_EQ(ds().value(u"NAMEAUD"_s).toString().trimmed(), u"ТОВ Старий аудит"_s);
    EXPECT_EQ(ds().value(u"AUDIT"_s).toString(), u"Текст"_s);
    EXPECT_TRUE(QDir(report).entryList({u"_*"_s}, QDir::Files).isEmpty());
    // Read from the file itself and not through the dataset, so the upgrade must have reached the
    // disk.
    const QJsonArray rows = support::dbfreadRows(report + u"/Auditq.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"NUM_SV"_s].toString(), u"17"_s);
    EXPECT_TRUE(rows[0].toObject().contains(u"AUD_FEE"_s));
    // The new columns are empty, and the check says so.
    EXPECT_TRUE(check().contains(line("Розділ Реєстру")));
}

TEST_F(TfQAuditq854Test, TheCheckTakesEveryRecordAndFollowsThePreviousBlockWithoutAnEmptyLine)
{
    // No rows and one row without values are different cases: the first gives the single
    // EmptyTable line, the second a finding for each required field. That makes fifteen, the
    // seventeen fields of Full less the two of the quality-control decision, which may be empty.
    // The end of the reporting period is reported before its start.
    const struct {
        const char* name;
        QList<Values> rows;
        QStringList findings;
    } cases[] = {
        {"no record", {}, {EmptyTable}},
        {"a full record", {Full}, {}},
        {"no quality-control decision", {with({}, {u"CHMB_QSN"_s, u"CHMB_QSD"_s})}, {}},
        {"a record of nothing",
         {Values{}},
         {line("Найменування аудиторської фірми (П. І. Б. аудитора - фізичної особи - підприємця)"),
          line("Ідентифікаційний код юридичної особи (реєстраційний номер облікової картки платника податків - "
               "фізичної особи)"),
          line("Місцезнаходження аудиторської фірми, аудитора"),
          line("Номер реєстрації аудиторської фірми (аудитора) в Реєстрі аудиторів та суб'єктів аудиторської "
               "діяльності"),
          line("Розділ Реєстру"), line("Звітний період, за який проведений аудит фінансової звітності: До"),
          line("Звітний період, за який проведений аудит фінансової звітності: З"), line("Думка аудитора"),
          line("Номер та дата договору на проведення аудиту: Номер"),
          line("Номер та дата договору на проведення аудиту: Дата"),
          line("Дата початку та дата закінчення аудиту: Дата початку"),
          line("Дата початку та дата закінчення аудиту: Дата закінчення"), line("Дата аудиторського висновку (звіту)"),
          line("Розмір винагороди за проведення річного аудиту, грн"), line("Текст аудиторського звіту")}},
        {"the second record short of its fee",
         {Full, with({}, {u"AUD_FEE"_s})},
         {line("Розмір винагороди за проведення річного аудиту, грн")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case relies on the rows of the one before being gone here. If the record of nothing
        // stayed, the last case would show its fifteen findings as well as the missing fee.
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        wrongs.beginCheck();
        // Another section's block is written first, because the spacing between two blocks is what
        // is tested. The section's own Check() then has to add to the same output.
        wrongs.writeBlock(u"22. Попередній розділ"_s, {}, true, true);
        const bool passed = section->Check();
        // The empty line stands before the first block only; Header follows the Clean line of
        // block 22 directly.
        QStringList expected{QString(), u"22. Попередній розділ"_s, Clean, Header};
        // A case without findings still expects one line, Clean.
        expected << (c.findings.isEmpty() ? QStringList{Clean} : c.findings);
        EXPECT_EQ(wrongs.lines(), expected);
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
}

// The expected printout: the table layout filled once for each record, then the closing paragraph.
// With no rows only the closing would remain.
QString printed(const QList<QVariantList>& rows)
{
    QStringList table;
    LayoutQAuditq854Table(table);
    QString text;
    // This line break matches the one that join() puts between the entries of PrintFile() in the
    // test below.
    for (const QVariantList& values : rows)
        text += layout::fill(table, values) + u"\r\n"_s;
    return text + u"\\pard\\par"_s;
}

TEST_F(TfQAuditq854Test, EveryRecordPrintsItsTablesWithTheFixedTextsAndTheFeeWithTwoDecimals)
{
    // 1234567.5 in print: no-break spaces between the thousands, a decimal comma and a second
    // decimal added.
    const QString fee = u"1\u00A0234\u00A0567,50"_s;
    // One value for each place in the layout, in the layout's order. In the name {плюс} becomes
    // (плюс/, and the backslash in the last value becomes a slash. The register section 3 is
    // printed with its text, while the opinion takes two places, the code 02 and its wording.
    const QVariantList first{u"ТОВ Аудит (плюс/"_s,
                             u"3 - суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит "
                             u"фінансової звітності"_s,
                             u"33333333"_s,
                             u"Київ"_s,
                             u"0042"_s,
                             u"номер: 12/5, дата: 01.02.2023"_s,
                             u"01.01.2024"_s,
                             u"30.06.2024"_s,
                             u"02"_s,
                             u"із застереженням"_s,
                             u"Д-7"_s,
                             u"01.07.2024"_s,
                             u"02.07.2024"_s,
                             u"20.07.2024"_s,
                             u"25.07.2024"_s,
                             fee,
                             u"Звіт/огляду"_s};
    // The second record has no decision, an opinion and a register section without texts, no fee.
    QVariantList second = first;
    second[1] = QString();
    // Only the number of the decision is dropped below, the date is still there; without the
    // number the whole cell stays empty.
    second[5] = QString();
    // The code of the opinion is printed even when it has no wording, so only the next place is
    // empty.
    second[8] = u"05"_s;
    second[9] = QString();
    // A missing fee is printed as zero with two decimals, not as an empty cell.
    second[15] = u"0,00"_s;
    ds().refresh();
    addRow(Full);
    addRow(with({{u"AUDREGR"_s, u"7"_s}, {u"AUD_OPIN"_s, u"05"_s}}, {u"CHMB_QSN"_s, u"AUD_FEE"_s}));
    EXPECT_EQ(section->PrintFile().join(u"\r\n"_s), printed({first, second}));
}

TEST_F(TfQAuditq854Test, TheXmlRowCarriesTheRegulatorsNamesOfTheColumns)
{
    addRow(Full);
    const QList<xml::Element> rows = xmlRows(u"z:DTSAUDITQ"_s);
    ASSERT_EQ(rows.size(), 1);
    const QStringList names = rows[0].attributeNames();
    for (const QString& n : {u"EDRPOUAUD"_s, u"CHMB_QSNM"_s, u"CHMB_QSDT"_s, u"AUD_REPFID"_s, u"AUD_REPSTD"_s,
                             u"AUD_SVCNM"_s, u"AUD_SVCDT"_s, u"AUDREGR"_s, u"AUD_FEE"_s})
        EXPECT_TRUE(names.contains(n)) << n.toStdString();
    // The table's own names must be replaced, not written beside the new ones. The list is
    // searched for whole names, so EDRPOUAUD does not count as EDRPOUAU.
    for (const QString& n : {u"EDRPOUAU"_s, u"CHMB_QSN"_s, u"AUD_REPS"_s, u"AUD_REPF"_s, u"AUD_SVCN"_s})
        EXPECT_FALSE(names.contains(n)) << n.toStdString();
    EXPECT_EQ(rows[0].attributeValue(u"EDRPOUAUD"_s), u"33333333"_s);
}

TEST_F(TfQAuditq854Test, TheSaveTakesTheIssuerAndTheYearFromTheReport)
{
    // The save marks the item in INF_61 of this dataset, so it is opened and given a row
    // beforehand.
    dmQuarter().adodsZmist->open();
    dmQuarter().adodsZmist->append();
    addRow(with({{u"E_EDRPOU"_s, u"99999999"_s}, {u"ZVIT_GOD"_s, 2001}}));
    EXPECT_EQ(section->WriteToTable(report, target), 1);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"INF_61"_s).toInt(), 1);
    const QJsonArray rows = support::dbfreadRows(target + u"/Auditq.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(rows[0].toObject()[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    // The file keeps the number with a point and without padding, unlike the printed 1 234 567,50.
    EXPECT_EQ(rows[0].toObject()[u"AUD_FEE"_s].toString(), u"1234567.5"_s);
    EXPECT_TRUE(QFile::exists(target + u"/Auditq.dbt"_s));
}

TEST_F(TfQAuditq854Test, AnEarlierFolderWithoutTheTableLeavesTheRecordAndUnticksTheItem)
{
    addRow(Full);
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"NUM_SV"_s).toString().trimmed(), u"0042"_s);

    // Now the earlier folder gets a table of its own, from the Quarter/854 template and not the
    // older one used above.
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter/854"_s, u"Auditq"_s, files::toPath(old));
    {
        auto t = dbf::Table::open(files::toPath(old) / "Auditq.dbf", true);
        QVariantList r{u"87654321"_s, 2024, 1, u"ТОВ Минулий"_s};
        // Only the first four columns matter here; the rest are padded with nulls so that the row
        // has one value for each column.
        while (r.size() < t.fields().size())
            r << QVariant();
        t.appendRecord(r);
        t.close();
    }
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // The carried row takes the place of the one typed above: there is still one record, but with
    // the earlier auditor's name.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"NAMEAUD"_s).toString().trimmed(), u"ТОВ Минулий"_s);
    // The issuer's code is that of the present report, not the 87654321 of the row carried over.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString().trimmed(), Code);
}

} // namespace
