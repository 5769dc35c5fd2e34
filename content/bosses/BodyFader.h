#pragma once
#include <functional>

#include "engine/core/Core.h"

// The fade timer of a staged boss. Only the fade's end matters to the game: the progress is
// there for whatever draws the fade.
class BodyFader : public MonoBehaviour {
public:
    bool fadeOut = false;
    bool fadeIn = false;
    float alphaFadeValue = 1;
    float currTime = 0;
    float targetTime = 0;
    std::function<void()> completionCallback;

    // Each replaces the running fade's callback and restarts the time.
    void FadeOut(float time, std::function<void()> callback);
    void FadeIn(float time, std::function<void()> callback);

    void Update() override;

    static void Reflect(TypeBuilder<BodyFader>& b);

private:
    void Finish();
};
