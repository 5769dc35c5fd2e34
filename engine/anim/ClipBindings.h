#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ColorTarget.h"
#include "engine/core/Core.h"

// A clip's curves resolved against one animated object: which transform, object or field each
// curve writes. Curves whose object or field is missing are reported once and skipped.
class ClipBindings {
public:
    void Bind(std::shared_ptr<AnimationClip> clip, GameObject& root);
    bool bound() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_.get(); }

    // Writes the clip's values at time (seconds, inside the clip). With weight below 1 numeric
    // values move that far from what the properties hold now; stepped values are written as they
    // are.
    void Apply(float time, float weight);
    // Stepped values are written when their key changes; entering a state writes them again.
    void ResetStepped();

private:
    enum class Write : uint8_t {
        Position,
        Rotation,
        Scale,
        Active,
        GraphicAlpha,
        GraphicColor,
        Float,
        Vector2,
        Vector3,
        Color,
        Stepped,  // through the field's own reader
    };
    struct Target {
        const ClipCurve* curve = nullptr;
        Write write = Write::Position;
        Ref<GameObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        ColorTarget graphic;
        size_t cursor = 0;
        int lastKey = -1;
    };

    void BindCurve(const ClipCurve& curve, GameObject& root);
    void* FieldAddress(const Target& t) const;
    void Sample(Target& t, float time, float* out);
    int KeyAt(Target& t, float time);

    std::shared_ptr<AnimationClip> clip_;
    std::vector<Target> targets_;
};
