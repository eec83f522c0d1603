#pragma once
// The program-wide contents of the open quarterly report: its section windows, the contents indices,
// and the one table that ties every contents item to its Zmist flag and its Report.xml item code.

#include "quarterly/ContentsIndices.h"
#include "framework/sections/StubSection.h"
#include "framework/data/tBaseForm.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace vz {

inline constexpr int QuarterFormsCount = 38; // slots 0-37
inline constexpr int QuarterTocCount = 37;   // entries of QuarterTocTable

// Slot k is line k of the contents list: 0 the title page, 1-36 the contents items, 32 and 33 the
// statements containers; 37 is not used by the contents. Guarded pointers: a freed window reads as
// null, so a later report never reaches it.
extern std::array<QPointer<tBaseForm>, QuarterFormsCount> QuarterForms;
// The consolidated interim report: 0 its title page, 1 its statements container.
extern std::array<QPointer<tBaseForm>, 2> QuarterConsForms;

// ZmistLastIndex (36 here), FinZvitIndex (32: statements under national standards) and
// FinZvitAltIndex (33: under international standards) are shared with the older annual contents.

// Slots of the quarterly contents that the windows single out.
inline constexpr int QuarterLastSlot = 36;
inline constexpr int QuarterFinSlot = 32;
inline constexpr int QuarterFinAltSlot = 33;

struct QuarterTocEntry {
    const char* field;    // the flag of Zmist (1 present, 2 absent); null for a heading and the note
    const char* itemCode; // ITEMCODE of the z:DTSTOC row
    int firstMember = -1; // a heading: the entries whose flags make it present
    int lastMember = -1;
};

// 37 entries in contents order: entry k belongs to list line k + 1; entry 36 is the note.
std::span<const QuarterTocEntry> QuarterTocTable();

// Index of the first entry whose item code equals `code` exactly; -1 when none does.
int GetTocIndex(const QString& code);

// The Zmist flag of contents line `slot` (1-36); empty for the title page, a heading or the note.
QString QuarterSlotFlag(int slot);

// Lines the contents building captions itself (the headings 4, 8, 24 and the statements 32, 33);
// empty for every other slot, whose caption is its window's.
QString QuarterSlotCaption(int slot);

// The statements container class by statement type (the rgQE_OZN index); empty outside 0-4.
QString FinzvitContainerClass(int type);

// The statement templates of a type from the folder "Quarter": the general set differs before 2011;
// the consolidated bank sets end with Ispref.dbf. Empty outside 0-4.
QList<TableFile> QuarterStatementTemplates(int statementType, int year, bool consolidated);

// The statements element that the container of a type writes ("z:Fin-general", "z:Fin-small",
// "z:Fin-smallsimple", "z:Fin-bank"); empty outside 0-4.
QString FinzvitWrapperElement(int type);

// The keys of the statements wrappers a rebuild reads ("Z:FIN-GENERAL" ...), with the older
// reports' "Z:FIN", which no report kind writes any more.
QStringList StatementsWrapperKeys();

// A statements container that is not built yet keeps the statement tables of its type and its
// statements element; a built container is left alone.
void SetStatementsStandIn(tBaseForm& container, int statementType, int year, bool consolidated);

// The statement entry windows of a type, which the contents window frees on a change of type and
// when it closes (found by their class or object name); empty outside 0-4.
QStringList FinzvitEntryWindows(int type);

// Frees every living window of these classes (matched on the class name without its namespace, or
// on the object name).
void FreeWindowsOfClasses(const QStringList& classNames);

} // namespace vz
