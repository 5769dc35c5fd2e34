#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

class Animator;

// What an animator reports about one of its states.
struct AnimatorStateInfo {
    std::string name;
    // Time in the state over the clip's length: 1 is one whole pass, 2.5 half-way through the
    // third pass of a looping state.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at the state's speed
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Code attached to a state of an animator controller: its fields come from the controller's
// JSON ("behaviours": [{"type": "SelectRandomAnimation", "paramName": "Index"}]) and every
// animator gets its own instances. Derived types register with the TypeRegistry.
class StateMachineBehaviour : public Object {
public:
    // When the state begins (for a transition, when the transition starts).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    // When the state has ended (for a transition, when the transition is over).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};
