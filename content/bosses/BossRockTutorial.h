#pragma once
#include <vector>

#include "engine/core/Core.h"

// The pointing hand of the rock boss's first fight: where to flee, then where to strike.
class BossRockTutorial : public MonoBehaviour {
public:
    enum class TutorialType : int { Attack = 0, Escape = 1 };

    float handMoveSpeed = 1;  // the time of one stroke
    Ref<GameObject> hand;
    std::vector<Ref<Transform>> attackPoints;
    std::vector<Ref<Transform>> escapePoints;
    int currAtkPoint = 0;
    int currEscPoint = 0;

    void Start() override;
    void StartTutorial(TutorialType type);
    void StopTutorial();

    static void Reflect(TypeBuilder<BossRockTutorial>& b);
};
