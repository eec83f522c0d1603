/*
 * Checks how the dBase tables of a report folder are rebuilt from its Report.xml. A typical test
 * lays the tables, writes a Report.xml, calls ReadFromXMLTable for a section or ReadFzFromXMLTable
 * for a table inside a statements wrapper, and reads the table back from disk to compare it as
 * text. The readers answer true for a completed read, false when there was nothing to read or the
 * rows broke off early, and raise PlatformError for input they refuse. The report type in the
 * global Selection decides how names are mapped and whether anything is read, so it has to be set
 * before the call, along with the reader's key.
 */
#include "quarterly/test_uQTitlist_support.h"

#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "framework/contents/uQTitlist.h"
#include "support/Printing.h"

#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <ostream>

using namespace Qt::StringLiterals;


namespace vz {
namespace {

using namespace qtitlisttest;

// The first day of the third quarter, matching the quarter in the key that the fixture gives the
// reader.
const QString Std3 = u"2014-07-01T00:00:00"_s;

// Gives each test a folder of its own with the quarterly templates laid in it, and a reader keyed
// to the third quarter of 2014.
class QTitlistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(tmp.isValid());
        // Points the settings at a file in the temporary folder, so the tests neither read nor
        // change those of the machine.
        settings::useFile(tmp.filePath(u"settings.ini"_s));
        // Selection is one object for the whole process, so whatever an earlier test left in it is
        // cleared before the report type is set.
        Selection::instance().reset();
        Selection::instance().reportType = rtQuarter;
        report = tmp.filePath(u"12345678_3_2014"_s);
        layQuarterTemplates(report);
        reader.SetKey(Code, 2014, 3);
    }

    void TearDown() override
    {
        // Both globals are restored while the temporary folder still exists, since the members are
        // destroyed after TearDown.
        Selection::instance().reset();
        settings::useFile(QString());
    }

    // Switches the report type and the reader's key together; the annual key has no quarter.
    void annual()
    {
        Selection::instance().reportType = rtAnnual;
        reader.SetAnnualKey(Code, 2014);
    }

    // Declared before the reader, and so destroyed after it: the folder outlives the object that
    // works in it.
    QTemporaryDir tmp;
    QString report;
    TfQTitlist reader;
};

// The row as a section's table holds it after a rebuild: the key columns are there but blank,
// because reading a section doesn't fill them. The row is taken by value, so the caller's own
// stays whole.
Row keyless(Row row)
{
    for (const QString& key : {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s})
        row[key] = QVariant();
    return row;
}

// ---- the round trip ----

TEST_F(QTitlistTest, AQuarterlyFolderRebuiltFromItsReportXmlHoldsTheRowsItWasWrittenFrom)
{
    // 47 characters repeated twelve times make 564, more than the 254 of the widest character
    // field used in these tests, so the text has to survive in a memo.
    const QString longText = QString(u"Іпотечний менеджер: ТОВ «Керуючий» і партнери; "_s).repeated(12);
    writeRows(report, u"Titlist"_s,
              {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3},
                {u"E_NAME"_s, u"Приватне акціонерне товариство \"Тест\""_s}, {u"E_OPF"_s, u"230"_s},
                {u"E_ATTYPE"_s, u"2"_s}, {u"E_POST"_s, u"01001"_s}, {u"E_OBL"_s, u"UA80000000000093317"_s},
                {u"E_ADRES"_s, u"м. Київ"_s}, {u"E_STREET"_s, u"вул. Хрещатик, 1"_s},
                {u"E_PHONE"_s, u"044 123-45-67"_s}, {u"E_MAIL"_s, u"office@test.ua"_s},
                {u"POS_PODP"_s, u"Голова правління"_s}, {u"FIO_PODP"_s, u"Петренко П. П."_s},
                {u"REGNUM"_s, u"77"_s}, {u"REGDATE"_s, QDate(2010, 5, 17)}, {u"ADR_WWW"_s, u"http://test.ua"_s},
                {u"DAT_WWW"_s, QDate(2014, 10, 20)}, {u"ARM_NAME"_s, u"ДУ АРМА"_s}, {u"ARM_EDRP"_s, u"21676262"_s},
                {u"ARM_LICN"_s, u"DR/00001/ARM"_s}, {u"ARM_CONT"_s, u"804"_s}, {u"APA_NAME"_s, u"ДУ АПА"_s},
                {u"APA_EDRP"_s, u"21676263"_s}, {u"APA_LICN"_s, u"DR/00002/APA"_s}, {u"APA_CONT"_s, u"804"_s},
                {u"E_KONSFZ"_s, 2}, {u"FST_OZN"_s, 1}, {u"E_OZN"_s, 0}, {u"E_ATDCH"_s, 1}, {u"E_DAT"_s, 2},
                {u"E_HKDCH"_s, 2}, {u"E_PIDPR"_s, 1}, {u"E_CPINBR"_s, 2}, {u"ROZM_OP"_s, 1}, {u"ROZM_IO"_s, 2},
                {u"ROZM_IS"_s, 2}, {u"ROZM_FON"_s, 2}}});
    writeRows(report, u"Zmist"_s,
              {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3}, {u"INF_10"_s, 1}, {u"INF_35"_s, 2},
                {u"INF_20"_s, 1}, {u"INF_63"_s, 2}, {u"PRIM"_s, u"Рядок перший\r\nРядок другий"_s}}});
    // The size 123456789012 doesn't fit in 32 bits, and the second row omits URL and OPYS, so the
    // trip covers both a large number and missing values.
    writeRows(report, u"Extparts"_s,
              {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3}, {u"NN"_s, 1},
                {u"FILENAME"_s, u"Звіт.pdf"_s}, {u"FILESIZE"_s, 123456789012.0}, {u"CRC32"_s, u"0A1B2C3D"_s},
                {u"URL"_s, u"http://test.ua/zvit.pdf"_s}, {u"OPYS"_s, u"Річна звітність"_s}},
               {{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3}, {u"NN"_s, 2},
                {u"FILENAME"_s, u"dodatok.doc"_s}, {u"FILESIZE"_s, 42}, {u"CRC32"_s, u"00000001"_s}}});
    writeRows(report, u"Ker_ip"_s,
              {{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, 2014}, {u"ZVIT_KV"_s, 3}, {u"OPYS"_s, longText}}});

    const QStringList tables = {u"Titlist"_s, u"Zmist"_s, u"Extparts"_s, u"Ker_ip"_s};
    // The baseline is read back from the tables rather than taken from the literals above, so any
    // change made by storing the rows is on both sides of the comparison.
    QMap<QString, QList<Row>> before;
    for (const QString& t : tables)
        before[t] = readRows(report, t);

    // Report.xml as the save writes it: the header from the title row, then each table's element.
    const Row& title = before[u"Titlist"_s].first();
    xml::Document doc = reportDocument(title[u"E_NAME"_s].toString(), Std3, u"2010-05-17T00:00:00"_s, u"77"_s);
    Writer writer(3);
    for (const QString& t : tables)
        appendTable(writer, doc.documentElement(), report, t);
    doc.save(files::toPath(report) / "Report.xml");

    // Fresh templates replace the written tables, so whatever is found in them afterwards can have
    // come from Report.xml alone. The check on Ker_ip confirms that the old rows are gone.
    removeTables(report);
    layQuarterTemplates(report);
    EXPECT_TRUE(readRows(report, u"Ker_ip"_s).isEmpty());

    EXPECT_TRUE(reader.ReadFromXMLTable(u"Titlist"_s, report));
    EXPECT_TRUE(reader.ReadFromXMLTable(u"Zmist"_s, report));
    // The name is given in lower case although the table was written as Extparts; the read has to
    // find it all the same.
    EXPECT_TRUE(reader.ReadFromXMLTable(u"extparts"_s, report));
    EXPECT_TRUE(reader.ReadFromXMLTable(u"Ker_ip"_s, report));

    // The title regains its key from the header; the sections set theirs when they write.
    const QList<Row> titleAfter = readRows(report, u"Titlist"_s);
    ASSERT_EQ(titleAfter.size(), 1);
    // The title is compared with its key columns included, whereas the sections below are compared
    // with theirs blanked.
    EXPECT_EQ(texts(titleAfter[0]), texts(title));
    for (const QString& t : {u"Zmist"_s, u"Extparts"_s, u"Ker_ip"_s}) {
        const QList<Row> after = readRows(report, t);
        // The sizes have to agree before the loop uses one list's index on the other.
        ASSERT_EQ(after.size(), before[t].size()) << t.toStdString();
        for (int r = 0; r < after.size(); ++r)
            EXPECT_EQ(texts(after[r]), texts(keyless(before[t][r]))) << t.toStdString() << " row " << r;
    }

    // What another program reads of the rebuilt tables.
    const QJsonArray ker = support::dbfreadRows(report + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(ker.size(), 1);
    EXPECT_EQ(ker[0].toObject()[u"OPYS"_s].toString(), before[u"Ker_ip"_s][0][u"OPYS"_s].toString());
    const QJsonArray ext = support::dbfreadRows(report + u"/Extparts.dbf"_s);
    ASSERT_EQ(ext.size(), 2);
    // All twelve digits have to be there, with no exponent and no rounding.
    EXPECT_EQ(ext[0].toObject()[u"FILESIZE"_s].toString(), u"123456789012"_s);
    EXPECT_EQ(ext[0].toObject()[u"CRC32"_s].toString(), u"0A1B2C3D"_s);
    // The checksum is text, so its leading zeros stay; taken as a number it would shrink to 1.
    EXPECT_EQ(ext[1].toObject()[u"CRC32"_s].toString(), u"00000001"_s);
    EXPECT_TRUE(ext[1].toObject()[u"URL"_s].toString().isEmpty());
}

// ---- names mapped back ----

struct MapCase {
    const char* behaviour;
    int reportType;
    const char* tableName; // as the rebuild gives it
    const char* file;
    // Column definitions in the form name, type, width, decimals. An empty list means that the
    // table from the laid templates is used as it is.
    QStringList fields;
    QList<QPair<QString, QString>> attributes;
    // Lists just the columns worth checking; an empty string expects the column to be left blank.
    QMap<QString, QString> expected;
};

TEST_F(QTitlistTest, LongAttributeAndElementNamesGoToTheirTablesAndFieldsByReportKind)
{
    // The same attribute can go different ways by report kind: ITEMEXIST reaches ITEMEXIS in an
    // annual TOC but not in a quarterly one, and EDRPOUAUD reaches EDRPOUAU in an interim AUDITQ
    // but not in an annual one. An attribute that ends up with no field is dropped, and the read
    // still succeeds.
    const QList<MapCase> cases = {
        {"auditinfo fills Auditinf, EDRPOUAUD goes to EDRPOUAU", rtQuarter, "AUDITINFO", "Auditinf",
         {u"EDRPOUAU C 10"_s, u"CHMB_QSN C 20"_s},
         {{u"EDRPOUAUD"_s, u"21676262"_s}, {u"CHMB_QSNM"_s, u"1234"_s}},
         {{u"EDRPOUAU"_s, u"21676262"_s}, {u"CHMB_QSN"_s, u"1234"_s}}},
        {"an interim AUDITQ maps its seven auditor attributes", rtQuarter, "AUDITQ", "Auditq",
         {u"EDRPOUAU C 10"_s, u"CHMB_QSN C 20"_s, u"CHMB_QSD D"_s, u"AUD_REPF C 20"_s, u"AUD_REPS C 20"_s,
          u"AUD_SVCN C 20"_s, u"AUD_SVCD D"_s},
         {{u"EDRPOUAUD"_s, u"21676262"_s}, {u"CHMB_QSNM"_s, u"12"_s}, {u"CHMB_QSDT"_s, u"2013-02-03T00:00:00"_s},
          {u"AUD_REPFID"_s, u"R1"_s}, {u"AUD_REPSTD"_s, u"S1"_s}, {u"AUD_SVCNM"_s, u"N1"_s},
          {u"AUD_SVCDT"_s, u"2014-08-09T00:00:00"_s}},
         {{u"EDRPOUAU"_s, u"21676262"_s}, {u"CHMB_QSN"_s, u"12"_s}, {u"CHMB_QSD"_s, u"2013-02-03"_s},
          {u"AUD_REPF"_s, u"R1"_s}, {u"AUD_REPS"_s, u"S1"_s}, {u"AUD_SVCN"_s, u"N1"_s},
          {u"AUD_SVCD"_s, u"2014-08-09"_s}}},
        {"an annual AUDITQ keeps the long names, which no field has", rtAnnual, "AUDITQ", "Auditq",
         {u"EDRPOUAU C 10"_s, u"NOTE C 10"_s},
         {{u"EDRPOUAUD"_s, u"21676262"_s}, {u"NOTE"_s, u"x"_s}},
         {{u"EDRPOUAU"_s, QString()}, {u"NOTE"_s, u"x"_s}}},
        {"an annual TOC maps ITEMEXIST to ITEMEXIS", rtAnnual, "TOC", "Toc",
         {u"ITEMCODE C 20"_s, u"ITEMEXIS N 1 0"_s},
         {{u"ITEMCODE"_s, u"DTSZOBOVYAZ"_s}, {u"ITEMEXIST"_s, u"1"_s}},
         {{u"ITEMCODE"_s, u"DTSZOBOVYAZ"_s}, {u"ITEMEXIS"_s, u"1"_s}}},
        {"a quarterly TOC does not", rtQuarter, "TOC", "Toc",
         {u"ITEMCODE C 20"_s, u"ITEMEXIS N 1 0"_s},
         {{u"ITEMCODE"_s, u"UROSOB"_s}, {u"ITEMEXIST"_s, u"1"_s}},
         {{u"ITEMCODE"_s, u"UROSOB"_s}, {u"ITEMEXIS"_s, QString()}}},
        {"the assessment attributes lose their last underscore", rtAnnual, "CORP_AS", "Corp_as",
         {u"A_ZB_OSP N 1 0"_s, u"A_IS_AVO N 1 0"_s, u"A_VA_WWO C 20"_s},
         {{u"A_ZB_OS_P"_s, u"3"_s}, {u"A_IS_AV_O"_s, u"4"_s}, {u"A_VA_WWW_O"_s, u"так"_s}},
         {{u"A_ZB_OSP"_s, u"3"_s}, {u"A_IS_AVO"_s, u"4"_s}, {u"A_VA_WWO"_s, u"так"_s}}},
        {"the buy-back names are shortened, in any letter case", rtQuarter, "VYKUP", "Vykup",
         {u"DATVIKCP D"_s, u"ZVIKCPST N 10 2"_s, u"ZKILKCP N 10 0"_s},
         {{u"DAT_VIK_CP"_s, u"2014-05-06T00:00:00"_s}, {u"z_vik_cp_st"_s, u"12,5"_s}, {u"Z_KILK_CP"_s, u"300"_s}},
         {{u"DATVIKCP"_s, u"2014-05-06"_s}, {u"ZVIKCPST"_s, u"12.5"_s}, {u"ZKILKCP"_s, u"300"_s}}},
        {"corpvcvorp fills cvcvorp, its DTSCORPVCVORP attribute the field CVCVORP", rtAnnual, "CORPVCVORP",
         "cvcvorp", {u"CVCVORP M"_s},
         {{u"DTSCORPVCVORP"_s, u"Опис"_s}},
         {{u"CVCVORP"_s, u"Опис"_s}}},
        {"the title's licence attributes go to the short fields", rtQuarter, "TITLIST", "Titlist",
         {},
         {{u"ARM_EDRPOU"_s, u"21676262"_s}, {u"ARM_LICNUM"_s, u"L-1"_s}, {u"APA_EDRPOU"_s, u"21676263"_s},
          {u"APA_LICNUM"_s, u"L-2"_s}},
         {{u"ARM_EDRP"_s, u"21676262"_s}, {u"ARM_LICN"_s, u"L-1"_s}, {u"APA_EDRP"_s, u"21676263"_s},
          {u"APA_LICN"_s, u"L-2"_s}}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Set anew for each case and before the read, because the mapping depends on it. The key
        // follows suit, with quarter 0 for an annual report.
        Selection::instance().reportType = c.reportType;
        reader.SetKey(Code, 2014, c.reportType == rtAnnual ? 0 : 3);
        const QString file = QString::fromLatin1(c.file);
        if (!c.fields.isEmpty())
            createTable(report, file, c.fields);
        // Builds, for the quarterly TOC, a z:DTSTOC element with one z:row holding
        // ITEMCODE="UROSOB" and ITEMEXIST="1". The values go in unescaped, so a case can't use
        // quotes, ampersands or angle brackets in them.
        QString row = u"<z:row"_s;
        for (const auto& [name, value] : c.attributes)
            row += u' ' + name + u"=\""_s + value + u'"';
        const QString element = u"z:DTS"_s + QString::fromLatin1(c.tableName);
        writeReportXml(report, u"<"_s + element + u">"_s + row + u"/></"_s + element + u">"_s);

        // The reader gets the element's name, which may differ from the file's: CORPVCVORP has to
        // end up in cvcvorp.
        EXPECT_TRUE(reader.ReadFromXMLTable(QString::fromLatin1(c.tableName), report));
        const QList<Row> rows = readRows(report, file);
        ASSERT_EQ(rows.size(), 1);
        const QMap<QString, QString> got = texts(rows[0]);
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// A table name without an entry comes back in the letter case it was given, while an attribute
// name comes back in capitals even when it was given in small letters.
TEST(QTitlistNames, NamesWithoutAnEntryKeepTheirOwn)
{
    // In capitals, for attributes.
    EXPECT_EQ(xmlreadnames::MapTableName(u"Ker_ip"_s), u"Ker_ip"_s);
    EXPECT_EQ(xmlreadnames::MapAttributeName(u"KER_IP"_s, 3, u"opys"_s), u"OPYS"_s);
}

// ---- values ----

TEST(QTitlistValues, TextIsStoredWithLatinIAndPlainQuotes)
{
    struct Case {
        QString text;
        // With true, the guillemets and the letter Ґ are kept and just the letter і is replaced,
        // as the third case shows against the first.
        bool statements;
        QString stored;
    };
    // The Latin i and the Ukrainian і look the same on screen, so take care when editing these
    // literals; the fourth case writes its Latin letter as a separate character to make it
    // visible. Without the statements flag, Ґ also becomes Г and guillemets become plain quotes.
    const QList<Case> cases = {
        {u"ТОВ «Ґрунт і Інвест»"_s, false, u"ТОВ \"Грунт i Iнвест\""_s},
        {u"ґ Ґ « »"_s, false, u"г Г \" \""_s},
        {u"ТОВ «Ґрунт і Інвест»"_s, true, u"ТОВ «Ґрунт i Iнвест»"_s},
        {u"без змін"_s, false, u"без зм"_s + u'i' + u"н"_s},
        {QString(), false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlreadnames::CleanText(c.text, c.statements), c.stored) << c.text.toStdString();
}

TEST(QTitlistValues, TheQuarterIsTheOneThatStdStarts)
{
    // The date has to be the first day of January, April, July or October. Any other day listed
    // here gives 0, and so do a bare year and an empty text, without an exception.
    const QList<QPair<QString, int>> cases = {
        {u"2014-01-01T00:00:00"_s, 1}, {u"2014-04-01T00:00:00"_s, 2}, {u"2014-07-01T00:00:00"_s, 3},
        {u"2014-10-01T00:00:00"_s, 4}, {u"2014-02-01T00:00:00"_s, 0}, {u"2014-12-31T00:00:00"_s, 0},
        {u"2014"_s, 0},                {QString(), 0},
    };
    for (const auto& [std, quarter] : cases)
        EXPECT_EQ(xmlreadnames::QuarterOfStd(std), quarter) << std.toStdString();
}

TEST_F(QTitlistTest, NumbersTakeADecimalPointDatesLoseTheirTimeAndLogicalFieldsAreNotWritten)
{
    createTable(report, u"Values"_s, {u"SUMA N 12 2"_s, u"KILK N 5 0"_s, u"DAT D"_s, u"OZN L"_s, u"TXT C 10"_s});
    // A decimal comma is accepted beside the point, so 2,5 is stored as 2.5. UNKNOWN has no field
    // and is passed over; OZN has one, but being logical it stays blank although the row gives it
    // a value.
    writeReportXml(report, u"<z:DTSVALUES><z:row SUMA=\"2,5\" KILK=\"12\" DAT=\"2014-07-01T00:00:00\" OZN=\"T\" "
                           u"TXT=\"abc\" UNKNOWN=\"1\"/><z:row SUMA=\"1234.56\" DAT=\"2013-12-31\"/></z:DTSVALUES>"_s);
    EXPECT_TRUE(reader.ReadFromXMLTable(u"Values"_s, report));
    const QList<Row> rows = readRows(report, u"Values"_s);
    ASSERT_EQ(rows.size(), 2);
    // Comparing the whole row also proves that no column was added for UNKNOWN.
    EXPECT_EQ(texts(rows[0]), (QMap<QString, QString>{{u"SUMA"_s, u"2.5"_s}, {u"KILK"_s, u"12"_s},
                                                       {u"DAT"_s, u"2014-07-01"_s}, {u"OZN"_s, QString()},
                                                       {u"TXT"_s, u"abc"_s}}));
    EXPECT_EQ(texts(rows[1]).value(u"SUMA"_s), u"1234.56"_s);
    EXPECT_EQ(texts(rows[1]).value(u"DAT"_s), u"2013-12-31"_s);
    // The second row has no TXT attribute, and the column is left blank instead of keeping the abc
    // of the row before.
    EXPECT_EQ(texts(rows[1]).value(u"TXT"_s), QString());
}

TEST_F(QTitlistTest, LongTextsAreCutOnlyWhereTheTablesTakeThemInPart)
{
    const QString text300 = QString(u"Довгий опис "_s).repeated(25); // 300 characters
    // Guards the numbers below: twelve characters repeated 25 times. Cut at 254, the text ends
    // after 21 whole repeats (252 characters) and two letters.
    ASSERT_EQ(text300.size(), 300);
    // FIO and OPYS get the same long text, but the memo has no width, so FIO alone has to be cut.
    createTable(report, u"Person_p"_s, {u"FIO C 254"_s, u"OPYS M"_s, u"PO_EDRPO C 10"_s});
    createTable(report, u"Corp_exb"_s, {u"EB_COMP C 254"_s, u"EB_NOTE C 254"_s});
    writeReportXml(report, u"<z:DTSPERSON_P><z:row FIO=\""_s + text300 + u"\" OPYS=\""_s + text300
                               + u"\" PO_EDRPOU=\"87654321\"/></z:DTSPERSON_P>"_s
                               + u"<z:DTSCORP_EXB><z:row EB_COMP=\""_s + text300 + u"\" EB_NOTE=\"коротко\"/>"_s
                               + u"</z:DTSCORP_EXB>"_s);

    EXPECT_TRUE(reader.ReadFromXMLTable(u"PERSON_P"_s, report));
    const Row person = readRows(report, u"Person_p"_s).value(0);
    EXPECT_EQ(person[u"FIO"_s].toString(), text300.left(254).trimmed());
    EXPECT_EQ(person[u"OPYS"_s].toString(), text300);
    EXPECT_EQ(person[u"PO_EDRPO"_s].toString(), u"87654321"_s);

    // EB_COMP and EB_NOTE are equally wide, yet the cut is granted to the field and not to the
    // whole table: a long EB_COMP is shortened here, a long EB_NOTE is refused below.
    EXPECT_TRUE(reader.ReadFromXMLTable(u"CORP_EXB"_s, report));
    const Row exb = readRows(report, u"Corp_exb"_s).value(0);
    EXPECT_EQ(exb[u"EB_COMP"_s].toString(), text300.left(254).trimmed());
    EXPECT_EQ(exb[u"EB_NOTE"_s].toString(), u"коротко"_s);

    // Elsewhere a text longer than its field is refused, and the table stays as it was.
    writeReportXml(report, u"<z:DTSCORP_EXB><z:row EB_NOTE=\""_s + text300 + u"\"/></z:DTSCORP_EXB>"_s);
    EXPECT_THROW(reader.ReadFromXMLTable(u"CORP_EXB"_s, report), PlatformError);
    // The one row is that of the successful read above; the refused read neither removed it nor
    // added its own.
    EXPECT_EQ(readRows(report, u"Corp_exb"_s).size(), 1);
}

TEST_F(QTitlistTest, ATitleTakesItsKeyAndCleanedNameFromTheDocumentHeader)
{
    struct Case {
        const char* behaviour;
        int reportType;
        QString std;
        QString header;
        QMap<QString, QString> expected;
    };
    // Contains both guillemets and Ґ, so the expected name shows that the header's text is cleaned
    // in the same way as a row's.
    const QString name = u"ПрАТ «Ґрунт»"_s;
    // The last case gives the same registration as the first, yet expects it blank: an annual
    // title ignores it even when the header has it.
    const QList<Case> cases = {
        {"first quarter", rtQuarter, u"2014-01-01T00:00:00"_s, u"REGNUM=\"77\" REGDATE=\"2010-05-17T00:00:00\""_s,
         {{u"ZVIT_KV"_s, u"1"_s}, {u"REGNUM"_s, u"77"_s}, {u"REGDATE"_s, u"2010-05-17"_s}}},
        {"second quarter", rtQuarter, u"2014-04-01T00:00:00"_s, {}, {{u"ZVIT_KV"_s, u"2"_s}}},
        {"third quarter, registration empty", rtQuarter, u"2014-07-01T00:00:00"_s, u"REGNUM=\"\" REGDATE=\"\""_s,
         {{u"ZVIT_KV"_s, u"3"_s}, {u"REGNUM"_s, QString()}, {u"REGDATE"_s, QString()}}},
        {"fourth quarter", rtQuarter, u"2014-10-01T00:00:00"_s, {}, {{u"ZVIT_KV"_s, u"4"_s}}},
        {"an annual title has no quarter and no registration", rtAnnual, u"2014-01-01T00:00:00"_s,
         u"REGNUM=\"77\" REGDATE=\"2010-05-17T00:00:00\""_s,
         {{u"ZVIT_KV"_s, QString()}, {u"REGNUM"_s, QString()}, {u"REGDATE"_s, QString()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Selection::instance().reportType = c.reportType;
        // The reader's key still says quarter 3 from SetUp, while the cases expect 1 to 4, so the
        // quarter in the title has to come from the header's date and not from the key.
        writeReportXml(report, u"<z:DTSTITLIST><z:row E_OPF=\"230\"/></z:DTSTITLIST>"_s, c.std, c.header, name);
        EXPECT_TRUE(reader.ReadFromXMLTable(u"Titlist"_s, report));
        const QList<Row> rows = readRows(report, u"Titlist"_s);
        // The same table serves all the cases, so a single row also means that each read replaces
        // what the one before it stored.
        ASSERT_EQ(rows.size(), 1);
        const QMap<QString, QString> got = texts(rows[0]);
        EXPECT_EQ(got.value(u"E_EDRPOU"_s), Code);
        EXPECT_EQ(got.value(u"E_NAME"_s), u"ПрАТ \"Грунт\""_s);
        EXPECT_EQ(got.value(u"ZVIT_GOD"_s), u"2014"_s);
        EXPECT_EQ(got.value(u"E_OPF"_s), u"230"_s);
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(QTitlistTest, AnInterimTitleWhoseStdStartsNoQuarterIsRefused)
{
    // An older row is laid first, so that the refusal can be seen to come before the table is
    // touched.
    writeRows(report, u"Titlist"_s, {{{u"E_NAME"_s, u"Старий"_s}}});
    // The first of February starts no quarter, so there is no quarter to put in the title's key.
    writeReportXml(report, u"<z:DTSTITLIST><z:row E_OPF=\"230\"/></z:DTSTITLIST>"_s, u"2014-02-01T00:00:00"_s);
    EXPECT_THROW(reader.ReadFromXMLTable(u"Titlist"_s, report), PlatformError);
    const QList<Row> rows = readRows(report, u"Titlist"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"E_NAME"_s].toString(), u"Старий"_s);
}

// ---- what is left alone ----

TEST_F(QTitlistTest, AnElementWhoseTableIsMissingFromTheFolderIsNotRead)
{
    QFile::remove(report + u"/Ker_ip.dbf"_s);
    // The memo file goes together with its table, so that nothing of Ker_ip is left in the folder.
    QFile::remove(report + u"/Ker_ip.dbt"_s);
    writeReportXml(report, u"<z:DTSKER_IP><z:row OPYS=\"Текст\"/></z:DTSKER_IP>"_s);
    // Listed after the removal and after Report.xml is written, so any difference later is the
    // reader's doing. A missing table must not be created.
    const QStringList files = filesUnder(report);
    EXPECT_FALSE(reader.ReadFromXMLTable(u"Ker_ip"_s, report));
    EXPECT_EQ(filesUnder(report), files);
}

TEST_F(QTitlistTest, AnAbsentOrEmptyElementLeavesTheTableAsItWas)
{
    writeRows(report, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    // No element at all, a self-closing one, and one holding nothing but white space, which must
    // not be taken for a row.
    for (const QString& body : {QString(), u"<z:DTSKER_IP/>"_s, u"<z:DTSKER_IP>\n  </z:DTSKER_IP>"_s}) {
        writeReportXml(report, body);
        EXPECT_FALSE(reader.ReadFromXMLTable(u"Ker_ip"_s, report)) << body.toStdString();
        const QList<Row> rows = readRows(report, u"Ker_ip"_s);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][u"OPYS"_s].toString(), u"Було"_s);
    }
}

TEST_F(QTitlistTest, ARowWithoutAttributesEndsTheElementAndTheRowsBeforeItStay)
{
    writeRows(report, u"Extparts"_s, {{{u"NN"_s, 9}}});
    // The third row has no attributes and ends the reading, so the row with NN 4 is never reached.
    writeReportXml(report, u"<z:extparts><z:row NN=\"1\"/><z:row NN=\"2\"/><z:row/><z:row NN=\"4\"/></z:extparts>"_s);
    // False doesn't always mean an untouched table: here the old row with NN 9 is gone and the
    // rows 1 and 2 are stored. A caller can't rely on the result alone to tell whether the table
    // changed.
    EXPECT_FALSE(reader.ReadFromXMLTable(u"extparts"_s, report));
    const QList<Row> rows = readRows(report, u"Extparts"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][u"NN"_s].toInt(), 1);
    EXPECT_EQ(rows[1][u"NN"_s].toInt(), 2);
}

TEST_F(QTitlistTest, AValueItsFieldRefusesFailsTheReadAndLeavesTheTableAsItWas)
{
    writeRows(report, u"Extparts"_s, {{{u"NN"_s, 9}}});
    // The first row is valid and the second puts a word into a numeric field. The table must keep
    // its old row and not take even the valid one, so the read is all or nothing.
    writeReportXml(report, u"<z:extparts><z:row NN=\"1\"/><z:row NN=\"два\"/></z:extparts>"_s);
    EXPECT_THROW(reader.ReadFromXMLTable(u"extparts"_s, report), PlatformError);
    const QList<Row> rows = readRows(report, u"Extparts"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"NN"_s].toInt(), 9);
}

TEST_F(QTitlistTest, ATableNameThatLeavesTheFolderIsRefusedAndNothingOutsideIsWritten)
{
    // A table beside the report folder, which a name like "../x" would reach.
    createTable(tmp.path(), u"x"_s, {u"OPYS C 20"_s});
    writeRows(tmp.path(), u"x"_s, {{{u"OPYS"_s, u"чуже"_s}}});
    writeReportXml(report, u"<z:DTSKER_IP><z:row OPYS=\"Текст\"/></z:DTSKER_IP>"_s);
    const QStringList files = filesUnder(tmp.path());
    // A relative path, an absolute one, the two dot names, a subfolder and a backslash path. Both
    // readers have to refuse each of them, since either one could otherwise open a table outside
    // the report folder.
    for (const QString& name : {u"../x"_s, tmp.filePath(u"x"_s), u".."_s, u"."_s, u"sub/x"_s, u"..\\x"_s}) {
        // Refused in the program's words, naming what the file said.
        const auto refusal = [](const auto& read) {
            try {
                read();
            } catch (const PlatformError& e) {
                return e.message();
            }
            // Reached when nothing was thrown; the empty text differs from the expected message,
            // so a name that is let through fails the test.
            return QString();
        };
        EXPECT_EQ(refusal([&] { reader.ReadFromXMLTable(name, report); }), faults::notATableName(name));
        EXPECT_EQ(refusal([&] { reader.ReadFzFromXMLTable(u"BP"_s, name, u"z:Fin-general"_s, report); }),
                  faults::notATableName(name));
        // Pins the wording itself, since the two comparisons above would still hold if the message
        // changed on both sides.
        EXPECT_EQ(faults::notATableName(name), u"\"%1\" не є назвою таблиці"_s.arg(name));
    }
    // The listing starts at the folder above the report, so a stray file beside the report would
    // show as well. The value of the neighbouring table is checked in addition, because rewriting
    // it could leave the listing the same.
    EXPECT_EQ(filesUnder(tmp.path()), files);
    EXPECT_EQ(readRows(tmp.path(), u"x"_s).value(0).value(u"OPYS"_s).toString(), u"чуже"_s);
}

TEST_F(QTitlistTest, UnderOtherReportKindsTheReadersReadNothing)
{
    writeRows(report, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    // The element stands both at the top level and inside the wrapper, so each reader would find
    // its data; the report type alone keeps them from reading it.
    writeReportXml(report, u"<z:DTSKER_IP><z:row OPYS=\"Нове\"/></z:DTSKER_IP>"
                           u"<z:Fin-general><z:DTSKER_IP><z:row OPYS=\"Нове\"/></z:DTSKER_IP></z:Fin-general>"_s);
    for (int type : {int(rtOsoblyva), int(rtAuditor), 7}) {
        Selection::instance().reportType = type;
        EXPECT_FALSE(reader.ReadFromXMLTable(u"Ker_ip"_s, report)) << type;
        EXPECT_FALSE(reader.ReadFzFromXMLTable(u"KER_IP"_s, u"Ker_ip"_s, u"z:Fin-general"_s, report)) << type;
        EXPECT_EQ(readRows(report, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Було"_s);
    }
}

TEST_F(QTitlistTest, AMalformedOrMissingReportXmlRaisesToTheCaller)
{
    writeRows(report, u"Ker_ip"_s, {{{u"OPYS"_s, u"Було"_s}}});
    // Unlike an absent element, which gives false, an absent Report.xml is an error.
    EXPECT_THROW(reader.ReadFromXMLTable(u"Ker_ip"_s, report), PlatformError); // no Report.xml

    QFile f(report + u"/Report.xml"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The row is never closed, so the document isn't well formed even though the element and its
    // attribute can be seen in it.
    f.write("<?xml version=\"1.0\"?>\n<z:root xmlns:z=\"urn:x\"><z:DTSKER_IP><z:row OPYS=\"1\"></z:DTSKER_IP>");
    // Closing flushes the text to disk before the reader opens the file by itself.
    f.close();
    EXPECT_THROW(reader.ReadFromXMLTable(u"Ker_ip"_s, report), PlatformError);
    EXPECT_THROW(reader.ReadFzFromXMLTable(u"KER_IP"_s, u"Ker_ip"_s, u"z:Fin-general"_s, report), PlatformError);
    EXPECT_EQ(readRows(report, u"Ker_ip"_s).value(0).value(u"OPYS"_s).toString(), u"Було"_s);
}

TEST_F(QTitlistTest, AReportXmlInAnotherLetterCaseIsRead)
{
    writeReportXml(report, u"<z:DTSKER_IP><z:row OPYS=\"Текст\"/></z:DTSKER_IP>"_s);
    // The document and the table are both renamed, so on a file system that tells letter cases
    // apart neither would be found by its exact name.
    ASSERT_TRUE(QFile::rename(report + u"/Report.xml"_s, report + u"/REPORT.XML"_s));
    ASSERT_TRUE(QFile::rename(report + u"/Ker_ip.dbf"_s, report + u"/KER_IP.DBF"_s));
    EXPECT_TRUE(reader.ReadFromXMLTable(u"Ker_ip"_s, report));
    // The table is looked up under its new name, since the read fills the renamed file and doesn't
    // make another.
    EXPECT_EQ(readRows(report, u"KER_IP"_s).value(0).value(u"OPYS"_s).toString(), u"Текст"_s);
}

// ---- statements ----

class QTitlistStatements : public QTitlistTest {
protected:
    void SetUp() override
    {
        // The base runs first, because it sets the report folder in which the two tables are
        // created.
        QTitlistTest::SetUp();
        // One balance is split over two tables: this one takes the A columns and the note, the
        // next one the P columns. Each has the three key columns as well.
        createTable(report, u"Bp_a"_s, {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"ZVIT_KV N 1 0"_s, u"A1 N 12 2"_s,
                                         u"A2 N 12 2"_s, u"NOTE C 40"_s});
        createTable(report, u"Bp_p"_s, {u"E_EDRPOU C 10"_s, u"ZVIT_GOD N 4 0"_s, u"ZVIT_KV N 1 0"_s, u"P1 N 12 2"_s,
                                         u"P2 N 12 2"_s});
    }
    // A single row carries the attributes of both tables, with a decimal comma in one value and a
    // point in another.
    const QString balance = u"<z:Fin-general><z:DTSBP><z:row A1=\"1,5\" A2=\"2\" P1=\"3\" P2=\"4.25\" "
                            u"NOTE=\"на 30.09.2014\"/></z:DTSBP></z:Fin-general>"_s;
};

TEST_F(QTitlistStatements, ABalanceRowReadOncePerTableFillsEachWithItsOwnFields)
{
    writeReportXml(report, balance);
    // The first name picks the element inside the wrapper, in either letter case, and the second
    // the table to fill. The same element is therefore read twice, once for each table, and each
    // read skips the attributes its table has no field for.
    EXPECT_TRUE(reader.ReadFzFromXMLTable(u"bp"_s, u"Bp_a"_s, u"z:Fin-general"_s, report));
    EXPECT_TRUE(reader.ReadFzFromXMLTable(u"BP"_s, u"Bp_p"_s, u"z:Fin-general"_s, report));
    const QList<Row> assets = readRows(report, u"Bp_a"_s);
    const QList<Row> liabilities = readRows(report, u"Bp_p"_s);
    ASSERT_EQ(assets.size(), 1);
    ASSERT_EQ(liabilities.size(), 1);
    // Statement rows get their key columns filled by the read, unlike the rows of the ordinary
    // sections. The note holds a date within its text and has to stay as it is.
    EXPECT_EQ(texts(assets[0]), (QMap<QString, QString>{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, u"2014"_s},
                                                        {u"ZVIT_KV"_s, u"3"_s}, {u"A1"_s, u"1.5"_s},
                                                        {u"A2"_s, u"2"_s}, {u"NOTE"_s, u"на 30.09.2014"_s}}));
    EXPECT_EQ(texts(liabilities[0]), (QMap<QString, QString>{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, u"2014"_s},
                                                             {u"ZVIT_KV"_s, u"3"_s}, {u"P1"_s, u"3"_s},
                                                             {u"P2"_s, u"4.25"_s}}));
}

TEST_F(QTitlistStatements, AnAnnualStatementGetsNoKeyColumns)
{
    annual();
    writeReportXml(report, balance, u"2014-01-01T00:00:00"_s);
    EXPECT_TRUE(reader.ReadFzFromXMLTable(u"BP"_s, u"Bp_a"_s, u"z:Fin-general"_s, report));
    // Bp_a does have the key columns here, so their being blank shows that the annual read leaves
    // them alone; A1 shows that the row itself was read.
    const QMap<QString, QString> got = texts(readRows(report, u"Bp_a"_s).value(0));
    EXPECT_EQ(got.value(u"E_EDRPOU"_s), QString());
    EXPECT_EQ(got.value(u"ZVIT_GOD"_s), QString());
    EXPECT_EQ(got.value(u"ZVIT_KV"_s), QString());
    EXPECT_EQ(got.value(u"A1"_s), u"1.5"_s);
}

TEST_F(QTitlistStatements, TheLegalFormCodeIsReadBackIntoTheFieldItWasWrittenFrom)
{
    // The writers put these fields under the regulator's name KOPFG.
    struct Case {
        QString key;
        QString table;
        QString field;
    };
    // One attribute name leads to two different fields, ZKGNG for F5_SHARK and KFV for BP, so the
    // mapping has to take the statement into account.
    const QList<Case> cases = {{u"F5_SHARK"_s, u"F5_shark"_s, u"ZKGNG"_s}, {u"BP"_s, u"Bp_a"_s, u"KFV"_s}};
    for (const Case& c : cases) {
        // These tables have no key columns, and an interim read has to succeed without them.
        createTable(report, c.table, {c.field + u" C 10"_s, u"NAME C 10"_s});
        writeReportXml(report, u"<z:Fin-general><z:DTS"_s + c.key + u"><z:row KOPFG=\"230\" NAME=\"x\"/></z:DTS"_s
                                   + c.key + u"></z:Fin-general>"_s);
        EXPECT_TRUE(reader.ReadFzFromXMLTable(c.key, c.table, u"z:Fin-general"_s, report)) << c.table.toStdString();
        const QMap<QString, QString> got = texts(readRows(report, c.table).value(0));
        EXPECT_EQ(got.value(c.field), u"230"_s) << c.table.toStdString();
        EXPECT_EQ(got.value(u"NAME"_s), u"x"_s) << c.table.toStdString();
    }
}

TEST_F(QTitlistStatements, AnEmptyOrMissingStatementsElementLeavesTheTablesAsTheyWere)
{
    writeRows(report, u"Bp_a"_s, {{{u"A1"_s, 7.0}}});
    // The element counts only directly inside the wrapper that was asked for: the last two bodies
    // hold a complete row, and still neither may replace the 7 laid above.
    const QStringList bodies = {
        u"<z:Fin-general><z:DTSBP/></z:Fin-general>"_s,
        u"<z:Fin-general/>"_s,
        u"<z:Fin-small><z:DTSBP><z:row A1=\"1\"/></z:DTSBP></z:Fin-small>"_s, // another wrapper
        u"<z:DTSBP><z:row A1=\"1\"/></z:DTSBP>"_s,                            // outside any wrapper
    };
    for (const QString& body : bodies) {
        writeReportXml(report, body);
        EXPECT_FALSE(reader.ReadFzFromXMLTable(u"BP"_s, u"Bp_a"_s, u"z:Fin-general"_s, report)) << body.toStdString();
        const QList<Row> rows = readRows(report, u"Bp_a"_s);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][u"A1"_s].toDouble(), 7.0);
    }
}

TEST_F(QTitlistStatements, AStatementTableMissingFromTheFolderIsNotRead)
{
    // The laid templates hold the table; this folder has lost it.
    ASSERT_TRUE(QFile::remove(report + u"/Fp73.dbf"_s));
    ASSERT_TRUE(QFile::remove(report + u"/Fp73.dbt"_s));
    writeReportXml(report, u"<z:Fin-general><z:DTSFP73><z:row A1=\"1\"/></z:DTSFP73></z:Fin-general>"_s);
    const QStringList files = filesUnder(report);
    EXPECT_FALSE(reader.ReadFzFromXMLTable(u"FP73"_s, u"Fp73"_s, u"z:Fin-general"_s, report));
    EXPECT_EQ(filesUnder(report), files);
}

TEST_F(QTitlistStatements, AnInterimStatementWhoseStdStartsNoQuarterIsRefused)
{
    // The last day of March is one day short of a quarter's start. The date isn't rounded to the
    // quarter it falls in, so the statement is refused and its table stays empty.
    writeReportXml(report, balance, u"2014-03-31T00:00:00"_s);
    EXPECT_THROW(reader.ReadFzFromXMLTable(u"BP"_s, u"Bp_a"_s, u"z:Fin-general"_s, report), PlatformError);
    EXPECT_TRUE(readRows(report, u"Bp_a"_s).isEmpty());
}

} // namespace
} // namespace vz
