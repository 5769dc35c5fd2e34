#pragma once
#include <string>

#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

class Canvas;
class Image;
class AudioSource;

// The one persistent curtain behind which every scene change by name happens: it darkens the
// screen, announces the scene, loads it, and lightens the screen once the new scene is active.
class LoadingCanvasController : public MonoBehaviour {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/LoadingCanvas";

    std::string sceneName;
    Ref<Canvas> canvas;
    float inAnimationSpeed = 1.0f;
    float outAnimationSpeed = 1.0f;
    Ref<Image> darkBackground;
    Ref<AudioSource> splashscreenSound;
    Color initBackgroundColor;

    // Raised with the scene's name just before each load behind the curtain.
    static inline Action<std::string> OnSceneChange;

    // Loads the scene behind the curtain, or directly when no curtain can be found or made.
    static void LoadScene(const std::string& sceneName);
    void StartLoadingCanvasAnimation(const std::string& scene);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<LoadingCanvasController>& t);

private:
    // Each fade in loads the scene it was started for.
    Routine Fade(float fromAlpha, float toAlpha, float speed);
    Routine FadeIn(std::string scene);
    Routine FadeOut();
    void SetBackgroundColor(Color color);

    int activeSceneChangedId_ = 0;
};
