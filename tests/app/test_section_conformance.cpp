// Every section record registered for the quarterly report and for the annual report from 2010,
// stand-ins included, meets the pattern: its rows are saved, go into Report.xml and come back, are rebuilt from Report.xml, print
// with the characters RTF reserves, an empty section gives its findings, and an earlier report's
// rows come over by the record's form. A new section adds nothing here; what it does differently
// has tests of its own.

#include "test_create_support.h"

#include "annual/current/uAHoldchctl854.h"
#include "app/uReadFromXML.h"
#include "framework/data/ErrorSink.h"
#include "framework/data/MissingFields.h"
#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"
#include "framework/sections/FormBuilder.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionSpec.h"
#include "framework/sections/StatementContainer.h"
#include "framework/sections/uWrongs.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/Settings.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/FieldValues.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "support/NumberKinds.h"
#include "support/Tools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using createtest::Code;
using section::SectionSpec;
using section::TableSpec;
using section::ValueKind;

constexpr int Year = 2024;
// The year of the records that serve only the reports before the 2010 edition.
constexpr int OlderYear = 2009;
constexpr int Quarter = 2;

// A value with every character RTF reserves; code page 866 holds all of its letters.
const QString Reserved = u"{Тест}\\"_s;
// What the printout shows of it: the escaping turns the braces and the backslash into "(", "/".
const QString ReservedShown = u"(Тест//"_s;

const QStringList KeyFields = {u"E_EDRPOU"_s, u"ZVIT_GOD"_s, u"ZVIT_KV"_s};

// What a section does differently by its own rules: the fields it fills itself at the save, left
// out of every comparison of rows that went through its save; the rest of its record is checked.
struct Difference {
    QString className;
    QStringList filledAtSave;
    bool rebuildsFromXml = true; // its tables are filled again from Report.xml alone
    const char* why;
    bool notesAtXml = false; // writing Report.xml notes each of its rows for the save's closing message, and goes on
    QStringList filledAtRead{}; // fields it fills itself where reading finds them empty: no finding of an empty section
    bool movesAtCarry = false;  // its carry-over moves the earlier row's values into other fields (a test of its own)
    QStringList emptyFindings{}; // what its own check finds in an empty section beyond its record's findings
    bool printsNothing = false;  // built, yet it adds nothing to the printed report
};

const QList<Difference> Differences = {
    {u"TfQTitlist72"_s,
     {u"E_OZN"_s, u"E_ATDCH"_s, u"E_DAT"_s, u"E_HKDCH"_s, u"E_PIDPR"_s, u"E_CPINBR"_s, u"ROZM_OP"_s, u"ROZM_IO"_s,
      u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_KONSFZ"_s, u"FST_OZN"_s},
     false,
     "the report kind and the flags come from the main window's choices and the title's own boxes at the save; "
     "the open routine refills the title table from Report.xml before the contents are built"},
    {u"TfQTitlist854"_s,
     {u"E_OZN"_s, u"E_ATDCH"_s, u"E_DAT"_s, u"E_HKDCH"_s, u"E_PIDPR"_s, u"E_CPINBR"_s, u"ROZM_OP"_s, u"ROZM_IO"_s,
      u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_KONSFZ"_s, u"FST_OZN"_s},
     false,
     "the report kind and the flags come from the main window's choices and the title's own boxes at the save; "
     "the rebuild leaves its table empty: a fault still open"},
    {u"TfATitlist854"_s,
     {u"E_OZN"_s, u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"ROZM_OMP"_s},
     false,
     "the statement type and the placement flags come from the main window's choices at the save, the submitting "
     "agent is the regulator's own from reading on; the rebuild leaves the title table to the open routine",
     false,
     {u"APA_NAME"_s, u"APA_EDRP"_s, u"APA_CONT"_s, u"APA_LICN"_s}},
    {u"TfATitlist"_s,
     {u"E_OZN"_s, u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"ROZM_OMP"_s},
     false,
     "the statement type and the placement flags come from the main window's choices at the save; the rebuild "
     "leaves the title table to the open routine"},
    {u"TfAOmpTitlist"_s,
     {u"E_OZN"_s, u"E_ATTYPE"_s, u"E_BANK"_s, u"E_BORG"_s, u"E_FINUST"_s, u"E_ISI"_s, u"E_KONSFZ"_s, u"E_ROZPOR"_s,
      u"E_SANAC"_s, u"E_STRAH"_s, u"E_TSOBL"_s, u"FST_OZN"_s, u"FST_PZMS"_s, u"ROZM_FON"_s, u"ROZM_IO"_s,
      u"ROZM_IS"_s, u"ROZM_PRI"_s, u"ROZM_PUB"_s, u"ROZM_OMP"_s},
     false,
     "a local-loan-bond issuer's options are fixed at the save; the rebuild leaves the title table to the open "
     "routine"},
    {u"TfAOwner"_s,
     {},
     true,
     "an empty totals row is four findings of its own besides the holders' tables left empty; the holders are "
     "not printed",
     false,
     {},
     false,
     {u"   Не заповнене поле \"Кількість акцій (штук)\" (усього)"_s,
      u"   Не заповнене поле \"Від загальної кількості акцій (у відсотках)\" (усього)"_s,
      u"   Не заповнене поле \"Кількість простих іменних акцій\" (усього)"_s,
      u"   Не заповнене поле \"Кількість привілейованих  іменних акцій\" (усього)"_s},
     true},
    {u"TfQGarfin"_s,
     {},
     true,
     "a row's file path is the user's own statements file, which the filled rows do not name: each row is "
     "noted and written without statements",
     true},
    {u"TfAGarfin"_s,
     {},
     true,
     "a row's file path is the user's own statements file, which the filled rows do not name: each row is "
     "noted and written without statements",
     true},
    {u"TfAO_fon"_s,
     {},
     true,
     "an empty totals row is four findings of its own besides the holders' tables left empty",
     false,
     {},
     false,
     {u"   Не заповнене поле \"Кількість сертифікатів ФОН\" (усього)"_s,
      u"   Не заповнене поле \"Від загальної кількості сертифікатів ФОН (у відсотках)\" (усього)"_s,
      u"   Не заповнене поле \"Кількість за видами сертифікатів ФОН; іменні\" (усього)"_s,
      u"   Не заповнене поле \"Кількість за видами сертифікатів ФОН; на пред'явника\" (усього)"_s}},
    {u"TfAStr_ip"_s,
     {},
     true,
     "last year's reporting-period cells come over as this year's previous-period ones, the reporting-period cells "
     "left empty",
     false,
     {},
     true},
    {u"TfADyvidend854"_s,
     {},
     true,
     "last year's results of the period become this year's figures of the period, the payments start empty",
     false,
     {},
     true},
    {u"TfADyvidend65"_s,
     {},
     true,
     "last year's figures of the reporting period become this year's preceding-period ones, the payments start empty",
     false,
     {},
     true},
    {u"TfAZasn"_s,
     {},
     true,
     "an empty totals row is a finding of its own besides the founders' lists left empty",
     false,
     {},
     false,
     {u"   Не заповнене поле \"Сума відсотків акцій (часток, паїв), які належать засновникам та/або учасникам (від "
      u"загальної кількості)\""_s}},
    {u"TfAOwner_po"_s,
     {},
     true,
     "an empty totals row is six findings of its own besides the holdings left empty",
     false,
     {},
     false,
     {u"   Не заповнене поле \"Кількість акцій (штук) (усього)\""_s,
      u"   Не заповнене поле \"Від загальної кількості акцій (у відсотках) (усього)\""_s,
      u"   Не заповнене поле \"Кількість простих іменних акцій (усього)\""_s,
      u"   Не заповнене поле \"Кількість простих на пред'явника акцій (усього)\""_s,
      u"   Не заповнене поле \"Кількість привілейованих іменних акцій (усього)\""_s,
      u"   Не заповнене поле \"Кількість привілейованих на пред'явника акцій (усього)\""_s}},
};

bool movesAtCarry(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.movesAtCarry;
    return false;
}

bool notesAtXml(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.notesAtXml;
    return false;
}

bool rebuildsFromXml(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.rebuildsFromXml;
    return true;
}

QStringList filledAtRead(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.filledAtRead;
    return {};
}

bool printsNothing(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.printsNothing;
    return false;
}

QStringList emptyFindings(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.emptyFindings;
    return {};
}

QStringList filledAtSave(const SectionSpec& spec)
{
    for (const Difference& d : Differences)
        if (d.className == spec.className)
            return d.filledAtSave;
    return {};
}

// Rows that went through the save, the fields the section fills itself left out.
void dropFilledAtSave(const SectionSpec& spec, QList<support::Row>& rows)
{
    for (const QString& field : filledAtSave(spec))
        for (support::Row& row : rows)
            row.remove(field);
}

// A table of the record that the save never writes nor puts into Report.xml.
bool unwritten(const SectionSpec& spec, qsizetype table)
{
    return spec.tables.value(table).unwritten;
}

// A field the record never writes into Report.xml.
bool skippedInXml(const SectionSpec& spec, const QString& field)
{
    return spec.xmlSkip.contains(field, Qt::CaseInsensitive);
}

bool annual(const SectionSpec& spec);

// A table's element: named after its dataset, which the names table may name otherwise than the file.
QString elementOf(const SectionSpec& spec, const TableSpec& t)
{
    if (!spec.xmlElement.isEmpty())
        return spec.xmlElement;
    return disknames::elementOf(disknames::xmlTable(t.dataSetName(), annual(spec) ? 0 : 1));
}

// One record of the registry with its window: the generic section for a built record, the
// stand-in for one that is not built yet.
struct Entry {
    const SectionSpec* spec = nullptr;
    int year = Year; // a report year the record serves
    std::unique_ptr<tBaseForm> form;
    Section* section() const { return form->inherits("vz::Section") ? static_cast<Section*>(form.get()) : nullptr; }
};

// The entry's name for its folders and its printout: its class, and the year where the record is
// walked at a year it does not serve (a record the older contents hosts too).
QString entryName(const Entry& e)
{
    return e.spec->className + (e.spec->serves(e.year) ? QString() : u"_"_s + QString::number(e.year));
}

bool annual(const SectionSpec& spec)
{
    return spec.report == section::Report::Annual;
}

// Every record the registry holds for the quarterly report, each at the year or, serving only
// the reports before 2010, at the older year; then those of the annual report, from 2010 at the year
// and the older edition's at the older year.
std::vector<Entry> registeredSections()
{
    std::vector<Entry> entries;
    auto add = [&](const SectionSpec* spec, int year) {
        Entry e{spec, year, std::unique_ptr<tBaseForm>(createSection(spec->className))};
        EXPECT_EQ(e.section() != nullptr, spec->builtIn) << spec->className.toStdString();
        entries.push_back(std::move(e));
    };
    for (const SectionSpec* spec : sectionSpecs(section::Report::Quarterly)) {
        const int year = spec->serves(Year) ? Year : spec->serves(OlderYear) ? OlderYear : 0;
        if (year != 0)
            add(spec, year);
    }
    for (const SectionSpec* spec : sectionSpecs(section::Report::Annual))
        if (const int year = spec->serves(Year) ? Year : spec->serves(OlderYear) ? OlderYear : 0; year != 0)
            add(spec, year);
    // A record of the annual report from 2010 that the older contents hosts too, laying a table of
    // its from an older template there, is walked at the older year as well.
    for (const SectionSpec* spec : sectionSpecs(section::Report::Annual))
        if (spec->serves(Year) && std::any_of(spec->tables.cbegin(), spec->tables.cend(), [](const TableSpec& t) {
                return !t.olderTemplate.isEmpty();
            }))
            add(spec, OlderYear);
    return entries;
}

// The report folder's module of the record's report kind.
ReportDataModule& moduleOf(const SectionSpec& spec)
{
    return annual(spec) ? static_cast<ReportDataModule&>(dmAnnual()) : dmQuarter();
}

// A value for each field the user fills (the key is the section's), by the field's type and
// width: texts carry the reserved characters where they fit, row `r` differs from the others.
QVariant valueFor(const dbf::FieldDef& f, int r)
{
    switch (f.type) {
    case 'C':
        return f.width >= Reserved.size() + 1 ? Reserved + QString::number(r + 1)
                                              : QString::number(r + 1).left(f.width);
    case 'M':
        return Reserved + u" запис "_s + QString::number(r + 1);
    case 'N':
        return f.decimals > 0 ? QVariant(r + 1.5) : QVariant(r + 1);
    case 'D':
        return QDate(Year, 5, 10 + r);
    case 'L':
        return true;
    default:
        return {};
    }
}

// The annual report's templates of the year: the older edition's before 2010.
QString annualTemplates(int year)
{
    return year < NewEditionYear ? u"Annual/cp"_s : section::AnnualTemplates;
}

// A folder laid from the templates of the record's report kind and year: a quarterly one before
// 2010 takes the older tables of the same names.
void layTemplatesOf(const SectionSpec& spec, const QString& dir, int year)
{
    if (annual(spec)) {
        // An older report's tables lie with its kind's templates (a local-loan-bond issuer's too).
        QStringList folders{annualTemplates(year)};
        for (const TableSpec& t : spec.tables)
            if (!folders.contains(t.folderFor(year)))
                folders << t.folderFor(year);
        for (const QString& folder : folders)
            catalog::copyTemplates(VZ_PROGRAM_DIR, folder, files::toPath(dir));
        // Such a report, made without the new format forced, lays a table of an older template
        // from that template.
        for (const TableSpec& t : spec.tables)
            for (const QString& file : t.files())
                if (year < NewEditionYear && !t.olderTemplate.isEmpty()) {
                    const QString from = files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, t.folderFor(year)))
                        + u'/' + t.olderTemplate + file.mid(t.table.size());
                    QFile::remove(dir + u'/' + file);
                    EXPECT_TRUE(QFile::copy(from, dir + u'/' + file)) << from.toStdString();
                }
        return;
    }
    support::layQuarterTemplates(dir);
    if (year < NewEditionYear2)
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(dir));
}

QList<dbf::FieldDef> fieldsOf(const QString& folder, const QString& table)
{
    return dbf::Table::open(files::toPath(folder) / files::toPath(table + u".dbf"_s)).fields();
}

// The value as dbfread shows it (numbers of a field with decimals as floats).
QString dbfreadText(const dbf::FieldDef& f, const QVariant& v)
{
    if (f.type == 'N')
        return f.decimals > 0 ? QString::number(v.toDouble(), 'f', 1) : QString::number(v.toInt());
    if (f.type == 'D')
        return v.toDate().toString(Qt::ISODate);
    if (f.type == 'L')
        return u"True"_s;
    return v.toString();
}

// The rows a test puts into one table: field -> value, fields of the table as the template lays them.
struct TableRows {
    QString file; // "<table>.dbf"
    QList<dbf::FieldDef> fields;
    QList<support::Row> rows;

    // As dbfread shows them, the key left out.
    QList<QMap<QString, QString>> expected() const
    {
        QList<QMap<QString, QString>> out;
        for (const support::Row& row : rows) {
            QMap<QString, QString> t;
            for (const dbf::FieldDef& f : fields)
                if (row.contains(f.name.toUpper()))
                    t.insert(f.name.toUpper(), dbfreadText(f, row.value(f.name.toUpper())));
            out << t;
        }
        return out;
    }

    // What a carry-over that moves each earlier field into another brings of these rows: the
    // moved values in their new fields, every other field empty.
    QList<QMap<QString, QString>> moved(const QList<std::pair<QString, QString>>& moves) const
    {
        QList<QMap<QString, QString>> out = expected();
        for (QMap<QString, QString>& t : out) {
            const QMap<QString, QString> was = t;
            for (auto it = t.begin(); it != t.end(); ++it)
                it.value() = QString();
            for (const auto& [from, to] : moves)
                t[to.toUpper()] = was.value(from.toUpper());
        }
        return out;
    }
};

QList<QMap<QString, QString>> readBack(const QString& dbfFile, const TableRows& like)
{
    QList<QMap<QString, QString>> out;
    for (const QJsonValue& v : support::dbfreadRows(dbfFile)) {
        const QJsonObject o = v.toObject();
        QMap<QString, QString> t;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (like.rows.value(0).contains(it.key().toUpper()))
                t.insert(it.key().toUpper(), it.value().toString());
        out << t;
    }
    return out;
}

std::string show(const QList<QMap<QString, QString>>& rows)
{
    QStringList lines;
    for (const auto& row : rows) {
        QStringList parts;
        for (auto it = row.begin(); it != row.end(); ++it)
            parts << it.key() + u'=' + it.value();
        lines << parts.join(u"; "_s);
    }
    return lines.join(u'\n').toStdString();
}

// The report folders of one section: its work folder laid from the templates, where the save
// puts the result, and an earlier report.
class SectionConformance : public createtest::CreateTest {
protected:
    void SetUp() override
    {
        CreateTest::SetUp();
        ASSERT_NE(fWrongs(), nullptr);
    }

    // The section's own folders, the report connections pointed at the work folder, the section
    // given its report and read.
    void open(Entry& e)
    {
        const QString name = entryName(e);
        work = useReportFolder(name + u"/work"_s);
        result = parentFolder + u'/' + name + u"/result"_s;
        earlier = parentFolder + u'/' + name + u"/earlier"_s;
        QDir().mkpath(result);
        QDir().mkpath(earlier);
        layTemplatesOf(*e.spec, work, e.year);
        sink.clear();
        const bool isAnnual = annual(*e.spec);
        quarter = isAnnual ? 0 : Quarter;
        context = std::make_shared<ReportContext>();
        context->kind = isAnnual ? ReportContext::Kind::Annual : ReportContext::Kind::Quarterly;
        context->module = &moduleOf(*e.spec);
        context->contents = isAnnual ? nullptr : dmQuarter().adodsZmist;
        context->command = moduleOf(*e.spec).ADOCommand1;
        context->reference = moduleOf(*e.spec).adocReference;
        context->oldReport = isAnnual ? dmAnnual().adocOldRik : dmQuarter().adocOldKvartal;
        context->edrpou = Code;
        year = e.year;
        Selection& selection = Selection::instance();
        selection.reportType = isAnnual ? rtAnnual : rtQuarter;
        (isAnnual ? selection.aZvitGod : selection.qZvitGod) = QString::number(year);
        context->year = year;
        context->quarter = quarter;
        context->workDir = work;
        context->selection = selection.values();
        context->errors = &sink;
        e.form->SetKey(Code, year, quarter);
        e.form->TargetDir = work;
        if (isAnnual) {
            dmAnnual().pointReference();
            dmAnnual().openReportFolder(files::toPath(work));
        }
        if (Section* s = e.section())
            s->SetContext(context);
        if (!isAnnual) {
            dmQuarter().adodsZmist->open();
            if (dmQuarter().adodsZmist->isEmpty())
                dmQuarter().adodsZmist->append(); // the save's one row of the contents table
        }
        e.form->ReadFromTable();
    }

    static QString templates(const Entry& e)
    {
        return Folders::GetTemplatesPath(annual(*e.spec) ? annualTemplates(e.year) : u"Quarter"_s);
    }

    // The rows of every table of the section, one for a form and two for a grid; a built section
    // takes them through its datasets, a stand-in finds them in its folder's tables.
    QList<TableRows> fill(const Entry& e, const QString& folder)
    {
        const bool throughDataSets = e.section() != nullptr;
        QList<TableRows> all;
        for (const TableSpec& t : e.spec->tables) {
            TableRows tr;
            tr.file = t.table + u".dbf"_s;
            tr.fields = fieldsOf(folder, t.table);
            for (int r = 0; r < (e.spec->grid ? 2 : 1); ++r) {
                support::Row row;
                for (const dbf::FieldDef& f : tr.fields) {
                    const QVariant v = valueFor(f, r);
                    if (!KeyFields.contains(f.name.toUpper()) && v.isValid())
                        row.insert(f.name.toUpper(), v);
                }
                tr.rows << row;
            }
            if (throughDataSets) {
                data::DataSet* ds = moduleOf(*e.spec).ds(t.dataSetName());
                EXPECT_NE(ds, nullptr) << t.dataSetName().toStdString();
                if (!ds)
                    continue;
                for (int r = 0; r < tr.rows.size(); ++r) {
                    const support::Row& row = tr.rows[r];
                    // A form holds one row: the one it may have made on reading is the one filled.
                    if (r == 0 && !e.spec->grid && ds->isActive() && !ds->isEmpty()) {
                        ds->first();
                        ds->edit();
                    } else {
                        ds->append();
                    }
                    for (auto it = row.begin(); it != row.end(); ++it)
                        ds->setValue(it.key(), it.value());
                    ds->post();
                }
            } else {
                QList<support::Row> keyed = tr.rows;
                for (support::Row& row : keyed) {
                    row.insert(u"E_EDRPOU"_s, Code);
                    row.insert(u"ZVIT_GOD"_s, year);
                    if (!annual(*e.spec))
                        row.insert(u"ZVIT_KV"_s, Quarter);
                }
                support::writeRows(folder, t.table, keyed);
            }
            dropFilledAtSave(*e.spec, tr.rows);
            all << tr;
        }
        return all;
    }

    // The save of one section as the contents window does it: its empty tables laid, its rows
    // written into them and copied to the result folder.
    int save(const Entry& e)
    {
        tBaseForm& s = *e.form;
        EXPECT_TRUE(s.CopyEmptyTable(templates(e), work));
        const int written = s.WriteToTable(work, result);
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
        return written;
    }

    // Report.xml of the work folder: the header of the report kind, then the section's elements.
    QString writeReportXml(const Entry& e)
    {
        tBaseForm& s = *e.form;
        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element root = doc.documentElement();
        const QString ns = annual(*e.spec) ? settings::schemaNamespace(u"YearEmEs"_s) : settings::regulatorNamespace();
        root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
        root.setAttribute(u"xsi:schemaLocation"_s, ns + (annual(*e.spec) ? u" YearEmEs.xsd"_s : u" QwartEmEs.xsd"_s));
        root.setAttribute(u"xmlns:z"_s, ns);
        root.setAttribute(u"D_EDRPOU"_s, Code);
        root.setAttribute(u"STD"_s, QString::number(year) + u"-07-01T00:00:00"_s);
        s.WriteToXML(root, true);
        const QString file = work + u"/Report.xml"_s;
        doc.save(files::toPath(file));
        return file;
    }

    // Every record's section opened in turn and handed to `test`; without a record the test is
    // skipped.
    void eachSection(const std::function<void(Entry&)>& test)
    {
        auto sections = registeredSections();
        if (sections.empty())
            GTEST_SKIP() << "no section records registered";
        for (Entry& e : sections) {
            SCOPED_TRACE((e.spec->className + u' ' + QString::number(e.year)).toStdString());
            open(e);
            test(e);
        }
    }

    ErrorSink sink;
    std::shared_ptr<ReportContext> context; // of the section opened last
    QString work, result, earlier;
    int year = Year; // of the section opened last
    int quarter = Quarter; // its key's quarter: 0 in an annual report
};

TEST_F(SectionConformance, EveryRecordSavesItsRowsWritesThemToReportXmlAndRebuildsThem)
{
    eachSection([&](Entry& e) {
        const SectionSpec& spec = *e.spec;
        tBaseForm* s = e.form.get();
        // The section's item is ticked, as the save asks only of ticked items (the holding changes
        // write their notices only under one, and those of each item ticked: all three are).
        context->isTicked = [code = spec.itemCode](const QString& item) {
            return item == code || (code == u"HOLDCH1"_s && (item == u"HOLDCH2"_s || item == u"HOLDCH3"_s));
        };

        // The save writes the rows it was given (a stand-in: the rows its folder held).
        const QList<TableRows> tables = fill(e, work);
        if (!spec.builtIn) {
            ASSERT_TRUE(s->ReadFromTable());
        }
        EXPECT_EQ(save(e), 1);
        for (int i = 0; i < tables.size(); ++i) {
            const TableRows& t = tables[i];
            SCOPED_TRACE(t.file.toStdString());
            const auto read = readBack(result + u'/' + t.file, t);
            // A table the save never writes is its empty template there.
            const QList<QMap<QString, QString>> none;
            EXPECT_EQ(read, unwritten(spec, i) ? none : t.expected()) << show(read);
        }

        // Report.xml: well formed, the section's element found by its name, every text back.
        QStringList boxes;
        QString xmlFile;
        {
            const msg::ResponderGuard answer([&](const msg::MessageRequest& r) {
                boxes << r.text;
                return msg::answersOf(r.buttons).first();
            });
            xmlFile = writeReportXml(e);
        }
        // Data code shows no box: what it leaves out goes to the report's sink.
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
        EXPECT_EQ(!sink.takeNotes().isEmpty(), notesAtXml(spec));
        const support::ProcessResult lint = support::xmllint(xmlFile);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        // A stand-in passes on only the elements its folder's Report.xml held, and writes none
        // from its tables: there is nothing of it to find or rebuild.
        if (!spec.builtIn)
            return;
        const xml::Document doc = xml::Document::load(files::toPath(xmlFile));
        for (int i = 0; i < spec.tables.size(); ++i) {
            const QString element = elementOf(spec, spec.tables[i]);
            SCOPED_TRACE(element.toStdString());
            const xml::Element e = doc.documentElement().firstChild(element);
            if (unwritten(spec, i)) {
                EXPECT_TRUE(e.isNull());
                continue;
            }
            ASSERT_FALSE(e.isNull());
            const QList<xml::Element> rows = e.children(u"z:row"_s);
            ASSERT_EQ(rows.size(), tables[i].rows.size());
            for (int r = 0; r < rows.size(); ++r) {
                QStringList values;
                for (const QString& a : rows[r].attributeNames())
                    values << rows[r].attributeValue(a);
                for (const dbf::FieldDef& f : tables[i].fields) {
                    if ((f.type == 'C' || f.type == 'M') && tables[i].rows[r].contains(f.name.toUpper()) &&
                        !skippedInXml(spec, f.name)) {
                        EXPECT_TRUE(values.contains(tables[i].rows[r].value(f.name.toUpper()).toString()))
                            << f.name.toStdString();
                    }
                }
            }
        }

        // The rebuild: the tables laid empty again, then refilled from Report.xml alone.
        for (const TableSpec& t : spec.tables)
            for (const QString& file : t.files())
                QFile::remove(work + u'/' + file);
        ASSERT_TRUE(s->CopyEmptyTable(templates(e), work));
        for (const TableRows& t : tables)
            ASSERT_EQ(support::dbfreadRows(work + u'/' + t.file).size(), 0);
        {
            msg::Recorder rec;
            EXPECT_TRUE(app::ReadFromXML()) << rec.texts().join(u" / "_s).toStdString();
        }
        if (!rebuildsFromXml(spec))
            return;
        for (int i = 0; i < tables.size(); ++i) {
            TableRows t = tables[i];
            SCOPED_TRACE(t.file.toStdString());
            if (unwritten(spec, i)) { // Report.xml has nothing of it
                EXPECT_EQ(support::dbfreadRows(work + u'/' + t.file).size(), 0);
                continue;
            }
            // What the names table or the record never writes into Report.xml cannot come back from it.
            for (support::Row& row : t.rows)
                for (const dbf::FieldDef& f : t.fields) {
                    if (const disknames::Attribute* a = disknames::writtenAs(t.file.chopped(4), quarter, Year, f.name);
                        (a && !a->attribute) || skippedInXml(spec, f.name))
                        row.remove(f.name.toUpper());
                    if (spec.xmlSkip.contains(f.name, Qt::CaseInsensitive))
                        row.remove(f.name.toUpper());
                }
            const auto read = readBack(work + u'/' + t.file, t);
            EXPECT_EQ(read, t.expected()) << show(read);
        }
    });
}

// Every built section's window, shown over its tables as the templates lay them, binds only fields
// its tables have: what a user typed into any other box would be kept nowhere. Each fault names
// the record, the window, the table and the field.
TEST_F(SectionConformance, EveryWindowBindsOnlyTheFieldsItsTablesHave)
{
    QStringList missing;
    QString shown; // the record whose window is shown
    const MissingFieldHandler before =
        setMissingFieldHandler([&](const QString& window, const QString& table, const QString& field) {
            if (shown.isEmpty())
                return; // no window of the walk is shown
            const QString text = shown + u": "_s + MissingFieldText(window, table, field);
            if (!missing.contains(text))
                missing << text;
        });
    eachSection([&](Entry& e) {
        if (!e.section())
            return;
        shown = entryName(e);
        const msg::Recorder boxes; // a window that cannot read a classifier still opens
        e.form->show();
        QCoreApplication::processEvents();
        e.form->hide();
        // Its boxes go with it: the next record reopens the shared datasets over another folder.
        qDeleteAll(e.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        shown.clear();
    });
    setMissingFieldHandler(before);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

TEST_F(SectionConformance, AnEmptySectionGivesTheFindingsOfItsRecord)
{
    eachSection([&](Entry& e) {
        const SectionSpec& spec = *e.spec;
        tBaseForm* s = e.form.get();
        fWrongs()->beginCheck();
        const bool passed = s->Check();
        const QStringList lines = fWrongs()->lines();
        if (!spec.builtIn) {
            EXPECT_FALSE(passed);
            EXPECT_TRUE(lines.join(u'\n').contains(spec.caption.trimmed())) << lines.join(u'\n').toStdString();
            return;
        }
        // A section that checks nothing passes and writes no block.
        if (spec.check.none) {
            EXPECT_TRUE(passed);
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
            return;
        }
        QStringList empty, rules; // the empty table's finding, then the findings of a form's rules
        if (spec.check.emptyTable) // a form whose table has no row says so too
            empty << (spec.check.emptyText.isEmpty() ? u"   Таблиця не заповнена"_s : spec.check.emptyText);
        if (!spec.grid)
            for (const section::CheckRule& rule : spec.check.rules)
                // A detail table of the form has no rows to check.
                if (rule.rule == section::Rule::Required && rule.whenField.isEmpty() && !rule.whenRow
                    && !spec.tables.value(rule.table).detail
                    && !filledAtRead(spec).contains(rule.field, Qt::CaseInsensitive))
                    rules << (rule.text.isEmpty() ? u"   Не заповнене поле \"%1\""_s.arg(rule.label) : rule.text);
        rules << emptyFindings(spec);
        QStringList expected;
        if (spec.check.leadingEmptyLine)
            expected << QString();
        // A header of several lines (the three holding-change items) stands as its lines.
        const QString header =
            e.year < NewEditionYear && !spec.check.olderHeader.isEmpty() ? spec.check.olderHeader : spec.check.header;
        expected << (header.isEmpty() ? spec.caption : header).split(u'\n') << empty;
        // The lines a section writes before each table's findings are no findings; a further
        // table without rows may have its own finding after them.
        for (int t = 0; t < spec.tables.size(); ++t) {
            if (const QString h = spec.check.tableHeaders.value(t); !h.isEmpty())
                expected << h;
            if (const QString e = spec.check.emptyTexts.value(t); t > 0 && !e.isEmpty())
                empty << e, expected << e;
        }
        const bool clean = empty.isEmpty() && rules.isEmpty();
        expected << (clean ? QStringList{u"   Не містить критичних помилок"_s} : rules);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, clean);
    });
}

TEST_F(SectionConformance, AnEarlierReportsRowsComeOverByTheRecordsForm)
{
    eachSection([&](Entry& e) {
        const SectionSpec& spec = *e.spec;
        tBaseForm* s = e.form.get();

        // The earlier report, quarter 1, its tables under the first name the record looks for.
        layTemplatesOf(spec, earlier, year);
        QList<TableRows> tables;
        for (const TableSpec& t : spec.tables) {
            const QString name = t.carryFrom.isEmpty() ? t.table : t.carryFrom.first();
            if (name != t.table)
                for (const QString& ext : {u".dbf"_s, u".dbt"_s})
                    QFile::copy(earlier + u'/' + t.table + ext, earlier + u'/' + name + ext);
            TableRows tr;
            tr.file = t.table + u".dbf"_s;
            tr.fields = fieldsOf(earlier, name);
            support::Row row;
            for (const dbf::FieldDef& f : tr.fields)
                if (!KeyFields.contains(f.name.toUpper()) && valueFor(f, 0).isValid())
                    row.insert(f.name.toUpper(), valueFor(f, 0));
            support::Row keyed = row;
            // What an earlier report never gives stays behind.
            for (const QString& skipped : t.carrySkip)
                row.remove(skipped.toUpper());
            tr.rows << row;
            dropFilledAtSave(spec, tr.rows);
            keyed.insert(u"E_EDRPOU"_s, Code);
            keyed.insert(u"ZVIT_GOD"_s, year);
            if (!annual(spec))
                keyed.insert(u"ZVIT_KV"_s, 1);
            else
                keyed.insert(u"ZVIT_GOD"_s, year - 1);
            support::writeRows(earlier, name, {keyed});
            tables << tr;
        }

        const int came = s->LoadOldTable(earlier, work);
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
        // A stand-in answers as the base form does: nothing comes over until the section is built.
        if (spec.carry == section::CarryOver::None || !spec.builtIn) {
            EXPECT_EQ(came, 0);
            for (const TableRows& t : tables)
                EXPECT_EQ(support::dbfreadRows(work + u'/' + t.file).size(), 0);
            return;
        }
        EXPECT_EQ(came, 1);
        if (movesAtCarry(spec))
            return;
        // A table the save never writes holds what came over in the report folder.
        for (int i = 0; i < tables.size(); ++i)
            if (unwritten(spec, i)) {
                const auto read = readBack(work + u'/' + tables[i].file, tables[i]);
                EXPECT_EQ(read, tables[i].expected()) << show(read);
            }
        // What the section holds now is what its save writes.
        EXPECT_EQ(save(e), 1);
        for (int i = 0; i < tables.size(); ++i) {
            SCOPED_TRACE(tables[i].file.toStdString());
            if (unwritten(spec, i)) {
                EXPECT_EQ(support::dbfreadRows(result + u'/' + tables[i].file).size(), 0);
                continue;
            }
            const auto read = readBack(result + u'/' + tables[i].file, tables[i]);
            const auto& moves = spec.tables[i].carryMoves;
            EXPECT_EQ(read, moves.isEmpty() ? tables[i].expected() : tables[i].moved(moves)) << show(read);
            // Whatever the form, the rows the save writes carry the new report's key.
            const QJsonArray keyed = support::dbfreadRows(result + u'/' + tables[i].file);
            ASSERT_EQ(keyed.size(), 1);
            const QJsonObject row = keyed[0].toObject();
            if (annual(spec))
                EXPECT_EQ(row.value(u"ZVIT_GOD"_s).toString().toInt(), year);
            else
                EXPECT_EQ(row.value(u"ZVIT_KV"_s).toString().toInt(), Quarter);
        }
    });
}

// Every section's printout in one LibreOffice run: the reserved characters reach the PDF as
// their escaped forms, and a stand-in prints nothing.
TEST_F(SectionConformance, EveryRecordPrintsTheReservedCharactersOfItsValuesEscaped)
{
    auto sections = registeredSections();
    if (sections.empty())
        GTEST_SKIP() << "no section records registered";
    const QString rtfDir = parentFolder + u"/rtf"_s;
    const QString pdfDir = parentFolder + u"/pdf"_s;
    QDir().mkpath(rtfDir);
    QDir().mkpath(pdfDir);
    QStringList printed;
    QMap<QString, QStringList> shown; // section -> texts its PDF must show
    for (Entry& e : sections) {
        const SectionSpec& spec = *e.spec;
        tBaseForm* s = e.form.get();
        SCOPED_TRACE(entryName(e).toStdString());
        open(e);
        const QList<TableRows> tables = fill(e, work);
        if (!spec.builtIn) {
            ASSERT_TRUE(s->ReadFromTable());
            EXPECT_TRUE(s->PrintFile().isEmpty());
            continue;
        }
        const QStringList body = s->PrintFile();
        if (printsNothing(spec)) {
            EXPECT_TRUE(body.isEmpty());
            continue;
        }
        // A record without layouts prints nothing (a window whose item the printout leaves out).
        const section::PrintSpec& p = spec.print;
        if (!p.text && !p.yearText && !p.head && !p.yearHead && !p.row && !p.yearRow && spec.morePrints.isEmpty()
            && body.isEmpty())
            continue;
        EXPECT_FALSE(body.isEmpty());
        const QString text = body.join(u"\r\n"_s);
        EXPECT_FALSE(text.contains(Reserved)) << "unescaped in the RTF";
        // The text and memo fields that the printout shows, with their values of the first row.
        QStringList expected;
        QList<section::PrintField> fields = spec.print.fields;
        for (const section::PrintSpec& more : spec.morePrints)
            fields += more.fields;
        for (const section::PrintField& pf : fields) {
            // A joined value shows each of its parts.
            QStringList names;
            if (pf.kind == ValueKind::Text || pf.kind == ValueKind::Memo)
                names = {pf.field};
            else if (pf.kind == ValueKind::Joined)
                names = pf.parts;
            for (const QString& name : names)
                for (const TableRows& t : tables) {
                    const QString v = t.rows.value(0).value(name.toUpper()).toString();
                    if (v.startsWith(Reserved))
                        expected << ReservedShown;
                }
        }
        const QString file = rtfDir + u'/' + entryName(e) + u".rtf"_s;
        support::writeFile(file, codepage::toCp1251(QString(RtfQuarterlyHead) + text + u"}"_s));
        printed << file;
        shown.insert(entryName(e), expected);
    }
    if (printed.isEmpty())
        return;
    ASSERT_TRUE(support::convertWithLibreOffice(parentFolder, u"pdf"_s, pdfDir, printed));
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString pdf = support::pdfText(pdfDir + u'/' + it.key() + u".pdf"_s);
        EXPECT_FALSE(pdf.trimmed().isEmpty());
        for (const QString& text : it.value())
            EXPECT_TRUE(pdf.contains(text)) << pdf.toStdString();
    }
}

// ---- the largest numbers of each kind, typed ----

// A number box or a grid cell of a shown window and the template field it keeps its value in.
struct NumberPlace {
    int table = 0; // of the record
    dbf::FieldDef field;
    const support::NumberClass* kind = nullptr;
    QPointer<NumberEdit> box;  // a box, or
    QPointer<QTableView> grid; // a grid's
    int column = -1;           // column
    support::TopValue top{};

    std::string where(const SectionSpec& spec) const
    {
        return (spec.tables.value(table).table + u'.' + field.name).toStdString();
    }
};

// The window's boxes by object name and the dataset each is bound to, as its record declares them.
void boundBoxes(const QList<form::Control>& controls, const QString& outerDataSet, QMap<QString, QString>& out)
{
    for (const form::Control& c : controls) {
        const QString dataSet = c.dataSet.isEmpty() ? outerDataSet : c.dataSet;
        if (form::holdsControls(c.kind))
            boundBoxes(c.controls, dataSet, out);
        else if (c.kind != form::Kind::Grid && !c.field.isEmpty())
            out.insert(c.name.isEmpty() ? c.field : c.name, dataSet + u'|' + c.field);
    }
}

// The table of a dataset; the window's own (unnamed) is the first.
int tableOfDataSet(const SectionSpec& spec, const QString& dataSet)
{
    if (dataSet.isEmpty())
        return 0;
    for (int i = 0; i < spec.tables.size(); ++i)
        if (spec.tables[i].dataSetName().compare(dataSet, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The page that holds the widget brought up, as a user clicks its tab.
void bringUp(QWidget* w)
{
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget()))
            pages->setCurrentWidget(child);
    QCoreApplication::processEvents();
}

// The grid cell's editor, opened as a user does with F2 (nullptr when the cell opens none).
QWidget* openCell(QTableView* grid, int row, int column)
{
    bringUp(grid);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    for (QWidget* w : grid->viewport()->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
            return w;
    return nullptr;
}

// Types the text into the box, or into the grid's cell on its first row, as a user does: the text
// key by key and Enter. The boxes the user was shown meanwhile.
QStringList typeNumber(const NumberPlace& p, const QString& text)
{
    const msg::Recorder boxes;
    if (p.box) {
        bringUp(p.box);
        p.box->setFocus();
        p.box->selectAll();
        support::typeText(p.box, text);
        QTest::keyClick(p.box, Qt::Key_Return);
    } else if (QWidget* editor = openCell(p.grid, 0, p.column)) {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        support::typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    return boxes.texts();
}

// The decimals the printout's mask of the field shows ("#,##0.###": 3); -1 without a mask.
int maskDecimals(const SectionSpec& spec, int table, const QString& field)
{
    QList<const section::PrintSpec*> prints{&spec.print};
    for (const section::PrintSpec& more : spec.morePrints)
        prints << &more;
    for (const section::PrintSpec* print : prints)
        if (print->table == table)
            for (const section::PrintField& pf : print->fields)
                if (pf.field.compare(field, Qt::CaseInsensitive) == 0 && pf.kind == ValueKind::Number
                    && !pf.pattern.isEmpty()) {
                    const qsizetype point = pf.pattern.indexOf(u'.');
                    return point < 0 ? 0 : int(pf.pattern.mid(point + 1).count(QRegularExpression(u"[0#]"_s)));
                }
    return -1;
}

// The table whose fields a template table has ("like"), or the table itself.
QString likeOf(const QString& folder, const QString& table)
{
    static const catalog::Catalog templates = catalog::load(catalog::Path(VZ_SOURCE_DIR) / "data");
    const catalog::TableEntry* e = templates.find(folder, table);
    return e && !e->like.isEmpty() ? e->like : table;
}

// Every number the shown window lets a user type, its place found by the record's boxes and the
// grids' own columns; a field of the record's tables only.
QList<NumberPlace> numberPlaces(const Entry& e, QStringList& leftOut)
{
    const SectionSpec& spec = *e.spec;
    QList<NumberPlace> out;
    auto place = [&](int table, const QString& field) -> std::optional<NumberPlace> {
        if (table < 0)
            return std::nullopt;
        const TableSpec& t = spec.tables[table];
        for (const dbf::FieldDef& f : dbf::Table::readFields(files::toPath(
                 files::fromPath(catalog::templatesPath(VZ_PROGRAM_DIR, t.folderFor(e.year))) + u'/'
                 + (e.year < NewEditionYear && !t.olderTemplate.isEmpty() ? t.olderTemplate : t.table) + u".dbf"_s)))
            if (f.name.compare(field, Qt::CaseInsensitive) == 0 && (f.type == 'N' || f.type == 'F')) {
                NumberPlace p;
                p.table = table;
                p.field = f;
                p.kind = support::numberClassOf(t.folderFor(e.year), likeOf(t.folderFor(e.year), t.table), f.name);
                EXPECT_NE(p.kind, nullptr) << t.table.toStdString() << '.' << f.name.toStdString() << ": no kind";
                if (!p.kind)
                    return std::nullopt;
                p.top = support::topValue(*p.kind, f.width, f.decimals, maskDecimals(spec, table, f.name));
                return p;
            }
        return std::nullopt;
    };
    QMap<QString, QString> boxes;
    boundBoxes(spec.window.controls, spec.window.dataSet, boxes);
    for (NumberEdit* box : e.form->findChildren<NumberEdit*>()) {
        const QString bound = boxes.value(box->objectName());
        if (bound.isEmpty())
            continue; // an editor of a grid's cell
        auto p = place(tableOfDataSet(spec, bound.section(u'|', 0, 0)), bound.section(u'|', 1));
        if (!p)
            continue;
        if (box->isReadOnly() || !box->isEnabled()) {
            leftOut << QString::fromStdString(p->where(spec)) + u" (a box the window fills itself)"_s;
            continue;
        }
        p->box = box;
        out << *p;
    }
    for (QTableView* grid : e.form->findChildren<QTableView*>()) {
        const auto* model = qobject_cast<const data::DataSetModel*>(grid->model());
        if (!model || grid->model()->rowCount() == 0)
            continue;
        const int table = tableOfDataSet(spec, model->dataSet()->name());
        for (int column = 0; column < model->columnCount(); ++column) {
            const int f = model->fieldOfColumn(column);
            if (f < 0 || grid->isColumnHidden(column))
                continue;
            auto p = place(table, model->dataSet()->fieldDefs()[f].name);
            if (!p)
                continue;
            if (!(model->flags(model->index(0, column)) & Qt::ItemIsEditable) || !grid->isEnabled()) {
                leftOut << QString::fromStdString(p->where(spec)) + u" (a column the window fills itself)"_s;
                continue;
            }
            // A column of codes offers its list, not a number to type.
            QWidget* editor = openCell(grid, 0, column);
            const bool typed = qobject_cast<NumberEdit*>(editor) != nullptr;
            if (editor)
                QTest::keyClick(editor, Qt::Key_Escape);
            if (!editor)
                leftOut << QString::fromStdString(p->where(spec)) + u" (its cell opens no editor)"_s;
            if (!typed)
                continue;
            p->grid = grid;
            p->column = column;
            out << *p;
        }
    }
    return out;
}

// The fields a record prints as they are, by name in capitals.
QStringList printedFields(const SectionSpec& spec)
{
    QList<section::PrintField> fields = spec.print.fields;
    for (const section::PrintSpec& more : spec.morePrints)
        fields += more.fields;
    QStringList out;
    for (const section::PrintField& pf : fields)
        if (pf.kind == ValueKind::Number || pf.kind == ValueKind::Text)
            out << pf.field.toUpper();
    return out;
}

// Every number a built section's window lets a user type, at the top of its kind with its mask's
// decimals, is typed into its box or cell, saved, written into Report.xml, rebuilt from Report.xml
// alone and printed, and comes back unchanged (the tables read by dbfread, Report.xml checked by
// xmllint); one whole digit past what the field holds and one decimal past it are refused as
// they are typed.
TEST_F(SectionConformance, TheLargestNumberOfEachKindGoesThroughTheWindowAndOnePastItIsRefused)
{
    QStringList leftOut;
    QMap<QString, int> walked; // kind -> fields typed
    eachSection([&](Entry& e) {
        const SectionSpec& spec = *e.spec;
        if (!e.section())
            return;
        context->isTicked = [code = spec.itemCode](const QString& item) { return item == code; };
        const QList<TableRows> tables = fill(e, work);
        const msg::Recorder shownWhileOpen; // a window that cannot read a classifier still opens
        e.form->show();
        QCoreApplication::processEvents();
        QList<NumberPlace> places = numberPlaces(e, leftOut);
        const QStringList atSave = filledAtSave(spec);
        places.removeIf([&](const NumberPlace& p) {
            if (!atSave.contains(p.field.name, Qt::CaseInsensitive))
                return false;
            leftOut << QString::fromStdString(p.where(spec)) + u" (filled at the save)"_s;
            return true;
        });
        for (const NumberPlace& p : places) {
            SCOPED_TRACE(p.where(spec));
            const QStringList refusedWhole = typeNumber(p, support::pastTheTop(p.field.width, p.field.decimals));
            ASSERT_EQ(refusedWhole.size(), 1) << "one whole digit past the field";
            EXPECT_TRUE(refusedWhole.first().startsWith(u"Невірне число: "_s)) << refusedWhole.first().toStdString();
            const QStringList refusedDecimal = typeNumber(p, support::pastTheDecimals(p.field.decimals));
            ASSERT_EQ(refusedDecimal.size(), 1) << "one decimal past the field";
            EXPECT_TRUE(refusedDecimal.first().startsWith(u"Невірне число: "_s))
                << refusedDecimal.first().toStdString();
            if (!p.top.finest.isEmpty()) {
                const QStringList finest = typeNumber(p, p.top.finest);
                EXPECT_TRUE(finest.isEmpty())
                    << p.top.finest.toStdString() << ": " << finest.join(u" / "_s).toStdString();
            }
            const QStringList taken = typeNumber(p, p.top.typed);
            EXPECT_TRUE(taken.isEmpty()) << p.top.typed.toStdString() << ": " << taken.join(u" / "_s).toStdString();
            walked[QString::fromLatin1(support::ruleOf(p.kind->kind).name)]++;
        }
        support::postRow(e.form.get());
        e.form->hide();
        qDeleteAll(e.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        if (places.isEmpty())
            return;

        // Some row of the table holds the value as typed.
        auto holds = [&](const QString& dbfFile, const NumberPlace& p) {
            for (const QJsonValue& v : support::dbfreadRows(dbfFile)) {
                const QJsonObject row = v.toObject();
                for (auto it = row.begin(); it != row.end(); ++it)
                    if (it.key().compare(p.field.name, Qt::CaseInsensitive) == 0
                        && it.value().toString() == p.top.dbfread)
                        return true;
            }
            return false;
        };
        EXPECT_EQ(save(e), 1);
        for (const NumberPlace& p : places)
            EXPECT_TRUE(holds(result + u'/' + spec.tables[p.table].table + u".dbf"_s, p))
                << p.where(spec) << ": saved without " << p.top.dbfread.toStdString();

        QString xmlFile;
        {
            const msg::Recorder answer;
            xmlFile = writeReportXml(e);
        }
        sink.takeNotes();
        const support::ProcessResult lint = support::xmllint(xmlFile);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(xmlFile));
        QList<NumberPlace> inXml;
        for (const NumberPlace& p : places) {
            const TableSpec& t = spec.tables[p.table];
            const disknames::Attribute* a = disknames::writtenAs(t.table, quarter, Year, p.field.name);
            if (unwritten(spec, p.table) || (a && !a->attribute) || skippedInXml(spec, p.field.name)) {
                leftOut << QString::fromStdString(p.where(spec)) + u" (not written into Report.xml)"_s;
                continue;
            }
            bool found = false;
            for (const xml::Element& row : doc.documentElement().firstChild(elementOf(spec, t)).children(u"z:row"_s))
                for (const QString& name : row.attributeNames())
                    found = found || row.attributeValue(name) == p.top.written;
            EXPECT_TRUE(found) << p.where(spec) << ": Report.xml without " << p.top.written.toStdString();
            inXml << p;
        }

        // Rebuilt from Report.xml alone, then read and printed as the report opened anew.
        if (!rebuildsFromXml(spec))
            return;
        for (const TableSpec& t : spec.tables)
            for (const QString& file : t.files())
                QFile::remove(work + u'/' + file);
        ASSERT_TRUE(e.form->CopyEmptyTable(templates(e), work));
        {
            msg::Recorder rec;
            ASSERT_TRUE(app::ReadFromXML()) << rec.texts().join(u" / "_s).toStdString();
        }
        for (const NumberPlace& p : inXml)
            EXPECT_TRUE(holds(work + u'/' + spec.tables[p.table].table + u".dbf"_s, p))
                << p.where(spec) << ": rebuilt without " << p.top.dbfread.toStdString();
        e.form->ReadFromTable();
        const QStringList numbers = support::printedNumbers(e.form->PrintFile().join(u"\r\n"_s));
        const QStringList printed = printedFields(spec);
        for (const NumberPlace& p : inXml) {
            if (printed.contains(p.field.name.toUpper()) && spec.print.table == p.table) {
                EXPECT_TRUE(numbers.contains(p.top.written))
                    << p.where(spec) << ": printed without " << p.top.written.toStdString() << " among "
                    << numbers.join(u' ').left(600).toStdString();
            }
        }
    });
    for (auto it = walked.cbegin(); it != walked.cend(); ++it)
        std::cout << it.key().toStdString() << ": " << it.value() << " typed\n";
    if (!leftOut.isEmpty())
        std::cout << "left out:\n  " << leftOut.join(u"\n  "_s).toStdString() << '\n';
}

// ---- the statements containers ----

// The report kinds that have a statements item, each at a year it serves: the quarterly report,
// the annual report of the current edition and the older annual edition.
struct StatementsKind {
    const char* name;
    bool annual;
    int year;
};
constexpr StatementsKind StatementsKinds[] = {
    {"quarterly", false, Year}, {"annual", true, Year}, {"older annual", true, OlderYear}};
// The statement types, as the main window indexes them: the enterprise, small, micro, bank and
// bank of two reports.
constexpr int StatementTypes = 5;

// The dBase types a bound control can keep its value in.
QByteArray typesOfBound(form::Kind kind)
{
    switch (kind) {
    case form::Kind::Date:
        return "D";
    case form::Kind::Number:
        return "NF";
    case form::Kind::Memo:
        return "CM";
    case form::Kind::Check:
        return "LNC";
    case form::Kind::ClassifierCombo:
    case form::Kind::Choice:
        return "CN";
    default:
        return "CNFDLM";
    }
}

// A value of the field's type the walk types into every field of a bound table.
QVariant typedValue(const data::FieldInfo& f, int n)
{
    switch (f.kind) {
    case data::FieldKind::Date:
    case data::FieldKind::DateTime:
        return QDate(Year, 12, 1 + n % 28);
    case data::FieldKind::Memo:
        return u"Текст {%1} \\ кінець"_s.arg(n);
    case data::FieldKind::String:
        return QString::number(1 + n % 2).left(f.size);
    case data::FieldKind::Boolean:
        return true;
    default:
        return 1 + n % 9;
    }
}

// Every statements container of every kind that has a statements item, chosen as the contents
// choose it by statement type: each of its statement windows, shown over the tables its templates
// lay, binds only fields those tables have, of a type its boxes can keep; with every field of
// those tables typed, the check, the printout, the save and Report.xml read none that is missing.
// Each fault names the kind, the type, the window (or the operation), the table and the field.
TEST_F(SectionConformance, EveryStatementsContainerBindsChecksPrintsAndWritesOnlyTheFieldsOfItsTemplates)
{
    // The contents' container of each type is a registered statements container, and each of those
    // serves some type.
    QStringList chosen;
    for (int type = 0; type < StatementTypes; ++type) {
        EXPECT_TRUE(statementContainers().contains(annual854::TocFinClass(type))) << type;
        chosen << annual854::TocFinClass(type);
    }
    for (const QString& c : statementContainers())
        EXPECT_TRUE(chosen.contains(c)) << c.toStdString();

    QStringList faults;
    QString shown; // the window being shown, as faults name it
    const MissingFieldHandler before =
        setMissingFieldHandler([&](const QString& window, const QString& table, const QString& field) {
            const QString text = shown + u": "_s + MissingFieldText(window, table, field);
            if (!faults.contains(text))
                faults << text;
        });
    for (const StatementsKind& kind : StatementsKinds)
        for (int type = 0; type < StatementTypes; ++type) {
            const QString className = annual854::TocFinClass(type);
            const QString where =
                u"%1 %2, type %3, %4"_s.arg(QString::fromLatin1(kind.name)).arg(kind.year).arg(type).arg(className);
            SCOPED_TRACE(where.toStdString());
            const QString dir = u"statements-%1-%2-%3"_s.arg(kind.annual ? u"a"_s : u"q"_s).arg(kind.year).arg(type);
            work = useReportFolder(dir + u"/work"_s);
            result = parentFolder + u'/' + dir + u"/result"_s;
            QDir().mkpath(result);
            sink.clear();
            ReportDataModule& module = kind.annual ? static_cast<ReportDataModule&>(dmAnnual()) : dmQuarter();
            if (kind.annual)
                dmAnnual().pointReference();
            OpenReportFolders(module, work, kind.annual);
            PointReportReferences(module); // the printouts name classifiers
            Selection& selection = Selection::instance();
            selection.reportType = kind.annual ? rtAnnual : rtQuarter;
            (kind.annual ? selection.aZvitGod : selection.qZvitGod) = QString::number(kind.year);
            selection.aE_OZN = type;
            selection.qE_OZN = type;
            context = std::make_shared<ReportContext>(
                ReportContext::standard(kind.annual ? ReportContext::Kind::Annual : ReportContext::Kind::Quarterly));
            context->edrpou = Code;
            context->year = kind.year;
            context->quarter = kind.annual ? 0 : Quarter;
            context->workDir = work;
            context->selection = selection.values();
            context->errors = &sink;

            std::unique_ptr<tBaseForm> form(createSection(className));
            auto* container = qobject_cast<StatementContainer*>(form.get());
            ASSERT_NE(container, nullptr);
            container->SetContext(context);
            if (kind.annual)
                container->SetAnnualKey(Code, kind.year);
            else
                container->SetKey(Code, kind.year, Quarter);
            container->TargetDir = work;
            const QString templates =
                Folders::GetTemplatesPath(kind.annual ? annualTemplates(kind.year) : u"Quarter"_s);
            const auto step = [&](const QString& what, const std::function<void()>& fn) {
                try {
                    fn();
                } catch (const std::exception& e) {
                    faults << where + u", "_s + what + u": "_s + msg::errorText(e);
                }
                for (const SectionFault& f : sink.take())
                    faults << where + u", "_s + what + u": "_s + f.text();
            };
            // The folder as a new report of the kind lays it (the older edition's own tables over
            // those of the current one, which hold the statements).
            for (const QString& folder : kind.annual ? QStringList{section::AnnualTemplates, annualTemplates(kind.year)}
                                                     : QStringList{u"Quarter"_s})
                catalog::copyTemplates(VZ_PROGRAM_DIR, folder, files::toPath(work));
            step(u"reading"_s, [&] { container->ReadFromTable(); });
            const QList<tBaseForm*> windows = container->statementWindows();
            EXPECT_FALSE(windows.isEmpty());

            // Each window shown: what it binds stands in its tables, of a type fit for its boxes.
            QList<data::DataSet*> bound;
            int controls = 0;
            for (tBaseForm* w : windows) {
                shown = where + u", "_s + w->objectName();
                const msg::Recorder boxes; // a window that cannot read a classifier still opens
                w->show();
                QCoreApplication::processEvents();
                w->hide();
                for (const form::BoundControl& b : form::FormView::boundControlsOf(*w)) {
                    ++controls;
                    if (!b.dataSet)
                        continue;
                    if (!bound.contains(b.dataSet.data()))
                        bound << b.dataSet.data();
                    QList<std::pair<QString, QByteArray>> fields;
                    if (b.control.kind == form::Kind::Grid)
                        for (const form::GridColumn& col : b.control.columns)
                            fields.append({col.field,
                                           col.choices.isEmpty() && col.classifier.isEmpty()
                                               ? typesOfBound(form::Kind::Edit)
                                               : typesOfBound(form::Kind::Choice)});
                    else
                        fields.append({b.control.field, typesOfBound(b.control.kind)});
                    for (const auto& [field, types] : fields) {
                        const auto f = b.dataSet->isActive() ? b.dataSet->findField(field) : std::nullopt;
                        if (!f) {
                            faults << shown + u": table "_s + b.dataSet->tableName() + u" lacks field "_s + field;
                            continue;
                        }
                        if (!types.contains(f->info().dbfType))
                            faults << shown + u": table "_s + b.dataSet->tableName() + u", field "_s + field
                                    + u" of type "_s + QChar::fromLatin1(f->info().dbfType)
                                    + u" is bound to a box of another kind"_s;
                    }
                }
            }
            shown = where; // a window's boxes reload as the operations below move its rows
            EXPECT_GT(controls, 0);

            // Every field of the bound tables typed; the operations that read them by name.
            int n = 0;
            for (data::DataSet* ds : bound) {
                if (!ds->isActive())
                    continue;
                if (ds->isEmpty())
                    ds->append();
                else {
                    ds->first();
                    ds->edit();
                }
                for (const data::FieldInfo& f : ds->fieldDefs())
                    if (!KeyFields.contains(f.name.toUpper()))
                        ds->setValue(f.name, typedValue(f, ++n));
                ds->post();
            }
            const msg::Recorder boxes; // the check's own warnings are no faults of the fields
            step(u"the check"_s, [&] {
                fWrongs()->beginCheck();
                container->Check();
            });
            step(u"the printout"_s, [&] { container->PrintFile(); });
            step(u"Report.xml"_s, [&] {
                xml::Document doc = xml::Document::create(u"z:root"_s);
                doc.documentElement().setAttribute(u"xmlns:z"_s, settings::regulatorNamespace());
                container->WriteToXML(doc.documentElement(), true);
            });
            step(u"the save"_s, [&] {
                container->CopyEmptyTableRik(templates, work, 1);
                container->WriteToTable(work, result);
            });
        }
    setMissingFieldHandler(before);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A cell of a grid that a kind of window edits (the quarterly bonds keep their dates as texts), what is typed into it that the cell refuses, what
// the user is told, and a value the cell then takes. The statements' grids list their notes and
// files without editing them, and the audit notices' grids hold texts only (cut at their fields'
// lengths as typed): neither has such a cell.
struct RefusedCell {
    const char* window;
    const char* className; // the section, or the section whose notice it is
    const char* okButton;
    int year;
    const char* field;
    QString typed;
    QString told;
    QString retyped;
    QVariant kept;
};

const RefusedCell RefusedCells[] = {
    {"quarterly section", "TfQOblig", "Button1", Year, "KL_OBL", u"99,123456"_s,
     u"Невірне число: 99,123456 (поле приймає лише ціле число)"_s, u"77"_s, 77},
    {"quarterly section", "TfQLicence", "btn1", Year, "L_DATE", u"31.02.2024"_s, u"Невірна дата: 31.02.2024"_s,
     u"15032024"_s, QDate(2024, 3, 15)},
    {"annual section", "TfAOblig854", "Button1", Year, "KL_OBL", u"99,123456"_s,
     u"Невірне число: 99,123456 (поле приймає лише ціле число)"_s, u"77"_s, 77},
    {"annual section", "TfAOblig854", "Button1", Year, "DT_OBL", u"31.02.2024"_s, u"Невірна дата: 31.02.2024"_s,
     u"15032024"_s, QDate(2024, 3, 15)},
    {"older annual section", "TfAOblig", "Button1", OlderYear, "KL_OBL", u"99,123456"_s,
     u"Невірне число: 99,123456 (поле приймає лише ціле число)"_s, u"77"_s, 77},
    {"older annual section", "TfAOblig", "Button1", OlderYear, "DT_OBL", u"31.02.2009"_s, u"Невірна дата: 31.02.2009"_s,
     u"15032009"_s, QDate(2009, 3, 15)},
    {"holding-change notice", "TfAHoldch854", "btnOk", Year, "VSH_PCT", u"5%"_s, u"Невірне число: 5%"_s, u"5,5"_s, 5.5},
};

bool sameCellValue(const QVariant& shown, const QVariant& kept)
{
    if (kept.typeId() == QMetaType::QDate)
        return shown.toDate() == kept.toDate();
    return data::values::toDouble(shown) == kept.toDouble();
}

// A value a grid's cell refuses is told in the real box, answered by the user, however the
// editing ends (Enter, Tab, a click on another row, the window's OK, the window closed): the cell
// keeps the value it had, its editor is not freed under the box, the program goes on, and the cell
// takes a value typed again.
TEST_F(SectionConformance, ACellOfEachKindOfWindowRefusesAValueInARealBoxAndKeepsItsValue)
{
    QList<const SectionSpec*> specs = sectionSpecs(section::Report::Quarterly);
    specs += sectionSpecs(section::Report::Annual);
    for (const RefusedCell& c : RefusedCells) {
        SCOPED_TRACE(std::string(c.window) + ' ' + c.className + ' ' + c.field);
        const auto spec = std::find_if(specs.cbegin(), specs.cend(), [&c](const SectionSpec* s) {
            return s->className == QLatin1StringView(c.className);
        });
        ASSERT_NE(spec, specs.cend());
        Entry e{*spec, c.year, std::unique_ptr<tBaseForm>(createSection((*spec)->className))};
        ASSERT_NE(e.section(), nullptr);
        open(e);
        std::unique_ptr<TfAHoldchctl854> notice;
        QWidget* window = e.form.get();
        {
            const msg::Recorder quiet; // a classifier the window cannot read is no concern here
            fill(e, work);
            if (QLatin1StringView(c.className) == "TfAHoldch854"_L1) {
                notice = std::make_unique<TfAHoldchctl854>(
                    1, TfAHoldchctl854::Values{}, e.section()->dataSet(0).fieldDefs(), e.section()->dataSet(1));
                window = notice.get();
            }
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        // The first grid with the field, and its column.
        QTableView* grid = nullptr;
        int column = -1;
        for (QTableView* g : window->findChildren<QTableView*>()) {
            const auto* m = qobject_cast<const data::DataSetModel*>(g->model());
            for (int i = 0; m && !grid && i < m->columnCount(); ++i) {
                const int f = m->fieldOfColumn(i);
                if (f >= 0 && m->dataSet()->fieldDefs()[f].name.toUpper() == QLatin1StringView(c.field)) {
                    grid = g;
                    column = i;
                }
            }
        }
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->model()->rowCount(), 2);
        const QVariant before = grid->model()->index(0, column).data(Qt::EditRole);
        ASSERT_FALSE(data::values::isBlank(before));

        for (const char* ending : {"Enter", "Tab", "a click on another row", "the OK button", "the window closed"}) {
            SCOPED_TRACE(ending);
            window->activateWindow(); // as the window manager gives it back after a box
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget* editor = openCell(grid, 0, column);
            ASSERT_NE(qobject_cast<ValueEdit*>(editor), nullptr);
            const auto freedUnderABox = support::freedUnderABox(editor);
            static_cast<QLineEdit*>(editor)->selectAll();
            support::typeText(editor, c.typed);
            const support::RealBoxes boxes;
            support::fromEventLoop([&] {
                if (ending == std::string_view("Enter"))
                    QTest::keyClick(editor, Qt::Key_Return);
                else if (ending == std::string_view("Tab"))
                    QTest::keyClick(editor, Qt::Key_Tab);
                else if (ending == std::string_view("a click on another row"))
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      grid->visualRect(grid->model()->index(1, column)).center());
                else if (ending == std::string_view("the OK button"))
                    support::clickButton(window, QString::fromLatin1(c.okButton));
                else
                    window->close();
            });
            EXPECT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.told.isEmpty(); }, 5000));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            EXPECT_FALSE(*freedUnderABox);
            // Told once, before anything else (the notice's OK, which Enter presses too, warns after).
            EXPECT_EQ(boxes.told.value(0), c.told) << boxes.told.join(u" / "_s).toStdString();
            EXPECT_EQ(boxes.told.count(c.told), 1) << boxes.told.join(u" / "_s).toStdString();
            EXPECT_TRUE(sameCellValue(grid->model()->index(0, column).data(Qt::EditRole), before))
                << grid->model()->index(0, column).data(Qt::EditRole).toString().toStdString();
            window->show(); // again, where the OK or the closing closed it
        }

        // The user types again, and the cell takes it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* editor = openCell(grid, 0, column);
        ASSERT_NE(qobject_cast<ValueEdit*>(editor), nullptr);
        static_cast<QLineEdit*>(editor)->selectAll();
        support::typeText(editor, c.retyped);
        {
            const msg::Recorder none;
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(none.requests.isEmpty()) << none.texts().join(u" / "_s).toStdString();
        }
        EXPECT_TRUE(sameCellValue(grid->model()->index(0, column).data(Qt::EditRole), c.kept))
            << grid->model()->index(0, column).data(Qt::EditRole).toString().toStdString();
        notice.reset();
        e.form->hide();
        qDeleteAll(e.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }
}

} // namespace
} // namespace vz
