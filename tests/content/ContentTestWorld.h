#pragma once
// A level world for content tests: the real engine on the headless back ends with one physics
// step per frame, every game type registered as the app does, the real assets and layers.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/Singleton.h"
#include "platform/haptics/HapticsService.h"
#include "tests/support/TestEngine.h"

class ContentTestWorld : public ::testing::Test {
protected:
    ContentTestWorld() : t(Options()) {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        InstallEngineServices(t.engine(), true);
        SingletonRegistry::ResetAllForTests();
        GameActions::ResetForTests();
        HapticsService::ResetForTests();
        Random::InitState(7);
    }
    ~ContentTestWorld() override { GameActions::ResetForTests(); }

    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.02;  // one physics step a frame
        return o;
    }

    void Steps(int n) { t.Step(n); }

    GameObject* Spawn(const std::string& templatePath, Vector2 at = {}) {
        GameObject* go = Instantiate(Resources::Load<Prefab>(templatePath), Vector3(at), 0);
        EXPECT_NE(go, nullptr) << templatePath;
        return go;
    }

    // The camera the bodies judge the screen by: half a view 8 units high, 4.5 wide.
    Camera* MainCamera(float orthographicSize = 8, float aspect = 0.5625f) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(orthographicSize);
        camera->SetAspect(aspect);
        return camera;
    }

    // A body with a box on a named layer.
    Rigidbody2D* Box(const std::string& name, const std::string& layer, Vector2 at,
                     Vector2 size = {1, 1}, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return body;
    }

    // A static floor whose top is at y.
    void Ground(float y) {
        GameObject* go = GameObject::Create("Ground");
        go->transform()->SetPosition({0, y - 1});
        go->AddComponent<BoxCollider2D>()->SetSize({60, 2});
    }

    SilentAudioBackend& Audio() {
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }

    TestEngine t;
};
