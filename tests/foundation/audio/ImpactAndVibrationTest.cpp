/*
 * Tests two kinds of feedback: sounds for physical impacts and haptic pulses. For impacts, a crate
 * is sent into a wall, its sender judges speed and layer, and a shared receiver plays a clip from
 * its pool and then refuses requests for a while. The silent backend's list shows what sounded.
 * Haptic calls are checked through the service's recorded pulses and depend on the player's
 * vibration option.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/audio/HitAudioReciever.h"
#include "foundation/audio/HitAudioSender.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/UserPreferences.h"
#include "platform/haptics/HapticsService.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/GameTestEngine.h"

namespace {

constexpr int kWallLayer = 8;
constexpr int kOtherLayer = 9;

// Notes the impact speed the sender saw, to show the hit really happened at that speed.
class ImpactProbe : public MonoBehaviour {
public:
    // A magnitude is never negative, so -1 means that no collision has happened yet.
    float speed = -1;
    void OnCollisionEnter2D(const Collision2D& c) override {
        speed = c.relativeVelocity().magnitude();
    }
};

class ImpactSoundTest : public ::testing::Test {
protected:
    // The options come from a static function because the engine is constructed before the rest of
    // the fixture exists.
    ImpactSoundTest() : t(Options()) {
        TypeRegistry::Instance().Register<ImpactProbe>("Tests.ImpactProbe");
        world = t.engine().AddModule(std::make_unique<PhysicsWorld2D>(t.engine()));
        // Without gravity a crate keeps its starting speed up to the wall, which allows an exact
        // comparison of the impact speed.
        world->SetGravity({0, 0});

        GameObject* level = GameObject::Create("HitSounds");
        level->AddComponent<AudioSource>();
        reciever = level->AddComponent<HitAudioReciever>();
        reciever->audioPool = {Clip("thud"), Clip("bonk")};
        reciever->playDelay = 0.5f;
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.02;  // one physics step a frame
        return o;
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return AudioClip::FromMemory(audio_test::Wav(1000, 1, 16, 100), name);
    }
    SilentAudioBackend& Backend() {
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }

    // A crate sliding at speed into a wall on the given layer; the wall sits 1 unit away.
    ImpactProbe* Throw(float speed, int wallLayer, float y) {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(wallLayer);
        // The wall's near face is at 1.5 - 0.5 = 1 and the crate's front face at 0.5, so the crate
        // travels half a unit: 0.05 seconds at speed 10.
        wall->transform()->SetPosition({1.5f, y});
        wall->AddComponent<BoxCollider2D>()->SetSize({1, 1});

        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({0, y});
        auto* body = crate->AddComponent<Rigidbody2D>();
        crate->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        auto* sender = crate->AddComponent<HitAudioSender>();
        // The sender reacts to this layer alone, whichever layer the wall was given.
        sender->layerIDs = {kWallLayer};
        body->SetVelocity({speed, 0});
        return crate->AddComponent<ImpactProbe>();
    }

    GameTestEngine t;
    PhysicsWorld2D* world = nullptr;
    HitAudioReciever* reciever = nullptr;
};

TEST_F(ImpactSoundTest, OnlyHardHitsOnListedLayersSound) {
    struct Case {
        float speed;
        int layer;
        bool sounds;
    };
    float y = 0;
    // The limit is exclusive: 6 is still silent and 6.01 sounds. The third case is fast but on an
    // unlisted layer, the fourth on the right layer but slow.
    for (Case c : {Case{6.0f, kWallLayer, false}, Case{6.01f, kWallLayer, true},
                   Case{12, kOtherLayer, false}, Case{3, kWallLayer, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " layer " << c.layer);
        Backend().ClearPlayed();
        // Crates and walls of earlier cases stay in the world, so each case gets its own height:
        // 10, 20, 30, 40.
        ImpactProbe* probe = Throw(c.speed, c.layer, y += 10);
        // Long enough for the slowest crate, which needs about 0.17 seconds, and for the
        // receiver's 0.5 second wait. A later silent case is thus silent because of its own speed
        // or layer.
        t.StepSeconds(1);
        // Proves that the hit took place, so that silence cannot come from a crate that missed.
        EXPECT_EQ(probe->speed, c.speed);
        EXPECT_EQ(Backend().played().size(), c.sounds ? 1u : 0u);
        if (c.sounds) {
            const std::string& clip = Backend().played()[0].clip;
            EXPECT_TRUE(clip == "thud" || clip == "bonk") << clip;
        }
    }
}

TEST_F(ImpactSoundTest, ASecondHitWithinThePlayDelayIsDropped) {
    t.Step();
    Throw(10, kWallLayer, 0);
    // The hit comes at about 0.05 seconds and the wait lasts until about 0.55, so at 0.3 the
    // receiver is still closed.
    t.StepSeconds(0.3);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_FALSE(reciever->canPlaySound);

    reciever->TryPlaySound();
    EXPECT_EQ(Backend().played().size(), 1u) << "dropped during the wait";
    // Now at 0.8 seconds, past the end of the wait.
    t.StepSeconds(0.5);
    EXPECT_TRUE(reciever->canPlaySound);
    reciever->TryPlaySound();
    // Two and not three: the request made during the wait was dropped, not kept for later.
    EXPECT_EQ(Backend().played().size(), 2u);
}

TEST_F(ImpactSoundTest, AnEmptyClipPoolStaysQuiet) {
    t.Step();
    reciever->audioPool.clear();
    reciever->TryPlaySound();
    EXPECT_TRUE(Backend().played().empty());
    // A request that played nothing must not start the wait.
    EXPECT_TRUE(reciever->canPlaySound);
}

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before the instance is fetched, so the flag is set on the preferences the test
        // will use.
        SingletonRegistry::ResetAllForTests();
        UserPreferences::instance()->initialized = true;
    }
    GameTestEngine t;
};

TEST_F(VibrationTest, PulsesOnlyWhileTheOptionIsOn) {
    UserPreferences::instance()->playerData.vibration = true;
    VibrationController::Haptic(HapticKind::MediumImpact);
    VibrationController::Haptic(HapticKind::Failure);
    VibrationController::Vibrate();
    // Asserted, since the lines below index the list. The exact count relies on the list being
    // empty when the test starts.
    ASSERT_EQ(HapticsService::Pulses().size(), 3u);
    EXPECT_EQ(HapticsService::Pulses()[0].kind, HapticsService::Feedback::MediumImpact);
    EXPECT_EQ(HapticsService::Pulses()[1].kind, HapticsService::Feedback::Failure);
    EXPECT_TRUE(HapticsService::Pulses()[2].plainVibration);

    UserPreferences::instance()->playerData.vibration = false;
    VibrationController::Haptic(HapticKind::HeavyImpact);
    VibrationController::Vibrate();
    // The option is looked at on each call, so switching it off silences both kinds of pulse at
    // once.
    EXPECT_EQ(HapticsService::Pulses().size(), 3u);
}

}  // namespace
