/*
 * Sets up an engine on a hand-moved clock and offers ready-made objects for benchmark levels.
 * Construction registers the engine's and the game's types before it installs the services, so a
 * derived level can load templates and add components from its own constructor on.
 */
#include "bench/content/ContentBenchLevel.h"

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundation/framework/Singleton.h"

namespace {
constexpr double kFrame = 0.02;
}  // namespace

// The engine keeps using clock_, which must stay declared before engine_ so that it is built first
// and destroyed last.
ContentBenchLevel::ContentBenchLevel() : engine_(clock_) {
    Log::SetConsoleEnabled(false);
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    InstallEngineServices(engine_, true);
    // One process builds many levels, so singletons must not carry over from the previous one.
    SingletonRegistry::ResetAllForTests();
}

void ContentBenchLevel::Step() {
    // The clock moves first, so the step sees 0.02 s gone by.
    clock_.Advance(kFrame);
    engine_.Step();
}

Camera* ContentBenchLevel::AddMainCamera(float orthographicSize) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* view = camera->AddComponent<Camera>();
    view->SetOrthographicSize(orthographicSize);
    return view;
}

GameObject* ContentBenchLevel::AddBox(const char* name, Vector2 position, Vector2 size) {
    GameObject* box = GameObject::Create(name);
    box->transform()->SetPosition(position);
    box->AddComponent<BoxCollider2D>()->SetSize(size);
    return box;
}

void ContentBenchLevel::AddEffectsPool() {
    Instantiate(Resources::Load<Prefab>("Prefabs/Effects/EffectsPool"));
}
