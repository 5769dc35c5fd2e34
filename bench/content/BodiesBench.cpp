// One engine frame of one physics step in a level of 50 enemies from the humanoid template:
// standing (a box each and its ground check), just killed (ten jointed bones each, all awake,
// thrown and falling: the costly moment) and dead at rest. Each frame is the whole engine
// step: physics, contacts, the bodies' own callbacks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/content/ContentBenchLevel.h"
#include "content/npc/NPCEntity.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kBodies = 50;
constexpr int kPerRow = 25;
constexpr int kSettleSteps = 250;  // five seconds: the dead have fallen and their blood is gone
constexpr int kFallSteps = 60;     // the first 1.2 s after the deaths

class Level : public ContentBenchLevel {
public:
    enum class Bodies { Standing, Falling, Resting };

    explicit Level(Bodies bodies) {
        AddMainCamera(20)->SetAspect(1.5f);
        AddEffectsPool();
        // Two floors, one row of bodies on each, a body's width apart.
        auto body = Resources::Load<Prefab>("Prefabs/Characters/Enemy");
        for (int row = 0; row < 2; ++row) {
            float y = row * 6.0f - 4;
            AddBox("Floor", {0, y - 0.5f}, {60, 1});
            for (int i = 0; i < kPerRow && static_cast<int>(entities_.size()) < kBodies; ++i) {
                GameObject* go = Instantiate(body, {-24 + i * 2.0f, y, 0}, 0);
                entities_.push_back(go->GetComponent<NPCEntity>());
            }
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
        if (bodies == Bodies::Standing) return;
        for (NPCEntity* entity : entities_) entity->Kill(entity->transform()->position(), {6, 0});
        if (bodies == Bodies::Resting) {
            for (int i = 0; i < kSettleSteps; ++i) Step();
        }
    }
    int bodyCount() const {
        return static_cast<int>(Object::FindObjectsOfType<Rigidbody2D>().size());
    }

private:
    std::vector<NPCEntity*> entities_;
};

void RunLevel(benchmark::State& state, Level::Bodies bodies) {
    auto level = std::make_unique<Level>(bodies);
    for (auto _ : state) level->Step();
    state.counters["bodies"] = level->bodyCount();
}

void StandingBodies(benchmark::State& state) {
    RunLevel(state, Level::Bodies::Standing);
}
void RagdollsFalling(benchmark::State& state) {
    RunLevel(state, Level::Bodies::Falling);
}
void RagdollsAtRest(benchmark::State& state) {
    RunLevel(state, Level::Bodies::Resting);
}

}  // namespace

BENCHMARK(StandingBodies)->Unit(benchmark::kMillisecond)->Iterations(500)->Repetitions(3);
BENCHMARK(RagdollsFalling)->Unit(benchmark::kMillisecond)->Iterations(kFallSteps)->Repetitions(5);
BENCHMARK(RagdollsAtRest)->Unit(benchmark::kMillisecond)->Iterations(500)->Repetitions(3);
