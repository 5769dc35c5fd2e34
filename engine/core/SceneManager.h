#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

struct Scene {
    int handle = 0;
    std::string name;
    std::string path;
    bool IsValid() const { return handle != 0; }
    bool isLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

enum class LoadSceneMode { Single, Additive };

// Completes at the end of the frame in which the load happened.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    void Complete() { done_ = true; }

private:
    bool done_ = false;
};

// Scenes are JSON files under assets/Scenes. A load by name replaces every non-persistent
// object at the end of the frame.
class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(Scene, LoadSceneMode)>;
    using ActiveSceneChangedHandler = std::function<void(Scene, Scene)>;

    static Scene GetActiveScene();
    static int sceneCount();  // loaded scenes, the persistent one not counted
    static Scene GetSceneAt(int index);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static bool SceneExists(const std::string& name);
    // A scene is named by its file's plain name inside the scenes folder: no folders, no
    // leading dot, nothing that could lead outside.
    static bool IsPlainSceneName(std::string_view name);

    // Returns an id for the Remove calls.
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int id);
    static int AddActiveSceneChanged(ActiveSceneChangedHandler handler);
    static void RemoveActiveSceneChanged(int id);
};
