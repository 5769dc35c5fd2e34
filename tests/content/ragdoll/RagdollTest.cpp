// Ragdolls on the real humanoid template and on small rigs built here for one question each.
#include <gtest/gtest.h>

#include <cmath>

#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Uses two kinds of ragdoll: the humanoid template for whole-body behaviour, and rigs from Root
// and Bone where one detail matters. Enabling gives the jointed bones their bodies and hinges and
// disabling takes them away again, so Body() and HingeOf() may be null depending on the state.
class RagdollTest : public ContentTestWorld {
protected:
    // Gives null if the template can't be spawned.
    Ragdoll2D* Humanoid(Vector2 at = {}) {
        GameObject* go = Spawn("Prefabs/Characters/Humanoid", at);
        return go ? go->GetComponent<Ragdoll2D>() : nullptr;
    }

    // A rig of bones built in code: a root with a body and a box, then bones as asked.
    GameObject* Root(Vector2 at = {}) {
        GameObject* root = GameObject::Create("Root");
        root->transform()->SetPosition(at);
        root->AddComponent<Rigidbody2D>()->SetMass(1);
        root->AddComponent<BoxCollider2D>()->SetSize({1, 2});
        return root;
    }
    // Builds the bone under an inactive holder, so that configure can set its fields before any
    // creation callback reads them. The parent should be active, or the callbacks won't run on the
    // move.
    RagdollBone* Bone(const std::string& name, Transform* parent, Vector2 localPos,
                      const std::function<void(RagdollBone*)>& configure = {}) {
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        GameObject* go = GameObject::Create(name, holder->transform());
        go->transform()->SetLocalPosition(localPos);
        go->AddComponent<CapsuleCollider2D>()->SetSize({0.2f, 0.5f});
        auto* bone = go->AddComponent<RagdollBone>();
        if (configure) configure(bone);
        // With false the local position is kept, so localPos counts from the new parent.
        go->transform()->SetParent(parent, false);  // its creation callbacks run here
        // Only after the bone has moved out, or it would be destroyed together with the holder.
        Object::Destroy(holder);
        return bone;
    }
    static HingeJoint2D* HingeOf(const RagdollBone* bone) {
        return bone->GetComponent<HingeJoint2D>();
    }
};

TEST_F(RagdollTest, EnablingTwiceShrinksTheRootBoxOnceAndDisablingRestoresIt) {
    Ragdoll2D* ragdoll = Humanoid();
    auto* box = ragdoll->GetComponent<BoxCollider2D>();
    Steps(1);
    // The size to measure against. Each repeated call below would show as another factor of ten: a
    // side of 1 goes to 0.1 and must not reach 0.01, nor grow to 10 on the way back.
    Vector2 standing = box->size();
    EXPECT_FALSE(ragdoll->RagdollEnabled());

    ragdoll->DisableRagdoll();
    EXPECT_EQ(box->size(), standing) << "already disabled";
    ragdoll->EnableRagdoll();
    ragdoll->EnableRagdoll();
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    EXPECT_NEAR(box->size().x, standing.x * 0.1f, 1e-5f);
    EXPECT_NEAR(box->size().y, standing.y * 0.1f, 1e-5f);
    ragdoll->DisableRagdoll();
    ragdoll->DisableRagdoll();
    EXPECT_NEAR(box->size().x, standing.x, 1e-5f);
    EXPECT_NEAR(box->size().y, standing.y, 1e-5f);
}

TEST_F(RagdollTest, TheFirstFrameSetsTheStartStateButKeepsARagdollEnabledBeforeIt) {
    Ragdoll2D* standing = Humanoid({-3, 0});
    Ragdoll2D* killedAtOnce = Humanoid({3, 0});
    // The third ragdoll is created under an inactive holder, so enableOnStart is already set when
    // its callbacks run.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    GameObject* limp =
        Instantiate(Resources::Load<Prefab>("Prefabs/Characters/Humanoid"), holder->transform());
    limp->GetComponent<Ragdoll2D>()->enableOnStart = true;
    holder->SetActive(true);

    // Enabled before the first frame, without enableOnStart. The start state set in that frame
    // must not switch it off again.
    killedAtOnce->EnableRagdoll();
    Steps(1);
    EXPECT_FALSE(standing->RagdollEnabled());
    EXPECT_TRUE(killedAtOnce->RagdollEnabled());
    // The bone's body shows that the ragdoll is really on, not just flagged as enabled.
    EXPECT_NE(killedAtOnce->ragdollBones[0]->Body(), nullptr);
    EXPECT_TRUE(limp->GetComponent<Ragdoll2D>()->RagdollEnabled());
}

TEST_F(RagdollTest, TotalMassCountsTheConfiguredBonesAndTheRootEnabledOrNot) {
    Ragdoll2D* ragdoll = Humanoid();
    ASSERT_EQ(ragdoll->ragdollBones.size(), 10u);
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones) EXPECT_EQ(bone->boneMass, 10);
    // Ten bones of 10 plus a root of 1. The bones' share comes from their configured mass, so the
    // sum is right even before they have bodies.
    EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 101);
    ragdoll->EnableRagdoll();
    EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 101);
    // The root's share is read from its live body, so a change shows at once: 100 + 3.
    ragdoll->rootBone->SetMass(3);
    EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 103);
}

TEST_F(RagdollTest, AnEnabledBodyFallsAsOneConnectedBody) {
    Ground(-3);
    Ragdoll2D* ragdoll = Humanoid({0, 1});
    Steps(1);
    // The bones' distances to the bones they hang from, standing.
    auto spans = [&] {
        std::vector<float> d;
        for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones)
            d.push_back(
                Vector3::Distance(bone->transform()->position(), bone->ParentRig->position()));
        return d;
    };
    // Taken before enabling, as the measure for the end. Turning at the joints should leave these
    // distances alone; a stretched or broken joint would change them.
    std::vector<float> standing = spans();
    ragdoll->EnableRagdoll();
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones) {
        ASSERT_NE(bone->Body(), nullptr) << bone->name();
        HingeJoint2D* hinge = HingeOf(bone.get());
        ASSERT_NE(hinge, nullptr) << bone->name();
        EXPECT_EQ(hinge->connectedBody(), bone->ParentRig->GetComponent<Rigidbody2D>())
            << bone->name() << " hangs from its parent, never from the world";
        EXPECT_TRUE(hinge->useLimits());
    }
    ragdoll->AddForce({30, 20}, ForceMode2D::Impulse);
    Steps(150);  // three seconds: thrown, landed and settled
    std::vector<float> fallen = spans();
    for (size_t i = 0; i < standing.size(); ++i)
        EXPECT_NEAR(fallen[i], standing[i], 0.05f) << ragdoll->ragdollBones[i]->name();
    float waist = ragdoll->ragdollBones[0]->transform()->position().y;
    // The two bounds belong together: the waist must have come down, yet still be above the ground
    // at -3.
    EXPECT_LT(waist, -2) << "it fell";
    EXPECT_GT(waist, -3) << "onto the ground, not through it";
}

TEST_F(RagdollTest, ABoneListedBeforeItsParentStillHangsFromIt) {
    GameObject* root = Root();
    Ragdoll2D* ragdoll = nullptr;
    // Created before the arm on purpose, so that it comes first in the ragdoll's list.
    RagdollBone* forearm = Bone("Forearm", root->transform(), {0, -1});
    RagdollBone* arm = Bone("Arm", root->transform(), {0, -0.5f});
    // In the hierarchy both bones are children of the root. ParentRig alone decides what a bone
    // hangs from.
    forearm->ParentRig = arm->transform();
    // Added last, because the ragdoll collects the bones below it as it is created.
    ragdoll = root->AddComponent<Ragdoll2D>();
    ASSERT_EQ(ragdoll->ragdollBones.size(), 2u);
    ASSERT_EQ(ragdoll->ragdollBones[0].get(), forearm);

    // The forearm comes up first, while the arm may have no body yet. A single pass that made body
    // and hinge together would leave the forearm without anything to hang from.
    ragdoll->EnableRagdoll();
    EXPECT_EQ(HingeOf(forearm)->connectedBody(), arm->Body());
    EXPECT_EQ(HingeOf(arm)->connectedBody(), ragdoll->rootBone.get());
}

TEST_F(RagdollTest, DisablingReturnsBonesToTheirPoseAndAJointlessOneStaysThereKinematic) {
    GameObject* root = Root({0, 2});
    // The root stays in place, so the leg keeps something fixed to hang from while the pelvis
    // falls freely.
    root->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    RagdollBone* pelvis = Bone("Pelvis", root->transform(), {-1.5f, 0.5f}, [](RagdollBone* b) {
        // A bone without a joint brings its own kinematic body, while the leg gets one only for as
        // long as the ragdoll is on. The two are put back in different ways below.
        b->hasNoJoint = true;
        b->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    });
    RagdollBone* leg = Bone("Leg", root->transform(), {0.3f, -0.5f});
    auto* ragdoll = root->AddComponent<Ragdoll2D>();
    Steps(1);
    Vector3 pelvisPose = pelvis->transform()->position();
    Vector3 legPose = leg->transform()->position();

    ragdoll->EnableRagdoll();
    EXPECT_FALSE(pelvis->Body()->isKinematic());
    EXPECT_EQ(HingeOf(pelvis), nullptr) << "a free part";
    Steps(40);
    // Makes sure the pelvis really moved, or the return to its pose would prove nothing.
    ASSERT_LT(pelvis->transform()->position().y, pelvisPose.y - 1) << "it fell";

    ragdoll->DisableRagdoll();
    // The pose is back as soon as the call returns. The removed components are checked only after
    // a step.
    EXPECT_EQ(leg->transform()->position(), legPose);
    Steps(1);
    EXPECT_EQ(leg->Body(), nullptr);
    EXPECT_EQ(HingeOf(leg), nullptr);
    EXPECT_FALSE(leg->GetComponent<Collider2D>()->enabled());
    ASSERT_NE(pelvis->Body(), nullptr) << "keeps its body";
    EXPECT_TRUE(pelvis->Body()->isKinematic());
    EXPECT_TRUE(pelvis->GetComponent<Collider2D>()->enabled()) << "and its collider";
    // Gives the pelvis 0.6 s in which to drift, should any speed be left over from the fall.
    Steps(30);
    EXPECT_NEAR(pelvis->transform()->position().x, pelvisPose.x, 1e-4f);
    EXPECT_NEAR(pelvis->transform()->position().y, pelvisPose.y, 1e-4f);
    EXPECT_NEAR(pelvis->transform()->eulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(leg->transform()->position(), legPose);
}

TEST_F(RagdollTest, AnOutsideJointAddedEarlyHoldsOnOnceTheBoneHasABody) {
    Ragdoll2D* ragdoll = Humanoid();
    RagdollBone* torso = ragdoll->transform()->Find("Torso")->GetComponent<RagdollBone>();
    // Names the bone that joints from outside are fastened to.
    ragdoll->connectFromOutside = torso;
    GameObject* ropeEnd = GameObject::Create("RopeEnd");
    ropeEnd->transform()->SetPosition({0, 3});
    ropeEnd->AddComponent<Rigidbody2D>();
    auto* joint = ropeEnd->AddComponent<HingeJoint2D>();
    // The torso has no body yet, so the ragdoll has to remember the joint until it is enabled. The
    // null in the next call must be ignored.
    ragdoll->AddJointFromOutside(joint);
    ragdoll->AddJointFromOutside(nullptr);
    Steps(1);
    EXPECT_EQ(joint->connectedBody(), nullptr);

    ragdoll->EnableRagdoll();
    // Connected within EnableRagdoll itself, without a frame in between.
    EXPECT_EQ(joint->connectedBody(), torso->Body());
}

TEST_F(RagdollTest, WholeBodyOperations) {
    Ragdoll2D* ragdoll = Humanoid();
    Steps(1);
    ragdoll->EnableRagdoll();
    // From here on only the calls below change the velocities, so they can be compared with exact
    // numbers.
    Physics2D::SetGravity({0, 0});

    Vector2 root = ragdoll->Velocity();
    // Each bone gets the full impulse, it isn't shared out: 10 on a mass of 10 adds a speed of 1.
    ragdoll->AddForce({10, 0}, ForceMode2D::Impulse);
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones)
        EXPECT_NEAR(bone->Body()->velocity().x, 1, 1e-4f);
    EXPECT_EQ(ragdoll->Velocity(), root) << "the root is not a bone";
    ragdoll->ApplyRootVelocity({0, 4});
    EXPECT_EQ(ragdoll->Velocity(), (Vector2{0, 4}));

    ragdoll->ResetVelocity();
    EXPECT_EQ(ragdoll->Velocity(), (Vector2{}));
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones)
        EXPECT_EQ(bone->Body()->velocity(), (Vector2{}));

    ragdoll->SetSimulationActive(false);
    EXPECT_FALSE(ragdoll->rootBone->simulated());
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones) EXPECT_FALSE(bone->Simulated());
    // Switched on again, so that the remaining calls work on a simulated body.
    ragdoll->SetSimulationActive(true);

    // The argument is a factor for the root and the bones alike: 1 becomes 2 and 10 becomes 20.
    ragdoll->ExpandMass(2);
    EXPECT_FLOAT_EQ(ragdoll->rootBone->mass(), 2);
    EXPECT_FLOAT_EQ(ragdoll->ragdollBones[0]->Body()->mass(), 20);

    ragdoll->DisconnectBody();
    // The hinges are looked for only after a step. The true below includes inactive objects in the
    // search.
    Steps(1);
    EXPECT_TRUE(ragdoll->GetComponentsInChildren<HingeJoint2D>(true).empty());
}

TEST_F(RagdollTest, ABoneFindsTheRootOfItsChainAndCanLeaveIt) {
    Ragdoll2D* ragdoll = Humanoid();
    Transform* hand = ragdoll->transform()->Find("Torso/UpperLeftArm/LowerLeftArm");
    ASSERT_NE(hand, nullptr);
    auto* forearm = hand->GetComponent<RagdollBone>();
    // The search climbs from the forearm over the upper arm and the torso and ends at the
    // ragdoll's own transform.
    EXPECT_EQ(forearm->GetRootParent(), ragdoll->transform());

    ragdoll->EnableRagdoll();
    GameObject* spear = GameObject::Create("Spear");
    // Moves the bone under the spear and also takes away its body and hinge, so it no longer takes
    // part in the ragdoll.
    forearm->RemoveParent(spear->transform());
    Steps(1);
    EXPECT_EQ(forearm->transform()->parent(), spear->transform());
    EXPECT_EQ(forearm->Body(), nullptr);
    EXPECT_EQ(HingeOf(forearm), nullptr);
    EXPECT_EQ(forearm->GetRootParent(), forearm->transform()) << "its chain now ends at once";
    // The bone has no parent in the chain any more, so this second call does nothing and must not
    // pull it off the spear.
    forearm->RemoveParent(nullptr);
    EXPECT_EQ(forearm->transform()->parent(), spear->transform()) << "only while it has one";
}

}  // namespace
