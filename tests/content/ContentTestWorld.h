#pragma once
// A level world for content tests (see LevelWorld: the real engine and assets, every game type,
// one physics step a frame) with what content tests build their cases from.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/haptics/HapticsService.h"
#include "tests/support/LevelWorld.h"

class ContentTestWorld : public ::testing::Test, protected LevelWorld {
protected:
    ContentTestWorld() { Random::InitState(7); }

    void Steps(int n) { t.Step(n); }

    GameObject* Spawn(const std::string& templatePath, Vector2 at = {}) {
        GameObject* go = LevelWorld::Spawn(templatePath, Vector3(at));
        EXPECT_NE(go, nullptr) << templatePath;
        return go;
    }

    // The camera the bodies judge the screen by; by default half a view 8 units high and 4.5
    // wide.
    Camera* MainCamera(float orthographicSize = 8, float aspect = 0.5625f) {
        Camera* camera = MakeCamera(orthographicSize);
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
};
