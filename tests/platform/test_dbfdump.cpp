#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

using vz::dbf::Table;

namespace {

using DumpRun = vz::support::ProcessResult;

DumpRun dbfdump(const QStringList& args)
{
    return vz::support::run(QStringLiteral(VZ_DBFDUMP), args, {}, 30000);
}

class DbfDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(u"Dump.dbf"_qs);
        Table::create(vz::files::toPath(file), {{u"name"_qs, 'C', 20}, {u"amt"_qs, 'N', 10, 2},
                                                {u"dt"_qs, 'D'}, {u"ok"_qs, 'L'}, {u"note"_qs, 'M'}});
        Table t = Table::open(vz::files::toPath(file), true);
        t.appendRecord({u"Петро"_qs, -12.5, QDate(2024, 2, 29), true, u"два\nрядки"_qs});
        t.appendRecord({u"Видалений"_qs, QVariant(), QVariant(), QVariant(), QVariant()});
        t.setDeleted(1, true);
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(DbfDump, PrintsHeaderFieldsAndRows)
{
    const DumpRun r = dbfdump({file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    for (const QString& expected : {
             u"Version: 0x8B"_qs,
             u"Records: 2"_qs,
             u"Header length: 193"_qs,
             u"Record length: 50"_qs,
             u"Language byte: 0x26 (38)"_qs,
             u"Fields: 5"_qs,
             u"  NAME       C  20  0"_qs,
             u"  AMT        N  10  2"_qs,
             u"  NOTE       M  10  0"_qs,
             u"Rows:"_qs,
             u"1: Петро | -12.50 | 2024-02-29 | T | два\\nрядки"_qs,
             u"*2: Видалений |  |  |  | "_qs,
         })
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"Last update: "_qs + QDate::currentDate().toString(Qt::ISODate)));
}

TEST_F(DbfDump, NoRowsPrintsOnlyHeaderAndFields)
{
    const DumpRun r = dbfdump({u"--no-rows"_qs, file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"  NAME       C  20  0"_qs));
    EXPECT_FALSE(r.out.contains(u"Rows:"_qs));
    EXPECT_FALSE(r.out.contains(u"Петро"_qs));
}

TEST_F(DbfDump, UnreadableFileGivesExitCodeOne)
{
    const DumpRun r = dbfdump({dir.filePath(u"Missing.dbf"_qs)});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"Missing.dbf"_qs)) << r.err.toStdString();

    // A readable table beside an unreadable one is still printed.
    const DumpRun both = dbfdump({file, dir.filePath(u"Missing.dbf"_qs)});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_TRUE(both.out.contains(u"Records: 2"_qs));
}

TEST_F(DbfDump, DamagedTablesAreDumpedAsFarAsTheyAreSoundWithWarnings)
{
    // An I field of two bytes (its neighbour took the other two), and a memo past the end of its file.
    const QString narrow = dir.filePath(u"Narrow.dbf"_qs);
    Table::create(vz::files::toPath(narrow), {{u"num"_qs, 'I'}, {u"rest"_qs, 'C', 6}});
    Table::open(vz::files::toPath(narrow), true).appendRecord({0x41424344, u"ok"_qs});
    QFile f(narrow);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(32 + 16);
    f.write(QByteArray(1, char(2)));
    f.seek(64 + 16);
    f.write(QByteArray(1, char(8)));
    f.close();
    QFile memo(dir.filePath(u"Dump.dbt"_qs));
    ASSERT_TRUE(memo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(memo.resize(512));
    memo.close();

    const DumpRun r = dbfdump({narrow, file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    EXPECT_TRUE(lines.contains(u"1:  | BAok"_qs)) << r.out.toStdString(); // the other half of the number's bytes
    EXPECT_TRUE(lines.contains(u"1: Петро | -12.50 | 2024-02-29 | T | "_qs)) << r.out.toStdString();
    const QStringList warnings = r.err.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(warnings,
              (QStringList{u"dbfdump: warning: Пошкоджено таблицю \"%1\": поле NUM типу I має ширину 2, а цей тип "
                           "потребує 4; значення цього поля не прочитано"_qs.arg(narrow),
                           u"dbfdump: warning: Пошкоджено файл приміток \"%1\": примітка запису 1 (поле NOTE) вказує "
                           "за кінець файлу; її не прочитано"_qs.arg(dir.filePath(u"Dump.dbt"_qs))}));
}

} // namespace
