/*
 * Measures making a 200-object hierarchy, first from a loaded template and then from a live copy
 * in the scene. The templates are written as JSON to a temporary directory, and an engine pointed
 * at that directory loads them through the normal content path. Each benchmark owns one such
 * world, times only the Instantiate call, and clears the copies away while the timer is paused.
 * Errors logged along the way are kept and turn the result into a failure, since timings of a
 * broken template would mean nothing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/data/Reflect.h"

namespace {

// Carries a string, numbers, a vector and an object reference, so a copy has to handle several
// kinds of field. Only fields named in Reflect can be filled from the JSON.
class BenchBody : public MonoBehaviour {
public:
    std::string label;
    int hitPoints = 1;
    float speed = 0;
    Vector2 direction;
    Ref<GameObject> target;
    static void Reflect(TypeBuilder<BenchBody>& b) {
        b.Field("label", &BenchBody::label)
            .Field("hitPoints", &BenchBody::hitPoints)
            .Field("speed", &BenchBody::speed)
            .Field("direction", &BenchBody::direction)
            .Field("target", &BenchBody::target);
    }
};

class BenchButton : public MonoBehaviour {
public:
    ContentEvent<> onClick;
    Ref<BenchBody> body;
    // Empty on purpose of measurement: it only has to exist under its name so that the event in
    // the template can bind to it.
    void Hit(int n) {}
    static void Reflect(TypeBuilder<BenchButton>& b) {
        b.Field("onClick", &BenchButton::onClick)
            .Field("body", &BenchButton::body)
            .Method("Hit", &BenchButton::Hit);
    }
};

// The label differs with i, "part 3" for 3, while the other values stay the same. The keys must
// match the names given in BenchBody::Reflect.
std::string Body(int i) {
    return R"({"type": "BenchBody", "label": "part )" + std::to_string(i) +
           R"(", "hitPoints": 3, "speed": 1.5, "direction": [0, 1], "target": {"ref": ""}})";
}

// A group template of 10 objects (a root, 9 children, one of them a button wired to the root),
// nested 19 times under a root that has 9 plain children of its own: 200 objects in all.
void WriteTemplates(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "Resources/Bench");
    std::string group = R"({"components": [)" + Body(0) + R"(], "children": [)";
    for (int i = 1; i <= 9; ++i) {
        // The comma goes before each child but the first, which keeps the array valid JSON.
        if (i > 1) group += ",";
        group += R"({"name": "Part)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(i) + R"(, 0], "components": [)" + Body(i);
        // Only Part1 carries the button, and its event calls Hit on Part1 itself with 2. Each of
        // the 19 groups thus brings one event listener to set up.
        if (i == 1) {
            group += R"(, {"type": "BenchButton", "body": {"ref": "", "component": "BenchBody"},
                "onClick": [{"target": "Part1", "component": "BenchButton", "method": "Hit", "argument": 2}]})";
        }
        group += "]}";
    }
    group += "]}";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before anything loads it.
    std::ofstream(dir / "Resources/Bench/Group.json") << group;

    std::string level = R"({"name": "Level", "children": [)";
    for (int i = 0; i < 19; ++i) {
        if (i) level += ",";
        level += R"({"template": "Bench/Group", "name": "Group)" + std::to_string(i) +
                 R"(", "position": [0, )" + std::to_string(i) + "]}";
    }
    // Groups already stand in the array, so every prop, the first included, starts with a comma.
    for (int i = 0; i < 9; ++i)
        level +=
            R"(, {"name": "Prop)" + std::to_string(i) + R"(", "components": [)" + Body(i) + "]}";
    level += "]}";
    std::ofstream(dir / "Resources/Bench/Level.json") << level;
}

// Owns all that a benchmark needs: the template files, the engine reading them and the loaded
// level. The order of the steps in the constructor and destructor matters.
struct BenchWorld {
    BenchWorld() {
        Log::SetConsoleEnabled(false);
        // With the console off, this is how a failure becomes visible. Only the first error is
        // kept, as later ones often just follow from it.
        sink = Log::AddSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error && firstError.empty()) firstError = message;
        });
        dir = std::filesystem::temp_directory_path() / "zq-data-bench";
        WriteTemplates(dir);
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterDataTypes(r);
        // These names are the ones the templates use under "type" and "component", so they must be
        // registered before the level is loaded.
        r.Register<BenchBody>("BenchBody");
        r.Register<BenchButton>("BenchButton");
        EngineCore::Settings settings;
        // The path "Bench/Level" leads from here to Resources/Bench/Level.json, which in turn
        // names Bench/Group.
        settings.assetsDir = dir.string();
        engine = std::make_unique<EngineCore>(clock, settings);
        InstallContentLoading(*engine);
        level = Resources::Load<Prefab>("Bench/Level");
    }
    ~BenchWorld() {
        // The template is released while its engine still exists. The sink is removed before the
        // object it captures is gone, and the files are deleted once nothing reads them.
        level.reset();
        engine.reset();
        Log::RemoveSink(sink);
        std::filesystem::remove_all(dir);
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine->Step();
    }
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    std::filesystem::path dir;
    std::shared_ptr<Prefab> level;
    int sink = 0;
    std::string firstError;
};

void InstantiateTemplate(benchmark::State& state) {
    BenchWorld world;
    // The exact count also catches a level that loaded only in part, for example without its
    // nested groups.
    if (!world.level || world.level->objectCount() != 200) {
        state.SkipWithError("the bench template did not load");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        GameObject* go = Instantiate(world.level);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        Object::Destroy(go);
        // Destroyed objects are cleared at the end of a frame, so a frame every 16 copies limits
        // the backlog to 16 x 200 = 3,200 objects. It runs while the timer is paused.
        if (++n % 16 == 0) world.Frame();
        state.ResumeTiming();
    }
    // Catches errors from the timed copies too, not just from loading.
    if (!world.firstError.empty()) state.SkipWithError(world.firstError.c_str());
    state.counters["objects"] = world.level->objectCount();
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void CopyLiveHierarchy(benchmark::State& state) {
    BenchWorld world;
    // Stays alive for the whole run as the source; only the copies made from it are destroyed.
    GameObject* original = Instantiate(world.level);
    if (!original) {
        state.SkipWithError("the bench template did not load");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // Takes a live object instead of a template, so the source is the current state of the
        // scene's objects.
        GameObject* go = Instantiate(original);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        Object::Destroy(go);
        if (++n % 16 == 0) world.Frame();
        state.ResumeTiming();
    }
    if (!world.firstError.empty()) state.SkipWithError(world.firstError.c_str());
}
BENCHMARK(CopyLiveHierarchy)->Unit(benchmark::kMicrosecond);

}  // namespace
