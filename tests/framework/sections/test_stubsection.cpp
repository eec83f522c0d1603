// The stand-in of a section that is not built yet: what the report folder holds of it passes through
// a save unchanged, whether or not the program ships a template of its table.
#include "framework/files/Folders.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/PrivateUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

// The bytes of a file of the folder, its name in any letter case; empty when absent.
QByteArray bytesOf(const QString& dir, const QString& name)
{
    // With no entry found, the && stops before open() is tried. A missing file and an empty one
    // look alike here, so a test must make sure the bytes are not empty before comparing them.
    const std::optional<files::Path> p = files::findEntry(files::toPath(dir), name);
    QFile f(p ? files::fromPath(*p) : QString());
    return p && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A table that no template of the program describes, with one row per text and a memo.
void makeTable(const QString& dir, const QString& name, const QStringList& rows)
{
    // The memo field brings a .dbt file beside the .dbf, so a section that carries such a table
    // has two files to keep together.
    dbf::Table::create(files::toPath(dir) / files::toPath(name), {{u"L_DIYAL"_s, 'C', 40, 0}, {u"OPYS"_s, 'M', 10, 0}});
    dbf::Table t = dbf::Table::open(files::toPath(dir) / files::toPath(name), true);
    for (const QString& r : rows)
        t.appendRecord({r, r + u" опис"_s});
    // Closed before the callers compare the bytes on disk or let a section read the folder.
    t.close();
}

void writeReportXml(const QString& dir, const QString& body)
{
    QFile f(QDir(dir).filePath(u"REPORT.XML"_s)); // found in any letter case
    // A failed ASSERT leaves only this helper, not the calling test, and it needs the function to
    // return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The root declares the z prefix that the elements of the body use, so the body is passed
    // without a declaration of its own.
    f.write((u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"http://example.org/Q\">"_s + body
             + u"</z:root>\n"_s)
                .toUtf8());
}

QStringList childNames(const xml::Element& e)
{
    QStringList names;
    for (const xml::Element& c : e.children())
        names << c.qualifiedName();
    return names;
}

class StandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        for (const QString& d : {work, result})
            QDir().mkpath(d);
    }

    // The save as the contents window runs it: the work folder emptied, then the section.
    void save(TStubSection& stub)
    {
        // Emptying comes first, so whatever appears in the folders afterwards comes from what the
        // section kept when it read, not from files left on disk. Reading must therefore precede
        // this call.
        ASSERT_TRUE(Folders::RemoveAllFiles(work, false));
        stub.CopyEmptyTable(Folders::GetTemplatesPath(u"Quarter"_s), work);
        stub.WriteToTable(work, result);
    }

    support::PrivateUser user;
    // Members are initialised in the order of declaration: tmp refers to the root inside user, and
    // both paths are built from tmp. Moving user below them would break that.
    QTemporaryDir& tmp = user.root;
    QString work = tmp.filePath(u"work"_s);
    QString result = tmp.filePath(u"result"_s);
};

TEST_F(StandIn, ATableWithoutATemplatePassesThroughASaveAndItsElementIsWrittenBack)
{
    makeTable(work, u"NOSUCH.DBF"_s, {u"Перший"_s, u"Другий"_s});
    // The two neighbours of z:DTSNOSUCH belong to no table of this section, so they must be
    // missing from what it writes back.
    writeReportXml(work, u"<z:DTSTITLIST/><z:DTSNOSUCH><z:row L_DIYAL=\"Перший\"/><z:row L_DIYAL=\"Другий\"/>"
                         u"</z:DTSNOSUCH><z:DTSOTHER><z:row A=\"1\"/></z:DTSOTHER>"_s);
    const QByteArray table = bytesOf(work, u"Nosuch.dbf"_s);
    const QByteArray memo = bytesOf(work, u"Nosuch.dbt"_s);
    ASSERT_FALSE(memo.isEmpty());

    TStubSection stub(u"TfQNoSuch"_s);
    // The two file names share one base name and give one element: Nosuch becomes z:DTSNOSUCH. The
    // table on disk is spelled NOSUCH.DBF, so the lookup must ignore letter case.
    stub.SetStandIn(TableFilesIn(u"Quarter"_s, u"Nosuch.dbf Nosuch.dbt"_s));
    EXPECT_EQ(stub.elementNames(), QStringList{u"z:DTSNOSUCH"_s});
    // Set before reading, as this is the folder the section takes its files and its report
    // elements from.
    stub.TargetDir = work;
    EXPECT_TRUE(stub.ReadFromTable());
    EXPECT_TRUE(stub.HoldsData());

    // The second round empties the work folder again, so it passes only if the first save did not
    // use up what the section holds.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        save(stub);
        for (const QString& dir : {work, result}) {
            EXPECT_EQ(bytesOf(dir, u"Nosuch.dbf"_s), table) << dir.toStdString();
            EXPECT_EQ(bytesOf(dir, u"Nosuch.dbt"_s), memo) << dir.toStdString();
        }
    }

    xml::Document out = xml::Document::create(u"z:root"_s);
    // The target declares the same namespace as the source report, which is what makes a repeated
    // declaration on the copied element detectable below.
    out.documentElement().setAttribute(u"xmlns:z"_s, u"http://example.org/Q"_s);
    // Both forms go into one document, so written[0] is the element with its rows and written[1]
    // the one without.
    stub.WriteToXML(out.documentElement(), true);
    stub.WriteToXML(out.documentElement(), false);
    const QList<xml::Element> written = out.documentElement().children();
    ASSERT_EQ(childNames(out.documentElement()), (QStringList{u"z:DTSNOSUCH"_s, u"z:DTSNOSUCH"_s}));
    ASSERT_EQ(written[0].children().size(), 2); // as it was
    EXPECT_EQ(written[0].children()[1].attributeValue(u"L_DIYAL"_s), u"Другий"_s);
    EXPECT_TRUE(written[1].children().isEmpty()); // unticked: without its rows
    EXPECT_FALSE(out.toBytes().contains("xmlns:z=\"http://example.org/Q\" xmlns:z")); // no second declaration
}

TEST_F(StandIn, AFolderWithoutRowsOfItsTablesGivesNothingToPassOn)
{
    // The table exists but has no rows, and its element in the report is empty too. Reading then
    // answers false and the section counts as holding nothing.
    makeTable(work, u"Nosuch.dbf"_s, {});
    writeReportXml(work, u"<z:DTSNOSUCH/>"_s);
    TStubSection stub(u"TfQNoSuch"_s);
    stub.SetStandIn(TableFilesIn(u"Quarter"_s, u"Nosuch.dbf Nosuch.dbt"_s));
    stub.TargetDir = work;
    EXPECT_FALSE(stub.ReadFromTable());
    EXPECT_FALSE(stub.HoldsData());
    save(stub);
    // Zero is the answer when there is nothing to write.
    EXPECT_EQ(stub.WriteToTable(work, result), 0);
    EXPECT_FALSE(files::existsNoCase(files::toPath(work), u"Nosuch.dbf"_s)); // no template to lay
    xml::Document out = xml::Document::create(u"z:root"_s);
    stub.WriteToXML(out.documentElement(), true);
    // The empty z:DTSNOSUCH of the source is not copied, even though rows were asked for.
    EXPECT_TRUE(out.documentElement().children().isEmpty());
}

TEST_F(StandIn, StatementsKeepTheirWrapperElementAsItWas)
{
    makeTable(work, u"Bp73_a.dbf"_s, {u"1"_s});
    writeReportXml(work, u"<z:Fin-general><z:DTSBP73_A><z:row R1=\"5\"/></z:DTSBP73_A></z:Fin-general>"_s);
    TStubSection stub(u"TfQFinzvit73"_s);
    // The second argument names the wrapper. The element is then found one level deeper, inside
    // z:Fin-general, and is written back inside the same wrapper.
    stub.SetStandIn(TableFilesIn(u"Quarter"_s, u"Bp73_a.dbf Bp73_a.dbt"_s), {u"z:Fin-general"_s});
    stub.TargetDir = work;
    ASSERT_TRUE(stub.ReadFromTable());
    xml::Document out = xml::Document::create(u"z:root"_s);
    stub.WriteToXML(out.documentElement(), true);
    ASSERT_EQ(childNames(out.documentElement()), QStringList{u"z:Fin-general"_s});
    EXPECT_EQ(out.documentElement().firstChild(u"z:Fin-general"_s).firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s)
                  .attributeValue(u"R1"_s),
              u"5"_s);
}

TEST_F(StandIn, TheCheckNamesTheSectionByItsCaptionAsNotBuiltYet)
{
    // The finding depends on whether the folder held rows: with one row the data is said to be
    // kept unchanged, with none the item is said to be saved as absent.
    struct Case {
        QStringList rows;
        QString finding;
    };
    const Case cases[] = {
        {{u"Перший"_s},
         u"   Розділ ще не підтримується цією версією програми: дані з папки звіту зберігаються без змін і не "
         u"перевіряються"_s},
        {{}, u"   Розділ ще не підтримується цією версією програми: дані не можна внести, пункт буде збережено як "
             u"відсутній"_s},
    };
    for (const Case& c : cases) {
        makeTable(work, u"Nosuch.dbf"_s, c.rows);
        TStubSection stub(u"TfQNoSuch"_s);
        // The title ends in a blank on purpose: the heading expected below has it trimmed before
        // the colon is added.
        stub.setWindowTitle(u"7. Інформація щодо корпоративного секретаря "_s);
        stub.SetStandIn(TableFilesIn(u"Quarter"_s, u"Nosuch.dbf"_s));
        stub.TargetDir = work;
        // The result is ignored because it differs between the cases: the second table has no
        // rows.
        stub.ReadFromTable();
        // The findings are compared as a whole list, so the list has to start afresh for each
        // case, or the second would also show the lines of the first.
        fWrongs()->beginCheck();
        // Answers false in both cases, whether or not there is data.
        EXPECT_FALSE(stub.Check());
        EXPECT_EQ(fWrongs()->lines(),
                  (QStringList{QString(), u"7. Інформація щодо корпоративного секретаря:"_s, c.finding}));
    }
}

} // namespace
} // namespace vz
