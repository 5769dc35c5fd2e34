#pragma once
#include <memory>

#include "content/npc/DeathCause.h"
#include "engine/core/Core.h"

class AudioSource;
class Collider2D;
class NPCEntity;
class Prefab;

// A body the player must not kill: any deadly hit loses the stage. A bullet that reaches it is
// stopped. The hostage that starts first in a level shows the speech bubble, pointing away from
// the level's middle.
class HostageController : public MonoBehaviour {
public:
    Ref<NPCEntity> entity;
    Ref<AudioSource> onDieAudio;  // optional; its object must be the hostage's own child
    Ref<Transform> BubbleHolder;
    std::shared_ptr<Prefab> bubblePrefab;
    std::shared_ptr<Prefab> bubblePrefab_Reversed;
    std::shared_ptr<Prefab> bubbleToInstantiate;
    Vector3 targetScale;

    void Awake() override;
    void Start() override;

    // Wired to the body's bullet trigger.
    void OnBulletHit(Collider2D* bulletCollider);
    // Any deadly hit of the body; the hostage stays as its ragdoll.
    void KillAndDestroyHostage(DeathCause cause);
    void KillHostage();
    // Wired in the content after the death: strips the live parts.
    void OnHostageKilled();

    static void Reflect(TypeBuilder<HostageController>& b);
};
