#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseThroughRotatedAndMirroredParents) {
    TestEngine t;
    Transform* p = GameObject::Create("P")->transform();
    p->SetPosition({10, 0, 0});
    p->SetEulerAngles({0, 0, 90});
    Transform* c = GameObject::Create("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    ExpectNear(c->position(), {10, 1, 0});
    EXPECT_NEAR(c->eulerAngles().z, 90, 1e-4f);

    p->SetEulerAngles({0, 0, 0});
    p->SetLocalScale({-2, 1, 1});  // mirrored parent
    ExpectNear(c->position(), {8, 0, 0});
    ExpectNear(c->lossyScale(), {-2, 1, 1});
    c->SetPosition({4, 3, 0});
    ExpectNear(c->localPosition(), {3, 3, 0});
    ExpectNear(c->InverseTransformPoint({4, 3, 0}), {0, 0, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    TestEngine t;
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition({5, 5, 0});
    a->SetEulerAngles({0, 0, 30});
    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition({1, 2, 0});
    b->SetParent(a);
    ExpectNear(b->position(), {1, 2, 0});
    EXPECT_NEAR(b->eulerAngles().z, 0, 1e-4f);
    Transform* c = GameObject::Create("C")->transform();
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {1, 0, 0});
    EXPECT_EQ(a->childCount(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(a->Find("B"), b);
}

TEST(TransformTest, MovingAParentBumpsTheChildrensStamps) {
    TestEngine t;
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    uint64_t before = c->changeStamp();
    p->SetPosition({1, 1, 0});
    EXPECT_NE(c->changeStamp(), before);
}

TEST(TransformTest, DeactivatingAParentReachesTheWholeSubtree) {
    TestEngine t;
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    GameObject* g = GameObject::Create("G", c->transform());
    p->SetActive(false);
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    g->transform()->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
}

}  // namespace
