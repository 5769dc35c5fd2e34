// Registers one replay test per shipped stage, listed from the ages' data at start-up, then runs
// the tests.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/tools/autoplay/ShippedStagesReplayTest.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::SetConsoleEnabled(false);
    RegisterShippedStageReplays();
    Log::SetConsoleEnabled(true);
    return RUN_ALL_TESTS();
}
