#include "content/look/LevelBackgroundManager.h"

#include "engine/data/Reflect.h"

void LevelBackgroundManager::SetBackground(IGameModeData*) {}

void LevelBackgroundManager::Reflect(TypeBuilder<LevelBackgroundManager>&) {}
