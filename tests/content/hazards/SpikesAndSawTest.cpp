// Spike strips and saws from the real templates: who they kill, which ragdolls the spikes pin
// and where they bleed, what the danger box signals, and what the saw tells the object it cuts.
#include <gtest/gtest.h>

#include "content/hazards/Saw.h"
#include "content/hazards/SawCallback.h"
#include "content/hazards/Spikes.h"
#include "content/hazards/SpikesEffector.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pool/PrefabsFactory.h"
#include "tests/content/hazards/HazardTestWorld.h"

namespace {

// Drops enemies and loose ragdolls on a spike strip, and drives bodies into a saw, then checks
// deaths, pins, blood, signals and the blade's turning. The spike tests run with gravity so that
// bodies fall onto the strip, while the saw tests keep it off and push bodies by velocity. Pins
// are counted as DistanceJoint2D components on the strip's object, and blood is read from each
// spike's first child. Signals are sent anew at each step, so those counters are reset after a
// settling step.
class SpikesTest : public HazardTestWorld {
protected:
    // The base constructor runs first and turns gravity off, so it is switched on again here.
    SpikesTest() { Physics2D::SetGravity({0, -9.81f}); }

    // The strip's top is at y 0.67 above where it stands.
    Spikes* Strip(Vector2 at = {}) { return SpawnHazard<Spikes>("Prefabs/Hazards/Spikes", at); }

    // A loose humanoid ragdoll that belongs to no non-player body, as the thrown hero's does.
    Ragdoll2D* LooseRagdoll(Vector2 at) {
        GameObject* go = SpawnConfigured("Prefabs/Characters/Humanoid", at, [](GameObject* g) {
            g->SetName("Hero");
            // Removed at once, inside the configure step: a deferred Destroy would leave the
            // NPCEntity in place for the time being, and the ragdoll would still belong to a body.
            Object::DestroyImmediate(g->GetComponent<NPCEntity>());
        });
        auto* ragdoll = go->GetComponent<Ragdoll2D>();
        ragdoll->EnableRagdoll();
        return ragdoll;
    }
    static int JointsOn(const Spikes* spikes) {
        return static_cast<int>(spikes->gameObject()->GetComponents<DistanceJoint2D>().size());
    }
    static bool Bleeds(const Ref<SpriteRenderer>& spike) {
        return spike->transform()->GetChild(0)->GetComponent<SpriteRenderer>()->enabled();
    }
    static int Count(const std::string& name) {
        int n = 0;
        // The engine's list can hold null entries, so each is tested before its name is read.
        for (GameObject* go : EngineCore::Get().objects()) n += go && go->name() == name;
        return n;
    }
};

TEST_F(SpikesTest, ALivingEnemyIsKilledNotPinned) {
    Spikes* spikes = Strip();
    Enemy("Enemy", {0, 1.5f});
    ASSERT_TRUE(StepUntilReported());
    Steps(60);
    EXPECT_EQ(reports, (std::vector<Report>{{"Enemy", DeathCause::OtherObject}}));
    EXPECT_EQ(JointsOn(spikes), 0) << "its ragdoll belongs to a body, dead or alive";
    for (const Ref<SpriteRenderer>& spike : spikes->spawnedSpikes) EXPECT_FALSE(Bleeds(spike));
}

TEST_F(SpikesTest, ALooseRagdollIsPinnedAtMostFourTimesAndBleedsWhereItLies) {
    Spikes* spikes = Strip();
    Ragdoll2D* hero = LooseRagdoll({-0.9f, 0.8f});
    // This is 2.4 s, time enough for the ragdoll to fall, be pinned and come to rest.
    Steps(120);

    ASSERT_EQ(JointsOn(spikes), Spikes::kMaxPinsPerRagdoll);
    const auto& pins = spikes->attachedOpponents[hero->GetInstanceID()];
    ASSERT_EQ(pins.size(), 4u);
    for (const Ref<DistanceJoint2D>& pin : pins) {
        ASSERT_TRUE(pin);
        Rigidbody2D* pinned = pin->connectedBody();
        ASSERT_NE(pinned, nullptr);
        EXPECT_TRUE(pinned->transform()->IsChildOf(hero->transform()));
        // A pinned part has its collider switched off, which is how the hat test below can tell
        // that its box was left alone.
        EXPECT_FALSE(pinned->GetComponent<Collider2D>()->enabled()) << pinned->name();
        EXPECT_LE(pin->distance(), Spikes::kMaxJointDistance);
    }

    // It fell on the left end: only spikes under it bleed.
    int bleeding = 0;
    for (const Ref<SpriteRenderer>& spike : spikes->spawnedSpikes) {
        if (!Bleeds(spike)) continue;
        ++bleeding;
        EXPECT_LT(spike->transform()->position().x, 0.3f) << spike->name();
    }
    EXPECT_GT(bleeding, 0);
    EXPECT_FALSE(Bleeds(spikes->spawnedSpikes.back()));
    EXPECT_GE(Count("SpikeBlood(Clone)"), bleeding > 0 ? 1 : 0);
    // Counted from now, so even blood spilled in the last step is older than 4 s at the check.
    t.StepSeconds(4.1);
    EXPECT_EQ(Count("SpikeBlood(Clone)"), 0) << "the blood goes after 4 s";
    EXPECT_EQ(JointsOn(spikes), 4) << "later entries add nothing";
}

TEST_F(SpikesTest, AColliderWithoutABodyOfItsOwnIsNotPinned) {
    Spikes* spikes = Strip();
    // A ragdoll root held above the strip, a hat hanging into it on the root's body.
    GameObject* root = GameObject::Create("Rig");
    root->SetLayer(LayerMask::NameToLayer("Enemy"));
    root->transform()->SetPosition({0, 2});
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    root->AddComponent<Ragdoll2D>();
    GameObject* hat = GameObject::Create("Hat", root->transform());
    hat->SetLayer(LayerMask::NameToLayer("Enemy"));
    // This puts the hat at y 0.4, from 0.2 to 0.6, which is below the strip's top at 0.67. It has
    // no Rigidbody2D, so its collider belongs to the root's body.
    hat->transform()->SetLocalPosition({0, -1.6f});
    auto* hatBox = hat->AddComponent<BoxCollider2D>();
    hatBox->SetSize({0.4f, 0.4f});
    Steps(5);
    EXPECT_EQ(JointsOn(spikes), 0);
    EXPECT_TRUE(hatBox->enabled());
}

TEST_F(SpikesTest, TheDangerBoxSignalsEveryColliderOfABodyWithAReceiver) {
    Physics2D::SetGravity({0, 0});
    Strip();
    int signals = 0;
    auto Signalled = [&](const std::string& name, Vector2 at, int colliders) {
        Rigidbody2D* body =
            Box(name, "DynamicPhysicalObject", at, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
        // Starts at 1 because Box() already made the first collider. The parts are 0.25 apart and
        // 0.2 wide, so they do not overlap, and having no bodies they count towards the parent's.
        for (int i = 1; i < colliders; ++i) {
            GameObject* part = GameObject::Create(name + "Part", body->transform());
            part->SetLayer(body->gameObject()->layer());
            part->transform()->SetLocalPosition({0.25f * static_cast<float>(i), 0});
            part->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        }
        body->gameObject()->AddComponent<SpikesEffector>()->onSpikeEnter.AddListener(
            [&] { ++signals; });
    };
    Signalled("TwoParts", {-0.8f, 0.45f}, 2);
    Signalled("Outside", {-0.8f, 3}, 1);
    Rigidbody2D* plain = Box("NoReceiver", "DynamicPhysicalObject", {0.6f, 0.45f}, {0.2f, 0.2f},
                             RigidbodyType2D::Kinematic);
    Steps(1);
    // Drops whatever the settling step signalled, so exactly three steps are counted.
    signals = 0;
    Steps(3);
    // Two colliders in the box over three steps make 6; the body at y 3 is outside, and the one
    // without a receiver adds nothing.
    EXPECT_EQ(signals, 2 * 3) << "once per collider, every step";

    // Its collider could take up one of the five places in the buffer without giving a signal,
    // which would spoil the next count.
    Object::Destroy(plain->gameObject());
    // With the two parts already there, these four make six colliders in the box.
    Signalled("FourParts", {0, 0.5f}, 4);
    Steps(1);
    signals = 0;
    Steps(1);
    EXPECT_EQ(signals, 5) << "the buffer holds five colliders; the sixth is cut off";
}

class SawTest : public HazardTestWorld {
protected:
    Saw* MakeSaw(Vector2 at = {}) { return SpawnHazard<Saw>("Prefabs/Hazards/Saw", at); }
};

TEST_F(SawTest, ItKillsWithTheContactsPointAndVelocityAndStillCallsTheBody) {
    // The pool has to exist before the contact, since the hit effect is looked for among its
    // children.
    GameObject* poolObject = Spawn("Prefabs/Effects/EffectsPool");
    ASSERT_NE(poolObject, nullptr);
    MakeSaw({0, 1.25f});
    // Slower than a hard contact kills, so that the saw is what kills.
    NPCEntity* body = Enemy("Enemy", {1.6f, 0});
    int calls = 0;
    body->GetComponent<SawCallback>()->onSawCollide.AddListener([&] { ++calls; });
    auto* root = body->GetComponent<Rigidbody2D>();
    Steps(1);
    root->SetVelocity({-3, 0});
    ASSERT_TRUE(StepUntilReported());

    EXPECT_EQ(reports, (std::vector<Report>{{"Enemy", DeathCause::OtherObject}}));
    EXPECT_EQ(calls, 1);
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    // The contact's relative velocity, × the fixed step × the ragdoll's mass.
    EXPECT_NEAR(ragdoll->Velocity().x, -3 * 0.02f * ragdoll->TotalMass(), 1e-3f);
    EXPECT_NEAR(ragdoll->Velocity().y, 0, 1e-3f);
    // The hit effect stands where the two met: on the blade's rim, on the body's side.
    GameObject* hit = nullptr;
    for (int i = 0; i < poolObject->transform()->childCount(); ++i) {
        GameObject* go = poolObject->transform()->GetChild(i)->gameObject();
        // Pooled effects that are not in use are inactive, so only an active one can be the effect
        // of this contact.
        if (go->name() == "Hit" && go->activeSelf()) hit = go;
    }
    ASSERT_NE(hit, nullptr);
    Vector2 at = hit->transform()->position();
    // The distance from the saw's centre must be the blade's radius, about 0.95; the next check
    // makes sure that it is on the side the enemy came from.
    EXPECT_NEAR(Vector2::Distance(at, {0, 1.25f}), 0.95f, 0.05f);
    EXPECT_GT(at.x, 0.8f);
}

TEST_F(SawTest, ACrateThatTouchesItHearsOfItAndIsShredded) {
    MakeSaw();
    Rigidbody2D* crate =
        LevelWorld::Spawn("Prefabs/Props/Crate", {2, 0})->GetComponent<Rigidbody2D>();
    int calls = 0;
    crate->GetComponent<SawCallback>()->onSawCollide.AddListener([&] { ++calls; });
    Steps(1);
    crate->SetVelocity({-3, 0});
    Ref<Rigidbody2D> held(crate);
    // Stops as soon as the crate is gone and gives up after 50 steps, or 1 s. The raw crate
    // pointer must not be used after this loop.
    for (int i = 0; i < 50 && held; ++i) Steps(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(held) << "the crate's receiver destroys it";
    EXPECT_TRUE(reports.empty());
}

TEST_F(SawTest, TheBladeTurnsAtItsSpeed) {
    Saw* saw = MakeSaw();
    float start = saw->rotationTransform->eulerAngles().z;
    Steps(10);
    // Ten steps are 0.2 s. Both sides go through DeltaAngle, so a turn of more than half a circle
    // still compares: 200 degrees becomes -160 on both.
    EXPECT_NEAR(Mathf::DeltaAngle(start, saw->rotationTransform->eulerAngles().z),
                Mathf::DeltaAngle(0, saw->rotationSpeed * 0.2f), 1e-2f);
}

}  // namespace
