/*
 * Finds the two cipher keys once and hands out references to the stored copies. The first getter
 * call runs Load, which parses the settings asset and lets Pick choose and check each key; later
 * calls return the cached result until Reload clears the flag.
 */
#include "foundation/save/SaveKeys.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/BuildPaths.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/platform/FileSystem.h"
#include "foundation/save/DES.h"

namespace {
constexpr const char* kAsset = "Settings/Settings.json";

struct Keys {
    std::string desKey;
    std::string fileKey;
    bool loaded = false;
};

Keys& Current() {
    static Keys keys;
    return keys;
}

std::string AssetsDir() {
    if (EngineCore* engine = EngineCore::Current()) return engine->settings().assetsDir;
    return DefaultAssetsDir();
}

std::string Pick(const nlohmann::json& settings, const char* field, const char* variable) {
    std::string value;
    std::string origin;
    // A variable that is set but empty counts as unset, and the asset is used.
    if (const char* env = std::getenv(variable); env && *env) {
        value = env;
        origin = std::string("the environment variable ") + variable;
    } else if (auto it = settings.find(field); it != settings.end() && it->is_string()) {
        value = it->get<std::string>();
        origin = std::string("\"") + field + "\" in " + kAsset;
    } else {
        Log::Error(std::string("[Settings] ") + kAsset + " has no \"" + field + "\"");
        return {};
    }
    // A malformed key from the environment ends here as empty; there is no falling back to the
    // asset's value.
    if (!DES::IsValidKey(value)) {
        Log::Error("[Settings] The key in " + origin + " is not 8 ASCII characters");
        return {};
    }
    return value;
}

void Load(Keys& keys) {
    nlohmann::json settings = nlohmann::json::object();
    const std::string path = AssetsDir() + "/" + kAsset;
    if (auto text = FileSystem::ReadTextFile(path)) {
        if (!JsonReader::Read(*text, settings) || !settings.is_object()) {
            Log::Error(std::string("[Settings] ") + kAsset + " is not a JSON object");
            // Drops whatever the failed read left, so only the environment can still supply keys.
            settings = nlohmann::json::object();
        }
    } else if (!std::getenv("ZQ_SAVE_KEY") || !std::getenv("ZQ_FILE_KEY")) {
        // An unreadable asset matters only when at least one variable is absent.
        Log::Error("[Settings] Can't read " + path);
    }
    keys.desKey = Pick(settings, "saveKey", "ZQ_SAVE_KEY");
    keys.fileKey = Pick(settings, "fileKey", "ZQ_FILE_KEY");
    // Set even when a key came out empty, so the errors are logged once and not at each call.
    keys.loaded = true;
}

const Keys& Loaded() {
    Keys& keys = Current();
    if (!keys.loaded) Load(keys);
    return keys;
}
}  // namespace

const std::string& SaveKeys::DESKey() {
    return Loaded().desKey;
}

const std::string& SaveKeys::FileKey() {
    return Loaded().fileKey;
}

void SaveKeys::Reload() {
    // The old strings stay until the next getter call, which refills them in place.
    Current().loaded = false;
}
