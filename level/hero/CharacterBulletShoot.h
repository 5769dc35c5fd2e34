#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

class Prefab;

// The single-shot gun: each aim end fires one ricocheting bullet along the aim and spends a
// shot. A zero aim fires nothing and spends nothing.
class CharacterBulletShoot : public MonoBehaviour, public IAimListener {
public:
    std::shared_ptr<Prefab> bulletPrefab;  // an IBullet template
    Ref<Transform> shootPoint;

    void OnAimBegin(Vector3 point) override {}
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<CharacterBulletShoot>& b);
};
