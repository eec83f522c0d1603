// The annual report's load from an interim report: the nine tables of a quarterly Report.xml go
// into the datasets of the sections that hold them, a stand-in takes nothing and is named, and a
// file of another issuer or schema, or one that does not read, changes nothing.
#include "annual/current/InterimLoad.h"
#include "annual/current/uAOblig854.h"

#include "framework/data/DataModules.h"
#include "framework/data/tBaseForm.h"
#include "framework/sections/Section.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/XmlTables.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "support/Cost.h"
#include "support/Files.h"
#include "support/SectionRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <malloc.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

const QString Code = u"12345678"_s;

// A quarterly Report.xml as this program writes it: licences with two rows, officials with one,
// an empty corporate-secretary element; the root's attributes, the official's year of birth and a
// prolog change it for a case.
QByteArray interimXml(const QString& rootAttributes, const QString& personYear = u"1970"_s,
                      const QString& prolog = QString())
{
    const QString ns = settings::regulatorNamespace();
    return codepage::toCp1251(
        u"<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n"_s + prolog + u"<z:root xmlns:z=\""_s + ns + u"\" "_s
        + rootAttributes
        + u">"
          "<z:DTSKORP_SEC/>"
          "<z:DTSLICENCE><z:row L_DIYAL=\"Брокерська\" L_NUMBER=\"АЕ 1\"/><z:row L_DIYAL=\"Дилерська\"/></z:DTSLICENCE>"
          "<z:DTSPERSON_P><z:row POSADA=\"Голова\" P_I_B=\"Петренко П.П.\" RIK=\""_s
        + personYear
        + u"\"/></z:DTSPERSON_P>"
          "<z:DTSOBLIG><z:row NS_OBL=\"А\"/></z:DTSOBLIG></z:root>\n"_s);
}


class InterimLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(report));
        dmAnnual().openReportFolder(files::toPath(report));
        form.SetAnnualKey(Code, 2024);
        // What the report holds already.
        const std::pair<const char*, QString> held[] = {
            {"adodsLicence", u"L_DIYAL"_s}, {"adodsPerson_p", u"P_I_B"_s}, {"adodsKorp_sec", u"PIB_SECR"_s}};
        for (const auto& [name, field] : held) {
            data::DataSet& d = ds(name);
            d.open();
            d.append();
            d.setValue(field, u"Наявний"_s);
            d.post();
        }
    }

    void TearDown() override { paths::setProgramFolder(QString()); }

    data::DataSet& ds(const char* name) { return *dmAnnual().ds(QString::fromLatin1(name)); }

    QStringList column(const char* dataSet, const QString& field)
    {
        data::DataSet& d = ds(dataSet);
        QStringList out;
        for (d.first(); !d.eof(); d.next())
            out << d.fieldByName(field).displayText();
        return out;
    }

    QString write(const QByteArray& bytes)
    {
        const QString file = tmp.filePath(u"Report.xml"_s);
        support::writeFile(file, bytes);
        return file;
    }

    // The sections of the contents: licences and officials built, the corporate secretary's and
    // the bonds' stand-ins, no section for the others.
    tBaseForm* sectionOf(const QString& code)
    {
        auto& held = sections[code];
        if (!held) {
            if (code == u"LICENCE"_s)
                held = std::make_unique<Section>(support::AnnualTableRecord(u"Licence"_s));
            else if (code == u"PERSON_P"_s)
                held = std::make_unique<Section>(support::AnnualTableRecord(u"Person_p"_s));
            else if (code == u"KORP_SEC"_s || code == u"OBLIG"_s)
                held = std::make_unique<TStubSection>(u"TfA"_s + code);
        }
        return held.get();
    }
    InterimLoad load(const QByteArray& bytes)
    {
        return LoadFromInterimXml(form, write(bytes), [this](const QString& code) { return sectionOf(code); });
    }

    QTemporaryDir tmp;
    QString report;
    DataModules modules;
    tBaseForm form;
    std::map<QString, std::unique_ptr<tBaseForm>> sections;
};

TEST_F(InterimLoadTest, TheTablesWithRowsReplaceTheirSectionsRowsAndAStandInTakesNothing)
{
    const InterimLoad loaded = load(interimXml(u"D_EDRPOU=\"12345678\""_s));
    EXPECT_TRUE(loaded.refusal.isEmpty()) << loaded.refusal.toStdString();
    EXPECT_EQ(loaded.loaded, (QStringList{u"LICENCE"_s, u"PERSON_P"_s}));
    // The corporate secretary's element is empty; the bonds' has a row their stand-in cannot take.
    EXPECT_EQ(loaded.notBuilt, QStringList{u"OBLIG"_s});
    EXPECT_EQ(column("adodsLicence", u"L_DIYAL"_s), (QStringList{u"Брокерська"_s, u"Дилерська"_s}));
    EXPECT_EQ(column("adodsLicence", u"L_NUMBER"_s), (QStringList{u"АЕ 1"_s, QString()}));
    EXPECT_EQ(column("adodsPerson_p", u"P_I_B"_s), QStringList{u"Петренко П.П."_s});
    EXPECT_EQ(column("adodsPerson_p", u"RIK"_s), QStringList{u"1970"_s});
    EXPECT_EQ(column("adodsKorp_sec", u"PIB_SECR"_s), QStringList{u"Наявний"_s});
    EXPECT_EQ(InterimTables().size(), 9u);
}

TEST_F(InterimLoadTest, AFileOfAnotherIssuerOrSchemaOrThatDoesNotReadChangesNothing)
{
    const QString annualNs = settings::schemaNamespace(u"YearEmEs"_s);
    const QString head = u"<?xml version=\"1.0\"?><z:root xmlns:z=\""_s + settings::regulatorNamespace()
        + u"\" D_EDRPOU=\"12345678\">"_s;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message; // how the refusal begins
        bool fault;      // a fault of the file, else of its schema or issuer
    };
    const QList<Case> cases = {
        {"another issuer", interimXml(u"D_EDRPOU=\"87654321\""_s), OtherIssuerText(), false},
        {"the annual schema",
         (u"<?xml version=\"1.0\"?><z:root xmlns:z=\""_s + annualNs
          + u"\" D_EDRPOU=\"12345678\"><z:DTSLICENCE><z:row L_DIYAL=\"Інша\"/></z:DTSLICENCE></z:root>"_s)
             .toUtf8(),
         WrongSchemaText(), false},
        {"not well-formed", QByteArrayLiteral("<?xml version=\"1.0\"?><z:root><z:DTSLICENCE>"),
         u"Помилка при завантаженні файлу: "_s, true},
        {"a document type",
         interimXml(u"D_EDRPOU=\"12345678\""_s, u"1970"_s, u"<!DOCTYPE z:root [<!ENTITY e \"x\">]>\n"_s),
         u"Помилка при завантаженні файлу: "_s, true},
        {"a value its field refuses", interimXml(u"D_EDRPOU=\"12345678\""_s, u"рік"_s),
         u"Помилка при завантаженні файлу: "_s, true},
        // The reading would stop there, with the table emptied and half read.
        {"a row without values",
         (head + u"<z:DTSLICENCE><z:row L_DIYAL=\"Перша\"/><z:row/></z:DTSLICENCE></z:root>"_s).toUtf8(),
         u"Помилка при завантаженні файлу: елемент z:DTSLICENCE містить рядок без значень"_s, true},
    };
    for (const Case& c : cases) {
        const InterimLoad loaded = load(c.bytes);
        EXPECT_TRUE(loaded.loaded.isEmpty()) << c.name;
        EXPECT_TRUE(loaded.notBuilt.isEmpty()) << c.name;
        EXPECT_TRUE(loaded.refusal.startsWith(c.message)) << c.name << ": " << loaded.refusal.toStdString();
        EXPECT_EQ(loaded.fault, c.fault) << c.name;
        EXPECT_EQ(column("adodsLicence", u"L_DIYAL"_s), QStringList{u"Наявний"_s}) << c.name;
        EXPECT_EQ(column("adodsPerson_p", u"P_I_B"_s), QStringList{u"Наявний"_s}) << c.name;
    }
}

// A figure of the interim report that its field would round is refused by table, row, field and
// value, and the sections keep their rows.
TEST_F(InterimLoadTest, AFigureItsFieldWouldRoundIsRefusedByNameAndChangesNothing)
{
    const InterimLoad loaded = load(interimXml(u"D_EDRPOU=\"12345678\""_s, u"1970.5"_s));
    EXPECT_TRUE(loaded.loaded.isEmpty());
    EXPECT_TRUE(loaded.refusal.contains(
        u"рядок 1: Число 1970.5 не вміщується в поле RIK без округлення (знаків після коми не більше 0)"_s))
        << loaded.refusal.toStdString();
    EXPECT_TRUE(loaded.refusal.contains(u"PERSON_P"_s, Qt::CaseInsensitive)) << loaded.refusal.toStdString();
    EXPECT_EQ(column("adodsLicence", u"L_DIYAL"_s), QStringList{u"Наявний"_s});
    EXPECT_EQ(column("adodsPerson_p", u"P_I_B"_s), QStringList{u"Наявний"_s});
}

// A figure of sixteen digits is judged as the file writes it: its decimals are counted before a
// double rounds them away, and the message quotes it as written.
TEST_F(InterimLoadTest, AFigureOfSixteenDigitsIsRefusedAsTheFileWritesIt)
{
    const InterimLoad loaded = load(interimXml(u"D_EDRPOU=\"12345678\""_s, u"1970.000000000001"_s));
    EXPECT_TRUE(loaded.loaded.isEmpty());
    EXPECT_TRUE(loaded.refusal.contains(u"рядок 1: Число 1970.000000000001 не вміщується в поле RIK без округлення "
                                        u"(знаків після коми не більше 0)"_s))
        << loaded.refusal.toStdString();
    EXPECT_EQ(column("adodsPerson_p", u"P_I_B"_s), QStringList{u"Наявний"_s});
}

// An interim file of a million licences is refused by the reader's bound on size, one of 300,000
// by its bound on elements, before anything changes; one of as many as the reader takes is loaded,
// licences of two fields or bonds of seven (after a comment each too, or with texts as long as the
// size lets them be); each within the readers' bound of time and memory, its section's dataset
// emptied before, so that no case's rows lend the next one their memory.
TEST_F(InterimLoadTest, AFileOfAMillionRowsIsRefusedAndOneWithinTheBoundLoadsInTime)
{
    const QString ns = settings::regulatorNamespace();
    // `rows` rows of the table's element, each after `before`.
    const auto table = [&](const QString& element, const QString& row, int rows, const QByteArray& before = {}) {
        QByteArray text = codepage::toCp1251(u"<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n<z:root xmlns:z=\""_s
                                             + ns + u"\" D_EDRPOU=\"12345678\"><z:"_s + element + u">\n"_s);
        const QByteArray one = before + codepage::toCp1251(row);
        text.reserve(text.size() + rows * one.size() + 40);
        for (int i = 0; i < rows; ++i)
            text += one;
        return text + codepage::toCp1251(u"</z:"_s + element + u"></z:root>\n"_s);
    };
    const QString licence = u"<z:row L_DIYAL=\"Брокерська\" L_NUMBER=\"АЕ 1\"/>"_s;
    // 14.8 MB of bonds; 18.5 MB with the comments; 20 MB with an issuing body of 70 letters.
    const auto bond = [](const QString& body) {
        return u"<z:row DT_OBL=\"2020-01-15\" NS_OBL=\"123/2/20-Т\" ORG_OBL=\""_s + body
            + u"\" ISIN=\"UA4000123456\" NV_OBL=\"1000.000\" KL_OBL=\"100000\" SUM_DOH=\"12345.67\"/>\n"_s;
    };
    const QString body = u"НКЦПФР, м. Київ"_s;
    const QByteArray comment = codepage::toCp1251(u"<!-- рядок облігацій випуску 2020 -->"_s);
    sections[u"OBLIG"_s] = std::make_unique<TfAOblig854>();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* refusal; // how the refusal ends; null: loaded
        const char* dataSet; // the dataset loaded
        int rows;
        QString field; // a field of the last row, and its text
        QString last;
    };
    const Case cases[] = {
        {"a million rows",
         table(u"DTSLICENCE"_s, licence, 1000000),
         "Файл завеликий для документа XML звіту (понад 20 МБ)",
         "adodsLicence",
         0,
         {},
         {}},
        {"300,000 rows",
         table(u"DTSLICENCE"_s, licence, 300000),
         "У файлі понад 100000 елементів (рядок 3); документ XML звіту такого не має",
         "adodsLicence",
         0,
         {},
         {}},
        {"as many as the reader takes", table(u"DTSLICENCE"_s, licence, 99000), nullptr, "adodsLicence", 99000,
         u"L_DIYAL"_s, u"Брокерська"_s},
        {"as many bonds of seven fields", table(u"DTSOBLIG"_s, bond(body), 99997), nullptr, "adodsOblig", 99997,
         u"ORG_OBL"_s, body},
        {"as many bonds, each after a comment", table(u"DTSOBLIG"_s, bond(body), 99997, comment), nullptr, "adodsOblig",
         99997, u"ORG_OBL"_s, body},
        {"as many bonds of long names", table(u"DTSOBLIG"_s, bond(QString(70, u'Ж')), 99997), nullptr, "adodsOblig",
         99997, u"ORG_OBL"_s, QString(70, u'Ж')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.bytes.size(), c.refusal ? c.bytes.size() : xml::MaxDocumentBytes);
        data::DataSet& target = ds(c.dataSet);
        if (!c.refusal && target.isActive()) {
            for (target.first(); !target.isEmpty();)
                target.deleteRecord();
            ::malloc_trim(0);
        }
        const QString file = write(c.bytes);
        InterimLoad loaded;
        const support::WorkCost cost = support::costOf(
            [&] { loaded = LoadFromInterimXml(form, file, [this](const QString& code) { return sectionOf(code); }); });
        EXPECT_LT(cost.cpuMs, support::BoundCpuMs);
        EXPECT_LT(cost.peakGrowthKb, support::BoundPeakGrowthKb);
        if (c.refusal) {
            EXPECT_TRUE(loaded.refusal.startsWith(u"Помилка при завантаженні файлу: "_s)) << loaded.refusal.toStdString();
            EXPECT_TRUE(loaded.refusal.endsWith(QString::fromUtf8(c.refusal))) << loaded.refusal.toStdString();
            EXPECT_EQ(column("adodsLicence", u"L_DIYAL"_s), QStringList{u"Наявний"_s});
        } else {
            EXPECT_TRUE(loaded.refusal.isEmpty()) << loaded.refusal.toStdString();
            EXPECT_EQ(loaded.loaded.size(), 1);
            EXPECT_EQ(target.recordCount(), c.rows);
            target.last();
            EXPECT_EQ(target.fieldByName(c.field).displayText(), c.last);
        }
    }
}

} // namespace
