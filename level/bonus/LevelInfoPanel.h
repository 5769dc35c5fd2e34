#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

class AudioSource;
class CanvasGroup;
class Image;
class RectTransform;
class ResourceRequestBase;
class Text;
class WorldsVisuals;

// The panel a bonus level opens with: the level's number over the age's background, then the
// referee's turn and the shadow's fade, after which the panel removes itself. Nothing calls
// Initialize or AnimatePanel but the content; until then the panel stays.
class LevelInfoPanel : public MonoBehaviour {
public:
    static constexpr float RefereeTurnTime = 0.4f;
    static constexpr float ShadowFadeTime = 0.5f;

    static inline constinit PerRun<int> lastLevelID{-1};

    Ref<Text> levelIdText;
    std::shared_ptr<WorldsVisuals> worldsVisuals;
    Ref<Image> bossImage;
    // Its image takes the age's background.
    Ref<CanvasGroup> ShadowPanel;
    Ref<RectTransform> Referee;
    Ref<AudioSource> levelStartSound;

    void Awake() override;
    void OnDestroy() override;
    void Initialize();
    void AnimatePanel(float delay);
    void RefereeTween(float degrees);
    void ShadowTween(float alpha);
    void DestroyWinPanel();

    static void Reflect(TypeBuilder<LevelInfoPanel>& b);

private:
    Routine ShowBackground();

    std::shared_ptr<ResourceRequestBase> background_;
};
