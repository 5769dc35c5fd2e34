/*
 * Fills in what the shared skeletal aiming code leaves open: which animation the action plays,
 * which event in it counts, and what that event does. The rest of this code registers those
 * fields, together with inherited ones, under their content names.
 */
#include "level/hero/ArkebuzManAnimations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/Reflect.h"

std::string ArkebuzManAnimations::MissingSkeletonError() const {
    return "ArkebuzManAnimations on '" + gameObject()->name() + "' has no skeletal animation.";
}

// The shared fields are named through the base's members, in the order the content has them.
void ArkebuzManAnimations::Reflect(TypeBuilder<ArkebuzManAnimations>& b) {
    // Inherited fields spell out their type because a pointer to a base's member does not match
    // this class during template deduction; with the type given, it converts.
    b.Base<PlayerAnimations>()
        .Field("shootEvent", &ArkebuzManAnimations::shootEvent)
        .Field<std::string>("idleAnimation", &ArkebuzManAnimations::idleAnimation)
        .Field("shootAnimation", &ArkebuzManAnimations::shootAnimation)
        .Field<std::string>("hitAnimation", &ArkebuzManAnimations::hitAnimation)
        .Field<std::string>("dieAnimation", &ArkebuzManAnimations::dieAnimation)
        .Field("onShoot", &ArkebuzManAnimations::onShoot)
        .Field<Ref<SkeletonAnimation>>("skeletonAnimation",
                                       &ArkebuzManAnimations::skeletonAnimation)
        .Method("PlayIdleAnimation", &ArkebuzManAnimations::PlayIdleAnimation)
        .Method("PlayDieAnimation", &ArkebuzManAnimations::PlayDieAnimation)
        .Method("PlayHitAnimation", &ArkebuzManAnimations::PlayHitAnimation);
}
