#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"

class AudioClip;
class AudioSource;
class Collider2D;
class DisplayHP_UI;
class PlayerAnimations;

// The hero with hit points, for levels where enemies shoot back: every enemy weapon entering his
// trigger costs one; at zero he dies (a death sound, the die animation, OnPlayerDie) and later
// hits are ignored. At his first frame he makes himself the enemy shooters' target.
class StandardHero : public MonoBehaviour {
public:
    int maxHp = 3;
    int actualHp = 0;
    // One is picked at random for the death.
    std::vector<std::shared_ptr<AudioClip>> deathSounds;
    Ref<AudioSource> audioSource;
    Ref<DisplayHP_UI> displayHpUi;
    // Where enemies aim.
    Ref<Transform> myCenter;
    // Found on the hero's object at the first frame.
    Ref<PlayerAnimations> playerAnimations;
    Ref<Collider2D> myCollider;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    // Loses that many hit points; nothing once dead (or before his first frame).
    void DoDmg(int value);
    bool IsDead() const { return actualHp <= 0; }

    static void Reflect(TypeBuilder<StandardHero>& b);

private:
    void Die();
};
