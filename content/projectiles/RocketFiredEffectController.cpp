/*
 * Plays the muzzle particles whenever OnPlayerShoot is raised, whichever object was fired. Start
 * registers the method and OnDestroy unregisters the same one, so the action does not keep calling
 * a component that is gone.
 */
#include "content/projectiles/RocketFiredEffectController.h"

#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/GameActions.h"

void RocketFiredEffectController::Start() {
    GameActions::OnPlayerShoot.Register(this, &RocketFiredEffectController::PlayMuzzleEffect);
}

void RocketFiredEffectController::OnDestroy() {
    GameActions::OnPlayerShoot.Unregister(this, &RocketFiredEffectController::PlayMuzzleEffect);
}

void RocketFiredEffectController::PlayMuzzleEffect(GameObject*) {
    if (muzzleParticleSystem) muzzleParticleSystem->Play();
}

void RocketFiredEffectController::Reflect(TypeBuilder<RocketFiredEffectController>& b) {
    b.Field("muzzleParticleSystem", &RocketFiredEffectController::muzzleParticleSystem);
}
