/*
 * Shows a level's number, loads the age's background into the shadow's image, and plays a closing
 * animation that ends by destroying the panel's own object. Initialize starts the load as a
 * coroutine, whose request stays in background_ until OnDestroy releases it. AnimatePanel hands
 * its tweens the names of their callbacks, so those strings have to match the ones registered in
 * Reflect.
 */
#include "level/bonus/LevelInfoPanel.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/globals/Globals.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/IGameModeData.h"
#include "level/data/WorldsVisuals.h"

void LevelInfoPanel::Awake() {
    if (ShadowPanel) ShadowPanel->SetAlpha(0);
}

void LevelInfoPanel::OnDestroy() {
    if (background_) Resources::Release(background_);
    background_.reset();
}

void LevelInfoPanel::Initialize() {
    const SinglePlayerGameData& game = Globals::instance()->gameData;
    if (levelIdText && game.levelData)
        levelIdText->SetText(std::to_string(game.levelData->absoluteLevelId));
    StartCoroutine(ShowBackground());
}

Routine LevelInfoPanel::ShowBackground() {
    const SinglePlayerGameData& game = Globals::instance()->gameData;
    GameModeDataManager* ages = GameModeDataManager::instance();
    IGameModeData* age = ages ? ages->GetGameModeData(game.mode) : nullptr;
    if (!age || !ShadowPanel) co_return;
    std::string address = age->GetWorldVisuals().WorldBackground;
    if (address.empty()) co_return;
    auto request = Resources::LoadAssetAsync<Sprite>(address);
    // Stored before the wait, so that OnDestroy can release the request even if the panel goes
    // away in the middle of the load.
    background_ = request;
    co_await request;
    if (!request->asset()) {
        Log::Error("LevelInfoPanel: no background picture at '" + address + "'");
        co_return;
    }
    // ShadowPanel is tested again because it may have been destroyed while the picture was
    // loading.
    if (auto* image = ShadowPanel ? ShadowPanel->GetComponent<Image>() : nullptr)
        image->SetSprite(request->asset());
}

void LevelInfoPanel::AnimatePanel(float delay) {
    if (levelStartSound) AudioIndividualPlayer::CreateIndividualPlayer(levelStartSound.get());
    if (ShadowPanel) ShadowPanel->SetAlpha(1);
    // The turn starts 0.1 s after the fade and lasts 0.4 s against the fade's 0.5 s, so both end
    // together: with a delay of 1 they finish at 1.5. A longer turn would be cut off when the
    // fade's end destroys the panel.
    Tween::Value(this, 0.0f, 45.0f, RefereeTurnTime)
        .SetDelay(delay + 0.1f)
        .SetEase(Ease::InBack)
        .SetOnUpdate(this, "RefereeTween");
    // Runs even without a ShadowPanel, from 1 to 0, because its completion is what removes the
    // panel.
    Tween::Value(this, ShadowPanel ? ShadowPanel->alpha() : 1.0f, 0.0f, ShadowFadeTime)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .SetOnUpdate(this, "ShadowTween")
        .SetOnComplete(this, "DestroyWinPanel");
}

void LevelInfoPanel::RefereeTween(float degrees) {
    if (Referee) Referee->transform()->SetLocalEulerAngles({0, 0, degrees});
}

void LevelInfoPanel::ShadowTween(float alpha) {
    if (ShadowPanel) ShadowPanel->SetAlpha(alpha);
}

void LevelInfoPanel::DestroyWinPanel() {
    Destroy(gameObject());
}

void LevelInfoPanel::Reflect(TypeBuilder<LevelInfoPanel>& b) {
    using P = LevelInfoPanel;
    b.Field("levelIdText", &P::levelIdText)
        .Field("worldsVisuals", &P::worldsVisuals)
        .Field("bossImage", &P::bossImage)
        .Field("ShadowPanel", &P::ShadowPanel)
        .Field("Referee", &P::Referee)
        .Field("levelStartSound", &P::levelStartSound);
    b.Method("Initialize", &P::Initialize)
        .Method("AnimatePanel", &P::AnimatePanel)
        .Method("RefereeTween", &P::RefereeTween)
        .Method("ShadowTween", &P::ShadowTween)
        .Method("DestroyWinPanel", &P::DestroyWinPanel);
}
