#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "foundation/framework/TrackedPtr.h"
#include "level/input/IAimListener.h"

class AudioSource;
class IThrowIndicator;
class Prefab;

// Throws a grenade along the aim at every release, spending a shot; the preview follows the aim
// until then.
class GrenadeThrower : public MonoBehaviour, public IAimListener {
public:
    std::shared_ptr<Prefab> bulletPrefab;  // an IBullet template: a grenade
    Ref<Transform> throwPoint;
    float throwForce = 0;
    Ref<AudioSource> throwSound;
    TrackedPtr<IThrowIndicator> throwIndicator;
    float grenadeMass = 0;
    float grenadeGravityScale = 1;

    void Awake() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<GrenadeThrower>& b);

private:
    void ShowTrajectory(Vector3 aim);
    Vector3 ThrowPosition() const;
};
