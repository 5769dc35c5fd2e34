#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

// Base of data assets: records of content loaded with Resources::Load<T>(path) from a JSON file
// {"type": "GameModeData", field: value, ...}. One load of a path is shared by everyone who
// loads it, and changes made at run time are seen by all of them.
class ScriptableObject : public Object {
public:
    // A fresh asset that belongs to no file.
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "CreateInstance makes data assets");
        auto asset = std::make_shared<T>();
        asset->SetTypeInfo(&TypeRegistry::Instance().Get<T>());
        return asset;
    }
};
