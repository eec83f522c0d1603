// Every field a section record names stands in the template its table is laid from, of a type fit
// for its use: the window's boxes and grid columns, the check's rules and sums, the printout's
// fields, the fields the carry-over moves into and the upgrade's probe. A field the template lacks would be
// typed and kept nowhere, checked as always empty, or printed blank.

#include "app/RegisterSections.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/SectionSpec.h"
#include "framework/files/Selection.h"
#include "platform/Catalog.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using section::SectionSpec;
using section::TableSpec;
using section::ValueKind;

constexpr int Year = 2024;
constexpr int OlderYear = 2009; // the reports before the 2010 edition

// The dBase types a use may read or write.
const char* const Any = "CNFDLM";
const char* const Numbers = "NF";
const char* const Texts = "CM";
const char* const Codes = "CN";

// One record at one year, its tables' template fields by table index.
struct Walked {
    const SectionSpec* spec;
    int year;
    QList<QList<dbf::FieldDef>> fields; // empty list: the template table was not found
    QStringList faults;

    QString where(int table) const
    {
        return u"%1 (%2): table %3"_s.arg(spec->className).arg(year).arg(spec->tables.value(table).table);
    }

    // The field must stand in the table, of one of the types given.
    void need(int table, const QString& field, const char* types, const QString& use)
    {
        if (field.isEmpty())
            return;
        if (table < 0 || table >= fields.size()) {
            faults << u"%1 (%2): %3 names field %4 of table %5, which the record does not have"_s.arg(
                spec->className).arg(year).arg(use, field).arg(table);
            return;
        }
        for (const dbf::FieldDef& f : fields[table])
            if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
                if (!QByteArray(types).contains(f.type))
                    faults << u"%1, field %2: %3 cannot use a field of type %4"_s.arg(where(table), field, use,
                                                                                      QString(QChar::fromLatin1(f.type)));
                return;
            }
        faults << u"%1 lacks field %2, which %3 names"_s.arg(where(table), field, use);
    }
};

// The template file a table of the record is laid from in a report of the year.
std::filesystem::path templateOf(const TableSpec& t, int year)
{
    const QString stem = year < NewEditionYear && !t.olderTemplate.isEmpty() ? t.olderTemplate : t.table;
    return catalog::templatesPath(VZ_PROGRAM_DIR, t.folderFor(year)) / (stem + u".dbf"_s).toStdString();
}

// The table a control edits: the one of its dataset, else the window's, else the first.
int tableOfDataSet(const SectionSpec& spec, const QString& dataSet)
{
    const QString name = dataSet.isEmpty() ? spec.window.dataSet : dataSet;
    if (name.isEmpty())
        return 0;
    for (int i = 0; i < spec.tables.size(); ++i)
        if (spec.tables[i].dataSetName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1; // a dataset of another source (a reference table): not the record's to hold
}

const char* typesOfControl(form::Kind kind)
{
    switch (kind) {
    case form::Kind::Date: return "D";
    case form::Kind::Number: return Numbers;
    case form::Kind::Memo: return Texts;
    case form::Kind::Check: return "LNC";
    case form::Kind::ClassifierCombo:
    case form::Kind::Choice: return Codes;
    default: return Any;
    }
}

void walkControls(Walked& w, const QList<form::Control>& controls, const QString& outerDataSet)
{
    for (const form::Control& c : controls) {
        const QString dataSet = c.dataSet.isEmpty() ? outerDataSet : c.dataSet;
        if (form::holdsControls(c.kind)) {
            walkControls(w, c.controls, dataSet);
            continue;
        }
        const int table = tableOfDataSet(*w.spec, dataSet);
        if (table < 0)
            continue;
        if (c.kind == form::Kind::Grid) {
            for (const form::GridColumn& col : c.columns)
                w.need(table, col.field,
                       col.choices.isEmpty() && col.classifier.isEmpty() ? Any : Codes, u"the window's grid"_s);
            continue;
        }
        if (c.kind == form::Kind::Label || c.kind == form::Kind::Heading || c.kind == form::Kind::Button
            || c.kind == form::Kind::Navigator)
            continue;
        w.need(table, c.field, typesOfControl(c.kind), u"the window"_s);
    }
}

const char* typesOfPrint(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Memo: return Texts;
    case ValueKind::Number: return Numbers;
    case ValueKind::Classifier:
    case ValueKind::Choice: return Codes;
    default: return Any;
    }
}

void walkPrint(Walked& w, const section::PrintSpec& p)
{
    for (const section::PrintField& f : p.fields) {
        // A computed value names its place, not a field: its function reads what it needs.
        if (f.kind == ValueKind::Fixed || f.kind == ValueKind::RowNumber || f.kind == ValueKind::Computed
            || f.kind == ValueKind::ComputedRtf)
            continue;
        w.need(p.table, f.field, typesOfPrint(f.kind), u"the printout"_s);
        for (const QString& part : f.parts)
            w.need(p.table, part, Any, u"the printout's joined value"_s);
    }
}

Walked walk(const SectionSpec& spec, int year)
{
    Walked w{&spec, year, {}, {}};
    for (const TableSpec& t : spec.tables) {
        const std::filesystem::path file = templateOf(t, year);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            w.faults << u"%1 (%2): no template %3"_s.arg(spec.className).arg(year).arg(QString::fromStdString(file.string()));
            w.fields << QList<dbf::FieldDef>{};
            continue;
        }
        w.fields << dbf::Table::readFields(file);
    }
    if (!spec.builtIn)
        return w; // a stand-in keeps whatever its folder holds
    walkControls(w, spec.window.controls, QString());
    for (const section::CheckRule& r : spec.check.rules) {
        const char* types = r.rule == section::Rule::NotBefore                        ? "D"
                            : r.rule == section::Rule::Sum || r.rule == section::Rule::Whole ? Numbers
                                                                                          : Any;
        w.need(r.table, r.field, types, u"the check"_s);
        w.need(r.table, r.whenField, Any, u"the check's condition"_s);
        w.need(r.table, r.whenFilled, Any, u"the check's condition"_s);
        w.need(r.table, r.unlessZero, Numbers, u"the check's condition"_s);
        for (const QString& term : r.terms)
            w.need(r.table, term, Numbers, u"the check's sum"_s);
    }
    // A total and its terms stand on the first table's row; a detail table's rows add up its field.
    for (const section::SumRule& s : spec.check.sums) {
        w.need(0, s.total, Numbers, u"the check's total"_s);
        for (const QString& term : s.terms)
            w.need(0, term, Numbers, u"the check's total"_s);
        w.need(s.table, s.field, Numbers, u"the check's total"_s);
    }
    walkPrint(w, spec.print);
    for (const section::PrintSpec& more : spec.morePrints)
        walkPrint(w, more);
    for (int i = 0; i < spec.tables.size(); ++i) {
        const TableSpec& t = spec.tables[i];
        // (What the carry-over skips are fields of earlier reports' tables, not of this one.)
        for (const auto& [from, to] : t.carryMoves)
            w.need(i, to, Any, u"the carry-over's moves"_s);
        if (!t.upgradeProbe.isEmpty() && !t.upgradeWhenPresent)
            w.need(i, t.upgradeProbe, Any, u"the upgrade's probe"_s);
    }
    return w;
}

// Every registered record of both reports, at each year it serves of the two walked; a record of
// the annual report from 2010 that the older contents hosts (a table laid from an older template)
// at the older year too.
QList<std::pair<const SectionSpec*, int>> everyRecord()
{
    app::RegisterSections();
    QList<std::pair<const SectionSpec*, int>> out;
    for (const section::Report report : {section::Report::Quarterly, section::Report::Annual})
        for (const SectionSpec* spec : sectionSpecs(report)) {
            bool olderToo = false;
            for (const TableSpec& t : spec->tables)
                olderToo = olderToo || !t.olderTemplate.isEmpty();
            for (const int year : {Year, OlderYear})
                if (spec->serves(year) || (year == OlderYear && olderToo && report == section::Report::Annual))
                    out.append({spec, year});
        }
    return out;
}

TEST(RecordFields, EveryFieldARecordNamesStandsInItsTemplateOfATypeFitForItsUse)
{
    const auto records = everyRecord();
    ASSERT_GT(records.size(), 200);
    QStringList faults;
    for (const auto& [spec, year] : records)
        faults += walk(*spec, year).faults;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The walk finds what it is for: a field a window binds that the template lacks, named with the
// record, its table and the field.
TEST(RecordFields, AFieldTheTemplateLacksIsNamedWithItsRecordAndTable)
{
    app::RegisterSections();
    const SectionSpec* cvcvorp = nullptr;
    for (const SectionSpec* spec : sectionSpecs(section::Report::Annual))
        if (spec->className == u"TfACorpvcvorp"_s)
            cvcvorp = spec;
    ASSERT_NE(cvcvorp, nullptr);
    SectionSpec broken = *cvcvorp;
    broken.window.controls.append({.kind = form::Kind::Memo, .field = u"NO_SUCH"_s});
    broken.print.fields.append({.field = u"CR_NAME"_s, .kind = ValueKind::Number});
    const QStringList faults = walk(broken, Year).faults;
    EXPECT_EQ(faults, (QStringList{
                          u"TfACorpvcvorp (2024): table Cvcvorp lacks field NO_SUCH, which the window names"_s,
                          u"TfACorpvcvorp (2024): table Cvcvorp, field CR_NAME: the printout cannot use a field of type C"_s}));
}

} // namespace
} // namespace vz
