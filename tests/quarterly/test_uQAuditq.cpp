// Item 23 before the 2010 edition, the review report: the check of the record shown, the
// printout of every record with the market register's certificate in one sentence, the code's
// one name change in Report.xml, and a carry-over that says whether anything came over.
#include "quarterly/uQAuditq.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

const QString Header =
    u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською фірмою)"_s;

using Values = QList<std::pair<QString, QVariant>>;

// Holds each field the check asks for. AUDIT must stay last, because the case of a record without
// its text is made by dropping the last entry. The braces in the name show up as "(" and "/" in
// the printout.
const Values Full = {{u"NAMEAUD"_s, u"ТОВ Аудит {А}"_s}, {u"EDRPOUAU"_s, u"33333333"_s}, {u"MSZNAUD"_s, u"Київ"_s},
                     {u"NUM_SV"_s, u"0042"_s},           {u"DAT_SV"_s, QDate(2005, 3, 4)},  {u"AUDIT"_s, u"Висновок"_s}};

// These fields are optional for the check. SVID_STR must stay last, as the partly filled
// certificate is made from the last entry alone.
const Values Certificate = {{u"SVID_RN"_s, u"Р-1"_s},
                            {u"SVID_SER"_s, u"АА"_s},
                            {u"SVID_NUM"_s, u"55"_s},
                            {u"SVID_DAT"_s, QDate(2006, 5, 6)},
                            {u"SVID_STR"_s, u"5 років"_s}};

QString line(const char* label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(QString::fromUtf8(label));
}

class TfQAuditqTest : public OneSectionTest<Section, TfQAuditq::record> {};

TEST_F(TfQAuditqTest, TheCheckTakesTheRecordShownAndSaysNothingOfAnEmptyTable)
{
    // Listed in the order the check reports them; the text of the conclusion is last, and one case
    // below uses all.last() for it.
    const QStringList all = {
        line("Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)"),
        line("Ідентифікаційний код юридичної особи (реєстраційний номер облікової картки платника податків - фізичної "
             "особи)"),
        line("Місцезнаходження аудиторської фірми, аудитора"),
        line("Номер свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого Аудиторською палатою "
             "України"),
        line("Дата видачі свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого Аудиторською "
             "палатою України"),
        line("Текст аудиторського висновку (звіту)")};
    // A table with no record is expected to give the same six findings as an empty record. The
    // mixed cases put a full and an empty record side by side in both orders, so a check that
    // looked at the first or the last record, or at all of them, would fail one of them.
    const struct {
        const char* name;
        QList<Values> rows;
        int shown; // the record the window shows, from 1; 0: the last one added
        QStringList findings;
    } cases[] = {
        {"no record", {}, 0, all},
        {"a full record, no certificate", {Full}, 0, {}},
        {"the record shown is looked at, not the first", {Full, Values{}}, 2, all},
        {"a full record shown beside an empty one", {Values{}, Full}, 2, {}},
        {"the first record shown", {Full, Values{}}, 1, {}},
        {"a record without its text", {Values(Full.begin(), Full.end() - 1)}, 0, {all.last()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rows of the previous case before new ones are added.
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        // With 0 the position is left where the last added row put it.
        if (c.shown > 0)
            ds().setRecNo(c.shown);
        expectBlock(Header, c.findings);
        if (c.shown > 0)
            EXPECT_EQ(ds().recNo(), c.shown); // the check leaves the window on its record
    }
}

TEST_F(TfQAuditqTest, EveryRecordPrintsAPageWithTheCertificateInOneSentenceWhenItIsGiven)
{
    QStringList page;
    LayoutQAuditqTable(page);
    // The values as they are printed: braces replaced, the date as day, month and year, and the
    // sixth value empty because no certificate was given.
    const QVariantList plain{u"ТОВ Аудит (А/"_s, u"33333333"_s, u"Київ"_s, u"0042"_s, u"04.03.2005"_s, QString(),
                             u"Висновок"_s};
    QVariantList certified = plain;
    // Two blanks before "номер", as the form has them.
    certified[5] = u"Реєстраційний номер Р-1, серія АА,  номер 55, дата видачі 06.05.2006, строк дії 5 років"_s;
    QVariantList partly = plain;
    // Only the period of validity is given, and the whole sentence is still printed with gaps for
    // the rest. One filled certificate field is therefore enough to bring it in.
    partly[5] = u"Реєстраційний номер , серія ,  номер , дата видачі , строк дії 5 років"_s;

    ds().refresh();
    addRow(Full);
    addRow(Full + Certificate);
    addRow(Full + Values{Certificate.last()});
    // The expected text is built from the same page layout, filled once for each record in table
    // order. One closing paragraph follows the last page, not each page.
    const QString expected = layout::fill(page, plain) + u"\r\n"_s + layout::fill(page, certified) + u"\r\n"_s +
                             layout::fill(page, partly) + u"\r\n\\pard\\par"_s;
    EXPECT_EQ(section->PrintFile().join(u"\r\n"_s), expected);

    ds().refresh();
    // Without records only the closing paragraph is left.
    EXPECT_EQ(section->PrintFile(), QStringList{u"\\pard\\par"_s});
}

TEST_F(TfQAuditqTest, TheXmlRowRenamesOnlyTheCode)
{
    addRow(Full + Certificate);
    const QList<xml::Element> rows = xmlRows(u"z:DTSAUDITQ"_s);
    ASSERT_EQ(rows.size(), 1);
    // The field EDRPOUAU is written as EDRPOUAUD and must not appear under its own name as well;
    // the certificate fields keep theirs.
    EXPECT_EQ(rows[0].attributeValue(u"EDRPOUAUD"_s), u"33333333"_s);
    EXPECT_FALSE(rows[0].hasAttribute(u"EDRPOUAU"_s));
    for (const char* kept : {"NUM_SV", "SVID_RN", "SVID_SER", "SVID_NUM", "SVID_STR"})
        EXPECT_TRUE(rows[0].hasAttribute(QString::fromLatin1(kept))) << kept;
}

TEST_F(TfQAuditqTest, TheCarryOverTicksTheItemOnlyWhenTheEarlierTableHadARecord)
{
    // No earlier table has been laid down yet, and the answer is 0 without a failure.
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    // The record starts with the code, year and quarter, followed by the auditor's name. It is
    // padded with empty values to 14, so that there is one for each field of the table.
    QVariantList earlier{u"87654321"_s, 2009, 1, u"ТОВ Минулий"_s};
    while (earlier.size() < 14) // the fields of the template
        earlier << QVariant();
    layOld(u"Auditq"_s, {earlier});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"NAMEAUD"_s).toString().trimmed(), u"ТОВ Минулий"_s);
    // The earlier table now exists but has no record, which gives 0 just as a missing table does.
    layOld(u"Auditq"_s, {});
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
}

} // namespace
