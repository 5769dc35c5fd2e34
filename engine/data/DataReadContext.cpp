/*
 * Supplies a read context's default answers: errors are logged with their place, ids are searched
 * among the current engine's objects, and types come from the global registry. Path and
 * captured-asset lookups find nothing unless a derived context overrides them.
 */
#include "engine/data/DataReadContext.h"

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
Object* FindLiveObject(int id) {
    EngineCore* engine = EngineCore::Current();
    if (!engine || id == 0) return nullptr;
    // A linear scan over objects and their components. Destroyed ones are skipped, so their ids
    // count as not found.
    for (GameObject* go : engine->objects()) {
        if (!go || go->IsDestroyed()) continue;
        if (go->GetInstanceID() == id) return go;
        for (auto& c : go->components()) {
            if (!c->IsDestroyed() && c->GetInstanceID() == id) return c.get();
        }
    }
    return nullptr;
}
}  // namespace

std::string DataReadContext::Where() const {
    std::string where = fileName ? *fileName : file;
    // With base "/objects/0" and path "/target" the message reads "file at /objects/0/target".
    std::string at = (basePath ? *basePath : std::string()) + path;
    if (!at.empty()) where += " at " + at;
    return where;
}

void DataReadContext::Error(const std::string& message) {
    if (logErrors) Log::Error(Where() + ": " + message);
}

GameObject* DataReadContext::FindInFile(const std::string& path) {
    return nullptr;
}

Object* DataReadContext::FindByInstanceId(int id) {
    return FindLiveObject(id);
}

const TypeInfo* DataReadContext::FindType(const std::string& name) {
    return TypeRegistry::Instance().FindByName(name);
}

std::shared_ptr<void> DataReadContext::CapturedAsset(size_t index) {
    return nullptr;
}
