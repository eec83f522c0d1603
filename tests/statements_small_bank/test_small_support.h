#pragma once
// A statements container of the small or micro set keyed and read over a report folder laid from
// the templates of its report kind, with its statements typed into their one-row tables.

#include "statements/small_bank/BankStatementWindow.h"
#include "statements/small_bank/SmallStatementWindow.h"
#include "statements/small_bank/uFinzvitISB.h"
#include "statements/small_bank/uFinzvitS48.h"

#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "support/FolderTables.h"
#include "support/StatementXml.h"
#include "support/Printing.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vz::smallbank {
namespace {

using namespace Qt::StringLiterals;

const QString Code = u"12345678"_s;

class SmallSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        report = dir.filePath(u"report"_s);
        result = dir.filePath(u"result"_s);
        earlier = dir.filePath(u"earlier"_s);
        for (const QString& d : {report, result, earlier})
            QDir().mkpath(d);
        // The classifiers the printouts name come from a copy of the empty reference database.
        const QString reference = dir.filePath(u"Reference.mdb"_s);
        QFile::copy(QStringLiteral(VZ_PROGRAM_DIR) + u"/db/Reference.mdb"_s, reference);
        for (ReportDataModule* m :
             {static_cast<ReportDataModule*>(&dmQuarter()), static_cast<ReportDataModule*>(&dmAnnual()),
              static_cast<ReportDataModule*>(&dmFinzvit48()), static_cast<ReportDataModule*>(&dmFinzvitISB())})
            m->pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
    }
    void TearDown() override
    {
        setFWrongs(nullptr);
        container.reset();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // The report folder laid from the templates of the kind (an annual report for quarter 0).
    void lay(int year, int quarter)
    {
        year_ = year;
        quarter_ = quarter;
        catalog::copyTemplates(VZ_PROGRAM_DIR, templatesFolder(), files::toPath(report));
    }
    QString templatesFolder() const { return quarter_ == 0 ? u"Annual/854"_s : u"Quarter"_s; }
    QString templates() const { return QStringLiteral(VZ_PROGRAM_DIR) + u"/db/"_s + templatesFolder(); }

    // The container of the set keyed and read over the folder as it is now.
    StatementContainer& read(bool micro = false) { return read(micro ? 2 : 1); }
    // The container of a statement type (the main window's index: 1 small ... 4 bank of two reports).
    StatementContainer& read(int type)
    {
        const bool annual = quarter_ == 0;
        OpenReportFolders(annual ? static_cast<ReportDataModule&>(dmAnnual()) : dmQuarter(), report, annual);
        Selection::instance().aE_OZN = type;
        Selection::instance().qE_OZN = type;
        container.reset();
        if (type == 2)
            container = std::make_unique<TfFinzvitSs48>();
        else if (type >= 3)
            container = std::make_unique<TfFinzvitISB>();
        else
            container = std::make_unique<TfFinzvitS48>();
        auto context = std::make_shared<ReportContext>(
            ReportContext::standard(annual ? ReportContext::Kind::Annual : ReportContext::Kind::Quarterly));
        context->edrpou = Code;
        context->year = year_;
        context->quarter = quarter_;
        context->workDir = report;
        context->errors = &sink;
        container->SetContext(context);
        if (annual)
            container->SetAnnualKey(Code, year_);
        else
            container->SetKey(Code, year_, quarter_);
        EXPECT_TRUE(container->ReadFromTable());
        return *container;
    }

    static SmallStatementWindow& window(const QString& name)
    {
        return *qobject_cast<SmallStatementWindow*>(StatementContainer::window(name));
    }
    static BankStatementWindow& bank(const QString& name)
    {
        return *qobject_cast<BankStatementWindow*>(StatementContainer::window(name));
    }
    static data::DataSet& ds(const QString& table)
    {
        data::DataSet* small = dmFinzvit48().ds(u"adods"_s + table);
        return small ? *small : *dmFinzvitISB().ds(u"adods"_s + table);
    }
    static void type(const QString& table, const support::Row& values)
    {
        data::DataSet& d = ds(table);
        if (d.isEmpty())
            d.append();
        else {
            d.first();
            d.edit();
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            d.setValue(it.key(), it.value());
        d.post();
    }

    // The save: fresh templates, then the rows and files.
    void save()
    {
        container->CopyEmptyTableRik(templates(), report, 1);
        EXPECT_EQ(container->WriteToTable(report, result), 1) << sink.take().size();
    }

    QStringList xmlOf(bool withRows = true) { return support::StatementElements(*container, withRows); }

    // The container's button clicked as a user does and the statement window it opens handed to
    // `act`, which closes it; whether the window came.
    static bool openFromButton(QWidget& set, const QString& button, const QString& form,
                               const std::function<void(QWidget*)>& act)
    {
        set.show();
        support::AnswerScope scope;
        auto seen = std::make_shared<bool>(false);
        support::answerModal(support::named(form), act, seen);
        support::clickButton(&set, button);
        set.hide();
        return *seen;
    }

    QTemporaryDir dir;
    QString report, result, earlier;
    int year_ = 2012;
    int quarter_ = 0;
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<StatementContainer> container;
    ErrorSink sink;
    TfWrongs wrongs;
};

} // namespace
} // namespace vz::smallbank
