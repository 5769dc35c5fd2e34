/*
 * Gives the data tests targets that can be observed: Counter logs the calls it gets, Clicker fires
 * events at it, and the other types show what was read into their fields. The two fixtures first
 * start an engine over an assets folder, then register the types and install content loading, so a
 * test body can load templates at once. DataTest uses the shared assets, while ScratchTest gets
 * its content through Write and Template.
 */
#pragma once
// Components, records and data assets that the data tests load from their fixtures.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/ContentEvent.h"
#include "engine/data/ContentLoading.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/ScriptableObject.h"
#include "engine/data/TextAsset.h"
#include "tests/support/TestEngine.h"

namespace datatest {

// The numbers are part of the saved JSON, where Big is written as 1.
enum class Size { Small = 0, Big = 1, Huge = 2 };

struct Inner {
    int count = 0;
    std::string label;
    static void Reflect(TypeBuilder<Inner>& b);
};

// Receives content calls and remembers them.
class Counter : public MonoBehaviour {
public:
    std::string label;
    int total = 0;
    Ref<GameObject> buddy;
    Ref<Component> other;
    // Tests compare this list as a whole, so the wording and number format of the entries below
    // are part of what they expect.
    std::vector<std::string> calls;
    // Keeps whether buddy was already bound when Awake ran, which looking at buddy later could not
    // tell.
    bool sawBuddyAtAwake = false;

    void Awake() override { sawBuddyAtAwake = static_cast<bool>(buddy); }
    void Add(int n) {
        total += n;
        calls.push_back("Add " + std::to_string(n));
    }
    void Ping() { calls.push_back("Ping"); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle on" : "Toggle off"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Aim(Vector2 v) {
        calls.push_back("Aim " + std::to_string(v.x) + "," + std::to_string(v.y));
    }
    void Meet(GameObject* go) {
        calls.push_back("Meet " + (go ? go->name() : std::string("null")));
    }
    // Throws without logging, so a call to it leaves no entry in calls.
    void Boom() { throw std::runtime_error("boom"); }
    // Has no entry in Reflect, unlike the methods from Add to Boom.
    void Unlisted() {}

    static void Reflect(TypeBuilder<Counter>& b);
};

// A button-like component: its events are wired in content.
class Clicker : public MonoBehaviour {
public:
    ContentEvent<> onClick;
    ContentEvent<int> onValue;
    ContentEvent<Vector2> onAim;
    Ref<Counter> counter;
    std::vector<ContentEvent<>> events;
    // Reflect lists this method, so an event in content can call it and set off a second Clicker's
    // onClick.
    void Click() { onClick.Invoke(); }
    static void Reflect(TypeBuilder<Clicker>& b);
};

class Stats : public ScriptableObject {
public:
    int level = 1;
    float speed = 2.5f;
    std::vector<std::string> names;
    std::shared_ptr<Prefab> spawn;
    std::shared_ptr<Stats> next;
    static void Reflect(TypeBuilder<Stats>& b);
};

class BossStats : public Stats {
public:
    int phases = 2;
    static void Reflect(TypeBuilder<BossStats>& b);
};

// One field of every kind that content and the JSON utility know.
class AllKinds : public MonoBehaviour {
public:
    bool flag = false;
    int number = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Size size = Size::Small;
    // A second field of the same enum lets one test give a value by name and another by number.
    Size otherSize = Size::Small;
    Vector2 v2;
    Vector3 v3;
    Color tint;
    std::vector<int> list;
    std::vector<Inner> records;
    Inner inner;
    std::shared_ptr<Prefab> prefab;
    std::shared_ptr<TextAsset> note;
    std::shared_ptr<Stats> stats;
    Ref<GameObject> object;
    Ref<Counter> counter;
    ContentEvent<> onEvent;
    ContentEvent<int> onValue;

    static void Reflect(TypeBuilder<AllKinds>& b);
};

void RegisterTestTypes();

inline TestEngine::Options FixtureOptions(std::string assetsDir = ZQ_DATA_FIXTURES) {
    TestEngine::Options options;
    options.assetsDir = std::move(assetsDir);
    return options;
}

// An engine over the fixture assets with content loading installed.
class DataTest : public ::testing::Test {
protected:
    DataTest() : DataTest(ZQ_DATA_FIXTURES) {}
    // The engine is built in the initializer list, so it exists by the time the body installs
    // content loading on it. A derived fixture can pass a folder of its own.
    explicit DataTest(std::string assetsDir) : t(FixtureOptions(std::move(assetsDir))) {
        RegisterTestTypes();
        InstallContentLoading(t.engine());
    }
    TestEngine t;
};

// An engine over an empty temporary assets folder that a test fills with its own content.
class ScratchTest : public ::testing::Test {
protected:
    ScratchTest() : t(FixtureOptions(scratch.path().string())) {
        RegisterTestTypes();
        InstallContentLoading(t.engine());
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = scratch.path() / relative;
        // An ofstream creates no folders, so they must exist first. The unnamed stream below
        // closes at the end of its statement, so the text is in the file before Write returns.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Writes Resources/<name>.json and loads it as a template.
    std::shared_ptr<Prefab> Template(const std::string& name, const std::string& json) {
        Write("Resources/" + name + ".json", json);
        return Resources::Load<Prefab>(name);
    }

    // Must stay declared before t: members are built in this order and t's constructor needs the
    // folder's path. Destruction runs the other way, so the engine is gone before the folder
    // object is.
    TempDir scratch;
    TestEngine t;
};

}  // namespace datatest
