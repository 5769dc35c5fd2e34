/*
 * Follows a Singleton from first use to its end: created on demand, found in the scene,
 * duplicated, destroyed and reset. Manager and OtherManager are two separate singleton types, used
 * to show that state is kept per type. That state outlives a single test, so the fixture resets
 * the registry before each one. Many checks read the log, whose exact texts are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "foundation/framework/Singleton.h"
#include "tests/support/GameTestEngine.h"

namespace {

class Manager : public Singleton<Manager> {
public:
    int value = 0;
};

class OtherManager : public Singleton<OtherManager> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Manager>("Tests.Manager");
        TypeRegistry::Instance().Register<OtherManager>("Tests.OtherManager");
        // Once an instance has been destroyed, its type answers null for the rest of the run.
        // Without this reset, one test's clean-up would leave later tests without a Manager.
        SingletonRegistry::ResetAllForTests();
    }

    GameTestEngine t;
};

constexpr const char* kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopening the scene might fix it.";
constexpr const char* kDestroyedWarning =
    "[Singleton] Instance 'Tests.Manager' already destroyed on application quit. Won't create "
    "again - returning null.";

TEST_F(SingletonTest, FirstUseCreatesOnePersistentObjectNamedAfterTheFullTypeName) {
    Manager* first = Manager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) Tests.Manager");
    // Belonging to the persistent scene is what lets the object outlive scene loads.
    EXPECT_EQ(first->gameObject()->sceneHandle(), t.engine().persistentSceneHandle());
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_TRUE(t.logs().Contains(
        LogLevel::Info,
        "[Singleton] An instance of Tests.Manager is needed in the scene, so '(singleton) "
        "Tests.Manager' was created as a persistent object."));

    // Emptied so that the next call can be shown to log nothing: the announcement belongs to
    // creation only.
    t.logs().Clear();
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_TRUE(t.logs().lines().empty()) << t.logs().Dump();
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, CreatedInstanceSurvivesASceneLoad) {
    // A Ref turns false when its object is destroyed, so it can be tested after the load, where a
    // raw pointer could dangle.
    Ref<Manager> created = Manager::instance();
    SceneManager::LoadScene("GameRoom");
    t.Step(2);
    EXPECT_TRUE(created);
    EXPECT_EQ(Manager::instance(), created.get());
}

TEST_F(SingletonTest, PlacedInstanceIsUsedAndNotMadePersistent) {
    GameObject* placed = GameObject::Create("Placed");
    auto* manager = placed->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), manager);
    EXPECT_TRUE(
        t.logs().Contains(LogLevel::Info, "[Singleton] Using instance already created: Placed"));
    EXPECT_NE(placed->sceneHandle(), t.engine().persistentSceneHandle());
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, TwoPlacedInstancesLogTheErrorAndAnswerTheFirst) {
    auto* a = GameObject::Create("A")->AddComponent<Manager>();
    GameObject::Create("B")->AddComponent<Manager>();
    // The first one placed is answered, and the error is logged once. Neither object is removed,
    // so the count stays at two.
    EXPECT_EQ(Manager::instance(), a);
    EXPECT_EQ(t.logs().Count(kDuplicateError), 1);
    EXPECT_FALSE(t.logs().Contains("Using instance already created"));
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 2u);
}

TEST_F(SingletonTest, AfterAnInstanceIsDestroyedNothingIsAnsweredForTheRestOfTheRun) {
    Manager* first = Manager::instance();
    Object::Destroy(first->gameObject());
    // The deferred destruction takes effect here, and it marks the type as ended.
    t.Step();

    EXPECT_EQ(Manager::instance(), nullptr);
    // A new component in the scene does not revive the type. The warning is logged at each
    // request, so two requests make two lines.
    GameObject::Create("Late")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(t.logs().Count(kDestroyedWarning), 2);
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);

    // Each closed type keeps its own state.
    EXPECT_NE(OtherManager::instance(), nullptr);
}

TEST_F(SingletonTest, DestroyingADuplicateAlsoEndsTheType) {
    Manager* kept = Manager::instance();
    auto* duplicate = GameObject::Create("Duplicate")->AddComponent<Manager>();
    // Destroys only the extra component, never the one in use. The type ends all the same: kept is
    // still alive, yet instance() answers null.
    Object::Destroy(duplicate);
    t.Step();
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(SingletonTest, ResetForTestsStartsTheTypeAfresh) {
    Object::Destroy(Manager::instance()->gameObject());
    t.Step();
    // Makes sure the type really has ended, so that the new instance below can only come from the
    // reset.
    ASSERT_EQ(Manager::instance(), nullptr);

    SingletonRegistry::ResetAllForTests();
    Manager* again = Manager::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
}

}  // namespace
