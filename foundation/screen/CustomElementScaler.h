#pragma once
#include "engine/core/Core.h"

// Grows or shrinks a UI element with the screen's ratio against its canvas scaler's reference
// resolution, within limits, once at its first frame.
class CustomElementScaler : public MonoBehaviour {
public:
    Vector2 minScale{0.3f, 0.3f};
    Vector2 maxScale{1, 1};
    Vector2 multiplierScale{1, 1};
    bool ignoreMinScale = false;
    bool ignoreMaxScale = false;
    bool inverseScale = false;

    void Start() override;

    // The T on transform or, failing that, on its nearest ancestor that has one.
    template <class T>
    static T* Find(Transform* transform) {
        for (Transform* t = transform; t; t = t->parent()) {
            if (T* found = t->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    Vector2 CaluclateScale(Vector2 scale, float referenceRatio, float currentRatio) const;
    // Each axis at least minScale, unless ignoreMinScale.
    Vector2 CheckMinScale(Vector2 scale) const;
    // Each axis at most maxScale, unless ignoreMaxScale.
    Vector2 CheckMaxScale(Vector2 scale) const;

    static void Reflect(TypeBuilder<CustomElementScaler>& b);
};
