// The shipped boss stages under the level controller of the level scene: each boss's death wins
// the stage, and the chair boss's last chair is judged only once its refill could have come.
#include <string>

#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/BossGorvaneController.h"
#include "content/bosses/BossRockController.h"
#include "content/projectiles/ChairAmmo.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/GrenadeThrower.h"
#include "level/input/ThrowingInput.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

class BossStagesTest : public ControllerTest {
protected:
    BossStagesTest() : ControllerTest(false) {}

    // Plays the stage until the intro has handed the fight over and the hero may aim.
    void PlayToTheFight(GameMode mode, int absoluteLevelId) {
        Play(mode, absoluteLevelId);
        ASSERT_TRUE(engine.StepUntil([&] { return HeroMayAim(); }, 8)) << "the fight never began";
    }
    static bool HeroMayAim() {
        if (auto* pointing = Object::FindObjectOfType<DirectionInput>())
            return pointing->inputEnabled;
        auto* dragging = Object::FindObjectOfType<ThrowingInput>();
        return dragging && dragging->inputEnable;
    }
    // A hit that reaches the staged boss's body, as a hard blow does; then the boss's sequence.
    static void Strike(BossGorvaneController* boss) {
        Vector3 at = boss->transform()->position();
        boss->entity->Kill({at.x, at.y + 1.5f}, {3, 0});
    }
};

// ---------------------------------------------------------------------------------------------
// Each boss's death wins its stage through the controller.

struct BossCase {
    const char* name;
    GameMode mode;
    int absoluteLevelId;
};
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << c.name;
}

class BossDeathTest : public BossStagesTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossDeathTest, TheBossesDeathWinsTheStage) {
    const BossCase& c = GetParam();
    PlayToTheFight(c.mode, c.absoluteLevelId);
    if (auto* rock = Object::FindObjectOfType<BossRockController>()) {
        EXPECT_EQ(controller->totalEnemies, 1) << "the rock boss is announced";
        rock->Die();
    } else {
        auto* boss = Object::FindObjectOfType<BossGorvaneController>();
        ASSERT_TRUE(boss);
        EXPECT_EQ(controller->totalEnemies, 0) << "a staged boss is never counted";
        for (size_t hit = 0; hit < boss->stages.size(); ++hit) {
            ASSERT_TRUE(engine.StepUntil([&] { return !boss->IsHit(); }, 3)) << "hit " << hit;
            Strike(boss);
            EXPECT_TRUE(finished.empty()) << "hit " << hit;
        }
    }
    engine.StepSeconds(2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].mode, c.mode);
    EXPECT_EQ(finished[0].absoluteLevelId, c.absoluteLevelId);
    EXPECT_GE(finished[0].stars, 1);
    EXPECT_EQ(LosePanel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeathTest,
                         ::testing::Values(BossCase{"RockBoss", GameMode::Prehistory, 15},
                                           BossCase{"TeleportingBoss", GameMode::MiddleAge, 12},
                                           BossCase{"ChairBoss", GameMode::MiddleAge, 15}),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The last chair: its hit comes before its refill does, so the stage waits for it.

struct LastChairCase {
    const char* name;
    bool hits;
};
void PrintTo(const LastChairCase& c, std::ostream* os) {
    *os << c.name;
}

class LastChairTest : public BossStagesTest, public ::testing::WithParamInterface<LastChairCase> {
protected:
    // The hero throws a chair; aimed, it is set flying into the boss's chest, as a well-aimed
    // throw arrives.
    ChairAmmo* Throw(GrenadeThrower* hero, BossGorvaneController* boss, bool aimed) {
        hero->OnAimEnd({-0.3f, 0.3f, 0});
        ChairAmmo* chair = nullptr;
        for (ChairAmmo* c : Object::FindObjectsOfType<ChairAmmo>()) chair = c;
        if (!chair || !aimed) return chair;
        Vector3 at = boss->transform()->position();
        chair->_rb->SetPosition({at.x - 0.9f, at.y + 1.5f});
        chair->_rb->SetVelocity({9, 0});
        return chair;
    }
};

TEST_P(LastChairTest, TheLastChairIsJudgedAfterItsRefillCouldCome) {
    PlayToTheFight(GameMode::MiddleAge, 15);
    auto* boss = Object::FindObjectOfType<BossChairThrowingController>();
    auto* hero = Object::FindObjectOfType<GrenadeThrower>();
    ASSERT_TRUE(boss && hero);
    ASSERT_GT(controller->onNoBulletsDelay, 0.7f) << "the level scene's delay outlasts a refill";
    const int chairs = static_cast<int>(boss->stages.size());
    ASSERT_EQ(BulletsLeft(), chairs) << "one chair a stage";

    for (int i = 1; i < chairs; ++i) {
        Throw(hero, boss, false);
        engine.StepSeconds(1);
    }
    ASSERT_EQ(BulletsLeft(), 1);
    ASSERT_TRUE(Throw(hero, boss, GetParam().hits));
    EXPECT_EQ(BulletsLeft(), 0);
    EXPECT_FALSE(HeroMayAim()) << "the out-of-chairs wait has begun";

    engine.StepSeconds(controller->onNoBulletsDelay + 0.5);
    if (GetParam().hits) {
        EXPECT_EQ(boss->currStage, 1) << "the chair cost the boss a stage";
        EXPECT_EQ(BulletsLeft(), chairs) << "refilled";
        EXPECT_TRUE(HeroMayAim()) << "the stage goes on";
        EXPECT_EQ(LosePanel(), nullptr);
    } else {
        EXPECT_EQ(boss->currStage, 0);
        ASSERT_TRUE(LosePanel()) << "out of chairs";
        EXPECT_EQ(LosePanel()->type, EndPanelsFactory::LoseType::NoAmmo);
    }
    EXPECT_TRUE(finished.empty());
}

INSTANTIATE_TEST_SUITE_P(Chairs, LastChairTest,
                         ::testing::Values(LastChairCase{"AHitGoesOn", true},
                                           LastChairCase{"AMissLoses", false}),
                         [](const ::testing::TestParamInfo<LastChairCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
