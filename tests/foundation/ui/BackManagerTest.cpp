/*
 * Checks the back-press stack from key input down to the handlers. A small component writes its
 * object's name into a shared log when it is called, and the tests compare that log with the order
 * they expect. The fixture resets the singletons, the platform and the log before a test, so no
 * registration carries over. Most presses are injected as an Escape key followed by engine steps;
 * two tests skip the key and call the manager or an on-screen caller directly.
 */
#include "foundation/ui/BackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "foundation/ui/BackActionCaller.h"
#include "foundation/ui/BackActionListener.h"
#include "tests/support/GameTestEngine.h"

namespace {

// Sits outside the fixture because both the handler component and a listener's lambda write to it;
// SetUp empties it.
std::vector<std::string> pressed;

class Panel : public MonoBehaviour, public IBackAction {
public:
    bool closeOnBack = false;
    void OnBackAction() override {
        pressed.push_back(name());
        // Takes itself off the stack from inside the callback, so the manager's list changes while
        // its own call is still running.
        if (closeOnBack) BackManager::instance()->UnregisterObject(this);
    }
};

class BackStack : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Panel>("Tests.Panel");
        SingletonRegistry::ResetAllForTests();
        InstallInput(engine.engine());
        Application::SetPlatform(RuntimePlatform::Android);
        pressed.clear();
    }
    // The platform is global and one test ends on LinuxPlayer, so it is put back for whatever runs
    // next.
    void TearDown() override { Application::SetPlatform(RuntimePlatform::Android); }

    Panel* Open(const std::string& name, bool closeOnBack = false) {
        auto* panel = GameObject::Create(name)->AddComponent<Panel>();
        panel->closeOnBack = closeOnBack;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(BackManager::instance()->RegisterObject(panel));
        return panel;
    }
    // Down and up get a frame each, so two calls in a row count as two separate presses and not
    // one held key.
    void PressBack() {
        Input::InjectKeyDown(KeyCode::Escape);
        engine.Step();
        Input::InjectKeyUp(KeyCode::Escape);
        engine.Step();
    }

    GameTestEngine engine;
};

// B is registered last and is called first. It removes itself, so the second press reaches A, and
// the third finds nothing and leaves the log at two entries.
TEST_F(BackStack, OnlyTheNewestHandlerRunsUntilItCloses) {
    Open("A", true);
    Open("B", true);
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"B"}));
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "A"}));
    PressBack();
    EXPECT_EQ(pressed.size(), 2u) << "an empty stack does nothing";
}

TEST_F(BackStack, HandlerThatStaysRegisteredGetsEveryPress) {
    Open("A");
    Open("B");
    PressBack();
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
}

TEST_F(BackStack, RegisteringTwiceKeepsOneEntry) {
    Panel* a = Open("A");
    EXPECT_FALSE(BackManager::instance()->RegisterObject(a));
    EXPECT_EQ(BackManager::instance()->backObjects.size(), 1u);
    EXPECT_TRUE(BackManager::instance()->UnregisterObject(a));
    EXPECT_FALSE(BackManager::instance()->UnregisterObject(a));
    EXPECT_FALSE(BackManager::instance()->RegisterObject(nullptr));
}

TEST_F(BackStack, DestroyedHandlersAreSkippedAndDropped) {
    Open("A");
    Panel* b = Open("B");
    Panel* c = Open("C");
    // With the top two gone, one press has to pass over two dead entries to reach A. They are
    // dropped on the way, which leaves one entry out of three.
    Object::Destroy(c->gameObject());
    Object::Destroy(b->gameObject());
    engine.Step();
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
    EXPECT_EQ(BackManager::instance()->backObjects.size(), 1u);
}

TEST_F(BackStack, OnlyDestroyedHandlersLeaveAnEmptyStack) {
    Panel* a = Open("A");
    Object::Destroy(a->gameObject());
    engine.Step();
    BackManager::instance()->InvokeBackAction();
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(BackManager::instance()->backObjects.empty());
}

TEST_F(BackStack, DisabledHandlerStillCountsAsLive) {
    Panel* a = Open("A");
    a->SetEnabled(false);
    a->gameObject()->SetActive(false);
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
}

TEST_F(BackStack, EscapeActsOnlyOnAndroidAndTheEditor) {
    struct Case {
        RuntimePlatform platform;
        bool acts;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, true},        {RuntimePlatform::WindowsEditor, true},
        {RuntimePlatform::LinuxEditor, true},    {RuntimePlatform::IPhonePlayer, false},
        {RuntimePlatform::WindowsPlayer, false}, {RuntimePlatform::LinuxPlayer, false},
    };
    Open("A");
    // A never unregisters, so one registration serves the whole table and the log is emptied
    // before each case.
    for (const Case& c : cases) {
        pressed.clear();
        Application::SetPlatform(c.platform);
        PressBack();
        EXPECT_EQ(pressed.size(), c.acts ? 1u : 0u) << Application::PlatformName(c.platform);
    }
}

TEST_F(BackStack, OnScreenBackButtonWorksOnEveryPlatform) {
    // Escape does nothing on this platform, so a logged press shows that the caller goes round the
    // key's platform check.
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    Open("A");
    auto* caller = GameObject::Create("BackButton")->AddComponent<BackActionCaller>();
    caller->CallBackAction();
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
}

TEST_F(BackStack, ListenerIsOnTheStackWhileEnabled) {
    Open("Panel");
    auto* listener = GameObject::Create("Popup")->AddComponent<BackActionListener>();
    listener->onBackAction.AddListener([] { pressed.push_back("Popup"); });
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Popup"}));

    listener->SetEnabled(false);
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Popup", "Panel"}));

    // Enabling registers the listener anew, above Panel, so it does not matter that Panel was the
    // top entry meanwhile.
    listener->SetEnabled(true);
    PressBack();
    EXPECT_EQ(pressed.back(), "Popup") << "back on top once enabled again";
}

}  // namespace
