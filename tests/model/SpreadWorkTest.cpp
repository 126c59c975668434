#include "model/SpreadWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(SpreadWorkTest, RunsEveryPartOnceAndReturnsWhenAllAreDone)
{
    for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{1000}}) {
        std::vector<std::atomic<int>> runs(count);
        SpreadWork::Run(count, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i].load(), 1) << count << " parts, part " << i;
    }
}

TEST(SpreadWorkTest, APartsExceptionIsThrownToTheCallerOnceAllHaveStopped)
{
    std::atomic<int> running{0};
    EXPECT_THROW(SpreadWork::Run(200,
                                 [&](size_t i) {
                                     ++running;
                                     if (i == 5)
                                         throw std::runtime_error("part 5");
                                     --running;
                                 }),
                 std::runtime_error);
    // Only the part that threw is left counted as running: the others had
    // all finished, and no part was still at work when the call returned.
    EXPECT_EQ(running.load(), 1);
}
