#pragma once
// The contents of an annual report of report years from 2010, declared once: its 118 items (code,
// section class, caption, print headings), the lists that enable an item by issuer type and
// placements and make it mandatory, the related items, the older contents' flags each item stands
// for, and the contents record the generic contents window runs. Nothing in it changes at run time.

#include "framework/contents/ContentsSpec.h"
#include "framework/files/TableFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vz::annual854 {

inline constexpr int ItemCount = 118;
inline constexpr int TitleItem = 0;
inline constexpr int OwnerItem = 38;
inline constexpr int HoldchItem = 39; // with 40 and 41 the holding changes, which may share one window
inline constexpr int FonHoldersItem = 111;
inline constexpr int GuarantorItem = 115; // reads its element of Report.xml itself
inline constexpr int FinItem = 116;
inline constexpr int PrimItem = 117; // the contents note

// The template folder of the report's tables.
inline const QString TemplatesFolder = QStringLiteral("Annual/854");

struct Item {
    QString code;
    QString className; // of item 116 the general statements'; TocFinClass gives it by statement type
    QString caption;
};
const QList<Item>& TocItems();
const QStringList& TocCodes();

struct PrintHeadings {
    QString part;
    QString chapter;
    QString subChapter;
};
// Empty outside 0..117.
PrintHeadings TocPrintHeadings(int index);
QString GetTocCaption(int index);

// Exact comparisons, letter case included; `last` the last entry looked at.
bool CheckTocInList(const QStringList& list, int last, const QString& code);
int GetListIndex(const QStringList& list, int last, const QString& code);
// The item of a code; -1 for none.
int ItemOf(const QString& code);

const QStringList& TocEnabledCodes();
const QStringList& TocBondCodes();
const QStringList& TocCertificateCodes();
const QStringList& TocFonCodes();
// The items mandatory for issuer type 1, 2 or 3; null for any other type, which has no list.
const QStringList* TocMandatoryCodes(int issuerType);
// The issuer types' names in the notice of an item not mandatory for the type (0..3).
const QStringList& EmitentTypeNames();

// Whether an item can be used: by the issuer type's list, then by each placement flag given as 1.
bool IsEnabledToc(const QString& code, int issuerType, int bonds, int certificates, int fon);

// The related codes of a code, and the codes a code is related to.
QStringList GetRelatedItems(const QString& code);
QStringList GetReverseRelatedItems(const QString& code);

// A flag of the older contents table Zmist and the item code it stands for.
struct ZmistField {
    QString field;
    QString code;
};
const QList<ZmistField>& TocZmistMap();

// The statements container of item 116 for statement type 0..4; TFakeForm for any other.
QString TocFinClass(int statementType);

inline const QString FakeClass = QStringLiteral("TFakeForm");
inline const QString FakeTprClass = QStringLiteral("TFakeTprForm");
inline const QString VlasnTprClass = QStringLiteral("TfAVlasn_tpr854");
inline const QString HoldchClass = QStringLiteral("TfAHoldch854");

// The section class an item starts with: item 116 by the statement type, items 40 and 41 the
// holding-change placeholder for issuer type 0 and none of their own for the others.
QString StartClass(int item, int issuerType, int statementType);

// A placeholder the contents window puts in an item's place itself (TFakeForm, TFakeTprForm).
bool IsPlaceholder(const QString& className);

// What a stand-in of a section class of this contents keeps until the section is built: its tables
// (each with its memo file where its section has one) and its Report.xml elements (none: each
// table's). Those of the class's record where one is registered; nothing for another class.
struct StandIn {
    QList<TableFile> tables;
    QStringList elements;
};
StandIn StandInOf(const QString& className);

// The contents record of a report for the issuer type and statement type: one line per item
// (item 0 always saved; a placeholder item without a class; each with what its stand-in keeps), Report.xml in the regulator's annual schema (the title, the contents,
// items 1-117 less 40 and 41, which item 39 writes, the attached documents), its twin without
// personal numbers, the printout and the registers of an annual report. What the contents
// tables hold and how they tick the items is the window's (uAZmist854).
contents::ContentsSpec Record(int issuerType, int statementType);

// The contents page: the part, chapter and sub-chapter headings of the ticked items, each when it
// differs from the one before, and the note.
QStringList ContentsPage(const contents::PageMarks& marks);

} // namespace vz::annual854
