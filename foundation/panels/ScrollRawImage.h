#pragma once
#include "engine/core/Core.h"
#include "engine/ui/RawImage.h"

// Scrolls a tiled picture at a constant speed.
class ScrollRawImage : public MonoBehaviour {
public:
    Ref<RawImage> targetImage;
    float scrollSpeed = 1;
    Vector2 scrollDirection;

    // Without a target it takes the raw image on its own object.
    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(TypeBuilder<ScrollRawImage>& b);
};
