// The relays that turn calls from content, animation events and contacts into content events,
// on a scene wired as content wires them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "content/effects/Collision2DInvoker.h"
#include "content/effects/DestroyObject.h"
#include "content/effects/EventCaller.h"
#include "content/effects/MakeMaterialCopy.h"
#include "content/effects/SelectRandomAnimation.h"
#include "content/effects/Vector2Event.h"
#include "content/effects/VisualsSetter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EngineCore.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Stands for whatever a vector event is wired to (an explosion receiver's body).
class PushReceiver : public MonoBehaviour {
public:
    std::vector<Vector2> pushes;
    void Push(Vector2 force) { pushes.push_back(force); }
    // Makes Push reachable by name, which is how an event wired in scene data finds its target
    // method.
    static void Reflect(TypeBuilder<PushReceiver>& b) { b.Method("Push", &PushReceiver::Push); }
};

// Builds the same wired scene afresh for each test, so a test may destroy or change its objects
// without affecting the next.
class RelaysTest : public ContentTestWorld {
protected:
    RelaysTest() {
        // Comes before the load, because the scene's Receiver object carries this component and
        // its type must be known by name.
        TypeRegistry::Instance().Register<PushReceiver>("PushReceiver");
        std::shared_ptr<Prefab> scene =
            Prefab::LoadScene(std::string(ZQ_EFFECTS_FIXTURES) + "/Relays.json", "Relays.json");
        EXPECT_NE(scene, nullptr);
        // Opened before Build so that the whole scene is put together within one scope.
        ConstructionScope build;
        if (scene) scene->Build(nullptr);
    }
    // Looks below Body first, then through the engine's object list by bare name, which also finds
    // objects that Find passes over, such as hidden ones; if several share the name, the last
    // wins. An object that does not exist reads as inactive, the same as a hidden one.
    static bool Active(const char* path) {
        GameObject* go = GameObject::Find(std::string("Body/") + path);
        if (!go) {
            for (GameObject* o : EngineCore::Get().objects())
                if (o && o->name() == path) go = o;
        }
        return go && go->activeSelf();
    }
};

TEST_F(RelaysTest, EventCallerCallsTheNumberedEventAndIgnoresOthers) {
    auto* caller = GameObject::Find("Body")->GetComponent<EventCaller>();
    ASSERT_EQ(caller->Events.size(), 2u);
    struct Step {
        int id;
        bool wounded;
    };
    // With two events, -1 and 2 lie just outside the range and change nothing. Event 0 shows the
    // torn shirt and hides the shirt and face; 7 must leave that state alone, which proves that a
    // bad number does not reset it, and 1 brings the first look back.
    for (Step s : {Step{-1, false}, Step{2, false}, Step{0, true}, Step{7, true}, Step{1, false}}) {
        caller->CallEvent(s.id);
        EXPECT_EQ(Active("TornShirt"), s.wounded) << "after CallEvent(" << s.id << ")";
        EXPECT_EQ(Active("Shirt"), !s.wounded) << "after CallEvent(" << s.id << ")";
        EXPECT_EQ(Active("Face"), !s.wounded) << "after CallEvent(" << s.id << ")";
    }
    EXPECT_FALSE(t.logs().Contains(LogLevel::Error, "Relays.json"));
}

TEST_F(RelaysTest, AVectorEventSendsItsValue) {
    GameObject::Find("Body")->GetComponent<Vector2Event>()->Invoke();
    auto* receiver = GameObject::Find("Receiver")->GetComponent<PushReceiver>();
    EXPECT_EQ(receiver->pushes, (std::vector<Vector2>{{3, -4}}));
}

TEST_F(RelaysTest, DestroyObjectRemovesItsOwnObject) {
    Ref<GameObject> body(GameObject::Find("Body"));
    body->GetComponent<DestroyObject>()->Destroy();
    Steps(1);
    EXPECT_FALSE(body);
    EXPECT_NE(GameObject::Find("Receiver"), nullptr);
}

TEST_F(RelaysTest, ContactsReachTheirEventsAsTheyBeginLastAndEnd) {
    Ground(0);
    Rigidbody2D* crate = Box("Crate", "DynamicPhysicalObject", {0, 0.6f});
    auto* invoker = crate->gameObject()->AddComponent<Collision2DInvoker>();
    std::vector<std::string> seen;
    invoker->OnEnterActions.AddListener(
        [&](Collision2D c) { seen.push_back("enter " + c.collider()->name()); });
    invoker->OnStayActions.AddListener([&](Collision2D c) {
        // Stay arrives again on later steps of the contact, so repeats are folded into one entry;
        // the exact list then checks order without depending on the number of steps.
        if (seen.empty() || seen.back() != "stay") seen.push_back("stay");
    });
    invoker->OnExitActions.AddListener([&](Collision2D c) { seen.push_back("exit"); });
    Steps(10);
    // Lifted clear of the ground to end the contact, which the next steps report as an exit.
    crate->SetPosition({0, 5});
    Steps(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Ground", "stay", "exit"}));
}

TEST_F(RelaysTest, MaterialCopyIsSharedByItsRenderersAloneAtTheFirstFrame) {
    auto original = ScriptableObject::CreateInstance<Material>();
    original->SetFloat("_scale", 2);
    GameObject* arc = GameObject::Create("Arc");
    auto* a = GameObject::Create("A", arc->transform())->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B", arc->transform())->AddComponent<SpriteRenderer>();
    auto* other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
    other->SetSharedMaterial(original);
    auto* copier = arc->AddComponent<MakeMaterialCopy>();
    copier->targetRenderers = {a, b};
    copier->materialInstance = original;
    EXPECT_EQ(copier->MaterialInstance(), nullptr) << "not before its first frame";
    Steps(1);

    std::shared_ptr<Material> copy = copier->MaterialInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(a->sharedMaterial(), copy);
    EXPECT_EQ(b->sharedMaterial(), copy);
    EXPECT_FLOAT_EQ(copy->GetFloat("_scale"), 2);
    // One value is new and one overwritten, so the checks below show that neither kind of write to
    // the copy reaches the original or the renderer still using it.
    copy->SetFloat("_timeOffset", 0.5f);
    copy->SetFloat("_scale", 3);
    EXPECT_FLOAT_EQ(original->GetFloat("_scale"), 2);
    EXPECT_FALSE(original->HasFloat("_timeOffset"));
    EXPECT_EQ(other->sharedMaterial(), original);
}

TEST_F(RelaysTest, AMaterialCopyWithoutAMaterialIsReported) {
    GameObject::Create("Arc")->AddComponent<MakeMaterialCopy>();
    Steps(1);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "has no material to copy"));
}

TEST_F(RelaysTest, EnteringTheStatePicksEachVariantWithinTheAmount) {
    const char* controller = R"({
      "parameters": [{"name": "Index", "type": "Int"}],
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "loop": true},
        {"name": "Scared", "loop": true,
         "behaviours": [{"type": "SelectRandomAnimation", "paramName": "Index",
                         "animationsAmount": 3}]}]})";
    GameObject* go = GameObject::Create("Enemy");
    auto* animator = go->AddComponent<Animator>();
    animator->runtimeAnimatorController =
        AnimatorController::FromJson(ordered_json::parse(controller), "enemy.json");
    // Outside the range 0 to 2, so if entering the state failed to set the parameter, -1 would
    // turn up among the picks.
    animator->SetInteger("Index", -1);
    Steps(1);
    std::set<int> picked;
    // Enough entries to see each variant: with even odds, the chance that one of the three is
    // missed in 60 picks is about one in ten billion.
    for (int i = 0; i < 60; ++i) {
        animator->Play("Scared");
        Steps(1);
        picked.insert(animator->GetInteger("Index"));
        // Leaves the state, so that the next Play is a new entry and picks again.
        animator->Play("Idle");
        Steps(1);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

}  // namespace
