// Fades, the on-screen spawner, the outline-walking emitter and the particle helpers.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "content/effects/EffectsSpawner.h"
#include "content/effects/EmmiterFollower.h"
#include "content/effects/ParticleDetacher.h"
#include "content/effects/ParticleTriger.h"
#include "content/effects/SpriteDisapearer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Checks small effect components by building objects in code, stepping the world and reading back
// colours, positions and clones. Where a component reads its fields as it is created, the object
// is made inactive, filled in and then activated, and that activation starts its timing. Spawned
// effects are looked up by the prefab's name with "(Clone)" added, while objects that may be
// destroyed are held in a Ref that turns false when they go. Expected values follow from the
// delays, view sizes and outlines set in each test.
class EffectsTest : public ContentTestWorld {
protected:
    // An object whose components are given their fields before their creation callbacks, as
    // content gives them.
    GameObject* Inactive(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Has to precede the adding of components: on an inactive object their creation callbacks
        // wait for SetActive(true).
        go->SetActive(false);
        return go;
    }
    // Counts where Find would give one object, so a second spawn shows as 2. Null entries and
    // objects already destroyed but still listed are left out.
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (GameObject* go : EngineCore::Get().objects())
            n += go && !go->IsDestroyed() && go->name() == name;
        return n;
    }
};

// ---------------------------------------------------------------------------------------------

struct FadeCase {
    const char* name;
    bool destroyAfterFade;
};
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class FadeTest : public EffectsTest, public ::testing::WithParamInterface<FadeCase> {};

// The fade runs from 0.5 s to 1.5 s after activation. The checks fall at 0.4 s, still in the
// delay; at 1.0 s, half-way, so alpha is about 0.5 with some tolerance for the frame steps; and at
// 1.7 s, when it is over.
TEST_P(FadeTest, SpritesFadeLinearlyAfterTheDelay) {
    GameObject* body = Inactive("Body");
    auto* fader = body->AddComponent<SpriteDisapearer>();
    std::vector<Ref<SpriteRenderer>> sprites;
    for (const char* part : {"Arm", "Leg"}) {
        auto* sprite = GameObject::Create(part, body->transform())->AddComponent<SpriteRenderer>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
        sprites.emplace_back(sprite);
    }
    // The fader gets its own copy of the Refs, so the local ones can still tell whether the
    // sprites were destroyed.
    fader->spritesToDissapear = sprites;
    fader->dissapearDelay = 0.5f;
    fader->dissapearTime = 1;
    fader->DestroyAfterFade = GetParam().destroyAfterFade;
    body->SetActive(true);

    t.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(sprites[0]->color().a, 1) << "still waiting";
    t.StepSeconds(0.6);
    EXPECT_NEAR(sprites[0]->color().a, 0.5f, 0.05f) << "half-way";
    EXPECT_NEAR(sprites[1]->color().a, sprites[0]->color().a, 1e-6f);
    EXPECT_FLOAT_EQ(sprites[0]->color().r, 0.2f) << "only the alpha changes";
    t.StepSeconds(0.7);
    if (GetParam().destroyAfterFade) {
        EXPECT_FALSE(sprites[0]);
        EXPECT_FALSE(sprites[1]);
    } else {
        ASSERT_TRUE(sprites[0]);
        EXPECT_FLOAT_EQ(sprites[0]->color().a, 0) << "left in place, invisible";
        EXPECT_FLOAT_EQ(sprites[1]->color().a, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeTest,
                         ::testing::Values(FadeCase{"DestroyedAfterTheFade", true},
                                           FadeCase{"KeptInvisible", false}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------------------------------------

struct SpawnCase {
    const char* name;
    float orthographicSize;
    Vector3 spawnPoint;
    Vector3 effectAt;
};
void PrintTo(const SpawnCase& c, std::ostream* os) {
    *os << c.name;
}

class SpawnerTest : public EffectsTest, public ::testing::WithParamInterface<SpawnCase> {};

// At size 8 the view spans x -3.5 to 5.5 and y -6 to 10. The expected limits lie 2.5 inside the
// side edges and 2 inside the top and bottom, so a point at (100, -100) ends at (3, -4). Depth
// passes through unchanged, as the 0.5 case shows.
TEST_P(SpawnerTest, TheEffectStaysInsideTheViewsInsetEdges) {
    const SpawnCase& c = GetParam();
    // A view centred on (1, 2): 4.5 wide and 8 high either way at size 8.
    MainCamera(c.orthographicSize, 0.5625f)->transform()->SetPosition({1, 2, -10});
    GameObject* point = GameObject::Create("SpawnPoint");
    point->transform()->SetPosition(c.spawnPoint);
    // Turned on purpose: the effect must come out at 0 degrees, so copying the point's rotation
    // would fail.
    point->transform()->SetEulerAngles({0, 0, 40});
    auto* spawner = GameObject::Create("Spawner")->AddComponent<EffectsSpawner>();
    spawner->effectPrefab = Resources::Load<Prefab>("Prefabs/Effects/HitEffect");
    spawner->spawnPosition = point->transform();

    spawner->SpawnEffect();
    GameObject* effect = GameObject::Find("HitEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    Vector3 at = effect->transform()->position();
    EXPECT_NEAR(at.x, c.effectAt.x, 1e-4f);
    EXPECT_NEAR(at.y, c.effectAt.y, 1e-4f);
    EXPECT_NEAR(at.z, c.effectAt.z, 1e-4f);
    EXPECT_EQ(effect->transform()->eulerAngles().z, 0) << "with no rotation";
}

// In the last case the view is 1.125 wide and 2 high either way. The side limits would cross,
// 2.375 on the left against -0.375 on the right, so x falls back to the centre, 1; the vertical
// limits meet exactly at 2.
INSTANTIATE_TEST_SUITE_P(
    Points, SpawnerTest,
    ::testing::Values(SpawnCase{"Inside", 8, {0, 1, 0}, {0, 1, 0}},
                      SpawnCase{"FarRightAndBelow", 8, {100, -100, 0.5f}, {3, -4, 0.5f}},
                      SpawnCase{"FarLeftAndAbove", 8, {-100, 100, 0}, {-1, 8, 0}},
                      SpawnCase{"ViewNarrowerThanItsInsets", 2, {100, 100, 0}, {1, 2, 0}}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return info.param.name; });

// Without a camera there is no view to clamp to, so even a remote point is used as it stands.
TEST_F(EffectsTest, ASpawnerWithoutACameraSpawnsAtItsPoint) {
    GameObject* point = GameObject::Create("SpawnPoint");
    point->transform()->SetPosition({50, 60});
    auto* spawner = GameObject::Create("Spawner")->AddComponent<EffectsSpawner>();
    spawner->effectPrefab = Resources::Load<Prefab>("Prefabs/Effects/HitEffect");
    spawner->spawnPosition = point->transform();
    spawner->SpawnEffect();
    ASSERT_NE(GameObject::Find("HitEffect(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("HitEffect(Clone)")->transform()->position(), (Vector3{50, 60, 0}));
}

// ---------------------------------------------------------------------------------------------

class EmitterTest : public EffectsTest {
protected:
    // An emitter walking an outline at one edge per 5 physics steps.
    GameObject* Walker(const std::vector<Vector2>& outline) {
        GameObject* holder = Inactive("Outline");
        holder->AddComponent<PolygonCollider2D>()->SetPoints(outline);
        GameObject* emitter = GameObject::Create("Sparks", holder->transform());
        // Off the outline, so a move to the first point can be told from an emitter that was left
        // alone.
        emitter->transform()->SetPosition({7, 7});
        auto* follower = holder->AddComponent<EmmiterFollower>();
        follower->Emmiter = emitter;
        // Ten edges a second, whatever their length: 0.1 s an edge, which is 5 steps of 0.02 s.
        follower->EmmiterSpeed = 10;
        holder->SetActive(true);
        return emitter;
    }
    // The outline points the emitter stood on, in order, over n frames.
    std::vector<Vector2> CornersVisited(GameObject* emitter, const std::vector<Vector2>& outline,
                                        int frames) {
        std::vector<Vector2> visited;
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            Vector2 at = emitter->transform()->position();
            for (Vector2 corner : outline) {
                // The emitter is between corners on some frames and may rest on one for several,
                // so a corner counts when it is within 1e-4 and differs from the last one
                // recorded. That also stops a point listed twice in the outline from being added
                // twice in one frame.
                if (Vector2::Distance(at, corner) < 1e-4f &&
                    (visited.empty() || !(visited.back() == corner)))
                    visited.push_back(corner);
            }
        }
        return visited;
    }
};

TEST_F(EmitterTest, TheEmitterWalksTheOutlineAndWrapsAround) {
    std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    GameObject* emitter = Walker(square);
    EXPECT_EQ(Vector2(emitter->transform()->position()), (Vector2{0, 0})) << "starts on the first";
    std::vector<Vector2> visited = CornersVisited(emitter, square, 50);
    std::vector<Vector2> expected{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    // Guards the resize, which would otherwise pad a short walk with zero points instead of
    // trimming a long one.
    ASSERT_GE(visited.size(), expected.size());
    visited.resize(expected.size());
    EXPECT_EQ(visited, expected);
}

// The walk continues from the first point equal to the one reached. On arriving at (2, 0) for the
// second time, index 3, it goes on from index 1 and heads for (2, 2) again, so it swings between
// those two and does not get to (0, 2).
TEST_F(EmitterTest, ARepeatedPointLoopsBackAtItsFirstOccurrence) {
    std::vector<Vector2> outline{{0, 0}, {2, 0}, {2, 2}, {2, 0}, {0, 2}};
    GameObject* emitter = Walker(outline);
    std::vector<Vector2> visited = CornersVisited(emitter, outline, 10 * 6);
    ASSERT_GE(visited.size(), 6u);
    std::vector<Vector2> expected{{0, 0}, {2, 0}, {2, 2}, {2, 0}, {2, 2}, {2, 0}};
    visited.resize(expected.size());
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), Vector2{0, 2}), 0);
}

TEST_F(EmitterTest, AnOutlineOfOnePointLeavesTheEmitterWhereItIs) {
    GameObject* emitter = Walker({{1, 1}});
    Steps(20);
    EXPECT_EQ(Vector2(emitter->transform()->position()), (Vector2{7, 7}));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "at least two points"));
}

// ---------------------------------------------------------------------------------------------

struct DetachCase {
    const char* name;
    bool destroyAfter;
    bool stopEmitting;
    bool play;
};
void PrintTo(const DetachCase& c, std::ostream* os) {
    *os << c.name;
}

class DetacherTest : public EffectsTest, public ::testing::WithParamInterface<DetachCase> {};

// The parent is turned by 30 degrees, so the trail's local (1, 0) lies at about (3.87, 4.5) in the
// world. Detaching has to keep that place, not the local offset. With a cycle of 0.5 s, the trail
// is still there at 0.3 s and, if destroyAfter is set, gone at 0.6 s.
TEST_P(DetacherTest, ADetachedEffectKeepsItsWorldPlaceAndEndsWithItsCycle) {
    const DetachCase& c = GetParam();
    GameObject* grenade = GameObject::Create("Grenade");
    grenade->transform()->SetPosition({3, 4});
    grenade->transform()->SetEulerAngles({0, 0, 30});
    GameObject* trail = Inactive("Trail", grenade->transform());
    trail->transform()->SetLocalPosition({1, 0});
    auto* particles = trail->AddComponent<ParticleSystem>();
    particles->main.duration = 0.5f;
    // Otherwise activation would start the particles and isPlaying could not tell PlayAndDetach
    // from Detach.
    particles->main.playOnAwake = false;
    auto* detacher = trail->AddComponent<ParticleDetacher>();
    detacher->destroyAfter = c.destroyAfter;
    detacher->stopEmitting = c.stopEmitting;
    trail->SetActive(true);
    Vector3 before = trail->transform()->position();

    if (c.play) {
        detacher->PlayAndDetach();
    } else {
        detacher->Detach();
    }
    EXPECT_EQ(trail->transform()->parent(), nullptr);
    EXPECT_NEAR(trail->transform()->position().x, before.x, 1e-5f);
    EXPECT_NEAR(trail->transform()->position().y, before.y, 1e-5f);
    EXPECT_EQ(particles->isPlaying(), c.play);
    EXPECT_EQ(particles->emission.enabled, !c.stopEmitting);

    Ref<GameObject> kept(trail);
    // Destroying a parent takes its children along, so the trail survives this only if it was
    // really detached.
    Object::Destroy(grenade);
    t.StepSeconds(0.3);
    EXPECT_TRUE(kept) << "it outlives what it rode on";
    t.StepSeconds(0.3);
    EXPECT_EQ(static_cast<bool>(kept), !c.destroyAfter);
}

INSTANTIATE_TEST_SUITE_P(Detach, DetacherTest,
                         ::testing::Values(DetachCase{"DestroyedAfterItsCycle", true, false, false},
                                           DetachCase{"Kept", false, false, false},
                                           DetachCase{"StoppedEmitting", true, true, false},
                                           DetachCase{"PlayedAndDetached", true, false, true}),
                         [](const ::testing::TestParamInfo<DetachCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------------------------------------

class TestKeyTest : public EffectsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The build flag and the injected keys are global, so they are put back here, even after a
    // failed check, to keep them out of later tests.
    ~TestKeyTest() override {
        Application::SetDevelopmentBuild(false);
        Input::Reset();
    }
};

TEST_P(TestKeyTest, TheKeyASetsOffTheEffectOnlyInDevelopmentBuilds) {
    bool development = GetParam();
    Application::SetDevelopmentBuild(development);
    GameObject* tester = GameObject::Create("Tester");
    tester->transform()->SetPosition({5, 5});
    tester->AddComponent<ParticleTriger>()->explosionPrefab =
        Resources::Load<Prefab>("Prefabs/Effects/HitEffect");
    // Gives the component its first frame before the key goes down. The steps after the release
    // show that one press spawns one effect, not one per frame.
    Steps(1);
    Input::InjectKeyDown(KeyCode::A);
    Steps(1);
    Input::InjectKeyUp(KeyCode::A);
    Steps(2);
    EXPECT_EQ(CountNamed("HitEffect(Clone)"), development ? 1 : 0);
    if (development) {
        // The effect appears at the world origin and not at the tester, which stands at (5, 5) to
        // make the difference visible.
        EXPECT_EQ(GameObject::Find("HitEffect(Clone)")->transform()->position(), (Vector3{}));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, TestKeyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Development" : "Release";
                         });

}  // namespace
