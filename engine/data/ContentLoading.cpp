#include "engine/data/ContentLoading.h"

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/data/ResourceCache.h"
#include "engine/data/ScriptableObject.h"

void RegisterDataTypes(TypeRegistry& registry) {
    // The core's own objects, which every scene builds and content calls on.
    registry.Register<GameObject>("GameObject");
    registry.Register<Transform>("Transform");
    registry.Register<ScriptableObject>("ScriptableObject");
    // Content wires buttons to show and hide objects.
    TypeBuilder<GameObject>(registry.Get<GameObject>()).Method("SetActive", &GameObject::SetActive);
}

void InstallContentLoading(EngineCore& engine) {
    ResourceCache& cache = ResourceCache::Of(engine);
    engine.SetSceneLoader([&cache](const std::string& name, const std::string& file) {
        if (std::shared_ptr<Prefab> scene = cache.Scene(file, "Scenes/" + name + ".json"))
            scene->Build(nullptr);
    });
}
