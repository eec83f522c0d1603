// Fields a window edits and Report.xml leaves out, through a save, a reopening (which rebuilds the
// folder from Report.xml) and a second save: the file still omits them (xmllint), the tables keep
// them (dbfread).
#include "test_annual_section_support.h"

#include "annual/current/uAPapery_a.h"
#include "annual/current/uASert_fon.h"
#include "annual/current/uAUrosob854.h"

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

class UnwrittenFields : public AnnualSectionTest {};

struct UnwrittenCase {
    const char* what;
    const section::SectionSpec& (*record)();
    QString table;
    QString field;
    QString value;
    QList<std::pair<QString, QVariant>> more; // the row's other values
};

TEST_F(UnwrittenFields, AFieldReportXmlOmitsKeepsItsValueThroughASaveAReopeningAndTheNextSave)
{
    const UnwrittenCase cases[] = {
        {"the form of the fund certificates' issue", &TfASert_fon::record, u"Sert_fon"_s, u"FV_SF"_s, u"2"_s,
         {{u"NS_SF"_s, u"12/1/2020"_s}}},
        {"the form of the shares' issue", &TfAPapery_a::record, u"Papery_a"_s, u"FV_STOCK"_s, u"1"_s,
         {{u"NS_STOCK"_s, u"7/1/2019"_s}}},
        {"the registration number of the issuer", &TfAUrosob854::record, u"Urosob_o"_s, u"NUM_GOS"_s,
         u"А01 № 123456"_s, {{u"SHORT_NA"_s, u"ПрАТ Тест"_s}}},
    };
    for (const UnwrittenCase& c : cases) {
        SCOPED_TRACE(c.what);
        pointModules(report);
        const section::SectionSpec& record = c.record();
        open(record, report);
        QList<std::pair<QString, QVariant>> values = c.more;
        values.append({c.field, c.value});
        addRow(ds(), values);
        save(*section);
        const QString element = disknames::elementOf(disknames::xmlTable(record.tables.first().dataSetName(), 0));
        ASSERT_EQ(xmlRows(element).size(), 1);
        EXPECT_FALSE(xmlRows(element)[0].contains(c.field));
        ASSERT_EQ(tableRows(target + u'/' + c.table + u".dbf"_s).size(), 1);

        // Reopened: the folder is refilled from Report.xml over the tables it holds.
        {
            msg::Recorder boxes;
            ReportRebuild how{.ns = settings::schemaNamespace(u"YearEmEs"_s), .edrpou = Code, .year = year};
            ASSERT_TRUE(RebuildReportFolder(target, how)) << boxes.texts().join(u" / "_s).toStdString();
        }
        const QList<QJsonObject> rebuilt = tableRows(target + u'/' + c.table + u".dbf"_s);
        ASSERT_EQ(rebuilt.size(), 1);
        EXPECT_EQ(rebuilt[0].value(c.field).toString(), c.value);
        pointModules(target);
        open(record, target);
        EXPECT_EQ(FieldText(ds(), c.field), c.value);

        // Saved again from the reopened folder into a folder of its own.
        const QString first = report, firstTarget = target;
        report = target;
        target = tmp.filePath(u"again-%1"_s.arg(c.table));
        ASSERT_TRUE(QDir().mkpath(target));
        save(*section);
        const QList<QJsonObject> saved = tableRows(target + u'/' + c.table + u".dbf"_s);
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved[0].value(c.field).toString(), c.value);
        ASSERT_EQ(xmlRows(element).size(), 1);
        EXPECT_FALSE(xmlRows(element)[0].contains(c.field));
        section.reset();
        report = first;
        target = firstTarget;
        for (const QString& d : {report, target}) {
            QDir(d).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(d));
        }
        catalog::copyTemplates(VZ_PROGRAM_DIR, templates, files::toPath(report));
    }
}

} // namespace
} // namespace vz::annualtest
