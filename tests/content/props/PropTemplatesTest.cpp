// Every prop template builds, wakes and runs for a while without a complaint in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/content/props/PropsTestWorld.h"

namespace {

// Turns each JSON file in the props folder into a test case that spawns the template, runs it for
// two seconds and fails on a logged error or warning. The list is read from disk while tests are
// registered, so a new template is covered without a change here.
std::vector<std::string> PropTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(DefaultAssetsDir()) +
                                                                 "/Resources/Prefabs/Props"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

class PropTemplateTest : public PropsTestWorld,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(PropTemplateTest, BuildsAndRunsCleanly) {
    MainCamera();
    Ground(-1);
    // Cleared after the camera and the ground are made, so only the template's own messages count.
    t.logs().Clear();
    ASSERT_NE(Spawn("Prefabs/Props/" + GetParam()), nullptr);
    t.StepSeconds(2);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    EXPECT_EQ(t.logs().Count(LogLevel::Warning), 0) << t.logs().Dump();
}

// File names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Props, PropTemplateTest, ::testing::ValuesIn(PropTemplates()),
                         [](const auto& info) { return info.param; });

}  // namespace
