/*
 * Pins down how Delegate and Action behave: when two handlers count as equal, and how a list of
 * handlers is raised, trimmed and cleaned of dead targets. The fixture registers Target with the
 * TypeRegistry and points a global journal at its own log, so plain functions and lambdas write
 * into one ordered list. The tests compare that list, or the hits a Target stored, after each
 * raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/framework/Action.h"
#include "tests/support/GameTestEngine.h"

namespace {

class IHitListener {
public:
    virtual ~IHitListener() = default;
    virtual void Hit(int amount) = 0;
};

class Target : public MonoBehaviour, public IHitListener {
public:
    std::vector<int> hits;
    void Hit(int amount) override { hits.push_back(amount); }
    void Other(int amount) { hits.push_back(-amount); }
};

// First and Second are free functions and capture nothing, so they reach the log through this
// pointer. It is valid only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;
void First() {
    journal->push_back("first");
}
void Second() {
    journal->push_back("second");
}

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Target>("Tests.Target");
        journal = &log;
    }
    void TearDown() override { journal = nullptr; }

    GameTestEngine t;
    std::vector<std::string> log;
};

TEST_F(DelegateTest, EqualityIsSameTargetAndSameMethod) {
    auto* x = GameObject::Create("X")->AddComponent<Target>();
    auto* y = GameObject::Create("Y")->AddComponent<Target>();
    using D = Delegate<int>;
    // With two bases, the interface pointer may hold another address than x, so the test compares
    // interface handlers only with interface handlers.
    IHitListener* asInterface = x;

    EXPECT_EQ(D(x, &Target::Hit), D(x, &Target::Hit));
    EXPECT_EQ(D(asInterface, &IHitListener::Hit), D(asInterface, &IHitListener::Hit));
    EXPECT_FALSE(D(x, &Target::Hit) == D(y, &Target::Hit));
    EXPECT_FALSE(D(x, &Target::Hit) == D(x, &Target::Other));
    EXPECT_EQ(D(nullptr), D());

    // Each callable is its own handler; a copy is the same one.
    D lambda([](int) {});
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == D([](int) {}));
}

TEST_F(DelegateTest, ActionRunsHandlersInTheOrderAddedAndRemovesTheLastCopy) {
    Action<> action;
    EXPECT_FALSE(action);
    action.Invoke();  // nothing listening: nothing happens

    action += &First;
    action += &Second;
    action += &First;
    action();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));

    log.clear();
    // Takes out the copy at the end, turning first, second, first into first, second. Removing the
    // earliest copy would leave second, first.
    action -= &First;
    action();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    action -= &First;
    action -= &First;  // no longer listed
    action -= &Second;
    EXPECT_FALSE(action);
}

TEST_F(DelegateTest, ActionRaiseUsesTheHandlersListedWhenItBegan) {
    Action<> action;
    // Declared before the lambda is assigned, because the lambda captures it by reference and
    // passes it to -= to remove itself.
    Action<>::Handler adder;
    adder = Action<>::Handler([&] {
        log.push_back("adder");
        action += &Second;
        action -= adder;
    });
    action += adder;
    action += &First;
    action();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "first"}));
    log.clear();
    action();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DelegateTest, HandlerOfADestroyedObjectIsSkippedAndDropped) {
    auto* gone = GameObject::Create("Gone")->AddComponent<Target>();
    auto* kept = GameObject::Create("Kept")->AddComponent<Target>();
    int ownedCalls = 0;
    Action<int> action;
    action.Add(static_cast<IHitListener*>(gone), &IHitListener::Hit);
    // A lambda has no target of its own, so gone is passed as its owner; the handler is dropped
    // together with that object.
    action.Add(gone, [&](int) { ++ownedCalls; });
    action.Add(kept, &Target::Hit);
    Object::Destroy(gone->gameObject());
    // Destroy is deferred, so a frame has to pass before the raise can find the object gone.
    t.Step();

    action(7);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(kept->hits, std::vector<int>{7});
    EXPECT_EQ(action.Count(), 1);
}

TEST_F(DelegateTest, HandlerCanBeRemovedThroughAnInterface) {
    auto* x = GameObject::Create("X")->AddComponent<Target>();
    Action<int> action;
    action.Add(static_cast<IHitListener*>(x), &IHitListener::Hit);
    action.Remove(static_cast<IHitListener*>(x), &IHitListener::Hit);
    EXPECT_FALSE(action);
}

}  // namespace
