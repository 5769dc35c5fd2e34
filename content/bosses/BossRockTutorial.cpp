/*
 * Sweeps a hand back and forth between the hero's position and a point to flee to or strike at.
 * The boss's coroutine starts it before a wait on the player and stops it after. Each kind of hint
 * has its own list and its own counter, so successive calls of one kind walk through its points.
 */
#include "content/bosses/BossRockTutorial.h"

#include "content/bosses/BossRockController.h"
#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "level/hero/Luchador.h"

void BossRockTutorial::Start() {
    if (static_cast<int>(attackPoints.size()) < BossRockController::PartsCount ||
        static_cast<int>(escapePoints.size()) < BossRockController::PartsCount)
        Log::Error("BossRockTutorial on '" + name() + "' needs " +
                   std::to_string(BossRockController::PartsCount) +
                   " attack and escape points: the hand skips the parts without one.");
    StopTutorial();
}

void BossRockTutorial::StartTutorial(TutorialType type) {
    std::vector<Ref<Transform>>& points =
        type == TutorialType::Escape ? escapePoints : attackPoints;
    int& index = type == TutorialType::Escape ? currEscPoint : currAtkPoint;
    // The counter moves on even when the point or the hand is missing, so later hints keep their
    // places. The first Escape call takes point 0 and the second point 1, whatever Attack calls
    // came between.
    int at = index++;
    if (at >= static_cast<int>(points.size()) || !points[at] || !hand) return;
    auto* hero = Object::FindObjectOfType<Luchador>();
    // A sweep still running would pull the hand away from its new start.
    Tween::CancelAll(hand.get());
    if (hero) hand->transform()->SetPosition(hero->transform()->position());
    hand->SetActive(true);
    Tween::Move(hand.get(), points[at]->position(), handMoveSpeed)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::PingPong);
}

void BossRockTutorial::StopTutorial() {
    if (!hand) return;
    hand->SetActive(false);
    Tween::CancelAll(hand.get());
}

void BossRockTutorial::Reflect(TypeBuilder<BossRockTutorial>& b) {
    using C = BossRockTutorial;
    b.Field("handMoveSpeed", &C::handMoveSpeed)
        .Field("hand", &C::hand)
        .Field("attackPoints", &C::attackPoints)
        .Field("escapePoints", &C::escapePoints)
        .Field("currAtkPoint", &C::currAtkPoint)
        .Field("currEscPoint", &C::currEscPoint);
}
