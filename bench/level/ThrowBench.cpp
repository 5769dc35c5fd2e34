// The thrown hero and the throwing weapons: building the hero, a frame of his ragdoll flight,
// and reading a projectile template's body when a thrower is made.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSetup.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "level/hero/CharacterThrower.h"
#include "level/hero/TemplateBody.h"
#include "level/hero/ThrowTrajectory.h"

namespace {

struct ThrowWorld {
    ThrowWorld() {
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<EngineCore>(clock);
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        InstallEngineServices(*engine, true);
        hero = Prefab::LoadTemplate("Prefabs/Heroes/LuchadorHero");
        // A box of walls to fly about in.
        for (Vector2 at : {Vector2{0, -9}, Vector2{0, 9}, Vector2{-6, 0}, Vector2{6, 0}}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->transform()->SetPosition(at);
            wall->AddComponent<BoxCollider2D>()->SetSize(at.x == 0 ? Vector2{14, 2}
                                                                   : Vector2{2, 20});
        }
        Step();
    }
    ~ThrowWorld() {
        engine.reset();
        Log::SetConsoleEnabled(true);
    }
    void Step() {
        clock.Advance(0.02);
        engine->Step();
    }

    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    std::shared_ptr<Prefab> hero;
};

// The hero's template with its ten bones, preview dots and animator, built and taken away.
void BM_BuildThrownHero(benchmark::State& state) {
    ThrowWorld world;
    for (auto _ : state) {
        GameObject* hero = Instantiate(world.hero, Vector3{0, -7, 0}, 0);
        GameObject* dots =
            hero->GetComponent<ThrowTrajectory>()->trajectoryPointsParentObject.get();
        Object::DestroyImmediate(hero);
        Object::DestroyImmediate(dots);
    }
}
BENCHMARK(BM_BuildThrownHero)->Unit(benchmark::kMicrosecond);

// A whole frame while the hero flies as a ragdoll and tumbles between the walls; he is thrown
// again whenever he comes to rest.
void BM_FrameOfRagdollFlight(benchmark::State& state) {
    ThrowWorld world;
    GameObject* hero = Instantiate(world.hero, Vector3{0, -7, 0}, 0);
    auto* thrower = hero->GetComponent<CharacterThrower>();
    auto* ragdoll = hero->GetComponent<Ragdoll2D>();
    world.Step();
    int throws = 0;
    for (auto _ : state) {
        if (ragdoll->Velocity().magnitude() < 0.5f) {
            Vector3 at = thrower->shootPoint->position();
            thrower->ThrowCharacter({(throws % 2 ? -1.0f : 1.0f) * 20000, 60000}, {at.x, at.y});
            ++throws;
        }
        world.Step();
    }
    state.counters["throws"] = throws;
}
BENCHMARK(BM_FrameOfRagdollFlight)->Unit(benchmark::kMicrosecond);

// What a spear or grenade thrower pays once, at creation, to preview the right mass.
void BM_ReadProjectileTemplateBody(benchmark::State& state) {
    ThrowWorld world;
    std::shared_ptr<Prefab> grenade = Prefab::LoadTemplate("Prefabs/Projectiles/Grenade");
    float mass = 0;
    for (auto _ : state) mass += TemplateBody::Read(*grenade, "bench").mass;
    benchmark::DoNotOptimize(mass);
}
BENCHMARK(BM_ReadProjectileTemplateBody)->Unit(benchmark::kMicrosecond);

}  // namespace
