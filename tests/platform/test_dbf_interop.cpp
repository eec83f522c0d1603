// Tables our engine writes, read by dbfread; tables python-dbf writes, read by our engine.

#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using vz::dbf::FieldDef;
using vz::dbf::Table;

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");

bool pythonHas(const char* module)
{
    return QFile::exists(Python) && vz::support::python(u"import "_qs + QLatin1String(module), {}).exitCode == 0;
}

// Prints the table as JSON: header bytes as dbfread sees them, fields, live and deleted rows.
const QString DbfreadDump = uR"py(
import sys, json, datetime
from dbfread import DBF
t = DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict')
def conv(v):
    return v.isoformat() if isinstance(v, datetime.date) else v
def rows(it):
    return [[conv(v) for v in r.values()] for r in it]
out = {
    "language": t.header.language_driver,
    "version": t.header.dbversion,
    "fields": [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
    "rows": rows(t),
    "deleted": rows(t.deleted),
}
sys.stdout.buffer.write(json.dumps(out, ensure_ascii=False).encode('utf-8'))
)py"_qs;

QString longMemo()
{
    QString s;
    const QString piece = u"Їжак і єнот читають «Звіт» №%1 – рядок з ґанку.\r\n"_qs;
    for (int i = 0; s.size() < 10000; ++i)
        s += piece.arg(i);
    return s.left(10000);
}

class DbfInterop : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::filesystem::path path(const QString& name) const { return vz::files::toPath(dir.filePath(name)); }
    QTemporaryDir dir;
};

TEST_F(DbfInterop, DbfreadReadsWhatOurEngineWrites)
{
    if (!pythonHas("dbfread"))
        GTEST_SKIP() << "/usr/bin/python3 cannot import dbfread";

    const QString name = u"Іван Петрович Коваль, «Дніпро» ї є"_qs;
    const QString memo = longMemo();
    ASSERT_EQ(memo.size(), 10000);

    const auto file = path(u"Inter.dbf"_qs);
    Table::create(file, {{u"name"_qs, 'C', 60}, {u"note"_qs, 'M'}, {u"amt"_qs, 'N', 14, 2},
                         {u"empty"_qs, 'N', 10, 2}, {u"dt"_qs, 'D'}, {u"ok"_qs, 'L'}});
    {
        Table t = Table::open(file, true);
        t.appendRecord({name, memo, -1234567.89, QVariant(), QDate(2024, 2, 29), true});
        t.appendRecord({u"Короткий"_qs, QString(), 0.5, 12.0, QVariant(), false});
        t.appendRecord({u"Видалений"_qs, u"memo of a deleted row"_qs, 1.0, QVariant(), QVariant(), QVariant()});
        t.setDeleted(2, true);
    }

    const vz::support::ProcessResult r = vz::support::python(DbfreadDump, {dir.filePath(u"Inter.dbf"_qs)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.outBytes).object();
    ASSERT_FALSE(o.isEmpty()) << r.out.toStdString();

    EXPECT_EQ(o[u"language"_qs].toInt(), 0x26);
    EXPECT_EQ(o[u"version"_qs].toInt(), 0x8B);
    const QJsonArray fields = o[u"fields"_qs].toArray();
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0].toArray(), (QJsonArray{u"NAME"_qs, u"C"_qs, 60, 0}));
    EXPECT_EQ(fields[2].toArray(), (QJsonArray{u"AMT"_qs, u"N"_qs, 14, 2}));

    // Code page 866 has "ї" and "є" but not "і", "І", "ґ" or "«»": dbfread gives back our
    // replacements, the Latin "i" and "I", "г" and '"'.
    const QString nameOnDisk = vz::codepage::fitCp866(name);
    EXPECT_EQ(nameOnDisk, u"Iван Петрович Коваль, \"Днiпро\" ї є"_qs);
    const QString memoOnDisk = vz::codepage::fitCp866(memo);
    EXPECT_TRUE(memoOnDisk.startsWith(u"Їжак i єнот читають \"Звiт\" №0 - рядок з ганку.\r\n"_qs));

    const QJsonArray rows = o[u"rows"_qs].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonArray r0 = rows[0].toArray();
    EXPECT_EQ(r0[0].toString(), nameOnDisk);
    EXPECT_EQ(r0[1].toString().size(), 10000);
    EXPECT_EQ(r0[1].toString(), memoOnDisk);
    EXPECT_DOUBLE_EQ(r0[2].toDouble(), -1234567.89);
    EXPECT_TRUE(r0[3].isNull());
    EXPECT_EQ(r0[4].toString(), u"2024-02-29"_qs);
    EXPECT_EQ(r0[5].toBool(), true);

    const QJsonArray r1 = rows[1].toArray();
    EXPECT_EQ(r1[0].toString(), u"Короткий"_qs);
    EXPECT_TRUE(r1[1].isNull()); // an empty memo has no block
    EXPECT_DOUBLE_EQ(r1[2].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(r1[3].toDouble(), 12.0);
    EXPECT_TRUE(r1[4].isNull());
    EXPECT_EQ(r1[5].toBool(), false);

    const QJsonArray deleted = o[u"deleted"_qs].toArray();
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].toArray()[1].toString(), u"memo of a deleted row"_qs);

    // What dbfread reads our engine reads the same.
    const Table t = Table::open(file);
    EXPECT_EQ(t.value(0, 0).toString(), nameOnDisk);
    EXPECT_EQ(t.value(0, 1).toString(), memoOnDisk);
}

TEST_F(DbfInterop, OurEngineReadsADbaseIIITableWrittenByPythonDbf)
{
    if (!pythonHas("dbf"))
        GTEST_SKIP() << "/usr/bin/python3 cannot import dbf";

    const QString script = uR"py(
import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'NAME C(20); NOTE M; AMT N(10,2); DT D', dbf_type='db3', codepage='cp866')
t.open(dbf.READ_WRITE)
t.append(('Привет, їжак Євген', 'Довгий текст є. ' * 100, -1234.5, datetime.date(2024, 2, 29)))
t.append(('Ёлка №5', '', None, None))
t.append(('Видалений', 'x', 1, datetime.date(2000, 1, 1)))
dbf.delete(t[2])
t.close()
)py"_qs;
    const vz::support::ProcessResult r = vz::support::python(script, {dir.filePath(u"Py3.dbf"_qs)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // python-dbf names the memo file in lower case; the table is dBase III with dBase III memos.
    Table t = Table::open(path(u"PY3.DBF"_qs));
    EXPECT_EQ(t.version(), 0x83);
    EXPECT_EQ(t.languageByte(), 0x26);
    ASSERT_EQ(t.fields().size(), 4);
    EXPECT_EQ(t.fields()[0], (FieldDef{u"NAME"_qs, 'C', 20, 0}));
    EXPECT_EQ(t.fields()[1], (FieldDef{u"NOTE"_qs, 'M', 10, 0}));
    EXPECT_EQ(t.fields()[2], (FieldDef{u"AMT"_qs, 'N', 10, 2}));
    EXPECT_EQ(t.fields()[3], (FieldDef{u"DT"_qs, 'D', 8, 0}));
    ASSERT_EQ(t.recordCount(), 3);

    EXPECT_EQ(t.value(0, t.fieldIndex(u"name"_qs)), QVariant(u"Привет, їжак Євген"_qs));
    EXPECT_EQ(t.value(0, t.fieldIndex(u"note"_qs)), QVariant(u"Довгий текст є. "_qs.repeated(100)));
    EXPECT_DOUBLE_EQ(t.value(0, 2).toDouble(), -1234.5);
    EXPECT_EQ(t.value(0, 3), QVariant(QDate(2024, 2, 29)));

    EXPECT_EQ(t.value(1, 0), QVariant(u"Ёлка №5"_qs));
    EXPECT_EQ(t.value(1, 1).toString(), QString());
    EXPECT_FALSE(t.value(1, 2).isValid());
    EXPECT_FALSE(t.value(1, 3).isValid());

    EXPECT_FALSE(t.isDeleted(0));
    EXPECT_TRUE(t.isDeleted(2));
    EXPECT_EQ(t.value(2, 1), QVariant(u"x"_qs));
    t.close();

    // Rows we add to such a table keep its dBase III memo form, so python-dbf reads them back.
    {
        Table w = Table::open(path(u"Py3.dbf"_qs), true);
        w.appendRecord({u"Новий"_qs, u"Нова нотатка"_qs, 7.25, QDate(2025, 1, 2)});
    }
    const vz::support::ProcessResult back = vz::support::python(uR"py(
import sys, dbf
t = dbf.Table(sys.argv[1])
t.open()
r = t[3]
sys.stdout.buffer.write(('%s|%s|%s|%s' % (r.name.strip(), r.note, r.amt, r.dt)).encode('utf-8'))
t.close()
)py"_qs, {dir.filePath(u"Py3.dbf"_qs)});
    ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(back.out, u"Новий|Нова нотатка|7.25|2025-01-02"_qs);
}

} // namespace
