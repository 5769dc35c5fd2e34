#pragma once
// A scratch copy of the game's assets for tests that break content on purpose.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TestEngine.h"

class AssetsCopy {
public:
    AssetsCopy();
    std::string path() const { return dir_.path().string(); }
    std::filesystem::path Resource(const std::string& resourcePath) const;
    nlohmann::ordered_json Read(const std::string& resourcePath) const;
    void Write(const std::string& resourcePath, const nlohmann::ordered_json& json) const;

private:
    TempDir dir_;
};
