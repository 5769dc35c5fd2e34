#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "level/solutions/SolutionShot.h"

// The file of a resource path under an assets folder (the built-in one when empty):
// "Levels/Prehistory/Solutions/Level1_1" -> <assets>/Resources/Levels/.../Level1_1.json.
std::filesystem::path ResourceFile(const std::string& assetsDir, const std::string& path);

// Writes a stage's solution as the "LevelSolution" data asset the replays load, through a
// temporary file renamed over the old one. False, with error set, when it cannot be written.
bool WriteSolutionFile(const std::filesystem::path& file, uint32_t seed, int stars,
                       const std::vector<SolutionShot>& shots, std::string& error);
