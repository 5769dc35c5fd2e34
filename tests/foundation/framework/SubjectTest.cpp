/*
 * Checks how a Subject keeps its observers and walks them when raised, from the newest to the
 * oldest. Probes and lambdas append to one journal, so its contents show both who was called and
 * in which order. Several tests change the list from inside a raise, which is where the walking
 * order matters most. One test starts an engine, to destroy a component that is still registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/framework/Subject.h"
#include "tests/support/GameTestEngine.h"

namespace {

using Observable::Subject;

// A plain observer that writes its name into a shared journal.
struct Probe {
    std::string name;
    std::vector<std::string>* journal;
    void Hit() { journal->push_back(name); }
};

class Watcher : public MonoBehaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

class SubjectTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    Probe a{"A", &journal}, b{"B", &journal}, c{"C", &journal};
    Subject<> subject;
};

TEST_F(SubjectTest, RaisesFromTheLastRegisteredToTheFirst) {
    subject.Register(&a, &Probe::Hit);
    subject.Register(&b, &Probe::Hit);
    subject.Register(&c, &Probe::Hit);
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SubjectTest, SameTargetAndMethodIsListedOnce) {
    subject.Register(&a, &Probe::Hit);
    // Target and method together identify an observer, so this repeat is ignored. The next line
    // shares the method but has another target and is added.
    subject.Register(&a, &Probe::Hit);
    subject.Register(&b, &Probe::Hit);    // same method, other target
    subject.Unregister(&c, &Probe::Hit);  // never registered
    EXPECT_EQ(subject.Count(), 2);
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));

    subject.Unregister(&a, &Probe::Hit);
    journal.clear();
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(SubjectTest, ObserverRegisteredDuringARaiseRunsFromTheNextRaise) {
    subject.Register(&a, &Probe::Hit);
    // The new entry goes to the end of the list, which a walk from last to first has already
    // passed, so C first runs in the second raise. The lambda registers c again then, but as a
    // repeat it changes nothing.
    subject.Register(Subject<>::Observer([&] {
        journal.push_back("adder");
        subject.Register(&c, &Probe::Hit);
    }));
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "A"}));
    journal.clear();
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"C", "adder", "A"}));
}

TEST_F(SubjectTest, UnregisteringDuringARaiseKeepsTheWalkWhole) {
    // Declared empty first, because the lambda captures it by reference and needs it to unregister
    // itself. The registered copy compares equal to it.
    Subject<>::Observer self;
    subject.Register(&a, &Probe::Hit);
    subject.Register(&b, &Probe::Hit);
    self = Subject<>::Observer([&] {
        journal.push_back("self");
        subject.Unregister(self);
    });
    subject.Register(self);
    subject.Rise();
    // Removing the running entry must neither skip B nor call anyone twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "B", "A"}));

    // An observer taken out by an earlier one of the same raise is not called.
    journal.clear();
    // Registered last, so it runs first and can remove both others before the walk reaches them.
    // It is the one entry left in the count.
    subject.Register(Subject<>::Observer([&] {
        journal.push_back("remover");
        subject.Unregister(&a, &Probe::Hit);
        subject.Unregister(&b, &Probe::Hit);
    }));
    subject.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"remover"}));
    EXPECT_EQ(subject.Count(), 1);
}

TEST_F(SubjectTest, NullObserverIsDroppedAtTheNextRaise) {
    subject.Register(&a, &Probe::Hit);
    subject.Register(nullptr);
    subject.Register(nullptr);
    // The two nulls count as the same observer, so the list holds a and one null entry. Rise, not
    // Register, is what clears it out.
    EXPECT_EQ(subject.Count(), 2);
    subject.Rise();
    EXPECT_EQ(subject.Count(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

TEST_F(SubjectTest, ErrorInAnObserverEndsThatWalk) {
    subject.Register(&a, &Probe::Hit);
    subject.Register(Subject<>::Observer([] { throw std::runtime_error("boom"); }));
    subject.Register(&c, &Probe::Hit);
    // The exception passes out of Rise to the caller. C had already run, and A, further down the
    // walk, is not reached.
    EXPECT_THROW(subject.Rise(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"C"}));
}

TEST_F(SubjectTest, ObserverOfADestroyedObjectIsSkippedAndDropped) {
    GameTestEngine t;
    TypeRegistry::Instance().Register<Watcher>("Tests.Watcher");
    auto* gone = GameObject::Create("Gone")->AddComponent<Watcher>();
    auto* kept = GameObject::Create("Kept")->AddComponent<Watcher>();
    Ref<Watcher> goneRef = gone;
    subject.Register(gone, &Watcher::Hit);
    subject.Register(kept, &Watcher::Hit);
    Object::Destroy(gone->gameObject());
    t.Step();
    // Confirms that the object is really gone before the raise, or the checks below would prove
    // nothing.
    ASSERT_FALSE(goneRef);

    subject.Rise();
    EXPECT_EQ(kept->hits, 1);
    // The raise itself drops the dead entry, bringing the count from two to one.
    EXPECT_EQ(subject.Count(), 1);
}

TEST(SubjectPayloadTest, EveryArityDeliversItsPayloads) {
    std::vector<std::string> got;
    Subject<int> one;
    Subject<int, std::string> two;
    Subject<int, std::string, bool> three;
    one.Register(Subject<int>::Observer([&](int x) { got.push_back(std::to_string(x)); }));
    two.Register(Subject<int, std::string>::Observer(
        [&](int x, std::string s) { got.push_back(std::to_string(x) + s); }));
    three.Register(Subject<int, std::string, bool>::Observer([&](int x, std::string s, bool f) {
        got.push_back(std::to_string(x) + s + (f ? "!" : ""));
    }));
    // The payload types are fixed by the template arguments, so the literals passed to the wider
    // forms reach the observers as std::string.
    one.Rise(1);
    two.Rise(2, "b");
    three.Rise(3, "c", true);
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2b", "3c!"}));
}

}  // namespace
