// The physics-step cost of mechanisms: a walled room with 10 saws riding guideways and 5 water
// jets with 10 bullets ricocheting through them, against the same room and bullets alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/content/ContentBenchLevel.h"
#include "content/props/Guideway.h"
#include "content/props/GuidewayWalker.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kWalkers = 10;
constexpr int kJets = 5;
constexpr int kBullets = 10;

// A closed room in which bullets never come to rest, with or without saws and jets. The bullets
// and walls are the same in both cases, so the difference between the two benchmarks is the cost
// of the mechanisms.
class MechanismsLevel : public ContentBenchLevel {
public:
    explicit MechanismsLevel(bool withMechanisms) {
        // The inner faces lie at x = ±4.5 and y = ±6.5. The side walls reach to y = ±7.5 and so
        // close the corners.
        AddBox("Wall", {0, -7}, {10, 1});
        AddBox("Wall", {0, 7}, {10, 1});
        AddBox("Wall", {-5, 0}, {1, 15});
        AddBox("Wall", {5, 0}, {1, 15});
        if (withMechanisms) {
            auto saw = Prefab::LoadTemplate("Prefabs/Props/SawWalker");
            auto jet = Prefab::LoadTemplate("Prefabs/Props/WaterJet");
            for (int i = 0; i < kWalkers; ++i) {
                GameObject* path = GameObject::Create("Guideway");
                // Kept inactive until its points are set, so the guideway does not come alive with
                // an empty path.
                path->SetActive(false);
                // Ten paths from y = -5.5 to 5.3, each running from x = -3.5 to 3.5, clear of the
                // side walls.
                const float y = -5.5f + 1.2f * static_cast<float>(i);
                path->transform()->SetPosition({-3.5f, y});
                path->AddComponent<Guideway>()->points = {{0, 0}, {7, 0}};
                path->SetActive(true);
                GameObject* holder = GameObject::Create("Holder");
                // The walker is made under an inactive parent, so it does not start before its
                // guideway and start position are assigned. Activating the holder starts it with
                // both in place.
                holder->SetActive(false);
                GameObject* walker = Instantiate(saw, holder->transform());
                walker->transform()->SetLocalScale({0.4f, 0.4f, 1});
                auto* w = walker->GetComponent<GuidewayWalker>();
                w->guideway = path->GetComponent<Guideway>();
                // Starts from 0 to 0.9, so the saws are not all at the same point of their paths.
                w->startPosition = 0.1f * static_cast<float>(i);
                holder->SetActive(true);
            }
            // Jets stand at x = -4, -2, 0, 2 and 4, just above the floor's top at y = -6.5.
            for (int i = 0; i < kJets; ++i)
                Instantiate(jet, Vector3(-4 + 2 * static_cast<float>(i), -6.4f, 0), 0);
        }
        // No friction and full bounce, together with zero gravity below, keep the bullets moving
        // at speed for the whole run.
        auto bounce = std::make_shared<PhysicsMaterial2D>();
        bounce->SetFriction(0);
        bounce->SetBounciness(1);
        for (int i = 0; i < kBullets; ++i) {
            GameObject* go = GameObject::Create("Bullet");
            go->SetLayer(LayerMask::NameToLayer("Bullet"));
            go->transform()->SetPosition({-3.5f + 0.7f * static_cast<float>(i), 0});
            auto* body = go->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0);
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetSharedMaterial(bounce);
            // The vertical speed falls from 11 for the first bullet to -7 for the last, so they
            // fan out and meet the walls at different times.
            body->SetVelocity({7, 11 - 2 * static_cast<float>(i)});
        }
        // 60 steps of 0.02 s let 1.2 s pass before timing starts.
        for (int i = 0; i < 60; ++i) Step();
    }
};

void FrameWithMechanisms(benchmark::State& state) {
    auto level = std::make_unique<MechanismsLevel>(true);
    for (auto _ : state) level->Step();
}

void FrameWithoutMechanisms(benchmark::State& state) {
    auto level = std::make_unique<MechanismsLevel>(false);
    for (auto _ : state) level->Step();
}

}  // namespace

BENCHMARK(FrameWithMechanisms)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3);
BENCHMARK(FrameWithoutMechanisms)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3);
