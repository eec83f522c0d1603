#include "quarterly/QuarterContents.h"

#include "framework/LayoutValues.h"
#include "framework/RtfText.h"
#include "framework/Selection.h"
#include "print/RtfDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQFromOldZvit.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using contents::LineKind;
using contents::XmlPart;

bool isHeading(int line)
{
    return line >= 1 && line <= QuarterLastSlot && QuarterTocTable()[line - 1].firstMember >= 0;
}

} // namespace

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
        s.lines.append(contents::Line{.alwaysSaved = true});
        const auto toc = QuarterTocTable();
        for (int line = 1; line <= QuarterLastSlot; ++line) {
            const QuarterTocEntry& e = toc[line - 1];
            contents::Line l;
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

const contents::ContentsSpec& QuarterConsContentsSpec()
{
    static const contents::ContentsSpec spec{
        .templateFolder = u"Quarter"_s,
        .lines = {{.alwaysSaved = true}, {}},
        .ticks = false,
        .xmlSchema = u"QwartEmEs_Cons"_s,
        .xmlRegistrationFromYear = 0,
        .xml = {{XmlPart::Kind::Lines, 0, 1}, {.kind = XmlPart::Kind::Extparts}},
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

QStringList QuarterContentsPage(const contents::PageMarks& marks)
{
    QStringList layout;
    LayoutQZmistTable(layout, marks.year);
    QVariantList values;
    for (int i = 1; i <= QuarterLastSlot; ++i)
        if (!isHeading(i)) // headings carry no mark
            values << (marks.ticked.value(i) ? u"X"_s : QString());
    values << TextToRtf(marks.note);
    QStringList list{layout::fill(layout, values)};
    // The first items are laid on portrait pages of their own.
    if (marks.ticked.value(1) || marks.ticked.value(2) || marks.ticked.value(3) || marks.ticked.value(5))
        list << u"\\sect "_s;
    return list;
}

} // namespace vz
