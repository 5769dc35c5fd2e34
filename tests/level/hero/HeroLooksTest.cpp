// The hero's look while aiming (arm, aim line, facing, arm return), his hit points against real
// enemy-weapon triggers, and his picture in a panel, on real templates and the fake clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/enemies/EnemyShootsManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hero/CharacterAnimations.h"
#include "level/hero/CharacterRenderer.h"
#include "level/hero/CharacterRendererScaler.h"
#include "level/hero/DirectionAimer.h"
#include "level/hero/LookAtAimer.h"
#include "level/hero/RotateToAimDirection.h"
#include "level/hero/StandardHero.h"
#include "tests/support/LevelWorld.h"

namespace {

// The angle a reads as, the shorter way from b.
float AngleGap(float a, float b) {
    // Lies between 0 and 180, so the two ways of writing an angle compare as equal: 350 and -10
    // have a gap of 0.
    return std::fabs(Mathf::DeltaAngle(a, b));
}

class HeroLooksTest : public ::testing::Test {
protected:
    HeroLooksTest() { world.MakeCamera(8); }

    // A body (scaled as given) holding an arm that a LookAtAimer on the body turns.
    LookAtAimer* Aimer(Vector3 bodyScale, float armRest = 0, bool animate = false,
                       float delay = 0) {
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetLocalScale(bodyScale);
        GameObject* arm = GameObject::Create("Arm", body->transform());
        arm->transform()->SetLocalEulerAngles({0, 0, armRest});
        // Adding a component to an active object wakes it at once. The body is switched off so
        // that the aimer wakes with its arm and settings in place, since it takes the arm's angle
        // at that moment as its rest.
        body->SetActive(false);
        auto* aimer = body->AddComponent<LookAtAimer>();
        aimer->rotateTransform = arm->transform();
        aimer->animate = animate;
        aimer->animDelay = delay;
        body->SetActive(true);
        return aimer;
    }
    static float ArmLocal(LookAtAimer* aimer) {
        return aimer->rotateTransform->localEulerAngles().z;
    }

    LevelWorld world;
};

// The aim's length does not matter, as (0, 3) shows. On a mirrored body the arm's x axis runs
// backwards, so the expected world angle is the aim's less 180: up-left is 135, which becomes -45.
TEST_F(HeroLooksTest, TheArmTurnsToTheAimMirroredOrNot) {
    struct Case {
        const char* name;
        Vector3 aim;
        float partScaleX;
        float worldAngle;
    };
    const Case cases[] = {
        {"right", {1, 0, 0}, 1, 0},
        {"up", {0, 3, 0}, 1, 90},
        {"up-left", {-2, 2, 0}, 1, 135},
        {"down-right", {1, -1, 0}, 1, -45},
        {"mirrored, straight right", {1, 0, 0}, -1, -180},
        {"mirrored, up-left", {-1, 1, 0}, -1, -45},
        {"mirrored, up", {0, 1, 0}, -1, -90},
    };
    for (const Case& c : cases) {
        LookAtAimer* aimer = Aimer({c.partScaleX, 1, 1});
        // Every case begins with an aim to the right, so the angle checked is the work of the
        // update and not of the beginning.
        aimer->OnAimBegin({1, 0, 0});
        aimer->OnAimUpdate(c.aim);
        EXPECT_LT(AngleGap(aimer->rotateTransform->eulerAngles().z, c.worldAngle), 0.01f)
            << c.name << ": " << aimer->rotateTransform->eulerAngles().z;
        Object::DestroyImmediate(aimer->gameObject());
    }
}

TEST_F(HeroLooksTest, WithoutAnimationTheArmIsBackAtOnce) {
    LookAtAimer* aimer = Aimer({1, 1, 1}, 20);
    // The rest angle was taken from the arm when the body was switched on, not set by the test.
    EXPECT_FLOAT_EQ(aimer->defaultRotation, 20);
    aimer->OnAimBegin({0, 1, 0});
    aimer->OnAimEnd({0, 1, 0});
    // No step runs after the end of the aim, so the arm must be back within that very call.
    EXPECT_FLOAT_EQ(ArmLocal(aimer), 20);
}

TEST_F(HeroLooksTest, TheArmReturnsSmoothlyAfterItsDelayAndEndsExactlyAtRest) {
    // 0.02 s a frame: 7.2 degrees a frame at 360 degrees a second.
    LookAtAimer* aimer = Aimer({1, 1, 1}, 10, true, 0.1f);
    aimer->OnAimBegin({0, 1, 0});
    EXPECT_FLOAT_EQ(ArmLocal(aimer), 90);
    aimer->OnAimEnd({0, 1, 0});
    // Four frames are 0.08 seconds, still inside the delay of 0.1.
    world.t.Step(4);
    EXPECT_FLOAT_EQ(ArmLocal(aimer), 90) << "still waiting";
    world.t.Step(2);
    // Of these two frames one finishes the delay and one turns the arm, from 90 to 82.8.
    float moving = ArmLocal(aimer);
    EXPECT_LT(moving, 90);
    EXPECT_NEAR(90 - moving, 7.2f, 0.01f) << "one frame's turn";
    world.t.Step();
    EXPECT_NEAR(moving - ArmLocal(aimer), 7.2f, 0.01f);
    // The 80 degrees back to rest take about 12 frames at 7.2 each, and half a second has 25. The
    // exact comparison then shows that the last turn lands on the rest angle and neither
    // overshoots nor stops just short.
    world.t.StepSeconds(0.5);
    EXPECT_EQ(ArmLocal(aimer), 10.0f) << "exactly at rest";
}

TEST_F(HeroLooksTest, TheReturnTakesTheShorterWayRound) {
    LookAtAimer* aimer = Aimer({1, 1, 1}, 170, true, 0);
    aimer->OnAimBegin({0, -1, 0});  // -90: 100 degrees from rest the short way, through 180
    aimer->OnAimEnd({0, -1, 0});
    world.t.Step(2);
    float after = ArmLocal(aimer);
    EXPECT_GT(AngleGap(after, 170), 0);
    EXPECT_LT(AngleGap(after, 170), 100) << "closer to rest";
    // Two turns of 7.2 lead from -90 to -104.4, and the tolerance allows one frame more or less
    // for the start. The long way round would be near -75.6, about 29 degrees off, and would fail.
    EXPECT_LT(AngleGap(after, -90 - 7.2f * 2), 7.3f) << after;
    world.t.StepSeconds(0.5);
    EXPECT_LT(AngleGap(ArmLocal(aimer), 170), 1e-4f);
}

TEST_F(HeroLooksTest, ANewAimDuringTheReturnFollowsAtOnce) {
    LookAtAimer* aimer = Aimer({1, 1, 1}, 0, true, 0);
    aimer->OnAimBegin({0, 1, 0});
    aimer->OnAimEnd({0, 1, 0});
    // Stops the return part of the way, and the two assertions make sure of that; otherwise the
    // new aim would have nothing to interrupt.
    world.t.Step(3);
    ASSERT_LT(ArmLocal(aimer), 90);
    ASSERT_GT(ArmLocal(aimer), 0);
    aimer->OnAimBegin({-1, 1, 0});
    EXPECT_FLOAT_EQ(ArmLocal(aimer), 135);
    // A return that was still running would have pulled the arm from 135 towards 0 during this
    // half second.
    world.t.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ArmLocal(aimer), 135) << "the return was stopped";
}

TEST_F(HeroLooksTest, TheAimLineRunsFromItsStartAlongTheAimWhileAiming) {
    GameObject* go = GameObject::Create("Line");
    go->transform()->SetPosition({1, 2, 0});
    auto* line = go->AddComponent<LineRenderer>();
    auto* aimer = go->AddComponent<DirectionAimer>();
    aimer->lineLength = 3;
    // Neither reference was set by the test: the aimer fills in the line and the transform of its
    // own object.
    EXPECT_EQ(aimer->lineRenderer.get(), line) << "its own line";
    EXPECT_EQ(aimer->aimTransform.get(), go->transform()) << "from the line's own place";
    EXPECT_FALSE(line->enabled()) << "hidden until an aim";

    aimer->OnAimBegin({0.6f, 0.8f, 0});
    EXPECT_TRUE(line->enabled());
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
    // The start plus length times direction: 1 + 3 × 0.6 = 2.8 and 2 + 3 × 0.8 = 4.4.
    EXPECT_NEAR(line->GetPosition(1).x, 2.8f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).y, 4.4f, 1e-5f);

    // The object moves in the middle of the aim, so the update has to place both ends again and
    // not just the far one.
    go->transform()->SetPosition({0, 0, 0});
    aimer->OnAimUpdate({-1, 0, 0});
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{-3, 0, 0}));
    aimer->OnAimEnd({-1, 0, 0});
    EXPECT_FALSE(line->enabled());
}

TEST_F(HeroLooksTest, TheHeroFacesTheAimAndKeepsFacingItAfterTheAim) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* body = GameObject::Create("Body", hero->transform());
    // Uneven y and z scales, so a flip that rebuilt the scale from ones would show. Facing may
    // change nothing but the sign of x.
    body->transform()->SetLocalScale({1, 1.5f, 2});
    auto* facing = hero->AddComponent<RotateToAimDirection>();
    facing->rotateTarget = body->transform();
    // An aim only slightly to the left flips him fully: the sign of x decides and its size does
    // not matter.
    facing->OnAimBegin({-0.2f, 1, 0});
    EXPECT_EQ(body->transform()->localScale(), (Vector3{-1, 1.5f, 2}));
    facing->OnAimEnd({1, 0, 0});
    EXPECT_EQ(body->transform()->localScale().x, -1) << "the end changes nothing";
    // With x at zero there is no side to choose, and the hero turns right even though he was
    // facing left.
    facing->OnAimUpdate({0, 1, 0});
    EXPECT_EQ(body->transform()->localScale(), (Vector3{1, 1.5f, 2})) << "straight up faces right";
}

TEST_F(HeroLooksTest, TheArmReturnsOverItsTimeUnlessAimingStopsIt) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* arm = GameObject::Create("Arm", hero->transform());
    arm->transform()->SetEulerAngles({0, 0, 30});
    // Switched off while the fields are set, because the target rotation is read from the arm when
    // the component wakes; the check for 30 below depends on it.
    hero->SetActive(false);
    auto* anims = hero->AddComponent<CharacterAnimations>();
    anims->armTransform = arm->transform();
    anims->animationDelay = 0.1f;
    anims->armReturnAnimationTime = 0.2f;  // ten frames
    hero->SetActive(true);
    EXPECT_FLOAT_EQ(anims->targetRotation, 30);

    // 100 degrees from rest, so a return of ten frames moves the arm by 10 degrees a frame.
    arm->transform()->SetEulerAngles({0, 0, 130});
    anims->OnStopAiming();
    world.t.Step(4);
    EXPECT_FLOAT_EQ(arm->transform()->eulerAngles().z, 130) << "waiting";
    double start = Time::timeAsDouble();
    // Steps to the first frame in which the arm moves, so the later checks count from the return's
    // own first frame and not from a guess at when the delay ends.
    ASSERT_TRUE(world.t.StepUntil([&] { return arm->transform()->eulerAngles().z < 130; }, 1));
    // The tolerance accepts one to three frames after the four already waited.
    EXPECT_NEAR(Time::timeAsDouble() - start, 0.04, 0.021) << "moving once the delay is over";
    // A tenth of the way each frame from where the arm was when the return began.
    EXPECT_NEAR(arm->transform()->eulerAngles().z, 120, 0.01f);
    // Four more frames of 10 degrees lead from 120 to 80, the fifth tenth of the way. The five
    // after that complete the ten.
    world.t.Step(4);
    EXPECT_NEAR(arm->transform()->eulerAngles().z, 80, 0.01f) << "half way at half time";
    world.t.Step(5);
    EXPECT_FLOAT_EQ(arm->transform()->eulerAngles().z, 30) << "exactly back";

    arm->transform()->SetEulerAngles({0, 0, 130});
    anims->OnStopAiming();
    // Long enough to pass the delay and begin the return, but too short to finish it, so there is
    // a movement for the new aim to stop.
    world.t.Step(8);
    float stopped = arm->transform()->eulerAngles().z;
    ASSERT_LT(stopped, 130);
    anims->OnAiming();
    world.t.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(arm->transform()->eulerAngles().z, stopped) << "aiming again stops it";
}

// The hit-point hero template played with the finger: the arm follows, the line shows from the
// muzzle, the body flips to the left and the arm goes back after the release.
TEST_F(HeroLooksTest, TheHitPointHeroAimsWithArmLineAndFacing) {
    GameObject* hero = world.Spawn("Prefabs/Heroes/StandardHero", {0, -4});
    world.t.Step();
    Transform* body = hero->transform()->Find("Body");
    Transform* arm = hero->transform()->Find("Body/Arm");
    Transform* muzzle = hero->transform()->Find("Body/Arm/ShootPoint");
    auto* line = hero->transform()->Find("AimLine")->GetComponent<LineRenderer>();
    Vector3 shoulder = hero->transform()->Find("Body/Shoulder")->position();
    EXPECT_FALSE(line->enabled());

    // Touches are placed relative to the shoulder because the aim is measured from there: an
    // offset of (3, 3) is 45 degrees.
    world.pointer.Press(Vector2{shoulder.x, shoulder.y} + Vector2{3, 3});
    EXPECT_LT(AngleGap(arm->eulerAngles().z, 45), 0.5f) << arm->eulerAngles().z;
    EXPECT_EQ(body->localScale().x, 1);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->GetPosition(0), muzzle->position());
    // The line's length comes from the template and does not depend on how far away the finger is.
    EXPECT_NEAR((line->GetPosition(1) - line->GetPosition(0)).magnitude(), 2.5f, 1e-4f);

    // The finger crosses to the other side without lifting, so the flip, the arm and the line must
    // all follow from a single update.
    world.pointer.Move(Vector2{shoulder.x, shoulder.y} + Vector2{-3, 3});
    EXPECT_EQ(body->localScale().x, -1) << "faces the aim";
    Vector3 along = line->GetPosition(1) - line->GetPosition(0);
    EXPECT_LT(along.x, 0);
    EXPECT_NEAR(along.x, -along.y, 0.05f) << "the line points up-left";
    // Mirrored, the arm still points at the aim: its own x axis runs along the aim backwards.
    Vector2 armX = arm->right();
    EXPECT_NEAR(armX.x, 0.7071f, 0.01f);
    EXPECT_NEAR(armX.y, -0.7071f, 0.01f);

    world.pointer.Release(Vector2{shoulder.x, shoulder.y} + Vector2{-3, 3});
    EXPECT_FALSE(line->enabled());
    world.t.StepSeconds(1.5);
    // Checked as a local angle, because the body is still mirrored and that would change how the
    // arm's world angle reads.
    EXPECT_FLOAT_EQ(arm->localEulerAngles().z, 0) << "back at rest";
    EXPECT_EQ(body->localScale().x, -1) << "still facing where he aimed";
}

// On screen (kept as hit_point_hero.png under ZQ_SCREENSHOT_DIR): the aim line shows along the
// aim while aiming and is gone after the release.
TEST_F(HeroLooksTest, TheAimLineIsDrawnWhileAiming) {
    GameObject* hero = world.Spawn("Prefabs/Heroes/StandardHero", {-1, -4});
    world.t.Step();
    Vector3 shoulder = hero->transform()->Find("Body/Shoulder")->position();
    world.pointer.Press(Vector2{shoulder.x, shoulder.y} + Vector2{4, 3});
    auto* line = hero->transform()->Find("AimLine")->GetComponent<LineRenderer>();
    Vector3 start = line->GetPosition(0), end = line->GetPosition(1);
    // A point between the two ends, kept for both pictures so that the same spot is compared with
    // and without the line.
    Vector3 onLine = start + (end - start) * 0.25f;
    Camera* camera = Camera::main();
    // The parameter named world hides the fixture's world inside this lambda. Image rows run from
    // the top while screen y runs from the bottom, hence the flipped row.
    auto pixel = [&](const FrameImage& frame, Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y));
    };
    // The request goes in before the step, because that step draws the frame to be kept.
    world.render->CaptureNextFrame();
    world.t.Step();
    const FrameImage& aiming = world.render->lastCapture();
    if (const char* dir = std::getenv("ZQ_SCREENSHOT_DIR"))
        aiming.SavePng(std::string(dir) + "/hit_point_hero.png");
    Color32 shown = pixel(aiming, onLine);
    EXPECT_GT(shown.r, 150) << "a light line over the blue background";

    world.pointer.Release(Vector2{shoulder.x, shoulder.y} + Vector2{4, 3});
    world.render->CaptureNextFrame();
    world.t.Step();
    // The two bounds, above 150 and below 100, lie well apart, so a half-faded line would not
    // count as gone.
    Color32 gone = pixel(world.render->lastCapture(), onLine);
    EXPECT_LT(gone.r, 100) << "no line after the release";
}

// Puts the hit-point hero into the world with a manager for enemy shooters and counts his deaths,
// so each test starts with a full hero and no deaths.
class HitPointsTest : public HeroLooksTest {
protected:
    HitPointsTest() {
        GameActions::OnPlayerDie.Register(onDie);
        // The manager has to exist before the hero does, because he enters himself there as the
        // target when he starts. The step after the spawn gives him time for it.
        shooters = GameObject::Create("EnemyShootsManager")->AddComponent<EnemyShootsManager>();
        hero = world.Spawn("Prefabs/Heroes/StandardHero", {0, -4});
        world.t.Step();
        standard = hero->GetComponent<StandardHero>();
        skeleton = hero->GetComponent<SkeletonAnimation>();
        number = hero->transform()->Find("HitPoints/Plate/Number")->GetComponent<Text>();
    }
    // The delegate captures the fixture, so it must leave the static hub before the fixture is
    // destroyed.
    ~HitPointsTest() override { GameActions::OnPlayerDie.Unregister(onDie); }

    // An enemy projectile on the "EnemyWeapon" layer flying into the hero's middle, as the
    // enemy shooters fire them.
    void Shoot(const std::string& layer = "EnemyWeapon") {
        GameObject* shot = GameObject::Create("EnemyBullet");
        shot->SetLayer(LayerMask::NameToLayer(layer));
        // The shot starts 1.5 to the left and covers 30 × 0.02 = 0.6 a step. Four steps take it
        // 2.4 along, through the hero's middle, with no gravity to bend its path.
        shot->transform()->SetPosition(standard->myCenter->position() + Vector3{-1.5f, 0, 0});
        auto* body = shot->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        shot->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        body->SetVelocity({30, 0});
        world.t.Step(4);
        // Removed after its pass so that one call is at most one hit, and the extra step lets the
        // removal take effect before the next shot is made.
        Object::Destroy(shot);
        world.t.Step();
    }
    std::string Animation() const { return skeleton->GetCurrent(0)->animationName(); }
    SilentAudioBackend& Audio() {
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }

    int deaths = 0;
    // A member, so that the same delegate can be both registered and unregistered.
    Delegate<> onDie{[this] { ++deaths; }};
    EnemyShootsManager* shooters = nullptr;
    GameObject* hero = nullptr;
    StandardHero* standard = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    Text* number = nullptr;
};

TEST_F(HitPointsTest, TheHeroBecomesTheEnemyShootersTarget) {
    EXPECT_EQ(standard->actualHp, 3);
    EXPECT_EQ(number->text(), "3");
    // Shooters aim at the child in his middle, while the collider they are given is the one on his
    // root.
    EXPECT_EQ(shooters->shootTarget.get(), hero->transform()->Find("Center"));
    EXPECT_EQ(shooters->targetCollider.get(), hero->GetComponent<BoxCollider2D>());
    EXPECT_EQ(standard->myCollider.get(), hero->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(standard->playerAnimations);
}

TEST_F(HitPointsTest, ThreeEnemyHitsShowTwoOneZeroThenTheHeroDiesOnce) {
    // Clears what was played during the set-up, so that a death sound found later comes from these
    // hits.
    Audio().ClearPlayed();
    Shoot();
    EXPECT_EQ(number->text(), "2");
    EXPECT_EQ(Animation(), "hit");
    Shoot();
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(Animation(), "hit");
    EXPECT_EQ(deaths, 0);
    Shoot();
    EXPECT_EQ(number->text(), "0");
    // The last hit plays the death in place of the hit animation, and the death is reported within
    // the same call.
    EXPECT_EQ(Animation(), "die");
    EXPECT_EQ(deaths, 1);
    bool deathSound = false;
    // Looks for part of the clip's name, so it does not matter how the name of the clip that was
    // played ends.
    for (const PlayedSound& s : Audio().played())
        deathSound = deathSound || s.clip.find("death_standard_") != std::string::npos;
    EXPECT_TRUE(deathSound);

    // Tries both ways to hurt him, a projectile and a direct call. The points must stay at 0 and
    // not go below, and the death must not be reported again.
    Shoot();
    standard->DoDmg(1);
    EXPECT_EQ(number->text(), "0") << "a dead hero takes no more hits";
    EXPECT_EQ(standard->actualHp, 0);
    EXPECT_EQ(deaths, 1);
    // Gives the animation a second to run, after which the hero must not have gone back to another
    // one.
    world.t.StepSeconds(1);
    EXPECT_EQ(Animation(), "die");
}

// The same shot on the same path as before with just the layer changed, so the layer alone decides
// whether it hurts.
TEST_F(HitPointsTest, OnlyEnemyWeaponsHurt) {
    Shoot("Bullet");
    Shoot("Enemy");
    EXPECT_EQ(standard->actualHp, 3);
    EXPECT_EQ(number->text(), "3");
}

// The hero in a panel, drawn by its own camera into a RawImage.
class HeroPictureTest : public HeroLooksTest {
protected:
    // A canvas scaled by factor holding the picture; the hero and its camera far away.
    CharacterRenderer* Picture(float scaleFactor, const std::string& awakeAnimation) {
        GameObject* panel = GameObject::Create("Panel");
        panel->AddComponent<RectTransform>();
        panel->AddComponent<Canvas>()->SetScaleFactor(scaleFactor);
        GameObject* stage = GameObject::Create("Stage", panel->transform());
        // Moves the hero and his camera far below the panel, so the main camera does not see him
        // as well.
        stage->transform()->SetLocalPosition({0, -5000, 0});
        camera = GameObject::Create("Camera", stage->transform())->AddComponent<Camera>();
        camera->SetOrthographicSize(2);
        hero = world.Spawn("Prefabs/Heroes/CaveManPicture");
        hero->transform()->SetParent(stage->transform(), false);
        restarted = GameObject::Create("Sparkles", stage->transform());
        // Switched off before the counter is added, so the counter has seen no enabling yet and
        // starts at zero.
        restarted->SetActive(false);
        counter = restarted->AddComponent<EnableCounter>();

        GameObject* picture = GameObject::Create("Picture", panel->transform());
        auto* rt = picture->AddComponent<RectTransform>();
        rt->SetSizeDelta({300, 300});
        // Kept off until the camera, the animator and the lists are set, because the renderer
        // begins its work when it is switched on.
        picture->SetActive(false);
        picture->AddComponent<RawImage>()->SetCamera(camera);
        auto* renderer = picture->AddComponent<CharacterRenderer>();
        renderer->camera = camera;
        renderer->CharacterAnimator = hero->GetComponent<Animator>();
        renderer->AwakeAnimationName = awakeAnimation;
        // The null entry is there on purpose: the renderer has to pass over a gap in the list
        // while it restarts the others.
        renderer->refreshObjects = {restarted, nullptr};
        picture->SetActive(true);
        return renderer;
    }
    struct EnableCounter : public MonoBehaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };

    Camera* camera = nullptr;
    GameObject* hero = nullptr;
    GameObject* restarted = nullptr;
    EnableCounter* counter = nullptr;
};

TEST_F(HeroPictureTest, ThePictureCameraGrowsWithTheCanvasStartsItsAnimationAndRestartsObjects) {
    Picture(0.5f, "Fall");
    // Still the camera's own 2 right after switching on. The size changes in the first frame, to 2
    // × 0.5 = 1.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2) << "set at the first frame";
    EXPECT_EQ(counter->enables, 0);
    world.t.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1) << "times the canvas's scale factor";
    EXPECT_EQ(hero->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name, "Fall");
    EXPECT_TRUE(restarted->activeSelf());
    // The object was off to begin with, so switching it off and on adds a single enabling.
    EXPECT_EQ(counter->enables, 1) << "switched off and on again";
    EXPECT_TRUE(camera->rendersToImage());
    // The picture's camera must not take the place of the main one made by the fixture.
    EXPECT_NE(Camera::main(), camera);
}

TEST_F(HeroPictureTest, WithoutAStartAnimationTheHeroKeepsItsDefaultState) {
    CharacterRenderer* renderer = Picture(1, "");
    world.t.Step();
    auto* animator = hero->GetComponent<Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    // A scale factor of 1 leaves the size as it was, so the camera's 2 is multiplied and not
    // replaced.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2);
    // An animation can also be asked for later, after the picture has started without one.
    renderer->AnimateCharacter("Fall");
    world.t.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Fall");
}

// The expected scale is the reference's height-to-width ratio over the screen's, times 1.3 on
// taller screens and 0.9 otherwise, held between 0.9 and 1.3. A 1080 by 2340 screen gives 1920 /
// 2340 = 0.8205, times 1.3 = 1.067. The tablet gives 2.37 × 0.9 = 2.13, cut to 1.3, and 600 by
// 2400 gives 0.578, raised to 0.9.
TEST_F(HeroLooksTest, ThePanelPictureScalesToTheScreenShape) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {"tall phone", 1080, 2340, 0.8205f * 1.3f}, {"short phone", 1080, 1620, 1.185f * 0.9f},
        {"the reference itself", 1080, 1920, 0.9f}, {"wide tablet, clamped", 2048, 1536, 1.3f},
        {"very tall, clamped", 600, 2400, 0.9f},
    };
    for (const Case& c : cases) {
        // Set before the canvas is made, so the canvas and the scaler see this screen from their
        // first frame.
        Screen::SetResolution(c.width, c.height);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        GameObject* picture = GameObject::Create("Picture", canvas->transform());
        picture->AddComponent<RectTransform>();
        picture->AddComponent<CharacterRendererScaler>();
        world.t.Step();
        Vector3 s = picture->transform()->localScale();
        EXPECT_NEAR(s.x, c.scale, 0.002f) << c.name;
        EXPECT_EQ(s.y, s.x) << c.name;
        // The scaler writes zero to z: the picture is flat, so checks on depth must not expect the
        // x scale there.
        EXPECT_EQ(s.z, 0) << c.name;
        Object::DestroyImmediate(canvas);
    }
    // The resolution is shared static state; this leaves it at 540 by 960 and not at the last
    // case's 600 by 2400.
    Screen::SetResolution(540, 960);
}

}  // namespace
