// The coverage table of the content README (| Type | Levels |) matches the shipped stages: every
// type it lists is a registered type, placed by some shipped stage's template (through nested
// templates too), and the stages named for it are exactly the stages that place it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/TypeRegistry.h"
#include "tests/tools/autoplay/AssetsCopy.h"
#include "tests/tools/autoplay/TemplateTypes.h"
#include "tools/autoplay/HeadlessEngine.h"
#include "tools/autoplay/StageId.h"

namespace {

std::string Trim(std::string s) {
    const char* blank = " \t`";
    s.erase(0, s.find_first_not_of(blank));
    s.erase(s.find_last_not_of(blank) + 1);
    return s;
}

// Type -> the stages its row names ("Prehistory 1_1"), from the table headed | Type | Levels |.
std::map<std::string, std::set<std::string>> ReadTable(const std::string& markdown) {
    std::map<std::string, std::set<std::string>> rows;
    std::istringstream in(markdown);
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream parts(line.substr(1));
        std::string cell;
        while (std::getline(parts, cell, '|')) cells.push_back(Trim(cell));
        if (cells.size() < 2) continue;
        if (cells[0] == "Type" && cells[1] == "Levels") {
            inTable = true;
            continue;
        }
        if (!inTable || cells[0].find_first_not_of("-: ") == std::string::npos) continue;
        std::set<std::string>& levels = rows[cells[0]];
        std::stringstream names(cells[1]);
        std::string name;
        while (std::getline(names, name, ',')) {
            name = Trim(name);
            if (!name.empty() && name != "none yet") levels.insert(name);
        }
    }
    return rows;
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "none" : text;
}

// One line per fault of the table against the stages of the assets folder.
std::vector<std::string> CoverageFaults(const std::string& markdown, const std::string& assetsDir) {
    HeadlessEngine::RegisterTypes();
    std::map<std::string, std::set<std::string>> placedBy;
    for (const ShippedStage& stage : ListShippedStages(assetsDir))
        for (const std::string& type : TypesPlacedBy(stage.levelPath, assetsDir))
            placedBy[type].insert(stage.id.Name());

    std::vector<std::string> faults;
    const auto table = ReadTable(markdown);
    if (table.empty()) faults.push_back("no | Type | Levels | table found");
    for (const auto& [type, listed] : table) {
        if (!TypeRegistry::Instance().Find(type)) {
            faults.push_back(type + ": not a registered type");
            continue;
        }
        const std::set<std::string>& placing = placedBy[type];
        if (placing.empty()) {
            faults.push_back(type + ": no shipped stage places it");
        } else if (placing != listed) {
            faults.push_back(type + ": listed for " + Join(listed) + ", placed by " +
                             Join(placing));
        }
    }
    return faults;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CoverageTable, MatchesTheShippedStages) {
    std::vector<std::string> faults = CoverageFaults(ReadFile(ZQ_ASSETS_README), {});
    std::string report;
    for (const std::string& f : faults) report += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << "assets/README.md:\n" << report;
}

// A type reached only through a nested template counts; a wrong list, an unplaced type and a
// misspelt one are each reported.
TEST(CoverageTable, ReportsEachKindOfFault) {
    AssetsCopy copy;
    std::vector<ShippedStage> stages = ListShippedStages(copy.path());
    ASSERT_FALSE(stages.empty());
    const std::string first = stages[0].id.Name();
    // The first stage's file places the hero only through its template.
    const std::set<std::string> placed = TypesPlacedBy(stages[0].levelPath, copy.path());
    ASSERT_TRUE(placed.count("DirectionInput") || placed.count("ThrowingInput"));
    const std::string nested = placed.count("DirectionInput") ? "DirectionInput" : "ThrowingInput";
    std::set<std::string> nestedStages;
    for (const ShippedStage& s : stages)
        if (TypesPlacedBy(s.levelPath, copy.path()).count(nested)) nestedStages.insert(s.id.Name());

    const std::string table = "| Type | Levels |\n| --- | --- |\n| `" + nested + "` | " +
                              Join(nestedStages) + " |\n| `LoadingSceneController` | " + first +
                              " |\n| `LevelSolution` | none yet |\n| `NoSuchThing` | " + first +
                              " |\n";
    std::vector<std::string> faults = CoverageFaults(table, copy.path());
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "LevelSolution: no shipped stage places it",
                          "LoadingSceneController: no shipped stage places it",
                          "NoSuchThing: not a registered type",
                      }));

    const std::string wrong = "| Type | Levels |\n|---|---|\n| " + nested + " | MiddleAge 9_9 |\n";
    faults = CoverageFaults(wrong, copy.path());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], nested + ": listed for MiddleAge 9_9, placed by " + Join(nestedStages));
}

}  // namespace
