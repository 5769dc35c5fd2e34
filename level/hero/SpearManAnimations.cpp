/*
 * Supplies the spear man's error text and describes his fields and play methods for reflection.
 */
#include "level/hero/SpearManAnimations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/Reflect.h"

std::string SpearManAnimations::MissingSkeletonError() const {
    return "SpearManAnimations on '" + gameObject()->name() +
           "' has no skeletal animation; the spear man cannot throw.";
}

// The shared fields are named through the base's members, in the order the content has them.
void SpearManAnimations::Reflect(TypeBuilder<SpearManAnimations>& b) {
    // The base named is PlayerAnimations, so the skeletal fields have to be listed here one by
    // one. They carry an explicit type because a pointer to an inherited member has the base's
    // class in its own type; with the type given, it can convert to a member pointer of
    // SpearManAnimations.
    b.Base<PlayerAnimations>()
        .Field("throwSpearEvent", &SpearManAnimations::throwSpearEvent)
        .Field<std::string>("idleAnimation", &SpearManAnimations::idleAnimation)
        .Field("throwAnimation", &SpearManAnimations::throwAnimation)
        .Field<std::string>("hitAnimation", &SpearManAnimations::hitAnimation)
        .Field<std::string>("dieAnimation", &SpearManAnimations::dieAnimation)
        .Field("onSpearRelease", &SpearManAnimations::onSpearRelease)
        .Field<Ref<SkeletonAnimation>>("skeletonAnimation", &SpearManAnimations::skeletonAnimation)
        .Method("PlayIdleAnimation", &SpearManAnimations::PlayIdleAnimation)
        .Method("PlayDieAnimation", &SpearManAnimations::PlayDieAnimation)
        .Method("PlayHitAnimation", &SpearManAnimations::PlayHitAnimation);
}
