#pragma once
// What the report-creation tests share: a private user with a reference database and the data
// modules, and report folders pointed at.

#include "test_fixture.h"

#include "annual/current/AnnualContents854.h"
#include "app/RegisterSections.h"
#include "app/uMigration.h"
#include "app/uQuarterContents.h"
#include "framework/data/DataModules.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace vz::createtest {

using namespace Qt::StringLiterals;

inline const QString Code = u"12345678"_s;

// The class a slot's window stands for: a stub's class name, else the window's own class.
inline QString classOf(const QObject* w)
{
    if (!w)
        return {};
    if (const auto* stub = qobject_cast<const TStubSection*>(w))
        return stub->className();
    // A section that is its record alone is the generic section under its record's class name.
    if (const auto* section = qobject_cast<const Section*>(w))
        return section->spec().className;
    QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls.mid(cls.lastIndexOf(u':') + 1);
}

using support::answerContext;
using support::answerModal;
using support::AnswerScope;
using support::fileBytes;
using support::named;
using support::ofType;

// A private user with the program's sections registered, the user's reference database, the
// data modules and the choices of a quarterly report of issuer 12345678, quarter 2 of 2024.
class CreateTest : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        answers = std::make_unique<AnswerScope>();
        app::RegisterSections();
        app::HandleDropIns();
        modules = std::make_unique<DataModules>();
        dmGeneral().pointReference();

        Selection& s = Selection::instance();
        s.edrpou = Code;
        s.reportType = rtQuarter;
        s.qZvitGod = u"2024"_s;
        s.qZvitKv = u"2"_s;
        parentFolder = root.filePath(u"reports"_s);
        ASSERT_TRUE(QDir().mkpath(parentFolder));
    }

    void TearDown() override
    {
        app::FreeQuarterContentsWindows();
        modules.reset();
        answers.reset();
        AppTest::TearDown();
    }

    // A report folder under the parent folder, made the work folder with every report-folder
    // connection opened on it, as the create command leaves them.
    QString useReportFolder(const QString& name)
    {
        const QString dir = parentFolder + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(dir));
        Selection::instance().WorkDir = dir;
        const files::Path path = files::toPath(dir);
        dmQuarter().pointReference();
        dmQuarter().openReportFolder(path);
        dmFinzvit73().openReportFolder(path);
        dmFinzvit48().openReportFolder(path);
        dmFinzvitISB().openReportFolder(path);
        return dir;
    }

    static bool holds(const QString& dir, const QString& file)
    {
        return files::existsNoCase(files::toPath(dir), file);
    }

    std::unique_ptr<AnswerScope> answers;
    std::unique_ptr<DataModules> modules;
    QString parentFolder;
};

// The contents table of an annual report of the earlier program in `dir`: its key, the flags in
// the order that program laid them (the current edition's map of them), those of `present` 1 and
// the others 2, and the note.
inline void layEarlierZmist(const QString& dir, int year, const QStringList& present, const QString& note)
{
    QList<dbf::FieldDef> fields{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    QVariantList row{Code, year};
    for (const annual854::ZmistField& f : annual854::TocZmistMap()) {
        if (std::any_of(fields.begin(), fields.end(), [&f](const dbf::FieldDef& d) { return d.name == f.field; }))
            continue;
        fields << dbf::FieldDef{f.field, 'N', 1};
        row << (present.contains(f.field) ? 1 : 2);
    }
    fields << dbf::FieldDef{u"PRIM"_s, 'M'};
    row << note;
    const files::Path file = files::toPath(dir + u"/Zmist.dbf"_s);
    dbf::Table::create(file, fields);
    auto t = dbf::Table::open(file, true);
    t.appendRecord(row);
    t.close();
}

} // namespace vz::createtest
