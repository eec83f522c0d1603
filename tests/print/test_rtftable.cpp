// The table vocabulary the layouts of every report kind share, and the layouts more than one prints.
#include "print/RtfTable.h"
#include "print/SharedLayouts.h"

#include "framework/sections/LayoutValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vz::print;

TEST(RtfTable, RowDefinitionWritesTheLeftEdgeOnlyWhenThereIsOneOrItIsAsked)
{
    // A left edge of 0 is left out unless writeLeft asks for it, while -500 is written even with
    // writeLeft false because it is not zero.
    const struct {
        int gap, left, height;
        bool writeLeft;
        QString definition;
    } cases[] = {
        {108, 0, 200, false, u"\\trowd\\trgaph108\\trrh200"_s},
        {108, 0, 200, true, u"\\trowd\\trgaph108\\trleft0\\trrh200"_s},
        {28, -500, 300, false, u"\\trowd\\trgaph28\\trleft-500\\trrh300"_s},
    };
    for (const auto& c : cases) {
        QStringList list;
        addRowDef(list, c.gap, c.left, c.height, c.writeLeft);
        // One call appends exactly two lines, the definition and then the borders; readers of a
        // layout rely on the border line following directly.
        EXPECT_EQ(list, (QStringList{c.definition, rowBorders()}));
    }
    EXPECT_EQ(rowBorders(), u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s);
}

TEST(RtfTable, RowIsDefinitionCellsAndOneContentLine)
{
    QStringList list{u"kept"_s};
    // The grid gives gap 108, left edge -500, height 200 and right cell edges at 500 and 2000, so
    // two edges need two contents. The "%s" passes through untouched, which lets a layout leave a
    // placeholder to be filled later.
    addRow(list, Grid{108, -500, 200, {500, 2000}}, Box, u"\\qc\\b0"_s, {u"%s"_s, u"x"_s});
    EXPECT_EQ(list, (QStringList{
                         u"kept"_s,
                         u"\\trowd\\trgaph108\\trleft-500\\trrh200"_s,
                         rowBorders(),
                         Box + u"\\cellx500"_s,
                         Box + u"\\cellx2000"_s,
                         u"\\pard\\intbl\\nowidctlpar\\qc\\b0 %s\\cell x\\cell\\row"_s,
                     }));
    QStringList numbers;
    // Cells are numbered from 1, one for each right edge, so three edges give 1, 2 and 3.
    addNumbers(numbers, Grid{108, 0, 200, {100, 200, 300}}, u"\\qc"_s);
    EXPECT_EQ(numbers.last(), u"\\pard\\intbl\\nowidctlpar\\qc 1\\cell 2\\cell 3\\cell\\row"_s);
    EXPECT_EQ(BoxCentre, u"\\clvertalc"_s + Box);
}

TEST(SharedLayouts, MemoParagraphIsATitleTheTextAndAnEmptyParagraph)
{
    QStringList list;
    vz::LayoutQMemoParagraph(list);
    // The first placeholder is the title and the second the text; the closing empty paragraph
    // takes no value.
    EXPECT_EQ(vz::layout::placeholderCount(list), 2);
    EXPECT_EQ(vz::layout::fill(list, {u"Примітки"_s, u"текст"_s}),
              u"\\pard\\nowidctlpar\\slmult1\\qc\\b\\f0\\fs28 Примітки\\par\r\n"
              u"\\pard\\nowidctlpar\\slmult1\\qj\\b0\\f0\\fs24 текст\\par\r\n"
              u"\\pard\\par"_s);
}
