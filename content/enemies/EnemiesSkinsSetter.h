#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

class EnemyAtlasesList;
class EnemyController;
class ResourceRequestBase;
class WorldsVisuals;
template <class T>
class ResourceRequest;

namespace Skins {

class EnemySkin;

// Gives enemies the looks of a world: every announced enemy its alive look, and (through the
// body) every killed one its killed look. The look set of a world is loaded on first need,
// synchronously, and cached for the whole run: it is loaded again only when another world's
// looks are asked for.
class EnemiesSkinsSetter : public MonoBehaviour {
public:
    std::shared_ptr<WorldsVisuals> worldsVisuals;
    int currentWorldId = 0;  // the world of the level; set in the content

    // Kept across level scenes for the whole run.
    static inline PerRun<std::shared_ptr<EnemyAtlasesList>> loadedSkinAtlas{nullptr};
    static inline PerRun<int> loadedAtlasWorldId{-1};

    void OnEnable() override;
    void OnDisable() override;

    // The look of the skin's current type (alive or killed) in that world. A world without that
    // type, or whose look set did not load, leaves the skin as it is.
    void SetEnemySkin(EnemySkin* enemySkin, int worldId);
    // The world's look set, from the cache when it holds that world's; null when it cannot load.
    EnemyAtlasesList* GetEnemiesSkinAtlas(int worldId);

    static void Reflect(TypeBuilder<EnemiesSkinsSetter>& b);

private:
    void OnEnemySpawned(EnemyController* enemy);

    // What the cache was loaded from: a world id names different looks in different ages.
    static inline PerRun<std::string> loadedAtlasAddress{std::string()};
    static inline PerRun<std::shared_ptr<ResourceRequest<EnemyAtlasesList>>> loadedHandle{nullptr};
    bool reportedNoVisuals_ = false;
};

}  // namespace Skins
