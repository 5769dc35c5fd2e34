#pragma once
#include "engine/core/Core.h"

// The enemy's animation states and its exclamation mark. The states themselves come with the
// enemy looks; the body calls these.
class EnemyAnimationsController : public MonoBehaviour {
public:
    void PlayInstaIdleAnim() {}
    void PlayFallingAnim() {}
    void HideExclemationMark() {}
    // Done when the body dies.
    void RemoveMe() { Object::Destroy(this); }
};
