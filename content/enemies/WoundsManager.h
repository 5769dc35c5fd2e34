#pragma once
#include <vector>

#include "engine/core/Core.h"

class EnemyWound;

// Every wound of a body at once, for events wired in the content.
class WoundsManager : public MonoBehaviour {
public:
    std::vector<Ref<EnemyWound>> wounds;  // from the active descendants, at creation

    void Awake() override;

    void EnableWounds(bool withParticles);
    void DisableWounds();
    void SetReactionOnBullet(bool react);

    static void Reflect(TypeBuilder<WoundsManager>& b);
};
