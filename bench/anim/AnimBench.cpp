/*
 * Measures the animation step alone and then the whole engine frame over the same busy scene. The
 * scene builds an engine on a fake clock, installs the animation module and fills it with
 * animators and tweens; its constructor also runs two frames, so timing starts on a scene already
 * in motion. The first benchmark calls the module directly and leaves the clock still except in
 * its paused section, while the second moves the clock and steps the engine in each pass.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Core.h"

namespace {

// Idle loops over 1.5 s; the Shoot trigger leads to the 0.5 s Shoot clip, which returns to Idle at
// its end without a further trigger. One trigger therefore gives one round trip with two
// transitions.
const char* kController = R"({
  "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Aiming", "type": "Bool"}],
  "states": [
    {"name": "Idle", "loop": true, "clip": {"length": 1.5, "curves": [
      {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.75, "value": 8}, {"time": 1.5, "value": 0}]},
      {"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1.5, "value": [0, 0.2]}]},
      {"path": "Arm", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 1.5, "value": [1.1, 1]}]}]},
     "transitions": [{"to": "Shoot", "conditions": [{"parameter": "Shoot", "mode": "If"}], "duration": 0.2}]},
    {"name": "Shoot", "clip": {"length": 0.5, "curves": [
      {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 40}]}]},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]}
  ]
})";

// A level's worth of motion: 200 animated enemies, 1,000 moving objects and 4,000 value tweens
// feeding component state, all endless so that every frame has the same work.
struct Scene {
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    std::vector<float> sink = std::vector<float>(4000);
    AnimationModule* module = nullptr;

    Scene() {
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<EngineCore>(clock);
        RegisterAnimTypes(TypeRegistry::Instance());
        module = &AnimationModule::Install(*engine);
        // Parsed once and shared by the 200 animators, so parsing is no part of their cost.
        auto controller = AnimatorController::FromJson(ordered_json::parse(kController), "bench");
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("Enemy");
            // The name has to match the "Arm" path in the controller's curves, or those curves
            // have no object to move.
            GameObject::Create("Arm", go->transform());
            auto* a = go->AddComponent<Animator>();
            a->runtimeAnimatorController = controller;
            // Speeds run from 0.8 to 0.999, so the animators drift apart instead of reaching their
            // loop ends together.
            a->speed = 0.8f + 0.001f * i;
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = GameObject::Create("Mover");
            // Durations run from 1.0 to 1.999 s, which spreads the turning points over many
            // frames.
            Tween::Move(go, {static_cast<float>(i % 7), 3, 0}, 1.0f + 0.001f * i)
                .SetEase(Ease::InOutQuad)
                .SetLoops(-1, LoopType::PingPong);
        }
        GameObject* owner = GameObject::Create("Panels");
        for (int i = 0; i < 4000; ++i) {
            Tween::Value(owner, 0.0f, 1.0f, 0.5f + 0.0005f * i)
                .SetEase(static_cast<Ease>(i % kEaseCount))
                .SetLoops(-1, LoopType::Restart)
                .SetOnUpdate([this, i](float v) { sink[i] = v; });
        }
        Frame();
        Frame();
    }
    ~Scene() {
        // The engine must go first: members are destroyed in reverse order, so sink would
        // otherwise vanish before the engine whose tweens write to it.
        engine.reset();
        Log::SetConsoleEnabled(true);
    }
    void Frame() {
        clock.Advance(1.0 / 60);
        engine->Step();
    }
};

// Step 5 of one frame: 5,000 tweens and 200 animators.
void BM_AnimateFrame(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.module->OnAnimate();
        // At passes 90, 180 and so on the enemies are triggered again, so transitions and the
        // Shoot clip stay part of the load. The triggering and the full frame after it are not
        // timed.
        if (++frame % 90 == 0) {
            state.PauseTiming();
            for (GameObject* go : scene.engine->objects()) {
                // Empty entries are skipped before the name is read, and only the enemies carry an
                // Animator.
                if (go && go->name() == "Enemy") go->GetComponent<Animator>()->SetTrigger("Shoot");
            }
            scene.Frame();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(scene.sink.data());
    state.counters["tweens"] = static_cast<double>(scene.module->tweens().size());
}
BENCHMARK(BM_AnimateFrame)->Unit(benchmark::kMillisecond);

// The whole frame of the same scene, for comparison.
void BM_WholeFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
