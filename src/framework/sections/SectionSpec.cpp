/*
 * Turns section records into the form the rest of the program works with. One path walks the
 * window's controls, collects the check rules and print fields they declare with their places, and
 * merges them with the record's own lists. Another fits the controls to a report year, swapping
 * titles and classifiers and dropping columns that do not apply. The remaining functions fill in
 * what a record leaves unsaid: table names, files, template folders and the annual defaults.
 */
#include "framework/sections/SectionSpec.h"

#include "framework/files/Selection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz::section {

namespace {

// What the controls declare, each at its place.
struct Declared {
    QList<std::pair<int, CheckRule>> rules;
    QList<std::pair<int, PrintField>> fields;
};

// A dataset name that matches no table falls back to table 0, so a misspelt name puts the
// control's rule on the first table rather than failing.
int tableOf(const SectionSpec& spec, const QString& dataSet)
{
    for (int i = 0; i < spec.tables.size(); ++i)
        if (spec.tables[i].dataSetName().compare(dataSet, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// Whether every choice is stored as it is shown (none at all included): the field then prints
// its stored text as any text does.
bool storedAsShown(const QList<std::pair<QString, QString>>& choices)
{
    return std::all_of(choices.begin(), choices.end(), [](const auto& c) { return c.first == c.second; });
}

// A control's title, as of now and in the reports up to `upTo`.
struct Titles {
    QString caption{};
    int upTo = 0;
    QString older{};
};

void take(Declared& into, const SectionSpec& spec, const form::FieldUse& use, const QString& field,
          const Titles& titles, int table, const QString& classifier, const QList<std::pair<QString, QString>>& choices)
{
    if (field.isEmpty())
        return;
    // An older label of its own, else the older title the findings follow as they follow the title.
    const bool ownOlder = !use.olderLabel.isEmpty();
    if (use.check > 0)
        into.rules.append({use.check,
                           CheckRule{.field = field,
                                     .label = use.checkLabel.isEmpty() ? titles.caption : use.checkLabel,
                                     .rule = use.rule,
                                     .table = table,
                                     .olderLabelUpTo = ownOlder ? use.olderLabelUpTo : titles.upTo,
                                     .olderLabel = ownOlder ? use.olderLabel : titles.older}});
    // Only fields of the table that `print` covers are taken; a print place on a control of
    // another table has no effect, and `morePrints` gets nothing from the window.
    if (use.print > 0 && table == spec.print.table) {
        PrintField f{.field = field, .kind = use.printAs, .pattern = use.pattern};
        // A classifier or a choice list changes the kind only while it is plain Text, and the
        // classifier wins when a control has both.
        if (use.printAs == ValueKind::Text && !classifier.isEmpty()) {
            f.kind = ValueKind::Classifier;
            f.classifier = classifier;
            f.olderClassifiers = use.olderClassifiers;
        } else if (use.printAs == ValueKind::Text && !storedAsShown(choices)) {
            f.kind = ValueKind::Choice;
            f.choices = choices;
        }
        into.fields.append({use.print, f});
    }
}

void walk(Declared& into, const SectionSpec& spec, const QList<form::Control>& controls, const QString& dataSet)
{
    for (const form::Control& c : controls) {
        // A control without a dataset takes that of the control around it, and hands it on to its
        // own children.
        const QString own = c.dataSet.isEmpty() ? dataSet : c.dataSet;
        const int table = tableOf(spec, own);
        take(into, spec, c.use, c.field, {c.label}, table, c.classifier, c.choices);
        for (const form::GridColumn& col : c.columns)
            take(into, spec, col.use, col.field, {col.caption, col.olderCaptionUpTo, col.olderCaption}, table,
                 col.classifier, col.choices);
        walk(into, spec, c.controls, own);
    }
}

// The declared entries at their places, the record's own filling the places left in order.
template <class T>
QList<T> placed(QList<std::pair<int, T>> at, const QList<T>& own)
{
    // Stable, so entries that share a place keep the order of the window's controls.
    std::stable_sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<T> out;
    qsizetype a = 0;
    qsizetype o = 0;
    while (a < at.size() || o < own.size()) {
        const int place = int(out.size()) + 1;
        // A declared entry goes in once its place is reached, or at once when the record's own
        // have run out. With A at 2 and own x, y the result is x, A, y; with A at 5 and own x
        // alone it is x, A, leaving no gap.
        if (a < at.size() && (at[a].first <= place || o == own.size()))
            out.append(at[a++].second);
        else
            out.append(own[o++]);
    }
    return out;
}

} // namespace

// Meant to be applied once to a record: a second pass would take the merged lists for the record's
// own and add the window's entries again.
SectionSpec declared(SectionSpec spec)
{
    Declared d;
    const QString dataSet = !spec.window.dataSet.isEmpty() ? spec.window.dataSet
                            : spec.tables.isEmpty()        ? QString()
                                                           : spec.tables.first().dataSetName();
    walk(d, spec, spec.window.controls, dataSet);
    spec.check.rules = placed(d.rules, spec.check.rules);
    spec.print.fields = placed(d.fields, spec.print.fields);
    return spec;
}

QString TableSpec::dataSetName() const
{
    return dataSet.isEmpty() ? u"adods"_s + table : dataSet;
}

QStringList TableSpec::files() const
{
    QStringList names{table + u".dbf"_s};
    if (memo)
        names << table + u".dbt"_s;
    return names;
}

QString TableSpec::folderFor(int year) const
{
    // The first match wins, so later years must be listed first: with 2010 then 2005, 2012 takes
    // the 2010 folder, 2007 the 2005 one and 2003 the plain `folder`. In the reverse order 2012
    // would stop at 2005.
    for (const auto& [from, where] : folderFrom)
        if (from <= year)
            return where;
    return folder;
}

const OlderClassifier* servingClassifier(const QList<OlderClassifier>& older, int year, bool forced)
{
    if (year < NewEditionYear)
        for (const OlderClassifier& c : older)
            if (year <= c.upTo && (c.whenForced || !forced))
                return &c;
    return nullptr;
}

bool olderClassifiersServe(int year, bool forced)
{
    return year < NewEditionYear && !forced;
}

QString PrintField::classifierFor(int year, bool forced) const
{
    const OlderClassifier* older = servingClassifier(olderClassifiers, year, forced);
    return older ? older->table : classifier;
}

// Changes the controls in place and cannot bring back a removed column or a replaced title, so
// each report needs a fresh copy of the declared controls.
void forReport(QList<form::Control>& controls, int year, bool forced)
{
    for (form::Control& c : controls) {
        // From the last column down, so that removing one does not shift those still to be
        // visited.
        for (qsizetype i = c.columns.size() - 1; i >= 0; --i) {
            form::GridColumn& col = c.columns[i];
            if (col.use.olderOnly && !olderClassifiersServe(year, forced)) {
                c.columns.removeAt(i);
                continue;
            }
            // A year of 0 or less would pass the limit test too, so it is ruled out first and
            // keeps the present title.
            if (year > 0 && year <= col.olderCaptionUpTo && !col.olderCaption.isEmpty())
                col.caption = col.olderCaption;
            if (const OlderClassifier* older = servingClassifier(col.use.olderClassifiers, year, forced);
                older && older->listed) {
                col.classifier = older->table;
                col.kdLike = older->kdLike;
                col.kdNotLike.clear();
                col.ids = older->ids;
                // Comes after the title by year, so the older classifier's own caption has the
                // last word.
                if (!older->caption.isEmpty())
                    col.caption = older->caption;
            }
        }
        forReport(c.controls, year, forced);
    }
}

QStringList TableSpec::carryNames() const
{
    return carryFrom.isEmpty() ? QStringList{table} : carryFrom;
}

QString TableSpec::asideName() const
{
    return upgradeAside.isEmpty() ? u"_"_s + table : upgradeAside;
}

QStringList SectionSpec::files() const
{
    QStringList names;
    for (const TableSpec& t : tables)
        names += t.files();
    return names;
}

SectionSpec annualSection(SectionSpec spec)
{
    spec.report = Report::Annual;
    if (spec.fromYear == 0)
        spec.fromYear = NewEditionYear;
    const TableSpec quarterly{};
    // A table counts as naming no folder when its folder equals the default, even if the record
    // spells that default out. `folderFrom` is left alone and still goes before the folder set
    // here.
    for (TableSpec& t : spec.tables)
        if (t.folder == quarterly.folder)
            t.folder = AnnualTemplates;
    if (spec.carry == CarryOver::FileCopy)
        spec.carry = CarryOver::RowCopy;
    spec.print.headWhenEmpty = false;
    spec.check.leadingEmptyLine = false;
    spec.check.emptyTable = true;
    return spec;
}

} // namespace vz::section
