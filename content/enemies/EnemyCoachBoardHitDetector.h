#pragma once
#include "engine/core/Core.h"

// On the coach's board: a bullet that strikes it is a feat.
class EnemyCoachBoardHitDetector : public MonoBehaviour {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<EnemyCoachBoardHitDetector>& b);
};
