/*
 * Forwards scene queries, load requests and event subscriptions to the EngineCore singleton, so no
 * scene state is kept here. Both load calls go through the same RequestSceneLoad; only the async
 * one hands the caller an operation to poll.
 */
#include "engine/core/SceneManager.h"

#include <filesystem>

#include "engine/core/EngineCore.h"

bool Scene::isLoaded() const {
    return EngineCore::Get().IsSceneLoaded(handle);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return EngineCore::Get().RootsOf(handle);
}

Scene SceneManager::GetActiveScene() {
    return EngineCore::Get().ActiveScene();
}
int SceneManager::sceneCount() {
    return 1;
}
Scene SceneManager::GetSceneAt(int index) {
    // Index 0 is the one valid index, in step with sceneCount(). Others give a default Scene,
    // whose handle 0 makes IsValid() false.
    return index == 0 ? GetActiveScene() : Scene{};
}
void SceneManager::LoadScene(const std::string& name) {
    EngineCore::Get().RequestSceneLoad(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return EngineCore::Get().RequestSceneLoad(name);
}
bool SceneManager::SceneExists(const std::string& name) {
    // The name test comes first, so a name with a folder separator never becomes a path.
    return IsPlainSceneName(name) && std::filesystem::exists(EngineCore::Get().SceneFile(name));
}
bool SceneManager::IsPlainSceneName(std::string_view name) {
    // "Level.1" passes; "", ".hidden" and "a/b" do not.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == name.npos &&
           name.find('\0') == name.npos;
}
int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    return EngineCore::Get().AddSceneLoaded(std::move(handler));
}
void SceneManager::RemoveSceneLoaded(int id) {
    EngineCore::Get().RemoveSceneLoaded(id);
}
int SceneManager::AddActiveSceneChanged(ActiveSceneChangedHandler handler) {
    return EngineCore::Get().AddActiveSceneChanged(std::move(handler));
}
void SceneManager::RemoveActiveSceneChanged(int id) {
    EngineCore::Get().RemoveActiveSceneChanged(id);
}
