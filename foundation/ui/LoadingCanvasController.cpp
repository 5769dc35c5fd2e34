/*
 * Changes scenes behind a fading dark curtain. LoadScene finds the curtain or makes it from its
 * prefab, and FadeIn darkens the screen before loading the scene. The active-scene event then
 * starts FadeOut, which clears the curtain and switches its canvas off. The object survives scene
 * changes, so the same curtain serves both halves and later loads.
 */
#include "foundation/ui/LoadingCanvasController.h"

#include "engine/data/Reflect.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioIndividualPlayer.h"

void LoadingCanvasController::LoadScene(const std::string& sceneName) {
    auto* curtain = Object::FindObjectOfType<LoadingCanvasController>();
    if (!curtain) {
        if (auto prefab = Resources::Load<Prefab>(PREFAB_PATH)) {
            if (GameObject* made = Instantiate(*prefab))
                curtain = made->GetComponent<LoadingCanvasController>();
        }
    }
    // With no usable prefab the scene still loads, just without a fade.
    if (!curtain) {
        SceneManager::LoadScene(sceneName);
        return;
    }
    curtain->StartLoadingCanvasAnimation(sceneName);
}

void LoadingCanvasController::StartLoadingCanvasAnimation(const std::string& scene) {
    // FadeOut leaves the canvas disabled, so it must be enabled before the next fade can be seen.
    if (canvas) canvas->SetEnabled(true);
    sceneName = scene;
    StartCoroutine(FadeIn(scene));
}

void LoadingCanvasController::Awake() {
    canvas = GetComponent<Canvas>();
    if (!canvas) Log::Error("[LoadingCanvas] '" + gameObject()->name() + "' has no Canvas");
    // The callback holds a Ref instead of a bare this, so it can tell when the curtain has been
    // destroyed.
    Ref<LoadingCanvasController> self(this);
    activeSceneChangedId_ = SceneManager::AddActiveSceneChanged([self](Scene, Scene) {
        if (self) self->StartCoroutine(self->FadeOut());
    });
    // Without this the scene change would destroy the curtain before it could fade out.
    Object::DontDestroyOnLoad(gameObject());

    // Made early in the run, possibly before any audio controller exists.
    if (AudioController* audio = AudioController::instance) audio->SetStartingAudioValues();
    AudioIndividualPlayer::CreateIndividualPlayer(splashscreenSound.get());

    if (darkBackground) {
        // Kept as the base of every fade: Fade replaces only the alpha and takes the other
        // channels from here.
        initBackgroundColor = darkBackground->color();
    } else {
        Log::Error("[LoadingCanvas] '" + gameObject()->name() + "' has no darkBackground image");
    }
}

void LoadingCanvasController::OnDestroy() {
    SceneManager::RemoveActiveSceneChanged(activeSceneChangedId_);
}

void LoadingCanvasController::SetBackgroundColor(Color color) {
    if (darkBackground) darkBackground->SetColor(color);
}

Routine LoadingCanvasController::Fade(float fromAlpha, float toAlpha, float speed) {
    Color from = initBackgroundColor;
    from.a = fromAlpha;
    Color to = initBackgroundColor;
    to.a = toAlpha;
    float t = 0;
    // The starting colour is drawn before the first wait. Speed is the inverse of the duration: at
    // 2 the fade takes about half a second.
    do {
        SetBackgroundColor(Color::Lerp(from, to, t));
        co_await NextFrame();
        t += Time::deltaTime() * speed;
    } while (t < 1);
    // The loop ends without drawing t >= 1. With steps of 0.6 it draws 0 and 0.6, then stops at
    // 1.2, so the exact end colour is set here.
    SetBackgroundColor(to);
}

// The name is taken by value because the coroutine can outlive the caller's string across its
// waits.
Routine LoadingCanvasController::FadeIn(std::string scene) {
    co_await Fade(0, 1, inAnimationSpeed);
    // Brings back the image's own alpha, which need not be the 1 the fade ended on.
    SetBackgroundColor(initBackgroundColor);

    // Listeners hear the new scene's name before its load is requested.
    OnSceneChange.Invoke(scene);
    SceneManager::LoadScene(scene);
    Resources::UnloadUnusedAssets();
    std::printf("%s\n", scene.c_str());
    std::fflush(stdout);
}

Routine LoadingCanvasController::FadeOut() {
    co_await Fade(1, 0, outAnimationSpeed);
    if (canvas) canvas->SetEnabled(false);
}

void LoadingCanvasController::Reflect(TypeBuilder<LoadingCanvasController>& t) {
    t.Field("sceneName", &LoadingCanvasController::sceneName)
        .Field("inAnimationSpeed", &LoadingCanvasController::inAnimationSpeed)
        .Field("outAnimationSpeed", &LoadingCanvasController::outAnimationSpeed)
        .Field("darkBackground", &LoadingCanvasController::darkBackground)
        .Field("splashscreenSound", &LoadingCanvasController::splashscreenSound)
        .Method("StartLoadingCanvasAnimation",
                &LoadingCanvasController::StartLoadingCanvasAnimation);
}
