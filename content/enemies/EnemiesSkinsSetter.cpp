/*
 * Dresses enemies in the look set of a world. A spawn event or a direct SetEnemySkin call leads to
 * GetEnemiesSkinAtlas, which returns the cached set or loads another, and the atlas for the skin's
 * type is then put on the skin. The cache is static, so all setters share it.
 */
#include "content/enemies/EnemiesSkinsSetter.h"

#include "content/enemies/EnemyAtlasesList.h"
#include "content/enemies/EnemySkin.h"
#include "content/npc/EnemyController.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "foundation/events/GameActions.h"
#include "frontend/skins/SkinAtlas.h"
#include "level/data/WorldsVisuals.h"

namespace Skins {
namespace {
// A type with no registered name is shown as its number, so the log message still identifies it.
std::string LookName(EnemySkinType type) {
    const std::string& name = TypeRegistry::Instance().EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}
}  // namespace

void EnemiesSkinsSetter::OnEnable() {
    GameActions::OnEnemySpawned.Add(this, &EnemiesSkinsSetter::OnEnemySpawned);
}

void EnemiesSkinsSetter::OnDisable() {
    GameActions::OnEnemySpawned.Remove(this, &EnemiesSkinsSetter::OnEnemySpawned);
}

void EnemiesSkinsSetter::OnEnemySpawned(EnemyController* enemy) {
    if (!enemy) return;
    // Only a skin on the enemy's own object is looked up here; ArmoredEnemy goes through its
    // children itself.
    if (auto* skin = enemy->GetComponent<EnemySkin>()) SetEnemySkin(skin, currentWorldId);
}

EnemyAtlasesList* EnemiesSkinsSetter::GetEnemiesSkinAtlas(int worldId) {
    if (!worldsVisuals) {
        // Reported once per setter, though every request without visuals returns null.
        if (!reportedNoVisuals_)
            Log::Error("EnemiesSkinsSetter on '" + name() + "' has no worlds visuals: no looks.");
        reportedNoVisuals_ = true;
        return nullptr;
    }
    std::string address = worldsVisuals->GetVisuals(worldId).enemySkins;
    // Both must match: the same world id with a different address loads again.
    if (worldId != loadedAtlasWorldId.get() || address != loadedAtlasAddress.get()) {
        Log::Info("Reloading Enemies Skins Atlas!");
        if (loadedHandle.get()) Resources::Release(loadedHandle.get());
        loadedHandle = nullptr;
        loadedSkinAtlas = nullptr;
        auto handle = Resources::LoadAssetAsync<EnemyAtlasesList>(address);
        Resources::WaitForCompletion(handle);
        loadedHandle = handle;
        loadedSkinAtlas = handle->asset();
        // Recorded even when the load gave nothing, so later requests for the same looks return
        // null without another load or message.
        loadedAtlasWorldId = worldId;
        loadedAtlasAddress = address;
        if (!loadedSkinAtlas.get())
            Log::Error("EnemiesSkinsSetter: the enemy looks \"" + address + "\" of world " +
                       std::to_string(worldId) + " did not load.");
    }
    // The pointer is borrowed from the cache, so do not keep it past a request that may load other
    // looks.
    return loadedSkinAtlas.get().get();
}

void EnemiesSkinsSetter::SetEnemySkin(EnemySkin* enemySkin, int worldId) {
    if (!enemySkin) return;
    EnemyAtlasesList* looks = GetEnemiesSkinAtlas(worldId);
    if (!looks) return;
    EnemySkinType type = enemySkin->SkinAtlasType();
    SkinAtlas* atlas = looks->GetEnemySkinAtlas(type);
    if (!atlas) {
        Log::Error("EnemiesSkinsSetter: the looks of world " + std::to_string(worldId) +
                   " have no look " + LookName(type) + " for '" + enemySkin->name() + "'.");
        return;
    }
    enemySkin->SetSkin(atlas);
}

void EnemiesSkinsSetter::Reflect(TypeBuilder<EnemiesSkinsSetter>& b) {
    b.Field("worldsVisuals", &EnemiesSkinsSetter::worldsVisuals)
        .Field("currentWorldId", &EnemiesSkinsSetter::currentWorldId);
}

}  // namespace Skins
