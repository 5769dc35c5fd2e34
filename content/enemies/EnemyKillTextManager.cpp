/*
 * Keeps one manager alive across scenes and spawns a popup for each reported death. displayCounter
 * lives on that surviving copy, which is why the cycle of texts carries on from level to level.
 */
#include "content/enemies/EnemyKillTextManager.h"

#include "content/enemies/AnimationKillText.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"

void EnemyKillTextManager::Awake() {
    // A later copy leaves before touching instance_, so the first copy and its counter stay in
    // use.
    if (instance() && instance() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = Ref<EnemyKillTextManager>(this);
    Object::DontDestroyOnLoad(gameObject());
}

void EnemyKillTextManager::DisplayText(Vector3 position) {
    GameObject* popup = killText ? Instantiate(killText,
                                               Vector3{position.x + positionOffset.x,
                                                       position.y + positionOffset.y, position.z},
                                               0)
                                 : nullptr;
    auto* text = popup ? popup->GetComponent<AnimationKillText>() : nullptr;
    // A missing template, a failed spawn and a popup without AnimationKillText all end here:
    // logged once per manager, with the counter unchanged.
    if (!text) {
        if (!reportedNoPopup_)
            Log::Error("EnemyKillTextManager on '" + name() + "' has no kill-text popup to show.");
        reportedNoPopup_ = true;
        return;
    }
    // The popup's return value, not the number passed in, sets the next one: if it gets 5 and
    // returns 0, the next death passes 1.
    displayCounter = text->DisplayText(displayCounter) + 1;
}

void EnemyKillTextManager::Reflect(TypeBuilder<EnemyKillTextManager>& b) {
    b.Field("positionOffset", &EnemyKillTextManager::positionOffset)
        .Field("killText", &EnemyKillTextManager::killText)
        .Field("displayCounter", &EnemyKillTextManager::displayCounter);
}
