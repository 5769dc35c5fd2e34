/*
 * Connects the rendering code to the rest of the engine. RegisterRenderTypes gives types and enum
 * values their text names and teaches Resources how to turn a path into a sprite, texture or font.
 * InstallRenderer prepares the fonts folder and sorting layers, then adds a RenderModule with the
 * overlay as one of its passes. The two meet in the fonts folder: the font loader reads it when a
 * font is loaded, so InstallRenderer has to set it before a shipped font is asked for.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Reflect.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/ImGuiOverlay.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

#include <filesystem>

namespace {
// Passes run in ascending order, so those that should appear beneath the overlay need an order
// below 1000.
constexpr int kOverlayPassOrder = 1000;
}

// The strings are the names the registry knows these types by, so renaming a C++ class does not
// require changing its string. A nested type carries its owner's name in front, as in
// Material.FloatProperty.
void RegisterRenderTypes(TypeRegistry& r) {
    r.Register<Material::FloatProperty>("Material.FloatProperty");
    r.Register<Material>("Material");
    r.Register<Renderer>("Renderer");
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<SpriteMask>("SpriteMask");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<SpriteShape>("SpriteShape");
    r.Register<SpriteShapeController>("SpriteShapeController");
    r.Register<SpriteShapeRenderer>("SpriteShapeRenderer");
    r.Register<TextMesh>("TextMesh");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    // Each enumerator is listed by hand, so a new one also needs an entry here to have a name.
    r.RegisterEnum<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple},
                                    {"Sliced", SpriteDrawMode::Sliced},
                                    {"Tiled", SpriteDrawMode::Tiled}});
    r.RegisterEnum<SpriteMaskInteraction>(
        {{"None", SpriteMaskInteraction::None},
         {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
         {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
    r.RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                {"UpperCenter", TextAnchor::UpperCenter},
                                {"UpperRight", TextAnchor::UpperRight},
                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                {"MiddleRight", TextAnchor::MiddleRight},
                                {"LowerLeft", TextAnchor::LowerLeft},
                                {"LowerCenter", TextAnchor::LowerCenter},
                                {"LowerRight", TextAnchor::LowerRight}});
    r.RegisterEnum<TextAlignment>({{"Left", TextAlignment::Left},
                                   {"Center", TextAlignment::Center},
                                   {"Right", TextAlignment::Right}});
    r.RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});

    // The loaders share one rule: a path that leads to no file gives a null pointer, and the file
    // loader is not called.
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        std::string file = Resources::FindFile(path, {".json", ".png"});
        return file.empty() ? nullptr : Sprite::LoadFile(file);
    });
    Resources::RegisterLoader<Texture2D>([](const std::string& path) -> std::shared_ptr<Texture2D> {
        std::string file = Resources::FindFile(path, {".png"});
        return file.empty() ? nullptr : Texture2D::LoadPng(file);
    });
    // Fonts live in assets/Fonts; "Fonts/Name" finds them there too.
    Resources::RegisterLoader<Font>([](const std::string& path) -> std::shared_ptr<Font> {
        std::string file = Resources::FindFile(path, {".ttf"});
        // The fallback runs only when the normal search found nothing. "Fonts/Title" loses its
        // first 6 characters and becomes Title.ttf in the fonts folder; a path containing ".."
        // does not get this second try.
        if (file.empty() && path.rfind("Fonts/", 0) == 0 && path.find("..") == std::string::npos) {
            std::string shipped = Font::fontsFolder() + "/" + path.substr(6) + ".ttf";
            if (std::filesystem::exists(shipped)) file = shipped;
        }
        if (file.empty()) return nullptr;
        // Cuts the 4 characters of ".ttf" to find a bold face beside the regular one: Title.ttf
        // looks for Title-Bold.ttf. An empty string tells LoadFile that there is none.
        std::string bold = file.substr(0, file.size() - 4) + "-Bold.ttf";
        return Font::LoadFile(file, std::filesystem::exists(bold) ? bold : std::string());
    });
}

RenderModule* InstallRenderer(EngineCore& engine, std::unique_ptr<RenderBackend> backend) {
    Font::SetFontsFolder(engine.settings().assetsDir + "/Fonts");
    std::string layers = engine.settings().assetsDir + "/Settings/SortingLayers.json";
    std::string problem;
    // A missing file is no error and skips the load. A file that exists but fails to load is
    // logged, and installation goes on.
    if (std::filesystem::exists(layers) && !SortingLayer::LoadLayers(layers, problem))
        Log::Error("Sorting layers \"" + layers + "\" " + problem +
                   "; drawing on \"Default\" alone.");
    // A null back end selects the headless one, so the module has a back end to call in either
    // case.
    if (!backend) backend = std::make_unique<HeadlessRenderBackend>();
    // The engine takes ownership of the module; the pointer returned to the caller does not own
    // it.
    RenderModule* module = engine.AddModule(std::make_unique<RenderModule>(std::move(backend)));
    // std::function needs a copyable callable, which rules out capturing a unique_ptr. The pass
    // holds the shared pointer and so keeps the overlay alive after this function returns.
    auto overlay = std::make_shared<ImGuiOverlay>();
    module->AddPass(kOverlayPassOrder, [overlay](DrawList& list) { overlay->Draw(list); });
    return module;
}
