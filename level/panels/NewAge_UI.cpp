/*
 * Holds the mode given to Init until the button is pressed, then sets up the game data for it and
 * loads the game scene. Init has to come before the press, because the field starts as
 * GameMode::Non.
 */
#include "level/panels/NewAge_UI.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/Reflect.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "level/data/GameplayeHelper.h"
#include "level/panels/NewAgePanelAnimations.h"

void NewAge_UI::Init(GameMode nextGameMode) {
    this->nextGameMode = nextGameMode;
    if (knightGraphic) knightGraphic->gameObject()->SetActive(nextGameMode == GameMode::MiddleAge);
    if (caveManGraphic)
        caveManGraphic->gameObject()->SetActive(nextGameMode == GameMode::Prehistory);
}

void NewAge_UI::OnNewAgePressed() {
    // The data is prepared before the load is requested, so it is in place by the time GameRoom
    // starts.
    GameplayeHelper::InitializeGameData(nextGameMode, 1);
    LoadingCanvasController::LoadScene("GameRoom");
}

void NewAge_UI::Reflect(TypeBuilder<NewAge_UI>& b) {
    b.Field("animations", &NewAge_UI::animations)
        .Field("caveManGraphic", &NewAge_UI::caveManGraphic)
        .Field("knightGraphic", &NewAge_UI::knightGraphic)
        .Field("nextGameMode", &NewAge_UI::nextGameMode);
    b.Method("OnNewAgePressed", &NewAge_UI::OnNewAgePressed);
}
