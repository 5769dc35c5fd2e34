#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

class AudioSource;
class Prefab;

// The arquebus: aim begin arms it, aim end keeps the aim, and Shoot (wired to the shoot event
// of the hero's animation) fires one fan of pellets if armed: an odd count spread evenly around
// the aim, the outermost bulletsSpread apart. A zero aim fires nothing and spends nothing.
class CharacterShotgunShoot : public MonoBehaviour, public IAimListener {
public:
    float bulletsSpread = 0;  // degrees between the outermost pellets
    int bulletsCount = 1;
    float transferEnergyPercent = 1;
    float bulletsSpeed = 1;
    std::shared_ptr<Prefab> bulletPrefab;  // an ArkebuzBulletBehavior template
    std::shared_ptr<Prefab> muzzleFlashPrefab;
    Ref<Transform> shootPoint;
    Ref<Transform> muzzleFlashPosition;
    Ref<AudioSource> shootSound;
    float singleSpread = 0;
    Vector3 shootDir;
    bool canShoot = true;

    void Start() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override;

    void Shoot();
    // Makes the count odd (0 becomes 1) and derives the angle between neighbouring pellets.
    void Init();
    // The pellets' directions for the aim a: along a, then alternately turned by -s, +s, -2s...
    std::vector<Vector3> PelletDirections(Vector3 a) const;

    static void Reflect(TypeBuilder<CharacterShotgunShoot>& b);
};
