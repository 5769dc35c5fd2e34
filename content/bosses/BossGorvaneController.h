#pragma once
#include <vector>

#include "content/bosses/BossStage.h"
#include "content/enemies/StandardEnemy.h"

// The teleporting boss: every hit costs it a stage; the hit at the last stage kills it.
class BossGorvaneController : public StandardEnemy {
public:
    std::vector<BossStage> stages;
    int currStage = 0;
    bool isHit = true;  // until its first frame

    // Its own first-frame step: the boss is not announced.
    void Start() override { isHit = false; }

    bool IsHit() const { return isHit; }
    bool CanDie() const { return currStage == static_cast<int>(stages.size()); }
    void IncStage() { currStage += 1; }
};
