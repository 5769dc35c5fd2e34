// Templates, data assets and scenes, loaded and built by a running engine on the game's types.
// The input is written as a template (also read as a data asset) and as a scene into an assets
// folder whose other files are the game's own, so nested templates and assets resolve.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/EngineSetup.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/platform/Input.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {
fs::path assets;
FakeClock* clock_ = nullptr;
EngineCore* engine = nullptr;

// The game's assets by link, with real folders where the harness writes its files.
void MakeAssetsFolder() {
    const fs::path real = DefaultAssetsDir();
    assets = fs::temp_directory_path() / ("zq-fuzz-assets-" + std::to_string(::getpid()));
    fs::create_directories(assets / "Resources" / "Fuzz");
    fs::create_directories(assets / "Scenes");
    for (const auto& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        if (name != "Resources" && name != "Scenes")
            fs::create_directory_symlink(entry.path(), assets / name);
    }
    for (const char* folder : {"Resources", "Scenes"}) {
        for (const auto& entry : fs::directory_iterator(real / folder))
            fs::create_symlink(entry.path(), assets / folder / entry.path().filename());
    }
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(assets, ignored);
    });
}

void Write(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUp();
    MakeAssetsFolder();
    clock_ = new FakeClock();
    EngineCore::Settings settings;
    settings.assetsDir = assets.string();
    engine = new EngineCore(*clock_, settings);
    InstallInput(*engine);
    InstallEngineServices(*engine, true);
    InstallRenderer(*engine, std::make_unique<HeadlessRenderBackend>());
    InstallUi(*engine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Write(assets / "Resources" / "Fuzz" / "Input.json", text);
    if (auto prefab = Resources::Load<Prefab>("Fuzz/Input")) {
        if (GameObject* go = Instantiate(prefab)) {
            if (GameObject* copy = Instantiate(go)) Object::Destroy(copy);
            Object::Destroy(go);
        }
    }
    (void)Resources::Load<ScriptableObject>("Fuzz/Input");
    Write(assets / "Scenes" / "Fuzz.json", text);
    SceneManager::LoadScene("Fuzz");
    for (int frame = 0; frame < 2; ++frame) {
        clock_->Advance(1.0 / 60);
        engine->Step();
    }
    Resources::UnloadUnusedAssets();
    return 0;
}
