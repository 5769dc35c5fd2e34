/*
 * Builds tweens through static shortcuts and advances them frame by frame. A shortcut gets a tween
 * from the AnimationModule through Make and fills in its end values; Tick then waits out the
 * delay, calls Start to capture the start value, and runs Evaluate, which passes each value to
 * Write and then Report. done_ is the shared stop flag: shortcuts that cannot work, the cancelling
 * functions and Complete set it, and Tick returns false once it sees it. User callbacks run in the
 * middle of a tick and may set it too, so it is tested again after them.
 */
#include "engine/anim/Tween.h"

#include <any>
#include <cmath>
#include <numbers>

#include "engine/anim/AnimationModule.h"
#include "engine/ui/CanvasGroup.h"

namespace {

int Dims(Tween::ValueKind kind) {
    switch (kind) {
        case Tween::ValueKind::Float:
            return 1;
        case Tween::ValueKind::Vector2:
            return 2;
        case Tween::ValueKind::Vector3:
            return 3;
        case Tween::ValueKind::Color:
            return 4;
    }
    return 1;
}

std::type_index ArgTypeOf(Tween::ValueKind kind) {
    switch (kind) {
        case Tween::ValueKind::Float:
            return typeid(float);
        case Tween::ValueKind::Vector2:
            return typeid(Vector2);
        case Tween::ValueKind::Vector3:
            return typeid(Vector3);
        case Tween::ValueKind::Color:
            return typeid(Color);
    }
    return typeid(float);
}

// A missing token counts as not dead, which lets a tween without a target, callback receiver or
// canvas group pass the checks in Alive.
bool Dead(const std::shared_ptr<LifeToken>& token) {
    return token && !token->alive;
}

std::string TypeNameOf(const Object* o) {
    return o && o->typeInfo() ? o->typeInfo()->name : std::string("object");
}

// Returns null after logging the reason, so the setters leave the tween's existing callback as it
// was when the lookup fails.
const MethodInfo* FindMethodOn(Object* receiver, std::string_view method, const char* what) {
    if (!receiver) {
        Log::Error(std::string("Tween.") + what + ": no receiver for '" + std::string(method) +
                   "'.");
        return nullptr;
    }
    const MethodInfo* m = receiver->typeInfo() ? receiver->typeInfo()->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error(std::string("Tween.") + what + ": " + TypeNameOf(receiver) + " has no method '" +
                   std::string(method) + "'.");
    }
    return m;
}

}  // namespace

Tween& Tween::Make(Object* target, ValueKind kind, Apply apply, float time) {
    Tween& t = AnimationModule::Require().NewTween();
    t.kind_ = kind;
    t.apply_ = apply;
    t.time_ = time;
    // The token tells later whether the target still exists without following targetKey_.
    // ownerKey_ holds the scene object itself or the one that carries the component, so CancelAll
    // on a scene object also reaches tweens started on its components.
    if (target) {
        t.targetKey_ = target;
        t.targetToken_ = target->lifeToken();
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            t.ownerKey_ = go;
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            t.ownerKey_ = c->gameObject();
        }
    }
    return t;
}

Tween& Tween::Value(Object* target, float from, float to, float time) {
    Tween& t = Make(target, ValueKind::Float, Apply::None, time);
    t.from_[0] = from;
    t.to_[0] = to;
    t.fromSet_ = true;
    return t;
}

Tween& Tween::Value(Object* target, Vector2 from, Vector2 to, float time) {
    Tween& t = Make(target, ValueKind::Vector2, Apply::None, time);
    t.from_[0] = from.x, t.from_[1] = from.y;
    t.to_[0] = to.x, t.to_[1] = to.y;
    t.fromSet_ = true;
    return t;
}

Tween& Tween::Value(Object* target, Vector3 from, Vector3 to, float time) {
    Tween& t = Make(target, ValueKind::Vector3, Apply::None, time);
    t.SetFrom(from);
    t.to_[0] = to.x, t.to_[1] = to.y, t.to_[2] = to.z;
    return t;
}

Tween& Tween::Value(Object* target, Color from, Color to, float time) {
    Tween& t = Make(target, ValueKind::Color, Apply::None, time);
    t.SetFrom(from);
    t.to_[0] = to.r, t.to_[1] = to.g, t.to_[2] = to.b, t.to_[3] = to.a;
    return t;
}

Tween& Tween::Move(GameObject* go, Vector3 to, float time) {
    Tween& t = Make(go, ValueKind::Vector3, Apply::Position, time);
    // A null object still yields a tween, so chained configuration calls have something to work
    // on. Marking it done makes Tick leave before CaptureFrom or Write would need the object.
    if (!go) {
        t.done_ = true;
        return t;
    }
    t.go_ = go;
    t.to_[0] = to.x, t.to_[1] = to.y, t.to_[2] = to.z;
    return t;
}

Tween& Tween::MoveLocal(GameObject* go, Vector3 to, float time) {
    // Move already handles a null object and stores the end value; only the property written
    // differs. The change of apply_ is in time because nothing is captured until Start.
    Tween& t = Move(go, to, time);
    t.apply_ = Apply::LocalPosition;
    return t;
}

Tween& Tween::Scale(GameObject* go, Vector3 to, float time) {
    Tween& t = Move(go, to, time);
    t.apply_ = Apply::LocalScale;
    return t;
}

Tween& Tween::Rotate(GameObject* go, float toDegrees, float time) {
    Tween& t = Make(go, ValueKind::Float, Apply::LocalRotation, time);
    if (!go) {
        t.done_ = true;
        return t;
    }
    t.go_ = go;
    t.to_[0] = toDegrees;
    return t;
}

Tween& Tween::ShakeRotation(GameObject* go, Vector3 strength, float time, int vibrato) {
    // For a shake, to_[0] is not an end angle but the largest swing in degrees; Evaluate adds it
    // to the starting angle.
    Tween& t = Rotate(go, strength.z, time);
    t.apply_ = Apply::Shake;
    t.vibrato_ = vibrato;
    return t;
}

Tween& Tween::MakeFade(GameObject* go, Apply apply, const char* label, float time) {
    Tween& t =
        Make(go, apply == Apply::ColorTint ? ValueKind::Color : ValueKind::Float, apply, time);
    if (!go) {
        t.done_ = true;
        return t;
    }
    t.go_ = go;
    if (apply == Apply::CanvasAlpha) {
        t.canvas_ = go->GetComponent<CanvasGroup>();
    } else {
        t.color_ = ColorTarget::Find(*go);
    }
    // Only one of the two is looked up for a given fade, so both being empty means the object
    // lacks the one that was needed.
    if (!t.canvas_ && !t.color_.found()) {
        Log::Error(std::string("Tween.") + label + ": '" + go->name() + "' has nothing to fade.");
        t.done_ = true;
    }
    return t;
}

Tween& Tween::Alpha(GameObject* go, float to, float time) {
    Tween& t = MakeFade(go, Apply::ColorAlpha, "Alpha", time);
    t.to_[0] = to;
    return t;
}

Tween& Tween::Tint(GameObject* go, Color to, float time) {
    Tween& t = MakeFade(go, Apply::ColorTint, "Tint", time);
    t.to_[0] = to.r, t.to_[1] = to.g, t.to_[2] = to.b, t.to_[3] = to.a;
    return t;
}

Tween& Tween::AlphaCanvas(GameObject* go, float to, float time) {
    Tween& t = MakeFade(go, Apply::CanvasAlpha, "AlphaCanvas", time);
    t.to_[0] = to;
    return t;
}

Tween& Tween::SetFrom(float from) {
    from_[0] = from;
    fromSet_ = true;
    return *this;
}

Tween& Tween::SetFrom(Vector3 from) {
    from_[0] = from.x, from_[1] = from.y, from_[2] = from.z;
    fromSet_ = true;
    return *this;
}

Tween& Tween::SetFrom(Color from) {
    from_[0] = from.r, from_[1] = from.g, from_[2] = from.b, from_[3] = from.a;
    fromSet_ = true;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetUseRealTime(bool useRealTime) {
    useRealTime_ = useRealTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Every negative count is stored as -1, which Tick treats as endless, and 0 is raised to 1, so
    // SetLoops(0) still plays one pass.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetOnUpdate(Object* receiver, std::string_view method) {
    const MethodInfo* m = FindMethodOn(receiver, method, "SetOnUpdate");
    if (!m) return *this;
    // Report passes the value in a std::any built from kind_, so a method with another argument
    // type is refused here, before it can be invoked with the wrong content.
    if (m->argType != ArgTypeOf(kind_)) {
        Log::Error("Tween.SetOnUpdate: " + TypeNameOf(receiver) + "." + m->name +
                   " does not take the tween's value type.");
        return *this;
    }
    updateReceiver_ = receiver;
    updateMethod_ = m;
    return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}

Tween& Tween::SetOnComplete(Object* receiver, std::string_view method) {
    // This fills a slot separate from the std::function version. When both are set, Complete calls
    // the function first and then the method.
    const MethodInfo* m = FindMethodOn(receiver, method, "SetOnComplete");
    if (!m) return *this;
    if (m->TakesArgument()) {
        Log::Error("Tween.SetOnComplete: " + TypeNameOf(receiver) + "." + m->name +
                   " takes an argument.");
        return *this;
    }
    completeReceiver_ = receiver;
    completeMethod_ = m;
    return *this;
}

void Tween::ReportCallbackMismatch(const char* what) {
    Log::Error(std::string("Tween.") + what +
               ": the callback does not take the tween's value type.");
}

void Tween::CancelAll(Object* target) {
    if (!target) return;
    auto* module =
        EngineCore::Current() ? EngineCore::Current()->GetModule<AnimationModule>() : nullptr;
    if (!module) return;
    for (Tween* t : module->tweens()) {
        // Tweens are only flagged here, not taken out of the module's list, so cancelling from
        // inside a callback does not change that list. For a component target only targetKey_ can
        // match; for a scene object ownerKey_ matches its components' tweens as well.
        if (t->targetKey_ == target || t->ownerKey_ == target) t->done_ = true;
    }
}

void Tween::Cancel(uint64_t id) {
    auto* module =
        EngineCore::Current() ? EngineCore::Current()->GetModule<AnimationModule>() : nullptr;
    if (!module) return;
    for (Tween* t : module->tweens()) {
        if (t->id_ == id) t->done_ = true;
    }
}

bool Tween::IsTweening(Object* target) {
    auto* module =
        EngineCore::Current() ? EngineCore::Current()->GetModule<AnimationModule>() : nullptr;
    if (!module || !target) return false;
    for (Tween* t : module->tweens()) {
        // A flagged or orphaned tween can still be in the list until its next tick, so both states
        // are ruled out before it counts as running.
        if (!t->done_ && t->Alive() && (t->targetKey_ == target || t->ownerKey_ == target))
            return true;
    }
    return false;
}

bool Tween::IsTweening(uint64_t id) {
    auto* module =
        EngineCore::Current() ? EngineCore::Current()->GetModule<AnimationModule>() : nullptr;
    if (!module) return false;
    for (Tween* t : module->tweens()) {
        if (t->id_ == id) return !t->done_ && t->Alive();
    }
    return false;
}

void Tween::Reset() {
    // Assigning a fresh tween restores the defaults and drops the callbacks, tokens and references
    // held so far. The id is put back because it is the one field that must outlast this.
    uint64_t keep = id_;
    *this = Tween();
    id_ = keep;
}

bool Tween::Alive() const {
    // One lost participant ends the whole tween. Tick relies on this check before it calls
    // CaptureFrom or Write, which follow go_ and canvas_ without testing them again.
    return !Dead(targetToken_) && !Dead(go_.token()) && color_.alive() && !Dead(canvas_.token()) &&
           !Dead(updateReceiver_.token()) && !Dead(completeReceiver_.token());
}

void Tween::CaptureFrom() {
    Transform* tr = go_ ? go_->transform() : nullptr;
    switch (apply_) {
        case Apply::Position:
        case Apply::LocalPosition:
        case Apply::LocalScale: {
            // A start value given by SetFrom wins. Otherwise the current value is read now, after
            // the delay, so movement during the delay is taken into account.
            if (fromSet_) return;
            Vector3 v = apply_ == Apply::Position        ? tr->position()
                        : apply_ == Apply::LocalPosition ? tr->localPosition()
                                                         : tr->localScale();
            SetFrom(v);
            return;
        }
        case Apply::LocalRotation:
            if (!fromSet_) SetFrom(tr->localEulerAngles().z);
            return;
        case Apply::Shake:
            // The angle is read even when SetFrom was called, because a shake has to swing around
            // the object's real rotation and return to it.
            from_[0] = tr->localEulerAngles().z;
            return;
        case Apply::ColorAlpha:
            if (!fromSet_) SetFrom(color_.Get().a);
            return;
        case Apply::ColorTint:
            if (!fromSet_) SetFrom(color_.Get());
            return;
        case Apply::CanvasAlpha:
            if (!fromSet_) SetFrom(canvas_->alpha());
            return;
        case Apply::None:
            return;
    }
}

void Tween::Start() {
    started_ = true;
    elapsed_ = 0;
    CaptureFrom();
}

void Tween::Write(const float* v) {
    switch (apply_) {
        case Apply::None:
            return;
        case Apply::Position:
            go_->transform()->SetPosition({v[0], v[1], v[2]});
            return;
        case Apply::LocalPosition:
            go_->transform()->SetLocalPosition({v[0], v[1], v[2]});
            return;
        case Apply::LocalScale:
            go_->transform()->SetLocalScale({v[0], v[1], v[2]});
            return;
        case Apply::LocalRotation:
        case Apply::Shake:
            go_->transform()->SetLocalEulerAngles({0, 0, v[0]});
            return;
        case Apply::ColorAlpha: {
            // The colour is read afresh for each write and only its alpha replaced, so changes
            // that other code makes to red, green and blue during the fade survive.
            Color c = color_.Get();
            c.a = v[0];
            color_.Set(c);
            return;
        }
        case Apply::ColorTint:
            color_.Set({v[0], v[1], v[2], v[3]});
            return;
        case Apply::CanvasAlpha:
            canvas_->SetAlpha(v[0]);
            return;
    }
}

void Tween::Evaluate(float ratio) {
    float e = ::Evaluate(ease_, ratio);
    if (apply_ == Apply::Shake) {
        // The wave makes vibrato_ full swings over one pass and 1 - e fades it out as the ease
        // nears 1. With vibrato_ 10, ratio 0.025 gives sin(0.25 * 2 * pi) = 1, the first peak. At
        // ratio 1 the start angle is written directly, so no rounding from the sine is left
        // behind.
        float wave = std::sin(ratio * static_cast<float>(vibrato_) * 2 * std::numbers::pi_v<float>);
        value_[0] = ratio >= 1 ? from_[0] : from_[0] + to_[0] * (1 - e) * wave;
    } else {
        for (int i = 0, n = Dims(kind_); i < n; ++i) value_[i] = from_[i] + (to_[i] - from_[i]) * e;
    }
    // The object is updated before the callbacks run, so a callback that reads it finds the new
    // value.
    Write(value_);
    Report();
}

void Tween::Report() {
    const float* v = value_;
    std::any arg;
    switch (kind_) {
        case ValueKind::Float:
            if (onFloat_) EngineCore::Guard(nullptr, "tween update", [&] { onFloat_(v[0]); });
            if (updateMethod_) arg = v[0];
            break;
        case ValueKind::Vector2:
            if (onVector2_)
                EngineCore::Guard(nullptr, "tween update", [&] { onVector2_({v[0], v[1]}); });
            if (updateMethod_) arg = Vector2{v[0], v[1]};
            break;
        case ValueKind::Vector3:
            if (onVector3_) {
                EngineCore::Guard(nullptr, "tween update", [&] { onVector3_({v[0], v[1], v[2]}); });
            }
            if (updateMethod_) arg = Vector3{v[0], v[1], v[2]};
            break;
        case ValueKind::Color:
            if (onColor_) {
                EngineCore::Guard(nullptr, "tween update", [&] {
                    onColor_({v[0], v[1], v[2], v[3]});
                });
            }
            if (updateMethod_) arg = Color{v[0], v[1], v[2], v[3]};
            break;
    }
    // The callable above may have cancelled the tween or destroyed the receiver, so both are
    // checked again right before the method is invoked.
    if (updateMethod_ && !done_ && !Dead(updateReceiver_.token())) {
        Object* receiver = updateReceiver_.raw();
        EngineCore::Guard(dynamic_cast<Component*>(receiver), "tween update",
                          [&] { updateMethod_->invoke(receiver, arg); });
    }
}

void Tween::Complete() {
    // The flag is set before the callbacks, so IsTweening already answers false inside them. The
    // receiver's token is tested after onComplete_ has run, since that callback may have destroyed
    // it.
    done_ = true;
    if (onComplete_) EngineCore::Guard(nullptr, "tween completion", [&] { onComplete_(); });
    if (completeMethod_ && !Dead(completeReceiver_.token())) {
        Object* receiver = completeReceiver_.raw();
        EngineCore::Guard(dynamic_cast<Component*>(receiver), "tween completion",
                          [&] { completeMethod_->invoke(receiver, {}); });
    }
}

bool Tween::Tick(float scaledDt, float realDt) {
    if (done_) return false;
    if (!Alive()) {
        done_ = true;
        return false;
    }
    // The first tick counts no time, so the frame in which a tween was created does not eat into
    // its delay or duration.
    float dt = firstTick_ ? 0.0f : (useRealTime_ ? realDt : scaledDt);
    firstTick_ = false;
    if (!started_) {
        if (delay_ > 0) {
            delay_ -= dt;
            if (delay_ > 0) return true;
            // Time left over from the delay goes into the tween. With 0.04 s of delay left and a
            // frame of 0.06 s, delay_ becomes -0.02 and the tween starts 0.02 s in.
            dt = -delay_;
            delay_ = 0;
        }
        Start();
    }
    elapsed_ += dt;
    // Each turn of the loop finishes one pass, so a long frame can complete several. With time_ 1
    // and elapsed_ 1.3, the end value is applied first, the pass is counted, 0.3 is kept, and the
    // next turn evaluates the new pass at 0.3.
    for (int pass = 0;; ++pass) {
        if (time_ > 0 && elapsed_ < time_) {
            float r = elapsed_ / time_;
            Evaluate(forward_ ? r : 1 - r);
            return !done_;
        }
        // The pass ends on its exact end ratio whatever the frame length was: 1 going forward, 0
        // on the way back of a ping-pong.
        Evaluate(forward_ ? 1.0f : 0.0f);
        // The callbacks run by Evaluate may have cancelled this tween or destroyed its target, in
        // which case it stops without completing.
        if (done_ || !Alive()) {
            done_ = true;
            return false;
        }
        ++passes_;
        if (loops_ >= 0 && passes_ >= loops_) {
            Complete();
            return false;
        }
        if (loopType_ == LoopType::PingPong) forward_ = !forward_;
        // With no duration, subtracting time_ would never bring elapsed_ below it and the loop
        // would not end. Such a tween therefore plays one pass per tick.
        if (time_ <= 0) return true;
        elapsed_ -= time_;
        // A huge frame over a short endless loop: skip the passes nobody would see.
        if (pass > 64) elapsed_ = std::fmod(elapsed_, time_);
    }
}
