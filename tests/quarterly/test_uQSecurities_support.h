#pragma once
// What the tests of the other and derivative securities sections share: a private user with the
// reference database in its temporary folder, a quarterly report folder laid from the templates,
// an earlier report's folder, the section opened over them with the contents items a test ticks.

#include "framework/data/DataModules.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/Section.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/Printing.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <memory>

namespace vz::securitiestest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;
inline const QString Clean = u"   Не містить критичних помилок"_s;
inline const QString NotFilled = u"   Таблиця не заповнена"_s;
inline const QString BadIsin = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;

inline QString missing(const QString& label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(label);
}

using Values = QList<std::pair<QString, QVariant>>;

// Rows laid into an empty table and the lines the check writes after the block's header.
struct CheckCase {
    const char* what;
    QList<Values> rows;
    QStringList findings; // empty: none
};

class SecuritiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        reference = tmp.filePath(u"tmp/Reference.mdb"_s);
        ASSERT_TRUE(QDir().mkpath(tmp.filePath(u"tmp"_s)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        modules_ = std::make_unique<DataModules>();
        dmQuarter().openReportFolder(files::toPath(report));
        dmQuarter().pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
    }

    void TearDown() override
    {
        setFWrongs(nullptr);
        modules_.reset();
    }

    // The section over the report folder, as the contents building makes it; the items of
    // `ticked` count as ticked when it prints.
    template <class S>
    std::unique_ptr<S> open()
    {
        return prepared(std::make_unique<S>());
    }

    // A section that is its record alone.
    std::unique_ptr<Section> open(const section::SectionSpec& record)
    {
        return prepared(std::make_unique<Section>(record));
    }

    template <class S>
    std::unique_ptr<S> prepared(std::unique_ptr<S> s)
    {
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->isTicked = [this](const QString& code) { return ticked.contains(code); };
        s->SetContext(context);
        s->SetKey(Code, 2024, 2);
        s->TargetDir = report;
        EXPECT_TRUE(s->ReadFromTable());
        return s;
    }

    static void addRow(data::DataSet& ds, const Values& values)
    {
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }

    // Each case checked on a fresh section of the record: the error list's block is the empty line,
    // `header` and the case's findings, or the clean line.
    void expectChecks(const section::SectionSpec& record, const QString& header, const QList<CheckCase>& cases)
    {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.what);
            auto s = open(record);
            s->dataSet().refresh();
            for (const Values& r : c.rows)
                addRow(s->dataSet(), r);
            wrongs.beginCheck();
            EXPECT_EQ(s->Check(), c.findings.isEmpty());
            QStringList expected{QString(), header};
            expected += c.findings.isEmpty() ? QStringList{Clean} : c.findings;
            EXPECT_EQ(wrongs.lines().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        }
    }

    // Rows of a classifier the shipped reference database leaves empty.
    void addClassifierRows(const QString& table, const QList<std::pair<QString, QString>>& rows)
    {
        QString script;
        for (const auto& [kd, nu] : rows)
            script += u"insert into %1 (kd, nu) values ('%2', '%3');\n"_s.arg(table, kd, nu);
        const QStringList out = support::sqlcipherLines(reference, script);
        ASSERT_TRUE(out.isEmpty() || out == QStringList{QString()}) << out.join(u'\n').toStdString();
    }

    // A table of the earlier report under `file` (its template's fields) with these rows.
    void layOld(const QString& templateTable, const QString& file, const QList<Values>& rows)
    {
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, templateTable, files::toPath(old));
        const auto folder = files::toPath(old);
        if (file != templateTable)
            for (const char* ext : {".dbf", ".dbt"})
                ASSERT_TRUE(QFile::rename(files::fromPath(folder) + u'/' + templateTable + QString::fromLatin1(ext),
                                          files::fromPath(folder) + u'/' + file + QString::fromLatin1(ext)));
        auto t = dbf::Table::open(folder / files::toPath(file + u".dbf"_s), true);
        for (const Values& r : rows) {
            QVariantList row(t.fields().size());
            row[0] = u"87654321"_s;
            row[1] = 2024.0;
            row[2] = 1.0;
            for (const auto& [field, v] : r)
                row[t.fieldIndex(field)] = v;
            t.appendRecord(row);
        }
        t.close();
    }

    // The entries of a grid column's drop-down (name, code), read from its editor.
    static QList<std::pair<QString, QString>> dropDown(QWidget* window, int column)
    {
        return support::dropDown(window->findChild<QTableView*>(u"DBGrid1"_s), 0, column);
    }

    // The shown text of a grid cell.
    static QString shownCell(QWidget* window, int row, int column)
    {
        auto* grid = window->findChild<QTableView*>(u"DBGrid1"_s);
        const QModelIndex i = grid->model()->index(row, column);
        const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
        return d ? d->displayText(i.data(), QLocale()) : i.data().toString();
    }

    // The attributes of the rows of `element` in the section's Report.xml fragment.
    template <class S>
    static QList<QMap<QString, QString>> xmlRows(S& s, const QString& element, bool withRows = true)
    {
        xml::Document doc = xml::Document::create(u"root"_s);
        s.WriteToXML(doc.documentElement(), withRows);
        QList<QMap<QString, QString>> rows;
        int elements = 0;
        for (const xml::Element& e : doc.documentElement().children()) {
            EXPECT_EQ(e.qualifiedName(), element);
            ++elements;
            for (const xml::Element& row : e.children()) {
                QMap<QString, QString> attributes;
                for (const QString& name : row.attributeNames())
                    attributes[name] = row.attributeValue(name);
                rows << attributes;
            }
        }
        EXPECT_EQ(elements, 1);
        return rows;
    }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, old, reference;
    QSet<QString> ticked;
    TfWrongs wrongs;

private:
    std::unique_ptr<DataModules> modules_;
};

} // namespace vz::securitiestest
