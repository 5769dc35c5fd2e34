#pragma once
#include <optional>

#include "foundation/globals/GameMode.h"
#include "foundation/globals/LevelData.h"

// The level being played; levelData is empty when the age has no such level.
struct SinglePlayerGameData {
    ::GameMode mode = ::GameMode::Non;
    std::optional<::LevelData> levelData;

    SinglePlayerGameData() = default;
    SinglePlayerGameData(::GameMode mode, std::optional<::LevelData> levelData)
        : mode(mode), levelData(std::move(levelData)) {}

    ::GameMode Mode() const { return mode; }
    const std::optional<::LevelData>& LevelData() const { return levelData; }
};
