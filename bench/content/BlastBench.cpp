// One explosive crate's blast among 50 resting ragdolls: the frame in which it goes off, with
// its overlap query, the pushes and receivers of every bone in reach, and the physics step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/content/ContentBenchLevel.h"
#include "content/explosives/ExplosionBox.h"
#include "content/npc/NPCEntity.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kBodies = 50;
constexpr int kPerRow = 10;
constexpr int kSettleSteps = 250;

class BlastLevel : public ContentBenchLevel {
public:
    BlastLevel() {
        AddMainCamera(20)->SetAspect(1.5f);
        AddEffectsPool();
        crate_ = Resources::Load<Prefab>("Prefabs/Props/ExplosionBox");
        auto body = Resources::Load<Prefab>("Prefabs/Characters/Enemy");
        AddBox("Floor", {0, -0.5f}, {60, 1});
        // Five rows of ten on shelves, a body's width apart, around the blast.
        for (int i = 0; i < kBodies; ++i) {
            float x = -5 + (i % kPerRow) * 1.1f;
            float y = (i / kPerRow) * 3.0f;
            if (i % kPerRow == 0 && y > 0) AddBox("Shelf", {0, y - 0.5f}, {14, 0.2f});
            GameObject* go = Instantiate(body, {x, y, 0}, 0);
            auto* entity = go->GetComponent<NPCEntity>();
            entity->Kill(entity->transform()->position(), {0, 0});
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    ExplosionBox* Arm() {
        GameObject* go = Instantiate(crate_, {0, 6.2f, 0}, 0);
        auto* crate = go->GetComponent<ExplosionBox>();
        crate->explosionRadius = 6;
        crate->physicalBody->SetGravityScale(0);
        return crate;
    }

private:
    std::shared_ptr<Prefab> crate_;
};

void CrateBlastAmong50Ragdolls(benchmark::State& state) {
    auto level = std::make_unique<BlastLevel>();
    for (auto _ : state) {
        state.PauseTiming();
        ExplosionBox* crate = level->Arm();
        level->Step();
        crate->Explode(0);
        state.ResumeTiming();
        level->Step();  // the blast goes off at this frame
        state.PauseTiming();
        for (int i = 0; i < 10; ++i) level->Step();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(CrateBlastAmong50Ragdolls)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3);
