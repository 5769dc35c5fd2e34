/*
 * Carries the hero's hit points from the first frame to death. Start fills actualHp, trigger
 * contacts are filtered by layer and passed to DoDmg, and DoDmg updates the display before
 * choosing between the hit animation and Die. IsDead reads nothing but actualHp, so that one
 * number also decides whether further damage counts.
 */
#include "level/hero/StandardHero.h"

#include "content/enemies/EnemyShootsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/GameData.h"
#include "level/hero/DisplayHP_UI.h"
#include "level/hero/PlayerAnimations.h"

void StandardHero::Start() {
    playerAnimations = GetComponent<PlayerAnimations>();
    myCollider = GetComponent<Collider2D>();
    // Until this line actualHp is 0, which IsDead takes for dead, so DoDmg ignores earlier
    // contacts.
    actualHp = maxHp;
    if (displayHpUi) displayHpUi->DisplayHP(actualHp);
    if (EnemyShootsManager* shooters = EnemyShootsManager::instance.get())
        shooters->SetTargetForEnemys(myCenter.get(), myCollider.get());
}

void StandardHero::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject()->layer() != GameData::ENEMYWEAPON_LAYER()) return;
    DoDmg(1);
}

void StandardHero::DoDmg(int value) {
    // A dead hero dies once: a hit after death would raise OnPlayerDie again.
    if (IsDead()) return;
    // With 3 points, two single hits leave 2 and 1 and play the hit animation; the third leaves 0
    // and goes on to Die.
    actualHp -= value;
    if (displayHpUi) displayHpUi->DisplayHP(actualHp);
    if (actualHp > 0) {
        if (playerAnimations) playerAnimations->PlayHitAnimation();
        return;
    }
    Die();
}

void StandardHero::Die() {
    // A missing sound is only logged, so the animation and OnPlayerDie below still follow.
    if (deathSounds.empty()) {
        Log::Error("StandardHero on '" + gameObject()->name() + "' has no death sounds.");
    } else if (audioSource) {
        audioSource->clip = deathSounds[static_cast<size_t>(
            Random::Range(0, static_cast<int>(deathSounds.size())))];
        audioSource->Play();
    }
    if (playerAnimations) playerAnimations->PlayDieAnimation();
    GameActions::OnPlayerDie.Rise();
}

void StandardHero::Reflect(TypeBuilder<StandardHero>& b) {
    using H = StandardHero;
    b.Field("maxHp", &H::maxHp)
        .Field("deathSounds", &H::deathSounds)
        .Field("audioSource", &H::audioSource)
        .Field("displayHpUi", &H::displayHpUi)
        .Field("myCenter", &H::myCenter);
    b.Method("DoDmg", &H::DoDmg);
}
