/*
 * Checks that a PerRun value holds within one engine run and starts afresh in the next. The
 * globals below outlive each TestEngine, so anything left over from one run would show in the
 * following one.
 */
#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestEngine.h"

namespace {

PerRun<std::vector<int>> recorded;
constinit PerRun<int> counter{5};

TEST(PerRun, HoldsForOneEngineRunAndStartsAfreshWithTheNext) {
    uint64_t firstRun = 0;
    {
        TestEngine first;
        firstRun = CurrentEngineRun();
        EXPECT_NE(firstRun, 0u);
        recorded->push_back(1);
        recorded->push_back(2);
        first.Step();
        EXPECT_EQ(*recorded, (std::vector<int>{1, 2}));
    }
    EXPECT_EQ(CurrentEngineRun(), 0u) << "no engine runs";
    EXPECT_EQ(recorded->size(), 2u) << "outside a run the value stays";
    TestEngine second;
    EXPECT_GT(CurrentEngineRun(), firstRun);
    EXPECT_TRUE(recorded->empty());
    recorded->push_back(3);
    EXPECT_EQ(*recorded, (std::vector<int>{3}));
}

TEST(PerRun, ACounterStartsEachRunAtItsInitialValue) {
    for (int run = 0; run < 2; ++run) {
        TestEngine engine;
        EXPECT_EQ(counter, 5);
        // 5 goes to 6, 9 and then 8. The first pass leaves 1 behind, and the second must still
        // begin at 5.
        ++counter;
        counter += 3;
        --counter;
        EXPECT_EQ(counter, 8);
        counter = 1;
        EXPECT_EQ(counter, 1);
    }
}

}  // namespace
