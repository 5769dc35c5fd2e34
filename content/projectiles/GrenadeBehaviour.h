#pragma once
#include <memory>
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/core/PerRun.h"

class AudioSource;
class Camera;
class GrenadeCountdown;
class Prefab;
class Rigidbody2D;

// A thrown grenade: launched with an impulse and a spin, it blows up when its fuse runs out (a
// timed grenade, with a countdown above it) or when it touches something (a contact grenade),
// pushing the bodies around it away and telling their blast receivers; it may scatter cluster
// fragments, small contact grenades of their own. It goes once it leaves the box |x| <= h,
// |y| <= h / aspect around the world origin.
class GrenadeBehaviour : public IBullet {
public:
    // Grenades alive, fragments included; the level controller waits for 0 after the last shot.
    static inline constinit PerRun<int> GRENADES_EXISTS{0};
    // A contact grenade ignores the thrower and other grenades this long after its creation.
    static constexpr float kOwnSideGraceSeconds = 0.5f;
    static constexpr float kFragmentFactor = 0.3f;

    float timeToExplode = 3;
    float timeLeftToExplode = 0;
    bool explodeByCollsion = false;
    float explosionRadius = 2;
    float explosionPower = 5000;
    float throwRotationSpeed = 180;
    bool ClusterExplode = false;
    int ClusterNumber = 0;
    std::shared_ptr<Prefab> grenadePrefab;
    bool ClusterFragment = false;
    bool exploding = false;
    std::shared_ptr<Prefab> explosionPrefab;
    std::shared_ptr<Prefab> grenadeCountdownPrefab;
    Ref<GameObject> counter;
    Ref<GrenadeCountdown> grenadeCountdown;
    Ref<AudioSource> explosionAudio;
    Ref<AudioSource> hitAudio;
    float audioCollisionVelocityThreshold = 0.5f;
    Ref<Rigidbody2D> body;
    Ref<Camera> mainCamera;

    float TimeLeftToExplode() const { return timeLeftToExplode; }
    float Age() const { return timeToExplode - timeLeftToExplode; }
    Rigidbody2D* PhysicalBody() const { return body.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // An impulse (v.x, v.y); thrown to the right it spins clockwise.
    void Shoot(Vector3 direction) override;
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;

    void OnAnotherGrenadeExplosion();
    void SetCounterActive(bool active);
    // This grenade becomes a contact fragment of parent, its blast scaled by factor.
    void MakeFragmentOf(const GrenadeBehaviour& parent, float factor);
    void Explode();

    // The angle of fragment i of count, in whole degrees apart (an integer share of 360).
    static float ClusterAngle(int i, int count);

    static void Reflect(TypeBuilder<GrenadeBehaviour>& b);

private:
    void ScatterFragments();
    void DestroyWithCounter();
};
