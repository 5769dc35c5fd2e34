#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

// Records every callback into a shared journal.
std::vector<std::string>* journal = nullptr;

class Recorder : public MonoBehaviour {
public:
    std::string label = "R";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    static void Reflect(TypeBuilder<Recorder>& b) { b.Method("Ping", &Recorder::Ping); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Recorder>("Tests.Recorder");
        journal = &log;
    }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, CreationAndEnableRunBeforeAddReturnsAndStartBeforeFirstUpdate) {
    TestEngine t;
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    TestEngine t;
    auto* go = GameObject::Create("A");
    Ref<Recorder> r = go->AddComponent<Recorder>();
    t.Step();
    Object::Destroy(go);
    EXPECT_TRUE(r);
    t.Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(log.back(), "R.OnDestroy");
}

}  // namespace
