#pragma once
// One quarterly section over a report folder laid from the templates (issuer 12345678, quarter 2
// of 2024), with the reference database of the build and an empty folder for an earlier report.

#include "framework/data/DataModules.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/Section.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/PrivateUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace vz::onesection {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
inline const QString Clean = u"   Не містить критичних помилок"_s;
inline const QString EmptyTable = u"   Таблиця не заповнена"_s;

// A cell of a grid as it is shown: through its column's delegate, as the grid paints it.
inline QString shownCell(const QTableView* grid, int row, int column)
{
    const QModelIndex i = grid->model()->index(row, column);
    const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
    return d ? d->displayText(i.data(), QLocale()) : i.data().toString();
}

// The help topic the window's help button asks the contents window for; 0 when it asks none.
inline int helpTopicOf(QWidget* window)
{
    int topic = 0;
    const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
    QTest::mouseClick(window->findChild<QToolButton*>(u"sbHelp"_s), Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    return topic;
}

// S: the section's class; a section that is its record alone is Section with its `Record`.
template <class S, const section::SectionSpec& (*Record)() = nullptr>
class OneSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(tmp.isValid());
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        for (const QString& d : {report, target, old})
            ASSERT_TRUE(QDir().mkpath(d));
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR)); // where the templates lie
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        const QString reference = tmp.filePath(u"Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        modules = std::make_unique<DataModules>();
        dmQuarter().openReportFolder(files::toPath(report));
        dmQuarter().pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
        reopen();
    }

    void TearDown() override
    {
        section.reset();
        setFWrongs(nullptr);
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // A fresh window over the report folder, as the contents building makes it.
    void reopen()
    {
        if constexpr (Record != nullptr)
            section = std::make_unique<S>(Record());
        else
            section = std::make_unique<S>();
        section->dataSet().close(); // read again from the folder
        section->SetKey(Code, 2024, 2);
        section->TargetDir = report;
        ASSERT_TRUE(section->ReadFromTable());
    }

    data::DataSet& ds() { return section->dataSet(); }

    // The contents window's ticks as a print reads them: the items of these codes ticked.
    void tick(const QStringList& itemCodes)
    {
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        c->isTicked = [itemCodes](const QString& code) { return itemCodes.contains(code); };
        section->SetContext(c);
    }

    void addRow(const QList<std::pair<QString, QVariant>>& values)
    {
        ds().append();
        for (const auto& [f, v] : values)
            ds().setValue(f, v);
        ds().post();
    }

    // The block of the error list, and whether the check passed.
    QStringList check(bool* passed = nullptr)
    {
        wrongs.beginCheck();
        const bool ok = section->Check();
        if (passed)
            *passed = ok;
        return wrongs.lines();
    }

    // The check writes the block `header` with these findings (none: the section passes) and
    // answers accordingly.
    void expectBlock(const QString& header, const QStringList& findings, bool leadingEmptyLine = true)
    {
        bool passed = false;
        const QStringList lines = check(&passed);
        QStringList expected;
        if (leadingEmptyLine)
            expected << QString();
        expected << header << (findings.isEmpty() ? QStringList{Clean} : findings);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, findings.isEmpty());
    }

    // The rows of the section's one element in Report.xml.
    QList<xml::Element> xmlRows(const QString& element, bool withRows = true)
    {
        doc = xml::Document::create(u"root"_s);
        xml::Element root = doc.documentElement();
        EXPECT_EQ(section->WriteToXML(root, withRows), root);
        const QList<xml::Element> tables = root.children();
        EXPECT_EQ(tables.size(), 1);
        if (tables.size() != 1)
            return {};
        EXPECT_EQ(tables[0].qualifiedName(), element);
        return tables[0].children(u"z:row"_s);
    }

    // The section's table in the earlier report's folder with these records (every field of the
    // template, in its order).
    void layOld(const QString& table, const QList<QVariantList>& records)
    {
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, table, files::toPath(old));
        auto t = dbf::Table::open(files::toPath(old) / files::toPath(table + u".dbf"_s), true);
        for (const QVariantList& r : records)
            t.appendRecord(r);
        t.close();
    }

    support::PrivateUser user;
    QTemporaryDir tmp;
    QString report, target, old;
    std::unique_ptr<DataModules> modules;
    TfWrongs wrongs;
    std::unique_ptr<S> section;
    xml::Document doc = xml::Document::create(u"root"_s);
};

} // namespace vz::onesection
