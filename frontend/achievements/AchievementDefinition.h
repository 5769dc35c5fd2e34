#pragma once

// An entry of the achievements library.
struct AchievementDefinition {};
