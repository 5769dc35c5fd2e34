// Water jets turning shots, on a straight jet (no gravity on its drops) pointing along +x:
// with speed 6 and life 1.2 its stretch k runs from x = 0.6 (k − 1) to 0.6 k.
#include <gtest/gtest.h>

#include <string>

#include "content/props/Sprinkler.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "tests/content/ContentTestWorld.h"

namespace {

struct JetSettings {
    bool startDisabled = false;
    bool useTurnOnOff = false;
    float enabledTime = 2;
    float disabledTime = 1;
};

class SprinklerTest : public ContentTestWorld {
protected:
    Sprinkler* Jet(JetSettings s = {}) {
        GameObject* root = GameObject::Create("Jet");
        root->SetActive(false);
        GameObject* water = GameObject::Create("Water");
        water->transform()->SetParent(root->transform());
        water->transform()->SetEulerAngles({0, 0, -90});
        auto* particles = water->AddComponent<ParticleSystem>();
        GameObject* spray = GameObject::Create("Spray");
        spray->transform()->SetParent(water->transform());
        spray->AddComponent<ParticleSystem>();
        auto* jet = root->AddComponent<Sprinkler>();
        jet->particles = particles;
        jet->waterSpeed = 6;
        jet->lifeTime = 1.2f;
        jet->collisionRadius = 0.2f;
        jet->bulletMask = LayerMask::GetMask({"Bullet"});
        jet->startDisabled = s.startDisabled;
        jet->useTurnOnOff = s.useTurnOnOff;
        jet->enabledTime = s.enabledTime;
        jet->disabledTime = s.disabledTime;
        root->SetActive(true);
        return jet;
    }
    // A bullet above the middle of stretch k, falling into the water.
    Rigidbody2D* BulletOver(int k, float speed = 5) {
        GameObject* go = GameObject::Create("Bullet");
        go->SetLayer(LayerMask::NameToLayer("Bullet"));
        go->transform()->SetPosition({0.6f * static_cast<float>(k) - 0.3f, 0.2f});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.08f);
        body->SetVelocity({0, -speed});
        return body;
    }
    // One step with a fresh bullet over stretch k: true when the water turned it.
    bool Turns(int k) {
        Rigidbody2D* bullet = BulletOver(k);
        Steps(1);
        bool turned = bullet->velocity().y > 0;
        Object::DestroyImmediate(bullet->gameObject());
        return turned;
    }
};

struct StretchCase {
    int stretch;
    bool turns;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << "stretch " << c.stretch;
}

class SwitchedOffJetTest : public SprinklerTest,
                           public ::testing::WithParamInterface<StretchCase> {};

// Switched off 0.35 s ago: water that left before the switch is still in the air beyond the
// first 0.35 s of the arc.
TEST_P(SwitchedOffJetTest, KeepsTurningShotsOnlyWhereItsWaterStillFlies) {
    Sprinkler* jet = Jet();
    jet->isEnabled = false;
    jet->togglePoints = {0.35f};
    EXPECT_EQ(Turns(GetParam().stretch), GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(Stretches, SwitchedOffJetTest,
                         ::testing::Values(StretchCase{1, false}, StretchCase{2, false},
                                           StretchCase{3, false}, StretchCase{4, true},
                                           StretchCase{8, true}, StretchCase{12, true}),
                         [](const auto& info) {
                             return "Stretch" + std::to_string(info.param.stretch);
                         });

TEST_F(SprinklerTest, SamplesItsArcOnceAndItsFrontLeavesTheNozzleAtTheStart) {
    Sprinkler* jet = Jet();
    EXPECT_FLOAT_EQ(jet->timeStep, 0.1f);
    EXPECT_NEAR(jet->scanPoints[12].x, 7.2f, 1e-4f);
    EXPECT_NEAR(jet->scanPoints[12].y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(jet->particles->main.startSpeed, 6);
    EXPECT_FLOAT_EQ(jet->particles->main.startLifetime, 1.2f);
    ASSERT_EQ(jet->togglePoints.size(), 1u);
    EXPECT_FALSE(Turns(1));  // the front has not left yet
    Steps(60);               // the stream reaches its full length after its life time
    EXPECT_TRUE(Turns(12));
    EXPECT_TRUE(jet->togglePoints.empty());
}

TEST_F(SprinklerTest, AHeadOnBulletLeavesTheWaterAtItsSpeed) {
    // The stretches are 0.6 long: a normal as long as the stretch would keep only 28% of the
    // speed, and the bullet would sink into the water step after step.
    Sprinkler* jet = Jet();
    Steps(70);
    jet->togglePoints.clear();
    Rigidbody2D* bullet = BulletOver(5, 6);
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        EXPECT_NEAR(bullet->velocity().magnitude(), 6, 1e-3f);
    }
    EXPECT_GT(bullet->position().y, 2);
}

TEST_F(SprinklerTest, OfTwoBulletsInTheWaterOnlyTheNearestTheNozzleTurnsInAStep) {
    Sprinkler* jet = Jet();
    Steps(70);
    jet->togglePoints.clear();
    Rigidbody2D* far = BulletOver(9);
    Rigidbody2D* near = BulletOver(2);
    Steps(1);
    EXPECT_GT(near->velocity().y, 0);
    EXPECT_LT(far->velocity().y, 0);
    Steps(1);
    EXPECT_GT(far->velocity().y, 0);
}

TEST_F(SprinklerTest, AJetThatStartsDisabledTurnsNothingUntilSwitchedOn) {
    Sprinkler* jet = Jet({.startDisabled = true});
    EXPECT_FALSE(jet->isEnabled);
    EXPECT_FALSE(jet->particles->emission.enabled);
    EXPECT_FALSE(jet->detailParticles->emission.enabled);
    EXPECT_TRUE(jet->togglePoints.empty());
    EXPECT_FALSE(Turns(1));
    EXPECT_FALSE(Turns(6));
    jet->ToggleSprinkler();
    EXPECT_TRUE(jet->particles->emission.enabled);
    Steps(14);  // the front is 0.28 s out: stretches 1 and 2
    EXPECT_TRUE(Turns(2));
    EXPECT_FALSE(Turns(4));
}

TEST_F(SprinklerTest, SwitchingToItsOwnStateRecordsNoSwitch) {
    Sprinkler* jet = Jet();
    Steps(70);
    jet->SetEnabledState(true);
    EXPECT_TRUE(jet->togglePoints.empty());
    EXPECT_TRUE(Turns(3));
}

TEST_F(SprinklerTest, AColliderWithoutABodyInTheWaterTurnsNothingAndHidesNoBullet) {
    Sprinkler* jet = Jet();
    Steps(70);
    GameObject* post = GameObject::Create("Post");
    post->SetLayer(LayerMask::NameToLayer("Bullet"));
    post->transform()->SetPosition({0.9f, 0});
    post->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    EXPECT_TRUE(Turns(2));
    EXPECT_EQ(jet->togglePoints.size(), 0u);
}

TEST_F(SprinklerTest, OnAnOffTimerTheNozzleIsOnTwoSecondsAndOffOne) {
    Sprinkler* jet = Jet({.useTurnOnOff = true, .enabledTime = 2, .disabledTime = 1});
    std::vector<double> switches;
    bool last = jet->isEnabled;
    while (t.clock().Now() < 6.5) {
        Steps(1);
        if (jet->isEnabled != last) switches.push_back(t.clock().Now());
        last = jet->isEnabled;
    }
    // Each period may end up to a frame late: the timer restarts at the frame it ran out.
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_NEAR(switches[0], 2, 0.03);
    const double periods[] = {1, 2, 1};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(switches[i + 1] - switches[i], periods[i], 0.03) << i;
}

TEST_F(SprinklerTest, ANewLifeTimeAgesSwitchesOutSoonerButKeepsTheArc) {
    Sprinkler* jet = Jet();
    const auto arc = jet->scanPoints;
    jet->SetLifeTime(0.6f);
    EXPECT_FLOAT_EQ(jet->timeStep, 0.05f);
    EXPECT_EQ(jet->scanPoints, arc);
    Steps(29);
    EXPECT_EQ(jet->togglePoints.size(), 1u);
    Steps(2);
    EXPECT_TRUE(jet->togglePoints.empty());
}

}  // namespace
