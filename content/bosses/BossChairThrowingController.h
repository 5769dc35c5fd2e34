#pragma once
#include <memory>

#include "content/bosses/BossGorvaneController.h"
#include "level/hud/BulletSprites.h"

class Prefab;
class Ragdoll2D;
class UI_BulletsList;

// The boss the player throws chairs at, one chair per stage. A hit knocks it down as a
// ragdoll; it stands up in a fresh body at the next stage and the chairs are refilled.
class BossChairThrowingController : public BossGorvaneController {
public:
    static constexpr float KnockedDownTime = 0.5f;
    static constexpr float StandUpTime = 0.2f;
    static constexpr const char* BodyName = "FennickBody";
    static constexpr const char* IkName = "IK";

    BulletSprites bulletSprites;
    std::shared_ptr<Prefab> bodyPrefab;
    Ref<UI_BulletsList> bulletList;
    Ref<Ragdoll2D> ragdoll;
    Ref<GameObject> body;

    void Awake() override;
    BossType Boss() const override { return BossType::Fennick; }
    void NextStage() override;

    // Keeps the row and fills it with one chair per stage, no extra shots.
    void SetBulletList(UI_BulletsList* list);

    static void Reflect(TypeBuilder<BossChairThrowingController>& b);

private:
    Routine KnockDownAndStandUp();
    void ReplaceBody();
};
