// The shipped stages as a player meets them: the frame time of the heaviest stage (logic,
// physics, layout and the headless drawing pass) and of the stage with the most drones (each
// resetting its velocity every physics step, some steered by timers) over a replay of their
// recorded solutions, and the time a stage takes to load, from the curtain's scene change to the
// first frame the hero can aim. Goals: 2 ms a frame, 50 ms a load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/props/BalloonBehaviour.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/solutions/LevelSolution.h"
#include "tools/autoplay/LevelRun.h"

namespace {

struct Heaviest {
    StageId id;
    size_t parts = 0;
};

// The stage with the highest count at its first aimable frame, among those with a recorded
// solution.
Heaviest MostOf(size_t (*count)()) {
    Log::SetConsoleEnabled(false);
    Heaviest best;
    for (const ShippedStage& stage : ListShippedStages()) {
        LevelRun run(stage.id);
        if (!run.LoadSolution() || !run.Start(1)) continue;
        const size_t parts = count();
        if (parts > best.parts) best = {stage.id, parts};
    }
    return best;
}

// The one with the most bodies and colliders.
const Heaviest& HeaviestStage() {
    static const Heaviest heaviest = MostOf([] {
        return Object::FindObjectsOfType<Rigidbody2D>().size() +
               Object::FindObjectsOfType<Collider2D>().size();
    });
    return heaviest;
}

// The one with the most drones.
const Heaviest& DroneStage() {
    static const Heaviest drones =
        MostOf([] { return Object::FindObjectsOfType<BalloonBehaviour>().size(); });
    return drones;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// Each iteration replays the stage's solution from a fresh start; its time is the median frame.
void TimeSolutionFrames(benchmark::State& state, const StageId& id, const std::string& label) {
    std::vector<double> frames;
    for (auto _ : state) {
        LevelRun::Options options;
        options.timeFrames = true;
        LevelRun run(id, options);
        std::shared_ptr<LevelSolution> solution = run.LoadSolution();
        if (!solution || !run.Start(static_cast<uint32_t>(solution->seed))) {
            state.SkipWithError("the stage did not start");
            return;
        }
        const size_t first = run.frameSeconds().size();
        for (const SolutionShot& shot : solution->shots)
            if (!run.Play(shot)) break;
        run.Finish();
        std::vector<double> played(run.frameSeconds().begin() + static_cast<long>(first),
                                   run.frameSeconds().end());
        state.SetIterationTime(Percentile(played, 0.5));
        frames.insert(frames.end(), played.begin(), played.end());
    }
    state.SetLabel(id.Name() + ", " + label);
    state.counters["median_ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["p95_ms"] = Percentile(frames, 0.95) * 1e3;
    state.counters["frames"] = static_cast<double>(frames.size());
}

void BM_HeaviestStageFrame(benchmark::State& state) {
    const Heaviest& stage = HeaviestStage();
    if (stage.parts == 0) {
        state.SkipWithError("no stage with a recorded solution");
        return;
    }
    TimeSolutionFrames(state, stage.id, std::to_string(stage.parts) + " bodies and colliders");
}
BENCHMARK(BM_HeaviestStageFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DroneStageFrame(benchmark::State& state) {
    const Heaviest& stage = DroneStage();
    if (stage.parts == 0) {
        state.SkipWithError("no stage with drones and a recorded solution");
        return;
    }
    TimeSolutionFrames(state, stage.id, std::to_string(stage.parts) + " drones");
}
BENCHMARK(BM_DroneStageFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StageLoad(benchmark::State& state) {
    const Heaviest& stage = HeaviestStage();
    if (stage.parts == 0) {
        state.SkipWithError("no stage with a recorded solution");
        return;
    }
    std::vector<double> loads;
    for (auto _ : state) {
        LevelRun::Options options;
        options.timeFrames = true;
        LevelRun run(stage.id, options);
        if (!run.Start(1)) {
            state.SkipWithError("the stage did not start");
            return;
        }
        loads.push_back(run.loadSeconds());
        state.SetIterationTime(run.loadSeconds());
    }
    state.SetLabel(stage.id.Name());
    state.counters["median_ms"] = Percentile(loads, 0.5) * 1e3;
}
BENCHMARK(BM_StageLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
