// Writes the seed corpora of the harnesses into OUT/<corpus>/ from the program's own output: the
// template tables as the build lays them, tables and memos the engine writes, Report.xml files
// the program's XML writer makes from filled templates, numbers and dates as it prints them.
#include "FuzzSupport.h"
#include "HarnessValues.h"
#include "ReportSupport.h"
#include "UserSupport.h"

#include "annual/current/InterimLoad.h"
#include "framework/sections/XmlTables.h"
#include "framework/data/tBaseForm.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "framework/contents/ContentsSteps.h"

#include <QApplication>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>

using namespace vz;
using namespace vz::fuzz;

namespace {

// Adds nothing to tBaseForm. It only carries the report's key, which DataSetToXML takes along with
// the dataset.
class KeyForm final : public tBaseForm {};

// Joins a table and its memo into one input: the table's bytes, then MemoSeparator and the memo
// when a .dbt of the same stem lies beside it. The table harness cuts its input apart again with
// splitAtMemo. Without a .dbt no separator is added, so the harness sees no memo at all.
std::string tableInput(const fs::path& dbfFile)
{
    std::string bytes = readFile(dbfFile);
    fs::path memo = dbfFile;
    memo.replace_extension(".dbt");
    if (fs::exists(memo))
        bytes += std::string(MemoSeparator) + readFile(memo);
    return bytes;
}

// Looks in this folder alone, not in those below it, which is why dbfSeeds names db/Quarter/854
// separately.
std::vector<fs::path> tablesOf(const fs::path& dir)
{
    std::vector<fs::path> tables;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".dbf")
            tables.push_back(e.path());
    // A directory iterator gives entries in no set order. Sorting keeps the order of tables in the
    // whole report the same from run to run.
    std::sort(tables.begin(), tables.end());
    return tables;
}

void dbfSeeds(const fs::path& out, const fs::path& scratch)
{
    for (const char* folder : {"db/Quarter", "db/Quarter/854"})
        for (const fs::path& t : tablesOf(fs::path(VZ_PROGRAM_DIR) / folder))
            writeFile(out / ("template-" + t.stem().string()), tableInput(t));

    // Every field type with values, one record deleted; and a table without a memo file.
    const fs::path all = scratch / "ALL.dbf";
    // Each field is given as name, type, length and decimals, so SUMA takes 15 characters with 2
    // decimals. The records appended below list their values in this same order.
    dbf::Table::create(all, {{QStringLiteral("NAME"), 'C', 20, 0}, {QStringLiteral("SUMA"), 'N', 15, 2},
                             {QStringLiteral("RATE"), 'F', 10, 4}, {QStringLiteral("NN"), 'I', 4, 0},
                             {QStringLiteral("DAT"), 'D', 8, 0}, {QStringLiteral("OZN"), 'L', 1, 0},
                             {QStringLiteral("OPYS"), 'M', 10, 0}});
    {
        // The inner block closes the table before tableInput reads the file and its memo back from
        // disk.
        dbf::Table t = dbf::Table::open(all, true);
        t.appendRecord(recordFor(t.fields()));
        t.appendRecord({QStringLiteral("другий"), -0.5, 0.125, -3, QDate(1999, 12, 31), false, QStringLiteral("м")});
        // A list of seven empty variants, one for each field: a record with no values.
        t.appendRecord(QVariantList(t.fields().size()));
        // Records count from 0, so this marks the second one. It is not packed, so the deleted
        // record stays in the seed's bytes.
        t.setDeleted(1, true);
        t.close();
    }
    writeFile(out / "all-types", tableInput(all));
    // No field of type M here, so the seed is to show a table that has no memo.
    const fs::path plain = scratch / "PLAIN.dbf";
    dbf::Table::create(plain, {{QStringLiteral("KOD"), 'C', 10, 0}, {QStringLiteral("K"), 'N', 3, 0}});
    {
        dbf::Table t = dbf::Table::open(plain, true);
        for (int i = 0; i < 3; ++i)
            t.appendRecord({QString::number(i), i});
        t.close();
    }
    writeFile(out / "no-memo", tableInput(plain));
}

void memoSeeds(const fs::path& out, const fs::path& scratch)
{
    // fuzz_dbf_memo makes its fixed table with the same writeMemoTable, so the pointers in that
    // table's records fit this memo. The template's memo in the next seed was written for another
    // table, and the pointers meet blocks not laid for them.
    writeMemoTable(scratch / "M.dbf");
    writeFile(out / "memo-table", readFile(scratch / "M.dbt"));
    writeFile(out / "memo-template", readFile(fs::path(VZ_PROGRAM_DIR) / "db/Quarter/Ker_ip.dbt"));
}

// Gives a root with its attributes and no tables; reportSeeds adds those. The annual date is the
// first of January of AnnualYear, while the quarterly one is fixed.
xml::Document reportDocument(ReportKind kind = ReportKind::Quarterly)
{
    xml::Document doc = newReportXml(kind);
    xml::Element root = doc.documentElement();
    root.setAttribute(QStringLiteral("D_NAME"), QStringLiteral("ПрАТ \"Тест\""));
    root.setAttribute(QStringLiteral("STD"), kind == ReportKind::Annual
                                                 ? QStringLiteral("%1-01-01T00:00:00").arg(AnnualYear)
                                                 : QStringLiteral("2014-07-01T00:00:00"));
    return doc;
}

// Every template table of a quarterly (or annual) folder with one row of values, written as
// Report.xml by the program's table writer: the whole report, and one document per table.
void reportSeeds(const fs::path& out, const fs::path& scratch, ReportKind kind = ReportKind::Quarterly)
{
    const bool annual = kind == ReportKind::Annual;
    // The templates are laid into a scratch folder, because the loop below adds a row to each
    // table.
    const fs::path dir = scratch / "report";
    fs::create_directories(dir);
    layTemplates(kind, dir);
    KeyForm key;
    if (annual)
        key.SetAnnualKey(ReportCode, AnnualYear);
    else
        key.SetKey(ReportCode, QuarterlyYear, QuarterlyQuarter);

    // The annual report's rebuild opens its whole contents window for every input: the whole report
    // holds every table, and a document of its own goes only to the tables of the contents, the
    // title, the guarantors and the interim load.
    const auto ownDocument = [annual](const QString& table) {
        // Built on the first call and kept. That is sound because the list does not depend on the
        // kind of report; only the test below does.
        static const QStringList own = [] {
            QStringList codes{QStringLiteral("TITLIST"), QStringLiteral("TOC"), QStringLiteral("TOCZ"),
                              QStringLiteral("GARFIN")};
            for (const char* c : InterimTables())
                codes << QString::fromLatin1(c);
            return codes;
        }();
        // A quarterly report gives every table its own document. File stems can be in mixed case,
        // as Ker_ip is, so the name is raised to upper case before it is looked up.
        return !annual || own.contains(table.toUpper());
    };
    // Gathers the tables across the whole loop and is saved only after it.
    xml::Document whole = reportDocument(kind);
    const fs::path xmlDir = scratch / "xml";
    fs::create_directories(xmlDir);
    for (const fs::path& t : tablesOf(dir)) {
        const QString table = files::fromPath(t.stem());
        FolderTable filled(dir, table);
        data::DataSet& ds = filled.ds;
        // The try stands inside the loop, so a table that cannot be filled or written is named on
        // stderr and the rest still get their seeds.
        try {
            ds.open();
            ds.append();
            for (int f = 0; f < ds.fieldCount(); ++f)
                ds.field(f).setValue(valueFor(ds.fieldDefs()[f]));
            ds.post();
            ds.applyUpdates();
            // Reads the table again after the updates are applied, so the XML is made from the
            // stored row and not from the values just set.
            ds.refresh();
            // Done before the ownDocument test, so that tables without a document of their own
            // still get into the whole report.
            DataSetToXML(key, ds, whole.documentElement(), true);
            if (!ownDocument(table))
                continue;
            xml::Document one = reportDocument(kind);
            DataSetToXML(key, ds, one.documentElement(), true);
            // Every save goes to the same Report.xml in xmlDir, so the file must be copied out
            // before the next table overwrites it.
            SaveReportXml(one, files::fromPath(xmlDir));
            writeFile(out / ("table-" + t.stem().string() + ".xml"), readFile(xmlDir / "Report.xml"));
        } catch (const PlatformError& e) {
            std::fprintf(stderr, "%s: %s\n", t.filename().string().c_str(), e.message().toStdString().c_str());
        }
    }
    SaveReportXml(whole, files::fromPath(xmlDir));
    writeFile(out / "whole-report.xml", readFile(xmlDir / "Report.xml"));
}

// The documents the XML reader is given: every Report.xml seed as it is, and again in UTF-16.
void documentSeeds(const fs::path& out, const fs::path& reportSeedsDir)
{
    // Reads the seeds from disk, so reportSeeds must have filled this folder first; main keeps
    // that order.
    for (const fs::directory_entry& e : fs::directory_iterator(reportSeedsDir)) {
        const std::string bytes = readFile(e.path());
        writeFile(out / e.path().filename(), bytes);
        // The bytes are decoded as windows-1251 and the declaration is then changed to match the
        // new encoding. If the replacement found nothing, the UTF-16 file would still declare
        // windows-1251. The case of the name is ignored when matching.
        QString text = codepage::fromCp1251(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        text.replace(QStringLiteral("encoding=\"windows-1251\""), QStringLiteral("encoding=\"UTF-16\""),
                     Qt::CaseInsensitive);
        // The declaration says UTF-16 without a byte order, so the mark at the start is what tells
        // a reader it is little-endian.
        QStringEncoder wide(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        const QByteArray utf16 = wide(text);
        // The size is passed explicitly because UTF-16 text is full of zero bytes: the first
        // character < is 3C 00, and a view made from the pointer alone would end after one byte.
        writeFile(out / ("utf16-" + e.path().filename().string()), std::string_view(utf16.constData(), size_t(utf16.size())));
    }
}

// Guarantors' statements files of each kind of statements, as a report file carries them: the
// guarantor's code and name on the document element, its title, and tables the printout reads.
void guarantorSeeds(const fs::path& out)
{
    // Leaves z:root open: the statements of each kind follow it, and the closing tag is added when
    // the file is written.
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n<z:root xmlns:z=\"%1\" "
                                        "D_EDRPOU=\"87654321\" D_NAME=\"ТОВ Поручитель\" STD=\"2014-07-01T00:00:00\">"
                                        "<z:DTSTITLIST><z:row E_NAME=\"ТОВ Поручитель\" E_EDRPOU=\"87654321\"/></z:DTSTITLIST>")
                             .arg(settings::regulatorNamespace());
    // The first part names the seed and the second is placed between the title and the closing
    // tag. The last kind has no statements, only the title; fuzz_guarantor_file reports a finding
    // if such a file is added. The numbers mix decimal commas and points, as 1234,5 and -7.25 do.
    const std::pair<const char*, QString> kinds[] = {
        {"general", QStringLiteral("<z:Fin-general><z:DTSBP73_A><z:row KVED=\"64.19\" BP1000_03=\"1234,5\" "
                                   "DATE1=\"2014-09-30T00:00:00\"/></z:DTSBP73_A><z:DTSBP73_P><z:row BP1400_03=\"10\"/>"
                                   "</z:DTSBP73_P><z:DTSRK73_1><z:row RK2000_03=\"-7.25\"/></z:DTSRK73_1></z:Fin-general>")},
        {"small", QStringLiteral("<z:Fin-small><z:DTSBM48_A><z:row BM1300_04=\"1234.56\"/></z:DTSBM48_A>"
                                 "<z:DTSFM><z:row FM2000_03=\"5\"/></z:DTSFM></z:Fin-small>")},
        {"smallsimple", QStringLiteral("<z:Fin-smallsimple><z:DTSBM><z:row BM1000_03=\"1\"/></z:DTSBM>"
                                       "</z:Fin-smallsimple>")},
        {"bank", QStringLiteral("<z:Fin-bank><z:DTSBP73K_A><z:row BP1000_03=\"99\"/></z:DTSBP73K_A><z:DTSVK73K>"
                                "<z:row VK1000_03=\"1\"/></z:DTSVK73K></z:Fin-bank>")},
        {"title-alone", QString()},
    };
    for (const auto& [name, statements] : kinds) {
        // Encoded as windows-1251 because the declaration in head says so; the Cyrillic names
        // would not read otherwise.
        const QByteArray bytes = codepage::toCp1251(head + statements + QStringLiteral("</z:root>\n"));
        writeFile(out / (std::string("guarantor-") + name + ".xml"), std::string_view(bytes.constData(), size_t(bytes.size())));
    }
}

// Notices of both kinds, as the regulator's tools write them, for the issuer of the harnesses.
void noticeSeeds(const fs::path& out)
{
    const QString em = settings::schemaNamespace(QStringLiteral("IrregEm"));
    const QString pie = settings::schemaNamespace(QStringLiteral("IrregPIE"));
    // The first two notices take the IrregEm namespace and the third IrregPIE. Each names
    // UserIssuer, the issuer the import harness imports for; the third uses %2 twice, and one call
    // to arg fills both places. Dates come with and without a time, and in the first notice
    // HOLDCH_NN 1 refers to the holder's row with NN 1.
    const QString notices[] = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" "
                       "STD=\"2024-04-10\" REGNUM=\"5\">\n <z:DTSTITUL_O><z:row ADR_WWW=\"www.x.ua\"/></z:DTSTITUL_O>\n"
                       " <z:DTSHOLDCH>\n  <z:row NN=\"1\" REASON=\"1\" CTL_NAME=\"Перший\" VSH_PCT=\"10,5\"/>\n"
                       "  <z:row NN=\"2\" CTL_NAME=\"Другий\" CHDATE=\"2024-02-01\"/>\n </z:DTSHOLDCH>\n"
                       " <z:DTSHOLDCHCTL><z:row HOLDCH_NN=\"1\" CTL_NAME=\"Контролер\"/></z:DTSHOLDCHCTL>\n</z:root>\n")
            .arg(em, UserIssuer),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" "
                       "STD=\"2024-04-10\" REGDATE=\"2024-04-11T00:00:00\"><z:DTSTITUL_O><z:row/></z:DTSTITUL_O>"
                       "<z:DTSVLASN><z:row POV_TYP=\"95\"/><z:row POV_TYP=\"75\" DAT_POD=\"2024-01-02\"/>"
                       "</z:DTSVLASN></z:root>\n")
            .arg(em, UserIssuer),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" "
                       "D_NAME=\"ПАТ Тест\" STD=\"2024-03-05T00:00:00\" REGDATE=\"2024-03-06\" REGNUM=\"17/2\">\n"
                       " <z:SUB_PSI_P><z:row SUB_TITLE=\"Товариство\" SUB_LEID=\"%2\" EM_TYPE=\"1\"/></z:SUB_PSI_P>\n"
                       " <z:SUB_PSI_AUD><z:row AUD_FORM=\"2\" AUD_NAME=\"Аудит\" AUD_YEARS=\"2,5\" "
                       "AUD_DAT=\"2020-01-02\"/></z:SUB_PSI_AUD>\n</z:root>\n")
            .arg(pie, UserIssuer),
    };
    int n = 0;
    // toStdString gives UTF-8, which is what the notices declare.
    for (const QString& notice : notices)
        writeFile(out / ("notice-" + std::to_string(n++) + ".xml"), notice.toStdString());
}

// The SQL a new version's reference database is made with over the program's own: none, a table
// of its own, rows of its own, and the shapes a drop-in is refused for.
void dropInSeeds(const fs::path& out)
{
    // fuzz_reference_dropin runs each script over a copy of the program's reference database. None
    // has a =PAGES= line, so these seeds change the drop-in through SQL alone. In the fourth a
    // view takes the name of the dropped Emitent table, so a check by name alone would still find
    // it.
    const char* scripts[] = {
        "",
        "create table NewInThisVersion (x INTEGER);\ninsert into PIE_AUD (id, AUD_NAME) values (100, 'нова');\n",
        "insert into Emitent values ('11111111', 'з нової версії', 0);\n",
        "drop table Emitent;\ncreate view Emitent as select '1' as em_edrpou, 'x' as em_name, 0 as em_paper_type;\n",
        "create table Loot (what TEXT);\ncreate trigger Grab after insert on Emitent begin insert into Loot values "
        "(new.em_name); end;\n",
        "create index ReportPathLength on Report (length(r_path));\n",
    };
    int n = 0;
    for (const char* script : scripts)
        writeFile(out / ("dropin-" + std::to_string(n++) + ".sql"), script);
}

void formatSeeds(const fs::path& out)
{
    // One counter serves both loops: six values in three printings give number-0 to number-17, and
    // the dates go on from date-18 to date-20.
    int n = 0;
    // Chosen to cover zero, a sign, a fraction, a whole number, and sizes such as 1e20 and 1.5e-7
    // where printers may turn to an exponent.
    for (double v : {0.0, 1234567.891, -0.05, 1e20, 1.5e-7, 100.0})
        for (const QString& s : {fmt::FloatToStr(v), fmt::XmlNumber(v), fmt::FormatFloat(QStringLiteral("#,##0.00"), v)})
            writeFile(out / ("number-" + std::to_string(n++)), s.toStdString());
    // The first is a leap day, valid only in a leap year.
    for (const QDate& d : {QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(2014, 7, 1)})
        writeFile(out / ("date-" + std::to_string(n++)), fmt::DateToStr(d).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT\n");
        return 2;
    }
    // Must come before QApplication, which picks its platform plugin as it is constructed.
    // Offscreen lets the program run without a display; a platform already set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path out = argv[1];
    Sandbox scratch;
    // Points the settings at a file in the scratch folder before the steps below ask settings for
    // anything.
    settings::useFile(files::fromPath(scratch.base() / "settings.ini"));
    for (const char* corpus :
         {"dbf_table", "dbf_memo", "report_xml", "annual_xml", "format", "xml_document", "notice_import",
          "reference_dropin", "guarantor_file"}) {
        // Each corpus is emptied first, so seeds that are no longer written do not linger.
        // Anything added to these folders by hand is lost too; other folders under OUT are left
        // alone.
        fs::remove_all(out / corpus);
        fs::create_directories(out / corpus);
    }
    // The cast gives the largest value the type holds, so the bound does not hold back the seeds,
    // where the harnesses pass one worked out from the input's size.
    dbfSeeds(out / "dbf_table", scratch.begin(std::uintmax_t(-1)));
    memoSeeds(out / "dbf_memo", scratch.begin(std::uintmax_t(-1)));
    reportSeeds(out / "report_xml", scratch.begin(std::uintmax_t(-1)));
    reportSeeds(out / "annual_xml", scratch.begin(std::uintmax_t(-1)), ReportKind::Annual);
    formatSeeds(out / "format");
    // Has to follow the quarterly reportSeeds, whose output it reads. The annual reports are not
    // repeated here.
    documentSeeds(out / "xml_document", out / "report_xml");
    noticeSeeds(out / "notice_import");
    guarantorSeeds(out / "guarantor_file");
    dropInSeeds(out / "reference_dropin");
    std::printf("seeds written to %s\n", out.string().c_str());
    return 0;
}
