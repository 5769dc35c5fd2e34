#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "engine/ui/RectTransform.h"

// A panel that grows with its child up to the canvas height its siblings leave free.
class FitRectToChild : public MonoBehaviour {
public:
    Ref<RectTransform> childRect;
    Ref<RectTransform> rect;
    Ref<RectTransform> parentRect;
    // Fires every frame for as long as the child is taller than the free height.
    ContentEvent<> onChildReachedMaxSize;
    float siblingsHeight = 0;
    Vector2 childSize;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The root canvas's height less the siblings'.
    float MaximalHeight() const;

    static void Reflect(TypeBuilder<FitRectToChild>& b);
};
