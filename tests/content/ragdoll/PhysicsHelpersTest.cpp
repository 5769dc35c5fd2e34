// The small physics helpers that go with ragdolls: distance joints for spikes and glue, the
// rotation clamp and the joint pin's picture.
#include <gtest/gtest.h>

#include "content/ragdoll/HingeJointMotorForceLimits.h"
#include "content/ragdoll/HingeJointSpriteUpdate.h"
#include "content/ragdoll/JointsAttacher.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Gravity is off, so bodies stay where a test puts them and the expected distances and angles hold
// after a step.
class PhysicsHelpersTest : public ContentTestWorld {
protected:
    PhysicsHelpersTest() { Physics2D::SetGravity({0, 0}); }
};

// The two settings of the attacher and the joint length they should give. The bodies stand in the
// same places in each case.
struct AttachCase {
    const char* name;
    float maxJointDistance;
    float distanceScale;
    float distance;
};
void PrintTo(const AttachCase& c, std::ostream* os) {
    *os << c.name;
}

class AttachBodyTest : public PhysicsHelpersTest,
                       public ::testing::WithParamInterface<AttachCase> {};

// The centres are 3 apart. Scale 1 gives 3, which fits under a maximum of 5 but is cut to a
// maximum of 2; scale 0.5 gives 1.5. No case both scales and cuts, so the order of the two isn't
// tested.
TEST_P(AttachBodyTest, TheJointHoldsTheScaledDistanceUpToTheMaximum) {
    const AttachCase& c = GetParam();
    Rigidbody2D* spikes = Box("Spikes", "Spikes", {0, 0}, {2, 1}, RigidbodyType2D::Static);
    Rigidbody2D* body = Box("Body", "Enemy", {3, 0}, {1, 1});
    Steps(1);

    JointsAttacher attacher(c.maxJointDistance, c.distanceScale, spikes);
    DistanceJoint2D* joint =
        attacher.AttachBody(body, body->GetComponent<Collider2D>(), Vector2{0, 0.25f});
    ASSERT_NE(joint, nullptr);
    // The joint sits on the spikes and points at the body, so it has to be looked for on the
    // spikes' object.
    EXPECT_EQ(joint->gameObject(), spikes->gameObject());
    EXPECT_EQ(joint->connectedBody(), body);
    // Must be off for the length set here to hold, instead of one measured from the bodies.
    EXPECT_FALSE(joint->autoConfigureDistance());
    EXPECT_FLOAT_EQ(joint->distance(), c.distance);
    // The spikes' point nearest to the body (their right edge), in their own space, raised by
    // the offset.
    EXPECT_NEAR(joint->anchor().x, 1, 1e-4f);
    EXPECT_NEAR(joint->anchor().y, 0.25f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, AttachBodyTest,
                         ::testing::Values(AttachCase{"MaximumAbove", 5, 1, 3},
                                           AttachCase{"MaximumBelow", 2, 1, 2},
                                           AttachCase{"Scaled", 5, 0.5f, 1.5f}),
                         [](const ::testing::TestParamInfo<AttachCase>& info) {
                             return info.param.name;
                         });

TEST_F(PhysicsHelpersTest, AttachingWithoutABodyMakesNoJoint) {
    Rigidbody2D* body = Box("Body", "Enemy", {3, 0});
    JointsAttacher orphan(5, 1, nullptr);
    // The caller gets null and an error in the log, so it has to check the result before using the
    // joint.
    EXPECT_EQ(orphan.AttachBody(body, body->GetComponent<Collider2D>()), nullptr);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "JointsAttacher"));
}

// A start angle, the two limits and the angle expected after one frame.
struct ClampCase {
    const char* name;
    float rotation;
    float lower;
    float upper;
    float clamped;  // degrees, read in 0..360
};
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class RotationClampTest : public PhysicsHelpersTest,
                          public ::testing::WithParamInterface<ClampCase> {};

// The angle is brought into 0..360 before it is compared. So -10 counts as 350, lies above 80 and
// ends at 80, not at the nearer limit of 10; 405 counts as 45 and is left alone.
TEST_P(RotationClampTest, TheAngleIsReadFrom0To360) {
    const ClampCase& c = GetParam();
    GameObject* lid = GameObject::Create("Lid");
    lid->transform()->SetEulerAngles({0, 0, c.rotation});
    auto* clamp = lid->AddComponent<HingeJointMotorForceLimits>();
    clamp->lowerLimit = c.lower;
    clamp->upperLimit = c.upper;
    Steps(1);
    // Adding a full turn before the remainder makes the check independent of the sign the engine
    // reports: -10 becomes 350, and 80 becomes 440 and then 80 again.
    float z = std::fmod(lid->transform()->eulerAngles().z + 360, 360.0f);
    EXPECT_NEAR(z, c.clamped, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotationClampTest,
                         ::testing::Values(ClampCase{"AboveTheUpperLimit", 350, 10, 80, 80},
                                           ClampCase{"NegativeReadAsAbove", -10, 10, 80, 80},
                                           ClampCase{"BelowTheLowerLimit", 5, 10, 80, 10},
                                           ClampCase{"Inside", 45, 10, 80, 45},
                                           ClampCase{"PastAFullTurn", 405, 10, 80, 45}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) {
                             return info.param.name;
                         });

TEST_F(PhysicsHelpersTest, TheJointPinSitsOnTheAnchorAndStaysUpright) {
    GameObject* arm = GameObject::Create("Arm");
    arm->SetActive(false);  // set up as content would be, before its creation callbacks
    arm->transform()->SetPosition({2, 1});
    arm->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* pin = GameObject::Create("Pin", arm->transform());
    arm->AddComponent<HingeJoint2D>()->SetAnchor({0.5f, 0});
    // The hinge and the picture are both in place before the arm is activated, because the
    // component looks for them in its creation callbacks.
    arm->AddComponent<HingeJointSpriteUpdate>()->jointSprite = pin->transform();
    arm->SetActive(true);
    // No frame has run yet: activation alone puts the pin on the anchor, at 2 + 0.5.
    EXPECT_EQ(Vector2(pin->transform()->position()), (Vector2{2.5f, 1}));

    // The pin turns with its parent, so the component has to turn it back in the next frame.
    arm->transform()->SetEulerAngles({0, 0, 70});
    Steps(1);
    EXPECT_NEAR(pin->transform()->eulerAngles().z, 0, 1e-4f);
    EXPECT_NE(pin->transform()->localEulerAngles().z, 0) << "it is still the arm's child";
}

TEST_F(PhysicsHelpersTest, AJointPinWithoutItsHingeIsReported) {
    // The arm is active when the component is added, so the error is logged at once and no step is
    // needed.
    GameObject::Create("Arm")->AddComponent<HingeJointSpriteUpdate>();
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "needs a hinge joint and a sprite"));
}

}  // namespace
