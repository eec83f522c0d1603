// The named styles the statement and section layouts are written in, as the RTF they stand for.
#include "print/LayoutStyles.h"

#include "framework/sections/LayoutValues.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vz::print;

namespace {

// Appends one row definition to a fresh list and returns it, so an expectation compares whole
// lines and their number. With no cells the list holds just the row's own lines; with one cell its
// last entry is that cell's line, which is what the cell style test picks with last().
QStringList definition(const RowStyle& row, const QList<Cell>& cells)
{
    QStringList list;
    addRowDefinition(list, row, cells);
    return list;
}

} // namespace

TEST(LayoutStyles, RowStylesWriteTheirDefinitionAndOnlyTheGridRowItsBorderLine)
{
    const QString borders = u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s;
    // The arguments are height, left edge and gap. A left edge that is not given writes no
    // \trleft, a negative one keeps its sign, and the third argument replaces the gap of 108:
    // gridRow(200, 80, 28) becomes \trgaph28\trleft80\trrh200. The row styles take their borders
    // as a separate second entry, so the one-entry list for openRow fails as soon as a border line
    // is added to it.
    const struct {
        RowStyle row;
        QStringList lines;
    } cases[] = {
        {gridRow(200), {u"\\trowd\\trgaph108\\trrh200"_s, borders}},
        {gridRow(280, 7150), {u"\\trowd\\trgaph108\\trleft7150\\trrh280"_s, borders}},
        {gridRow(200, 80, 28), {u"\\trowd\\trgaph28\\trleft80\\trrh200"_s, borders}},
        {gridRow(300, -500), {u"\\trowd\\trgaph108\\trleft-500\\trrh300"_s, borders}},
        // A row without a height takes its content's.
        {gridRow(0), {u"\\trowd\\trgaph108"_s, borders}},
        {openRow(300, 8280), {u"\\trowd\\trgaph108\\trleft8280\\trrh300"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(definition(c.row, {}), c.lines);
}

TEST(LayoutStyles, CellStylesAreTheirWordsBeforeTheRightEdge)
{
    // Left, top, right, bottom. The comparison is by string, so a change in the order of the sides
    // fails here even where it would draw the same box.
    const QString four = u"\\clbrdrl\\brdrs\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\clbrdrb\\brdrs"_s;
    const struct {
        QString style;
        QString words;
    } cases[] = {
        {GridCell, u"\\clvertalc"_s + four},
        {TopGridCell, four},
        {HeaderCell, u"\\clvertalc"_s + four + u"\\clcbpat2"_s},
        {ShadedTopGridCell, four + u"\\clcbpat2"_s},
        {UprightCell, u"\\clshdrawnil\\cltxbtlr\\clvertalc"_s + four},
        {mergeFirst(GridCell), u"\\clvmgf\\clvertalc"_s + four},
        {mergeNext(HeaderCell), u"\\clvmrg\\clvertalc"_s + four + u"\\clcbpat2"_s},
        {PlainCell, QString()},
        {PlainTopCell, u"\\clvertalt"_s},
        {PlainCentredCell, u"\\clvertalc"_s},
        {PlainBottomCell, u"\\clvertalb"_s},
        {LineCell, u"\\clvertalb\\clbrdrb\\brdrs"_s},
        {TopLineCell, u"\\clvertalt\\clbrdrb\\brdrs"_s},
        {RightRuledCell, u"\\clvertalc\\clbrdrr\\brdrs"_s},
    };
    // openRow writes a single line of its own, so last() is the cell. Its style and edge meet
    // without a blank because \cellx starts with its own backslash; PlainCell therefore gives a
    // bare \cellx5850.
    for (const auto& c : cases)
        EXPECT_EQ(definition(openRow(200), {{c.style, 5850}}).last(), c.words + u"\\cellx5850"_s);

    // Cells are defined left to right, one line each.
    EXPECT_EQ(definition(openRow(298, 6626), QList<Cell>{{RightRuledCell, 8280}} + cells(GridCell, {9000, 10000})),
              (QStringList{u"\\trowd\\trgaph108\\trleft6626\\trrh298"_s, u"\\clvertalc\\clbrdrr\\brdrs\\cellx8280"_s,
                           u"\\clvertalc"_s + four + u"\\cellx9000"_s, u"\\clvertalc"_s + four + u"\\cellx10000"_s}));
}

TEST(LayoutStyles, ContentLineGivesEachCellItsTextAndCarriesTheWordsToTheCellsAfter)
{
    // A statement line: the caption on the left, the code and the values centred.
    EXPECT_EQ(contentLine({{QString(), {u"Нематеріальні активи"_s}}, {u"\\qc"_s, {u"1000"_s, u"%s"_s, u"%s"_s}}}),
              u"\\pard\\intbl Нематеріальні активи\\cell\\qc 1000\\cell %s\\cell %s\\cell\\row"_s);
    // Empty and merged-away cells hold nothing before their end.
    EXPECT_EQ(contentLine(u"\\qc\\b0\\fs24"_s, {u"%s"_s, {}, {}, u"%s"_s}),
              u"\\pard\\intbl\\qc\\b0\\fs24 %s\\cell\\cell\\cell %s\\cell\\row"_s);
    // Without cells the row is still opened and closed, but no \cell is written.
    EXPECT_EQ(contentLine(u"\\qc"_s, {}), u"\\pard\\intbl\\qc\\row"_s);

    QStringList full;
    addFullWidthRow(full, gridRow(200), TopGridCell, 10000, u"\\qj\\b0"_s, u"%s"_s);
    // mid(2) skips the \trowd and border lines that gridRow writes, leaving the cell definition
    // and the content line.
    EXPECT_EQ(full.mid(2), (QStringList{TopGridCell + u"\\cellx10000"_s, u"\\pard\\intbl\\qj\\b0 %s\\cell\\row"_s}));
}

TEST(LayoutStyles, ParagraphStylesAreTheirWordsTextAndParagraphEnd)
{
    // A blank separates the last control word from the text and is left out when the text is
    // empty, as in \pard\qj\par. The centred heading built with true has no \b0, so bold stays on
    // for whatever follows it; the one without the flag switches it off.
    const struct {
        QString built;
        QString rtf;
    } cases[] = {
        {leftHeading(u"Розділ"_s), u"\\pard\\nowidctlpar\\b\\ql\\fs24 Розділ\\b0\\par"_s},
        {centredHeading(u"Розділ"_s), u"\\pard\\nowidctlpar\\b\\qc\\fs24 Розділ\\b0\\par"_s},
        {centredHeading(u"Розділ"_s, true), u"\\pard\\nowidctlpar\\qc\\b\\fs24 Розділ\\par"_s},
        {title(u"Баланс"_s), u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 Баланс\\par"_s},
        {paragraphOn(TitleWords, u"Титульний аркуш"_s), u"\\slmult1\\qc\\b\\f0\\fs28 Титульний аркуш\\par"_s},
        {paragraph(u"\\qj\\b0"_s, u"%s"_s), u"\\pard\\qj\\b0 %s\\par"_s},
        {paragraph(u"\\qj"_s, QString()), u"\\pard\\qj\\par"_s},
        {paragraph(u"\\ql"_s, boldLabel(u"Підприємство:"_s, u"%s"_s)), u"\\pard\\ql\\b Підприємство: \\b0 %s\\par"_s},
        {MemoParagraph, u"\\pard\\slmult1\\b0\\f0\\tab\\fs24 %s\\par"_s},
        {BlankParagraph, u"\\pard\\par"_s},
        {SectionStart, u"\\sectd"_s},
        {LandscapeSectionStart, u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906"_s},
        {SectionEnd, u"\\pard\\sect"_s},
        {SectionBreak, u"\\sect"_s},
        {InsertionLine, u"%s"_s},
        {u"\\pard"_s + paragraphEnds(3), u"\\pard\\par\\par\\par"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.rtf);
}

// What every caller of a layout does with its parts: the lines joined by CR LF, a part without
// placeholders taken as it stands (a plain "%" in it prints), a part with them filled in order.
TEST(LayoutStyles, PartsAreJoinedByCrLfAndOnlyPartsWithPlaceholdersAreFormatted)
{
    QStringList head;
    addTableRow(head, gridRow(300), cells(HeaderCell, {5000, 10000}),
                {{u"\\qc"_s, {u"Особа"_s, u"Розмір участі особи, %"_s}}});
    // The percent sign in the caption is followed by \cell, not by s or g, so it is not counted
    // and fill takes no values for this part.
    EXPECT_EQ(vz::layout::placeholderCount(head), 0);
    EXPECT_EQ(vz::layout::fill(head, {}), head.join(u"\r\n"_s));
    EXPECT_TRUE(vz::layout::fill(head, {}).contains(u"Розмір участі особи, %\\cell"_s));

    QStringList row;
    addTableRow(row, gridRow(200), cells(GridCell, {5000, 10000}), {{u"\\qc"_s, {u"%s"_s, u"%g"_s}}});
    EXPECT_EQ(vz::layout::placeholderCount(row), 2);
    // The number is printed with a decimal comma: 12.5 becomes 12,5.
    EXPECT_TRUE(
        vz::layout::fill(row, {u"Коваль"_s, 12.5}).endsWith(u"\r\n\\pard\\intbl\\qc Коваль\\cell 12,5\\cell\\row"_s));

    // An insertion line given nothing leaves an empty line, which RTF does not see.
    const QStringList page{title(u"%s"_s), InsertionLine, SectionEnd};
    // Of the two CR LF pairs in a row, the first ends the title line and the second ends the
    // emptied insertion line.
    EXPECT_EQ(vz::layout::fill(page, {u"Баланс"_s, QString()}),
              u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 Баланс\\par\r\n\r\n\\pard\\sect"_s);
}
