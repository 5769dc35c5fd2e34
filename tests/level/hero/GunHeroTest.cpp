// The single-shot gun and the arquebus on their real templates, with real pellets in Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/enemies/StandardEnemy.h"
#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/ropes/Rope.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"
#include "level/hero/ArkebuzManAnimations.h"
#include "level/hero/CharacterBulletShoot.h"
#include "level/hero/CharacterShotgunShoot.h"
#include "level/hero/ThrowTrajectory.h"
#include "level/input/DirectionInput.h"
#include "platform/haptics/HapticsService.h"
#include "tests/support/LevelWorld.h"

namespace {

constexpr int kEnemyLayer = 9;
constexpr int kRopeLayer = 15;

// Gives degrees in the range -180 to 180. Differences of two results are not wrapped, so callers
// must keep both angles away from the half turn.
float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) * 180 / 3.14159265f;
}

// Counts the shot events of the hub, in the order they come.
class ShotLog {
public:
    // One event carries the shooter and the other carries nothing. Both write to the same string,
    // so their order can be checked: \"SA\" is the player's shot followed by the arquebus's.
    ShotLog() {
        GameActions::OnPlayerShoot.Register(onShoot);
        GameActions::OnArquebuzShoot.Add(onArquebuz);
    }
    // The delegates capture this object and the hub is static, so they must come out before the
    // log goes, or a later shot would write into a dead object.
    ~ShotLog() {
        GameActions::OnPlayerShoot.Unregister(onShoot);
        GameActions::OnArquebuzShoot.Remove(onArquebuz);
    }
    std::string events;
    std::vector<GameObject*> shooters;

private:
    // Kept as a member because the destructor has to hand the same delegate back to the hub.
    Delegate<GameObject*> onShoot{[this](GameObject* shooter) {
        events += "S";
        shooters.push_back(shooter);
    }};
    Delegate<> onArquebuz{[this] { events += "A"; }};
};

class GunHeroTest : public ::testing::Test {
protected:
    GunHeroTest() { world.MakeCamera(8); }

    // The fan test compares this list by index with its angles, so it relies on pellets coming
    // back in the order they were fired.
    std::vector<ArkebuzBulletBehavior*> Pellets() const {
        return Object::FindObjectsOfType<ArkebuzBulletBehavior>();
    }
    // A collider without a body, to be something a pellet can meet. A test that needs a body or a
    // script adds it afterwards.
    static GameObject* Block(const std::string& name, Vector2 at, Vector2 size, int layer,
                             bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    // The arquebus man at the left, firing one pellet at a time.
    CharacterShotgunShoot* OnePelletHero() {
        GameObject* hero = world.Spawn("Prefabs/Heroes/ArkebuzHero", {-6, 0});
        auto* shotgun = hero->GetComponent<CharacterShotgunShoot>();
        shotgun->bulletsCount = 1;
        return shotgun;
    }
    // One volley along the aim, armed and aimed as the inputs would.
    void Volley(CharacterShotgunShoot* shotgun, Vector3 aim) {
        // The step gives a new hero a frame first. Init then arms the gun and the aim sets its
        // direction, both before Shoot, which is called directly here and does not wait for the
        // animation's event. Sounds are cleared just before the shot, so what is played later
        // belongs to it.
        world.t.Step();
        shotgun->Init();
        shotgun->OnAimBegin(aim);
        shotgun->OnAimEnd(aim);
        Audio().ClearPlayed();
        shotgun->Shoot();
    }
    bool StepUntilPelletsAreGone() {
        // Gives the pellets two seconds at most and returns false if one is still alive then, so
        // callers check the result before they look at what a hit left behind.
        return world.t.StepUntil([] { return ArkebuzBulletBehavior::BULLETS_EXISTS == 0; }, 2);
    }
    SilentAudioBackend& Audio() {
        // The cast is unchecked and holds as long as the test engine runs with the silent backend,
        // which records sounds in a list.
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }

    // Declared before the log, so the log registers once the world is set up and unregisters
    // before the world is taken down.
    LevelWorld world;
    ShotLog shots;
};

TEST_F(GunHeroTest, TheHeroAndProjectileTemplatesBuildWithoutErrors) {
    world.t.logs().Clear();  // what setting up the engine said, again in every test of a run
    for (const char* path : {"Prefabs/Heroes/GunHero", "Prefabs/Heroes/ArkebuzHero",
                             "Prefabs/Projectiles/Bullet", "Prefabs/Projectiles/Pellet",
                             "Prefabs/Projectiles/TrajectoryDot", "Prefabs/Effects/MuzzleFlash",
                             "Prefabs/Effects/BulletSpark", "Prefabs/Props/ReflectShield",
                             "Prefabs/Props/BulletPathChanger", "Prefabs/Props/BulletproofGlass"}) {
        EXPECT_TRUE(world.Spawn(path, {0, 20})) << path;
    }
    // A second of frames lets the new objects run their start and update code, so errors and
    // warnings from there are counted along with those from building.
    world.t.StepSeconds(1);
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();
    EXPECT_EQ(world.t.logs().Count(LogLevel::Warning), 0) << world.t.logs().Dump();
}

TEST_F(GunHeroTest, TheGunFiresOneBulletAlongTheAimAndSpendsAShot) {
    GameObject* hero = world.Spawn("Prefabs/Heroes/GunHero", {-2, -5});
    auto* gun = hero->GetComponent<CharacterBulletShoot>();
    Vector3 muzzle = gun->shootPoint->position();
    // The offset (3, 4) has length 5, which makes the direction (0.6, 0.8). At a speed of 25 that
    // gives the velocity (15, 20) checked below.
    world.pointer.Press(Vector2{muzzle.x, muzzle.y} + Vector2{3, 4});
    world.pointer.Release(Vector2{muzzle.x, muzzle.y} + Vector2{3, 4});
    // No step has run since the release: this gun fires at once, unlike the arquebus, which waits
    // for its animation.
    auto bullets = Object::FindObjectsOfType<BulletBehaviour>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 1);
    Vector2 v = bullets[0]->body->velocity();
    EXPECT_NEAR(v.x, 15, 1e-3f);
    EXPECT_NEAR(v.y, 20, 1e-3f);
    EXPECT_EQ(shots.events, "S");
    EXPECT_EQ(shots.shooters[0], hero);
}

TEST_F(GunHeroTest, TheSingleShotSpendsEvenWhenItsBulletLeavesAtOnce) {
    // The muzzle stands past the box the camera allows, so the bullet is gone next frame.
    GameObject* hero = world.Spawn("Prefabs/Heroes/GunHero", {7.5f, 0});
    // The aim is measured from the hero himself here, so a touch at x = 8 lies half a unit to his
    // right and the aim points straight right.
    hero->GetComponent<DirectionInput>()->aimOrigin = hero->transform();
    world.pointer.Press({8, 0});
    world.pointer.Release({8, 0});
    // Checked before the step that removes the bullet, because the shot has to be counted at the
    // release and not by how long the bullet lives.
    EXPECT_EQ(shots.events, "S");
    world.t.Step();
    EXPECT_EQ(Object::FindObjectsOfType<BulletBehaviour>().size(), 0u);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
}

TEST_F(GunHeroTest, AZeroAimFiresNothingAndSpendsNothing) {
    GameObject* gunHero = world.Spawn("Prefabs/Heroes/GunHero", {-2, -5});
    auto* input = gunHero->GetComponent<DirectionInput>();
    input->useMaxAngel = true;
    input->maxAngel = 30;
    // The first touch lies past the limit: the aim is the zero vector from press to release.
    world.pointer.Press({5, -5});
    world.pointer.Release({5, -5});
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);

    GameObject* arquebus = world.Spawn("Prefabs/Heroes/ArkebuzHero", {2, -5});
    // Passes the zero vector straight to the arquebus, so the gun's own check is tested here and
    // not the input's limit. The empty event string below covers both heroes.
    Volley(arquebus->GetComponent<CharacterShotgunShoot>(), {});
    EXPECT_TRUE(Pellets().empty());
    EXPECT_EQ(shots.events, "");
}

struct FanCase {
    const char* name;
    int count;
    float spread;
    std::vector<float> angles;  // from the aim, degrees, in firing order
};

class ArquebusFanTest : public GunHeroTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(ArquebusFanTest, FiresAnOddFanAroundTheAim) {
    const FanCase& c = GetParam();
    GameObject* hero = world.Spawn("Prefabs/Heroes/ArkebuzHero", {-2, -5});
    auto* shotgun = hero->GetComponent<CharacterShotgunShoot>();
    shotgun->bulletsCount = c.count;
    shotgun->bulletsSpread = c.spread;
    // A unit vector at about 53 degrees. The widest fan reaches 20 degrees to each side, far from
    // the half turn, so plain subtraction of the angles works below.
    const Vector3 aim{0.6f, 0.8f, 0};
    Volley(shotgun, aim);
    // One pulse for the whole volley, however many pellets it has.
    ASSERT_EQ(HapticsService::Pulses().size(), 1u);
    EXPECT_EQ(HapticsService::Pulses()[0].kind, HapticsService::Feedback::MediumImpact);

    std::vector<ArkebuzBulletBehavior*> pellets = Pellets();
    // Has to stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(pellets.size(), c.angles.size());
    for (size_t i = 0; i < pellets.size(); ++i) {
        Vector2 v = pellets[i]->body->velocity();
        EXPECT_NEAR(v.magnitude(), 25, 1e-3f) << i;
        EXPECT_NEAR(AngleOf(v) - AngleOf({aim.x, aim.y}), c.angles[i], 1e-3f) << i;
        // The pellets hang beside the hero and not under him, so his later movement or mirroring
        // does not carry them along.
        EXPECT_EQ(pellets[i]->transform()->parent(), hero->transform()->parent());
    }
    EXPECT_EQ(ArkebuzBulletBehavior::BULLETS_EXISTS, static_cast<int>(c.angles.size()));
    EXPECT_EQ(shots.events, "SA");
}

// An even count goes up to the next odd one, and zero becomes one, so a pellet always flies along
// the aim. The rest share the spread in equal gaps, alternating sides: 40 degrees over five
// pellets is 40 / 4 = 10, and 30 over three is 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArquebusFanTest,
    ::testing::Values(FanCase{"NoneBecomesOne", 0, 40, {0}},
                      FanCase{"OneFliesAlongTheAim", 1, 40, {0}},
                      FanCase{"FourBecomeFive", 4, 40, {0, -10, 10, -20, 20}},
                      FanCase{"FiveOverFortyDegrees", 5, 40, {0, -10, 10, -20, 20}},
                      FanCase{"ThreeOverThirtyDegrees", 3, 30, {0, -15, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunHeroTest, TwoShootEventsInOnePlayGiveOneVolleyAndOneShot) {
    GameObject* hero = world.Spawn("Prefabs/Heroes/ArkebuzHero", {-2, -5});
    auto* skeleton = hero->GetComponent<SkeletonAnimation>();
    for (SkeletonAnimationData& a : skeleton->animations) {
        // Puts two shoot events into a single play, so that the second one finds a gun that has
        // already fired.
        if (a.name == "shoot") a.events = {{"shoot", 0.1f}, {"shoot", 0.2f}};
    }
    world.t.Step();
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "idle");
    world.pointer.Press({3, 3});
    world.pointer.Release({3, 3});
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "shoot");
    EXPECT_TRUE(Pellets().empty());  // the shot waits for the animation's event
    world.t.StepSeconds(0.25);       // both events have passed
    // Five pellets make one volley from this template; had the second event fired as well there
    // would be more, and the log would show another \"SA\".
    EXPECT_EQ(Pellets().size(), 5u);
    EXPECT_EQ(shots.events, "SA");
    // By now 0.55 seconds have passed since the release, the shoot animation is over and the hero
    // is back in idle without a further shot.
    world.t.StepSeconds(0.3);
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(shots.events, "SA");

    // A new aim arms it again.
    world.pointer.Press({3, 3});
    world.pointer.Release({3, 3});
    world.t.StepSeconds(0.5);
    EXPECT_EQ(shots.events, "SASA");
}

TEST_F(GunHeroTest, APelletKillsOneEnemyAndDiesByThatContact) {
    CharacterShotgunShoot* shotgun = OnePelletHero();
    // Enemies are placed by their feet, so the ground is worked out from the muzzle's height. Its
    // centre is half a unit lower and it is one unit thick, which puts its top exactly at feet.
    float feet = shotgun->shootPoint->position().y - 1.4f;  // the pellet meets their chests
    Block("Ground", {0, feet - 0.5f}, {12, 1}, 0);
    std::vector<std::string> killed;
    std::vector<DeathCause> causes;
    GameActions::OnSpecificEnemyDie.Add([&](EnemyController* e) { killed.push_back(e->name()); });
    GameActions::OnEnemyDeath.Register([&](DeathCause cause) { causes.push_back(cause); });
    // The pellet comes from the left, so it reaches Enemy1 at x = 0 first. Enemy2 stands 1.2
    // behind on the same path and would die too if the pellet outlived its first contact.
    for (auto [name, x] : {std::pair{"Enemy1", 0.0f}, std::pair{"Enemy2", 1.2f}})
        world.Spawn("Prefabs/Characters/Enemies/StandardEnemy", {x, feet})->SetName(name);
    Volley(shotgun, {1, 0, 0});
    ASSERT_EQ(ArkebuzBulletBehavior::BULLETS_EXISTS, 1);
    EXPECT_TRUE(StepUntilPelletsAreGone());
    // Extra time after the pellet is gone, so that a second or delayed death would still get into
    // the lists.
    world.t.StepSeconds(0.5);
    EXPECT_EQ(killed, (std::vector<std::string>{"Enemy1"}));
    EXPECT_EQ(causes, (std::vector<DeathCause>{DeathCause::Bullet}));
}

TEST_F(GunHeroTest, APelletCutsARopeAndFliesOn) {
    CharacterShotgunShoot* shotgun = OnePelletHero();
    float y = shotgun->shootPoint->position().y;
    GameObject* rope = GameObject::Create("Rope");
    // A trigger reports the pellet without stopping it, and the kinematic body keeps the segment
    // from falling. The parent is set before the Rope is added, because the Rope looks for its
    // segments when it is.
    GameObject* segment = Block("Segment", {0, y}, {0.2f, 0.6f}, kRopeLayer, true);
    segment->transform()->SetParent(rope->transform());
    segment->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* cut = rope->AddComponent<Rope>();  // it indexes the segment it finds
    Volley(shotgun, {1, 0, 0});
    world.t.StepSeconds(0.3);  // 7.5 units: well past the rope, still inside the box

    std::vector<ArkebuzBulletBehavior*> pellets = Pellets();
    ASSERT_EQ(pellets.size(), 1u);
    ASSERT_EQ(cut->cutBy.size(), 1u) << world.t.logs().Dump();
    EXPECT_EQ(cut->cutBy[0].get(), pellets[0]->transform());
    EXPECT_GT(pellets[0]->transform()->position().x, 1);
    // The full speed of 25 shows that the cut took nothing from the pellet.
    EXPECT_NEAR(pellets[0]->body->velocity().x, 25, 1e-3f);
}

TEST_F(GunHeroTest, APelletsHitSoundOutlivesIt) {
    CharacterShotgunShoot* shotgun = OnePelletHero();
    Block("Wall", {0, 0}, {0.5f, 10}, 0);
    Volley(shotgun, {1, 0, 0});
    ASSERT_TRUE(StepUntilPelletsAreGone());
    world.t.Step();

    GameObject* sound = GameObject::Find("HitSound");
    ASSERT_TRUE(sound) << "the hit sound left with its pellet";
    // Having no parent is what keeps the sound alive: as a child of the pellet it would have been
    // destroyed with it.
    EXPECT_EQ(sound->transform()->parent(), nullptr);
    bool hit = false;
    for (const PlayedSound& s : Audio().played()) hit |= s.clip == "hit";
    EXPECT_TRUE(hit);
    // The sound object also has to remove itself; just over two seconds later it must be gone.
    world.t.StepSeconds(2.1);
    EXPECT_FALSE(GameObject::Find("HitSound"));
}

TEST_F(GunHeroTest, AnEnemysBodyMakesNoHitSound) {
    CharacterShotgunShoot* shotgun = OnePelletHero();
    // A bare box with no enemy script, so it is the layer alone that keeps the hit sound from
    // playing.
    Block("Enemy", {0, shotgun->shootPoint->position().y}, {0.6f, 1.6f}, kEnemyLayer);
    Volley(shotgun, {1, 0, 0});
    ASSERT_TRUE(StepUntilPelletsAreGone());
    for (const PlayedSound& s : Audio().played()) EXPECT_NE(s.clip, "hit");
}

// The sandbox as a player sees it: the hero, a bullet in flight and the throw dots. Set
// ZQ_SCREENSHOT_DIR to keep the picture.
TEST_F(GunHeroTest, TheSandboxShowsHeroBulletAndDots) {
    ASSERT_TRUE(world.LoadScene("AimSandbox"));
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();
    Camera* camera = Camera::main();
    world.pointer.Press({2.6f, 1.35f});
    world.pointer.Release({2.6f, 1.35f});
    // Six frames put the bullet clear of the muzzle but still in view when the picture is taken.
    world.t.Step(6);
    auto bullets = Object::FindObjectsOfType<BulletBehaviour>();
    ASSERT_EQ(bullets.size(), 1u);
    auto* preview = GameObject::Find("TrajectoryPreview")->GetComponent<ThrowTrajectory>();
    preview->Show(preview->transform()->position(), {0.55f, 0.85f, 0}, 550, 1, 1);

    // The capture is asked for first and filled by the frame that the next step draws. The dots
    // must be shown before that too.
    world.render->CaptureNextFrame();
    world.t.Step();
    const FrameImage& image = world.render->lastCapture();
    ASSERT_GT(image.width, 0);
    if (const char* dir = std::getenv("ZQ_SCREENSHOT_DIR"))
        image.SavePng(std::string(dir) + "/AimSandbox.png");
    // Screen y counts up from the bottom and image rows count down from the top, so y = 0 is the
    // last row, height - 1.
    auto pixel = [&](Vector3 w) {
        Vector3 s = camera->WorldToScreenPoint(w);
        return image.GetPixel(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    Color32 bullet = pixel(bullets[0]->transform()->position());
    // High red and green with low blue is the bullet's yellow. Bounds are used in place of exact
    // colours, which leaves room for blending at the edges.
    EXPECT_GT(bullet.r, 200);
    EXPECT_GT(bullet.g, 170);
    EXPECT_LT(bullet.b, 120);
    Color32 dot = pixel(preview->points[2]->transform()->position());
    EXPECT_GT(dot.r, 180);
    EXPECT_GT(dot.b, 180);
    Color32 shirt = pixel(GameObject::Find("GunHero/Body/Torso")->transform()->position());
    EXPECT_GT(shirt.r, 180);
    EXPECT_LT(shirt.g, 110);
}

}  // namespace
