#pragma once
#include <vector>

#include "engine/core/Core.h"

class Image;
class RectTransform;
class Text;

// The world intro's entrance, run once at its first frame: the picture slides in from the
// lower right while turning upright, the colours warm up, the texts fade in.
class WorldBeginAnimation : public MonoBehaviour {
public:
    std::vector<Ref<Text>> texts;
    Ref<Image> backgroundImage;
    Ref<Image> gridImage;
    Ref<RectTransform> generalImage;
    Color backgroundStartColor = Color::white();
    Color backgroundEndColor = Color::white();
    Color gridStartColor = Color::white();
    Color gridEndColor = Color::white();
    float generalAnimationTime = 1;
    float lightAnimationTime = 1;
    float lightDelay = 0.5f;
    float textAnimationTime = 0;
    float textAnimationDelay = 0;
    Vector2 generalDestination;
    Vector2 generalStartPosition;

    void Start() override;

    void GeneralAnimationStep(float progress);
    void LightAnimationStep(float progress);
    void TextAnimationStep(float progress);

    static void Reflect(TypeBuilder<WorldBeginAnimation>& b);
};
