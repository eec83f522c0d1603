#include "quarterly/QuarterContents.h"

#include "framework/contents/ContentsForm.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/contents/ZmistCarry.h"
#include "print/RtfDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSections.h"
#include "quarterly/uQFromOldZvit.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using contents::LineKind;
using contents::XmlPart;

const QString FakeClass = u"TFakeForm"_s;
const QString ConsCaption = u"Консолідована проміжна фінансова звітність емітента"_s;

bool isHeading(int line)
{
    return line >= 1 && line <= QuarterLastSlot && QuarterTocTable()[line - 1].firstMember >= 0;
}

// The statements entry's window, tables and stand-in: the container of the type from the year the
// statements were built, else a placeholder.
void statementsLine(contents::Line& l, const QString& className, const QString& caption, int statementType,
                    QList<TableFile> tables, bool lays)
{
    // The marker class is stored as an empty name, so the line never asks for a window of that
    // class.
    l.className = className == FakeClass ? QString() : className;
    l.placeholder = true;
    l.caption = caption;
    l.ownCaption = true;
    l.tables = std::move(tables);
    l.laysTables = lays;
    if (const QString wrapper = FinzvitWrapperElement(statementType); !wrapper.isEmpty())
        l.standInElements = {wrapper};
}

} // namespace

// Tries the slot as a heading, then as a statements entry, then as a section with a record for the
// year. When none fits, the result keeps slot -1 and an empty class, which is how a caller
// recognises it.
QuarterSlot QuarterSlotOf(int slot, int year, int statementType)
{
    QuarterSlot s;
    if (slot < 0 || slot > QuarterLastSlot)
        return s;
    // Slot 0 passes the range check above but has no table entry, hence the second lower bound.
    const bool heading = slot >= 1 && QuarterTocTable()[slot - 1].firstMember >= 0;
    if (heading) {
        s.className = FakeClass;
        s.caption = QuarterSlotCaption(slot);
    } else if (slot == QuarterFinSlot || slot == QuarterFinAltSlot) {
        const QString container = FinzvitContainerClass(statementType);
        // The real container needs both a recent enough year and a known type. An older year of
        // type 0 gets the placeholder class here, yet slot 32 still receives that year's table set
        // below.
        s.className = year >= GetLatestYearInNewFormat() && !container.isEmpty() ? container : FakeClass;
        s.caption = QuarterSlotCaption(slot);
        // Both containers read the same tables; the first lays them.
        if (slot == QuarterFinSlot)
            s.templates = QuarterStatementTemplates(statementType, year, false);
    } else if (const section::SectionSpec* r = QuarterSlotRecord(slot, year)) {
        s.className = r->className;
        s.caption = r->caption;
        s.templates = SectionFiles(*r, year);
    } else {
        return s;
    }
    // Set only once the slot is known to exist, so the early returns leave it at -1.
    s.slot = slot;
    s.flag = QuarterSlotFlag(slot);
    if (slot >= 1 && slot <= QuarterTocCount)
        s.itemCode = QString::fromLatin1(QuarterTocTable()[slot - 1].itemCode);
    return s;
}

bool QuarterLineEnabled(int line, QuarterPlacements placements, int statementType)
{
    if (isHeading(line))
        return false;
    if (line == QuarterFinAltSlot && (statementType == 1 || statementType == 2))
        return false;
    if (line < 19 || line > 29)
        return true;
    static const QList<int> byBonds{19, 20, 25, 26, 27, 28, 29};
    static const QList<int> byCertificates{19, 20, 21, 22, 23, 25, 26, 27, 28, 29};
    static const QList<int> byFon{19, 20};
    return (placements.mortgageBonds == 1 && byBonds.contains(line))
        || (placements.mortgageCertificates == 1 && byCertificates.contains(line))
        || (placements.fon == 1 && byFon.contains(line));
}

// Walks the lines of a copied spec and fills each one according to its kind. The kinds come from
// the spec, while the details come from QuarterSlotOf, so both must agree on which slots are
// headings and statements.
contents::ContentsSpec QuarterContentsRecord(int year, int statementType, QuarterPlacements placements)
{
    // A copy, so the changes below do not reach the static spec that other reports share.
    contents::ContentsSpec record = QuarterContentsSpec();
    record.listsTables = true;
    record.listsWindowCaptions = true;
    // The contents table goes in between the title page and the sections, as the program lays it.
    record.lineLaid = [](ContentsForm& window, int line) {
        // Without this test the contents table would be renewed again for later lines, not just
        // once after the title page.
        if (line != 0)
            return;
        TdmQuarter& dm = dmQuarter();
        RenewZmist(window, window.reportContext()->workDir, Folders::GetTemplatesPath(u"Quarter"_s), *dm.adodsZmist,
                   *dm.adodsTryTable, *dm.ADOCommand1);
    };
    for (int line = 0; line < record.lines.size(); ++line) {
        contents::Line& l = record.lines[line];
        const QuarterSlot s = QuarterSlotOf(line, year, statementType);
        // QuarterLineEnabled answers false for headings too, so without the kind test they would
        // be greyed along with the closed lines.
        l.greyed = !QuarterLineEnabled(line, placements, statementType) && l.kind != LineKind::Heading;
        if (l.kind == LineKind::Heading) {
            // A heading takes its caption alone; the marker class that QuarterSlotOf returns for
            // it is not copied.
            l.caption = s.caption;
        } else if (l.kind == LineKind::Statements || l.kind == LineKind::AltStatements) {
            // Either container may be the one ticked: both keep the statements.
            statementsLine(l, s.className, s.caption, statementType,
                           QuarterStatementTemplates(statementType, year, false), line == QuarterFinSlot);
        } else {
            l.className = s.className;
            l.caption = s.caption;
            l.tables = s.templates;
        }
    }
    return record;
}

contents::ContentsSpec QuarterConsContentsRecord(int year, int statementType)
{
    contents::ContentsSpec record = QuarterConsContentsSpec();
    record.listsTables = true;
    record.listsWindowCaptions = true;
    // The title page of the current edition, whatever the year; its one table.
    const QuarterSlot title = QuarterSlotOf(0, std::max(year, NewEditionYear), 0);
    // The year was raised to at least NewEditionYear for this lookup, so an earlier report gets
    // that edition's class and caption. The statement type 0 passed there has no effect, since
    // slot 0 is no statements entry.
    record.lines[0].className = title.className;
    record.lines[0].caption = title.caption;
    record.lines[0].tables = TableFilesIn(u"Quarter/854"_s, u"Titlist.dbf"_s);
    // The consolidated statements are laid whatever the year; outside 0-4 the entry is a placeholder.
    statementsLine(record.lines[1], FinzvitContainerClass(statementType), ConsCaption, statementType,
                   QuarterStatementTemplates(statementType, year, true), true);
    return record;
}

// Built on the first call and returned by reference afterwards. Window classes, captions of the
// lines and table files are left out because they depend on the report; QuarterContentsRecord adds
// them to its copy.
const contents::ContentsSpec& QuarterContentsSpec()
{
    static const contents::ContentsSpec spec = [] {
        contents::ContentsSpec s{
            .templateFolder = u"Quarter"_s,
            .contentsTable = u"Zmist"_s,
            .contentsCaption = u"Зміст"_s,
            .noteField = u"PRIM"_s,
            .xmlSchema = u"QwartEmEs"_s,
            .xmlRegistrationFromYear = NewEditionYear2,
            .xml = {{XmlPart::Kind::Lines, 0, 0},
                    {.kind = XmlPart::Kind::Contents},
                    {XmlPart::Kind::Lines, 1, 30},
                    {.kind = XmlPart::Kind::Statements},
                    {XmlPart::Kind::Lines, 31, QuarterLastSlot},
                    {.kind = XmlPart::Kind::Extparts}},
            .tocElement = u"z:DTSTOC"_s,
            .noteItemCode = u"PRIM"_s,
            .tocFromYear = NewEditionYear2,
            .emptyStatementsElement = u"z:Fin-empty"_s,
            .statementsWrappers = StatementsWrapperKeys(),
            .printFileName = u"%1_%2_%3.rtf"_s,
            .printHead = RtfQuarterlyHead,
            .printMargins = RtfQuarterlyMargins,
            .contentsPage = QuarterContentsPage,
            .saveQuestion = u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s,
            .closeQuestion = u"Зберегти проміжну інформацію?"_s,
            .registerOType = {},
            .abbreviations = EmitentAbbreviations::All,
            .earlier = QFromOldZvit::Earlier(false),
        };
        // The title page goes in before the loop, which keeps a line's index equal to its slot
        // number.
        s.lines.append(contents::Line{.alwaysSaved = true});
        const auto toc = QuarterTocTable();
        for (int line = 1; line <= QuarterLastSlot; ++line) {
            const QuarterTocEntry& e = toc[line - 1];
            contents::Line l;
            // A null field, as headings have, becomes an empty flag.
            l.flag = e.field ? QString::fromLatin1(e.field) : QString();
            l.itemCode = e.itemCode ? QString::fromLatin1(e.itemCode) : QString();
            if (e.firstMember >= 0) {
                // The slot table counts its entries from item 1: entry k is line k + 1.
                l.kind = LineKind::Heading;
                l.firstMember = e.firstMember + 1;
                l.lastMember = e.lastMember + 1;
            } else if (line == QuarterFinSlot) {
                l.kind = LineKind::Statements;
            } else if (line == QuarterFinAltSlot) {
                l.kind = LineKind::AltStatements;
            }
            s.lines.append(l);
        }
        return s;
    }();
    return spec;
}

// Both lines go into the XML as one run from 0 to 1, with the external parts after them.
const contents::ContentsSpec& QuarterConsContentsSpec()
{
    static const contents::ContentsSpec spec{
        .templateFolder = u"Quarter"_s,
        .lines = {{.alwaysSaved = true}, {}},
        .ticks = false,
        .xmlSchema = u"QwartEmEs_Cons"_s,
        .xmlRegistrationFromYear = 0,
        .xml = {{XmlPart::Kind::Lines, 0, 1}, {.kind = XmlPart::Kind::Extparts}},
        .statementsWrappers = StatementsWrapperKeys(),
        .printFileName = u"%1_%2pr_%3.rtf"_s,
        .printHead = RtfQuarterlyHead,
        .printMargins = RtfQuarterlyMargins,
        .closeQuestion = u"Зберегти консолідовану проміжну інформацію?"_s,
        .registerOType = u"pr"_s,
        .abbreviations = EmitentAbbreviations::KeepEnterprises,
        .earlier = QFromOldZvit::Earlier(true),
    };
    return spec;
}

// Fills the layout by position: one value per item in slot order, then the note. With 36 slots and
// three headings that makes 33 marks and the note, 34 values. Slot 4 is left out of the section
// break test because it is a heading and has no mark.
QStringList QuarterContentsPage(const contents::PageMarks& marks)
{
    QStringList layout;
    LayoutQZmistTable(layout, marks.year);
    QVariantList values;
    // An unticked item still adds an empty value; skipping it would move every later mark up by
    // one place.
    for (int i = 1; i <= QuarterLastSlot; ++i)
        if (!isHeading(i)) // headings carry no mark
            values << (marks.ticked.value(i) ? u"X"_s : QString());
    // The note must come last, after the marks, to land in its own place in the layout.
    values << TextToRtf(marks.note);
    QStringList list{layout::fill(layout, values)};
    // The first items are laid on portrait pages of their own.
    if (marks.ticked.value(1) || marks.ticked.value(2) || marks.ticked.value(3) || marks.ticked.value(5))
        list << u"\\sect "_s;
    return list;
}

} // namespace vz
