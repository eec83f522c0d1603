#pragma once
// A report kind's contents as a declared record: its contents table and flags, its lines, the
// order of Report.xml's children, its printout and its registers. The generic contents
// operations of ContentsForm (save, Report.xml, printout, check, carry-over, close query) read it;
// a kind's own window adds only the rules its kind has beyond it.

#include "framework/files/TableFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vz {

class ContentsForm;
class tBaseForm;

namespace xml {
class Element;
}

// Which legal forms the issuer register abbreviates.
enum class EmitentAbbreviations {
    All,             // the quarterly report
    KeepEnterprises, // the consolidated report: state, subsidiary and private enterprises spelt out
    Notices,         // the auditor notices: closed joint-stock companies too, the funds with a Cyrillic І
};

namespace contents {

enum class LineKind {
    Section,       // a section's window
    Heading,       // a group heading: no data of its own, present when one of its members is
    Statements,    // the statements entry
    AltStatements, // a second statements entry over the same statements: saved, checked and printed
                   // through the first while that one is ticked
};

// Line k of the contents list.
struct Line {
    LineKind kind = LineKind::Section;
    QString className{};  // the section's class (a window of its own made from it); empty: the kind's window makes it
    QString caption{};    // a heading's line; a section's is its window's
    QString flag{};       // its flag in the contents table (1 present, 2 absent); empty: none
    QString itemCode{};   // ITEMCODE of its row in the contents element; empty: no row
    QString tocCode{};    // told to its window (SetTocCode) before the window lays and reads its tables
    int firstMember = -1; // a heading: the lines of its members
    int lastMember = -1;
    bool alwaysSaved = false; // saved ticked or not (the title page)
    bool enabled = true;      // false: listed, but neither ticked nor opened
    bool optionalForPrivate = false; // not required of an issuer whose securities were placed privately only
    bool madeFirst = false;          // of a record whose windows are made on opening: made with the contents
    // Made, keyed, read and written as an enabled line, but shown disabled (neither ticked nor
    // opened by the user): the quarterly lines the placements leave out.
    bool greyed = false;
    // Without a class, a window that holds the line's place under its caption (neither keyed nor
    // read): the statements entry of a year before the statements were built.
    bool placeholder = false;
    bool ownCaption = false; // the line's caption replaces its window's
    // A statements entry that, not ticked, still writes its element, empty, as a section does.
    bool writtenEmpty = false;
    // The tables a stand-in of the line keeps with its Report.xml elements (none: each table's);
    // of a record that lists its lines' tables (listsTables) also the template tables laid for it.
    QList<TableFile> tables{};
    bool laysTables = true; // false: the first statements entry lays them
    QStringList standInElements{};
};

// One part of Report.xml, in the order the record lists them.
struct XmlPart {
    enum class Kind {
        Lines,      // the windows of lines first..last, each with its rows while ticked
        Contents,   // the contents element
        Statements, // the first ticked statements entry; none: the empty statements element
        Extparts,   // the attached documents
    };
    Kind kind = Kind::Lines;
    int first = -1;
    int last = -1;
};

// What a kind's contents page is laid from.
struct PageMarks {
    QList<bool> ticked{}; // by line
    QString note{};       // the contents table's note
    int year = 0;
};

// The carry-over from an earlier report ("Завантажити звіт попереднього періоду") beyond the
// generic steps (the warning, the folder chosen, every enabled line carried over): what the kind
// adds, each step left out when not given.
struct EarlierReport {
    // Asked first as a confirmation (Yes and Cancel); empty: the warning that data may be lost.
    QString question{};
    // The folder the dialog opens on; empty: none.
    std::function<QString(const ContentsForm&)> proposedFolder{};
    // The kind's checks of the folder chosen, and a conversion of one kept otherwise: the folder
    // the lines carry over from, or none when it stopped (the user told).
    std::function<std::optional<QString>(ContentsForm&, const QString& chosen)> prepare{};
    // Done before the carry-over writes anything, outside its stage: the lines' windows made, their
    // empty tables laid as on opening.
    std::function<void(ContentsForm&)> makeLines{};
    // Whether line `line` carries over from `oldDir`; none: every line does.
    std::function<bool(const ContentsForm&, const QString& oldDir, int line)> carriesLine{};
    // Done before the lines carry over from `oldDir`.
    std::function<void(ContentsForm&, const QString& oldDir)> before{};
    // A line that brought nothing keeps its tick (else it is unticked), and `carried` is told of
    // each line that brought something, once it is ticked.
    bool keepsTicks = false;
    std::function<void(ContentsForm&, int line)> carried{};
    // Shown from `before` on, stepped once after it and once per line; empty: no progress window.
    QString progressCaption{};
};

struct ContentsSpec {
    // The contents table: its template folder and name, its note field; no name: the kind keeps none.
    QString templateFolder{};
    QString contentsTable{};
    QString contentsCaption{}; // names the contents table in a save's failures
    QString noteField{};
    QList<Line> lines{};
    bool ticks = true; // false: a plain list whose every line is saved
    // The lines' windows made when a line is first opened (but those made first), and a line
    // opened whether ticked or not; else every window is made with the contents and only a ticked
    // line opens.
    bool madeOnOpening = false;
    // The lines' template tables are the record's lists (Line::tables); else each window lays its own.
    bool listsTables = false;
    // The list names a section's line by its window's caption; else by the line's caption when it has one.
    bool listsWindowCaptions = false;
    // Done as the building has laid line `line`, before the next one (the quarterly report renews its
    // contents table right after its title page); none: nothing.
    std::function<void(ContentsForm&, int line)> lineLaid{};

    // Report.xml: the schema of the header, the first year whose header has REGDATE and REGNUM
    // (-1: none), the children in order.
    QString xmlSchema{};
    int xmlRegistrationFromYear = -1;
    QList<XmlPart> xml{};
    QString tocElement{};             // the contents element (rows of ITEMCODE and ITEMEXIST)
    QString noteItemCode{};           // the row of the note, last
    int tocFromYear = 0;              // a report before this year writes its contents table instead
    QString emptyStatementsElement{}; // what marks the statements' place when no entry wrote
    // The keys of the statements wrappers a rebuild reads (capitals, as the names table keys them).
    QStringList statementsWrappers{};
    // After a rebuild of `folder` from the Report.xml it holds, whose tables all went in: the kind's
    // decisions of its ticks (some items ticked from other rows), before the lines read; none: as rebuilt.
    std::function<void(ContentsForm&, const QString& folder)> ticksAfterRebuild{};
    // The window that reads the guarantors' element where no line's window does (the older annual
    // report's, which the program keeps); none: the table reader.
    std::function<tBaseForm*(ContentsForm&)> guarantorWindow{};
    QString emptyExtpartsElement{};   // what marks the attached documents' place when they wrote nothing

    // The printout: its file name (%1 the issuer's code, %2 the quarter, %3 the year, each where it
    // stands), the RTF head
    // before the title page and the margins after it, and the contents page after the title page;
    // no page when empty.
    QString printFileName{};
    QString printHead{};
    QString printMargins{};
    std::function<QStringList(const PageMarks&)> contentsPage{};

    // The save: the warning answered first (none when empty), the close query, the registers.
    QString saveQuestion{};
    QString closeQuestion{};
    // The check's progress text; empty: "Виконується перевірка інформації".
    QString checkProgress{};
    QString registerOType{}; // "" the quarterly report, "pr" the consolidated one
    EmitentAbbreviations abbreviations = EmitentAbbreviations::All;

    EarlierReport earlier{};

    // What a kind keeps in contents tables of its own (the annual report's row per line and its
    // note) rather than in one record of flags; each left to the generic steps when not given.
    // The tables written into a save's stage (`workDir`, copies into `resultDir`); a fault fails the save.
    std::function<void(ContentsForm&, const QString& workDir, const QString& resultDir)> writeContents{};
    // The contents element of Report.xml.
    std::function<void(ContentsForm&, xml::Element root)> contentsElement{};
    // Report.xml once every part is written: what the contents element says of the sections' elements.
    std::function<void(xml::Element root)> xmlWritten{};
    // The contents page's note.
    std::function<QString(const ContentsForm&)> note{};
    // The printout after the contents page, given each line's printout (empty for none); else the
    // saved lines' printouts one after another.
    std::function<QString(ContentsForm&, const std::function<QString(int line)>& printOf)> printBody{};

    // Report.xml is written also as this file without the personal numbers (RNOKPP, UNZR); none
    // when empty.
    QString xmlWithoutPersonalIds{};
    // Report.xml (and its twin) go into the work folder as well when the result folder is another.
    bool xmlInWorkFolder = false;
    // The registers' r_type: 1 a quarterly report, 2 an annual one (keyed by year alone).
    int registerType = 1;

    // Whether line `line` is a line of the statements entry done by the first.
    bool isStatements(int line) const
    {
        return line >= 0 && line < lines.size()
            && (lines[line].kind == LineKind::Statements || lines[line].kind == LineKind::AltStatements);
    }
    int statementsLine() const
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].kind == LineKind::Statements)
                return i;
        return -1;
    }
};

} // namespace contents
} // namespace vz
