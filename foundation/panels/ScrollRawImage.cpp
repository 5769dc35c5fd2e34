/*
 * Moves a raw image's UV rectangle a little each frame, so the texture slides while the picture
 * stays in place. Frame time scales the step, which keeps the speed independent of the frame rate.
 */
#include "foundation/panels/ScrollRawImage.h"

#include "engine/data/Reflect.h"

void ScrollRawImage::Awake() {
    if (!targetImage) targetImage = GetComponent<RawImage>();
}

void ScrollRawImage::Start() {
    // With unit length, scrollSpeed alone sets the speed, in UV units per second.
    scrollDirection = scrollDirection.normalized();
}

void ScrollRawImage::Update() {
    if (!targetImage) return;
    Rect uv = targetImage->uvRect();
    Vector2 step = scrollDirection * (scrollSpeed * Time::deltaTime());
    uv.x += step.x;
    uv.y += step.y;
    targetImage->SetUvRect(uv);
}

void ScrollRawImage::Reflect(TypeBuilder<ScrollRawImage>& b) {
    b.Field("targetImage", &ScrollRawImage::targetImage)
        .Field("scrollSpeed", &ScrollRawImage::scrollSpeed)
        .Field("scrollDirection", &ScrollRawImage::scrollDirection);
}
