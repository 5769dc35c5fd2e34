#pragma once
// A UI tree built in code for the panel tests, on a fake clock of 20 frames a second.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/BuildPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/framework/Singleton.h"
#include "tests/support/GameTestEngine.h"

class PanelTest : public ::testing::Test {
protected:
    explicit PanelTest(std::string assetsDir = DefaultAssetsDir())
        : t(Options(std::move(assetsDir))) {
        SingletonRegistry::ResetAllForTests();
    }
    static TestEngine::Options Options(std::string assetsDir) {
        TestEngine::Options o;
        o.assetsDir = std::move(assetsDir);
        o.frameSeconds = 0.05;
        return o;
    }

    // A UI element: an object with a rectangle, under parent when given.
    static GameObject* Element(const std::string& name, GameObject* parent = nullptr,
                               Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<RectTransform>()->SetSizeDelta(size);
        return go;
    }
    GameTestEngine t;
};
