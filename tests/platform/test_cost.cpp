// The measure the readers' bound tests take of a piece of work.
#include "support/Cost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// `bytes` taken and touched, so that they are resident, then given back.
void touch(std::size_t bytes)
{
    const std::unique_ptr<char[]> block(new char[bytes]);
    std::memset(block.get(), 1, bytes);
    asm volatile("" : : "r"(block.get()) : "memory");
}

// A work's peak is its own: an earlier, larger peak of the process does not hide it.
TEST(WorkCost, APeakIsTheWorksOwnWhateverCameBefore)
{
    constexpr std::size_t mb = 1024 * 1024;
    touch(400 * mb);
    const vz::support::WorkCost cost = vz::support::costOf([] { touch(350 * mb); });
    EXPECT_GT(cost.peakGrowthKb, 300 * 1024L);
    EXPECT_LT(cost.peakGrowthKb, 400 * 1024L);
    const vz::support::WorkCost small = vz::support::costOf([] { touch(10 * mb); });
    EXPECT_LT(small.peakGrowthKb, 20 * 1024L);
}

} // namespace
