#pragma once
// One section of the annual report from 2010 over a report folder laid from the templates (issuer
// 12345678, 2024), with the reference database of the build: its window typed into as a user does,
// the save as the contents window does it, Report.xml written with the annual header, and the
// folder rebuilt from that Report.xml and opened again.

#include "framework/DataModules.h"
#include "framework/ErrorSink.h"
#include "framework/MessageBoxes.h"
#include "framework/ReportContext.h"
#include "framework/ReportRebuild.h"
#include "framework/Section.h"
#include "framework/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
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
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace vz::annualwindow {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
inline constexpr int Year = 2024;

// What a user types into a section's window: each row's grid cells in column order (none for a
// form), then its memos (box name, text).
struct TypedRow {
    QStringList cells;
    QList<std::pair<QString, QString>> memos{};
};

class AnnualWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        for (const QString& d : {report, target})
            ASSERT_TRUE(QDir().mkpath(d));
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(report));
        reference = tmp.filePath(u"Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        setFWrongs(&wrongs);
        pointModules(report);
    }

    void TearDown() override
    {
        section.reset();
        setFWrongs(nullptr);
        modules.reset();
        paths::setProgramFolder(QString());
    }

    // Fresh data modules over `folder`, as a report opened anew has them.
    void pointModules(const QString& folder)
    {
        section.reset();
        modules.reset();
        modules = std::make_unique<DataModules>();
        dmAnnual().openReportFolder(files::toPath(folder));
        dmAnnual().pointReference(files::toPath(reference));
    }

    // The section of the record over `folder`, keyed and read as the contents building does it;
    // `ticked` the contents items ticked beside it.
    void open(const section::SectionSpec& record, const QString& folder, const QStringList& ticked = {})
    {
        section = std::make_unique<Section>(record);
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        c->edrpou = Code;
        c->year = Year;
        c->workDir = folder;
        c->errors = &sink;
        c->isTicked = [ticked](const QString& code) { return ticked.contains(code); };
        section->SetContext(c);
        ASSERT_TRUE(section->ReadFromTable());
    }

    data::DataSet& ds() { return section->dataSet(); }

    // The window shown modally, `act` working in it before its OK closes it.
    void inWindow(const std::function<void(QWidget*)>& act)
    {
        const auto seen = std::make_shared<bool>(false);
        support::answerModal([this](QWidget* w) { return w == section.get(); },
                             [act](QWidget* w) {
                                 act(w);
                                 support::clickButton(w, u"Button1"_s);
                             },
                             seen);
        section->exec();
        EXPECT_TRUE(*seen);
    }

    // The rows typed into the window (a form's memos straight into their boxes); what the window
    // shows afterwards, as support::shownRows gives it for `memos`.
    QStringList typeInto(const QList<TypedRow>& rows, const QStringList& memos, bool grid = true)
    {
        QStringList shown;
        inWindow([&](QWidget* w) {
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

    // What the window shows when opened again.
    QStringList shownNow(const QStringList& memos, bool grid = true)
    {
        QStringList shown;
        inWindow([&](QWidget* w) { shown = shownIn(w, memos, grid); });
        return shown;
    }

    // The save of the section as the contents window does it: its templates laid over the report
    // folder, its rows written there and the files copied to the target folder.
    void save()
    {
        ASSERT_TRUE(section->CopyEmptyTableRik(QString(), report, 1));
        EXPECT_EQ(section->WriteToTable(report, target), 1);
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    }

    // Report.xml of the target folder with the annual header and the section's elements; checked
    // by xmllint.
    xml::Document writeReportXml()
    {
        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element root = doc.documentElement();
        const QString ns = settings::schemaNamespace(u"YearEmEs"_s);
        root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
        root.setAttribute(u"xsi:schemaLocation"_s, ns + u" YearEmEs.xsd"_s);
        root.setAttribute(u"xmlns:z"_s, ns);
        root.setAttribute(u"D_EDRPOU"_s, Code);
        root.setAttribute(u"STD"_s, u"2024-07-01T00:00:00"_s);
        section->WriteToXML(root, true);
        const QString file = target + u"/Report.xml"_s;
        doc.save(files::toPath(file));
        const support::ProcessResult lint = support::xmllint(file);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        return xml::Document::load(files::toPath(file));
    }

    // The section's tables deleted from the target folder, the templates laid there again, the
    // tables rebuilt from its Report.xml, and the section opened over it anew.
    void reopenFromReportXml(const section::SectionSpec& record)
    {
        pointModules(report); // nothing open on the target folder while it changes
        for (const QString& file : record.files())
            ASSERT_TRUE(QFile::remove(target + u'/' + file)) << file.toStdString();
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(target));
        for (const QString& file : record.files()) {
            if (file.endsWith(u".dbf"_s)) {
                ASSERT_EQ(support::dbfreadRows(target + u'/' + file).size(), 0);
            }
        }
        ReportRebuild how{.ns = settings::schemaNamespace(u"YearEmEs"_s), .edrpou = Code, .year = Year};
        {
            msg::Recorder boxes;
            EXPECT_TRUE(RebuildReportFolder(target, how)) << boxes.texts().join(u" / "_s).toStdString();
        }
        pointModules(target);
        open(record, target);
    }

    // The rows of the table as dbfread reads them, each field named as text.
    static QList<QJsonObject> tableRows(const QString& file)
    {
        QList<QJsonObject> rows;
        for (const QJsonValue& v : support::dbfreadRows(file))
            rows << v.toObject();
        return rows;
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
        save();

        const QString table = record.tables.first().table;
        const QList<QJsonObject> rows = tableRows(target + u'/' + table + u".dbf"_s);
        ASSERT_EQ(rows.size(), r.stored.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][u"E_EDRPOU"_s].toString(), Code);
            EXPECT_EQ(rows[i][u"ZVIT_GOD"_s].toString(), u"2024"_s);
            for (auto it = r.stored[i].begin(); it != r.stored[i].end(); ++it)
                EXPECT_EQ(rows[i][it.key()].toString(), it.value()) << it.key().toStdString();
        }

        const xml::Document doc = writeReportXml();
        const xml::Element element = doc.documentElement().firstChild(u"z:DTS"_s + table.toUpper());
        ASSERT_FALSE(element.isNull());
        const QList<xml::Element> xmlRows = element.children(u"z:row"_s);
        ASSERT_EQ(xmlRows.size(), r.written.size());
        for (int i = 0; i < xmlRows.size(); ++i) {
            for (auto it = r.written[i].begin(); it != r.written[i].end(); ++it)
                EXPECT_EQ(xmlRows[i].attributeValue(it.key()), it.value()) << it.key().toStdString();
            for (const QString& a : r.unwritten + QStringList{u"E_EDRPOU"_s, u"ZVIT_GOD"_s})
                EXPECT_FALSE(xmlRows[i].hasAttribute(a)) << a.toStdString();
        }

        reopenFromReportXml(record);
        EXPECT_EQ(shownNow(r.memos, r.grid), typed);
    }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, reference;
    std::unique_ptr<DataModules> modules;
    TfWrongs wrongs;
    ErrorSink sink;
    std::unique_ptr<Section> section;
};

} // namespace vz::annualwindow
