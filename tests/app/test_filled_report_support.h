#pragma once
// A report filled as a whole: one row in every table of its folder, each field given a value a user
// could type, and the contents window's printout as the program shows it.

#include "test_create_support.h"
#include "test_gui_support.h"

#include "framework/data/DataModules.h"
#include "framework/sections/uWrongs.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Shell.h"
#include "platform/dbf/DbfTable.h"
#include "platform/sql/SqlDatabase.h"
#include "platform/xml/XmlDocument.h"
#include "support/FolderTables.h"
#include "support/Tools.h"

#include <QDir>
#include <QMap>
#include <QUrl>

#include <memory>
#include <string>

namespace vz::filledtest {

using namespace Qt::StringLiterals;
using namespace createtest;

inline constexpr int Year = 2024;

// A field's value in a filled report: the key of the report, else one a user could type that fits
// the field, the same on every run.
inline QVariant valueFor(const dbf::FieldDef& f, int year, int quarter)
{
    const QString name = f.name.toUpper();
    if (name == u"E_EDRPOU"_s)
        return Code;
    if (name == u"ZVIT_GOD"_s)
        return year;
    if (name == u"ZVIT_KV"_s)
        return quarter;
    switch (f.type) {
    case 'C': {
        if (f.width == 10 && (name.startsWith(u"DAT"_s) || name.startsWith(u"DT"_s) || name.contains(u"_DT"_s)))
            return u"10.05.2024"_s;
        if (name.contains(u"EDRP"_s) || name.contains(u"KOD"_s) || f.width < 6)
            return u"87654321"_s.left(f.width);
        return (f.name.toLower() + u" Данi"_s).left(f.width);
    }
    case 'M':
        return f.name.toLower() + u" Пам'ятка {1}"_s;
    case 'N':
    case 'F': {
        // A whole part of at least one digit, and two where the field has room.
        const int whole = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
        if (whole < 1)
            return {};
        const int number = whole >= 2 ? 12 : 1;
        return f.decimals > 0 ? QVariant(number + 0.5) : QVariant(number);
    }
    case 'D':
        return QDate(Year, 5, 10);
    case 'L':
        return true;
    default:
        return {};
    }
}

// The row a filled report holds in the folder's `table`: every field given its value.
inline support::Row filledRow(const QString& dir, const QString& table, int year, int quarter)
{
    support::Row row;
    const QList<dbf::FieldDef> fields = dbf::Table::open(files::toPath(dir + u'/' + table + u".dbf"_s)).fields();
    for (const dbf::FieldDef& f : fields)
        if (const QVariant v = valueFor(f, year, quarter); v.isValid())
            row.insert(f.name, v);
    return row;
}

// One row in every table of the folder but those the contents window keeps itself.
inline void fillTables(const QString& dir, int year, int quarter, const QStringList& keep)
{
    for (const QString& file : QDir(dir).entryList({u"*.dbf"_s}, QDir::Files, QDir::Name)) {
        const QString table = file.chopped(4);
        if (!keep.contains(table, Qt::CaseInsensitive))
            support::writeRows(dir, table, {filledRow(dir, table, year, quarter)});
    }
}

// Every table of the folder with its rows as dbfread counts them.
inline QMap<QString, int> tableRows(const QString& dir)
{
    QStringList tables;
    for (const QString& file : QDir(dir).entryList({u"*.dbf"_s}, QDir::Files, QDir::Name))
        tables << dir + u'/' + file;
    const support::ProcessResult counted = support::python(uR"py(
import os, sys, dbfread
for f in sys.argv[1:]:
    print(os.path.basename(f)[:-4].lower(), sum(1 for _ in dbfread.DBF(f, encoding='cp866', char_decode_errors='strict')))
)py"_s,
                                                           tables);
    EXPECT_EQ(counted.exitCode, 0) << counted.err.toStdString();
    QMap<QString, int> rows;
    for (const QString& line : counted.out.split(u'\n', Qt::SkipEmptyParts))
        rows.insert(line.section(u' ', 0, 0), line.section(u' ', 1).toInt());
    return rows;
}

// Every element of the folder's Report.xml (a statement's inside its wrapper) with its rows, once
// xmllint finds the file well formed.
inline QMap<QString, int> elementRows(const QString& dir)
{
    const QString file = dir + u"/Report.xml"_s;
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(file));
    QMap<QString, int> rows;
    for (const xml::Element& e : doc.documentElement().children()) {
        if (!e.qualifiedName().startsWith(u"z:Fin-"_s)) {
            rows.insert(e.qualifiedName(), int(e.children(u"z:row"_s).size()));
            continue;
        }
        rows.insert(e.qualifiedName(), 0);
        for (const xml::Element& statement : e.children())
            rows.insert(e.qualifiedName() + u'/' + statement.qualifiedName(),
                        int(statement.children(u"z:row"_s).size()));
    }
    return rows;
}

// What a rebuild lost or changed of the rows counted `before`, by name; empty when nothing. A table
// that held no rows may be missing afterwards.
inline std::string rowDifferences(const QMap<QString, int>& now, const QMap<QString, int>& before)
{
    QStringList out;
    for (auto i = before.cbegin(); i != before.cend(); ++i)
        if (now.value(i.key(), -1) != i.value() && (i.value() != 0 || now.contains(i.key())))
            out << u"%1 %2->%3"_s.arg(i.key()).arg(i.value()).arg(now.value(i.key(), -1));
    for (auto i = now.cbegin(); i != now.cend(); ++i)
        if (!before.contains(i.key()))
            out << u"%1 new"_s.arg(i.key());
    return out.join(u", "_s).toStdString();
}

// A text with the test's own folder named as {root}, so that it reads the same on every run.
inline QByteArray rooted(QByteArray bytes, const QString& root)
{
    bytes.replace(root.toUtf8(), "{root}");
    bytes.replace(codepage::toCp1251(root), "{root}");
    return bytes;
}

class FilledReportTest : public CreateTest {
protected:
    void SetUp() override
    {
        CreateTest::SetUp();
        ASSERT_NE(fWrongs(), nullptr);
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            shown << r.text;
            return msg::answersOf(r.buttons).first();
        });
        shell::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // Every module reads its classifiers, as after program start.
        for (ReportDataModule* m :
             std::initializer_list<ReportDataModule*>{&dmFinzvit73(), &dmFinzvit48(), &dmFinzvitISB()})
            m->pointReference();
        // The register holds the issuer as the main window made it.
        onReference([](sql::Database& db) {
            db.exec(u"insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"_s,
                    {Code, u"ПАТ Тест"_s});
        });
    }

    void TearDown() override
    {
        shell::setOpener({});
        responder.reset();
        CreateTest::TearDown();
    }

    // "Переглянути текстовий звіт": the printout's bytes.
    QByteArray printed(QWidget* contents)
    {
        opened.clear();
        support::clickButton(contents, u"bShowReport"_s);
        EXPECT_EQ(opened.size(), 1) << messages().toStdString();
        return opened.isEmpty() ? QByteArray() : rooted(support::fileBytes(opened.first()), root.path());
    }

    // A folder made the older annual report's work folder, its modules' connections opened on it.
    QString useOlderAnnualFolder(const QString& name)
    {
        const QString work = parentFolder + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(work));
        Selection::instance().WorkDir = work;
        // As the program opens an annual report: the statement modules in their annual mode.
        OpenReportFolders(dmAnnual(), work, true);
        return work;
    }

    // An annual report of `year` chosen in the main window, its work folder `name`.
    QString useAnnualReport(const QString& name, int year)
    {
        Selection& s = Selection::instance();
        s.reportType = rtAnnual;
        s.aZvitGod = QString::number(year);
        dmAnnual().pointReference();
        // The statement modules in annual mode, as opening an annual report leaves them.
        const QString work = useOlderAnnualFolder(name);
        OpenReportFolders(dmAnnual(), work, true);
        return work;
    }

    // The annual report of the current edition in the work folder `name`, filled as a whole: laid
    // once by `build` (the contents building), every table given its row, and the folder made the
    // report's again, for the caller to build its contents over it anew.
    QString fillAnnual854(const QString& name, const std::function<void()>& build)
    {
        const QString work = useAnnualReport(name, Year);
        build();
        fillTables(work, Year, 0, {u"Toc"_s, u"Tocz"_s, u"Extparts"_s});
        useOlderAnnualFolder(name);
        return work;
    }

    QByteArray messages() const { return rooted((shown.join(u"\n--\n"_s) + u'\n').toUtf8(), root.path()); }

    std::unique_ptr<msg::ResponderGuard> responder;
    QStringList shown;
    QStringList opened;
};

} // namespace vz::filledtest
