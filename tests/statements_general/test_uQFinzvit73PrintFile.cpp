// The fragment the statements container prints: each filled set's statements with its balance
// variant and only its filled statements, each set's notes after its break, and the breaks alone
// when nothing is filled.
#include "statements/general/uQFinzvit73.h"
#include "statements_general/test_container_support.h"

#include "support/Printing.h"

#include <gtest/gtest.h>

namespace vz::finzvit {
namespace {

using StatementFragment = Container;

TEST_F(StatementFragment, NeitherSetFilledGivesTwoLinesOfSectionBreaks)
{
    // The figures typed below show that a set counts as filled by its balance, not by its results
    // or flows.
    TfQFinzvit73& c = read();
    // Figures without a balance date or total print nothing.
    type(u"Fp73"_s, {{u"FP2000_03"_s, 5.0}});
    type(u"Rk73_1"_s, {{u"RK3400_03"_s, 5.0}});
    EXPECT_EQ(c.PrintFile(), (QStringList{u"\\sect\\sect"_s, u"\\sect"_s}));
}

TEST_F(StatementFragment, OnlyTheIndividualSetFilledPrintsItsBalanceAndResultsBetweenTheBreaks)
{
    TfQFinzvit73& c = read();
    // A total in the _04 column alone is enough to make the set filled, and FILL_00 of 0 selects
    // the plain balance.
    type(u"Bp73_a"_s, {{u"BP1300_04"_s, 100.0}, {u"FILL_00"_s, 0}});
    const QStringList list = c.PrintFile();
    // A printer may return several lines in one item while PrintFile gives one line per item, so
    // the parts are joined and split again before comparing.
    const QStringList balance =
        (c.PrintBalanceAssets(false).join(u"\r\n"_s) + u"\r\n"_s + c.PrintBalanceLiab(false).join(u"\r\n"_s) + u"\r\n"_s
         + c.PrintResults(false).join(u"\r\n"_s))
            .split(u"\r\n"_s);
    ASSERT_EQ(list.size(), balance.size() + 2);
    EXPECT_EQ(list.first(), u"\\sect\\sect"_s + balance.first());
    EXPECT_TRUE(list.first().startsWith(u"\\sect\\sect\\sectd"_s));
    EXPECT_EQ(list.mid(1, balance.size() - 1), balance.mid(1));
    // The first of the three closes the results; the other two are the fragment's own breaks.
    EXPECT_EQ(list.mid(list.size() - 3), (QStringList{u"\\sect"_s, u"\\sect"_s, u"\\sect"_s}));
}

TEST_F(StatementFragment, EachSetChoosesItsOwnBalanceVariantAndOnlyItsFilledStatements)
{
    TfQFinzvit73& c = read();
    // The individual set is filled by its date alone and takes the transition balance; the
    // consolidated one is filled by its total and takes the plain balance.
    type(u"Bp73_a"_s, {{u"DATE1"_s, QDate(2024, 6, 30)}, {u"FILL_00"_s, 1}});
    type(u"Bp73k_a"_s, {{u"BP1300_03"_s, 1.0}, {u"FILL_00"_s, 0}});
    // A stored zero still makes the indirect flows count as filled. The direct ones have no row
    // and are left out.
    type(u"Rk73_2"_s, {{u"RK3415_03"_s, 0.0}});
    type(u"Vk73k"_s, {{u"VK4300_03"_s, 2.0}});
    const auto joined = [](const QStringList& part) { return part.join(u"\r\n"_s); };
    // The results of both sets are expected although neither results table was filled: they follow
    // the balance.
    const QString expected = u"\\sect\\sect"_s + joined(c.PrintBalanceAssetsTransition(false)) + u"\r\n"_s
        + joined(c.PrintBalanceLiabTransition(false)) + u"\r\n"_s + joined(c.PrintResults(false)) + u"\r\n"_s
        + joined(c.PrintCashFlowIndirect(false)) + u"\r\n\\sect\r\n"_s + joined(c.PrintBalanceAssets(true)) + u"\r\n"_s
        + joined(c.PrintBalanceLiab(true)) + u"\r\n"_s + joined(c.PrintResults(true)) + u"\r\n"_s
        + joined(c.PrintEquity(true)) + u"\r\n\\sect"_s;
    EXPECT_EQ(joined(c.PrintFile()), expected);
}

TEST_F(StatementFragment, NotesWithAMainTextPrintAfterTheirBreakEvenWithoutStatements)
{
    TfQFinzvit73& c = read();
    type(u"IfrSPrmk"_s, {{u"PRIM_OSN"_s, u"Облікова політика"_s}});
    const QStringList notes = TfQFinzvit73::NotesWindow(true)->PrintFile();
    // first() below needs a list that is not empty.
    ASSERT_FALSE(notes.isEmpty());
    const QStringList list = c.PrintFile();
    EXPECT_EQ(list.first(), u"\\sect\\sect"_s);
    // The break that stands alone when nothing is filled here opens the first line of the notes,
    // and nothing is added after their last line.
    EXPECT_EQ(list.value(1), u"\\sect"_s + notes.first());
    EXPECT_EQ(list.mid(2), notes.mid(1));
}

} // namespace
} // namespace vz::finzvit
