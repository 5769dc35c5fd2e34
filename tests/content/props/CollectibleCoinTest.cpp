// The collectible coin on its real template, collected by real Box2D bodies.
#include <cmath>
#include <string>
#include <vector>

#include "content/props/CollectibleCoinBehaviour.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/bonus/CoinTrail.h"
#include "level/bonus/CoinsContainer.h"
#include "level/bonus/CoinsCounter.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Lets bodies, ragdoll bones or a direct call trigger coins, then checks the three results of a
// collection: the counter goes up, a burst appears and a trail sets off. The helpers build a HUD
// with the counter, place coins and count the bursts and trails alive in the scene. Tests that
// expect a coin to be counted make the counter before the coin, or put the coin in a container
// that hands it over later. Coins are watched through Ref, which turns false once the object is
// destroyed.
class CollectibleCoinTest : public ContentTestWorld {
protected:
    CollectibleCoinTest() { MainCamera(); }

    CoinsCounter* Counter() {
        GameObject* hud = GameObject::Create("Hud");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
        return Instantiate(Resources::Load<Prefab>("Prefabs/UI/HUD/CoinsCounter"), hud->transform())
            ->GetComponent<CoinsCounter>();
    }
    CollectibleCoinBehaviour* Coin(Vector2 at, Transform* parent = nullptr) {
        GameObject* go = Spawn("Prefabs/Props/CollectibleCoin", at);
        // The coin is spawned at its world position first and keeps it when it moves under the
        // parent, so the given point holds with or without one.
        if (parent) go->transform()->SetParent(parent, true);
        return go->GetComponent<CollectibleCoinBehaviour>();
    }
    static int Bursts() {
        int n = 0;
        // The name only has to begin with CoinBurst, so any suffix on a spawned copy does not
        // matter.
        for (ParticleSystem* p : Object::FindObjectsOfType<ParticleSystem>())
            if (p->gameObject()->name().rfind("CoinBurst", 0) == 0) ++n;
        return n;
    }
    static int Trails() { return static_cast<int>(Object::FindObjectsOfType<CoinTrail>().size()); }
};

// The phase is the coin's x in radians: at x = 0 the picture follows sin(t), at x = 1 it follows
// sin(t + 1).
TEST_F(CollectibleCoinTest, CoinsBobOutOfStepByTheirX) {
    CollectibleCoinBehaviour* a = Coin({0, 0});
    CollectibleCoinBehaviour* b = Coin({1, 0});
    ASSERT_TRUE(a->coinSR);
    EXPECT_NE(a->coinSR->gameObject(), a->gameObject()) << "the picture, below the coin";
    for (int frame = 0; frame < 20; ++frame) {
        Steps(1);
        // Read after the step, so it is the same time the coins used for this frame.
        float t = Time::time();
        float amplitude = a->animationAmplitude;
        EXPECT_NEAR(a->coinSR->transform()->localPosition().y, std::sin(t) * amplitude, 1e-5f);
        EXPECT_NEAR(b->coinSR->transform()->localPosition().y, std::sin(t + 1) * amplitude, 1e-5f)
            << "one radian later";
        EXPECT_EQ(a->coinSR->transform()->localPosition().x, 0);
    }
    EXPECT_EQ(a->transform()->position(), (Vector3{0, 0, 0})) << "the coin and its trigger stay";
}

TEST_F(CollectibleCoinTest, AnythingEnteringCollectsIt) {
    CoinsCounter* counter = Counter();
    struct Case {
        const char* name;
        const char* layer;
        RigidbodyType2D type;
        Vector2 velocity;
    };
    const Case cases[] = {
        {"a falling crate", "Default", RigidbodyType2D::Dynamic, {0, -5}},
        {"a hero bullet", "Bullet", RigidbodyType2D::Dynamic, {20, 0}},
        {"an enemy body", "Enemy", RigidbodyType2D::Dynamic, {-6, 0}},
        {"a kinematic platform", "Default", RigidbodyType2D::Kinematic, {0, 4}},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Group");
        parent->transform()->SetPosition({1, 0});
        CollectibleCoinBehaviour* coin = Coin({2, 1}, parent->transform());
        Ref<GameObject> alive = coin->gameObject();
        // The mover starts a quarter of a second before the coin on its course: the crate at
        // velocity (0, −5) starts at (2, 2.25) and flies down to (2, 1).
        Rigidbody2D* body =
            Box("Mover", c.layer, Vector2{2, 1} - c.velocity * 0.25f, {0.3f, 0.3f}, c.type);
        // Without gravity the mover keeps to the straight line its starting point was worked out
        // for.
        body->SetGravityScale(0);
        body->SetVelocity(c.velocity);
        // Effects of an earlier case may still be alive, so each case compares with the number
        // just before its own hit.
        int bursts = Bursts(), trails = Trails();
        ASSERT_TRUE(t.StepUntil([&] { return !alive; }, 1));
        // One counter serves all the cases, so the expected total grows by one per case.
        EXPECT_EQ(counter->CoinsCount(), ++expected);
        EXPECT_EQ(Bursts(), bursts + 1);
        EXPECT_EQ(Trails(), trails + 1);
        Object::Destroy(body->gameObject());
        Object::Destroy(parent);
        // The step carries out both deferred destructions, so no old mover can reach the next
        // coin.
        Steps(1);
    }
}

TEST_F(CollectibleCoinTest, TheBurstAppearsWhereTheCoinWasUnderItsParent) {
    Counter();
    GameObject* parent = GameObject::Create("Group");
    parent->transform()->SetPosition({-1, 2});
    CollectibleCoinBehaviour* coin = Coin({0.5f, 3}, parent->transform());
    // Called directly and with no collider: the coin must not need to know who entered.
    coin->OnTriggerEnter2D(nullptr);
    GameObject* burst = nullptr;
    // The collected coin stays a child until the frame ends, so the parent holds two children
    // here, the coin and its burst. The order is left open.
    for (Transform* child : std::vector<Transform*>{parent->transform()->GetChild(0),
                                                    parent->transform()->GetChild(1)})
        if (child->gameObject()->name().rfind("CoinBurst", 0) == 0) burst = child->gameObject();
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform()->position(), (Vector3{0.5f, 3, 0}));
    // Particles are emitted only as time passes, so the count needs a step first.
    Steps(1);
    EXPECT_GT(burst->GetComponent<ParticleSystem>()->particleCount(), 0);
    Ref<GameObject> alive = burst;
    Steps(60);
    EXPECT_FALSE(alive) << "the burst removes itself";
}

TEST_F(CollectibleCoinTest, SeveralBonesOfOneRagdollEnteringTogetherCollectItOnce) {
    CoinsCounter* counter = Counter();
    Ground(-1);
    GameObject* humanoid = Spawn("Prefabs/Characters/Humanoid", {0, -1});
    auto* ragdoll = humanoid->GetComponent<Ragdoll2D>();
    ragdoll->EnableRagdoll();
    Steps(2);
    // A big coin placed over the whole body: every bone enters its trigger in the same step, as
    // a twin trigger at the same place counts.
    CollectibleCoinBehaviour* coin = Coin({0, 0.8f});
    coin->GetComponent<CircleCollider2D>()->SetRadius(2);
    Ref<GameObject> alive = coin->gameObject();
    // Counts the enters that the coin's twin receives, to prove that the coin really had several
    // in the one step.
    struct EnterCounter : public MonoBehaviour {
        int enters = 0;
        void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    };
    GameObject* twin = GameObject::Create("Twin");
    twin->transform()->SetPosition({0, 0.8f});
    auto* area = twin->AddComponent<CircleCollider2D>();
    area->SetRadius(2);
    area->SetIsTrigger(true);
    auto* enters = twin->AddComponent<EnterCounter>();
    int bursts = Bursts();
    Steps(1);
    // With a single enter the test would pass without checking anything. More than three show that
    // the coin ignored the repeats.
    EXPECT_GT(enters->enters, 3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(counter->CoinsCount(), 1);
    EXPECT_EQ(Bursts(), bursts + 1);
    EXPECT_EQ(Trails(), 1);
}

// The coins are made before any counter exists, so they start without one; a step after the
// counter appears, the container has given it to both.
TEST_F(CollectibleCoinTest, ACoinContainerHandsItsCoinsTheCounter) {
    GameObject* group = GameObject::Create("Coins");
    group->AddComponent<CoinsContainer>();
    CollectibleCoinBehaviour* first = Coin({-1, 0}, group->transform());
    CollectibleCoinBehaviour* second = Coin({1, 0}, group->transform());
    EXPECT_FALSE(first->coinsCounter) << "no counter yet when the coins were made";
    CoinsCounter* counter = Counter();
    Steps(1);
    EXPECT_EQ(first->coinsCounter.get(), counter);
    EXPECT_EQ(second->coinsCounter.get(), counter);
}

TEST_F(CollectibleCoinTest, WithoutACounterTheCoinStillBurstsAndGoes) {
    CollectibleCoinBehaviour* coin = Coin({0, 0});
    Ref<GameObject> alive = coin->gameObject();
    Rigidbody2D* body = Box("Crate", "Default", {0, 1}, {0.3f, 0.3f});
    body->SetVelocity({0, -5});
    ASSERT_TRUE(t.StepUntil([&] { return !alive; }, 1));
    EXPECT_EQ(Bursts(), 1);
    // The trail finds no target and removes itself, which takes effect only with another step.
    Steps(1);
    EXPECT_EQ(Trails(), 0) << "a trail with nowhere to fly removes itself";
    EXPECT_TRUE(t.logs().Contains(LogLevel::Warning, "no coin counter"));
}

}  // namespace
