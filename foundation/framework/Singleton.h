#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Core.h"

// Every Singleton<T> type in use, so that tests can start each case from a clean state.
class SingletonRegistry {
public:
    static void Add(void (*reset)());
    // Tests only: forgets every cached instance and every destroyed-for-the-run mark.
    static void ResetAllForTests();

private:
    static std::vector<void (*)()>& Resets();
};

// Base of the manager components that exist once per run:
//   class Globals : public Singleton<Globals> { ... };   Globals::instance()->...
// The accessor finds the one T in the loaded scenes or creates it on a persistent object.
// Once any T has been destroyed it answers nullptr for the rest of the run, so callers that
// can be reached late (at quit, after a scene change) must check.
template <class T>
class Singleton : public MonoBehaviour {
public:
    static T* instance();

    // Tests only.
    static void ResetForTests();

    // Final: the destroyed-for-the-run mark must be set whatever T is.
    void OnDestroy() final;

private:
    static void Enlist();
    // Forgets the previous engine's instance and destroyed mark when a new engine runs.
    static void FollowRun();
    static std::string FullName() { return TypeRegistry::Instance().Get<T>().name; }

    static inline Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t run_ = 0;
};

template <class T>
T* Singleton<T>::instance() {
    Enlist();
    FollowRun();
    if (applicationIsQuitting) {
        Log::Warning("[Singleton] Instance '" + FullName() +
                     "' already destroyed on application quit. Won't create again - returning "
                     "null.");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_instance) return _instance.get();

    _instance = Object::FindObjectOfType<T>();
    if (Object::FindObjectsOfType<T>().size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return _instance.get();
    }
    if (!_instance) {
        GameObject* singleton = GameObject::Create();
        _instance = singleton->AddComponent<T>();
        singleton->SetName("(singleton) " + FullName());
        Object::DontDestroyOnLoad(singleton);
        Log::Info("[Singleton] An instance of " + FullName() + " is needed in the scene, so '" +
                  singleton->name() + "' was created as a persistent object.");
    } else {
        Log::Info("[Singleton] Using instance already created: " + _instance->gameObject()->name());
    }
    return _instance.get();
}

template <class T>
void Singleton<T>::ResetForTests() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    _instance.Reset();
    applicationIsQuitting = false;
}

template <class T>
void Singleton<T>::OnDestroy() {
    Enlist();
    FollowRun();
    applicationIsQuitting = true;
}

template <class T>
void Singleton<T>::FollowRun() {
    uint64_t run = EngineCore::Get().runId();
    if (run_ == run) return;
    run_ = run;
    _instance.Reset();
    applicationIsQuitting = false;
}

template <class T>
void Singleton<T>::Enlist() {
    static const bool enlisted = (SingletonRegistry::Add(&Singleton<T>::ResetForTests), true);
    (void)enlisted;
}
