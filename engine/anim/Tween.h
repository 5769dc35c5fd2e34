#pragma once
// [SECTION] Shortcuts
// [SECTION] Configuration (chained after a shortcut)
// [SECTION] Cancelling and queries
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/ColorTarget.h"
#include "engine/anim/Ease.h"
#include "engine/core/Core.h"

class CanvasGroup;

enum class LoopType { Restart, PingPong };

// A value going from a start to an end over a time, after a delay, along an ease. Tweens are
// created by the static shortcuts and advanced by the AnimationModule once per frame (step 5).
//
// A tween belongs to a target object: when the target (or the receiver of its callbacks by
// name) is destroyed, the tween ends silently, without its completion. The Tween& a shortcut
// returns is for chaining the configuration at once; keep id() to refer to the tween later.
//
// Timing: the first frame a tween sees counts as its zero (it applies its start value); time is
// added from the following frame on, scaled unless SetUseRealTime. Defaults: 1 s, ease OutExpo,
// one pass, no delay. Values are not clamped, so overshooting eases go past the ends.
class Tween {
public:
    enum class ValueKind : uint8_t { Float, Vector2, Vector3, Color };

    // [SECTION] Shortcuts

    // Value tweens: report each value through SetOnUpdate. target may be null (a free tween).
    static Tween& Value(Object* target, float from, float to, float time = 1);
    static Tween& Value(Object* target, Vector2 from, Vector2 to, float time = 1);
    static Tween& Value(Object* target, Vector3 from, Vector3 to, float time = 1);
    static Tween& Value(Object* target, Color from, Color to, float time = 1);

    // Transform tweens start from the current value when they start (after the delay) unless
    // SetFrom gives one.
    static Tween& Move(GameObject* go, Vector3 to, float time = 1);
    static Tween& MoveLocal(GameObject* go, Vector3 to, float time = 1);
    static Tween& Scale(GameObject* go, Vector3 to, float time = 1);
    static Tween& Rotate(GameObject* go, float toDegrees, float time = 1);  // local, about z
    // Shakes the local rotation around its start and ends on it. Rotations are about z only, so
    // only strength.z counts.
    static Tween& ShakeRotation(GameObject* go, Vector3 strength, float time = 1, int vibrato = 10);

    // The alpha or the colour of the object's sprite renderer or UI graphic (see ColorTarget).
    static Tween& Alpha(GameObject* go, float to, float time = 1);
    static Tween& Tint(GameObject* go, Color to, float time = 1);
    // The alpha of the object's canvas group.
    static Tween& AlphaCanvas(GameObject* go, float to, float time = 1);

    // [SECTION] Configuration (chained after a shortcut)

    Tween& SetFrom(float from);
    Tween& SetFrom(Vector3 from);
    Tween& SetFrom(Color from);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetUseRealTime(bool useRealTime = true);
    // loops: the number of passes (a ping-pong there and back is two); -1 loops for ever and
    // never completes.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    // Called with each value. The callable takes the tween's value type (float for the alpha and
    // rotation shortcuts, Vector3 for move and scale, Color for tints).
    template <class F>
    Tween& SetOnUpdate(F&& f);
    // Calls receiver's registered method of that name with each value.
    Tween& SetOnUpdate(Object* receiver, std::string_view method);
    Tween& SetOnComplete(std::function<void()> f);
    // Calls receiver's registered method (without argument) at the end.
    Tween& SetOnComplete(Object* receiver, std::string_view method);

    uint64_t id() const { return id_; }
    ValueKind valueKind() const { return kind_; }
    float time() const { return time_; }

    // [SECTION] Cancelling and queries

    // Ends every tween of the target (or of its components, for a scene object) without
    // calling their completions.
    static void CancelAll(Object* target);
    static void Cancel(uint64_t id);
    static bool IsTweening(Object* target);
    static bool IsTweening(uint64_t id);

private:
    friend class AnimationModule;
    enum class Apply : uint8_t {
        None,
        Position,
        LocalPosition,
        LocalScale,
        LocalRotation,
        Shake,
        ColorAlpha,
        ColorTint,
        CanvasAlpha,
    };

    static Tween& Make(Object* target, ValueKind kind, Apply apply, float time);
    static Tween& MakeFade(GameObject* go, Apply apply, const char* label, float time);
    void Reset();
    // Advances by one frame; false once the tween is over.
    bool Tick(float scaledDt, float realDt);
    void Start();
    void Evaluate(float ratio);
    void Report();
    void Complete();
    bool Alive() const;
    void CaptureFrom();
    void Write(const float* v);
    void ReportCallbackMismatch(const char* what);

    uint64_t id_ = 0;
    ValueKind kind_ = ValueKind::Float;
    Apply apply_ = Apply::None;
    Ease ease_ = Ease::OutExpo;
    LoopType loopType_ = LoopType::Restart;
    bool useRealTime_ = false;
    bool fromSet_ = false;
    bool firstTick_ = true;
    bool started_ = false;
    bool forward_ = true;
    bool done_ = false;
    int loops_ = 1;
    int passes_ = 0;
    int vibrato_ = 10;
    float time_ = 1;
    float delay_ = 0;
    float elapsed_ = 0;
    float from_[4] = {};
    float to_[4] = {};
    float value_[4] = {};

    Object* targetKey_ = nullptr;  // for CancelAll; compared, never followed
    GameObject* ownerKey_ = nullptr;
    std::shared_ptr<LifeToken> targetToken_;
    Ref<GameObject> go_;
    ColorTarget color_;
    Ref<CanvasGroup> canvas_;

    std::function<void(float)> onFloat_;
    std::function<void(Vector2)> onVector2_;
    std::function<void(Vector3)> onVector3_;
    std::function<void(Color)> onColor_;
    Ref<Object> updateReceiver_;
    const MethodInfo* updateMethod_ = nullptr;
    std::function<void()> onComplete_;
    Ref<Object> completeReceiver_;
    const MethodInfo* completeMethod_ = nullptr;
};

template <class F>
Tween& Tween::SetOnUpdate(F&& f) {
    switch (kind_) {
        case ValueKind::Float:
            if constexpr (std::is_invocable_v<F, float>) {
                onFloat_ = std::forward<F>(f);
                return *this;
            }
            break;
        case ValueKind::Vector2:
            if constexpr (std::is_invocable_v<F, Vector2>) {
                onVector2_ = std::forward<F>(f);
                return *this;
            }
            break;
        case ValueKind::Vector3:
            if constexpr (std::is_invocable_v<F, Vector3>) {
                onVector3_ = std::forward<F>(f);
                return *this;
            }
            break;
        case ValueKind::Color:
            if constexpr (std::is_invocable_v<F, Color>) {
                onColor_ = std::forward<F>(f);
                return *this;
            }
            break;
    }
    ReportCallbackMismatch("SetOnUpdate");
    return *this;
}
