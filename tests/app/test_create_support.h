#pragma once
// What the report-creation tests share: a private user with a reference database and the data
// modules, report folders pointed at, and the answering of modal windows by a polling timer.

#include "test_fixture.h"

#include "app/RegisterSections.h"
#include "app/uMigration.h"
#include "app/uQuarterContents.h"
#include "framework/DataModules.h"
#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "platform/FileLookup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QWidget>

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
    QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls.mid(cls.lastIndexOf(u':') + 1);
}

// The object that pending answers hang on: a test makes one for its span, so an answer whose window
// never came cannot reach the next test.
inline QPointer<QObject>& answerContext()
{
    static QPointer<QObject> context;
    return context;
}

inline void answerModalOn(QPointer<QObject> context, std::function<bool(QWidget*)> match,
                          std::function<void(QWidget*)> act, std::shared_ptr<bool> seen, int tries)
{
    if (!context)
        return;
    QTimer::singleShot(10, context.data(), [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && match(w)) {
            if (seen)
                *seen = true;
            act(w);
        } else if (tries > 0) {
            answerModalOn(context, match, act, seen, tries - 1);
        }
    });
}

// Waits for a modal window that `match` accepts and hands it to `act`, which must close it. Each
// call has a timer of its own, so a window opened from inside `act` can be answered by another
// call made before it opens. `*seen` (when given) becomes true once the window was answered.
inline void answerModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act,
                        std::shared_ptr<bool> seen = {}, int tries = 1000)
{
    answerModalOn(answerContext() ? answerContext() : QPointer<QObject>(qApp), std::move(match), std::move(act),
                  std::move(seen), tries);
}

// Sets the answer context for a test's span.
class AnswerScope final {
public:
    AnswerScope() : context_(new QObject) { answerContext() = context_.get(); }
    ~AnswerScope() { answerContext() = nullptr; }

private:
    std::unique_ptr<QObject> context_;
};

inline std::function<bool(QWidget*)> named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

template <class T>
std::function<bool(QWidget*)> ofType()
{
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

// The rows of a table as dbfread reads them: field name (capitals) -> text; null stays null.
inline QJsonArray readWithDbfread(const QString& file)
{
    QProcess p;
    p.start(u"/usr/bin/python3"_s,
            {u"-c"_s, uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict')
print(json.dumps([{k.upper(): (None if v is None else str(v)) for k, v in r.items()} for r in t]))
)py"_s,
             file});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

inline QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

} // namespace vz::createtest
