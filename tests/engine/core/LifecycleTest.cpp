/*
 * Tests the order and timing of component callbacks, destruction, scene loading, delayed calls,
 * messages and lookups. The recording components append a text entry from their callbacks through
 * Note, and the fixture points the shared journal at its own log, so a test can step a TestEngine
 * by hand and compare the log with the exact sequence it expects. SetUp registers the types under
 * the names that show up in error texts. Several tests clear the log after a first step, so that
 * the expected list holds just the entries of the steps under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/Reflect.h"
#include "tests/support/TestEngine.h"

namespace {

using Journal = std::vector<std::string>;
// Points at the running test's log and is null between tests, when Note drops its entries.
Journal* journal = nullptr;

void Note(const std::string& entry) {
    if (journal) journal->push_back(entry);
}

// Turns each callback into a "label.Callback" entry. The label is read at the time of the call, so
// a change to it shows in later entries but not in those already written.
class Recorder : public MonoBehaviour {
public:
    std::string label = "R";
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    void Update() override { Note(label + ".Update"); }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
    void Ping() { Note(label + ".Ping"); }
    void Count(int n) { Note(label + ".Count" + std::to_string(n)); }
    // Ping and Count are listed by name so that Invoke and SendMessage can find them from a
    // string. The callbacks are virtual overrides and are not listed.
    static void Reflect(TypeBuilder<Recorder>& b) {
        b.Method("Ping", &Recorder::Ping).Method("Count", &Recorder::Count);
    }
};

// Same callbacks, but registered to run before default-order components.
class Early : public Recorder {
public:
    static void Reflect(TypeBuilder<Early>& b) { b.Base<Recorder>().ExecutionOrder(-100); }
};

class Thrower : public MonoBehaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Builds a child in its own creation callback, as a level controller spawning its level does.
class Spawner : public MonoBehaviour {
public:
    Ref<Recorder> spawned;
    void Awake() override {
        Note("Spawner.Awake.begin");
        GameObject* child = GameObject::Create("Spawned", transform());
        spawned = child->AddComponent<Recorder>();
        Note("Spawner.Awake.end");
    }
};

// Derives from Component rather than MonoBehaviour and has no Reflect, so it has no method that a
// message could reach.
class NoCallbacks : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    // Runs before each test, so the registry is given the same types and names again every time.
    void SetUp() override {
        auto& r = TypeRegistry::Instance();
        r.Register<Recorder>("Tests.Recorder");
        r.Register<Early>("Tests.Early");
        r.Register<Thrower>("Tests.Thrower");
        r.Register<Spawner>("Tests.Spawner");
        r.Register<NoCallbacks>("Tests.NoCallbacks");
        journal = &log;
    }
    // The TestEngine is a local of the test body and is gone before this runs, so an entry written
    // while it shuts down still reaches a live log.
    void TearDown() override { journal = nullptr; }
    // Sets the label after AddComponent returns. On an active object outside a ConstructionScope,
    // Awake and OnEnable have already run by then and are logged as "R"; on an inactive object or
    // inside a scope they come later and carry the given label.
    Recorder* Add(GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    Journal log;
};

TEST_F(LifecycleTest, CreationAndEnableRunBeforeAddReturnsAndStartBeforeFirstUpdate) {
    TestEngine t;
    GameObject::Create("A")->AddComponent<Recorder>();
    EXPECT_EQ(log, (Journal{"R.Awake", "R.OnEnable"}));
    // Two steps add one Start and two Updates, so Start belongs to the first frame alone.
    t.Step(2);
    EXPECT_EQ(log, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.Update"}));
}

TEST_F(LifecycleTest, ConstructionScopeBuildsTheWholeHierarchyBeforeAnyCreationCallback) {
    TestEngine t;
    {
        // While the scope is open, creation callbacks wait. When the inner block closes they run
        // in creation order, with one component's Awake and OnEnable together before the next
        // component's, and both labels are set by then.
        ConstructionScope scope;
        GameObject* root = GameObject::Create("Root");
        Add(root, "P")->label = "P";
        GameObject* child = GameObject::Create("Child", root->transform());
        Add(child, "C");
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeInsideACreationCallbackAreAwakeWhenItReturns) {
    TestEngine t;
    {
        ConstructionScope scope;
        // Closing the scope runs Spawner's Awake. What that Awake creates is not held back, so the
        // child's Awake and OnEnable fall between the begin and end entries.
        GameObject::Create("Level")->AddComponent<Spawner>();
    }
    EXPECT_EQ(log, (Journal{"Spawner.Awake.begin", "R.Awake", "R.OnEnable", "Spawner.Awake.end"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    TestEngine t;
    GameObject* parent = GameObject::Create("Parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent from the start. Neither Add nor a step then wakes its component.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    Add(child, "C");
    t.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    // Activation wakes the component at once, without a step; Start and Update wait for the next
    // frame.
    parent->SetActive(true);
    EXPECT_EQ(log, (Journal{"C.Awake", "C.OnEnable"}));
    t.Step();
    EXPECT_EQ(log, (Journal{"C.Awake", "C.OnEnable", "C.Start", "C.Update"}));

    log.clear();
    // Awake is not repeated: switching off and on again gives OnDisable and OnEnable alone.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (Journal{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    TestEngine t;
    GameObject* go = GameObject::Create("A");
    Recorder* r = Add(go, "R");
    // Add has already run Awake and OnEnable, so disabling adds OnDisable, and the step that
    // follows adds neither Start nor Update.
    r->SetEnabled(false);
    t.Step();
    EXPECT_EQ(log, (Journal{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    log.clear();
    // The Start that was held back comes in the first frame after enabling, ahead of that frame's
    // Update.
    r->SetEnabled(true);
    t.Step();
    EXPECT_EQ(log, (Journal{"R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull) {
    TestEngine t;
    GameObject* go = GameObject::Create("A");
    GameObject* child = GameObject::Create("Child", go->transform());
    Ref<Recorder> r = Add(go, "R");
    Ref<Recorder> c = Add(child, "C");
    Ref<GameObject> goRef = go;
    t.Step();
    log.clear();

    // Destroy marks the object and leaves it usable, so the refs still read true until the step
    // ends. Then the whole hierarchy gets OnDisable first, parent before child, and OnDestroy
    // after that in the same order.
    Object::Destroy(go);
    EXPECT_TRUE(r && c && goRef);
    EXPECT_TRUE(go->IsDestroyRequested());
    t.Step();
    EXPECT_FALSE(r);
    EXPECT_FALSE(c);
    EXPECT_FALSE(goRef);
    // The frame still ran the object's Update before the end of the frame took it away.
    EXPECT_EQ(log, (Journal{"R.Update", "C.Update", "R.OnDisable", "C.OnDisable", "R.OnDestroy",
                            "C.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedAndImmediateDestroy) {
    TestEngine t;  // 60 frames a second
    Ref<GameObject> later = GameObject::Create("Later");
    Ref<GameObject> now = GameObject::Create("Now");
    // The delayed object must survive 0.45 s and be gone after 0.55 s, on either side of its 0.5
    // s. DestroyImmediate empties its ref without a step.
    Object::Destroy(later.get(), 0.5f);
    Object::DestroyImmediate(now.get());
    EXPECT_FALSE(now);
    t.StepSeconds(0.45);
    EXPECT_TRUE(later);
    t.StepSeconds(0.1);
    EXPECT_FALSE(later);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    TestEngine t;
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> r = Add(go, "R");
    // The component goes during the step while its object and transform stay, so go can still be
    // used below.
    Object::Destroy(r.get());
    t.Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, SceneLoadDestroysOnlyWokenComponentsAndKeepsPersistentObjects) {
    TestEngine t;
    GameObject* sleeping = GameObject::Create("Sleeping");
    // Inactive before its component is added, so that component does not wake. The scene load
    // therefore calls neither OnDisable nor OnDestroy on it, and no "Never" entry appears in the
    // expected log.
    sleeping->SetActive(false);
    Add(sleeping, "Never");
    Ref<GameObject> scene = GameObject::Create("SceneObject");
    Add(scene.get(), "Scene");
    Ref<GameObject> keep = GameObject::Create("Keep");
    Add(keep.get(), "Keep");
    Object::DontDestroyOnLoad(keep.get());
    t.Step();
    log.clear();

    std::vector<std::string> notices;
    SceneManager::AddActiveSceneChanged(
        [&](Scene from, Scene to) { notices.push_back("changed:" + from.name + ">" + to.name); });
    SceneManager::AddSceneLoaded(
        [&](Scene s, LoadSceneMode) { notices.push_back("loaded:" + s.name); });
    // The load is carried out within the next step, after that frame's Updates. The active-scene
    // notice comes before the loaded notice, and Keep's component gets neither OnDisable nor
    // OnDestroy.
    SceneManager::LoadScene("MainMenu");
    t.Step();
    EXPECT_FALSE(scene);
    EXPECT_TRUE(keep);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(notices, (std::vector<std::string>{"changed:Untitled>MainMenu", "loaded:MainMenu"}));
    Journal expected{"Scene.Update", "Keep.Update", "Scene.OnDisable", "Scene.OnDestroy"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(Object::FindObjectOfType<Recorder>() != nullptr);
}

TEST_F(LifecycleTest, LoadingAMissingSceneIsAnErrorAndChangesNothing) {
    TestEngine t;
    Ref<GameObject> go = GameObject::Create("Stays");
    // The bad name shows up as a logged error, and the object of the current scene survives the
    // step.
    SceneManager::LoadScene("NoSuchScene");
    t.Step();
    EXPECT_TRUE(go);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "NoSuchScene"));
}

TEST_F(LifecycleTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    TestEngine t;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    Add(GameObject::Create("Good"), "Good");
    // Bad throws in both frames and gives two errors, so a component that throws is not switched
    // off after its first failure. Good still updates twice.
    t.Step(2);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 2);
    EXPECT_TRUE(t.logs().Contains("boom"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Good.Update"), 2);
}

TEST_F(LifecycleTest, ExecutionOrderIsHonouredWhateverTheCreationOrder) {
    TestEngine t;
    // Default is created first yet updates second, since the order of -100 sorts Early before it.
    // The first step also runs Start, so its entries are cleared and the second step leaves
    // Updates alone.
    Add(GameObject::Create("A"), "Default");
    auto* e = GameObject::Create("B")->AddComponent<Early>();
    e->label = "Early";
    t.Step();
    log.clear();
    t.Step();
    EXPECT_EQ(log, (Journal{"Early.Update", "Default.Update"}));
}

TEST_F(LifecycleTest, InvokeByNameFiresOnTheRightFrameAndCancelStopsIt) {
    TestEngine::Options o;
    o.frameSeconds = 0.1;
    TestEngine t(o);
    Recorder* r = Add(GameObject::Create("A"), "R");
    t.Step();
    log.clear();
    r->Invoke("Ping", 0.25f);  // due at 0.35 s: the third frame from now (0.4 s)
    t.Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Ping"), 0);
    t.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Ping"), 1);

    log.clear();
    r->InvokeRepeating("Ping", 0.0f, 0.2f);  // due 0.4 and 0.6: fires at 0.5 and 0.6
    // The three frames are at 0.5, 0.6 and 0.7 s. A late first call does not shift the second,
    // which stays at 0.6, and the third is due at 0.8, so the count is 2.
    t.Step(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Ping"), 2);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking());
    t.Step(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "R.Ping"), 2);
}

TEST_F(LifecycleTest, DestroyingObjectsCancelsTheirOwnDelayedCallsOnly) {
    TestEngine::Options o;
    o.frameSeconds = 0.1;
    TestEngine t(o);
    std::vector<Recorder*> r;
    for (int i = 0; i < 6; ++i) {
        r.push_back(Add(GameObject::Create("O" + std::to_string(i)), "R" + std::to_string(i)));
        // Asked for at time 0, so the calls are due at 0.15, 0.25, 0.35 s and so on.
        r.back()->InvokeRepeating("Ping", 0.15f, 0.1f);
    }
    Object::Destroy(r[0]->gameObject());
    Object::Destroy(r[3]);  // the component alone
    Object::DestroyImmediate(r[5]->gameObject());
    // Cancelling every call and then asking again: the new call stands.
    r[2]->CancelInvoke();
    EXPECT_FALSE(r[2]->IsInvoking());
    r[2]->Invoke("Ping", 0.15f);
    EXPECT_TRUE(r[2]->IsInvoking("Ping"));
    // Reaches 0.1 s, before any call is due, and completes the deferred destroys. The next two
    // steps reach 0.2 and 0.3 s: R1 and R4 fire in both, for 0.15 and 0.25, while R2's single new
    // call fires in the first, after R4 because it was asked for last.
    t.Step();
    log.clear();
    t.Step(2);
    // Each frame in the order the calls were asked for.
    EXPECT_EQ(log, (Journal{"R1.Update", "R2.Update", "R4.Update", "R1.Ping", "R4.Ping", "R2.Ping",
                            "R1.Update", "R2.Update", "R4.Update", "R1.Ping", "R4.Ping"}));
    EXPECT_FALSE(r[2]->IsInvoking());
    EXPECT_TRUE(r[1]->IsInvoking("Ping"));
}

TEST_F(LifecycleTest, InvokeOfAnUnknownMethodIsAnError) {
    TestEngine t;
    Recorder* r = Add(GameObject::Create("A"), "R");
    // The error text joins the registered type name and the method name.
    r->Invoke("Nope", 0);
    t.Step();
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "Tests.Recorder.Nope"));
}

TEST_F(LifecycleTest, SendMessageReachesEveryComponentWithTheMethod) {
    TestEngine t;
    GameObject* go = GameObject::Create("A");
    Add(go, "One");
    Add(go, "Two");
    go->AddComponent<NoCallbacks>();
    // The std::any must hold the type the method takes: the int 3 reaches both recorders, while a
    // std::string is logged as an error. NoCallbacks has no Count and is passed over. A name that
    // no component on the object has is an error too.
    go->SendMessage("Count", std::any(3));
    EXPECT_EQ(std::count(log.begin(), log.end(), "One.Count3"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Two.Count3"), 1);
    go->SendMessage("Count", std::any(std::string("wrong type")));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "wrong type"));
    go->SendMessage("Missing");
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "Missing has no receiver"));
}

TEST_F(LifecycleTest, FindingComponentsAndObjects) {
    TestEngine t;
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    Recorder* deep = Add(hidden, "Deep");
    GameObject* visible = GameObject::Create("Visible", root->transform());
    visible->SetTag("Player");
    Recorder* shown = Add(visible, "Shown");

    // Inactive objects are skipped unless true is passed. Hidden is the earlier child, so with
    // true the search meets Deep first.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), shown);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search begins at the component's own object, so Deep finds itself.
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(true), deep);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("Visible"), visible);
    // Find by name skips inactive objects, and a slash in the name steps from parent to child.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Visible"), visible);
    EXPECT_EQ(GameObject::FindWithTag("Player"), visible);
    // Interfaces and bases are found through dynamic_cast.
    EXPECT_EQ(visible->GetComponent<MonoBehaviour>(), shown);
}

}  // namespace
