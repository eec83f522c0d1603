#pragma once
// One section of the annual report from 2010 over a report folder laid from the templates (issuer
// 12345678, 2024), with the reference database of the build, the data modules on them and an
// error list for the checks: the section keyed and read as the contents building does it, its
// window shown and answered as a user does, its save into a target folder with both report files
// written there, the tables deleted and rebuilt from Report.xml, and the section opened again.

#include "framework/data/DataModules.h"
#include "framework/files/DiskNames.h"
#include "framework/data/ErrorSink.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "framework/contents/ReportRebuild.h"
#include "framework/sections/Section.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace vz::annualtest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
inline constexpr int Year = 2024;

// A row's values by field, and the row appended to a dataset with them.
using Values = QList<std::pair<QString, QVariant>>;

inline void addRow(data::DataSet& ds, const Values& values)
{
    ds.append();
    for (const auto& [f, v] : values)
        ds.setValue(f, v);
    ds.post();
}

// What a user types into a section's window: each row's grid cells in column order (none for a
// form), then its memos (box name, text).
struct TypedRow {
    QStringList cells;
    QList<std::pair<QString, QString>> memos{};
};

class AnnualSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        for (const QString& d : {report, target, old})
            ASSERT_TRUE(QDir().mkpath(d));
        catalog::copyTemplates(VZ_PROGRAM_DIR, templates, files::toPath(report));
        reference = tmp.filePath(u"Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        Selection::instance().reportType = rtAnnual;
        setFWrongs(&wrongs);
        pointModules(report);
    }

    // A test's own windows and sections go before this runs.
    void TearDown() override
    {
        section.reset();
        setFWrongs(nullptr);
        modules_.reset();
        paths::setProgramFolder(QString());
    }

    // Fresh data modules over `folder`, as a report opened anew has them.
    void pointModules(const QString& folder)
    {
        section.reset();
        modules_.reset();
        modules_ = std::make_unique<DataModules>();
        dmAnnual().openReportFolder(files::toPath(folder));
        dmAnnual().pointReference(files::toPath(reference));
    }

    // The section keyed and read over the folder the data modules are on, as the contents building
    // does it; the contents items in `ticked` ticked beside it.
    void read(Section& s, const QSet<QString>& ticked = {})
    {
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        c->edrpou = Code;
        c->year = year;
        c->workDir = files::fromPath(dmAnnual().adocRik->folder());
        c->errors = &sink;
        c->isTicked = [ticked](const QString& code) { return ticked.contains(code); };
        s.SetContext(c);
        ASSERT_TRUE(s.ReadFromTable());
    }

    // The fixture's own section of the record, read over `folder` (where the data modules are).
    void open(const section::SectionSpec& record, const QString& folder, const QStringList& ticked = {})
    {
        section = std::make_unique<Section>(record);
        ASSERT_EQ(files::fromPath(dmAnnual().adocRik->folder()), folder);
        read(*section, QSet<QString>(ticked.cbegin(), ticked.cend()));
    }

    data::DataSet& ds() { return section->dataSet(); }

    // A section of the record over the folder the data modules are on, its rows added.
    std::unique_ptr<Section> filled(const section::SectionSpec& record, const QList<Values>& rows,
                                    const QSet<QString>& ticked = {})
    {
        auto s = std::make_unique<Section>(record);
        read(*s, ticked);
        for (const Values& row : rows)
            addRow(s->dataSet(), row);
        return s;
    }

    // Rows of a classifier put into the test's copy of the reference database.
    void addClassifierRows(const QString& table, const QList<std::pair<QString, QString>>& rows)
    {
        data::SqlConnection& ref = *dmAnnual().adocReference;
        if (!ref.isOpen())
            ref.open();
        for (const auto& [kd, nu] : rows)
            ref.database().exec(u"INSERT INTO "_s + table + u" (kd, nu) VALUES (?, ?)"_s, {kd, nu});
    }

    // The window shown modally; `act` works in it and closes it with the button `ok`.
    static void inWindow(Section& s, const QString& ok, const std::function<void(QWidget*)>& act)
    {
        const auto seen = std::make_shared<bool>(false);
        support::answerModal([&s](QWidget* w) { return w == &s; },
                             [act, ok](QWidget* w) {
                                 act(w);
                                 support::clickButton(w, ok);
                             },
                             seen);
        s.exec();
        EXPECT_TRUE(*seen);
    }

    // The rows typed into the fixture's section's window (a form's memos straight into their
    // boxes); what the window shows afterwards, as support::shownRows gives it for `memos`.
    QStringList typeInto(const QList<TypedRow>& rows, const QStringList& memos, bool grid = true)
    {
        QStringList shown;
        inWindow(*section, okButton, [&](QWidget* w) {
            // The navigator's insert puts a row before the current one: typed last first, the
            // rows stand in the order listed. Then each row's memos, the row chosen in the grid.
            if (grid)
                for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
                    if (auto* first = w->findChild<QToolButton*>(u"nbFirst"_s); first && first->isEnabled())
                        support::click(first);
                    support::typeRow(w, it->cells);
                }
            auto* view = grid ? support::childOf<QTableView>(w, u"DBGrid1"_s) : nullptr;
            for (int r = 0; r < rows.size(); ++r) {
                if (view) {
                    view->setFocus();
                    view->setCurrentIndex(view->model()->index(r, 0));
                    QCoreApplication::processEvents();
                }
                for (const auto& [name, text] : rows[r].memos) {
                    auto* box = support::childOf<QPlainTextEdit>(w, name);
                    ASSERT_NE(box, nullptr);
                    box->setFocus();
                    box->selectAll();
                    support::typeText(box, text);
                }
            }
            shown = shownIn(w, memos, grid);
        });
        return shown;
    }

    // A grid's rows with the memos of its first row, made current as a click on it does.
    static QStringList shownIn(QWidget* w, const QStringList& memos, bool grid)
    {
        if (grid) {
            if (auto* view = support::childOf<QTableView>(w, u"DBGrid1"_s); view && view->model()->rowCount() > 0) {
                view->setCurrentIndex(view->model()->index(0, 0));
                QCoreApplication::processEvents();
            }
            return support::shownRows(w, memos);
        }
        QStringList out;
        for (const QString& memo : memos)
            if (auto* box = support::childOf<QPlainTextEdit>(w, memo))
                out << box->toPlainText();
        return out;
    }

    // What the fixture's section's window shows when opened again.
    QStringList shownNow(const QStringList& memos, bool grid = true)
    {
        QStringList shown;
        inWindow(*section, okButton, [&](QWidget* w) { shown = shownIn(w, memos, grid); });
        return shown;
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

    // The save of the ticked item as the contents window does it: its empty tables laid in the
    // report folder, its rows written there and copied to the target; then both report files of
    // the target with its element under the annual header, each checked by xmllint.
    void save(Section& s)
    {
        ASSERT_TRUE(s.CopyEmptyTableRik(QString(), report, 1));
        ASSERT_EQ(s.WriteToTable(report, target), 1);
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
        writeXml(s, u"Report.xml"_s);
        NoRNOKPP() = true;
        writeXml(s, u"ReportNoRNOKPP.xml"_s);
        NoRNOKPP() = false;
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

    // The rows of the table as dbfread reads them, each field named as text.
    static QList<QJsonObject> tableRows(const QString& file)
    {
        QList<QJsonObject> rows;
        for (const QJsonValue& v : support::dbfreadRows(file))
            rows << v.toObject();
        return rows;
    }

    // The section's tables deleted from the target (the datasets hold no file open there), laid
    // empty again and refilled from its Report.xml; the report connection then points at the target.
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
        ReportRebuild how{.ns = settings::schemaNamespace(u"YearEmEs"_s), .edrpou = Code, .year = year};
        {
            msg::Recorder boxes;
            ASSERT_TRUE(RebuildReportFolder(target, how)) << boxes.texts().join(u" / "_s).toStdString();
        }
        dmAnnual().openReportFolder(files::toPath(target));
    }

    // The fixture's section rebuilt in the target folder from its Report.xml, and opened over it anew
    // with fresh data modules.
    void reopenFromReportXml(const section::SectionSpec& record)
    {
        rebuildTarget(*section);
        pointModules(target);
        open(record, target);
    }

    // A section's whole road: typed into its window, saved (dbfread), written to Report.xml
    // (xmllint, the element and its attributes by name), its tables deleted and rebuilt from
    // Report.xml, and the window opened again showing what was typed.
    struct Road {
        const section::SectionSpec& (*record)();
        QList<TypedRow> rows;
        QStringList memos; // the memo boxes shown
        bool grid = true;
        QList<QMap<QString, QString>> stored;  // per row: field -> dbfread's text
        QList<QMap<QString, QString>> written; // per row: attribute -> value
        QStringList unwritten{};               // attributes no row has
    };

    void road(const Road& r)
    {
        const section::SectionSpec& record = r.record();
        open(record, report);
        const QStringList typed = typeInto(r.rows, r.memos, r.grid);
        ASSERT_FALSE(typed.isEmpty());
        save(*section);

        const QString table = record.tables.first().table;
        const QList<QJsonObject> rows = tableRows(target + u'/' + table + u".dbf"_s);
        ASSERT_EQ(rows.size(), r.stored.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][u"E_EDRPOU"_s].toString(), Code);
            EXPECT_EQ(rows[i][u"ZVIT_GOD"_s].toString(), QString::number(year));
            for (auto it = r.stored[i].begin(); it != r.stored[i].end(); ++it)
                EXPECT_EQ(rows[i][it.key()].toString(), it.value()) << it.key().toStdString();
        }

        const QList<QMap<QString, QString>> written =
            xmlRows(disknames::elementOf(disknames::xmlTable(record.tables.first().dataSetName(), 0)));
        ASSERT_EQ(written.size(), r.written.size());
        for (int i = 0; i < written.size(); ++i) {
            for (auto it = r.written[i].begin(); it != r.written[i].end(); ++it)
                EXPECT_EQ(written[i].value(it.key()), it.value()) << it.key().toStdString();
            for (const QString& a : r.unwritten + QStringList{u"E_EDRPOU"_s, u"ZVIT_GOD"_s})
                EXPECT_FALSE(written[i].contains(a)) << a.toStdString();
        }

        reopenFromReportXml(record);
        EXPECT_EQ(shownNow(r.memos, r.grid), typed);
    }

    // The report's templates and year; a fixture of the reports before 2010 sets its own.
    QString templates = u"Annual/854"_s;
    int year = Year;
    QString okButton = u"Button1"_s; // the button that closes the fixture's section's window
    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, old, reference;
    TfWrongs wrongs;
    ErrorSink sink;
    std::unique_ptr<Section> section; // the fixture's own section (open, road)

private:
    // The target's report file with the annual header and the section's elements; xmllint reads it.
    void writeXml(Section& s, const QString& name)
    {
        const QString ns = settings::schemaNamespace(u"YearEmEs"_s);
        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element root = doc.documentElement();
        root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
        root.setAttribute(u"xsi:schemaLocation"_s, ns + u" YearEmEs.xsd"_s);
        root.setAttribute(u"xmlns:z"_s, ns);
        root.setAttribute(u"D_EDRPOU"_s, Code);
        root.setAttribute(u"STD"_s, QString::number(year) + u"-07-01T00:00:00"_s);
        s.WriteToXML(root, true);
        const QString file = target + u'/' + name;
        doc.save(files::toPath(file));
        const support::ProcessResult lint = support::xmllint(file);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    }

    std::unique_ptr<DataModules> modules_;
};

} // namespace vz::annualtest
