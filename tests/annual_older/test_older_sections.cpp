// The sections of the older annual report over a report folder laid from its templates (issuer
// 12345678, 2008): the title page's check by year, stored choices and publication title; the
// holders of 5 per cent (a holder abroad, the totals, the calculation, the earlier layout); the
// links to regulated information (its check and its three-part printout); the contents page.

#include "annual/older/OlderAnnualContents.h"
#include "annual/older/RegisterSections.h"
#include "annual/older/uAOsoblyva.h"
#include "annual/older/uAOwner.h"
#include "annual/older/uARstr_ia.h"
#include "annual/older/uATitlist.h"
#include "annual/older/uAUrosob1.h"
#include "annual/older/uAVykup.h"
#include "annual/older/uAVyp_is.h"
#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/files/Folders.h"
#include "framework/sections/ControlKinds.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/data/DataSetModel.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Shared by the contexts and the rows laid by hand, so that the key of a laid row matches the
// section that reads it.
const QString Code = u"12345678"_s;

// Fixture that gives each test a folder of its own, laid from the templates, with data modules
// pointed at it. open keys a section and reads it, row fills its data sets, and check runs its
// check and returns the lines. The sections stay alive until TearDown, so a test can hold several
// at once and let them print one after another.
class OlderSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, which
        // therefore has to cope with modules that were not created.
        ASSERT_TRUE(user.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        report = user.root.filePath(u"report"_s);
        ASSERT_TRUE(QDir().mkpath(report));
        // Every test starts from the tables of the templates. Those that need an earlier layout
        // lay their own table over them or remove the template's file first.
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/cp"_s, files::toPath(report));
        // A private copy, because one of the tests inserts rows into the reference database and
        // the original must not change under the other tests.
        reference = user.root.filePath(u"Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        // The selection is one object for the whole process. It is reset here and again in
        // TearDown, or a choice made in one test would reach the next.
        Selection::instance().reset();
        Selection::instance().reportType = rtAnnual;
        // The sections report into this member through a global pointer, which TearDown has to
        // clear before the member is gone.
        setFWrongs(&wrongs);
        // Created before the first call of dmAnnual(), which the next lines use to point the
        // modules at this test's folder and reference copy.
        modules = std::make_unique<DataModules>();
        dmAnnual().openReportFolder(files::toPath(report));
        dmAnnual().pointReference(files::toPath(reference));
    }

    void TearDown() override
    {
        // The sections go first, since they were read through the modules and their contexts hold
        // the contents data set. The modules follow, and the process-wide settings are cleared
        // last.
        sections.clear();
        setFWrongs(nullptr);
        modules.reset();
        Selection::instance().reset();
        paths::setProgramFolder(QString());
    }

    // The section keyed and read over the report folder for `year`, as the contents building does it.
    template <class S>
    S& open(int year = 2008)
    {
        auto* s = new S();
        // The vector owns the section from here on. Later additions may move the pointers but not
        // the sections, so the returned reference stays valid until TearDown.
        sections.emplace_back(s);
        // The context is filled completely before SetContext, and the read comes after that,
        // because what is read depends on the issuer, the year and the folder given here.
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        c->edrpou = Code;
        c->year = year;
        c->workDir = report;
        c->errors = &sink;
        // The contents table, in which a save marks the section as present; the mortgage
        // certificates below check such a mark.
        c->contents = dmAnnual().adodsZmist;
        s->SetContext(c);
        s->ReadFromTable();
        return *s;
    }

    // The check's block in the error list and whether it passed.
    template <class S>
    std::pair<bool, QStringList> check(S& s)
    {
        wrongs.beginCheck();
        const bool ok = s.Check();
        return {ok, wrongs.lines()};
    }

    // Adds one record from field names and values. The fields not named stay unset, which the
    // tests use to provoke the messages about empty fields.
    static void row(data::DataSet& ds, const QList<std::pair<QString, QVariant>>& values)
    {
        ds.append();
        for (const auto& [f, v] : values)
            ds.setValue(f, v);
        ds.post();
    }

    // Members are destroyed in reverse order, so the owner of the private folder, declared first,
    // goes after everything that works inside it.
    support::PrivateUser user;
    QString report, reference;
    TfWrongs wrongs;
    ErrorSink sink;
    std::unique_ptr<DataModules> modules;
    // Declared after the modules, so even without TearDown the sections would be destroyed before
    // them.
    std::vector<std::unique_ptr<tBaseForm>> sections;
};

TEST_F(OlderSection, TheTitlePageAsksTheMailAddressOnlyAfter2008)
{
    // The two years differ in one message. Comparing its presence with year == 2009 tests both
    // directions with one line: absent for 2008, present for 2009. The legal form of the issuer is
    // asked for in both.
    for (const int year : {2008, 2009}) {
        TfATitlist& t = open<TfATitlist>(year);
        const auto [ok, lines] = check(t);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), u"Титульний аркуш:"_s); // no empty line before it
        EXPECT_EQ(lines.contains(u"   Не заповнене поле \"Електронна поштова адреса емітента\""_s), year == 2009)
            << year;
        EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Організаційно-правова форма емітента\""_s));
    }
}

TEST_F(OlderSection, TheTitlePageStoresTheStatementTypeAndPlacementsAndTellsAPrivatePlacementOnly)
{
    Selection& s = Selection::instance();
    s.aE_OZN = 2; // micro enterprise
    s.aRozm_io = true;
    TfATitlist& t = open<TfATitlist>();
    data::DataSet& ds = t.dataSet();
    row(ds, {{u"E_NAME"_s, u"ПрАТ {Тест}"_s}, {u"ROZM_PRI"_s, 1}});
    // True with ROZM_PRI set to 1 and no other placement in the row. The end of the test sets
    // ROZM_PUB as well, after which the placement is no longer private only.
    EXPECT_TRUE(t.IsPrivatePlacementOnly());
    const QString target = user.root.filePath(u"target"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(t.WriteToTable(report, target), 1);
    const QJsonObject saved = support::dbfreadRows(target + u"/Titlist.dbf"_s).at(0).toObject();
    // The statement type is stored one higher than in the selection, 2 becoming 3. The flags are
    // stored as 1 for yes and 2 for no: ROZM_IO comes from the selection, ROZM_PRI from the row,
    // and those that neither names become 2.
    EXPECT_EQ(saved.value(u"E_OZN"_s).toString(), u"3"_s);
    EXPECT_EQ(saved.value(u"ROZM_IO"_s).toString(), u"1"_s);
    EXPECT_EQ(saved.value(u"ROZM_IS"_s).toString(), u"2"_s);
    EXPECT_EQ(saved.value(u"ROZM_OMP"_s).toString(), u"2"_s);
    EXPECT_EQ(saved.value(u"E_BANK"_s).toString(), u"2"_s);
    EXPECT_EQ(saved.value(u"ROZM_PRI"_s).toString(), u"1"_s);
    // The publication title of an issuer with only a private placement, its name escaped.
    const QString pub = t.PrintPublicationFile().join(u"\r\n"_s);
    EXPECT_TRUE(pub.contains(u"РІЧНА ІНФОРМАЦІЯ за 2008 рік"_s)) << pub.toStdString();
    // The letters pass through the escaping unchanged and just the braces differ, so the plain
    // word can be joined to the escaped rest.
    EXPECT_TRUE(pub.contains(u"ПрАТ "_s + TextToRtf(u"{Тест}"_s)));
    EXPECT_FALSE(pub.contains(u"{Тест}"_s));
    ds.edit();
    ds.setValue(u"ROZM_PUB"_s, 1);
    ds.post();
    EXPECT_FALSE(t.IsPrivatePlacementOnly());
}

TEST_F(OlderSection, AHolderAbroadNeedsNoRegionAndBothEmptyTablesAreFound)
{
    TfAOwner& o = open<TfAOwner>();
    {
        const auto [ok, lines] = check(o);
        EXPECT_FALSE(ok);
        EXPECT_EQ(lines.first().left(9), u"8. Інформ"_s);
        EXPECT_TRUE(lines.contains(u"   Інформація не заповнена"_s));
        // The lines ending in (усього) speak of the totals, which are empty until they are
        // calculated. The text is compared exactly, including its double space.
        EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Кількість привілейованих  іменних акцій\" (усього)"_s));
        EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Кількість акцій (штук)\" (усього)"_s));
    }
    // A holding with all that a holder abroad needs. It has no region and no postal code, so the
    // country added below decides whether the check passes.
    const QList<std::pair<QString, QVariant>> holding{{u"O_NAME"_s, u"Холдинг"_s}, {u"O_EDRPOU"_s, u"87654321"_s},
                                                      {u"O_ADRES"_s, u"Відень"_s},  {u"O_STREET"_s, u"Ring 1"_s},
                                                      {u"O_SHARES"_s, 10},          {u"O_SHARE"_s, 5.5},
                                                      {u"O_PI"_s, 10},              {u"O_PRI"_s, 0}};
    for (const auto& [country, needsRegion] : {std::pair{u"Австрія"_s, false}, std::pair{u"УКРАЇНА"_s, true}}) {
        data::DataSet& legal = o.dataSet(0);
        // Removes the holding of the pass before. Otherwise the second pass would check two
        // holders, and the totals would come to 20 shares instead of 10.
        while (!legal.isEmpty()) {
            legal.first();
            legal.deleteRecord();
        }
        auto values = holding;
        values << std::pair{u"O_CONT"_s, QVariant(country)};
        row(legal, values);
        // Fills the totals from the holders. Without it the check would report the empty totals in
        // both passes, and the holder abroad could not pass.
        o.bCalcAllClick();
        const auto [ok, lines] = check(o);
        EXPECT_EQ(lines.contains(u"   Незаповнене поле \"Область\""_s), needsRegion) << country.toStdString();
        EXPECT_EQ(lines.contains(u"   Не заповнене поле \"Поштовий індекс\""_s), needsRegion);
        // The pass abroad must succeed as a whole, which shows that the region and the postal code
        // are the sole things lacking for a holder in Ukraine. The country is also recognised when
        // written in capitals.
        EXPECT_EQ(ok, !needsRegion) << lines.join(u'\n').toStdString();
    }
    data::DataSet& totals = o.dataSet(2);
    // The calculation ran twice and the sum is still 10, so it replaces the earlier totals and
    // does not add to them. A sum of nothing is stored as 0 and not left empty.
    EXPECT_EQ(FieldText(totals, u"O_SHARES"_s), u"10"_s);
    EXPECT_EQ(FieldText(totals, u"O_PRI"_s), u"0"_s);
    // The section adds nothing to the print even though it holds a holder and totals.
    EXPECT_TRUE(o.PrintFile().isEmpty());
}

TEST_F(OlderSection, AHoldersRegionIsPickedFromTheKatottgRegionsAndTheGridsTitleTheSharesByTheEdition)
{
    // What changes with the year: the title of the natural persons' name column and that of the
    // ordinary shares. The bar in the expected texts stands for a line break in the grid's header.
    struct Edition {
        int year;
        QString naturalName, ordinary;
    };
    const Edition editions[] = {
        {2008, u"Прізвище, ім'я, по батькові фізичної особи****"_s, u"Кількість за видами акцій|прості іменні"_s},
        {2024, u"Прізвище, ім'я, по батькові (за наявності) фізичної особи****"_s,
         u"Кількість за типами акцій|прості іменні"_s},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.year);
        TfAOwner& o = open<TfAOwner>(e.year);
        data::DataSet& legal = o.dataSet(0);
        while (!legal.isEmpty()) {
            legal.first();
            legal.deleteRecord();
        }
        // Complete except for the region, which the window below has to supply. Without it the
        // check at the end would fail, as a holder in Ukraine needs one.
        row(legal, {{u"O_NAME"_s, u"Холдинг"_s}, {u"O_EDRPOU"_s, u"87654321"_s}, {u"O_CONT"_s, u"Україна"_s},
                    {u"O_POST"_s, u"01001"_s}, {u"O_ADRES"_s, u"Київ"_s}, {u"O_STREET"_s, u"вул. Січова, 1"_s},
                    {u"O_SHARES"_s, 10}, {u"O_SHARE"_s, 5.5}, {u"O_PI"_s, 10}, {u"O_PRI"_s, 0}});
        o.bCalcAllClick();
        // The handler runs later, inside exec, and captures by value. Shared pointers let its copy
        // and the test look at the same results.
        auto offered = std::make_shared<QList<std::pair<QString, QString>>>();
        auto titles = std::make_shared<QStringList>();
        auto moveButtons = std::make_shared<int>(0);
        // Arranged before exec, which does not return until the window closes. The first function
        // picks out this section's window; the second works in it and ends with a click on Button1
        // that lets exec return.
        support::answerModal([&o](QWidget* w) { return w == &o; },
                             [=](QWidget* w) {
                                 auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
                                 auto* model = qobject_cast<data::DataSetModel*>(grid->model());
                                 // The column is found by its field and not by a fixed number, so
                                 // a change in the grid's layout does not make the test type into
                                 // the wrong cell.
                                 const int region = model->columnOfField(u"O_OBL"_s);
                                 *offered = support::dropDown(grid, 0, region);
                                 support::typeCell(grid, 0, region, u"UA32000000000030281"_s);
                                 auto* natural = support::childOf<QTableView>(w, u"DBGrid2"_s);
                                 auto* naturalModel = qobject_cast<data::DataSetModel*>(natural->model());
                                 // Turns the line breaks of a header into bars, so a title can be
                                 // compared with a text written on one line.
                                 const auto title = [](QAbstractItemModel* m, int column) {
                                     return m->headerData(column, Qt::Horizontal).toString().replace(u'\n', u'|');
                                 };
                                 *titles << title(naturalModel, naturalModel->columnOfField(u"O_PIB"_s))
                                         << title(model, model->columnOfField(u"O_PI"_s));
                                 *moveButtons = int(w->findChildren<QToolButton*>(u"btnUp"_s).size()
                                                    + w->findChildren<QToolButton*>(u"btnDown"_s).size());
                                 support::clickButton(w, u"Button1"_s);
                             });
        o.exec();
        // Both forms of the codes, the KATOTTG ones first.
        ASSERT_EQ(offered->size(), 54);
        // Each entry pairs the name shown with the code stored. The 54 entries are 27 regions in
        // two forms, so the same name must appear with its KATOTTG code and with the shorter one.
        EXPECT_TRUE(offered->contains(std::pair{u"Київська"_s, u"UA32000000000030281"_s}));
        EXPECT_TRUE(offered->contains(std::pair{u"Київська"_s, u"32000"_s}));
        // What was entered in the cell has reached the data set as the code and not as the
        // region's name.
        EXPECT_EQ(FieldText(legal, u"O_OBL"_s).trimmed(), u"UA32000000000030281"_s);
        const auto [ok, lines] = check(o);
        EXPECT_TRUE(ok) << lines.join(u'\n').toStdString();
        EXPECT_EQ(*titles, (QStringList{e.naturalName, e.ordinary}));
        // One button up and one down for each of the two grids, the legal and the natural holders.
        EXPECT_EQ(*moveButtons, 4); // beside each grid
    }
}

TEST_F(OlderSection, TheLinksCheckAsksKindAndEventDateOfAllButInterimInformation)
{
    TfAOsoblyva& l = open<TfAOsoblyva>();
    data::DataSet& ds = l.dataSet();
    // Type 1 is interim information. The row has no kind of information, and the check must pass
    // all the same.
    row(ds, {{u"NZP"_s, u"1"_s}, {u"TYPE_INF"_s, u"1"_s}, {u"DT_OPR"_s, QDate(2008, 3, 1)}, {u"URL_ROZ"_s, u"a.ua"_s}});
    {
        const auto [ok, lines] = check(l);
        EXPECT_TRUE(ok) << lines.join(u'\n').toStdString();
        // The heading is in the list although the check passed, so an empty list is no sign of
        // success for this section.
        EXPECT_EQ(lines.first(),
                  u"16. Відомості щодо особливої інформації та інформації про іпотечні цінні папери, що виникла "
                  u"протягом звітного періоду:"_s);
    }
    // This row has a date but no type. Since it is not known to be interim, the kind and the date
    // of the event are asked for along with the type.
    row(ds, {{u"NZP"_s, u"2"_s}, {u"DT_OPR"_s, QDate(2008, 3, 2)}, {u"URL_ROZ"_s, u"b.ua"_s}});
    const auto [ok, lines] = check(l);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Тип інформації\""_s));
    EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Вид особливої або іншої інформації інформації\""_s));
    EXPECT_TRUE(lines.contains(u"   Не заповнене поле \"Дата виникнення події\""_s));
}

TEST_F(OlderSection, TheLinksPrintInterimAddressesAndNumberTheOtherTypesEachFromOne)
{
    TfAOsoblyva& l = open<TfAOsoblyva>();
    data::DataSet& ds = l.dataSet();
    row(ds, {{u"TYPE_INF"_s, u"7"_s}, {u"URL_ROZ"_s, u"nowhere"_s}});
    EXPECT_TRUE(l.PrintFile().isEmpty()); // no known type: nothing, not even the title
    // Laid in the order 2, 1, 3, 2 on purpose: the print has to group the links by type, which an
    // ordered table could not show.
    row(ds, {{u"TYPE_INF"_s, u"2"_s}, {u"URL_ROZ"_s, u"s1"_s}});
    row(ds, {{u"TYPE_INF"_s, u"1"_s}, {u"URL_ROZ"_s, u"{i1}"_s}});
    row(ds, {{u"TYPE_INF"_s, u"3"_s}, {u"URL_ROZ"_s, u"o1"_s}});
    row(ds, {{u"TYPE_INF"_s, u"2"_s}, {u"URL_ROZ"_s, u"s2"_s}});
    const QString text = l.PrintFile().join(QString());
    EXPECT_TRUE(text.startsWith(u"\\pard\\nowidctlpar\\b\\qc\\fs24 VI. Список посилань"_s));
    EXPECT_TRUE(text.contains(u"\\pard\\par "_s + TextToRtf(u"{i1}"_s)));
    EXPECT_FALSE(text.contains(u"{i1}"_s));
    EXPECT_FALSE(text.contains(u"nowhere"_s));
    // A part that is missing gives -1. The chain below then fails, because interim must be above 0
    // and each later part must lie further on.
    const qsizetype interim = text.indexOf(u"1. Проміжна інформація"_s);
    const qsizetype special = text.indexOf(u"2. Особлива інформація"_s);
    const qsizetype other = text.indexOf(u"3. Інша інформація"_s);
    EXPECT_TRUE(interim > 0 && interim < special && special < other);
    // The two links of type 2 are apart in the table but are numbered 1 and 2 in their own part.
    EXPECT_TRUE(text.contains(u" 1\\cell"_s) && text.contains(u" 2\\cell"_s));
    // Searched from the second part's heading on, so the same word further up cannot satisfy it.
    EXPECT_TRUE(text.mid(special).contains(u"особливої"_s));
}

TEST_F(OlderSection, TheContentsPageMarksTheTickedItemsAndEscapesTheNotes)
{
    contents::PageMarks marks{QList<bool>(54, false), u"Немає {даних}"_s, 2008};
    // Item 1 and the last one, since the 54 flags run from 0 to 53; a list that stopped short
    // would lose the second mark.
    marks.ticked[1] = true;
    marks.ticked[53] = true;
    const QString page = older::ContentsPage(marks).join(QString());
    // The page's own text may hold the letter X, for instance in a Roman number. Subtracting the
    // count of a page without ticks leaves the two marks.
    const QString blank = older::ContentsPage({QList<bool>(54, false), QString(), 2008}).join(QString());
    EXPECT_EQ(page.count(u'X') - blank.count(u'X'), 2);
    EXPECT_TRUE(page.contains(TextToRtf(u"Немає {даних}"_s)));
    EXPECT_FALSE(page.contains(u"{даних}"_s));
}

TEST_F(OlderSection, TheBasicDataOfTheOlderLayoutIsReadIntoTheCacheAndTheSaveLeavesOnlyTheNewTable)
{
    // A work folder of the older layout: the basic data in Urosob, the governing bodies in Org_upr.
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    // Lays one table with one record. The values follow the order of the fields, the key first.
    // The table is closed before the section opens, so the record is on disk and the file is free.
    const auto lay = [this](const QString& name, const QList<dbf::FieldDef>& fields, const QVariantList& values) {
        const files::Path file = files::toPath(report + u'/' + name + u".dbf"_s);
        dbf::Table::create(file, fields);
        auto t = dbf::Table::open(file, true);
        t.appendRecord(values);
        t.close();
    };
    // OLD_ONLY has no place in the new table. It is there so that the conversion meets a field it
    // cannot carry over and still brings the others across.
    lay(u"Urosob"_s,
        key + QList<dbf::FieldDef>{{u"NUM_GOS"_s, 'C', 50}, {u"STATUT"_s, 'N', 17, 2}, {u"KVED_NM1"_s, 'C', 254},
                                   {u"NAC_BANK"_s, 'C', 254}, {u"OLD_ONLY"_s, 'C', 10}},
        {Code, 2008, u"А01 123456"_s, 1000.5, u"Виробництво цементу"_s, u"АКБ Промбанк"_s, u"x"_s});
    lay(u"Org_upr"_s, key + QList<dbf::FieldDef>{{u"ZMIST"_s, 'M'}}, {Code, 2008, u"Наглядова рада"_s});
    // Tells which of the four files exist, in the order of this list and not of the folder, so two
    // results can be compared directly. The case of the names is ignored.
    const auto present = [this] {
        QStringList names;
        for (const char* t : {"Urosob.dbf", "Org_upr.dbf", "Org_upr.dbt", "Urosob_o.dbf"})
            if (files::existsNoCase(files::toPath(report), QString::fromLatin1(t)))
                names << QString::fromLatin1(t);
        return names;
    };
    const QStringList before = present();
    // Makes sure of the starting point, including the empty Urosob_o that came with the templates.
    // Without this the later comparisons could agree on a folder that was wrong from the start.
    ASSERT_EQ(before, (QStringList{u"Urosob.dbf"_s, u"Org_upr.dbf"_s, u"Org_upr.dbt"_s, u"Urosob_o.dbf"_s}));

    TfAUrosob1& b = open<TfAUrosob1>();
    EXPECT_TRUE(b.Converted());
    data::DataSet& ds = b.dataSet();
    // The two older tables have become one record: the governing bodies are a field of the basic
    // data now, filled from ZMIST of Org_upr.
    ASSERT_EQ(ds.recordCount(), 1);
    ds.first();
    EXPECT_EQ(FieldText(ds, u"NUM_GOS"_s), u"А01 123456"_s);
    EXPECT_EQ(ds.value(u"STATUT"_s).toDouble(), 1000.5);
    EXPECT_EQ(FieldText(ds, u"KVED_NM1"_s), u"Виробництво цементу"_s);
    EXPECT_EQ(FieldText(ds, u"NAC_BANK"_s), u"АКБ Промбанк"_s);
    EXPECT_EQ(FieldText(ds, u"ORG_UPR"_s), u"Наглядова рада"_s);
    // Reading deletes nothing and writes nothing: closing unsaved leaves the folder as it was.
    EXPECT_EQ(present(), before);
    // The new table on disk is still empty, so the converted row exists in the data set alone
    // until it is saved.
    EXPECT_TRUE(support::dbfreadRows(report + u"/Urosob_o.dbf"_s).isEmpty());

    // The save writes the work folder afresh: the new table with the converted row, the older ones gone.
    const QString target = user.root.filePath(u"target"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    {
        // The tables are written to the stage's folders and taken over by commit. The block ends
        // the stage before the folders are examined.
        SaveStage stage(report, target);
        ASSERT_TRUE(WriteSectionTables(sink, b, u"1"_s, Folders::GetTemplatesPath(u"Annual/cp"_s), stage.workDir(),
                                       stage.resultDir()))
            << sink.size();
        stage.commit();
    }
    EXPECT_EQ(present(), QStringList{u"Urosob_o.dbf"_s});
    // The row must be in the work folder as well as in the result. Otherwise the next opening
    // would find neither the older tables, which are gone, nor their content.
    for (const QString& folder : {report, target}) {
        const QJsonArray rows = support::dbfreadRows(folder + u"/Urosob_o.dbf"_s);
        ASSERT_EQ(rows.size(), 1) << folder.toStdString();
        EXPECT_EQ(rows.at(0).toObject().value(u"NUM_GOS"_s).toString(), u"А01 123456"_s);
        EXPECT_EQ(rows.at(0).toObject().value(u"ORG_UPR"_s).toString(), u"Наглядова рада"_s);
    }
    EXPECT_FALSE(files::existsNoCase(files::toPath(target), u"Urosob.dbf"_s));
}

// The mortgage certificates' two sections keyed for 2009 as the older contents keys them, its ticks
// answered by `ticked`, the new format forced or not.
class MortgageCertificates : public OlderSection {
protected:
    // Works like open but takes a finished section and does not read it. Which template belongs to
    // the section depends on the context set here, so the tests call CopyEmptyTableRik after this
    // and ReadFromTable last.
    Section& certificates(Section* s, bool forced, const QStringList& ticked)
    {
        sections.emplace_back(s);
        auto c = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        c->edrpou = Code;
        c->year = 2009;
        c->workDir = report;
        c->errors = &sink;
        c->contents = dmAnnual().adodsZmist;
        c->selection.ForceNewFormat = forced;
        // The list is captured by value because the context outlives the argument, which may be
        // the temporary made for a default.
        c->isTicked = [ticked](const QString& code) { return ticked.contains(code); };
        s->SetContext(c);
        return *s;
    }
    Section& issues(bool forced = false, const QStringList& ticked = {u"VYP_IS"_s})
    {
        return certificates(new TfAVyp_is(), forced, ticked);
    }
    Section& assets(const QStringList& ticked = {u"RSTR_IA"_s})
    {
        return certificates(new Section(TfARstr_ia::record()), false, ticked);
    }
};

TEST_F(MortgageCertificates, AReportOf2009LaysTheOlderIssuesTemplateUnlessTheNewFormatIsForcedAndSavesItsOwnTable)
{
    const QString templates = QStringLiteral(VZ_PROGRAM_DIR "/db/Annual/cp");
    for (const bool forced : {false, true}) {
        // The copies from the templates are removed first, so a file found afterwards was laid by
        // CopyEmptyTableRik. The memo file goes with its table.
        QFile::remove(report + u"/Vyp_is.dbf"_s);
        QFile::remove(report + u"/Vyp_is.dbt"_s);
        Section& s = issues(forced);
        ASSERT_TRUE(s.CopyEmptyTableRik(QString(), report, 1));
        // Compared byte by byte, since both layouts end up under the name Vyp_is.dbf. For 2009 the
        // content must be that of Vyp_is102.dbf, with the new format forced that of Vyp_is.dbf.
        EXPECT_EQ(support::fileBytes(report + u"/Vyp_is.dbf"_s),
                  support::fileBytes(templates + (forced ? u"/Vyp_is.dbf"_s : u"/Vyp_is102.dbf"_s)));
    }
    // The written table reaches the result folder under its own name, and the contents marks it.
    const QString target = user.root.filePath(u"target"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    Section& s = issues();
    ASSERT_TRUE(s.CopyEmptyTableRik(QString(), report, 1));
    s.ReadFromTable();
    row(s.dataSet(), {{u"NZP"_s, u"1"_s}, {u"NS_IS"_s, u"12/1/2009"_s}});
    data::DataSet& zmist = *dmAnnual().adodsZmist;
    // The save marks the section in a record of the contents, so that table must be open and hold
    // one for the issuer; its field INF_36 becomes 1.
    zmist.open();
    row(zmist, {{u"E_EDRPOU"_s, Code}});
    EXPECT_EQ(s.WriteToTable(report, target), 1);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QJsonArray rows = support::dbfreadRows(target + u"/Vyp_is.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"NS_IS"_s].toString(), u"12/1/2009"_s);
    // The name of the older template must not reach the result folder, where the table is looked
    // for as Vyp_is.
    EXPECT_FALSE(files::existsNoCase(files::toPath(target), u"Vyp_is102.dbf"_s));
    EXPECT_EQ(FieldText(zmist, u"INF_36"_s), u"1"_s);
}

TEST_F(MortgageCertificates, BothTickedPrintOneLandscapeSectionClosedOnce)
{
    const QString open = u"\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s;
    struct Case {
        QStringList ticked;
        QString issues, assets; // empty: the section is not ticked
    };
    const QStringList both{u"VYP_IS"_s, u"RSTR_IA"_s};
    // Both sections are told that both are ticked, though they are printed separately: each
    // decides from the ticks whether to open or close the shared landscape section.
    Section& i = issues(false, both);
    i.CopyEmptyTableRik(QString(), report, 1);
    i.ReadFromTable();
    // The amount has more decimals than are printed: 1.234567 appears as 1,2346. The 2 in D_POG_P
    // means that early redemption is not provided for, and is printed as that word.
    row(i.dataSet(), {{u"NZP"_s, u"1"_s}, {u"VYD_IS"_s, u"999"_s}, {u"PER_PLAT"_s, 1.234567}, {u"D_POG_P"_s, u"2"_s}});
    Section& a = assets(both);
    a.CopyEmptyTableRik(QString(), report, 1);
    a.ReadFromTable();
    const QString together = (i.PrintFile() + a.PrintFile()).join(u"\r\n"_s);
    // One opening for two sections means that the second went on in the first one's pages. The
    // pattern below looks for \sect not followed by d, so it counts the section ends without the
    // \sectd that starts a section.
    EXPECT_EQ(together.count(open), 1) << together.toStdString();
    // The issues' head ends the section before, the register closes its own.
    EXPECT_EQ(together.count(QRegularExpression(u"\\\\sect(?!d)"_s)), 2) << together.toStdString();
    EXPECT_TRUE(together.endsWith(u"\\pard\\par\r\n\\sect"_s));
    EXPECT_LT(together.indexOf(u"Інформація про випуски іпотечних сертифікатів"_s),
              together.indexOf(u"Інформація щодо реєстру іпотечних активів"_s));
    EXPECT_TRUE(together.contains(u"за активами: 1,2346\\par за різновидами іпотечних сертифікатів: 0"_s));
    EXPECT_TRUE(together.contains(u"непередбачено"_s));

    // Alone, each opens and closes its own section.
    const QString issuesAlone = issues(false, {u"VYP_IS"_s}).PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(issuesAlone.endsWith(u"\\pard\\par\r\n\\sect "_s));
    // Printed alone, the register has to do what the issues did for it above: end the section
    // before and set the landscape page itself.
    const QStringList assetsAlone = assets({u"RSTR_IA"_s}).PrintFile();
    ASSERT_FALSE(assetsAlone.isEmpty());
    EXPECT_TRUE(assetsAlone.first().startsWith(u"\\sect \\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s));
    EXPECT_EQ(assetsAlone.last(), u"\\sect"_s);
}

// The kinds the window's drop-down offers in 2009: the older classifier's rows 63 to 66, or with the
// new format forced the certificate types of the current one.
TEST_F(MortgageCertificates, The2009KindListIsTheOlderClassifiersRows63To66UnlessTheNewFormatIsForced)
{
    data::SqlConnection& reference = *dmAnnual().adocReference;
    if (!reference.isOpen())
        reference.open();
    // Ids 60 to 68 reach beyond both ends of the expected range, so a list that starts too early
    // or ends too late shows K62 or K67.
    for (int id = 60; id <= 68; ++id)
        reference.database().exec(u"INSERT INTO a_typ_cp (kd, nu, id) VALUES (?, ?, ?)"_s,
                                  {u"K"_s + QString::number(id), u"Вид "_s + QString::number(id), id});
    // The list expected with the new format comes from the reference itself: the codes ending in
    // 0620 or 0621. The ASSERT below keeps an empty list from matching an empty drop-down.
    QStringList certificates;
    for (const auto& [kd, nu] : form::readClassifier(reference, u"total_typ_cp"_s, {u"%0620"_s, u"%0621"_s}))
        certificates << kd.toString().trimmed();
    ASSERT_FALSE(certificates.isEmpty());
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        Section& s = issues(forced);
        s.CopyEmptyTableRik(QString(), report, 1);
        s.ReadFromTable();
        // The drop-down opens in a cell, so the grid needs at least one row.
        if (s.dataSet().isEmpty())
            row(s.dataSet(), {{u"NZP"_s, u"1"_s}});
        auto offered = std::make_shared<QStringList>();
        support::answerModal([&s](QWidget* w) { return w == &s; },
                             [offered](QWidget* w) {
                                 auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
                                 auto* model = qobject_cast<data::DataSetModel*>(grid->model());
                                 int column = 0;
                                 // Walks the columns until the field of this column is VYD_IS. A
                                 // negative field number means that the columns are used up, which
                                 // ends the loop.
                                 while (model->fieldOfColumn(column) >= 0
                                        && model->dataSet()->fieldDefs()[model->fieldOfColumn(column)].name.compare(
                                               u"VYD_IS"_s, Qt::CaseInsensitive)
                                               != 0)
                                     ++column;
                                 // F2 opens the editor of the current cell, so the focus and the
                                 // cell have to be set before the key is pressed.
                                 grid->setFocus();
                                 grid->setCurrentIndex(model->index(0, column));
                                 QTest::keyClick(grid, Qt::Key_F2);
                                 // The editor is a child of the grid's viewport. If it did not
                                 // open, the list stays empty and the comparison after exec fails,
                                 // while the window is still closed in the normal way.
                                 if (auto* box = grid->viewport()->findChild<QComboBox*>(u"cbChoice"_s)) {
                                     for (int i = 0; i < box->count(); ++i)
                                         *offered << box->itemData(i).toString().trimmed();
                                     // Closes the editor as the view expects, through its
                                     // delegate, and discards the choice so that the row is not
                                     // changed.
                                     emit grid->itemDelegateForIndex(grid->currentIndex())
                                         ->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
                                 }
                                 // The view deletes a closed editor later, through the event
                                 // queue. Sending these events now removes the box before the
                                 // button closes the window.
                                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                 support::clickButton(w, u"Button1"_s);
                             });
        s.exec();
        EXPECT_EQ(*offered, forced ? certificates : QStringList({u"K63"_s, u"K64"_s, u"K65"_s, u"K66"_s}));
    }
}

TEST_F(MortgageCertificates, TheChecksTellEachEmptyFieldAndAskWhetherRedemptionHappenedOnlyWhereItWasProvided)
{
    Section& i = issues();
    i.CopyEmptyTableRik(QString(), report, 1);
    i.ReadFromTable();
    auto [ok, lines] = check(i);
    EXPECT_EQ(lines, (QStringList{u"21. Інформація про випуски іпотечних сертифікатів:"_s,
                                  u"   Таблиця не заповнена"_s}));
    // A single filled field leaves 16 to report, which with the heading makes 17 lines. The value
    // 2 says that early redemption was not provided for, so whether it took place is not among
    // them.
    row(i.dataSet(), {{u"D_POG_P"_s, u"2"_s}});
    const QString happened = u"   Не заповнене поле \"Дострокове погашення (відбулось або не відбулось)\""_s;
    std::tie(ok, lines) = check(i);
    EXPECT_FALSE(lines.contains(happened));
    EXPECT_EQ(lines.size(), 1 + 16);
    EXPECT_EQ(lines[1], u"   Не заповнене поле \"Номер за порядком\""_s);
    // The same row is changed to 1, provided for, and the question whether it took place must now
    // appear. Nothing else differs, so the message depends on this field alone.
    i.dataSet().edit();
    i.dataSet().setValue(u"D_POG_P"_s, u"1"_s);
    i.dataSet().post();
    EXPECT_TRUE(check(i).second.contains(happened));

    Section& a = assets();
    a.CopyEmptyTableRik(QString(), report, 1);
    a.ReadFromTable();
    // With just the number filled, ten fields are left to report after the heading.
    row(a.dataSet(), {{u"NZP"_s, u"1"_s}});
    std::tie(ok, lines) = check(a);
    EXPECT_FALSE(ok);
    EXPECT_EQ(lines.first(), u"22. Інформація щодо реєстру іпотечних активів:"_s);
    EXPECT_EQ(lines.size(), 1 + 10);
    EXPECT_EQ(lines[3], u"   Не заповнене поле \"Обсяг в обігу  іпотечних сертифікатів участі\""_s);
}

} // namespace

namespace {

TEST_F(OlderSection, BuyBacksOfTheEarlierLayoutKeepTheirRowsAndPrintTheirActsClosingPartX)
{
    // The earlier layout, without DESCR: brought to the template keeping its row, nothing set aside.
    QFile::remove(report + u"/Vykup.dbf"_s);
    // The earlier layout has no memo field. The memo file of the template is removed with its
    // table, or it would stay beside a table it does not belong to.
    QFile::remove(report + u"/Vykup.dbt"_s);
    {
        const files::Path file = files::toPath(report + u"/Vykup.dbf"_s);
        dbf::Table::create(file, {{u"E_EDRPOU"_s, 'C', 10},
                                  {u"ZVIT_GOD"_s, 'N', 4},
                                  {u"NZP"_s, 'C', 10},
                                  {u"ACTION"_s, 'C', 1},
                                  {u"ORG_AK"_s, 'C', 100}});
        auto t = dbf::Table::open(file, true);
        t.appendRecord({Code, 2008, u"1"_s, u"2"_s, u"Комiсiя {1}"_s});
        t.close();
    }
    TfAVykup& v = open<TfAVykup>();
    data::DataSet& ds = v.dataSet();
    ASSERT_EQ(ds.recordCount(), 1);
    // The new field is there and the old row with it, its braces still as typed. A copy named
    // Vykupo.dbf would show that the old table had been set aside.
    EXPECT_TRUE(ds.findField(u"DESCR"_s).has_value());
    EXPECT_EQ(FieldText(ds, u"ORG_AK"_s), u"Комiсiя {1}"_s);
    EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"Vykupo.dbf"_s));

    // The check: every field of the row, in order, the description last.
    const auto [ok, lines] = check(v);
    EXPECT_FALSE(ok);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), u"12. 5) інформація про викуп (продаж раніше викуплених товариством акцій) власних "
                             u"акцій протягом звітного періоду:"_s);
    EXPECT_EQ(lines[1], u"   Не заповнене поле \"Дата зарахування акцій на рахунок емітента\""_s);
    EXPECT_EQ(lines.last(), u"   Не заповнене поле \"Опис\""_s);

    // The print: a sale, an act of no known kind; part X opened by it alone while none of the
    // securities items before it is ticked; always closed.
    row(ds, {{u"NZP"_s, u"2"_s}, {u"ACTION"_s, u"7"_s}, {u"DESCR"_s, u"Опис {2}"_s}});
    // The section asks through a reference to this list, so assigning to it changes the answers
    // without a new context. The section outlives the list, so it must not print after the test
    // body ends.
    QStringList ticked;
    v.context().isTicked = [&ticked](const QString& item) { return ticked.contains(item); };
    const QString alone = v.PrintFile().join(u'\n');
    // The print begins by ending the section before it, then sets a landscape page of its own,
    // which it closes again at the end.
    EXPECT_TRUE(alone.startsWith(u"\\pard\\sect \\sectd \\lndscpsxn"_s)) << alone.left(80).toStdString();
    EXPECT_TRUE(alone.contains(u"X. Відомості про цінні папери емітента"_s));
    EXPECT_TRUE(alone.contains(u"4. Інформація про викуп"_s));
    EXPECT_TRUE(alone.endsWith(u"\\pard\\par\n\\sect"_s)) << alone.right(40).toStdString();
    // The first row has act 2, a sale. The second has act 7, which is no known kind and must not
    // be printed as a buy-back. The pattern includes the end of the cell because the headings
    // contain the same word.
    EXPECT_TRUE(alone.contains(u"продаж"_s));
    EXPECT_EQ(alone.count(u"викуп\\cell"_s), 0);
    EXPECT_TRUE(alone.contains(TextToRtf(u"Опис {2}"_s)));
    EXPECT_FALSE(alone.contains(u"{2}"_s));
    // With the bonds ticked, an item earlier in part X has already opened it, so its heading is
    // left out here. The closing break stays.
    ticked = {u"OBLIG"_s};
    const QString after = v.PrintFile().join(u'\n');
    EXPECT_FALSE(after.contains(u"X. Відомості про цінні папери емітента"_s));
    EXPECT_TRUE(after.endsWith(u"\\pard\\par\n\\sect"_s)) << after.right(40).toStdString();

    // Saved into its table laid afresh, as the save does, and written into Report.xml.
    const QString target = user.root.filePath(u"target"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    // Replaces the table on disk with the empty template. The two rows are not lost, because they
    // are held in the data set and written from there.
    ASSERT_TRUE(v.CopyEmptyTable(Folders::GetTemplatesPath(u"Annual/cp"_s), report));
    ASSERT_EQ(v.WriteToTable(report, target), 1);
    const QJsonArray saved = support::dbfreadRows(target + u"/Vykup.dbf"_s);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.at(1).toObject()[u"DESCR"_s].toString(), u"Опис {2}"_s);
    xml::Document doc = xml::Document::create(u"z:root"_s);
    v.WriteToXML(doc.documentElement(), true);
    // Both rows are under one z:DTSVYKUP element, also the one whose act is of no known kind.
    EXPECT_EQ(doc.documentElement().firstChild(u"z:DTSVYKUP"_s).children(u"z:row"_s).size(), 2);
}

} // namespace
