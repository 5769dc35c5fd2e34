// The physics-step cost of a 30-particle rope at 12 sub-steps: the rope's own integration
// alone, and a whole engine frame with the rope holding a crate under a static anchor.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/content/ContentBenchLevel.h"
#include "content/ropes/DynamicRope.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kFreeParticles = 30;
constexpr int kSubSteps = 12;
constexpr int kSettleSteps = 100;

// A heavy crate hanging on a rope from a fixed anchor. The crate is placed 12.3 units down, and
// 12.3 / 0.4 = 30.75 spacings, so moving it changes the particle count being measured.
class RopeLevel : public ContentBenchLevel {
public:
    RopeLevel() {
        GameObject* anchor = GameObject::Create("Anchor");
        // Static, so the crate's pull cannot drag the rope's upper end down.
        anchor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        GameObject* crate = GameObject::Create("Crate");
        // 30 free particles need a length just under 31 spacings of 0.4.
        crate->transform()->SetPosition({0, -12.3f});
        auto* crateBody = crate->AddComponent<Rigidbody2D>();
        crateBody->SetMass(2);
        crate->AddComponent<BoxCollider2D>();

        rope_ = GameObject::Create("Rope")->AddComponent<QuorbelRope::DynamicRope>();
        // The sub-steps and both connected bodies are set before CreateTestRope, which builds the
        // rope from them.
        rope_->iterations = kSubSteps;
        rope_->upperConnect = anchor->GetComponent<Rigidbody2D>();
        rope_->lowerConnect = crateBody;
        rope_->CreateTestRope();
        // 100 steps of 0.02 s give the rope and crate two seconds to settle before timing.
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    QuorbelRope::DynamicRope& rope() { return *rope_; }

private:
    QuorbelRope::DynamicRope* rope_ = nullptr;
};

void RopeIntegration(benchmark::State& state) {
    auto level = std::make_unique<RopeLevel>();
    // Called directly, without an engine step, so the physics world does not advance between
    // passes and only the rope's own work is timed.
    for (auto _ : state) level->rope().FixedUpdate();
    state.counters["particles"] = static_cast<double>(level->rope().Particles().size());
    // Reported beside the time because a stopped rope would make the figure look better than the
    // real cost.
    state.counters["stopped"] = level->rope().stopped();
}

void FrameWithRope(benchmark::State& state) {
    auto level = std::make_unique<RopeLevel>();
    for (auto _ : state) level->Step();
    state.counters["particles"] = static_cast<double>(level->rope().Particles().size());
    state.counters["stopped"] = level->rope().stopped();
}

}  // namespace

BENCHMARK(RopeIntegration)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3);
BENCHMARK(FrameWithRope)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3);
