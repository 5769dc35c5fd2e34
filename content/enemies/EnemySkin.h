#pragma once
#include <vector>

#include "content/enemies/EnemySkinType.h"
#include "engine/core/Core.h"

namespace Skins {

class SkinAtlas;
class SkinElement;

// The look of an enemy, alive or killed: the world's look set gives it the atlas of its
// current type, which it hands to each of its skin elements.
class EnemySkin : public MonoBehaviour {
public:
    EnemySkinType aliveAtlasType = EnemySkinType::Default;
    EnemySkinType deadAtlasType = EnemySkinType::DefaultKilled;
    std::vector<Ref<SkinElement>> skinElements;  // from the object and its active descendants
    bool alive = true;

    bool Alive() const { return alive; }
    void SetAlive(bool value) { alive = value; }
    EnemySkinType SkinAtlasType() const { return alive ? aliveAtlasType : deadAtlasType; }

    void Awake() override;
    // Every element in list order.
    void SetSkin(SkinAtlas* atlas);
    void InitializeSkinElements();

    static void Reflect(TypeBuilder<EnemySkin>& b);

private:
    void Collect(bool includeInactive);

    bool collected_ = false;
};

}  // namespace Skins
