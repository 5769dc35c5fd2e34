/*
 * Builds objects from the Panel and Button prefabs and from live objects, then checks names,
 * transforms, references, event calls and creation callbacks on the result. Prefabs come from
 * Resources::Load, Instantiate turns them into a tree, and the tests reach into that tree by
 * transform path. References are compared by pointer with objects found in the same instance, so
 * one that still pointed into the template or another instance would fail.
 */
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

class PrefabTest : public DataTest {
protected:
    // Path segments are separated by slashes, as in "Cancel/Extra". A path that finds nothing
    // gives nullptr, so callers can test the result before they use it.
    static GameObject* Child(GameObject* go, const char* path) {
        Transform* t = go->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(PrefabTest, NestedTemplateReferencesAndButtonEventPointIntoTheInstance) {
    auto panel = Resources::Load<Prefab>("Prefabs/Panel");
    ASSERT_TRUE(panel);
    GameObject* root = Instantiate(panel);
    ASSERT_TRUE(root);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();

    EXPECT_EQ(root->name(), "Panel(Clone)");
    EXPECT_EQ(root->tag(), "Menu");
    EXPECT_EQ(root->layer(), 5);
    GameObject* header = Child(root, "Header");
    GameObject* ok = Child(root, "Ok");
    GameObject* cancel = Child(root, "Cancel");
    ASSERT_TRUE(header && ok && cancel);
    EXPECT_TRUE(Child(root, "Cancel/Extra"));

    // References across the file and into the nested template's objects.
    auto* panelCounter = root->GetComponent<Counter>();
    EXPECT_EQ(panelCounter->buddy.get(), Child(root, "Ok/Label"));
    EXPECT_EQ(panelCounter->other.get(), ok->GetComponent<Clicker>());
    // The nested template's own references name objects of each instance.
    EXPECT_EQ(ok->GetComponent<Clicker>()->counter.get(), ok->GetComponent<Counter>());
    EXPECT_EQ(cancel->GetComponent<Clicker>()->counter.get(), cancel->GetComponent<Counter>());
    EXPECT_EQ(Child(root, "Cancel/Label")->GetComponent<Counter>()->buddy.get(), cancel);

    // The override rewired Ok's button to the header; Cancel keeps the template's own call.
    ok->GetComponent<Clicker>()->onClick.Invoke();
    // Both events fire before any counter is read. A call that reached the wrong target would then
    // show up as an extra entry or as a nonzero total on Ok.
    cancel->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(header->GetComponent<Counter>()->calls, std::vector<std::string>{"Add 3"});
    EXPECT_EQ(ok->GetComponent<Counter>()->total, 0);
    EXPECT_EQ(cancel->GetComponent<Counter>()->calls, std::vector<std::string>{"Add 5"});
}

TEST_F(PrefabTest, ObjectSettingsOverridesAndCreationRules) {
    GameObject* root = Instantiate(Resources::Load<Prefab>("Prefabs/Panel"));
    ASSERT_TRUE(root);
    Transform* header = root->transform()->Find("Header");
    EXPECT_EQ(header->localPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(header->localEulerAngles().z, 90);
    EXPECT_EQ(header->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(root->transform()->Find("Ok")->localPosition(), (Vector3{1, -1, 0}));

    // Every object and reference existed before the first creation callback; the object made
    // inactive by an override waits with its callbacks.
    EXPECT_TRUE(root->GetComponent<Counter>()->sawBuddyAtAwake);
    // Cancel/Label comes from the same nested template as Ok/Label but is not switched off, so it
    // serves as the contrast: its callback has already run.
    auto* cancelLabel = Child(root, "Cancel/Label")->GetComponent<Counter>();
    EXPECT_TRUE(cancelLabel->awakeCalled());
    EXPECT_TRUE(cancelLabel->sawBuddyAtAwake);
    GameObject* okLabel = Child(root, "Ok/Label");
    EXPECT_FALSE(okLabel->activeSelf());
    EXPECT_FALSE(okLabel->GetComponent<Counter>()->awakeCalled());
    // Activation runs the delayed Awake inside the call; no frame is stepped before the next
    // check.
    okLabel->SetActive(true);
    EXPECT_TRUE(okLabel->GetComponent<Counter>()->awakeCalled());
}

TEST_F(PrefabTest, PositionRotationAndParentOfTheNewRoot) {
    auto button = Resources::Load<Prefab>("Prefabs/Button");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});

    // Without a position the root keeps its template placement relative to the parent: local zero
    // under a holder at x 10 gives world x 10.
    GameObject* local = Instantiate(button, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->position(), (Vector3{10, 0, 0}));

    // The position and angle given here are in world space. Were they local, the root would end at
    // (13, 4, 0) instead of (3, 4, 0).
    GameObject* placed = Instantiate(button, Vector3{3, 4, 0}, 45, holder->transform());
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    EXPECT_EQ(placed->transform()->position(), (Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(placed->transform()->eulerAngles().z, 45);
    EXPECT_EQ(placed->name(), "Button(Clone)");

    // Two instances share nothing.
    EXPECT_NE(local->GetComponent<Counter>(), placed->GetComponent<Counter>());
    EXPECT_EQ(placed->GetComponent<Clicker>()->counter.get(), placed->GetComponent<Counter>());
}

TEST_F(PrefabTest, CopyOfALiveObjectRetargetsReferencesIntoTheCopy) {
    GameObject* outsider = GameObject::Create("Outsider");
    outsider->AddComponent<Counter>();
    GameObject* original = Instantiate(Resources::Load<Prefab>("Prefabs/Button"));
    auto* clicker = original->GetComponent<Clicker>();
    auto* counter = original->GetComponent<Counter>();
    // These edits exist only on the live object, so finding them on the copy proves that it was
    // made from current state and not from the prefab.
    counter->label = "changed at run time";
    counter->other = outsider->GetComponent<Counter>();
    original->transform()->SetPosition({5, 6, 0});
    original->transform()->Find("Label")->gameObject()->SetActive(false);
    int listenerCalls = 0;
    clicker->onClick.AddListener([&] { ++listenerCalls; });

    GameObject* copy = Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Button(Clone)(Clone)");
    EXPECT_EQ(copy->transform()->position(), (Vector3{5, 6, 0}));
    auto* copyCounter = copy->GetComponent<Counter>();
    EXPECT_EQ(copyCounter->label, "changed at run time");
    EXPECT_EQ(copy->GetComponent<Clicker>()->counter.get(), copyCounter);
    EXPECT_EQ(copyCounter->other.get(), outsider->GetComponent<Counter>());
    GameObject* copyLabel = copy->transform()->Find("Label")->gameObject();
    EXPECT_FALSE(copyLabel->activeSelf());
    EXPECT_EQ(copyLabel->GetComponent<Counter>()->buddy.get(), copy);

    // Content calls follow the copy; listeners added in code stay with the original.
    copy->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(copyCounter->total, 5);
    EXPECT_EQ(counter->total, 0);
    EXPECT_EQ(listenerCalls, 0);

    // Given a component, Instantiate copies the whole object it sits on and returns the matching
    // component of the copy. The Clicker found beside it shows that the rest came along.
    auto* copiedCounter = Instantiate(counter, Vector3{1, 1, 0}, 0);
    ASSERT_TRUE(copiedCounter);
    EXPECT_NE(copiedCounter, counter);
    EXPECT_EQ(copiedCounter->gameObject()->GetComponent<Clicker>()->counter.get(), copiedCounter);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

TEST_F(PrefabTest, CopyUnderItsOwnOriginalCopiesOnlyTheOriginal) {
    GameObject* original = Instantiate(Resources::Load<Prefab>("Prefabs/Button"));
    GameObject* copy = Instantiate(original, original->transform());
    EXPECT_EQ(copy->transform()->parent(), original->transform());
    // The original starts with its Label and gains the copy, which makes 2. The copy has only a
    // Label: it must not contain itself, although it was placed inside the tree being copied.
    EXPECT_EQ(original->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

}  // namespace
}  // namespace datatest
