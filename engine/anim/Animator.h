#pragma once
// [SECTION] Playing states
// [SECTION] Parameters
// [SECTION] State queries
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBindings.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Core.h"

class AnimationModule;

// Runs an AnimatorController on its object: one state at a time (two while a transition
// blends them), clips sampled onto the object and its descendants, animation events sent to the
// object's components. Advanced in step 5 of the frame with the scaled frame time × speed.
//
// Requests (Play, CrossFade) and parameter changes take effect at the animator's next step,
// normally later in the same frame; a state's first step adds no time. A disabled animator holds
// its pose and state.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1;

    // [SECTION] Playing states

    // Jumps to the state at once, at a normalised time (0 its start, 0.5 half-way).
    void Play(const std::string& stateName);
    void Play(const std::string& stateName, float normalizedTime);
    // Blends from the current state into the named one over normalizedTransitionDuration of the
    // current state's length, starting the new state at normalizedTimeOffset.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                   float normalizedTimeOffset = 0);

    // [SECTION] Parameters

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // [SECTION] State queries

    bool HasState(const std::string& stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being blended in; empty outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return inTransition_; }

    // This animator's instance of a behaviour type, on any state.
    template <class T>
    T* GetBehaviour() const;

    void OnEnable() override;
    void OnDisable() override;
    // One step of dt seconds (before speed); the animation module calls it every frame.
    void Advance(float dt);

    static void Reflect(TypeBuilder<Animator>& b);

private:
    friend class AnimationModule;
    struct Run {
        int state = -1;
        float time = 0;  // seconds into the state at its speed, counting every pass
        float previous = 0;
        bool fresh = true;      // its first step adds no time
        bool inclusive = true;  // events exactly at `previous` still fire
    };
    struct Request {
        int state = -1;
        float normalizedTime = 0;
        float normalizedDuration = -1;  // below 0: Play
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // Binds a controller assigned since the last call (lazily: fields may be set directly).
    bool EnsureBound();
    void Bind();
    int ParamIndex(const std::string& name, AnimatorControllerParameterType type,
                   const char* op) const;
    void ApplyRequest();
    void EvaluateTransitions();
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t) const;
    void TakeTransition(const AnimatorStateTransition& t);
    void SwitchTo(int state, float normalizedTime);
    void BeginTransition(int state, float normalizedTime, float seconds);
    void FinishTransition();
    void Enter(Run& run, int state, float normalizedTime);
    void Step(Run& run, float dt);
    void FireEvents(const Run& run);
    void SendEvent(const ClipEvent& e, const AnimationClip& clip);
    void CallBehaviours(const Run& run, bool enter);
    float ClipTime(const Run& run) const;
    AnimatorStateInfo InfoOf(const Run& run) const;
    ClipBindings& BindingsFor(int state);

    AnimationModule* module_ = nullptr;
    std::shared_ptr<AnimatorController> bound_;
    std::vector<ParamValue> params_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<ClipBindings> bindings_;
    Run current_;
    Run next_;
    bool inTransition_ = false;
    bool transitionFresh_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    bool hasRequest_ = false;
    Request request_;
};

template <class T>
T* Animator::GetBehaviour() const {
    const_cast<Animator*>(this)->EnsureBound();
    for (auto& list : behaviours_) {
        for (auto& b : list) {
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
    }
    return nullptr;
}
