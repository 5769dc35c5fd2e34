/*
 * Writes a new random number into an integer animator parameter whenever its state is entered. It
 * plays nothing itself: the animator has to read the parameter. Variants are numbered from 0.
 */
#include "content/effects/SelectRandomAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Reflect.h"

void SelectRandomAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    animator.SetInteger(paramName, Random::Range(0, animationsAmount));
}

void SelectRandomAnimation::Reflect(TypeBuilder<SelectRandomAnimation>& b) {
    b.Field("paramName", &SelectRandomAnimation::paramName)
        .Field("animationsAmount", &SelectRandomAnimation::animationsAmount);
}
