#pragma once
// A headless level world for game tests: every engine and game type registered through the
// game's own set-up, physics, animation, silent audio, input, the renderer and the UI, one
// physics step per frame, a clean event hub and singletons, and a pointer to play with.
#include <string>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/Singleton.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestEngine.h"

class LevelWorld {
public:
    LevelWorld() : t(Options()), pointer(t) {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        GameActions::ResetForTests();
        SingletonRegistry::ResetAllForTests();
        Screen::SetResolution(540, 960);
        InstallEngineServices(t.engine(), true);
        InstallInput(t.engine());
        render = InstallRenderer(t.engine());
        InstallUi(t.engine());
    }
    ~LevelWorld() { GameActions::ResetForTests(); }

    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.02;  // one physics step a frame
        return o;
    }

    // A main camera at the origin showing 2 × size world units from top to bottom.
    Camera* MakeCamera(float orthographicSize = 8) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(orthographicSize);
        return camera;
    }

    // An object from a template of assets/Resources, at a world position.
    GameObject* Spawn(const std::string& templatePath, Vector3 position = {}, float rotation = 0) {
        std::shared_ptr<Prefab> prefab = Prefab::LoadTemplate(templatePath);
        return prefab ? Instantiate(prefab, position, rotation) : nullptr;
    }

    // Loads a scene of assets/Scenes and runs frames until it is active.
    bool LoadScene(const std::string& name) {
        SceneManager::LoadScene(name);
        return t.StepUntil([&] { return SceneManager::GetActiveScene().name == name; }, 2);
    }

    TestEngine t;
    PointerDriver pointer;
    RenderModule* render = nullptr;
};
