// The hero's trampoline and the plain bouncy pad, with the thrown hero's real ragdoll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/props/TrampolineBehaviour.h"
#include "content/props/TrampolineTovrin.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hero/CharacterThrower.h"
#include "tests/content/props/PropsTestWorld.h"

namespace {

// One width asked of the pad and the width it should end up with.
struct WidthCase {
    float asked;
    float width;
};

// GoogleTest finds this by its argument's type and prints the asked width in failure messages
// instead of the raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.asked;
}

class TrampolineWidthTest : public PropsTestWorld,
                            public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TrampolineWidthTest, IsClampedIntoItsAllowedWidthsWithItsPicturesAndBox) {
    // GetParam is static, so the lambda can read the case without capturing anything.
    auto* pad = Staged<TrampolineBehaviour>(
        "Prefabs/Props/Trampoline", {0, 0},
        [](TrampolineBehaviour& t) { t.trampolineSize = GetParam().asked; });
    Steps(1);
    const float w = GetParam().width;
    EXPECT_FLOAT_EQ(pad->trampolineSize, w);
    EXPECT_FLOAT_EQ(pad->bouncyCollider->size().x, w);
    EXPECT_FLOAT_EQ(pad->bouncyCollider->size().y, 0.3f);
    EXPECT_FLOAT_EQ(pad->frameSpriteRenderer->size().x, w);
    // The parts follow the clamped width, not the asked one: 9 becomes 7, which gives a box and
    // frame of 7, a top of 7.1 and springs of 6.8. The heights are the same in all cases.
    EXPECT_FLOAT_EQ(pad->topSpriteRenderer->size().x, w + 0.1f);
    EXPECT_FLOAT_EQ(pad->springSpriteRenderer->size().x, w - 0.2f);
    EXPECT_FLOAT_EQ(pad->topSpriteRenderer->size().y, 0.16f);
}

INSTANTIATE_TEST_SUITE_P(Widths, TrampolineWidthTest,
                         ::testing::Values(WidthCase{1.2f, 2}, WidthCase{9, 7}, WidthCase{4, 4}),
                         [](const auto& info) {
                             // A test name may not hold a decimal point, so the width is
                             // multiplied by ten: 1.2 becomes "Asked12" and 4 becomes "Asked40".
                             return "Asked" +
                                    std::to_string(static_cast<int>(info.param.asked * 10));
                         });

// Drops limp heroes and loose bodies on a pad and judges the outcome by three things: the number
// of throw events, the sounds played and the speed of the bodies afterwards.
class TrampolineTest : public PropsTestWorld {
protected:
    TrampolineTest() {
        MainCamera();
        // The event belongs to the class and not to one hero, so throws counts the throws of all
        // heroes in the test together.
        CharacterThrower::onCharacterThrowed->Add([this] { ++throws; });
    }

    // A wide trampoline whose top is at y = 0.15, after a second of quiet real time.
    TrampolineBehaviour* Pad() {
        // 7 is the widest the pad allows. It reaches from -3.5 to 3.5, so heroes at x = -2 and x =
        // 2 both land on it.
        auto* pad =
            Staged<TrampolineBehaviour>("Prefabs/Props/Trampoline", {0, 0},
                                        [](TrampolineBehaviour& t) { t.trampolineSize = 7; });
        t.StepSeconds(1);
        return pad;
    }
    // The thrown hero gone limp, falling straight down at 10 from just above the pad.
    Ragdoll2D* FallingHero(float x, float height) {
        GameObject* hero = Spawn("Prefabs/Heroes/LuchadorHero", {x, height});
        // Has to come before Bodies: that skips bones without a body, and those would then miss
        // the falling speed.
        hero->GetComponent<CharacterThrower>()->StartRagdoll();
        auto* ragdoll = hero->GetComponent<Ragdoll2D>();
        for (Rigidbody2D* body : Bodies(*ragdoll)) body->SetVelocity({0, -10});
        return ragdoll;
    }
    static std::vector<Rigidbody2D*> Bodies(const Ragdoll2D& ragdoll) {
        std::vector<Rigidbody2D*> bodies{ragdoll.rootBone.get()};
        for (const Ref<RagdollBone>& bone : ragdoll.ragdollBones)
            if (bone && bone->Body()) bodies.push_back(bone->Body());
        return bodies;
    }
    // The speed of the whole hero: momentum summed over all parts, divided by the total mass. A
    // light limb that flails hardly changes it. Bodies always lists the root, so the sum of masses
    // is not empty.
    static Vector2 Velocity(const Ragdoll2D& ragdoll) {
        Vector2 p;
        float m = 0;
        for (Rigidbody2D* body : Bodies(ragdoll)) {
            p += body->velocity() * body->mass();
            m += body->mass();
        }
        return p * (1.0f / m);
    }
    // The lower edge of the lowest collider on any part, which shows whether the hero has touched
    // down or has left the pad entirely.
    float Lowest(const Ragdoll2D& ragdoll) {
        float y = 1e9f;
        for (Rigidbody2D* body : Bodies(ragdoll))
            for (Collider2D* c : body->attachedColliders()) y = std::min(y, c->bounds().min().y);
        return y;
    }

    int throws = 0;
};

TEST_F(TrampolineTest, AHeroFallingStraightDownIsThrownStraightUpByTheImpact) {
    TrampolineBehaviour* pad = Pad();
    Ragdoll2D* hero = FallingHero(0, 0.6f);
    // Clears what was played during the set-up, so the later counts hold only sounds of the
    // impact.
    Audio().ClearPlayed();
    ASSERT_TRUE(t.StepUntil([&] { return throws > 0; }, 0.5));
    // The throw event comes when the force is applied. The velocities show it only after one more
    // step.
    Steps(1);
    // Force r × s × mass ÷ step × bounciness for one step: the hero leaves at s × bounciness.
    const float bounciness = pad->bouncyCollider->bounciness();
    const Vector2 v = Velocity(*hero);
    EXPECT_NEAR(v.y, 10 * bounciness, 1.0f);
    EXPECT_NEAR(v.x, 0, 0.5f);
    EXPECT_GE(Played("trampoline"), 1);
    EXPECT_EQ(throws, 1);
    t.StepSeconds(0.3);
    // Looks at the lowest part and not at the average, so a hero with a limb left on the pad would
    // fail.
    EXPECT_GT(Lowest(*hero), 0.6f);
}

TEST_F(TrampolineTest, HeroContactsWithinTheBounceDelayThrowOnceButBothPlayTheHit) {
    Pad();
    // The second hero lands three steps (0.06 s) after the first.
    Ragdoll2D* first = FallingHero(-2, 0.6f);
    Ragdoll2D* second = FallingHero(2, 1.2f);
    Audio().ClearPlayed();
    ASSERT_TRUE(t.StepUntil([&] { return throws > 0; }, 0.5));
    const double thrownAt = t.clock().Now();
    // Waits just past the second landing at 0.06 s. The 0.5 is only the upper limit for the
    // waiting.
    t.StepUntil([&] { return t.clock().Now() >= thrownAt + 0.08; }, 0.5);
    EXPECT_LT(Lowest(*second), 0.25f);  // it has landed too
    EXPECT_EQ(throws, 1);
    EXPECT_GE(Played("trampoline"), 2);
    // A speed of 6 separates the two heroes: the thrown one is faster, the one that merely bounced
    // is slower.
    EXPECT_GT(Velocity(*first).y, 6);
    EXPECT_LT(Velocity(*second).y, 6);  // only the material's bounce
}

TEST_F(TrampolineTest, AnotherBodyBouncesOffTheMaterialWithoutAThrow) {
    Pad();
    Rigidbody2D* crate = Ball("DynamicPhysicalObject", {0, 0.5f}, {0, -10}, 0.25f);
    crate->SetGravityScale(1);
    Audio().ClearPlayed();
    t.StepSeconds(0.2);
    EXPECT_EQ(throws, 0);
    // Exactly one hit sound: the crate touches once and is still on its way up when the 0.2 s end.
    EXPECT_EQ(Played("trampoline"), 1);
    EXPECT_GT(crate->velocity().y, 5);
}

TEST_F(TrampolineTest, APadSquashesForAMomentUnderAFastBodyAndStaysSquashedUnderASlowOne) {
    auto* pad = Staged<TrampolineTovrin>("Prefabs/Props/TrampolinePad", {0, 0}, nullptr);
    EXPECT_EQ(pad->detectionCollider.get(), pad->GetComponent<BoxCollider2D>());
    ASSERT_NE(pad->SRenderer.get(), nullptr);
    Steps(1);
    Rigidbody2D* fast = Ball("DynamicPhysicalObject", {0, 1}, {0, -8}, 0.2f);
    ASSERT_TRUE(t.StepUntil([&] { return pad->isBouncing; }, 0.5));
    EXPECT_EQ(pad->SRenderer->sprite(), pad->SquashedSprite);
    // Longer than the squash lasts, so the pad must be back to its normal picture by now.
    t.StepSeconds(0.12);
    EXPECT_FALSE(pad->isBouncing);
    EXPECT_EQ(pad->SRenderer->sprite(), pad->NormalSprite);
    EXPECT_GT(fast->velocity().y, 0);  // the pad's material threw it back
    // Removed at once, so that it can't fall back onto the pad and disturb the slow case below.
    Object::DestroyImmediate(fast->gameObject());

    Ball("DynamicPhysicalObject", {0, 0.7f}, {0, -0.3f}, 0.2f);
    t.StepSeconds(1);
    EXPECT_FALSE(pad->isBouncing);
    // The squashed picture doesn't depend on isBouncing: a slow body keeps the pad pressed without
    // ever starting the timed bounce.
    EXPECT_EQ(pad->SRenderer->sprite(), pad->SquashedSprite);
}

}  // namespace
