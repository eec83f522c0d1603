#pragma once
// The statements container keyed and read over a quarterly folder laid from the templates, with
// its statements typed into their one-row tables: the footing of the container's tests.

#include "statements/general/uQFinzvit73.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "support/FolderTables.h"
#include "support/StatementXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace vz::finzvit {
namespace {

using namespace Qt::StringLiterals;

const QString Code = u"12345678"_s;
constexpr int Year = 2024;
constexpr int Quarter = 2;

class Container : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        report = dir.filePath(u"report"_s);
        result = dir.filePath(u"result"_s);
        QDir().mkpath(report);
        QDir().mkpath(result);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(report));
        setFWrongs(&wrongs);
    }
    void TearDown() override
    {
        setFWrongs(nullptr);
        container.reset();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // The container keyed and read over the folder as it is now, its faults in `sink`.
    TfQFinzvit73& read()
    {
        OpenReportFolders(dmQuarter(), report, false);
        dmQuarter().adodsTitlist1->open();
        container = std::make_unique<TfQFinzvit73>();
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = Code;
        context->year = Year;
        context->quarter = Quarter;
        context->workDir = report;
        context->errors = &sink;
        container->SetContext(context);
        EXPECT_TRUE(container->ReadFromTable());
        return *container;
    }

    static data::DataSet& ds(const QString& table)
    {
        return *dmFinzvit73().ds(table == u"IfrSPrmk" ? u"adodsIfrsprimk"_s : u"adods"_s + table);
    }
    // Values typed into the one row of a statement.
    static void type(const QString& table, const support::Row& values)
    {
        data::DataSet& d = ds(table);
        if (d.isEmpty())
            d.append();
        else
            d.edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            d.setValue(it.key(), it.value());
        d.post();
    }

    // The statements' elements under a report root, each with its row's attributes.
    QStringList xmlOf(bool withRows = true) { return support::StatementElements(*container, withRows); }

    QTemporaryDir dir;
    QString report, result;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<TfQFinzvit73> container;
    ErrorSink sink;
    TfWrongs wrongs;
};

} // namespace
} // namespace vz::finzvit
