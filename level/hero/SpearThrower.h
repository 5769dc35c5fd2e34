#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "foundation/framework/TrackedPtr.h"
#include "level/input/IAimListener.h"

class AudioSource;
class IThrowIndicator;
class Prefab;

// The spear man's weapon. The preview follows the aim; the release only remembers the aim, and
// the throw animation's release event lets one spear go along it, spending a shot. Aim begin
// arms it; the throw disarms it, so an animation with two release events throws once.
class SpearThrower : public MonoBehaviour, public IAimListener {
public:
    std::shared_ptr<Prefab> spearPrefab;  // an IBullet template: a spear
    Ref<Transform> throwPoint;
    float throwForce = 0;
    Ref<AudioSource> throwSound;
    TrackedPtr<IThrowIndicator> throwIndicator;
    float spearMass = 0;
    float spearGravityScale = 1;
    Vector3 shootDirection;
    bool canThrowSpear = true;

    void Awake() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    void StartThrowSpear();

    static void Reflect(TypeBuilder<SpearThrower>& b);

private:
    void ShowTrajectory(Vector3 aim);
    Vector3 ThrowPosition() const;
};
