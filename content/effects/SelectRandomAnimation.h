#pragma once
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

// On an animator state: entering it picks one of animationsAmount variants into the integer
// parameter paramName.
class SelectRandomAnimation : public StateMachineBehaviour {
public:
    std::string paramName;
    int animationsAmount = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    static void Reflect(TypeBuilder<SelectRandomAnimation>& b);
};
