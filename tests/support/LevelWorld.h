#pragma once
// A headless level world for game tests: the game's own set-up (GameTestEngine), input, the
// renderer and the UI, one physics step per frame, and a pointer to play with. The event hub
// and the singletons start empty with the world's engine.
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/events/GameActions.h"
#include "tests/support/GameTestEngine.h"
#include "tests/support/PointerDriver.h"

class LevelWorld {
public:
    LevelWorld() : t(Options()), pointer(t) {
        Screen::SetResolution(540, 960);
        InstallInput(t.engine());
        render = InstallRenderer(t.engine());
        InstallUi(t.engine());
    }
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

    GameTestEngine t;
    PointerDriver pointer;
    RenderModule* render = nullptr;
};
