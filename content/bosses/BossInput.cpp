/*
 * Raises one shared event to switch the player's input, and asks the scene's GameController before
 * switching it on.
 */
#include "content/bosses/BossInput.h"

#include "foundation/events/GameActions.h"
#include "level/controller/GameController.h"

void BossInput::Disable() {
    GameActions::OnInputEnableChanged.Rise(false);
}

void BossInput::Enable() {
    if (StageEnding()) return;
    GameActions::OnInputEnableChanged.Rise(true);
}

// No controller in the scene counts as not ending, so Enable still raises true.
bool BossInput::StageEnding() {
    auto* controller = Object::FindObjectOfType<GameController>();
    return controller && (!controller->ActionsAllowed() || controller->isGameLost);
}
