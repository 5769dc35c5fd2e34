/*
 * Tests transforms and the object hierarchy: world and local poses, reparenting, change stamps,
 * activity and sibling order. The tests build small trees, change a parent or a child's place, and
 * read the effect on the children. Sibling order is compared as a list of names from ChildNames,
 * which is also called from inside a destroy callback to see the list halfway through a batch of
 * removals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The parent's 90 degree turn takes local (1, 0, 0) to (0, 1, 0), and its position makes that
    // (10, 1, 0).
    ExpectNear(c->position(), {10, 1, 0});
    EXPECT_NEAR(c->eulerAngles().z, 90, 1e-4f);

    p->SetEulerAngles({0, 0, 0});
    p->SetLocalScale({-2, 1, 1});  // mirrored parent
    // The parent's scale applies to the child's offset: 10 + (-2 * 1) = 8.
    ExpectNear(c->position(), {8, 0, 0});
    ExpectNear(c->lossyScale(), {-2, 1, 1});
    c->SetPosition({4, 3, 0});
    // Setting a world position goes back through the parent: (4 - 10) / -2 = 3 on x.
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
    // By default the world pose is kept and the local one is worked out anew. Passing false, as
    // for C below, keeps the local values instead.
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
    // The child's local values are untouched but its world pose has moved, and comparing stamps
    // reveals that.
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
    // G was inactive through its ancestors alone, so leaving them makes it active without a
    // SetActive call.
    g->transform()->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
}

std::vector<std::string> ChildNames(const Transform* parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->name());
    return names;
}

// Writes down its parent's children as it is destroyed.
class SiblingWatcher : public MonoBehaviour {
public:
    // Must be set before the object is destroyed, and its target must still exist then, because
    // OnDestroy writes through it.
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override { *seen = ChildNames(transform()->parent()); }
};

TEST(TransformTest, SiblingsKeepTheirOrderThroughManyRemovals) {
    TestEngine t;
    Transform* p = GameObject::Create("P")->transform();
    std::vector<GameObject*> kids;
    for (int i = 0; i < 10; ++i) kids.push_back(GameObject::Create(std::to_string(i), p));
    std::vector<std::string> seenBy5;
    kids[5]->AddComponent<SiblingWatcher>()->seen = &seenBy5;

    for (int i : {1, 4, 5, 8}) Object::Destroy(kids[static_cast<size_t>(i)]);
    EXPECT_EQ(p->childCount(), 10);  // until the end of the frame
    t.Step();
    // In the middle of the batch the ones already gone are gone and the rest keep their order.
    EXPECT_EQ(seenBy5, (std::vector<std::string>{"0", "2", "3", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"0", "2", "3", "6", "7", "9"}));
    // Removals shift the later siblings, so each child's own index must again match its place.
    for (int i = 0; i < p->childCount(); ++i) EXPECT_EQ(p->GetChild(i)->GetSiblingIndex(), i);

    Object::DestroyImmediate(kids[0]);
    EXPECT_EQ(p->childCount(), 5);
    // With 0 gone the list is 2, 3, 6, 7, 9, so 9 sits at index 4. Moving 9 to the front,
    // detaching 3 and adding 10 gives the list checked below.
    EXPECT_EQ(kids[9]->transform()->GetSiblingIndex(), 4);
    kids[9]->transform()->SetAsFirstSibling();
    kids[3]->transform()->SetParent(nullptr);
    Transform* late = GameObject::Create("10", p)->transform();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"9", "2", "6", "7", "10"}));
    EXPECT_EQ(late->GetSiblingIndex(), 4);
    EXPECT_EQ(p->Find("7"), kids[7]->transform());
    EXPECT_EQ(p->Find("3"), nullptr);

    // The parent and some of its children in one frame.
    Object::Destroy(kids[6]);
    Object::Destroy(p->gameObject());
    // 2 and 6 are asked for by themselves and also go with their parent. 3 was detached earlier,
    // so it outlives P.
    Object::Destroy(kids[2]);
    t.Step();
    EXPECT_EQ(kids[3]->transform()->parent(), nullptr);
    EXPECT_FALSE(Ref<GameObject>(kids[3]).get() == nullptr);
}

}  // namespace
