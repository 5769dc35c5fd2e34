// The drone, the blocks, the glue and the crate's knock on their real templates, with real
// Box2D contacts.
#include <cmath>
#include <string>
#include <vector>

#include "content/props/AppearingPhysicalObject.h"
#include "content/props/BalloonBehaviour.h"
#include "content/props/DespawningBlockBehaviour.h"
#include "content/props/Glue.h"
#include "content/props/PhysicalObjectBehaviour.h"
#include "content/props/RemovableBlockade.h"
#include "content/props/SpawningBlockBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "level/hero/CharacterThrower.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Sets props from their templates in the way of flying or falling boxes, or calls their methods
// directly, and checks motion, collider state, sounds and spawned effects. The fixture listens to
// the drone event and counts it in drones, and its helpers count named root objects and played
// clips. GlueTest builds on the same fixture and adds a glue patch that has already run one step.
// Where a prop may be destroyed in a test, a Ref watches it, because the plain pointer is not
// valid afterwards.
class PropsTest : public ContentTestWorld {
protected:
    PropsTest() {
        MainCamera();
        GameActions::OnDroneDestroyed.Add(Delegate<>([this] { ++drones; }));
    }
    // The event is static and outlives the fixture, while the listener holds this. Left in place
    // it would write to a destroyed object when a later test breaks a drone.
    ~PropsTest() override { GameActions::OnDroneDestroyed.Clear(); }

    BalloonBehaviour* Drone(Vector2 at, Vector2 velocity) {
        auto* drone = Spawn("Prefabs/Props/Drone", at)->GetComponent<BalloonBehaviour>();
        // Set before the first step, so the drone moves at this velocity from the start.
        drone->balloonVelocity = velocity;
        return drone;
    }
    // A weightless box flying at velocity.
    Rigidbody2D* Projectile(const std::string& layer, Vector2 at, Vector2 velocity) {
        Rigidbody2D* body = Box("Projectile", layer, at, {0.4f, 0.4f});
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        return body;
    }
    static int Count(const std::string& prefix) {
        int n = 0;
        // Only root objects count, so a child whose name begins the same way does not add to the
        // number.
        for (Transform* tr : Object::FindObjectsOfType<Transform>())
            if (tr->parent() == nullptr && tr->gameObject()->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int Played(const std::string& clip) {
        int n = 0;
        // The list grows over the whole test; clear it first where only the newest sounds matter.
        for (const PlayedSound& s : Audio().played())
            if (s.clip.find(clip) != std::string::npos) ++n;
        return n;
    }

    int drones = 0;
};

// The box arrives at 1.5, below the speed of 2 that a drone still survives.
TEST_F(PropsTest, DroneHoldsItsCourseAgainstASlowPush) {
    BalloonBehaviour* drone = Drone({0, 0}, {0, 0.5f});
    Rigidbody2D* body = drone->_rgBody.get();
    ASSERT_NE(body, nullptr);
    Steps(1);
    EXPECT_EQ(body->gravityScale(), 0);
    Projectile("Default", {-1.5f, 0}, {1.5f, 0});
    t.StepSeconds(2);
    // Set again before every step, the velocity sheds the knock at once.
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.5f, 1e-3f);
    EXPECT_LT(std::abs(body->position().x), 0.3f) << "a nudge, not a new course";
    EXPECT_FALSE(drone->destroyed());
    EXPECT_EQ(drones, 0);
}

TEST_F(PropsTest, DroneBreaksOnlyAboveItsThreshold) {
    struct Case {
        // The limit itself is still harmless: 2 leaves the drone whole and 2.5 breaks it.
        const char* name;
        float speed;
        bool breaks;
    };
    const Case cases[] = {
        {"a slow knock", 1.5f, false},
        {"exactly the threshold", 2, false},
        {"just above", 2.5f, true},
        {"a bullet's speed", 20, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drones = 0;
        // Some cases destroy the drone, and the Ref is what tells the loop so.
        Ref<BalloonBehaviour> drone(Drone({x, 0}, {0, 0}));
        Projectile("Default", {x - 1.5f, 0}, {c.speed, 0});
        t.StepUntil(
            [&] {
                // The missing drone is tested first, as the other two conditions read from it. The
                // last one ends the wait for a drone that survives: it has been pushed by more
                // than 0.05, so the hit has happened.
                return !drone || drone->destroyed() || drone->transform()->position().x > x + 0.05f;
            },
            3);
        // Lets a destruction that has been asked for take place before the Ref is judged.
        Steps(2);
        EXPECT_EQ(!drone, c.breaks);
        EXPECT_EQ(drones, c.breaks ? 1 : 0);
        // Each case plays 6 units further on, away from the box and drone left by the one before.
        x += 6;
    }
}

TEST_F(PropsTest, DroneWithoutEffectGoesSilentlyButCounts) {
    BalloonBehaviour* withEffect = Drone({0, 0}, {0, 0});
    BalloonBehaviour* silent = Drone({4, 0}, {0, 0});
    // Without the particle prefab there is neither burst nor sound, but the drone still goes and
    // the event is still raised.
    silent->destroyObjectParticles = nullptr;
    Steps(1);
    Ref<BalloonBehaviour> a(withEffect), b(silent);
    silent->DestroyBalloon();
    Steps(2);
    EXPECT_FALSE(b);
    EXPECT_EQ(drones, 1);
    EXPECT_EQ(Count("DroneBurst"), 0);
    EXPECT_EQ(Played("drone_hit"), 0);
    // The second drone has its effect, so the same counts now rise by one. That shows the zeros
    // above came from the missing effect and not from a wrong name.
    withEffect->DestroyBalloon();
    Steps(2);
    EXPECT_FALSE(a);
    EXPECT_EQ(drones, 2);
    EXPECT_EQ(Count("DroneBurst"), 1);
    EXPECT_EQ(Played("drone_hit"), 1);
}

TEST_F(PropsTest, DroneIsDestroyedOnceHoweverOftenItIsHitInAFrame) {
    BalloonBehaviour* drone = Drone({0, 0}, {0, 0});
    Steps(1);
    Ref<BalloonBehaviour> ref(drone);
    // The first call must mark the drone as destroyed, because the object lives on until the frame
    // ends and would otherwise raise the event and make a burst for every call.
    drone->DestroyBalloon();
    drone->DestroyBalloon();
    drone->DestroyBalloon();
    EXPECT_TRUE(ref) << "the object goes at the end of the frame";
    Steps(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(drones, 1);
    EXPECT_EQ(Count("DroneBurst"), 1);
}

TEST_F(PropsTest, DroneVelocityChangesFromTheNextStep) {
    BalloonBehaviour* drone = Drone({0, 0}, {0, 1});
    Rigidbody2D* body = drone->_rgBody.get();
    Steps(2);
    // The setter changes only the stored velocity; the body receives it in the next step, with the
    // other axis kept.
    drone->SetVelocityX(-2);
    EXPECT_NEAR(body->velocity().x, 0, 1e-5f) << "not before the next step";
    Steps(1);
    EXPECT_NEAR(body->velocity().x, -2, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 1, 1e-4f);
    drone->SetVelocityY(0);
    Steps(1);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

TEST_F(PropsTest, AppearingBlockSwitchesItsLookAndCollider) {
    auto* block = Spawn("Prefabs/Props/AppearingBlock")->GetComponent<AppearingPhysicalObject>();
    Steps(1);
    auto look = [&] { return Resources::PathOf(block->spriteController->spriteShape()); };
    EXPECT_FALSE(block->appeared);
    EXPECT_FALSE(block->collider->enabled());
    EXPECT_EQ(look(), "Sprites/Blocks/Outline");
    block->ToggleAppear();
    EXPECT_TRUE(block->collider->enabled());
    EXPECT_EQ(look(), "Sprites/Blocks/Solid");
    // Asking for the state it already has must change nothing. The toggle that follows would
    // otherwise not end in a vanished block.
    block->SetAppear(true);
    EXPECT_TRUE(block->appeared);
    block->ToggleAppear();
    EXPECT_FALSE(block->collider->enabled());
    EXPECT_EQ(look(), "Sprites/Blocks/Outline");

    // A falling box passes a vanished block and lands on an appeared one.
    block->transform()->SetPosition({0, -2});
    Rigidbody2D* box = Box("Falling", "Default", {0, 0}, {0.5f, 0.5f});
    t.StepSeconds(1);
    EXPECT_LT(box->position().y, -3);
    block->SetAppear(true);
    box->SetPosition({0, 0});
    // Clears the speed gained in the first fall, so that the second starts from rest as the first
    // did.
    box->SetVelocity({0, 0});
    t.StepSeconds(1);
    // The block's centre is at −2, so a box above −1.8 after a second is held up by it.
    EXPECT_GT(box->position().y, -1.8f);
}

TEST_F(PropsTest, BlockadeHiddenTwiceReturnsWhenTheFirstWaitEnds) {
    auto* blockade = Spawn("Prefabs/Props/Blockade", {1, 0})->GetComponent<RemovableBlockade>();
    Steps(1);
    Transform* picture = blockade->visualBlockadeTransform.get();
    // Kept before hiding, since hiding moves the picture and its return is measured against this
    // place.
    const Vector3 start = picture->localPosition();
    blockade->timeToAppearAgain = 2;
    blockade->HideBlockade();
    EXPECT_FALSE(blockade->collider->enabled());
    EXPECT_EQ(picture->localPosition(), (Vector3{0, -0.75f, 0}));
    t.StepSeconds(1);
    // The second hide comes at 1 second and must not restart the wait: the blockade is still down
    // at 1.9 and back at 2.1, whereas a new wait would last until 3.
    blockade->HideBlockade();
    t.StepSeconds(0.9);
    EXPECT_FALSE(blockade->collider->enabled());
    t.StepSeconds(0.2);
    EXPECT_TRUE(blockade->collider->enabled()) << "two seconds after the first hide";
    EXPECT_EQ(picture->localPosition(), (Vector3{start.x, start.y, 0}));

    t.StepSeconds(1);  // past the second hide's own wait
    blockade->canAppearAgain = false;
    blockade->HideBlockade();
    // More than twice the wait of 2 seconds, so a return would have shown by now.
    t.StepSeconds(5);
    EXPECT_FALSE(blockade->collider->enabled()) << "stays down for good";
}

TEST_F(PropsTest, SpawnAndDespawnSwitchTheSimulation) {
    auto* spawning =
        Spawn("Prefabs/Props/SpawningBlock", {-2, 0})->GetComponent<SpawningBlockBehaviour>();
    auto* despawning =
        Spawn("Prefabs/Props/DespawningBlock", {2, 0})->GetComponent<DespawningBlockBehaviour>();
    Steps(1);
    EXPECT_FALSE(spawning->rigThis->simulated());
    EXPECT_TRUE(despawning->rig->simulated());
    // Time passes with the simulation off, so a block that fell as an outline would be noticed
    // here.
    t.StepSeconds(0.5);
    EXPECT_NEAR(spawning->transform()->position().y, 0, 1e-5f) << "an outline does not fall";
    spawning->spawnBlock();
    despawning->DespawnObject();
    EXPECT_TRUE(spawning->rigThis->simulated());
    EXPECT_FALSE(despawning->rig->simulated());
    EXPECT_EQ(Resources::PathOf(spawning->sprCtrl->spriteShape()), "Sprites/Blocks/Solid");
    EXPECT_EQ(Resources::PathOf(despawning->sprCtrl->spriteShape()), "Sprites/Blocks/Outline");
    // This block was simulated until now and may have moved, so its rest is measured from where it
    // was switched off.
    float despawnedAt = despawning->transform()->position().y;
    t.StepSeconds(0.5);
    EXPECT_LT(spawning->transform()->position().y, -0.5f) << "the spawned block falls";
    EXPECT_NEAR(despawning->transform()->position().y, despawnedAt, 1e-5f);
}

class GlueTest : public PropsTest {
protected:
    GlueTest() {
        glue = Spawn("Prefabs/Props/Glue", {0, 0})->GetComponent<Glue>();
        // Runs the glue for one step before a test drops anything on it.
        Steps(1);
    }
    // A body dropped onto the glue from just above it.
    Rigidbody2D* Drop(const std::string& layer, float x) {
        Rigidbody2D* body = Box("Part", layer, {x, 0.6f}, {0.2f, 0.2f});
        body->SetVelocity({0, -3});
        return body;
    }
    static int LiveJoints(const std::vector<Ref<DistanceJoint2D>>& joints) {
        int n = 0;
        for (const auto& j : joints)
            if (j && j->enabled()) ++n;
        return n;
    }
    Glue* glue = nullptr;
};

TEST_F(GlueTest, HoldsThreeHeroPartsAndAnyNumberOfOtherBodies) {
    // Four hero parts land at x = −0.75, −0.25, 0.25 and 0.75, one more than the glue takes.
    for (int i = 0; i < 4; ++i) Drop("Player", -0.75f + 0.5f * i);
    for (int i = 0; i < 5; ++i) Drop("DynamicPhysicalObject", -0.8f + 0.4f * i);
    Drop("Bullet", 0);  // not a layer the glue holds
    t.StepSeconds(0.3);
    EXPECT_EQ(glue->playerJoints.size(), 3u);
    EXPECT_EQ(glue->connectedJoints.size(), 5u);
    // One sound and one splash for each body held: 3 hero parts and 5 others make 8. The refused
    // fourth part and the bullet add none.
    EXPECT_EQ(Played("glue"), 8);
    EXPECT_EQ(Count("GlueSplash"), 8);
    // The joint may not be longer than 0.25; the small addition allows for rounding.
    for (const auto& j : glue->connectedJoints) EXPECT_LE(j->distance(), 0.25f + 1e-5f);
    t.StepSeconds(1.5);
    EXPECT_EQ(Count("GlueSplash"), 0) << "each splash goes after its duration";
}

TEST_F(GlueTest, AThrowDropsTheHeroAndHeCannotStickAgainAtOnce) {
    Drop("Player", -0.8f);
    Drop("Player", -0.4f);
    Drop("DynamicPhysicalObject", 0);
    t.StepSeconds(0.3);
    ASSERT_EQ(glue->playerJoints.size(), 2u);
    // A copy, because the glue empties its own list on the throw and the released joints could not
    // be examined after that.
    std::vector<Ref<DistanceJoint2D>> held = glue->playerJoints;

    // Stands in for a real throw: the glue listens to this static event, so no hero is needed.
    CharacterThrower::onCharacterThrowed->Invoke();
    EXPECT_TRUE(glue->playerJoints.empty());
    EXPECT_EQ(LiveJoints(held), 0) << "let go at once, gone at the frame's end";
    EXPECT_EQ(LiveJoints(glue->connectedJoints), 1) << "other bodies stay stuck";

    Box("Part", "Player", {0.8f, 0}, {0.2f, 0.2f});  // enters within the cool-down
    Steps(2);
    EXPECT_TRUE(glue->playerJoints.empty());
    // Lets the cool-down run out, so the next hero part can stick again.
    t.StepSeconds(0.1);
    Drop("Player", 0.4f);
    t.StepSeconds(0.3);
    EXPECT_EQ(glue->playerJoints.size(), 1u);
}

TEST_F(GlueTest, StopsListeningWhenDisabled) {
    Drop("Player", 0);
    t.StepSeconds(0.3);
    ASSERT_EQ(glue->playerJoints.size(), 1u);
    // A disabled glue no longer hears the throw, so the joint it made before stays in its list.
    glue->SetEnabled(false);
    CharacterThrower::onCharacterThrowed->Invoke();
    EXPECT_EQ(glue->playerJoints.size(), 1u);
}

TEST_F(PropsTest, CrateKnockIsLouderTheHarderItIsHit) {
    struct Case {
        const char* name;
        float speed;
        const char* layer;
        bool alreadyPlaying;
        float volume;  // negative: no sound
    };
    // At speed 6 the crate is silent, at 10 it sounds at half volume and at 30 at full volume. A
    // bullet makes no knock at the same speed 10, nor does a hit while the sound is still running.
    const Case cases[] = {
        {"a soft bump", 6, "Default", false, -1},
        {"a knock", 10, "Default", false, 0.5f},
        {"a hard blow", 30, "Default", false, 1},
        {"a bullet", 10, "Bullet", false, -1},
        {"while the knock still sounds", 10, "Default", true, -1},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* crate = Spawn("Prefabs/Props/Crate", {x, 0});
        // Keeps the crate at the projectile's height, with no fall to cause a knock of its own.
        crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        AudioSource* sound = crate->GetComponent<PhysicalObjectBehaviour>()->hitSound.get();
        ASSERT_NE(sound, nullptr);
        // A volume that no case expects from a knock, so a silent case can show that it was left
        // untouched.
        sound->volume = 0.75f;
        if (c.alreadyPlaying) sound->Play();
        // Comes after Play, so the sound started by the test itself is not counted as a knock.
        Audio().ClearPlayed();
        Projectile(c.layer, {x - 1.5f, 0}, {c.speed, 0});
        t.StepSeconds(0.3);
        if (c.volume < 0) {
            EXPECT_EQ(Played("crate_hit"), 0);
            EXPECT_EQ(sound->volume, 0.75f);
        } else {
            EXPECT_EQ(Played("crate_hit"), 1);
            EXPECT_NEAR(sound->volume, c.volume, 0.01f);
        }
        x += 8;
    }
}

}  // namespace
