/*
 * Runs an AnimatorController's state machine for one object. Parameter setters, Play and CrossFade
 * only record values; Advance later binds the controller, applies the request or enters the
 * default state, looks for a transition, moves the clocks, fires events and writes the pose, in
 * that order. current_ is the playing state and next_ the one being blended in, which becomes
 * current_ when the blend ends. params_, behaviours_ and bindings_ are indexed like the
 * controller's parameters and states, so Bind rebuilds them together whenever another controller
 * is assigned.
 */
#include "engine/anim/Animator.h"

#include <any>
#include <cmath>

#include "engine/anim/AnimationModule.h"
#include "engine/data/Reflect.h"

namespace {
using ParamType = AnimatorControllerParameterType;

const char* TypeName(ParamType t) {
    switch (t) {
        case ParamType::Float:
            return "Float";
        case ParamType::Int:
            return "Int";
        case ParamType::Bool:
            return "Bool";
        case ParamType::Trigger:
            return "Trigger";
    }
    return "?";
}
}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& b) {
    b.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed);
    // Play is overloaded, so the cast picks the version that takes only a name; a plain member
    // pointer would be ambiguous.
    b.Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    b.Method("SetTrigger", &Animator::SetTrigger);
    b.Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnEnable() {
    module_ = &AnimationModule::Require();
    module_->Register(this);
}

void Animator::OnDisable() {
    // module_ is null if the module was destroyed first, and there is then no list to leave.
    if (module_) module_->Unregister(this);
    module_ = nullptr;
}

bool Animator::EnsureBound() {
    // Compares pointers, so assigning another controller, or null, is noticed at the next use, but
    // a change inside the same controller is not.
    if (bound_ != runtimeAnimatorController) Bind();
    return bound_ != nullptr;
}

void Animator::Bind() {
    // Everything tied to the old controller's indexes is dropped, including a pending request,
    // whose state number would mean another state in the new one.
    bound_ = runtimeAnimatorController;
    params_.clear();
    behaviours_.clear();
    bindings_.clear();
    current_ = Run{};
    next_ = Run{};
    inTransition_ = false;
    hasRequest_ = false;
    if (!bound_) return;
    // Only a Bool takes its default flag; a trigger starts unset whatever the controller gives.
    for (const auto& p : bound_->parameters()) {
        params_.push_back(
            {p.defaultFloat, p.defaultInt, p.type == ParamType::Bool ? p.defaultBool : false});
    }
    const auto& states = bound_->states();
    behaviours_.resize(states.size());
    bindings_.resize(states.size());
    for (size_t s = 0; s < states.size(); ++s) {
        for (const AnimatorBehaviourDef& def : states[s].behaviours) {
            // made owns the object until its type is proved, so one of the wrong type is destroyed
            // by the continue.
            std::unique_ptr<Object> made = def.type->createObject();
            auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
            if (!behaviour) {
                Log::Error(bound_->file() + " at " + def.path + ": " + def.type->name +
                           " is not a state behaviour.");
                continue;
            }
            FieldReadContext ctx;
            ctx.file = bound_->file();
            ctx.path = def.path;
            // Fields are read from the JSON kept in the definition, so each animator fills its own
            // instance, and errors carry the file and path of that definition.
            ReadFields(*def.type, def.type->fromObject(behaviour), *def.fields, ctx);
            made.release();
            behaviours_[s].emplace_back(behaviour);
        }
    }
}

// Returns the index into params_, or -1 after a warning, on which setters do nothing and getters
// return false or 0. The type must match exactly: SetBool on a Trigger is refused.
int Animator::ParamIndex(const std::string& name, ParamType type, const char* op) const {
    if (!bound_) {
        Log::Warning("Animator." + std::string(op) + "('" + name + "') on '" +
                     gameObject()->name() + "': no controller.");
        return -1;
    }
    int i = bound_->FindParameter(name);
    if (i < 0) {
        Log::Warning("Animator." + std::string(op) + ": parameter '" + name +
                     "' does not exist in " + bound_->file() + ".");
        return -1;
    }
    ParamType actual = bound_->parameters()[i].type;
    if (actual != type) {
        Log::Warning("Animator." + std::string(op) + ": parameter '" + name + "' is a " +
                     TypeName(actual) + ".");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(const std::string& name) {
    EnsureBound();
    if (int i = ParamIndex(name, ParamType::Trigger, "SetTrigger"); i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    EnsureBound();
    if (int i = ParamIndex(name, ParamType::Trigger, "ResetTrigger"); i >= 0) params_[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    EnsureBound();
    if (int i = ParamIndex(name, ParamType::Bool, "SetBool"); i >= 0) params_[i].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Even a read may have to bind first, so that the controller's default values are seen before
    // the first Advance.
    const_cast<Animator*>(this)->EnsureBound();
    int i = ParamIndex(name, ParamType::Bool, "GetBool");
    return i >= 0 && params_[i].b;
}

void Animator::SetInteger(const std::string& name, int value) {
    EnsureBound();
    if (int i = ParamIndex(name, ParamType::Int, "SetInteger"); i >= 0) params_[i].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    const_cast<Animator*>(this)->EnsureBound();
    int i = ParamIndex(name, ParamType::Int, "GetInteger");
    return i >= 0 ? params_[i].i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    EnsureBound();
    if (int i = ParamIndex(name, ParamType::Float, "SetFloat"); i >= 0) params_[i].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const_cast<Animator*>(this)->EnsureBound();
    int i = ParamIndex(name, ParamType::Float, "GetFloat");
    return i >= 0 ? params_[i].f : 0;
}

bool Animator::HasState(const std::string& stateName) const {
    // Reads the assigned field directly, so asking neither binds the controller nor logs a
    // warning.
    return runtimeAnimatorController && runtimeAnimatorController->FindState(stateName) >= 0;
}

void Animator::Play(const std::string& stateName) {
    Play(stateName, 0);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    // The negative duration marks an immediate switch, which ApplyRequest passes to SwitchTo
    // instead of starting a blend.
    CrossFade(stateName, -1, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                         float normalizedTimeOffset) {
    if (!EnsureBound()) {
        Log::Warning("Animator on '" + gameObject()->name() + "' has no controller to play '" +
                     stateName + "'.");
        return;
    }
    int state = bound_->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '" + gameObject()->name() + "': state '" + stateName +
                     "' could not be found in " + bound_->file() + ".");
        return;
    }
    // There is one slot, so a second request before the next Advance replaces the first. The name
    // is already resolved to an index here, which is why Bind has to discard the request.
    hasRequest_ = true;
    request_ = {state, normalizedTimeOffset, normalizedTransitionDuration};
}

// Turns the running time into a position in the clip. With a 2 s clip and 5 s of running time, a
// looping state gives 1 s and any other holds the end at 2 s. Negative times give 0. The run must
// have a valid state.
float Animator::ClipTime(const Run& run) const {
    const AnimatorState& s = bound_->states()[run.state];
    float length = s.clip ? s.clip->length() : 0;
    if (length <= 0) return 0;
    if (s.loop) return std::fmod(std::max(run.time, 0.0f), length);
    return std::clamp(run.time, 0.0f, length);
}

AnimatorStateInfo Animator::InfoOf(const Run& run) const {
    AnimatorStateInfo info;
    if (!bound_ || run.state < 0) return info;
    const AnimatorState& s = bound_->states()[run.state];
    info.name = s.name;
    // Counts whole passes too: 5 s into a 2 s state gives 2.5.
    info.normalizedTime = run.time / s.length();
    info.speed = s.speed;
    // Playing length, so a 2 s state at speed 2 reports 1 s. At speed 0 the plain length is kept
    // to avoid dividing by zero.
    info.length = s.speed != 0 ? s.length() / std::fabs(s.speed) : s.length();
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}

ClipBindings& Animator::BindingsFor(int state) {
    ClipBindings& b = bindings_[state];
    const auto& clip = bound_->states()[state].clip;
    // Binding waits until a state is first used and is then kept until the controller changes. A
    // state without a clip stays unbound.
    if (!b.bound() && clip) b.Bind(clip, *gameObject());
    return b;
}

void Animator::CallBehaviours(const Run& run, bool enter) {
    // A run with no state calls nothing, so SwitchTo needs no special case for the very first
    // state.
    if (run.state < 0 || behaviours_[run.state].empty()) return;
    AnimatorStateInfo info = InfoOf(run);
    for (auto& b : behaviours_[run.state]) {
        StateMachineBehaviour* behaviour = b.get();
        EngineCore::Guard(this, enter ? "OnStateEnter" : "OnStateExit", [&] {
            if (enter) {
                behaviour->OnStateEnter(*this, info);
            } else {
                behaviour->OnStateExit(*this, info);
            }
        });
    }
}

void Animator::Enter(Run& run, int state, float normalizedTime) {
    run = Run{};
    run.state = state;
    run.time = normalizedTime * bound_->states()[state].length();
    // Starting at 0.5 of a 4 s state sets both times to 2 s, so events before the starting point
    // are not sent. Run{} has also set fresh again, so the first step will not move the clock.
    run.previous = run.time;
    BindingsFor(state).ResetStepped();
}

void Animator::SwitchTo(int state, float normalizedTime) {
    if (inTransition_) {
        // The flag is cleared before the callbacks, so they see no transition. The half-blended
        // state exits first, then the current one, and only then is the new one entered.
        inTransition_ = false;
        CallBehaviours(next_, false);
    }
    CallBehaviours(current_, false);
    Enter(current_, state, normalizedTime);
    CallBehaviours(current_, true);
}

void Animator::BeginTransition(int state, float normalizedTime, float seconds) {
    Enter(next_, state, normalizedTime);
    inTransition_ = true;
    transitionFresh_ = true;
    transitionElapsed_ = 0;
    transitionDuration_ = seconds;
    // The new state is entered at the start of the blend, while the old one keeps playing and gets
    // its exit call in FinishTransition.
    CallBehaviours(next_, true);
}

void Animator::FinishTransition() {
    inTransition_ = false;
    Run old = current_;
    // The whole run is copied, so the state carries on from the time it reached during the blend
    // instead of restarting. The exit call comes last, when queries already show the new current
    // state.
    current_ = next_;
    next_ = Run{};
    CallBehaviours(old, false);
}

void Animator::ApplyRequest() {
    // Cleared and copied before any callback runs, so a behaviour that calls Play from one leaves
    // a new request for the next step.
    hasRequest_ = false;
    Request r = request_;
    if (r.normalizedDuration <= 0 || current_.state < 0) {
        SwitchTo(r.state, r.normalizedTime);
        return;
    }
    if (inTransition_) {
        // A cross-fade to the state already being blended in leaves that blend running. For
        // another target, the running blend is completed at once and the new one starts from its
        // result.
        if (next_.state == r.state) return;
        FinishTransition();
    }
    const AnimatorState& from = bound_->states()[current_.state];
    // A quarter of a 2 s state at speed 2 gives 0.25 * 2 / 2 = 0.25 s. The lower bound on speed
    // avoids dividing by zero for a state at speed 0.
    float seconds = r.normalizedDuration * from.length() / std::max(std::fabs(from.speed), 1e-6f);
    BeginTransition(r.state, r.normalizedTime, seconds);
}

// True when every condition holds, so an empty list is true and leaves the decision to the exit
// time.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        ParamType type = bound_->parameters()[c.parameter].type;
        float number = type == ParamType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Compared as integers, with the threshold rounded to the nearest: 2.6 matches 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t) const {
    if (!t.hasExitTime) return true;
    const AnimatorState& s = bound_->states()[current_.state];
    float now = current_.time / s.length();
    // Here the total time counts: an exit time of 2 in a looping state is reached after two passes
    // and stays reached, so conditions may become true later.
    if (!s.loop || t.exitTime >= 1) return now >= t.exitTime;
    // A looping state reaches an exit time below 1 once in every pass.
    float before = current_.previous / s.length();
    // True when the last step crossed the exit time. For 0.75, going from 1.7 to 1.8 gives
    // floor(1.05) = 1 against floor(0.95) = 0, so it is reached; from 1.8 to 1.9 both give 1, so
    // it is not.
    return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
}

void Animator::TakeTransition(const AnimatorStateTransition& t) {
    // Triggers are used up before the state callbacks run, so one set again inside OnStateEnter is
    // not lost.
    for (const AnimatorCondition& c : t.conditions) {
        if (bound_->parameters()[c.parameter].type == ParamType::Trigger)
            params_[c.parameter].b = false;
    }
    const AnimatorState& from = bound_->states()[current_.state];
    float seconds = t.hasFixedDuration
                        ? t.duration
                        : t.duration * from.length() / std::max(std::fabs(from.speed), 1e-6f);
    if (seconds <= 0) {
        SwitchTo(t.destination, t.offset);
    } else {
        BeginTransition(t.destination, t.offset, seconds);
    }
}

// Takes at most one transition per step: any-state ones come first, then the current state's own,
// and the first match in list order wins. Nothing is examined during a blend, so a trigger set
// meanwhile stays set until the blend ends.
void Animator::EvaluateTransitions() {
    if (inTransition_ || current_.state < 0) return;
    for (const AnimatorStateTransition& t : bound_->anyStateTransitions()) {
        if (t.destination == current_.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) return TakeTransition(t);
    }
    for (const AnimatorStateTransition& t : bound_->states()[current_.state].transitions) {
        if (ExitTimeReached(t) && ConditionsHold(t)) return TakeTransition(t);
    }
}

void Animator::Step(Run& run, float dt) {
    run.previous = run.time;
    // The first step leaves the clock alone and lets an event exactly at the starting time fire.
    // Later steps cover the span after previous up to and including time, so an event on the
    // border of two steps is sent once.
    if (run.fresh) {
        run.fresh = false;
        run.inclusive = true;
        return;
    }
    run.inclusive = false;
    run.time += dt * bound_->states()[run.state].speed;
}

void Animator::SendEvent(const ClipEvent& e, const AnimationClip& clip) {
    bool received = false;
    // Handlers may add or destroy components, so the list is copied as references first, and those
    // that no longer resolve are skipped.
    std::vector<Ref<Component>> receivers;
    for (auto& c : gameObject()->components()) receivers.emplace_back(c.get());
    for (Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->typeInfo()) continue;
        const MethodInfo* m = c->typeInfo()->FindMethod(e.function);
        if (!m) continue;
        // Set before the argument check, so a method with an unsuitable argument is reported once,
        // not also as a missing receiver.
        received = true;
        std::any arg;
        if (m->argType == typeid(int)) {
            arg = e.intParameter;
        } else if (m->argType == typeid(float)) {
            arg = e.floatParameter;
        } else if (m->argType == typeid(std::string)) {
            arg = e.stringParameter;
        } else if (m->TakesArgument()) {
            Log::Error("AnimationEvent '" + e.function + "' cannot pass the argument that " +
                       c->typeInfo()->name + " takes.");
            continue;
        }
        EngineCore::Guard(c, "animation event", [&] { m->invoke(c, arg); });
    }
    if (!received) {
        Log::Error("AnimationEvent '" + e.function + "' on animation '" + clip.name() + "' of '" +
                   gameObject()->name() + "' has no receiver.");
    }
}

void Animator::FireEvents(const Run& run) {
    const AnimatorState& s = bound_->states()[run.state];
    if (!s.clip || s.clip->events().empty() || s.speed < 0) return;
    const AnimationClip& clip = *s.clip;
    float length = clip.length();
    auto due = [&](float at, float from, float to) {
        return (at > from || (run.inclusive && at >= from)) && at <= to;
    };
    if (!s.loop || length <= 0) {
        // Both ends stop at the clip's length. With a 1 s clip, a step from 0.95 to 1.05 sends an
        // event at 1; the next span runs from 1 to 1 and is empty, so the event does not repeat.
        float from = std::min(run.previous, length), to = std::min(run.time, length);
        for (const ClipEvent& e : clip.events()) {
            if (due(e.time, from, to)) SendEvent(e, clip);
        }
        return;
    }
    // Every pass of a looping state sends its events once.
    long first = static_cast<long>(std::floor(run.previous / length));
    long last = static_cast<long>(std::floor(run.time / length));
    // Limits a huge step to the last nine passes: going from 0 to 20.5 s in a 1 s clip handles
    // passes 12 to 20.
    first = std::max(first, last - 8);
    for (long pass = first; pass <= last; ++pass) {
        for (const ClipEvent& e : clip.events()) {
            // Event times are moved into the pass: 0.5 in pass 2 of a 1.5 s clip falls at 3.5 s of
            // running time.
            if (due(static_cast<float>(pass) * length + e.time, run.previous, run.time))
                SendEvent(e, clip);
        }
    }
}

void Animator::Advance(float dt) {
    if (!EnsureBound()) return;
    if (bound_->states().empty()) return;
    // Scales the clocks and the blend alike. At speed 0 both stand still, but requests and
    // transitions are still handled and the pose is written.
    dt *= speed;
    if (hasRequest_) {
        ApplyRequest();
    } else if (current_.state < 0) {
        SwitchTo(bound_->defaultState(), 0);
    }
    // Runs straight after a request or the first entry, so a state can be left in the same step it
    // was entered.
    EvaluateTransitions();

    Step(current_, dt);
    if (inTransition_) Step(next_, dt);
    FireEvents(current_);
    if (inTransition_) FireEvents(next_);
    // An event may have switched the animator off or given it another controller.
    if (!isActiveAndEnabled() || bound_ != runtimeAnimatorController) return;

    if (inTransition_) {
        if (transitionFresh_) {
            // The first step shows the blend at weight 0. With steps of 0.1 s, a 0.2 s blend has
            // elapsed times of 0, 0.1 and 0.2 and ends on the third.
            transitionFresh_ = false;
        } else {
            transitionElapsed_ += dt;
        }
        // Done before the pose is written, so on the last step the new state is applied alone at
        // full weight.
        if (transitionElapsed_ >= transitionDuration_) FinishTransition();
    }
    BindingsFor(current_.state).Apply(ClipTime(current_), 1);
    if (inTransition_) {
        float w = transitionDuration_ > 0 ? transitionElapsed_ / transitionDuration_ : 1;
        // Applied after the current state's full-weight pose, which it blends over: 0.1 s into a
        // 0.2 s blend the weight is 0.5.
        BindingsFor(next_.state).Apply(ClipTime(next_), std::clamp(w, 0.0f, 1.0f));
    }
}
