/*
 * Chooses a world's look by wrapping its one-based id around the list.
 */
#include "level/data/WorldsVisuals.h"

#include "engine/data/Reflect.h"

#include "engine/core/Log.h"
#include "level/data/Int32Wrap.h"

WorldVisuals WorldsVisuals::GetVisuals(int worldId) const {
    if (worldVisuals.empty()) {
        Log::Error("WorldsVisuals: " + name() + " has no world visuals");
        return {};
    }
    const int count = static_cast<int>(worldVisuals.size());
    // With 3 looks, world 4 gives 3 % 3 = 0, the first. World 0 gives -1, which the next line
    // raises to 2.
    int index = Int32Wrap::Sub(worldId, 1) % count;
    if (index < 0) index += count;
    return worldVisuals[index];
}

void WorldsVisuals::Reflect(TypeBuilder<WorldsVisuals>& b) {
    b.Field("worldVisuals", &WorldsVisuals::worldVisuals);
}
