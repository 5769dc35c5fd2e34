// The weapon stages of world 7 in the real level scene, set off by a body thrown at their props
// instead of the hero's shot, or left alone: each piece does the work the stage is built around.
#include <string>

#include "content/npc/EnemyController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/StandardHero.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

constexpr int kStage2 = 20;  // world 7, stage 2

class WeaponStagesTest : public ControllerTest {
protected:
    WeaponStagesTest() : ControllerTest(false) {}

    // A small weightless box flying at velocity, as a stray body would hit the prop.
    static GameObject* Fling(Vector2 at, Vector2 velocity) {
        GameObject* go = GameObject::Create("Stone");
        go->SetLayer(LayerMask::NameToLayer("DynamicPhysicalObject"));
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        go->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        body->SetVelocity(velocity);
        return go;
    }
    static Vector3 At(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        return go ? go->transform()->position() : Vector3{};
    }
};

TEST_F(WeaponStagesTest, TheSwitchFiresTheCannonIntoTheSealedChamber) {
    Play(GameMode::Prehistory, kStage2);
    engine.StepSeconds(3);
    ASSERT_EQ(Enemies().size(), 2u) << "the loaded cannon waits for its switch";

    Vector3 button = At("Switch");
    Fling({button.x, button.y + 1.5f}, {0, -6});
    engine.StepSeconds(1);
    ASSERT_EQ(Enemies().size(), 1u) << "the ball took the enemy in the chamber";
    EXPECT_GT(Enemies()[0]->transform()->position().y, 3.0f) << "the one on the high ledge stands";
}

TEST_F(WeaponStagesTest, LeftAloneTheShootersTakeTheGuardsLives) {
    Play(GameMode::MiddleAge, kStage2);
    auto* guard = Object::FindObjectOfType<StandardHero>();
    ASSERT_TRUE(guard);
    engine.StepSeconds(3);
    EXPECT_EQ(guard->actualHp, guard->maxHp) << "the first shots are meant to miss";
    engine.StepSeconds(27);
    EXPECT_LT(guard->actualHp, guard->maxHp);
    EXPECT_EQ(Enemies().size(), 2u) << "no shooter hurt himself or the other";
}

}  // namespace
