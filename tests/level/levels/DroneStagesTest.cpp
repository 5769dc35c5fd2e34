// The drone and block stages in the real level scene, set off by a body thrown at their props
// instead of the hero's shot: each prop does the work the stage is built around.
#include <algorithm>
#include <string>
#include <vector>

#include "content/npc/EnemyController.h"
#include "content/props/BalloonBehaviour.h"
#include "content/props/DespawningBlockBehaviour.h"
#include "content/props/MoleController.h"
#include "content/props/RemovableBlockade.h"
#include "content/props/SpawningBlockBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// Plays the three drone stages from the real level scene and sets their props off with small flung
// boxes, then checks where the props and enemies end up. Each test starts a stage with Play, lets
// it run to show that nothing happens by itself, flings a box and steps the engine for a measured
// time. The waits are part of the checks, since they must outlast a flight or fall, or land on one
// side of a timer. The patrol test flings nothing and only watches.
constexpr int kStage1 = 22;  // world 8, stage 1
constexpr int kStage2 = 23;
constexpr int kStage3 = 24;

class DroneStagesTest : public ControllerTest {
protected:
    DroneStagesTest() : ControllerTest(false) {
        // Added as a temporary that captures this, with no copy kept to remove by hand. The
        // destructor therefore clears the whole event, which drops other listeners too.
        GameActions::OnDroneDestroyed.Add(Delegate<>([this] { ++drones; }));
    }
    ~DroneStagesTest() override { GameActions::OnDroneDestroyed.Clear(); }

    // A small weightless box flying at velocity, as a stray body would hit the prop.
    static GameObject* Fling(Vector2 at, Vector2 velocity) {
        // Without gravity the box flies a straight line, so its arrival can be worked out as
        // distance over speed. The object is returned for callers that need to remove it again.
        GameObject* go = GameObject::Create("Stone");
        go->SetLayer(LayerMask::NameToLayer("DynamicPhysicalObject"));
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        go->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        body->SetVelocity(velocity);
        return go;
    }
    template <class T>
    static T* Named(const std::string& name) {
        // Returns null when the object or its component is absent. The EXPECT only records the
        // missing name and carries on, so callers assert the pointer before using it.
        GameObject* go = GameObject::Find(name);
        EXPECT_TRUE(go) << name;
        return go ? go->GetComponent<T>() : nullptr;
    }

    int drones = 0;
};

TEST_F(DroneStagesTest, ADroneShotDownDropsItsBoulderOnTheEnemyBelow) {
    Play(GameMode::Prehistory, kStage1);
    // Three quiet seconds first: a drone that let go of its boulder by itself would already have
    // cost the enemy.
    engine.StepSeconds(3);
    ASSERT_TRUE(Named<BalloonBehaviour>("Drone"));
    ASSERT_EQ(Enemies().size(), 1u) << "the drone holds its load while it stays whole";

    // Flies to the right at 12 units a second, so it can cover 6 units in the half second that
    // follows.
    Fling({0, -1.6f}, {12, 0});
    engine.StepSeconds(0.5);
    EXPECT_FALSE(GameObject::Find("Drone"));
    EXPECT_EQ(drones, 1);
    engine.StepSeconds(2);
    EXPECT_TRUE(Enemies().empty()) << "the boulder fell through the roof's hole on him";
}

TEST_F(DroneStagesTest, TheButtonDropsTheHangingBlockThroughTheLid) {
    Play(GameMode::MiddleAge, kStage1);
    auto* dropper = Named<SpawningBlockBehaviour>("Dropper");
    auto* lid = Named<DespawningBlockBehaviour>("Lid");
    ASSERT_TRUE(dropper && lid);
    // Taken before any stepping and compared exactly afterwards, so even a slight sag of the
    // hanging block fails.
    const float hangs = dropper->transform()->position().y;
    engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(dropper->transform()->position().y, hangs) << "an outline hangs still";
    ASSERT_EQ(Enemies().size(), 1u);

    // Onto the button on its shelf, from above.
    Vector3 button = GameObject::Find("Button")->transform()->position();
    // Starts one unit above the button at 6 units a second and arrives after about 0.17 seconds,
    // within the 0.3 stepped next.
    Fling({button.x, button.y + 1}, {0, -6});
    engine.StepSeconds(0.3);
    // One hit swaps the two blocks: the dropper becomes simulated and solid, while the lid stops
    // being simulated and turns into an outline.
    EXPECT_TRUE(dropper->rigThis->simulated());
    EXPECT_EQ(Resources::PathOf(dropper->sprCtrl->spriteShape()), "Sprites/Blocks/Solid");
    EXPECT_FALSE(lid->rig->simulated()) << "the lid is gone";
    EXPECT_EQ(Resources::PathOf(lid->sprCtrl->spriteShape()), "Sprites/Blocks/Outline");
    engine.StepSeconds(2);
    EXPECT_LT(dropper->transform()->position().y, -2.5f) << "the block fell into the hut";
    EXPECT_TRUE(Enemies().empty()) << "and on the enemy";
}

TEST_F(DroneStagesTest, TheMoleInTheDoorDucksWhenHitAndComesBack) {
    Play(GameMode::Prehistory, kStage2);
    engine.StepSeconds(1);
    auto* mole = Named<MoleController>("Mole");
    ASSERT_TRUE(mole && mole->collider);
    // The collider's height with the mole fully out, kept so that its return can be compared with
    // the same value.
    const float out = mole->collider->size().y;
    EXPECT_GT(out, 1.9f) << "out of the ground, filling the door";

    Vector3 body = mole->collider->transform()->position();
    // Comes from 1.5 units to the left at 10 units a second and reaches the mole's x after about
    // 0.15 seconds.
    GameObject* stone = Fling({body.x - 1.5f, body.y + 1}, {10, 0});
    engine.StepSeconds(0.6);
    Object::Destroy(stone);  // one hit, not a stone bouncing round the room for ever
    EXPECT_LT(mole->collider->transform()->localPosition().y, -1.0f) << "ducked: the door is open";
    // The stone is gone by now, so nothing can hit the mole again and delay its return.
    engine.StepSeconds(2.5);
    EXPECT_NEAR(mole->collider->size().y, out, 1e-3f) << "back in the door";
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(DroneStagesTest, TheButtonSinksTheBlockadeForThreeSeconds) {
    Play(GameMode::MiddleAge, kStage2);
    auto* blockade = Named<RemovableBlockade>("Blockade");
    ASSERT_TRUE(blockade && blockade->collider);
    engine.StepSeconds(1);
    EXPECT_TRUE(blockade->collider->enabled());

    Vector3 button = GameObject::Find("Button")->transform()->position();
    // The hit comes about 0.17 seconds after the fling, and the three seconds count from there.
    Fling({button.x, button.y + 1}, {0, -6});
    engine.StepSeconds(0.3);
    EXPECT_FALSE(blockade->collider->enabled()) << "the floor enemy's hut is open";
    // Now 2.8 seconds after the fling, about 2.6 after the hit, so the blockade must still be
    // down. The next half second passes the three-second mark, at about 3.1.
    engine.StepSeconds(2.5);
    EXPECT_FALSE(blockade->collider->enabled());
    engine.StepSeconds(0.5);
    EXPECT_TRUE(blockade->collider->enabled()) << "shut again three seconds after the hit";
}

// The patrols are steered by timers in the stage: each drone sweeps its beat and never leaves
// it; the carrier holds its boulder up without sinking.
TEST_F(DroneStagesTest, PatrolDronesSweepTheirBeatsAndKeepToThem) {
    Play(GameMode::MiddleAge, kStage3);
    struct Beat {
        const char* drone;
        bool vertical;
        float low, high;  // the beat's ends, centre of the drone
    };
    // The carrier's two ends are equal, which turns the sweep check into a check that it stays at
    // height 3.5.
    const Beat beats[] = {{"WindowDrone", true, -3.0f, -1.8f},
                          {"SkylightDrone", false, 2.0f, 2.85f},
                          {"Carrier", true, 3.5f, 3.5f}};
    // Hides the fixture's counter of the same name; inside this test drones means the transforms,
    // in the order of beats.
    std::vector<Transform*> drones;
    for (const Beat& beat : beats) {
        GameObject* go = GameObject::Find(beat.drone);
        ASSERT_TRUE(go) << beat.drone;
        drones.push_back(go->transform());
    }
    // The extremes start far outside the room, so the first frame's position replaces both.
    std::vector<float> lowest(drones.size(), 1e9f), highest(drones.size(), -1e9f);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        // One frame at a time, so a brief overshoot is caught too; longer steps could miss the
        // turning points.
        engine.Step(1);
        for (size_t i = 0; i < drones.size(); ++i) {
            Vector3 at = drones[i]->position();
            float v = beats[i].vertical ? at.y : at.x;
            lowest[i] = std::min(lowest[i], v);
            highest[i] = std::max(highest[i], v);
        }
    }
    for (size_t i = 0; i < drones.size(); ++i) {
        SCOPED_TRACE(beats[i].drone);
        // Near the end, not merely within it: a drone that stops short fails just like one that
        // goes too far. WindowDrone's lowest point must lie between -3.15 and -2.85.
        EXPECT_NEAR(lowest[i], beats[i].low, 0.15f);
        EXPECT_NEAR(highest[i], beats[i].high, 0.15f);
    }
    EXPECT_EQ(Object::FindObjectsOfType<BalloonBehaviour>().size(), 3u)
        << "no drone knocked down on its beat";
}

}  // namespace
