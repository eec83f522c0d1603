#pragma once
// A section of the annual report from 2010 as the contents window keeps it, over a report folder
// laid from the templates: its window shown and answered, its save into a target folder, both
// report files written there, the tables deleted and rebuilt from Report.xml, and the section
// opened again over the rebuilt folder.

#include "framework/DataModules.h"
#include "framework/ReportContext.h"
#include "framework/ReportRebuild.h"
#include "framework/Section.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "framework/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace vz::annualtest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
constexpr int Year = 2024;

class AnnualSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        report = user.root.filePath(u"report"_s);
        target = user.root.filePath(u"target"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        ASSERT_TRUE(QDir().mkpath(target));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(report));
        const QString reference = user.root.filePath(u"Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        modules_ = std::make_unique<DataModules>();
        dmAnnual().pointReference(files::toPath(reference));
        dmAnnual().openReportFolder(files::toPath(report));
        Selection::instance().reportType = rtAnnual;
        setFWrongs(&wrongs);
    }

    void TearDown() override
    {
        setFWrongs(nullptr);
        modules_.reset();
        paths::setProgramFolder(QString());
    }

    // The section keyed and read over the report folder as the contents building does it, the
    // contents items in `ticked` ticked.
    void read(Section& s, const QSet<QString>& ticked = {})
    {
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        context->edrpou = Code;
        context->year = Year;
        context->workDir = files::fromPath(dmAnnual().adocRik->folder());
        context->isTicked = [ticked](const QString& code) { return ticked.contains(code); };
        s.SetContext(context);
        ASSERT_TRUE(s.ReadFromTable());
    }

    // The window shown modally; `act` works in it and closes it with the button `ok`.
    static void inWindow(Section& s, const QString& ok, const std::function<void(QWidget*)>& act)
    {
        bool seen = false;
        support::whenModal<QDialog>([&](QDialog* w) {
            seen = true;
            act(w);
            support::clickButton(w, ok);
        });
        s.exec();
        EXPECT_TRUE(seen);
    }

    // In place of the table `name` of `dir` (and its memo), one of these fields holding these rows:
    // a table of an older shape, or an earlier report's.
    static void layTable(const QString& dir, const QString& name, const QList<dbf::FieldDef>& fields,
                         const QList<QVariantList>& rows)
    {
        const auto folder = files::toPath(dir);
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            QFile::remove(dir + u'/' + name + ext);
        dbf::Table::create(folder / files::toPath(name + u".dbf"_s), fields);
        auto t = dbf::Table::open(folder / files::toPath(name + u".dbf"_s), true);
        for (const QVariantList& row : rows)
            t.appendRecord(row);
        t.close();
    }

    // The save of the ticked item: its empty tables laid in the report folder, its rows written
    // there and copied to the target; then both report files of the target with its element.
    void save(Section& s)
    {
        ASSERT_TRUE(s.CopyEmptyTableRik(QString(), report, 1));
        ASSERT_EQ(s.WriteToTable(report, target), 1);
        writeXml(s, u"Report.xml"_s);
        NoRNOKPP() = true;
        writeXml(s, u"ReportNoRNOKPP.xml"_s);
        NoRNOKPP() = false;
        for (const QString& file : {u"Report.xml"_s, u"ReportNoRNOKPP.xml"_s}) {
            const support::ProcessResult lint = support::xmllint(target + u'/' + file);
            EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        }
    }

    // The rows of the element in the target's file: each row's attributes by name.
    QList<QMap<QString, QString>> xmlRows(const QString& element, const QString& file = u"Report.xml"_s) const
    {
        const xml::Document doc = xml::Document::load(files::toPath(target + u'/' + file));
        const xml::Element e = doc.documentElement().firstChild(element);
        EXPECT_FALSE(e.isNull()) << element.toStdString();
        QList<QMap<QString, QString>> rows;
        for (const xml::Element& row : e.children(u"z:row"_s)) {
            QMap<QString, QString> values;
            for (const QString& a : row.attributeNames())
                values.insert(a, row.attributeValue(a));
            rows << values;
        }
        return rows;
    }

    // The section's tables deleted from the target (the datasets hold no file open), laid empty
    // again and refilled from its Report.xml; the report connection then points at the target.
    void rebuildTarget(Section& s)
    {
        for (const QString& file : s.spec().files())
            ASSERT_TRUE(QFile::remove(target + u'/' + file)) << file.toStdString();
        ASSERT_TRUE(s.CopyEmptyTableRik(QString(), target, 0));
        for (const QString& file : s.spec().files()) {
            if (file.endsWith(u".dbf"_s)) {
                ASSERT_EQ(support::dbfreadRows(target + u'/' + file).size(), 0);
            }
        }
        ReportRebuild how{.ns = settings::schemaNamespace(u"YearEmEs"_s), .edrpou = Code, .year = Year};
        ASSERT_TRUE(RebuildReportFolder(target, how));
        dmAnnual().openReportFolder(files::toPath(target));
    }

    support::PrivateUser user;
    QString report, target;
    TfWrongs wrongs;

private:
    void writeXml(Section& s, const QString& name)
    {
        const QString ns = settings::schemaNamespace(u"YearEmEs"_s);
        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element root = doc.documentElement();
        root.setAttribute(u"xmlns:z"_s, ns);
        root.setAttribute(u"D_EDRPOU"_s, Code);
        root.setAttribute(u"STD"_s, QString::number(Year) + u"-07-01T00:00:00"_s);
        s.WriteToXML(root, true);
        doc.save(files::toPath(target + u'/' + name));
    }

    std::unique_ptr<DataModules> modules_;
};

} // namespace vz::annualtest
