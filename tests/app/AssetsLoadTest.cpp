// Every shipped template, data asset, sprite, mixer, animation, and scene loads with the game's
// own set-up without a single warning or error. Templates and scenes are built whole under an
// inactive object, so every field is read and every reference resolved, but no game code runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "tests/support/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;

// What a JSON file under Resources is, told by its top-level keys.
enum class Kind { Template, DataAsset, Sprite, Mixer, Animator, Clip, Unknown };

// Each test below names keys of one kind, and a single matching key is enough. Kinds are collected
// rather than returned at the first match so that ambiguity shows: {"type": ..., "name": ...} fits
// both a data asset and a template and therefore gives Unknown.
Kind KindOf(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return Kind::Unknown;
    auto has = [&](std::initializer_list<const char*> keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](const char* k) { return json.contains(k); });
    };
    std::vector<Kind> kinds;
    if (has({"type"})) kinds.push_back(Kind::DataAsset);
    if (has({"shape", "image"})) kinds.push_back(Kind::Sprite);
    if (has({"groups", "exposedParameters", "snapshots", "startSnapshot"}))
        kinds.push_back(Kind::Mixer);
    if (has({"states", "parameters", "defaultState", "anyStateTransitions"}))
        kinds.push_back(Kind::Animator);
    if (has({"curves", "events", "length", "loop"})) kinds.push_back(Kind::Clip);
    if (has({"name", "components", "children", "template"})) kinds.push_back(Kind::Template);
    // No match and several matches are both Unknown, which LoadResource reports as a failure.
    return kinds.size() == 1 ? kinds[0] : Kind::Unknown;
}

// "Prefabs/UI/LoadingCanvas" for assets/Resources/Prefabs/UI/LoadingCanvas.json.
std::string ResourcePath(const fs::path& resources, const fs::path& file) {
    fs::path relative = fs::relative(file, resources);
    relative.replace_extension();
    return relative.generic_string();
}

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as empty, since iterating over it would throw; the small test
    // content may leave folders out.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Loads files one at a time and ties each logged problem to the file that caused it. That works
// because Check empties the log after every file. The engine is held by reference and must outlive
// the loader.
class AssetLoader {
public:
    explicit AssetLoader(GameTestEngine& engine) : engine_(engine) {
        holder_ = GameObject::Create("(asset check)");
        // Must be inactive before anything is built under it, or the components' start-up code
        // would run.
        holder_->SetActive(false);
    }

    // Loads every JSON file of the assets folder; each file with a word logged, or that does not
    // load, adds a paragraph to the report.
    std::string LoadAll(const fs::path& assets, int& files) {
        // The count is only added to, so the caller sets it to zero first.
        std::string report;
        const fs::path resources = assets / "Resources";
        for (const fs::path& file : JsonFilesUnder(resources)) {
            ++files;
            // The load is an argument, so it finishes before Check starts reading the log.
            Check(file, LoadResource(file, ResourcePath(resources, file)), report);
        }
        for (const fs::path& file : JsonFilesUnder(assets / "Scenes")) {
            ++files;
            Check(file, LoadScene(file, "Scenes/" + file.filename().string()), report);
        }
        return report;
    }

private:
    void Check(const fs::path& file, const std::string& failure, std::string& report) {
        std::string words;
        for (const auto& line : engine_.logs().lines()) {
            // Info lines are normal chatter and do not fail a file.
            if (line.level == LogLevel::Info) continue;
            words +=
                (line.level == LogLevel::Error ? "  error: " : "  warning: ") + line.text + "\n";
        }
        // Cleared even when the file is fine, so that no line is blamed on the next file.
        engine_.logs().Clear();
        // A load can succeed and still log a warning, so both must be empty for a file to pass.
        if (failure.empty() && words.empty()) return;
        // A file of broken text gives its path and a colon, then an indented "not JSON", then any
        // logged lines.
        report += file.string() + ":\n" + (failure.empty() ? "" : "  " + failure + "\n") + words;
    }

    // "" when it loaded.
    std::string LoadResource(const fs::path& file, const std::string& path) {
        std::ifstream in(file, std::ios::binary);
        // The false turns exceptions off: bad text yields a discarded value, and the remaining
        // files are still checked.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
        if (json.is_discarded()) return "not JSON";
        // The kind picks the type to ask for, since Resources::Load needs it at compile time.
        switch (KindOf(json)) {
            case Kind::DataAsset:
                return Resources::Load<ScriptableObject>(path) ? "" : "no data asset loaded";
            case Kind::Sprite:
                return Resources::Load<Sprite>(path) ? "" : "no sprite loaded";
            case Kind::Mixer:
                return Resources::Load<AudioMixer>(path) ? "" : "no mixer loaded";
            case Kind::Animator:
                return Resources::Load<AnimatorController>(path) ? "" : "no animator loaded";
            case Kind::Clip:
                return Resources::Load<AnimationClip>(path) ? "" : "no animation clip loaded";
            case Kind::Template: {
                std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path);
                if (!prefab) return "no template loaded";
                // Loading alone is not enough for a template; building it reads the component
                // fields and resolves their references, and faults there reach the report through
                // the log.
                Build(*prefab);
                return "";
            }
            case Kind::Unknown:
                break;
        }
        return "its top-level keys fit no asset kind this test knows; teach it the new kind";
    }

    // Scenes come from a file path rather than a resource path and skip KindOf, because their
    // folder already tells what they are.
    std::string LoadScene(const fs::path& file, const std::string& label) {
        std::shared_ptr<Prefab> scene = Prefab::LoadScene(file.string(), label);
        if (!scene) return "no scene loaded";
        Build(*scene);
        return "";
    }

    void Build(const Prefab& prefab) {
        ConstructionScope scope;
        // What is built stays under the holder; the loader does not destroy it between files.
        prefab.Build(holder_->transform());
    }

    GameTestEngine& engine_;
    GameObject* holder_ = nullptr;
};

TEST(ShippedAssets, EveryResourceAndSceneLoadsWithoutAWarning) {
    GameTestEngine engine;
    // Drops what the engine logged while starting, which would otherwise be charged to the first
    // file.
    engine.logs().Clear();
    int files = 0;
    std::string report = AssetLoader(engine).LoadAll(DefaultAssetsDir(), files);
    // Without this, a wrong or empty assets folder would pass with an empty report.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(report.empty()) << "of " << files << " files:\n" << report;
}

// The same check over a small content folder with one fault per file.
TEST(ShippedAssets, TheCheckReportsEachBrokenFile) {
    // Declared before the engine, so the folder outlives it.
    TempDir assets;
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::path path = assets.path() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    // The control case: a sound template that must stay out of the report.
    write("Resources/Good.json", R"({"name": "Good", "components": [{"type": "SpriteRenderer"}]})");
    write("Resources/UnknownType.json",
          R"({"name": "A", "components": [{"type": "NoSuchThing"}]})");
    write("Resources/UnknownField.json",
          R"({"name": "B", "components": [{"type": "SpriteRenderer", "colour": "#FFFFFF"}]})");
    write("Resources/MissingAsset.json",
          R"({"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/None"}]})");
    write("Resources/Data.json", R"({"type": "NoSuchDataAsset"})");
    // Valid JSON whose only key fits no kind, so KindOf gives Unknown.
    write("Resources/Odd.json", R"({"what": 1})");
    // Cut off after the colon, so parsing fails.
    write("Resources/Broken.json", R"({"name": )");
    // The scene itself is valid JSON; its fault is an object based on a template that does not
    // exist.
    write("Scenes/Level.json", R"({"objects": [{"name": "X", "template": "Missing"}]})");

    GameTestEngine engine(TestEngine::Options{.assetsDir = assets.path().string()});
    engine.logs().Clear();
    int files = 0;
    std::string report = AssetLoader(engine).LoadAll(assets.path(), files);
    // Seven resources and one scene; broken files are counted as well.
    EXPECT_EQ(files, 8);
    EXPECT_EQ(report.find("Good.json"), std::string::npos) << report;
    for (const char* broken : {"UnknownType.json", "UnknownField.json", "MissingAsset.json",
                               "Data.json", "Odd.json", "Broken.json", "Level.json"}) {
        // Only the file's presence is checked, not the wording, so messages can change freely.
        EXPECT_NE(report.find(broken), std::string::npos) << broken << " not reported:\n" << report;
    }
}

}  // namespace
