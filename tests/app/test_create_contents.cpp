// The contents of a new or reopened quarterly report: section windows by slot and year, templates
// laid into the report folder, the contents list and its enabling, the marks of an earlier
// contents kept, and the consolidated interim report's two entries.

#include "test_create_support.h"

#include "framework/files/Folders.h"
#include "framework/sections/uFakeForm.h"
#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/dbf/DbfTable.h"
#include "platform/data/TableCommand.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQZmist.h"

#include <QJsonDocument>
#include <QListWidget>

#include <set>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;

namespace {

// Indexed by slot number: the window class expected for statement type 0 in 2024. TFakeForm stands
// at the three headings, slots 4, 8 and 24, and slots 32 and 33 share one class. A new slot has to
// go in at its own index, since everything after it is compared by position.
const char* const Classes2024[QuarterLastSlot + 1] = {
    "TfQTitlist854", "TfQUrosob_o72", "TfQLicence", "TfQPerson_p854", "TFakeForm", "TfQZobovyaz",
    "TfQObs_prod", "TfQCvrp", "TFakeForm", "TfQPapery_a", "TfQOblig", "TfQPaper_dr72", "TfQPohid_cp72",
    "TfQStv_uo", "TfQKorp_sec", "TfQDeal_bc", "TfQDeal_wi", "TfQVshqty854", "TfQGar_to", "TfQKonv_cp",
    "TfQZam_upr", "TfQKer_ip", "TfQTrans_ia", "TfQZm_rzis", "TFakeForm", "TfQZam_ia", "TfQRozm_ip",
    "TfQZob_ip", "TfQZminy_ia", "TfQZam_ofu", "TfQGarfin", "TfQZv_son", "TfQFinzvit73", "TfQFinzvit73",
    "TfQAuditq854", "TfQManrep", "TfQRepcons",
};

// The number printed in a caption is not the slot number: slot 4 shows "4.", but slot 8 shows
// "5.", slot 24 shows "17." and slot 32 shows "21.". The tests compare whole strings, so
// punctuation and spacing count too.
const QString Heading4 = u"4. Інформація про господарську та фінансову діяльність емітента:"_s;
const QString Heading8 = u"5. Відомості про цінні папери емітента:"_s;
const QString Heading24 = u"17. Інформація про іпотечне покриття:"_s;
const QString Fin32 =
    u"21. Проміжна фінансова звітність емітента, складена за положеннями (стандартами) бухгалтерського обліку"_s;
const QString Fin33 =
    u"22. Проміжна фінансова звітність емітента, складена за міжнародними стандартами фінансової звітності"_s;

const catalog::Catalog& templateCatalog()
{
    // A function-local static, so the catalog is loaded on the first call only and then shared by
    // the tests that look tables up.
    static const catalog::Catalog c = catalog::load(files::toPath(QStringLiteral(VZ_SOURCE_DIR "/data")));
    return c;
}

QString templateFile(const QString& folder, const QString& file)
{
    return Folders::GetTemplatesPath(folder) + u'/' + file;
}

// Whether the catalog ships this template file (a .dbt only with a table that has memo fields).
bool shipped(const app::QuarterSlotFile& f)
{
    // The part before the first dot is the table name, so "Ker_ip.dbf" and "Ker_ip.dbt" both look
    // up "Ker_ip".
    const QString table = f.file.section(u'.', 0, 0);
    const catalog::TableEntry* t = templateCatalog().find(f.folder, table);
    if (!t)
        return false;
    // A .dbf passes as soon as its table is listed. A .dbt needs a memo field as well, because a
    // table without one has no memo file.
    return !f.file.endsWith(u".dbt"_s, Qt::CaseInsensitive) || t->hasMemo();
}

// Shares one shorthand for building the contents and one for reading back which lines are enabled.
// A test first picks the report folder with useReportFolder and then calls build, which lays the
// tables into that folder.
class QuarterContents : public CreateTest {
protected:
    TfQZmist& build(int op = 2, int io = 2, int is = 2, int fon = 2, int type = 0)
    {
        return app::CreateQuarterZmist(op, io, is, fon, type, false);
    }
    // Collects line indexes into a set, so a test can compare the whole list at once and a failure
    // shows which lines differ.
    static std::set<int> enabledLines(const TfQZmist& z)
    {
        std::set<int> lines;
        for (int i = 0; i < z.lineCount(); ++i)
            if (z.isLineEnabled(i))
                lines.insert(i);
        return lines;
    }
};

// ---- a new report ----

TEST_F(QuarterContents, ANewReportGetsOneWindowPerSlotWithItsCaptionAndKeyAndAnUntickedList)
{
    const QString dir = useReportFolder(u"12345678_2_2024"_s);
    TfQZmist& z = build();

    EXPECT_EQ(fQZmist(), &z);
    EXPECT_EQ(z.Edrpou, Code);
    EXPECT_EQ(z.ZvitGod, 2024);
    EXPECT_EQ(z.ZvitKv, 2);
    EXPECT_TRUE(z.NewSchema);
    EXPECT_FALSE(dmQuarter().IsConsolidated);
    EXPECT_EQ(ZmistLastIndex, 36);
    EXPECT_EQ(FinZvitIndex, 32);
    EXPECT_EQ(FinZvitAltIndex, 33);

    for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
        tBaseForm* w = QuarterForms[slot];
        ASSERT_NE(w, nullptr) << slot;
        EXPECT_EQ(classOf(w), QString::fromLatin1(Classes2024[slot])) << slot;
        // A heading slot still gets a window, so no slot up to the last is null, but it is an
        // empty form without the report's key: no issuer code, year 0, quarter 0 and no target
        // folder.
        const bool heading = slot == 4 || slot == 8 || slot == 24;
        EXPECT_EQ(w->IsEmptyForm(), heading) << slot;
        EXPECT_EQ(w->Edrpou, heading ? QString() : Code) << slot;
        EXPECT_EQ(w->ZvitGod, heading ? 0 : 2024) << slot;
        EXPECT_EQ(w->ZvitKv, heading ? 0 : 2) << slot;
        EXPECT_EQ(w->TargetDir, heading ? QString() : dir) << slot;
    }
    // The last slot is 36. The array has an element beyond it, which the building must leave null.
    EXPECT_EQ(QuarterForms[37], nullptr);
    // Both statement slots use the same class, but each must have a window of its own, or the two
    // sets of statements would share one form.
    EXPECT_NE(QuarterForms[32], QuarterForms[33]);

    ASSERT_EQ(z.lineCount(), 37);
    // A sample of the 37 captions, each checked in the list and as the window title. The doubled
    // space after "1." and the trailing spaces are part of the expected text.
    const std::pair<int, QString> lines[] = {
        {0, u"Титульний аркуш"_s},
        {1, u"1.  Основні відомості про емітента "_s},
        {4, Heading4},
        {8, Heading8},
        {19, u"12. Інформація про конвертацію цінних паперів "_s},
        {21, u"14. Інформація про керуючого іпотекою"_s},
        {24, Heading24},
        {32, Fin32},
        {33, Fin33},
        {36, u"25. Твердження щодо проміжної інформації"_s},
    };
    for (const auto& [line, text] : lines) {
        EXPECT_EQ(z.clbZmist->item(line)->text(), text) << line;
        EXPECT_EQ(QuarterForms[line]->windowTitle(), text) << line;
    }
    // Building ticks nothing, not even the title page. Ticks appear only after CheckQuarterZmist
    // has run.
    for (int i = 0; i < z.lineCount(); ++i)
        EXPECT_FALSE(z.isTicked(i)) << i;
}

TEST_F(QuarterContents, ANewReportFolderHoldsTheTitleContentsAttachmentsAndEveryShippedTemplateOfItsSlots)
{
    for (int type : {0, 1, 3, 4}) {
        // Each type gets a folder of its own, so a file laid down in one pass cannot satisfy the
        // checks of the next.
        const QString dir = useReportFolder(u"type%1/12345678_2_2024"_s.arg(type));
        build(2, 2, 2, 2, type);

        for (const QString& file : {u"Titlist.dbf"_s, u"Zmist.dbf"_s, u"Zmist.dbt"_s, u"Extparts.dbf"_s,
                                    u"Extparts.dbt"_s})
            EXPECT_TRUE(holds(dir, file)) << type << " " << file.toStdString();
        // ZmistO is the copy of an earlier contents table, and a fresh folder has none to copy.
        EXPECT_FALSE(holds(dir, u"ZmistO.dbf"_s)) << type;
        // The title table of the current edition.
        EXPECT_EQ(fileBytes(dir + u"/Titlist.dbf"_s), fileBytes(templateFile(u"Quarter/854"_s, u"Titlist.dbf"_s)));
        // The Ker_ip pair is asked for outright, because the loop below skips files the catalog
        // does not list and could pass over it silently.
        EXPECT_TRUE(holds(dir, u"Ker_ip.dbf"_s)) << type;
        EXPECT_TRUE(holds(dir, u"Ker_ip.dbt"_s)) << type;

        int shippedFiles = 0;
        for (int slot = 0; slot <= QuarterLastSlot; ++slot) {
            for (const app::QuarterSlotFile& f : app::QuarterSlotOf(slot, 2024, type).templates) {
                // A slot may name a file the catalog lacks. It is left out of the count instead of
                // failing here; the test that walks the tables with dbfread demands that named
                // tables are shipped.
                if (!shipped(f))
                    continue;
                ++shippedFiles;
                EXPECT_TRUE(holds(dir, f.file)) << type << " slot " << slot << " " << f.file.toStdString();
            }
        }
        EXPECT_GE(shippedFiles, 3) << type; // Titlist, Ker_ip.dbf and .dbt at the least
    }
}

TEST_F(QuarterContents, AFolderKeepsTheSectionTablesItHoldsAndTheSectionsReadTheirRows)
{
    const QString dir = useReportFolder(u"12345678_2_2024"_s);
    // The section's table and memo file are put in place before the build, as if the folder had
    // been worked in already.
    ASSERT_TRUE(Folders::myCopyFile(u"Ker_ip.dbf"_s, Folders::GetTemplatesPath(u"Quarter"_s), dir, false));
    ASSERT_TRUE(Folders::myCopyFile(u"Ker_ip.dbt"_s, Folders::GetTemplatesPath(u"Quarter"_s), dir, false));
    // This row tells the two outcomes apart: the shipped template is empty, so a build that copied
    // it over the folder's table would leave 0 records instead of 1.
    data::TableCommand(*dmQuarter().adocKvartal)
        .insertRow(u"Ker_ip"_s, {{u"e_edrpou"_s, Code}, {u"zvit_god"_s, 2024}, {u"zvit_kv"_s, 2},
                                 {u"opys"_s, u"Керуючий банк"_s}});

    build();

    data::DataSet* kerIp = dmQuarter().ds(u"adodsKer_ip"_s);
    ASSERT_NE(kerIp, nullptr);
    // The build must leave the section's data set open on the folder's table, so the row can be
    // read without opening anything here.
    ASSERT_TRUE(kerIp->isActive());
    ASSERT_EQ(kerIp->recordCount(), 1);
    EXPECT_EQ(kerIp->value(u"opys"_s).toString(), u"Керуючий банк"_s);
    // A second look at the file on disk through dbfread, independent of the program's own data
    // set. The field name comes back in upper case.
    const QJsonArray rows = support::dbfreadRows(dir + u"/Ker_ip.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"OPYS"_s].toString(), u"Керуючий банк"_s);
}

TEST_F(QuarterContents, ATableThatCannotBeReadStopsTheBuildingAndLeavesNoHalfBuiltContents)
{
    const QString dir = useReportFolder(u"12345678_2_2024"_s);
    {
        // The inner block closes the file before the build starts, so the bytes are on disk by
        // then. Eleven bytes of text are too short for even the 32-byte header of a dbf table.
        QFile f(dir + u"/Ker_ip.dbf"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    EXPECT_THROW(build(), PlatformError);
    EXPECT_EQ(fQZmist(), nullptr);
    // The broken table belongs to slot 21 alone, yet the whole array must be null afterwards: a
    // failed build takes back the windows of the other slots too.
    for (int slot = 0; slot <= QuarterLastSlot; ++slot)
        EXPECT_EQ(QuarterForms[slot], nullptr) << slot;
}

// ---- windows and templates by year ----

struct YearCase {
    // One expected class for each slot whose window depends on the year. The field fin serves both
    // statement slots, 32 and 33.
    int year;
    QString title, titleFolder, person, vshqty, auditq, fin;
};

TEST_F(QuarterContents, TheWindowsAndTheTitleTableFollowTheReportYear)
{
    // The years sit on either side of two changes. From 2009 to 2010 the title, person,
    // shareholder and audit windows move to the 854 edition; from 2010 to 2011 the statement slots
    // turn from placeholders into real windows.
    const YearCase cases[] = {
        {2009, u"TfQTitlist72"_s, u"Quarter"_s, u"TfQPerson_p"_s, u"TfQVshqty"_s, u"TfQAuditq"_s, u"TFakeForm"_s},
        {2010, u"TfQTitlist854"_s, u"Quarter/854"_s, u"TfQPerson_p854"_s, u"TfQVshqty854"_s, u"TfQAuditq854"_s,
         u"TFakeForm"_s},
        {2011, u"TfQTitlist854"_s, u"Quarter/854"_s, u"TfQPerson_p854"_s, u"TfQVshqty854"_s, u"TfQAuditq854"_s,
         u"TfQFinzvit73"_s},
    };
    for (const YearCase& c : cases) {
        // The year is set in the selection before the folder is chosen and the contents are built,
        // because the build takes no year argument and reads it from there.
        Selection::instance().qZvitGod = QString::number(c.year);
        const QString dir = useReportFolder(u"12345678_2_%1"_s.arg(c.year));
        TfQZmist& z = build();
        EXPECT_EQ(classOf(QuarterForms[0]), c.title) << c.year;
        EXPECT_EQ(classOf(QuarterForms[3]), c.person) << c.year;
        EXPECT_EQ(classOf(QuarterForms[17]), c.vshqty) << c.year;
        EXPECT_EQ(classOf(QuarterForms[34]), c.auditq) << c.year;
        EXPECT_EQ(classOf(QuarterForms[32]), c.fin) << c.year;
        EXPECT_EQ(classOf(QuarterForms[33]), c.fin) << c.year;
        // Placeholders for the statements still carry their contents lines.
        EXPECT_EQ(z.clbZmist->item(32)->text(), Fin32) << c.year;
        EXPECT_EQ(z.clbZmist->item(33)->text(), Fin33) << c.year;
        EXPECT_EQ(z.clbZmist->item(0)->text(), c.year < 2010 ? u"Титульний аркуш звіту"_s : u"Титульний аркуш"_s);
        EXPECT_EQ(fileBytes(dir + u"/Titlist.dbf"_s), fileBytes(templateFile(c.titleFolder, u"Titlist.dbf"_s)))
            << c.year;
        // A placeholder carries no report key. So slot 32 has year 0 for 2009 and 2010, and 2011
        // once the real statements window is used.
        EXPECT_EQ(QuarterForms[32]->ZvitGod, c.fin == u"TFakeForm"_s ? 0 : c.year) << c.year;
    }
}

TEST_F(QuarterContents, TheSlotTableGivesEachSlotItsFilesFlagAndItemCode)
{
    // QuarterSlotOf is asked directly here, without a folder or a build: it takes slot, year and
    // statement type and returns the class, templates, flag and item code.
    const app::QuarterSlot zob = app::QuarterSlotOf(5, 2024, 0);
    EXPECT_EQ(zob.templates.size(), 8);
    EXPECT_EQ(zob.templates.last(), (app::QuarterSlotFile{u"Quarter"_s, u"Z_poh.dbf"_s}));
    EXPECT_EQ(zob.flag, u"INF_16"_s);
    EXPECT_EQ(zob.itemCode, u"ZOBOVYAZ"_s);

    const app::QuarterSlot seclim = app::QuarterSlotOf(17, 2024, 0);
    // List equality checks order as well as content: the Seclim pair from the 854 folder comes
    // first, then the Vshqty pair from the common folder.
    EXPECT_EQ(seclim.templates,
              (QList<app::QuarterSlotFile>{{u"Quarter/854"_s, u"Seclim.dbf"_s}, {u"Quarter/854"_s, u"Seclim.dbt"_s},
                                           {u"Quarter"_s, u"Vshqty.dbf"_s}, {u"Quarter"_s, u"Vshqty.dbt"_s}}));
    EXPECT_EQ(seclim.itemCode, u"SECLIM"_s);
    // For 2009 the same slot names two files instead of four, so the additional pair belongs to
    // the later edition only.
    EXPECT_EQ(app::QuarterSlotOf(17, 2009, 0).templates.size(), 2);
    EXPECT_EQ(app::QuarterSlotOf(3, 2009, 0).templates.first().folder, u"Quarter"_s);
    EXPECT_EQ(app::QuarterSlotOf(3, 2010, 0).templates.first().folder, u"Quarter/854"_s);

    EXPECT_EQ(app::QuarterSlotOf(15, 2024, 0).flag, u"INF_59"_s);
    EXPECT_EQ(app::QuarterSlotOf(30, 2024, 0).templates.first().file, u"garfin.dbf"_s);
    EXPECT_EQ(app::QuarterSlotOf(32, 2024, 0).itemCode, u"FIN"_s);
    EXPECT_EQ(app::QuarterSlotOf(33, 2024, 0).itemCode, u"FIN_IFRS"_s);
    EXPECT_EQ(app::QuarterSlotOf(33, 2024, 0).flag, u"INF_8"_s);
    EXPECT_EQ(app::QuarterSlotOf(32, 2024, 3).className, u"TfFinzvitISB"_s);
    // A statement type outside the known ones does not fail; the slot falls back to the
    // placeholder class.
    EXPECT_EQ(app::QuarterSlotOf(32, 2024, 7).className, u"TFakeForm"_s);
    for (int heading : {4, 8, 24}) {
        EXPECT_TRUE(app::QuarterSlotOf(heading, 2024, 0).heading()) << heading;
        EXPECT_TRUE(app::QuarterSlotOf(heading, 2024, 0).flag.isEmpty()) << heading;
        EXPECT_TRUE(app::QuarterSlotOf(heading, 2024, 0).templates.isEmpty()) << heading;
    }
    // A heading has no flag and no templates, but it may still have an item code, as slot 24 does.
    // An empty item code is therefore no test for a heading.
    EXPECT_EQ(app::QuarterSlotOf(24, 2024, 0).itemCode, u"SSR_IP"_s);
    EXPECT_TRUE(app::QuarterSlotOf(0, 2024, 0).flag.isEmpty());
    EXPECT_TRUE(app::QuarterSlotOf(0, 2024, 0).itemCode.isEmpty());
    // A slot number just past the last gives an empty entry, so a caller can recognise it by the
    // empty class name.
    EXPECT_TRUE(app::QuarterSlotOf(37, 2024, 0).className.isEmpty());
}

// One call of QuarterStatementTemplates and what it should return. Only the length and the two
// ends of the list are compared, so a change in the middle that keeps the count passes here.
struct StatementSetCase {
    int type;
    int year;
    bool consolidated;
    int count;
    QString first, last;
};

TEST_F(QuarterContents, TheStatementTemplatesFollowTheTypeTheYearAndTheConsolidatedReport)
{
    // For type 0 the ordinary report grows from 5 files in 2010 to 27 in 2011, while a
    // consolidated report gets the 27 even for 2009. For types 3 and 4 consolidation shortens the
    // list instead, from 20 to 15 and from 23 to 17.
    const StatementSetCase cases[] = {
        {0, 2010, false, 5, u"Bp_a.dbf"_s, u"Fp.dbt"_s},
        {0, 2011, false, 27, u"Bp73_a.dbf"_s, u"IfrSPrmk.dbt"_s},
        {0, 2009, true, 27, u"Bp73_a.dbf"_s, u"IfrSPrmk.dbt"_s},
        {1, 2024, false, 5, u"Bm48_a.dbf"_s, u"Fm48.dbt"_s},
        {2, 2024, false, 5, u"Bms48_a.dbf"_s, u"Fms48.dbt"_s},
        {3, 2024, false, 20, u"Isbb.dbf"_s, u"Fb_2.dbf"_s},
        {3, 2024, true, 15, u"Isbb.dbf"_s, u"Ispref.dbf"_s},
        {4, 2024, false, 23, u"Isbb.dbf"_s, u"Fb_sd.dbt"_s},
        {4, 2024, true, 17, u"Isbb.dbf"_s, u"Ispref.dbf"_s},
    };
    for (const StatementSetCase& c : cases) {
        const QList<app::QuarterSlotFile> set = app::QuarterStatementTemplates(c.type, c.year, c.consolidated);
        // A fatal check, because first() and last() must not be called on an empty list.
        ASSERT_EQ(set.size(), c.count) << c.type << " " << c.year;
        EXPECT_EQ(set.first().file, c.first) << c.type;
        EXPECT_EQ(set.last().file, c.last) << c.type;
        for (const app::QuarterSlotFile& f : set)
            EXPECT_EQ(f.folder, u"Quarter"_s);
    }
    EXPECT_TRUE(app::QuarterStatementTemplates(5, 2024, false).isEmpty());
}

// Every table the contents building names, in both editions and for every statement type and the
// consolidated report, as the template folders ship it: the .dbf always, the .dbt exactly when the
// building names one (then the table has memo fields), and an empty table that dbfread reads whole.
TEST_F(QuarterContents, EveryTableTheContentsNameIsShippedWithItsMemoFileAndReadsWithDbfread)
{
    // One table in one template folder. The field memo records that some list named its .dbt, and
    // is later compared with what the folder and the catalog say.
    struct Table {
        QString folder, name;
        bool memo = false;
    };
    QList<Table> tables;
    // Folds the .dbf and .dbt of a table, and repeats from other slots and years, into one entry.
    // Names are compared without regard to case, so "Ker_ip.dbf" followed by "Ker_ip.dbt" leaves a
    // single Ker_ip with memo set.
    const auto add = [&tables](const app::QuarterSlotFile& f) {
        const QString name = f.file.section(u'.', 0, 0);
        const bool memo = f.file.endsWith(u".dbt"_s, Qt::CaseInsensitive);
        for (Table& t : tables)
            if (t.folder == f.folder && t.name.compare(name, Qt::CaseInsensitive) == 0) {
                // Once set, memo stays set, so it does not matter whether the .dbf or the .dbt is
                // met first.
                t.memo = t.memo || memo;
                return;
            }
        tables.append({f.folder, name, memo});
    };
    for (int year : {2009, 2010, 2024})
        for (int slot = 0; slot <= QuarterLastSlot; ++slot)
            for (const app::QuarterSlotFile& f : app::QuarterSlotOf(slot, year, 0).templates)
                add(f);
    // Types 0 to 4 are crossed with a year before and after the 2011 change and with both report
    // kinds, so the lists that only a consolidated report uses are covered as well.
    for (int type = 0; type <= 4; ++type)
        for (int year : {2010, 2024})
            for (bool consolidated : {false, true})
                for (const app::QuarterSlotFile& f : app::QuarterStatementTemplates(type, year, consolidated))
                    add(f);
    add({u"Quarter/854"_s, u"Extparts.dbf"_s});
    add({u"Quarter/854"_s, u"Extparts.dbt"_s});
    // A floor on the number of tables, so that the checks below cannot pass merely because the
    // lists came back nearly empty.
    ASSERT_GE(tables.size(), 80);

    // The licences table arrives with its own section.
    QStringList dbfs;
    for (const Table& t : tables) {
        const QString dir = Folders::GetTemplatesPath(t.folder);
        SCOPED_TRACE((t.folder + u'/' + t.name).toStdString());
        EXPECT_TRUE(holds(dir, t.name + u".dbf"_s));
        // An equality, so it fails both ways: when a named .dbt is absent, and when a .dbt lies
        // beside a table for which none is named.
        EXPECT_EQ(holds(dir, t.name + u".dbt"_s), t.memo);
        const catalog::TableEntry* entry = templateCatalog().find(t.folder, t.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->hasMemo(), t.memo);
        dbfs << dir + u'/' + t.name + u".dbf"_s;
    }

    // Field names and row count of each table; a memo table is read with its .dbt.
    const support::ProcessResult r = support::python(uR"py(
import json, sys, dbfread
out = {}
for path in sys.argv[1:]:
    t = dbfread.DBF(path, encoding='cp866', char_decode_errors='strict', ignorecase=True)
    out[path] = {'fields': [f.name for f in t.fields], 'rows': len(list(t))}
print(json.dumps(out))
)py"_s, dbfs);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject read = QJsonDocument::fromJson(r.outBytes).object();
    for (const QString& dbf : dbfs) {
        SCOPED_TRACE(dbf.toStdString());
        const QJsonObject t = read.value(dbf).toObject();
        // The default of -1 makes a table that is missing from the output fail, where a default of
        // 0 would look like an empty table.
        EXPECT_EQ(t.value(u"rows"_s).toInt(-1), 0);
        QStringList fields;
        for (const QJsonValue& f : t.value(u"fields"_s).toArray())
            fields << f.toString();
        // The tables start with the same three key fields, issuer code, year and quarter, in this
        // order.
        EXPECT_EQ(fields.mid(0, 3), (QStringList{u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s}));
    }
}

// ---- enabling of the contents lines ----

struct EnablingCase {
    const char* what;
    int io, is, fon, type;
    std::set<int> alsoEnabled;  // of the lines 19-29
    bool ifrsEnabled;           // line 33
};

TEST_F(QuarterContents, ThePlacementFlagsAndTheStatementTypeDecideWhichLinesAreEnabled)
{
    const EnablingCase cases[] = {
        {"nothing placed", 2, 2, 2, 0, {}, true},
        {"only FON certificates", 2, 2, 1, 0, {19, 20}, true},
        {"mortgage bonds", 1, 2, 2, 0, {19, 20, 25, 26, 27, 28, 29}, true},
        {"mortgage certificates", 2, 1, 2, 0, {19, 20, 21, 22, 23, 25, 26, 27, 28, 29}, true},
        {"everything placed", 1, 1, 1, 0, {19, 20, 21, 22, 23, 25, 26, 27, 28, 29}, true},
        {"stored as 0", 0, 0, 0, 0, {}, true},
        {"small enterprise", 2, 2, 2, 1, {}, false},
        {"micro enterprise", 2, 2, 1, 2, {19, 20}, false},
        {"bank, one report", 2, 2, 2, 3, {}, true},
        {"bank, two reports", 2, 2, 2, 4, {}, true},
    };
    // The cases share one folder, so from the second on a build runs over the tables of the one
    // before. The enabling must follow the arguments alone.
    const QString dir = useReportFolder(u"12345678_2_2024"_s);
    for (const EnablingCase& c : cases) {
        TfQZmist& z = build(1, c.io, c.is, c.fon, c.type);
        std::set<int> expected;
        for (int line = 0; line <= 36; ++line) {
            const bool heading = line == 4 || line == 8 || line == 24;
            const bool byFlags = line >= 19 && line <= 29;
            if (heading || (byFlags && !c.alsoEnabled.count(line)) || (line == 33 && !c.ifrsEnabled))
                continue;
            expected.insert(line);
        }
        EXPECT_EQ(enabledLines(z), expected) << c.what;
        for (int heading : {4, 8, 24})
            EXPECT_FALSE(z.isLineEnabled(heading)) << c.what;
        EXPECT_TRUE(z.isLineEnabled(32)) << c.what;
    }
}

// ---- the marks of an earlier contents ----

TEST_F(QuarterContents, RebuildingOverAnEarlierContentsKeepsItsMarksAndCheckQuarterZmistTicksFromThem)
{
    const QString dir = useReportFolder(u"12345678_2_2024"_s);
    // An earlier contents table of another structure: a field the template lacks, most flags missing.
    const QString old = dir + u"/ZMIST.DBF"_s;
    dbf::Table::create(files::toPath(old), {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1},
                                            {u"INF_10"_s, 'N', 1}, {u"INF_11"_s, 'N', 1}, {u"INF_20"_s, 'N', 1},
                                            {u"INF_7"_s, 'N', 1}, {u"OLD_FLAG"_s, 'N', 1}, {u"PRIM"_s, 'M'}});
    {
        dbf::Table t = dbf::Table::open(files::toPath(old), true);
        // Values follow the field order above: INF_10, INF_20, INF_7 and OLD_FLAG are 1 and INF_11
        // is 2. The issuer code differs from the selected one, to show that the rebuild replaces
        // the key and keeps the marks. Closing the table before the build lets the rebuild see the
        // finished file.
        t.appendRecord({u"87654321"_s, 2024.0, 2.0, 1.0, 2.0, 1.0, 1.0, 1.0, u"Дозволу немає"_s});
        t.close();
    }

    TfQZmist& z = build();
    EXPECT_TRUE(holds(dir, u"ZmistO.dbf"_s));
    EXPECT_TRUE(holds(dir, u"ZmistO.dbt"_s));

    const QJsonArray rows = support::dbfreadRows(dir + u"/Zmist.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code); // the selected issuer's code
    EXPECT_EQ(row[u"ZVIT_GOD"_s].toString(), u"2024"_s);
    EXPECT_EQ(row[u"INF_10"_s].toString(), u"1"_s);
    EXPECT_EQ(row[u"INF_11"_s].toString(), u"2"_s);
    EXPECT_EQ(row[u"INF_20"_s].toString(), u"1"_s);
    EXPECT_TRUE(row[u"INF_63"_s].isNull()); // only the template has it
    // Fields are carried over by name. One that the template lacks is dropped from the new table,
    // but the row itself and its memo text survive.
    EXPECT_FALSE(row.contains(u"OLD_FLAG"_s));
    EXPECT_EQ(row[u"PRIM"_s].toString(), u"Дозволу немає"_s);

    // Turns the stored flags into ticks on the current window. A 1 ticks the line and a 2 does
    // not, so INF_11 adds nothing to the set below.
    app::CheckQuarterZmist();
    std::set<int> ticked;
    for (int i = 0; i < z.lineCount(); ++i)
        if (z.isTicked(i))
            ticked.insert(i);
    EXPECT_EQ(ticked, (std::set<int>{0, 1, 21, 32})); // the title page, INF_10, INF_20, INF_7

    // Built again, the contents of the first rebuild become ZmistO and the marks stay.
    TfQZmist& again = build();
    EXPECT_NE(&again, &z);
    // The second build made a new window with no ticks, so the marks have to be read from the
    // table again.
    app::CheckQuarterZmist();
    EXPECT_TRUE(again.isTicked(21));
    EXPECT_FALSE(again.isTicked(3));
}

TEST_F(QuarterContents, AFolderWithoutAnEarlierContentsGetsTheEmptyTemplateAndNothingTicked)
{
    useReportFolder(u"12345678_2_2024"_s);
    TfQZmist& z = build();
    app::CheckQuarterZmist();
    // The title page is ticked without any stored mark; the table has no rows at all at this
    // point.
    EXPECT_TRUE(z.isTicked(0));
    for (int i = 1; i < z.lineCount(); ++i)
        EXPECT_FALSE(z.isTicked(i)) << i;
    EXPECT_EQ(support::dbfreadRows(Selection::instance().WorkDir + u"/Zmist.dbf"_s).size(), 0);
}

TEST_F(QuarterContents, EachBuildMakesANewContentsWindowAndTheWindowsAreFreedTogether)
{
    useReportFolder(u"12345678_2_2024"_s);
    // A QPointer becomes null when its object is deleted, so it can show later which windows were
    // freed without touching a dead one.
    QPointer<TfQZmist> first = &build();
    QPointer<tBaseForm> firstTitle = QuarterForms[0].data();
    QPointer<TfQZmist> second = &build();
    EXPECT_NE(first, second);
    EXPECT_EQ(fQZmist(), second);
    EXPECT_NE(firstTitle, QuarterForms[0]);
    ASSERT_TRUE(first); // an earlier contents window is left alone
    // Frees the first contents window as well, although fQZmist() has pointed to the second since
    // the rebuild, and clears the slot array.
    app::FreeQuarterContentsWindows();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(firstTitle);
    EXPECT_EQ(QuarterForms[21], nullptr);
}

// ---- the consolidated interim report ----

TEST_F(QuarterContents, TheConsolidatedReportGetsATitlePageAndOneStatementsEntry)
{
    // The consolidated mark is set before the folder is chosen and the contents are built, the
    // same order as for the year.
    Selection::instance().cons = true;
    const QString dir = useReportFolder(u"12345678_2c_2024"_s);
    tBaseForm& cons = app::CreateQuarterConsZmist(0, false);

    EXPECT_EQ(app::fQZmist854Cons(), &cons);
    EXPECT_EQ(classOf(&cons), u"TfQZmist854Cons"_s);
    EXPECT_EQ(cons.Edrpou, Code);
    EXPECT_EQ(cons.ZvitKv, 2);
    EXPECT_TRUE(dmQuarter().IsConsolidated);
    // The consolidated report keeps its windows in an array of its own: the title page at 0 and
    // the statements at 1.
    EXPECT_EQ(classOf(QuarterConsForms[0]), u"TfQTitlist854"_s);
    EXPECT_EQ(classOf(QuarterConsForms[1]), u"TfQFinzvit73"_s);
    EXPECT_EQ(QuarterConsForms[1]->windowTitle(), u"Консолідована проміжна фінансова звітність емітента"_s);
    EXPECT_EQ(QuarterConsForms[1]->Edrpou, Code);
    EXPECT_EQ(QuarterConsForms[1]->ZvitGod, 2024);
    EXPECT_EQ(fileBytes(dir + u"/Titlist.dbf"_s), fileBytes(templateFile(u"Quarter/854"_s, u"Titlist.dbf"_s)));
    EXPECT_TRUE(holds(dir, u"Extparts.dbf"_s));
    EXPECT_TRUE(holds(dir, u"Extparts.dbt"_s));
    EXPECT_FALSE(holds(dir, u"Zmist.dbf"_s)); // no contents table, no placement flags
    EXPECT_FALSE(holds(dir, u"Ker_ip.dbf"_s));

    // A statement type outside the known ones keeps the entry as a placeholder.
    tBaseForm& other = app::CreateQuarterConsZmist(9, false);
    EXPECT_NE(&other, &cons);
    EXPECT_EQ(classOf(QuarterConsForms[1]), u"TFakeForm"_s);
    EXPECT_EQ(QuarterConsForms[1]->windowTitle(), u"Консолідована проміжна фінансова звітність емітента"_s);
}

} // namespace
