// Damaged and hostile tables: each is made here by writing a sound table with the engine and
// patching its bytes, then read, written and refused as the engine promises.

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"
#include "support/Errors.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

using vz::PlatformError;
using vz::dbf::FieldDef;
using vz::dbf::Table;
using Path = std::filesystem::path;

namespace {

void putLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void putLe16(QByteArray& b, int at, unsigned v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// Byte offset of field `i`'s descriptor width byte.
int widthByte(int field) { return 32 + 32 * field + 16; }

using vz::support::errorOf;

class DbfDamaged : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    Path path(const QString& name) const { return vz::files::toPath(dir.filePath(name)); }
    QString shown(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }

    // A table of `fields` with `rows`, closed.
    Path make(const QString& name, const QList<FieldDef>& fields, const QList<QVariantList>& rows)
    {
        const Path file = path(name);
        Table::create(file, fields);
        Table t = Table::open(file, true);
        for (const QVariantList& r : rows)
            t.appendRecord(r);
        t.close();
        return file;
    }

    // Gives field `field` the width `width` and field `field + 1` what it lost, so the record
    // length still matches the fields.
    void narrow(const Path& file, int field, int width)
    {
        QByteArray b = vz::support::fileBytes(file);
        const int was = std::uint8_t(b[widthByte(field)]);
        b[widthByte(field)] = char(width);
        b[widthByte(field + 1)] = char(std::uint8_t(b[widthByte(field + 1)]) + was - width);
        vz::support::writeFile(file, b);
    }

    QTemporaryDir dir;
};

// ---- fields narrower than their type ----

TEST_F(DbfDamaged, FieldsNarrowerThanTheirTypeReadEmptyAndAreReported)
{
    struct Case {
        char type;
        QVariant value;
        int width;
        int need;
    };
    for (const Case& c : {Case{'I', 0x41424344, 2, 4}, Case{'D', QDate(2024, 2, 29), 5, 8}}) {
        SCOPED_TRACE(c.type);
        const QString name = u"Narrow%1.dbf"_qs.arg(QChar::fromLatin1(c.type));
        const Path file = make(name, {{u"V"_qs, c.type}, {u"REST"_qs, 'C', 10}}, {{c.value, u"tail"_qs}});
        narrow(file, 0, c.width);

        const Table t = Table::open(file);
        EXPECT_EQ(t.fields()[0].width, c.width);
        EXPECT_FALSE(t.value(0, 0).isValid()); // not read from bytes it does not have
        EXPECT_EQ(t.record(0).size(), 2);
        EXPECT_EQ(t.problems(),
                  QStringList{u"Пошкоджено таблицю \"%1\": поле V типу %2 має ширину %3, а цей тип потребує %4; "
                              "значення цього поля не прочитано"_qs.arg(shown(name), QChar::fromLatin1(c.type))
                                  .arg(c.width).arg(c.need)});
    }
}

TEST_F(DbfDamaged, FieldsWiderThanTheirTypeReadTheirValueAndAreReported)
{
    const Path file = make(u"Wide.dbf"_qs, {{u"DT"_qs, 'D'}, {u"REST"_qs, 'C', 10}}, {{QDate(2024, 2, 29), u"x"_qs}});
    QByteArray b = vz::support::fileBytes(file);
    b[widthByte(0)] = char(10);
    b[widthByte(1)] = char(8);
    vz::support::writeFile(file, b);
    const Table t = Table::open(file);
    EXPECT_EQ(t.value(0, 0), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(t.problems(),
              QStringList{u"Пошкоджено таблицю \"%1\": поле DT типу D має ширину 10, а цей тип потребує 8"_qs.arg(
                  shown(u"Wide.dbf"_qs))});
}

TEST_F(DbfDamaged, NarrowFieldsTakeNoValueAndNothingIsWrittenPastThem)
{
    // The narrow field is the last one, so a value written in full would run past the record.
    const Path file = make(u"NarrowW.dbf"_qs, {{u"A"_qs, 'C', 4}, {u"DT"_qs, 'D'}, {u"NUM"_qs, 'I'}, {u"B"_qs, 'C', 2}},
                           {{u"keep"_qs, QVariant(), QVariant(), u"zz"_qs}});
    narrow(file, 1, 5); // DT 5, NUM 7
    {
        QByteArray b = vz::support::fileBytes(file);
        b[widthByte(2)] = char(1); // NUM 1, B 8
        b[widthByte(3)] = char(8);
        vz::support::writeFile(file, b);
    }
    const QByteArray before = vz::support::fileBytes(file);
    Table t = Table::open(file, true);
    const QString dateRefused = errorOf([&] { t.setValue(0, 1, QDate(2024, 2, 29)); });
    EXPECT_EQ(dateRefused, u"Значення не вміщується в поле DT: його ширина 5, а тип D потребує 8"_qs);
    EXPECT_EQ(errorOf([&] { t.setValue(0, 2, 7); }),
              u"Значення не вміщується в поле NUM: його ширина 1, а тип I потребує 4"_qs);
    EXPECT_FALSE(errorOf([&] { t.appendRecord({u"new"_qs, QDate(2024, 1, 1)}); }).isEmpty());
    EXPECT_EQ(t.recordCount(), 1);
    t.close();
    EXPECT_EQ(vz::support::fileBytes(file).mid(4), before.mid(4)); // all but the update date

    // Blank values fit any width.
    Table w = Table::open(file, true);
    w.appendRecord({u"two"_qs, QVariant(), QVariant(), u"yy"_qs});
    EXPECT_EQ(w.record(1), (QVariantList{u"two"_qs, QVariant(), QVariant(), u"yy"_qs}));
    EXPECT_EQ(w.record(0)[0], QVariant(u"keep"_qs));
}

// ---- records ----

TEST_F(DbfDamaged, CutAndMissingRecordsAreReadAsFarAsTheyGoAndReported)
{
    struct Case {
        const char* what;
        int chop;           // bytes taken off the end (the end-of-file byte first)
        std::uint32_t count; // records the header then claims
        QStringList problems;
    };
    // Three records of 11 bytes and the end-of-file byte.
    const QList<Case> cases = {
        {"sound", 0, 3, {}},
        {"end-of-file byte missing", 1, 3, {}},
        {"last record cut", 1 + 5, 3, {u"файл закінчується посеред запису 3; прочитано 2 цілих записів"_qs}},
        {"header claims more", 0, 7, {u"у заголовку записано 7 записів, а у файлі є лише 3; прочитано 3"_qs}},
        {"both", 1 + 5, 9,
         {u"файл закінчується посеред запису 3; прочитано 2 цілих записів"_qs,
          u"у заголовку записано 9 записів, а у файлі є лише 3; прочитано 2"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Path file = make(u"Cut.dbf"_qs, {{u"A"_qs, 'C', 10}}, {{u"row 1"_qs}, {u"row 2"_qs}, {u"row 3"_qs}});
        QByteArray b = vz::support::fileBytes(file);
        b.chop(c.chop);
        putLe32(b, 4, c.count);
        vz::support::writeFile(file, b);
        const Table t = Table::open(file);
        EXPECT_EQ(t.recordCount(), c.chop > 1 ? 2 : 3);
        EXPECT_EQ(t.value(1, 0), QVariant(u"row 2"_qs));
        QStringList expected;
        for (const QString& p : c.problems)
            expected << u"Пошкоджено таблицю \"%1\": %2"_qs.arg(shown(u"Cut.dbf"_qs), p);
        EXPECT_EQ(t.problems(), expected);
    }
}

TEST_F(DbfDamaged, FatalFaultsEachHaveTheirOwnMessage)
{
    const Path sound = make(u"Base.dbf"_qs, {{u"A"_qs, 'C', 10}, {u"N"_qs, 'N', 5}}, {{u"x"_qs, 1}});
    const QByteArray base = vz::support::fileBytes(sound);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> patch;
        QString reason;
    };
    const QList<Case> cases = {
        {"not a table", [](QByteArray& b) { b[0] = char(0x30); }, u"Файл пошкоджено або він не є таблицею dBase"_qs},
        {"header past the file", [](QByteArray& b) { putLe16(b, 8, 4000); },
         u"Файл пошкоджено: його заголовок завдовжки 4000 байтів довший за сам файл (%1 байтів)"_qs.arg(base.size())},
        {"record shorter than the fields", [](QByteArray& b) { putLe16(b, 10, 12); },
         u"Файл пошкоджено: довжина запису 12 байтів не відповідає полям, що разом із позначкою вилучення займають 16 байтів"_qs},
        {"field of no width", [](QByteArray& b) { b[widthByte(1)] = 0; },
         u"Файл пошкоджено: опис поля 2 у заголовку не має назви або ширини"_qs},
        {"no fields", [](QByteArray& b) { b[32] = 0x0D; },
         u"Файл пошкоджено: у заголовку немає опису жодного поля"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray b = base;
        c.patch(b);
        const Path file = path(u"Broken.dbf"_qs);
        vz::support::writeFile(file, b);
        EXPECT_EQ(errorOf([&] { Table::open(file); }),
                  u"Не вдалося прочитати таблицю \"%1\": %2"_qs.arg(shown(u"Broken.dbf"_qs), c.reason));
    }
}

TEST_F(DbfDamaged, SpareBytesAfterTheLastFieldAreIgnored)
{
    const Path sound = make(u"Spare.dbf"_qs, {{u"A"_qs, 'C', 10}, {u"N"_qs, 'N', 5}}, {{u"x"_qs, 1}});
    QByteArray b = vz::support::fileBytes(sound);
    putLe16(b, 10, 17);
    vz::support::writeFile(sound, b);
    const Table t = Table::open(sound);
    EXPECT_TRUE(t.problems().isEmpty());
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.value(0, 0).toString(), u"x"_qs);
    EXPECT_EQ(t.value(0, 1).toInt(), 1);
}

// A header may claim any count up to 2^32 - 1. Each claim below lies in a file made as long as
// the claim (sparse, so it costs no disk), so only the count can stop the open: it is refused at
// once and nothing is written, before the first record least of all.
TEST_F(DbfDamaged, ACountNoTableCanHoldIsRefusedAtOnceAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::uint32_t count;
        QString reason;
    };
    const QString tooMany = u"Файл пошкоджено: у заголовку записано %1 записів, разом %2 байтів, а таблиця dBase "
                            "не буває більшою за 2 ГБ"_qs;
    const QString tooLarge = u"Таблиця має %1 записів по 2 байтів, а програма читає таблиці щонайбільше з %2 записів "
                             "і %3 МБ"_qs;
    const auto claim = [&](std::uint32_t count) { return tooMany.arg(count).arg(65 + 2 * qint64(count)); };
    const QList<Case> cases = {
        {"all bits", 0xFFFFFFFFu, claim(0xFFFFFFFFu)},
        {"2^31", 0x80000000u, claim(0x80000000u)},
        {"INT_MAX", 0x7FFFFFFFu, claim(0x7FFFFFFFu)},
        {"more than a read takes", 100'000'000u,
         tooLarge.arg(100'000'000u).arg(vz::dbf::MaxRecords).arg(vz::dbf::MaxTableBytes / (1024 * 1024))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Path file = make(u"Huge.dbf"_qs, {{u"A"_qs, 'C', 1}}, {{u"x"_qs}});
        QByteArray head = vz::support::fileBytes(file);
        putLe32(head, 4, c.count);
        vz::support::writeFile(file, head);
        const qint64 size = qint64(head.size()) - 2 + qint64(c.count) * 2 + 1;
        ASSERT_TRUE(QFile::resize(vz::files::fromPath(file), size));

        QElapsedTimer clock;
        clock.start();
        for (bool writable : {false, true})
            EXPECT_EQ(errorOf([&] { Table::open(file, writable).appendRecord({u"y"_qs}); }),
                      u"Не вдалося прочитати таблицю \"%1\": %2"_qs.arg(shown(u"Huge.dbf"_qs), c.reason));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(QFileInfo(vz::files::fromPath(file)).size(), size);
        QFile f(vz::files::fromPath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(head.size()), head);
    }
}

// Records stop where the table's bound is: an append past it is refused, and the file keeps
// what it had.
TEST_F(DbfDamaged, AnAppendPastTheBoundIsRefused)
{
    const Path file = make(u"Full.dbf"_qs, {{u"A"_qs, 'C', 1}}, {{u"x"_qs}});
    QByteArray head = vz::support::fileBytes(file);
    head.chop(2);
    putLe32(head, 4, vz::dbf::MaxRecords);
    vz::support::writeFile(file, head);
    const qint64 size = qint64(head.size()) + qint64(vz::dbf::MaxRecords) * 2 + 1;
    ASSERT_TRUE(QFile::resize(vz::files::fromPath(file), size));
    Table t = Table::open(file, true);
    EXPECT_EQ(t.recordCount(), vz::dbf::MaxRecords);
    EXPECT_EQ(errorOf([&] { t.appendRecord({u"y"_qs}); }),
              u"Таблиця \"Full.dbf\" вже має %1 записів, а програма читає таблиці щонайбільше з %1 записів і %2 МБ"_qs
                  .arg(vz::dbf::MaxRecords).arg(vz::dbf::MaxTableBytes / (1024 * 1024)));
    t.close();
    EXPECT_EQ(QFileInfo(vz::files::fromPath(file)).size(), size);
}

// Field descriptors end with the header: one that the header length cuts, or that lies after it
// where the records begin, is refused rather than read as records.
TEST_F(DbfDamaged, DescriptorsPastTheHeaderAreRefused)
{
    const Path sound = make(u"Base.dbf"_qs, {{u"A"_qs, 'C', 10}, {u"N"_qs, 'N', 5}}, {{u"x"_qs, 1}});
    const QByteArray base = vz::support::fileBytes(sound);
    for (int length : {32 + 32 + 16, 32 + 32, 32 + 32 + 1}) {
        SCOPED_TRACE(length);
        QByteArray b = base;
        putLe16(b, 8, unsigned(length));
        const Path file = path(u"Broken.dbf"_qs);
        vz::support::writeFile(file, b);
        EXPECT_EQ(errorOf([&] { Table::open(file); }),
                  u"Не вдалося прочитати таблицю \"%1\": Файл пошкоджено: опис полів виходить за межі заголовка "
                  "завдовжки %2 байтів"_qs.arg(shown(u"Broken.dbf"_qs)).arg(length));
    }
}

// ---- memo files ----

class DbfMemoDamaged : public DbfDamaged {
protected:
    Path table() { return path(u"Notes.dbf"_qs); }
    Path memo() { return path(u"Notes.dbt"_qs); }
    void SetUp() override
    {
        DbfDamaged::SetUp();
        make(u"Notes.dbf"_qs, {{u"ID"_qs, 'N', 3}, {u"NOTE"_qs, 'M'}}, {{1, u"перша нотатка"_qs}, {2, u"друга"_qs}});
    }
    QString memoProblem(const QString& why) const
    {
        return u"Пошкоджено файл приміток \"%1\": %2"_qs.arg(shown(u"Notes.dbt"_qs), why);
    }
};

TEST_F(DbfMemoDamaged, AHeaderPointingPastTheEndIsRefusedAndNothingIsWritten)
{
    QByteArray m = vz::support::fileBytes(memo());
    putLe32(m, 0, 0xFFFFFFF0u);
    vz::support::writeFile(memo(), m);
    const QByteArray dbfBefore = vz::support::fileBytes(table());

    Table t = Table::open(table(), true);
    EXPECT_EQ(errorOf([&] { t.appendRecord({3, u"третя"_qs}); }),
              u"Не вдалося записати примітку у файл \"%1\": Файл приміток пошкоджено: його заголовок вказує на блок "
              "4294967280, а файл має лише 3 блоків"_qs.arg(shown(u"Notes.dbt"_qs)));
    EXPECT_FALSE(errorOf([&] { t.setValue(0, 1, u"нова"_qs); }).isEmpty());
    t.close();
    EXPECT_EQ(vz::support::fileBytes(memo()), m);
    EXPECT_EQ(vz::support::fileBytes(table()).mid(4), dbfBefore.mid(4));
    EXPECT_EQ(Table::open(table()).value(0, 1), QVariant(u"перша нотатка"_qs));
}

TEST_F(DbfMemoDamaged, NewMemosGoAtTheRealEndWhateverTheHeaderSays)
{
    for (std::uint32_t header : {0u, 1u}) {
        SCOPED_TRACE(header);
        QByteArray m = vz::support::fileBytes(memo());
        const qsizetype size = m.size();
        putLe32(m, 0, header);
        vz::support::writeFile(memo(), m);
        Table t = Table::open(table(), true);
        t.appendRecord({3, u"нова"_qs});
        EXPECT_EQ(t.value(0, 1), QVariant(u"перша нотатка"_qs));
        EXPECT_EQ(t.value(1, 1), QVariant(u"друга"_qs));
        EXPECT_EQ(t.value(t.recordCount() - 1, 1), QVariant(u"нова"_qs));
        t.close();
        const QByteArray after = vz::support::fileBytes(memo());
        EXPECT_EQ(after.size(), size + 512);
        EXPECT_EQ(std::uint8_t(after[0]), size / 512 + 1);
    }
}

TEST_F(DbfMemoDamaged, MemosAreBoundedByTheFileAndReported)
{
    const QByteArray sound = vz::support::fileBytes(memo());
    ASSERT_EQ(sound.size(), 3 * 512);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> patch;
        QVariant second;   // what record 2's memo reads as
        QString problem;
    };
    const QString second = u"примітка запису 2 (поле NOTE) "_qs;
    const QList<Case> cases = {
        {"past the end", [](QByteArray& m) { m.truncate(2 * 512); }, QString(),
         second + u"вказує за кінець файлу; її не прочитано"_qs},
        {"length past the end", [](QByteArray& m) { putLe32(m, 2 * 512 + 4, 0x7FFFFFFF); },
         u"друга"_qs + QChar(u'\x1F') + QString(512 - 8 - 6, QChar(u'\0')),
         second + u"обривається на кінці файлу; прочитано лише її початок"_qs},
        {"dBase III memo with no end mark",
         [](QByteArray& m) { m.replace(2 * 512, 512, QByteArray(512, 'x')); }, QString(512, u'x'),
         second + u"обривається на кінці файлу; прочитано лише її початок"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray m = sound;
        c.patch(m);
        vz::support::writeFile(memo(), m);
        const Table t = Table::open(table());
        EXPECT_TRUE(t.problems().isEmpty()); // found as the memos are read
        EXPECT_EQ(t.value(0, 1), QVariant(u"перша нотатка"_qs));
        const QVariant v = t.value(1, 1);
        EXPECT_EQ(v.toString().size(), c.second.toString().size());
        EXPECT_EQ(v.toString().left(5), c.second.toString().left(5));
        t.record(1); // a fault is told once
        EXPECT_EQ(t.problems(), QStringList{memoProblem(c.problem)});
    }
}

TEST_F(DbfMemoDamaged, AMemoLongerThanTheMaximumIsReadCutAndRefusedOnWrite)
{
    const int max = vz::dbf::MaxMemoLength;
    // A dBase III memo with no end mark in a file larger than the maximum, and a dBase IV memo
    // whose length says more than the maximum.
    QByteArray m = vz::support::fileBytes(memo());
    m.truncate(2 * 512);
    m += QByteArray(max + 4096, 'y');
    vz::support::writeFile(memo(), m);
    {
        const Table t = Table::open(table());
        EXPECT_EQ(t.value(1, 1).toString().size(), max);
        EXPECT_EQ(t.problems(),
                  QStringList{memoProblem(u"примітка запису 2 (поле NOTE) довша за 4 МБ; прочитано лише перші 4 МБ"_qs)});
    }
    QByteArray iv = m;
    const QByteArray head("\xFF\xFF\x08\x00", 4);
    iv.replace(2 * 512, 4, head);
    putLe32(iv, 2 * 512 + 4, std::uint32_t(max) + 100);
    vz::support::writeFile(memo(), iv);
    EXPECT_EQ(Table::open(table()).value(1, 1).toString().size(), max);

    Table t = Table::open(table(), true);
    const QByteArray before = vz::support::fileBytes(memo());
    EXPECT_EQ(errorOf([&] { t.appendRecord({3, QString(max + 1, u'z')}); }),
              u"Текст задовгий для поля NOTE: %1 байтів, а примітка вміщує щонайбільше 4 МБ"_qs.arg(max + 1));
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(vz::support::fileBytes(memo()), before);
    t.appendRecord({3, QString(1000, u'z')});
    EXPECT_EQ(t.value(2, 1).toString().size(), 1000);
}

// ---- symbolic links ----

class DbfLinked : public DbfDamaged {
protected:
    void SetUp() override
    {
        DbfDamaged::SetUp();
        ASSERT_TRUE(outside.isValid());
        QDir(dir.path()).mkdir(u"report"_qs);
    }
    Path inReport(const QString& name) const { return path(u"report/"_qs + name); }
    QTemporaryDir outside;
};

TEST_F(DbfLinked, ATableOrMemoThatIsALinkIsNeitherReadNorWrittenThrough)
{
    const QList<FieldDef> fields = {{u"ID"_qs, 'N', 3}, {u"NOTE"_qs, 'M'}};
    const Path target = vz::files::toPath(outside.filePath(u"Outside.dbf"_qs));
    const Path targetMemo = vz::files::toPath(outside.filePath(u"Outside.dbt"_qs));
    Table::create(target, fields);
    Table::open(target, true).appendRecord({1, u"чужа"_qs});

    const Path link = inReport(u"Outside.dbf"_qs);
    const Path linkMemo = inReport(u"Outside.dbt"_qs);
    const auto refusal = [](const Path& p) {
        return u"Не вдалося записати файл \"%1\": Файл є символьним посиланням, а програма не записує через посилання"_qs
            .arg(QDir::toNativeSeparators(vz::files::fromPath(p)));
    };
    const auto readRefusal = [](const Path& p) {
        return u"Не вдалося прочитати файл \"%1\": Файл є символьним посиланням, а програма не читає через посилання"_qs
            .arg(QDir::toNativeSeparators(vz::files::fromPath(p)));
    };
    struct Case {
        const char* what;
        bool linkTable;
        bool linkMemo;
    };
    for (const Case& c : {Case{"table", true, false}, Case{"memo", false, true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(link);
        std::filesystem::remove(linkMemo);
        if (c.linkTable)
            std::filesystem::create_symlink(target, link);
        else
            std::filesystem::copy_file(target, link);
        if (c.linkMemo)
            std::filesystem::create_symlink(targetMemo, linkMemo);
        else
            std::filesystem::copy_file(targetMemo, linkMemo);
        const QByteArray table = vz::support::fileBytes(target), memo = vz::support::fileBytes(targetMemo);
        const Path linked = c.linkTable ? link : linkMemo;

        EXPECT_EQ(errorOf([&] { Table::open(link).value(0, 1); }), readRefusal(linked));
        EXPECT_EQ(errorOf([&] { Table::open(link, true); }), refusal(linked));
        EXPECT_EQ(errorOf([&] { Table::create(link, fields); }), refusal(linked));
        if (c.linkTable) {
            EXPECT_EQ(errorOf([&] { Table::writeLanguageByte(link, 0); }), refusal(link));
        }
        EXPECT_EQ(vz::support::fileBytes(target), table);
        EXPECT_EQ(vz::support::fileBytes(targetMemo), memo);
        EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(linked)));
    }
}

} // namespace
