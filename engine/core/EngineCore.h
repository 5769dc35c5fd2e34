#pragma once
// [SECTION] Modules
// [SECTION] EngineCore: objects, lifecycle, the frame, scenes, routines and delayed calls
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

class GameObject;
class Component;
class Transform;

// [SECTION] Modules

// Engine parts outside the core (input, physics, animation, drawing) hook into the frame here.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameStart() {}  // 1. input
    virtual void OnFixedStep() {}   // 2. after physics-step callbacks and fixed-step routines
    virtual void OnAnimate() {}     // 5. animators and tweens
    virtual void OnDraw() {}        // 7. world, UI, overlay
    virtual void OnEndOfFrame() {}  // 8. after destruction and the scene change
    // Before the objects of a scene load are destroyed.
    virtual void OnSceneUnloading() {}
};

// Objects created while a scope is open wait with their creation callbacks until the outermost
// scope closes: a template is built whole, then woken.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

struct RoutineTask {
    uint64_t id = 0;
    std::vector<Routine::Handle> stack;
    MonoBehaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    ~RoutineTask();
};

// [SECTION] EngineCore

class EngineCore {
public:
    struct Settings {
        std::string assetsDir = DefaultAssetsDir();
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
    };

    EngineCore(Clock& clock, Settings settings);
    explicit EngineCore(Clock& clock) : EngineCore(clock, Settings{}) {}
    ~EngineCore();
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    static EngineCore* Current();
    static EngineCore& Get();  // aborts with a message when no engine runs
    // Numbers each engine of the process; static game state that belongs to one run (singleton
    // caches) compares it to start afresh with a new engine.
    uint64_t runId() const { return runId_; }

    // One frame: input, fixed steps, Start and Update, routines and delayed calls, animation,
    // LateUpdate, drawing, end of frame.
    void Step();

    Clock& clock() const { return clock_; }
    const Settings& settings() const { return settings_; }

    template <class M>
    M* AddModule(std::unique_ptr<M> module) {
        M* raw = module.get();
        modules_.push_back(std::move(module));
        moduleIndex_[typeid(M)] = raw;
        return raw;
    }
    template <class M>
    M* GetModule() const {
        auto it = moduleIndex_.find(typeid(M));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
    }

    // Time, as the Time class reads it.
    struct TimeState {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int64_t frameCount = 0, fixedStepCount = 0;
        bool inFixedStep = false;
    };
    const TimeState& timeState() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

    // Scenes. The loader builds a scene file's objects into the (already active) new scene;
    // without one, scene files are taken as empty.
    using SceneLoader = std::function<void(const std::string& name, const std::string& file)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    std::string SceneFile(const std::string& name) const;
    Scene ActiveScene() const;
    int persistentSceneHandle() const { return kPersistentScene; }
    std::shared_ptr<AsyncOperation> RequestSceneLoad(const std::string& name);
    int AddSceneLoaded(SceneManager::SceneLoadedHandler h);
    void RemoveSceneLoaded(int id);
    int AddActiveSceneChanged(SceneManager::ActiveSceneChangedHandler h);
    void RemoveActiveSceneChanged(int id);
    bool IsSceneLoaded(int handle) const;
    std::vector<GameObject*> RootsOf(int handle) const;

    // Every live scene object in creation order (entries may be null; skip them).
    const std::vector<GameObject*>& objects() const { return objects_; }

    // Runs the overlay pass (OnGUI of every active, enabled component that has one).
    void RunOnGUI();
    // Tells every component the application paused or resumed.
    void SetApplicationPaused(bool paused);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs a callback, logging and swallowing what it throws.
    template <class F>
    static void Guard(const Component* where, const char* what, F&& f);

    // Internal, for GameObject, Component, Transform and MonoBehaviour.
    GameObject* NewObject(std::string name, Transform* parent);
    Component* Attach(GameObject& go, std::unique_ptr<Component> c, const TypeInfo& type);
    void OnActiveChanged(GameObject& go);
    void OnEnabledChanged(Component& c);
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MakePersistent(GameObject& go);
    void SetSceneOfSubtree(GameObject& go, int handle);
    Coroutine StartRoutine(MonoBehaviour& owner, Routine routine);
    void StopRoutine(MonoBehaviour& owner, Coroutine c);
    void StopAllRoutines(MonoBehaviour& owner);
    void AddInvoke(MonoBehaviour& owner, std::string method, double delay, double rate);
    void CancelInvokes(MonoBehaviour& owner, std::string_view method, bool all);
    bool HasInvokes(const MonoBehaviour& owner, std::string_view method, bool all) const;
    void BeginConstruction();
    void EndConstruction();

private:
    static constexpr int kPersistentScene = -1;
    enum List { kUpdate, kFixedUpdate, kLateUpdate, kOnGUI, kListCount };
    struct ListEntry {
        Component* c;
        int order;
    };
    struct InvokeEntry {
        MonoBehaviour* owner;
        std::shared_ptr<LifeToken> token;
        std::string method;
        double due;
        double rate;     // <= 0: once
        uint32_t epoch;  // the owner's invoke epoch when added
        bool cancelled = false;
        bool Live() const { return !cancelled && token->alive && owner->invokeEpoch_ == epoch; }
    };
    struct DelayedDestroy {
        Object* obj;
        std::shared_ptr<LifeToken> token;
        double due;
    };
    struct SceneEntry {
        int handle;
        std::string name;
        std::string path;
    };

    void ForEachModule(void (EngineModule::*hook)());
    void UpdateTime();
    void RunFixedStep();
    void RunStarts();
    void RunList(List list);
    void MergePendingLists();
    void Wake(GameObject& go);
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void PropagateActive(GameObject& go, bool parentActive);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& go);
    void StepRoutines(WaitKind phase);
    void Advance(RoutineTask& task);
    bool Ready(const RoutineTask& task, WaitKind phase) const;
    void StepInvokes();
    void EndOfFrame();
    void ApplySceneLoad();
    void FreeGraveyard();
    void DestroyAll();

    Clock& clock_;
    Settings settings_;
    uint64_t runId_ = 0;
    TimeState time_;
    double startReal_ = 0, lastReal_ = 0;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;

    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;

    std::vector<GameObject*> objects_;
    size_t deadObjects_ = 0;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<ListEntry> lists_[kListCount];
    std::vector<ListEntry> pendingLists_[kListCount];
    std::vector<Component*> startQueue_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextTaskId_ = 1;
    std::vector<InvokeEntry> invokes_;

    std::vector<SceneEntry> scenes_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingSceneOps_;
    SceneLoader sceneLoader_;
    std::vector<std::pair<int, SceneManager::SceneLoadedHandler>> sceneLoaded_;
    std::vector<std::pair<int, SceneManager::ActiveSceneChangedHandler>> activeSceneChanged_;
    int nextHandlerId_ = 1;
};

void LogCallbackException(const Component* where, const char* what, const char* message);

template <class F>
void EngineCore::Guard(const Component* where, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogCallbackException(where, what, e.what());
    } catch (...) {
        LogCallbackException(where, what, "unknown exception");
    }
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : EngineCore::Get().objects()) {
        if (!go || go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* go : EngineCore::Get().objects()) {
        if (!go || go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponents<T>()) found.push_back(t);
    }
    return found;
}
