/*
 * Wires events from JSON templates and checks which calls and listeners run, in what order and
 * with which argument. A test builds a "Target" object whose counter and clicker sit side by side,
 * invokes one or more of the clicker's events, then reads the counter's log or total. In the JSON
 * an empty target means the object that holds the clicker, while "Friend" means its child.
 */
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "tests/engine/data/DataTestTypes.h"

namespace datatest {
namespace {

class ContentEventTest : public ScratchTest {
protected:
    // A template of a clicker and a counter on "Target" with a child "Friend"; the clicker's
    // fields are given as JSON.
    GameObject* Build(const std::string& clickerFields) {
        // The number gives each template built in one test its own file, Events0, Events1 and so
        // on. The clicker's fields go in after a comma, so clickerFields must hold at least one
        // field and no comma at its end.
        auto prefab = Template("Events" + std::to_string(count++), R"({"name": "Target",
            "components": [{"type": "Tests.Counter"}, {"type": "Tests.Clicker", )" +
                                                                       clickerFields + R"(}],
            "children": [{"name": "Friend", "components": [{"type": "Tests.Counter"}]}]})");
        return Instantiate(prefab);
    }
    int count = 0;
};

TEST_F(ContentEventTest, StaticArgumentsOfEveryKindReachTheirMethods) {
    GameObject* go = Build(R"("onClick": [
        {"target": "", "component": "Tests.Counter", "method": "Add", "argument": 4},
        {"target": "", "component": "Tests.Counter", "method": "Ping"},
        {"target": "", "component": "Tests.Counter", "method": "Scale", "argument": 0.5},
        {"target": "", "component": "Tests.Counter", "method": "Toggle", "argument": true},
        {"target": "", "component": "Tests.Counter", "method": "Say", "argument": "hi"},
        {"target": "", "component": "Tests.Counter", "method": "Aim", "argument": [1, 2]},
        {"target": "", "component": "Tests.Counter", "method": "Meet", "argument": {"ref": "Friend"}},
        {"target": "Friend", "method": "SetActive", "argument": false}])");
    ASSERT_TRUE(go);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    go->GetComponent<Clicker>()->onClick.Invoke();
    // The log keeps the order of the JSON list. std::to_string prints six decimals, so the
    // argument 0.5 is logged as 0.500000 and [1, 2] as 1.000000,2.000000.
    EXPECT_EQ(go->GetComponent<Counter>()->calls,
              (std::vector<std::string>{"Add 4", "Ping", "Scale 0.500000", "Toggle on", "Say hi",
                                        "Aim 1.000000,2.000000", "Meet Friend"}));
    // The last call names no component, so it goes to the Friend object itself, and its effect
    // shows there and not in a log.
    EXPECT_FALSE(go->transform()->Find("Friend")->gameObject()->activeSelf());
}

TEST_F(ContentEventTest, TheEventsArgumentGoesToCallsThatGiveNoneOfTheirOwn) {
    GameObject* go = Build(R"("onValue": [
        {"target": "", "component": "Tests.Counter", "method": "Add"},
        {"target": "", "component": "Tests.Counter", "method": "Add", "argument": 1},
        {"target": "", "component": "Tests.Counter", "method": "Ping"}],
      "onAim": [{"target": "Friend", "component": "Tests.Counter", "method": "Aim"}])");
    ASSERT_TRUE(go);
    auto* clicker = go->GetComponent<Clicker>();
    // The first Add takes the event's 10, the second keeps its own 1, and Ping has no parameter,
    // so the value is dropped for it.
    clicker->onValue.Invoke(10);
    clicker->onAim.Invoke({0.5f, -1});
    EXPECT_EQ(go->GetComponent<Counter>()->calls,
              (std::vector<std::string>{"Add 10", "Add 1", "Ping"}));
    EXPECT_EQ(go->transform()->Find("Friend")->gameObject()->GetComponent<Counter>()->calls,
              std::vector<std::string>{"Aim 0.500000,-1.000000"});
}

TEST_F(ContentEventTest, ListenersFollowCallsAndStopWithTheirOwnerOrTarget) {
    GameObject* go = Build(R"("onClick": [
        {"target": "", "component": "Tests.Counter", "method": "Boom"},
        {"target": "Friend", "component": "Tests.Counter", "method": "Ping"},
        {"target": "", "component": "Tests.Counter", "method": "Ping"}])");
    auto* clicker = go->GetComponent<Clicker>();
    std::vector<std::string> heard;
    GameObject* owner = GameObject::Create("Owner");
    // This listener lives as long as owner does, while the next one has no owner and is removed
    // through the id that AddListener returns.
    clicker->onClick.AddListener(owner, [&] { heard.push_back("owned"); });
    int plain = clicker->onClick.AddListener([&] { heard.push_back("plain"); });
    clicker->onClick.AddListener([&] { throw std::runtime_error("listener"); });

    clicker->onClick.Invoke();
    auto* counter = go->GetComponent<Counter>();
    // Boom comes first and throws, yet Ping is still logged, so one failing call must not stop
    // those after it. Friend's Ping goes to Friend's own counter and doesn't show in this list.
    EXPECT_EQ(counter->calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(heard, (std::vector<std::string>{"owned", "plain"}));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "boom"));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "listener"));

    Object::Destroy(owner);
    Object::Destroy(go->transform()->Find("Friend")->gameObject());
    clicker->onClick.RemoveListener(plain);
    // A frame runs between the Destroy calls and the next Invoke, so the test makes no claim about
    // an Invoke before that frame.
    t.Step();
    heard.clear();
    clicker->onClick.Invoke();
    EXPECT_TRUE(heard.empty());
    // The log was not cleared, so one Ping comes from each Invoke. The call on Target goes on
    // working after Friend, the target of another call in the same list, is gone.
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"Ping", "Ping"}));
}

TEST_F(ContentEventTest, AListOfEventsIsCalledByIndex) {
    GameObject* go = Build(R"("events": [
        [{"target": "", "component": "Tests.Counter", "method": "Add", "argument": 1}],
        [],
        [{"target": "", "component": "Tests.Counter", "method": "Add", "argument": 3}]])");
    auto* clicker = go->GetComponent<Clicker>();
    // The empty event in the middle must keep its place, or index 2 would not exist. Invoking it
    // does nothing, so the total below comes from the third event alone; running the first as well
    // would give 4.
    ASSERT_EQ(clicker->events.size(), 3u);
    clicker->events[2].Invoke();
    clicker->events[1].Invoke();
    EXPECT_EQ(go->GetComponent<Counter>()->total, 3);
}

}  // namespace
}  // namespace datatest
