/*
 * Builds the slot table of the quarterly contents and maps each statement type to its container,
 * XML element, entry windows and table files. The slot table is put together once from three
 * sources: the lines described here, the group headings and the section records. Slots count from
 * 1 and entries from 0, so slot n is entry n - 1. The file also holds the shared window pointers
 * and frees windows by class name.
 */
#include "quarterly/QuarterForms.h"

#include "framework/files/Selection.h"
#include "framework/sections/StubSection.h"
#include "quarterly/QuarterGroups.h"
#include "quarterly/QuarterSections.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <iterator>

using namespace Qt::StringLiterals;

namespace vz {

// These pointers turn null when their window is destroyed, so an entry must be tested before use.
std::array<QPointer<tBaseForm>, QuarterFormsCount> QuarterForms;
std::array<QPointer<tBaseForm>, 2> QuarterConsForms;

namespace {

const QString Q = u"Quarter"_s;

// The contents lines that are no section: the group headings, the two statements entries and the
// note. Every other line's flag and item code are its section's record; a heading's caption, item
// code and members are its group's.
struct OwnLine {
    int slot;
    const char* field;
    const char* itemCode;
    const char16_t* caption = nullptr;
};

// Slot 37 lies past the last contents slot: it has an item code in the table but neither a flag
// nor a caption.
constexpr OwnLine kOwnLines[] = {
    {32, "INF_7", "FIN",
     u"21. Проміжна фінансова звітність емітента, складена за положеннями (стандартами) бухгалтерського обліку"},
    {33, "INF_8", "FIN_IFRS",
     u"22. Проміжна фінансова звітність емітента, складена за міжнародними стандартами фінансової звітності"},
    {37, nullptr, "PRIM"},
};

struct HeadingLine {
    int slot;
    // A function rather than the group itself, so the table can be constexpr and the group is
    // fetched only when asked for.
    const section::PrintGroup& (*group)();
};

constexpr HeadingLine kHeadings[] = {{4, ActivityGroup}, {8, SecuritiesGroup}, {24, MortgageCoverGroup}};

const section::PrintGroup* headingGroup(int slot)
{
    for (const HeadingLine& h : kHeadings)
        if (h.slot == slot)
            return &h.group();
    return nullptr;
}

// The entry of the section whose record has this item code; -1 when none has.
int entryOf(const QString& itemCode)
{
    // Searches the section records and not the slot table, because it runs while that table is
    // being built; calling QuarterTocTable here would re-enter the unfinished static. The result
    // is an entry index: a match in slot 20 gives 19.
    for (int slot = 1; slot <= QuarterLastSlot; ++slot)
        if (const section::SectionSpec* r = QuarterSlotAnyRecord(slot); r && r->itemCode == itemCode)
            return slot - 1;
    return -1;
}

const OwnLine* ownLine(int slot)
{
    for (const OwnLine& l : kOwnLines)
        if (l.slot == slot)
            return &l;
    return nullptr;
}

// The entries as the records give them, made once; the texts are kept beside them.
struct TocTable {
    // Owns the characters that the entries' raw pointers refer to, so it must live as long as they
    // do and must not be changed once the table is made.
    QList<QByteArray> texts;
    std::array<QuarterTocEntry, QuarterTocCount> entries{};
};

const TocTable& tocTable()
{
    static const TocTable table = [] {
        TocTable t;
        // An entry keeps at most two texts, a flag and an item code.
        t.texts.reserve(2 * QuarterTocCount);
        const auto kept = [&t](const QString& text) -> const char* {
            // An empty text becomes null, which is what the readers of the table test for.
            if (text.isEmpty())
                return nullptr;
            t.texts.append(text.toLatin1());
            return t.texts.constLast().constData();
        };
        for (int k = 0; k < QuarterTocCount; ++k) {
            const int slot = k + 1;
            // Own lines go first, then headings, then sections; a slot that matches none keeps a
            // default entry. A heading stores just its first and last member, so the members of a
            // group must occupy consecutive slots for the range to be right.
            if (const OwnLine* own = ownLine(slot))
                t.entries[k] = {own->field, own->itemCode};
            else if (const section::PrintGroup* g = headingGroup(slot))
                t.entries[k] = {nullptr, kept(g->itemCode), entryOf(g->members.first()), entryOf(g->members.last())};
            else if (const section::SectionSpec* r = QuarterSlotAnyRecord(slot))
                t.entries[k] = {kept(r->flag), kept(r->itemCode)};
        }
        return t;
    }();
    return table;
}

// The statements container of each statement type (the rgQE_OZN index) and the element it writes;
// both bank types share one container.
struct FinzvitKind {
    const char* container;
    const char* wrapper;
};
// The statement type is the index, so the order of the rows must not change. Types 3 and 4 repeat
// the same pair.
constexpr FinzvitKind kFinzvitKinds[] = {
    {"TfQFinzvit73", "z:Fin-general"}, {"TfFinzvitS48", "z:Fin-small"}, {"TfFinzvitSs48", "z:Fin-smallsimple"},
    {"TfFinzvitISB", "z:Fin-bank"},    {"TfFinzvitISB", "z:Fin-bank"},
};

const FinzvitKind* finzvitKind(int type)
{
    // The signed size keeps the comparison right for an int; a negative or too large type gives
    // null, which the callers turn into an empty string.
    return type >= 0 && type < std::ssize(kFinzvitKinds) ? &kFinzvitKinds[type] : nullptr;
}

} // namespace

std::span<const QuarterTocEntry> QuarterTocTable()
{
    return tocTable().entries;
}

// Returns the entry index, not the slot: "FIN" in slot 32 gives 31. The search covers the whole
// table, so the note's code is found too, and an unknown code gives -1.
int GetTocIndex(const QString& code)
{
    const auto toc = QuarterTocTable();
    for (int i = 0; i < QuarterTocCount; ++i)
        if (toc[i].itemCode && code == QLatin1String(toc[i].itemCode))
            return i;
    return -1;
}

// The title page, the headings and slot 37 all give an empty flag; the range check also keeps the
// table from being indexed outside its bounds.
QString QuarterSlotFlag(int slot)
{
    if (slot < 1 || slot > QuarterLastSlot || !QuarterTocTable()[slot - 1].field)
        return {};
    return QString::fromLatin1(QuarterTocTable()[slot - 1].field);
}

// Answers for headings and the two statements entries. A section slot gives an empty string here,
// since its caption comes from its record.
QString QuarterSlotCaption(int slot)
{
    if (const section::PrintGroup* g = headingGroup(slot))
        return g->caption;
    const OwnLine* own = ownLine(slot);
    return own && own->caption ? QString::fromUtf16(own->caption) : QString();
}

QString FinzvitContainerClass(int type)
{
    const FinzvitKind* kind = finzvitKind(type);
    return kind ? QString::fromLatin1(kind->container) : QString();
}

QString FinzvitWrapperElement(int type)
{
    const FinzvitKind* kind = finzvitKind(type);
    return kind ? QString::fromLatin1(kind->wrapper) : QString();
}

// Upper-cases the element names and drops repeats: the five types have four different wrappers, so
// with the general key the list has five entries. A caller comparing against it must upper-case
// its own name first.
QStringList StatementsWrapperKeys()
{
    QStringList keys{u"Z:FIN"_s};
    for (const FinzvitKind& kind : kFinzvitKinds)
        if (const QString key = QString::fromLatin1(kind.wrapper).toUpper(); !keys.contains(key))
            keys << key;
    return keys;
}

// The two bank types share five windows; type 3 adds TfISFB, where type 4 has TfISPZ and TfISSD
// instead.
QStringList FinzvitEntryWindows(int type)
{
    switch (type) {
    case 0:
        return {u"TfQBp73"_s, u"TfQFp73"_s, u"TfQBp73K"_s, u"TfQFp73K"_s, u"TfQRk73_1"_s,
                u"TfQRk73_2"_s, u"TfQRk73k_1"_s, u"TfQRk73k_2"_s, u"TfQVk73"_s, u"TfQVk73k"_s};
    case 1:
        return {u"TfBm48"_s, u"TfFm48"_s};
    case 2:
        return {u"TfBms48"_s, u"TfFms48"_s};
    case 3:
        return {u"TfISBB"_s, u"TfISFB"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s};
    case 4:
        return {u"TfISBB"_s, u"TfISPZ"_s, u"TfISSD"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s};
    default:
        return {};
    }
}

// The year matters for type 0 alone, and types 1 and 2 ignore the consolidated flag as well. For
// types 3 and 4 the flag leaves out the additional tables at the end of the set. An unknown type
// gives an empty list.
QList<TableFile> QuarterStatementTemplates(int statementType, int year, bool consolidated)
{
    switch (statementType) {
    case 0:
        // Only a report that is not consolidated can get the older set; a consolidated one takes
        // the Bp73 set whatever its year.
        if (year < GetLatestYearInNewFormat() && !consolidated)
            return TableFilesIn(Q, u"Bp_a.dbf Bp_a.dbt Bp_p.dbf Fp.dbf Fp.dbt"_s);
        return TableFilesIn(Q, u"Bp73_a.dbf Bp73_a.dbt Bp73_p.dbf Bp73k_a.dbf Bp73k_a.dbt Bp73k_p.dbf Fp73.dbf Fp73.dbt "
                   u"Fp73k.dbf Fp73k.dbt Rk73_1.dbf Rk73_1.dbt Rk73k_1.dbf Rk73k_1.dbt Rk73_2.dbf Rk73_2.dbt "
                   u"Rk73k_2.dbf Rk73k_2.dbt Vk73.dbf Vk73.dbt Vk73k.dbf Vk73k2.dbf Vk73k.dbt IfrSPrim.dbf "
                   u"IfrSPrim.dbt IfrSPrmk.dbf IfrSPrmk.dbt"_s);
    case 1:
        return TableFilesIn(Q, u"Bm48_a.dbf Bm48_a.dbt Bm48_p.dbf Fm48.dbf Fm48.dbt"_s);
    case 2:
        return TableFilesIn(Q, u"Bms48_a.dbf Bms48_a.dbt Bms48_p.dbf Fms48.dbf Fms48.dbt"_s);
    case 3:
        return TableFilesIn(Q, u"Isbb.dbf Isbb.dbt Isfb.dbf Isfb.dbt Isvk.dbf Isvk.dbt Isvk_add.dbf Isvk_add.dbt Isrd.dbf "
                   u"Isrd.dbt Isri.dbf Isri.dbt Isprym.dbf Isprym.dbt Ispref.dbf"_s)
               + (consolidated ? QList<TableFile>{} : TableFilesIn(Q, u"Bb.dbf Bb.dbt Fb_1.dbf Fb_1.dbt Fb_2.dbf"_s));
    case 4:
        return TableFilesIn(Q, u"Isbb.dbf Isbb.dbt Ispz.dbf Ispz.dbt Issd.dbf Issd.dbt Isvk.dbf Isvk.dbt Isvk_add.dbf "
                   u"Isvk_add.dbt Isrd.dbf Isrd.dbt Isri.dbf Isri.dbt Isprym.dbf Isprym.dbt Ispref.dbf"_s)
               + (consolidated ? QList<TableFile>{}
                               : TableFilesIn(Q, u"Bb.dbf Bb.dbt Fb_pz.dbf Fb_pz.dbt Fb_sd.dbf Fb_sd.dbt"_s));
    default:
        return {};
    }
}

// Does nothing when the container is a real window, because the cast then gives null, or when the
// type has no wrapper element.
void SetStatementsStandIn(tBaseForm& container, int statementType, int year, bool consolidated)
{
    if (auto* stub = qobject_cast<TStubSection*>(&container); stub && !FinzvitWrapperElement(statementType).isEmpty())
        stub->SetStandIn(QuarterStatementTemplates(statementType, year, consolidated),
                         {FinzvitWrapperElement(statementType)});
}

// Deletes at once rather than later, so it must not be called from a handler of a window it would
// free.
void FreeWindowsOfClasses(const QStringList& classNames)
{
    if (classNames.isEmpty() || !qApp)
        return;
    // Collected first: freeing a window frees its children, which the list also holds.
    QList<QPointer<QWidget>> doomed;
    for (QWidget* w : QApplication::allWidgets()) {
        // The meta-object name carries the namespace: "vz::TfBm48" is cut to "TfBm48" before the
        // comparison. A window of another class is matched as well when its object name is in the
        // list.
        QString cls = QString::fromLatin1(w->metaObject()->className());
        if (const qsizetype colon = cls.lastIndexOf(u':'); colon >= 0)
            cls = cls.mid(colon + 1);
        if (classNames.contains(cls) || classNames.contains(w->objectName()))
            doomed.append(w);
    }
    // A child already freed with its parent has a null pointer here, and deleting that does
    // nothing.
    for (const QPointer<QWidget>& w : doomed)
        delete w.data();
}

} // namespace vz
