// Carry-over from the issuer's report of the previous quarter: the folder proposed from the
// register, the sections' rows, another issuer's folder, and an earlier report kept only as XML.
#include "quarterly/test_uQTitlist_support.h"
#include "test_uQZmist_support.h"

#include "framework/contents/ContentsSteps.h"
#include "framework/sections/Section.h"
#include "framework/widgets/uGetDir.h"
#include "platform/Error.h"
#include "platform/dbf/DbfTable.h"
#include "quarterly/uQFromOldZvit.h"
#include "quarterly/uQKer_ip.h"
#include "quarterly/uQPerson_p854.h"

#include <QPlainTextEdit>

#include <optional>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

const QString AskLoss = u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені."_s;
const QString OldMemo =
    u"Керуючий: ТОВ \"Лотос-Сервер\", код 23456789, тел. (044) 123-45-67"_s; // no letters that code page 866 lacks
const QString OldPrim = u"Нотатка минулого кварталу"_s;
// How the folders begin where earlier reports kept only as their Report.xml are rebuilt.
QString earlierCopies()
{
    return Folders::AppendSlash(Folders::GetProgramTempPath()) + u"earlier-"_s;
}

// A key-holding form for the XML writers.
class KeyForm final : public tBaseForm {};

struct EarlierReport {
    QString code = Code;
    int year = 2024;
    int quarter = 1;
    QString memo = OldMemo;
};

class QFromOldZvitTest : public QZmistTest {
protected:
    void SetUp() override
    {
        QZmistTest::SetUp();
        QFromOldZvit::install();
    }

    void TearDown() override
    {
        TfQZmist::setFromOldZvitHandler({});
        QZmistTest::TearDown();
    }

    // The contents with the real Ker_ip section in its line.
    void buildWithKer_ip(int year = 2024, int quarter = 2)
    {
        build(year, quarter, 0, 2, 1, 2); // mortgage certificates placed: line 21 enabled
        delete QuarterForms[21].data();
        auto* ker = new Section(TfQKer_ip::record());
        ker->SetKey(Code, year, quarter);
        ker->TargetDir = work;
        ker->ReadFromTable();
        QuarterForms[21] = ker;
    }

    // Rows written into a table of `dir` through the program's own dataset.
    static void writeRow(const QString& dir, const QString& table, const QVariantMap& values)
    {
        data::DbfConnection conn(u"adocTest"_s);
        conn.setFolder(files::toPath(dir));
        conn.open();
        data::DataSet ds(u"adods"_s + table);
        ds.setConnection(&conn);
        ds.setCommandText(u"select * from "_s + table);
        ds.open();
        ds.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            ds.setValue(it.key(), it.value());
        ds.post();
        ds.applyUpdates();
    }

    // An earlier report folder laid as the program lays one, with a title, a note and Ker_ip.
    QString earlierFolder(const QString& name, const EarlierReport& r = {})
    {
        const QString dir = folder(name);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(dir));
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(dir));
        writeRow(dir, u"Titlist"_s,
                 {{u"e_edrpou"_s, r.code},
                  {u"zvit_god"_s, r.year},
                  {u"zvit_kv"_s, r.quarter},
                  {u"e_name"_s, u"ПрАТ \"Попередній\""_s},
                  {u"Rozm_op"_s, 2},
                  {u"Rozm_io"_s, 2},
                  {u"Rozm_is"_s, 1},
                  {u"Rozm_fon"_s, 2},
                  {u"e_ozn"_s, 0}});
        writeRow(dir, u"Zmist"_s,
                 {{u"e_edrpou"_s, r.code}, {u"zvit_god"_s, r.year}, {u"zvit_kv"_s, r.quarter}, {u"prim"_s, OldPrim}});
        writeRow(dir, u"Ker_ip"_s,
                 {{u"e_edrpou"_s, r.code}, {u"zvit_god"_s, r.year}, {u"zvit_kv"_s, r.quarter}, {u"OPYS"_s, r.memo}});
        return dir;
    }

    // A folder holding only the Report.xml written from the tables of `tablesDir`.
    QString xmlOnlyFolder(const QString& name, const QString& tablesDir, const QString& code = Code,
                          const QStringList& tables = {u"Titlist"_s, u"Ker_ip"_s})
    {
        const QString dir = folder(name);
        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element root = doc.documentElement();
        root.setAttribute(u"xmlns:z"_s, settings::regulatorNamespace());
        root.setAttribute(u"D_EDRPOU"_s, code);
        root.setAttribute(u"D_NAME"_s, u"ПрАТ \"Попередній\""_s);
        root.setAttribute(u"STD"_s, u"2024-01-01T00:00:00"_s);
        data::DbfConnection conn(u"adocTest"_s);
        conn.setFolder(files::toPath(tablesDir));
        conn.open();
        KeyForm key;
        key.SetKey(code, 2024, 1);
        for (const QString& table : tables) {
            data::DataSet ds(u"adods"_s + table);
            ds.setConnection(&conn);
            ds.setCommandText(u"select * from "_s + table);
            ds.open();
            DataSetToXML(key, ds, root, true);
        }
        SaveReportXml(doc, dir);
        return dir;
    }

    void registerReport(int year, int quarter, const QString& path)
    {
        dmGeneral().ADOCommand1->exec(
            u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_path) values (?, ?, ?, ?, ?)"_s,
            {Code, int(rtQuarter), year, quarter, path});
    }

    // Answers the folder dialog while `live` holds: a poll left over from a click that opened no
    // dialog must not answer the next test's dialog.
    static void answerGetDir(std::shared_ptr<bool> live, std::function<void(TfGetDir*)> answer, int tries = 500)
    {
        QTimer::singleShot(10, qApp, [live, answer, tries] {
            if (!*live)
                return;
            if (auto* d = qobject_cast<TfGetDir*>(QApplication::activeModalWidget()))
                answer(d);
            else if (tries > 0)
                answerGetDir(live, answer, tries - 1);
        });
    }

    // Clicks the command; the folder dialog records what it proposes and picks `pick`
    // (an empty one cancels it).
    QString carryOver(const QString& pick)
    {
        auto proposed = std::make_shared<QString>(u"(no dialog)"_s);
        auto live = std::make_shared<bool>(true);
        answerGetDir(live, [pick, proposed](TfGetDir* d) {
            *proposed = d->selectedFolder();
            if (pick.isEmpty()) {
                QTest::mouseClick(d->bCancel, Qt::LeftButton);
                return;
            }
            d->setSelectedFolder(pick);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        });
        QTest::mouseClick(window->bFromOldZvit, Qt::LeftButton);
        *live = false;
        return *proposed;
    }

    // Carries over from `old`, then saves the report and reads Ker_ip of the result.
    void carryOverAndSave(const QString& old)
    {
        {
            msg::Recorder rec;
            carryOver(old);
        }
        ASSERT_TRUE(window->isTicked(21));
        const QString result = folder(u"result"_s);
        msg::Recorder rec;
        save(result);
        EXPECT_EQ(rec.texts(), (QStringList{AskSave, Saved}));
        const QJsonArray rows = support::dbfreadRows(result + u"/Ker_ip.dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row[u"OPYS"_s].toString(), OldMemo);
        EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
        EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
        EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"2"_s);
    }

    QString workMemo()
    {
        const QJsonArray rows = support::dbfreadRows(work + u"/Ker_ip.dbf"_s);
        return rows.isEmpty() ? u"(no row)"_s : rows[0].toObject()[u"OPYS"_s].toString();
    }
};

TEST(QFromOldZvitPeriod, TheEarlierPeriodIsThePreviousQuarter)
{
    struct Case {
        int year, quarter;
        QuarterPeriod earlier;
    };
    for (const Case& c :
         {Case{2016, 1, {2015, 4}}, Case{2016, 3, {2016, 2}}, Case{2016, 2, {2016, 1}}, Case{2024, 4, {2024, 3}}})
        EXPECT_EQ(QFromOldZvit::EarlierQuarter(c.year, c.quarter), c.earlier) << c.year << '/' << c.quarter;
}

TEST_F(QFromOldZvitTest, TheFirstQuarterProposesTheFolderRegisteredForTheFourthQuarterOfTheYearBefore)
{
    buildWithKer_ip(2016, 1);
    const QString q4 = folder(u"q4_2015"_s);
    registerReport(2015, 4, q4);
    registerReport(2016, 4, folder(u"q4_2016"_s));
    registerReport(2015, 3, folder(u"q3_2015"_s));
    msg::Recorder rec;
    EXPECT_EQ(carryOver({}), q4);
    ASSERT_EQ(rec.texts(), QStringList{AskLoss});
    EXPECT_EQ(rec.requests[0].kind, msg::Kind::Warning);
    EXPECT_EQ(rec.requests[0].buttons, msg::Buttons::YesCancel);
}

TEST_F(QFromOldZvitTest, ARegisteredFolderThatIsGoneIsNotProposed)
{
    buildWithKer_ip(2016, 3);
    const QString gone = tmp.filePath(u"gone"_s);
    registerReport(2016, 2, gone);
    msg::Recorder rec;
    const QString proposed = carryOver({});
    EXPECT_NE(proposed, u"(no dialog)"_s);
    EXPECT_NE(proposed, gone);
}

TEST_F(QFromOldZvitTest, CancellingTheWarningOpensNoDialog)
{
    buildWithKer_ip();
    msg::Recorder rec;
    rec.answers = {msg::Answer::Cancel};
    EXPECT_EQ(carryOver({}), u"(no dialog)"_s);
    EXPECT_EQ(rec.texts(), QStringList{AskLoss});
}

TEST_F(QFromOldZvitTest, KerIpRowsComeOverAndTheItemIsTicked)
{
    buildWithKer_ip();
    const QString old = earlierFolder(u"old"_s);
    msg::Recorder rec;
    carryOver(old);

    EXPECT_EQ(rec.texts(), QStringList{AskLoss});
    EXPECT_EQ(Selection::instance().OldWorkDir, old);
    EXPECT_TRUE(window->isTicked(21));
    EXPECT_FALSE(window->isTicked(1)); // a section that loads nothing ends unticked
    EXPECT_EQ(workMemo(), OldMemo);
    EXPECT_EQ(dmQuarter().ds(u"adodsKer_ip"_s)->value(u"OPYS"_s).toString(), OldMemo);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"prim"_s).toString(), OldPrim);
    // The earlier report's connection stays on its folder.
    EXPECT_EQ(dmQuarter().adocOldKvartal->folder(), files::toPath(old));
}

TEST_F(QFromOldZvitTest, CarriedOverRowsAreSavedWithTheNewKey)
{
    buildWithKer_ip();
    carryOverAndSave(earlierFolder(u"old"_s));
}

// ---- all or nothing ----

// Where the carry-over stops: in the officials (item 3, before the mortgage manager), whose
// earlier table holds a figure its field would round or more notes than this report's table takes
// beside its own, or in the mortgage manager (item 14, after the officials came over), whose table
// lacks its memo file or ends inside its record.
struct StopCase {
    enum Fault { Figure, ManyNotes, NoMemoFile, CutTable, Locked };
    const char* what;
    Fault fault;
    QString message; // %1: the earlier folder, %2: the report's
    QString locked{}; // a table of the work folder nothing may replace; the earlier report then comes over whole
    bool early() const { return fault == Figure || fault == ManyNotes; }
};

class QFromOldZvitWhole : public QFromOldZvitTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(QFromOldZvitWhole, ARefusedItemLeavesTheFolderTheRowsTheTicksAndTheNoteAsTheyWereAndNamesItsSection)
{
    const StopCase& c = GetParam();
    buildWithKer_ip();
    delete QuarterForms[3].data();
    auto* persons = new Section(TfQPerson_p854::record());
    persons->SetKey(Code, 2024, 2);
    persons->TargetDir = work;
    persons->ReadFromTable();
    QuarterForms[3] = persons;
    // The list names the two lines by their windows, as the contents building lays it.
    for (int line : {3, 21})
        window->clbZmist->item(line)->setText(QuarterForms[line]->windowTitle());
    // The report as saved: an official and a manager in the folder, the note typed.
    const QString note3mb(3 * 1024 * 1024, u'n');
    QVariantMap official{{u"P_I_B"_s, u"Петренко"_s}, {u"STAGE"_s, 3}};
    if (c.fault == StopCase::ManyNotes)
        official[u"OPYS"_s] = note3mb;
    writeRow(work, u"Person_p"_s, official);
    writeRow(work, u"Ker_ip"_s, {{u"OPYS"_s, u"Керуючий Петров"_s}});
    for (const QString& ds : {u"adodsPerson_p"_s, u"adodsKer_ip"_s})
        dmQuarter().ds(ds)->refresh();
    window->setTicked(3, true);
    auto* note = window->findChild<QPlainTextEdit*>(u"dbmPrim"_s);
    ASSERT_NE(note, nullptr);
    note->setPlainText(u"Теперешня нотатка"_s);

    const QString old = earlierFolder(u"old"_s);
    writeRow(old, u"Person_p"_s, {{u"P_I_B"_s, u"Коваленко"_s}, {u"STAGE"_s, 4}});
    const QByteArray table = support::fileBytes(old + u"/Ker_ip.dbf"_s);
    if (c.fault == StopCase::Figure) {
        // The earlier officials' table keeps a length of service to three decimals.
        QList<dbf::FieldDef> fields = dbf::Table::readFields(files::toPath(old + u"/Person_p.dbf"_s));
        for (dbf::FieldDef& f : fields)
            if (f.name == u"STAGE"_s)
                f.decimals = 3;
        dbf::Table::create(files::toPath(old + u"/Person_p.dbf"_s), fields);
        writeRow(old, u"Person_p"_s, {{u"P_I_B"_s, u"Коваленко"_s}, {u"STAGE"_s, 12.125}});
    } else if (c.fault == StopCase::ManyNotes) {
        // Last quarter's officials with notes of 30 MB, which the report's table cannot take
        // beside the notes of its own.
        for (int i = 0; i < 10; ++i)
            writeRow(old, u"Person_p"_s, {{u"P_I_B"_s, u"Коваленко"_s}, {u"OPYS"_s, note3mb}});
    } else if (c.fault == StopCase::NoMemoFile) {
        // The earlier manager's table without its memo file.
        ASSERT_TRUE(QFile::rename(old + u"/Ker_ip.dbt"_s, old + u"/Ker_ip.dbt.aside"_s));
    } else if (c.fault == StopCase::CutTable) {
        // The table cut inside the manager's record.
        support::writeFile(old + u"/Ker_ip.dbf"_s, table.left(table.size() - 2));
    }

    QList<bool> ticks;
    for (int i = 0; i < window->lineCount(); ++i)
        ticks << window->isTicked(i);
    const QJsonArray persons0 = support::dbfreadRows(work + u"/Person_p.dbf"_s);
    const QJsonArray managers0 = support::dbfreadRows(work + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(persons0.size(), 1);
    const QMap<QString, QByteArray> files0 = support::bytesUnder(work);
    msg::Recorder rec;
    {
        std::optional<support::ImmutableFile> locked;
        if (!c.locked.isEmpty()) {
            locked.emplace(work + u'/' + c.locked);
            if (!locked->holds())
                GTEST_SKIP() << "no immutable attribute here";
        }
        carryOver(old);
    }

    // Not an assertion: what the carry-over left is looked at all the same.
    EXPECT_EQ(rec.texts().size(), 2) << rec.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(rec.texts().value(1).toStdString(),
              (u"Звіт попереднього періоду не завантажено, звіт залишено без змін.\n"_s
               + QString(c.message).replace(u"%1"_s, old).replace(u"%2"_s, work))
                  .toStdString());
    EXPECT_EQ(rec.requests.value(1).kind, msg::Kind::Error);
    EXPECT_EQ(support::dbfreadRows(work + u"/Person_p.dbf"_s), persons0);
    EXPECT_EQ(support::dbfreadRows(work + u"/Ker_ip.dbf"_s), managers0);
    // Every file of the folder byte for byte, the contents row and the title page included.
    EXPECT_EQ(support::bytesUnder(work), files0);
    QList<bool> after;
    for (int i = 0; i < window->lineCount(); ++i)
        after << window->isTicked(i);
    EXPECT_EQ(after, ticks);
    EXPECT_EQ(note->toPlainText(), u"Теперешня нотатка"_s);
    EXPECT_EQ(dmQuarter().adodsZmist->value(u"prim"_s).toString(), u"Теперешня нотатка"_s);
    EXPECT_EQ(dmQuarter().ds(u"adodsPerson_p"_s)->value(u"P_I_B"_s).toString(), u"Петренко"_s);
    EXPECT_EQ(dmQuarter().ds(u"adodsKer_ip"_s)->value(u"OPYS"_s).toString(), u"Керуючий Петров"_s);
    // No stage is left in the folder.
    EXPECT_EQ(QDir(work).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});

    // Mended, the same earlier report comes over whole.
    if (c.early()) {
        dbf::Table::create(files::toPath(old + u"/Person_p.dbf"_s),
                           dbf::Table::readFields(files::toPath(work + u"/Person_p.dbf"_s)));
        writeRow(old, u"Person_p"_s, {{u"P_I_B"_s, u"Коваленко"_s}, {u"STAGE"_s, 4}});
    } else if (c.fault == StopCase::NoMemoFile) {
        ASSERT_TRUE(QFile::rename(old + u"/Ker_ip.dbt.aside"_s, old + u"/Ker_ip.dbt"_s));
    } else if (c.fault == StopCase::CutTable) {
        support::writeFile(old + u"/Ker_ip.dbf"_s, table);
    }
    rec.requests.clear();
    carryOver(old);
    EXPECT_EQ(rec.texts(), QStringList{AskLoss});
    EXPECT_TRUE(window->isTicked(3));
    const QJsonArray persons1 = support::dbfreadRows(work + u"/Person_p.dbf"_s);
    ASSERT_FALSE(persons1.isEmpty());
    EXPECT_EQ(persons1.last().toObject()[u"P_I_B"_s].toString(), u"Коваленко"_s);
}

const StopCase kStopCases[] = {
    {"EarlyItem", StopCase::Figure,
     u"Розділ \"3. Інформація про посадових осіб емітента\": Таблиця \"Person_p\", рядок 1: Число 12.125 не вміщується "
     u"в поле STAGE без округлення (знаків після коми не більше 2)"_s},
    // The report's own table is named, not the stage the carry-over writes into.
    {"ManyNotes", StopCase::ManyNotes,
     u"Розділ \"3. Інформація про посадових осіб емітента\": Таблиця \"Person_p\", рядок 11: Файл приміток (.dbt) "
     u"таблиці \"%2/Person_p.dbf\" перевищив би 32 МБ: стільки приміток звіт не має"_s},
    {"LateItem", StopCase::NoMemoFile,
     u"Розділ \"14. Інформація про керуючого іпотекою\": Не знайдено файл \"%1/Ker_ip.dbt\": таблицю не перенесено"_s},
    // The user's file is named, not the copy made of it for the check.
    {"CutTable", StopCase::CutTable,
     u"Розділ \"14. Інформація про керуючого іпотекою\": Пошкоджено таблицю \"%1/Ker_ip.dbf\": файл закінчується "
     u"посеред запису 1; прочитано 0 цілих записів"_s},
    // Every item came over; the managers' table went in before the officials' could not.
    {"ATableThatCannotBeReplaced", StopCase::Locked,
     u"Не вдалося записати файл \"%2/Person_p.dbf\": Немає доступу до файлу"_s, u"Person_p.dbf"_s},
};

INSTANTIATE_TEST_SUITE_P(Stops, QFromOldZvitWhole, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.what); });

struct OtherIssuerCase {
    const char* name;
    msg::Answer answer;
    bool loaded;
    bool xmlOnly = false; // the earlier report kept only as its Report.xml
};

class QFromOldZvitOtherIssuer : public QFromOldZvitTest, public ::testing::WithParamInterface<OtherIssuerCase> {};

TEST_P(QFromOldZvitOtherIssuer, AsksItsQuestionBeforeAnythingIsCopied)
{
    buildWithKer_ip();
    const QString tables = earlierFolder(u"other"_s, {.code = u"87654321"_s});
    const QString old = GetParam().xmlOnly ? xmlOnlyFolder(u"xmlonly"_s, tables, u"87654321"_s) : tables;
    const QMap<QString, QByteArray> chosen = qtitlisttest::bytesUnder(old);
    const QMap<QString, QByteArray> workBefore = qtitlisttest::bytesUnder(work);
    msg::Recorder rec;
    rec.answers = {msg::Answer::Yes, GetParam().answer};
    carryOver(old);

    const QString question =
        u"У вказаній директорії знаходиться звіт іншого підприємства (код за ЄДРПОУ 87654321). Завантажити ці дані?"_s;
    ASSERT_EQ(rec.texts(), (QStringList{AskLoss, question}));
    EXPECT_EQ(rec.requests[1].kind, msg::Kind::Confirm);
    EXPECT_EQ(rec.requests[1].buttons, msg::Buttons::YesCancel);
    EXPECT_EQ(window->isTicked(21), GetParam().loaded);
    EXPECT_EQ(workMemo(), GetParam().loaded ? OldMemo : u"(no row)"_s);
    // (The Report.xml here holds no contents table, so no note.)
    if (!GetParam().xmlOnly)
        EXPECT_EQ(dmQuarter().adodsZmist->value(u"prim"_s).toString().trimmed().isEmpty(), !GetParam().loaded);
    EXPECT_EQ(qtitlisttest::bytesUnder(old), chosen);
    if (!GetParam().loaded)
        EXPECT_EQ(qtitlisttest::bytesUnder(work), workBefore);
    EXPECT_TRUE(QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, QFromOldZvitOtherIssuer,
                         ::testing::Values(OtherIssuerCase{"Yes", msg::Answer::Yes, true},
                                           OtherIssuerCase{"Cancel", msg::Answer::Cancel, false},
                                           OtherIssuerCase{"XmlOnlyYes", msg::Answer::Yes, true, true},
                                           OtherIssuerCase{"XmlOnlyCancel", msg::Answer::Cancel, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QFromOldZvitTest, AnEarlierReportKeptOnlyAsXmlCarriesOverWhatItsFolderWould)
{
    buildWithKer_ip();
    const QString tables = earlierFolder(u"tables"_s);
    const QString xmlOnly = xmlOnlyFolder(u"xmlonly"_s, tables);
    ASSERT_EQ(QDir(xmlOnly).entryList(QDir::Files), QStringList{u"Report.xml"_s});
    msg::Recorder rec;
    carryOver(xmlOnly);

    EXPECT_EQ(rec.texts(), QStringList{AskLoss});
    EXPECT_TRUE(window->isTicked(21));
    EXPECT_EQ(workMemo(), OldMemo);
    // Rebuilt in a copy of the run's own, removed after the run; the work folder gets no `temp`.
    const QString copy = Selection::instance().OldWorkDir;
    EXPECT_TRUE(copy.startsWith(earlierCopies())) << copy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(work + u"/temp"_s));
    EXPECT_EQ(QDir(xmlOnly).entryList(QDir::Files), QStringList{u"Report.xml"_s}); // left as it was

    // The same data as a carry-over from the tables themselves.
    // (The XML holds no key in its section rows: the save stamps the report's own.)
    const auto withoutKey = [](QJsonArray rows) {
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            QJsonObject row = it->toObject();
            for (const char* key : {"E_EDRPOU", "ZVIT_GOD", "ZVIT_KV"})
                row.remove(QLatin1String(key));
            *it = row;
        }
        return rows;
    };
    const QJsonArray fromXml = withoutKey(support::dbfreadRows(work + u"/Ker_ip.dbf"_s));
    carryOver(tables);
    EXPECT_EQ(withoutKey(support::dbfreadRows(work + u"/Ker_ip.dbf"_s)), fromXml);
}

TEST_F(QFromOldZvitTest, RowsOfAnXmlOnlyReportComeWithoutAKeyAndAreSavedWithTheReportsKey)
{
    buildWithKer_ip();
    const QString xmlOnly = xmlOnlyFolder(u"xmlonly"_s, earlierFolder(u"tables"_s));
    carryOverAndSave(xmlOnly);
}

TEST_F(QFromOldZvitTest, ATitleWithoutThePlacementFlagsStopsBeforeAnySection)
{
    buildWithKer_ip();
    const QString old = earlierFolder(u"old"_s);
    ASSERT_TRUE(QFile::remove(old + u"/Titlist.dbf"_s));
    const ProcessResult made = run(u"/usr/bin/python3"_s,
                                   {u"-c"_s, uR"py(
import sys, dbf
t = dbf.Table(sys.argv[1], 'E_EDRPOU C(10); ZVIT_GOD N(4,0); ZVIT_KV N(1,0); E_OZN N(1,0)', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append(('12345678', 2024, 1, 0))
t.close()
)py"_s,
                                    old + u"/Titlist.dbf"_s});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    msg::Recorder rec;
    carryOver(old);
    ASSERT_EQ(rec.requests.size(), 2) << rec.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(rec.requests.value(1).kind, msg::Kind::Error);
    EXPECT_TRUE(rec.requests[1].text.contains(u"Rozm_op"_s, Qt::CaseInsensitive)) << rec.requests[1].text.toStdString();
    EXPECT_FALSE(window->isTicked(21));
    EXPECT_EQ(workMemo(), u"(no row)"_s);
    EXPECT_TRUE(dmQuarter().adodsZmist->value(u"prim"_s).toString().trimmed().isEmpty());
}

TEST_F(QFromOldZvitTest, AFolderWithTablesAndReportXmlIsReadFromItsTables)
{
    buildWithKer_ip();
    const QString old = earlierFolder(u"old"_s);
    const QString other = earlierFolder(u"other"_s, {.memo = u"Дані лише з XML"_s});
    ASSERT_TRUE(QFile::copy(xmlOnlyFolder(u"xml"_s, other) + u"/Report.xml"_s, old + u"/report.xml"_s));
    msg::Recorder rec;
    carryOver(old);
    EXPECT_EQ(Selection::instance().OldWorkDir, old);
    EXPECT_EQ(workMemo(), OldMemo);
    EXPECT_FALSE(QFileInfo::exists(work + u"/temp"_s));
}

TEST_F(QFromOldZvitTest, AFolderWithoutAReportIsRefusedWithItsMessage)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> strip;
        QString message;
        msg::Kind kind = msg::Kind::Warning;
        msg::Buttons buttons = msg::Buttons::Yes;
    };
    const Case cases[] = {
        {"nothing", [](const QString& d) { Folders::RemoveAllFiles(d, true); },
         u"У вказаній директорії немає файлу TITLIST.DBF або Report.xml. Завантажити цей звіт неможливо"_s},
        {"no zmist.dbf", [](const QString& d) { QFile::remove(d + u"/Zmist.dbf"_s); },
         u"У вказаній директорії немає файлу ZMIST.DBF. Завантажити цей звіт неможливо"_s},
        {"no zmist.dbt", [](const QString& d) { QFile::remove(d + u"/Zmist.dbt"_s); },
         u"У вказаній директорії немає файлу ZMIST.DBT. Завантажити цей звіт неможливо"_s},
        {"empty title",
         [](const QString& d) {
             Folders::myCopyFile(u"Titlist.dbf"_s, Folders::GetTemplatesPath(u"Quarter/854"_s), d, true);
         },
         u"Файл Titlist.dbf не містить даних."_s, msg::Kind::Information, msg::Buttons::Ok},
    };
    buildWithKer_ip();
    for (const Case& c : cases) {
        const QString old = earlierFolder(QString::fromLatin1(c.name).replace(u' ', u'_'));
        c.strip(old);
        msg::Recorder rec;
        carryOver(old);
        ASSERT_EQ(rec.texts(), (QStringList{AskLoss, c.message})) << c.name;
        EXPECT_EQ(rec.requests[1].kind, c.kind) << c.name;
        EXPECT_EQ(rec.requests[1].buttons, c.buttons) << c.name;
        EXPECT_FALSE(window->isTicked(21)) << c.name;
        EXPECT_EQ(workMemo(), u"(no row)"_s) << c.name;
    }
}

// An earlier report kept only as XML that cannot go in whole: another issuer's, another schema's,
// one with a value its table refuses after rows that would go in, or one of more memos than the
// memo file takes.
struct RefusedConversion {
    const char* what;
    QString from; // replaced in the Report.xml by `to`
    QString to;
    QString warning; // empty: the error naming `element`
    QString element;
    QString section{}; // the contents line named beside the element by the carry-over
    QString reason{};  // how the error's reason begins
};

const QString BadExtparts = u"<z:extparts><z:row NN=\"1\"/><z:row NN=\"x2\"/></z:extparts></z:root>"_s;

// The manager's rows followed by as many one-letter memos as the reader takes.
QString ManyMemos()
{
    QString rows;
    for (int i = 0; i < 99000; ++i)
        rows += u"<z:row OPYS=\"x\"/>"_s;
    return rows + u"</z:DTSKER_IP>"_s;
}

const RefusedConversion RefusedConversions[] = {
    {"another issuer", u"D_EDRPOU=\"12345678\""_s, u"D_EDRPOU=\"87654321\""_s, OtherIssuerText(), {}},
    {"another schema", u"/Schem/QwartEmEs\""_s, u"/Schem/YearEmEs\""_s, WrongSchemaText(), {}},
    {"a value refused part way", u"</z:root>"_s, BadExtparts, {}, u"z:extparts"_s},
    {"more memos than a memo file takes",
     u"</z:DTSKER_IP>"_s,
     ManyMemos(),
     {},
     u"z:DTSKER_IP"_s,
     u"14. Інформація про керуючого іпотекою"_s,
     u"Таблиця \"KER_IP\", рядок 65536: Файл приміток (.dbt) таблиці \"Ker_ip.dbf\" перевищив би 32 МБ"_s},
};

// `file`: the file refused; `inContents`: the carry-over of the contents window, which names the
// section beside the element. The private copies are never named.
void expectRefusal(const RefusedConversion& c, const QString& file, const msg::Recorder& rec, int at,
                   bool inContents = false)
{
    ASSERT_GT(rec.requests.size(), at) << c.what;
    const msg::MessageRequest& shown = rec.requests[at];
    if (!c.warning.isEmpty()) {
        EXPECT_EQ(shown.kind, msg::Kind::Warning) << c.what;
        EXPECT_EQ(shown.text, c.warning) << c.what;
        return;
    }
    EXPECT_EQ(shown.kind, msg::Kind::Error) << c.what;
    const QString element =
        inContents && !c.section.isEmpty() ? c.element + u" (розділ \""_s + c.section + u"\")"_s : c.element;
    EXPECT_TRUE(shown.text.startsWith(u"Не вдалося завантажити звіт з файлу \""_s + file + u"\": елемент "_s + element
                                      + u": "_s + c.reason))
        << c.what << ": " << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith(u"\nТаблиці звіту залишено без змін."_s)) << c.what;
    EXPECT_FALSE(shown.text.contains(earlierCopies())) << c.what;
    EXPECT_FALSE(shown.text.contains(u".vzstage"_s)) << c.what;
}

TEST_F(QFromOldZvitTest, AConversionThatCannotGoInWholeLeavesTheFolderExactlyAsItWas)
{
    const QString tables = earlierFolder(u"tables"_s);
    for (const RefusedConversion& c : RefusedConversions) {
        const QString name = QString::fromLatin1(c.what).replace(u' ', u'_');
        const QString xmlOnly = xmlOnlyFolder(u"x_"_s + name, tables);
        qtitlisttest::editReportXml(xmlOnly, c.from, c.to);
        const QString conv = folder(u"c_"_s + name);
        qtitlisttest::layQuarterTemplates(conv);
        ASSERT_TRUE(QFile::copy(xmlOnly + u"/Report.xml"_s, conv + u"/Report.xml"_s));
        const QMap<QString, QByteArray> before = qtitlisttest::bytesUnder(conv);

        msg::Recorder rec;
        if (c.warning.isEmpty()) {
            // Raised for the window that runs the carry-over to show.
            try {
                QFromOldZvit::LoadOldQZvitFromXML(conv);
                ADD_FAILURE() << c.what << ": nothing raised";
            } catch (const PlatformError& e) {
                msg::MessageRequest raised;
                raised.kind = msg::Kind::Error;
                raised.text = e.message();
                rec.requests << raised;
            }
        } else {
            EXPECT_FALSE(QFromOldZvit::LoadOldQZvitFromXML(conv)) << c.what;
        }
        EXPECT_EQ(rec.requests.size(), 1) << c.what << ": " << rec.texts().join(u" | "_s).toStdString();
        expectRefusal(c, conv + u"/Report.xml"_s, rec, 0);
        EXPECT_EQ(qtitlisttest::bytesUnder(conv), before) << c.what;
    }
}

TEST_F(QFromOldZvitTest, ARefusedXmlOnlyReportStopsTheCarryOverBeforeAnySection)
{
    buildWithKer_ip();
    // The list names the manager's line by its window, as the contents building lays it.
    window->clbZmist->item(21)->setText(QuarterForms[21]->windowTitle());
    const QString tables = earlierFolder(u"tables"_s);
    for (const RefusedConversion& c : RefusedConversions) {
        // This route asks about another issuer's report instead (below).
        if (c.warning == OtherIssuerText())
            continue;
        const QString xmlOnly = xmlOnlyFolder(QString::fromLatin1(c.what).replace(u' ', u'_'), tables);
        qtitlisttest::editReportXml(xmlOnly, c.from, c.to);
        msg::Recorder rec;
        carryOver(xmlOnly);
        EXPECT_EQ(rec.requests.size(), 2) << c.what << ": " << rec.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(rec.texts().value(0), AskLoss) << c.what;
        expectRefusal(c, xmlOnly + u"/Report.xml"_s, rec, 1, true);
        EXPECT_FALSE(window->isTicked(21)) << c.what;
        EXPECT_EQ(workMemo(), u"(no row)"_s) << c.what;
    }
}

// However the carry-over from a report kept only as its Report.xml ends, a file the user keeps in
// the work folder's `temp` stays, the work folder gets nothing new (and nothing at all when nothing
// came over), and no rebuilt copy is left in the program's temporary folder.
TEST_F(QFromOldZvitTest, EveryWayOutOfAnXmlOnlyReportLeavesTheUsersTempAndNoCopyBehind)
{
    struct Case {
        const char* what;
        QString code = Code;
        QString from{}; // replaced in the Report.xml by `to`
        QString to{};
        QStringList tables{u"Titlist"_s, u"Ker_ip"_s};
        msg::Answer question = msg::Answer::Yes; // the answer to another issuer's question
        bool carried = false;
    };
    const Case cases[] = {
        {.what = "carried over", .carried = true},
        {.what = "another issuer declined", .code = u"87654321"_s, .question = msg::Answer::Cancel},
        {.what = "another schema", .from = RefusedConversions[1].from, .to = RefusedConversions[1].to},
        {.what = "a value refused part way", .from = RefusedConversions[2].from, .to = RefusedConversions[2].to},
        {.what = "a title without rows", .tables = {u"Ker_ip"_s}},
    };
    buildWithKer_ip();
    const QString tables = earlierFolder(u"tables"_s);
    const QString temp = work + u"/temp"_s;
    support::writeFile(temp + u"/notes.txt"_s, "keep");
    const auto copies = [] {
        return QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(copies().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString xmlOnly =
            xmlOnlyFolder(QString::fromLatin1(c.what).replace(u' ', u'_'), tables, c.code, c.tables);
        if (!c.from.isEmpty())
            qtitlisttest::editReportXml(xmlOnly, c.from, c.to);
        const QMap<QString, QByteArray> before = qtitlisttest::bytesUnder(work);
        msg::Recorder rec;
        rec.answers = {msg::Answer::Yes, c.question};
        carryOver(xmlOnly);
        if (c.carried)
            EXPECT_EQ(workMemo(), OldMemo) << rec.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(qtitlisttest::bytesUnder(temp).value(u"notes.txt"_s), QByteArray("keep"));
        EXPECT_EQ(qtitlisttest::bytesUnder(temp).keys(), QStringList{u"notes.txt"_s});
        if (c.carried)
            EXPECT_EQ(qtitlisttest::bytesUnder(work).keys(), before.keys());
        else
            EXPECT_EQ(qtitlisttest::bytesUnder(work), before);
        EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
        EXPECT_EQ(QDir(xmlOnly).entryList(QDir::Files), QStringList{u"Report.xml"_s});
    }
}

TEST_F(QFromOldZvitTest, AnElementNamedLikeNoTableIsPassedOverWithAWarningAndTheRestIsConverted)
{
    const QString xmlOnly = xmlOnlyFolder(u"xmlonly"_s, earlierFolder(u"tables"_s));
    qtitlisttest::editReportXml(
        xmlOnly, u"<z:DTSKER_IP"_s,
        u"<z:DTS..><z:row OPYS=\"x\"/></z:DTS..><z:Fin><z:DTS..><z:row A=\"1\"/></z:DTS..></z:Fin>"
        u"<z:DTSKER_IP"_s);
    const QString conv = folder(u"conv"_s);
    qtitlisttest::layQuarterTemplates(conv);
    ASSERT_TRUE(QFile::copy(xmlOnly + u"/Report.xml"_s, conv + u"/Report.xml"_s));

    msg::Recorder rec;
    EXPECT_TRUE(QFromOldZvit::LoadOldQZvitFromXML(conv, Code));
    EXPECT_EQ(rec.texts(), QStringList{SkippedElementsText({u"z:DTS.."_s, u"z:DTS.."_s})});
    const QJsonArray rows = support::dbfreadRows(conv + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), OldMemo);
    EXPECT_EQ(support::dbfreadRows(conv + u"/Titlist.dbf"_s).at(0).toObject()[u"E_EDRPOU"_s].toString(), Code);
}

} // namespace
