/*
 * Keeps the scene objects and drives them through frames: it creates them, attaches components,
 * runs callbacks in order, resumes coroutines, fires delayed calls and swaps scenes. Step runs the
 * callbacks and routines of a frame and leaves queued destruction and scene loads to EndOfFrame.
 * Destroyed components and objects are marked and moved to a graveyard, and only FreeGraveyard
 * releases them, so raw pointers held by running loops stay valid until then. Callbacks can add
 * objects, components, routines and invokes at nearly any point, which is why many loops go by
 * index.
 */
#include "engine/core/EngineCore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {
EngineCore* current = nullptr;
// Counts up across engines in one process, so run ids start at 1 and 0 can mean that no engine is
// running.
uint64_t runCounter = 0;

std::string Describe(const Component* c) {
    if (!c) return "?";
    const TypeInfo* t = c->typeInfo();
    return (t ? t->name : std::string("Component")) + " on '" +
           (c->gameObject() ? c->gameObject()->name() : std::string()) + "'";
}
}  // namespace

void LogCallbackException(const Component* where, const char* what, const char* message) {
    Log::Error(std::string("Exception in ") + what + " of " + Describe(where) + ": " + message);
}

RoutineTask::~RoutineTask() {
    // The back of the stack is the innermost routine. Destroying from there ends a child frame
    // before the parent frame whose locals it may refer to.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

// While a scope is open, new objects stay asleep, so a hierarchy can be assembled before its first
// Awake. Scopes nest by a depth count, and closing the outermost one wakes the batch.
ConstructionScope::ConstructionScope() {
    EngineCore::Get().BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
    EngineCore::Get().EndConstruction();
}

EngineCore::EngineCore(Clock& clock, Settings settings)
    : clock_(clock), settings_(std::move(settings)) {
    if (current) Log::Warning("A second engine was created; the newest one is current.");
    current = this;
    runId_ = ++runCounter;
    startReal_ = lastReal_ = clock_.Now();
    scenes_.push_back({nextSceneHandle_++, "Untitled", ""});
    activeScene_ = scenes_.back().handle;
}

EngineCore::~EngineCore() {
    // Destruction callbacks may call Get, so current is cleared only afterwards, and only if no
    // newer engine has taken its place.
    DestroyAll();
    if (current == this) current = nullptr;
}

EngineCore* EngineCore::Current() {
    return current;
}

uint64_t CurrentEngineRun() {
    return current ? current->runId() : 0;
}

EngineCore& EngineCore::Get() {
    if (!current) {
        std::fprintf(stderr, "fatal: no engine is running\n");
        std::abort();
    }
    return *current;
}

// ---- objects and components ----

GameObject* EngineCore::NewObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>();
    GameObject* go = owned.release();  // owned through objects_ until destroyed
    go->SetName(std::move(name));
    go->SetTypeInfo(&TypeRegistry::Instance().Get<GameObject>());
    // The slot number lets destruction find the table entry without a search; FreeGraveyard
    // rewrites it when it compacts the table.
    go->tableIndex_ = objects_.size();
    go->sceneHandle_ = activeScene_;
    objects_.push_back(go);
    if (constructionDepth_ > 0) {
        // This must be set before the Transform is attached, because Attach wakes a component at
        // once on an active object without this flag.
        go->underConstruction_ = true;
        constructed_.push_back(go);
    }
    auto t = std::make_unique<Transform>();
    Transform* tr = t.get();
    go->transform_ = tr;
    Attach(*go, std::move(t), TypeRegistry::Instance().Get<Transform>());
    if (parent) tr->SetParent(parent, false);
    return go;
}

// Takes ownership of the component and registers it for callbacks. On an active object that is not
// under construction, Awake and OnEnable run before this returns, while Start waits until
// RunStarts reaches the queue entry.
Component* EngineCore::Attach(GameObject& go, std::unique_ptr<Component> owned,
                              const TypeInfo& type) {
    Component* c = owned.get();
    c->gameObject_ = &go;
    c->SetTypeInfo(&type);
    c->SetName(go.name());
    go.components_.push_back(std::move(owned));
    go.callbacks_ |= type.callbacks;
    for (int list = 0; list < kListCount; ++list) {
        static constexpr uint32_t kFlags[kListCount] = {kHasUpdate, kHasFixedUpdate, kHasLateUpdate,
                                                        kHasOnGUI};
        // New entries go to the pending lists because RunList may be walking lists_ right now, and
        // a sorted insertion would shift its indexes. A type with both Update and OnGUI gets an
        // entry in two lists.
        if (type.callbacks & kFlags[list]) pendingLists_[list].push_back({c, type.executionOrder});
    }
    c->inStartQueue_ = true;
    startQueue_.push_back(c);
    if (!go.underConstruction_ && go.activeInHierarchy_) {
        Awaken(*c);
        // Awake may have disabled or destroyed the component, so its state is read after that
        // call.
        if (c->enabled_ && !c->IsDestroyed()) Enable(*c);
    }
    return c;
}

void EngineCore::Awaken(Component& c) {
    if (c.awakeCalled_) return;
    // Set before the call, so a nested wake from inside Awake cannot run it a second time.
    c.awakeCalled_ = true;
    Guard(&c, "Awake", [&] { c.Awake(); });
}

// Enable and Disable pair up through enableApplied_: a repeated call in the same state does
// nothing, and a component that never got OnEnable gets no OnDisable.
void EngineCore::Enable(Component& c) {
    if (c.enableApplied_) return;
    c.enableApplied_ = true;
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
}

void EngineCore::Disable(Component& c) {
    if (!c.enableApplied_) return;
    c.enableApplied_ = false;
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

// Goes in attachment order and gives each component its Awake and OnEnable before moving to the
// next. It stops as soon as a callback deactivates the object or asks for its destruction.
void EngineCore::Wake(GameObject& go) {
    // Components added by a callback of this loop are woken by Attach itself.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy_ || go.IsDestroyRequested()) return;
        Component& c = *go.components_[i];
        if (c.IsDestroyRequested()) continue;
        Awaken(c);
        if (c.enabled_ && go.activeInHierarchy_ && !c.IsDestroyRequested()) Enable(c);
    }
}

void EngineCore::BeginConstruction() {
    ++constructionDepth_;
}

void EngineCore::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Taking the batch out first lets callbacks open construction scopes of their own without
    // touching the list being woken.
    built.swap(constructed_);
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(built.size());
    for (GameObject* go : built) {
        // Flags are cleared for the whole batch before anything wakes, so an Awake that activates
        // or extends a later object of the batch takes effect immediately.
        go->underConstruction_ = false;
        tokens.push_back(go->lifeToken());
    }
    for (size_t i = 0; i < built.size(); ++i) {
        // An earlier Awake may have destroyed this object, so the token is checked before the
        // pointer is used.
        if (!tokens[i]->alive || built[i]->IsDestroyRequested()) continue;
        if (built[i]->activeInHierarchy_) Wake(*built[i]);
    }
}

void EngineCore::OnActiveChanged(GameObject& go) {
    Transform* p = go.transform_->parent_;
    // A root has no parent to hold it back, so it counts as having an active one.
    PropagateActive(go, p ? p->gameObject()->activeInHierarchy_ : true);
}

// An object is active in the hierarchy when its own flag and its parent's state are both set. If
// that result stays the same, the subtree is skipped, since children depend on nothing else here:
// switching off a child under an inactive parent calls nothing.
void EngineCore::PropagateActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    // Under construction only the state is recorded; EndConstruction wakes the object later if it
    // is still active.
    if (!go.underConstruction_) {
        if (now) {
            Wake(go);
        } else {
            for (size_t i = 0; i < go.components_.size(); ++i) {
                Component& c = *go.components_[i];
                Disable(c);
                // Deactivating the object ends its coroutines for good, whereas OnEnabledChanged
                // leaves them running when only the component is disabled. Neither path cancels
                // delayed calls.
                if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) StopAllRoutines(*mb);
            }
        }
    }
    // A callback above may have changed this object's state again; follow what holds now.
    if (go.activeInHierarchy_ != now) return;
    // A copy, because callbacks in the loop may reparent children and change the original list.
    auto children = go.transform_->children();
    for (Transform* child : children) PropagateActive(*child->gameObject(), go.activeInHierarchy_);
}

void EngineCore::OnEnabledChanged(Component& c) {
    GameObject& go = *c.gameObject_;
    // Before Awake or on an inactive object the flag alone is enough, as Wake reads it later to
    // decide about OnEnable.
    if (go.underConstruction_ || !go.activeInHierarchy_ || !c.awakeCalled_) return;
    if (c.enabled_) {
        Enable(c);
    } else {
        Disable(c);
    }
}

// ---- destruction ----

void EngineCore::RequestDestroy(Object* obj, float delay) {
    if (!obj || obj->IsDestroyed()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({obj, obj->lifeToken(), time_.time + delay});
        return;
    }
    // Repeated requests are dropped here, so one object does not enter the queue twice through
    // this path.
    if (obj->destroyRequested_) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.");
        return;
    }
    obj->destroyRequested_ = true;
    destroyQueue_.push_back(obj);
}

// Runs the destruction callbacks before returning. EndOfFrame drains its queue through this
// method, and the memory of components and scene objects still waits for FreeGraveyard.
void EngineCore::DestroyNow(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.");
            return;
        }
        DestroyComponentNow(*c);
    } else {
        // A free object (a data asset made at run time): it simply ends.
        obj->MarkDestroyed();
    }
}

void EngineCore::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    // Raised before the callbacks, so StartRoutine and AddInvoke refuse new work from a component
    // that is being destroyed.
    c.destroyRequested_ = true;
    Disable(c);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) {
        StopAllRoutines(*mb);
        CancelInvokes(*mb, {}, true);
    }
    if (c.awakeCalled_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    GameObject& go = *c.gameObject_;
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != go.components_.end()) {
        // Moved, not freed: update lists and the start queue may still hold raw pointers to it
        // until FreeGraveyard purges them.
        graveyard_.push_back(std::move(*it));
        go.components_.erase(it);
    }
    // A flag cannot simply be cleared, since another component may supply the same callback, so
    // the union is rebuilt from those that remain.
    go.callbacks_ = 0;
    for (auto& other : go.components_) go.callbacks_ |= other->typeInfo()->callbacks;
}

// Works in phases over the whole subtree: disable everything, run OnDestroy, then detach and bury.
// An OnDestroy can therefore still reach the objects that are going down with it.
void EngineCore::DestroyObjectNow(GameObject& go) {
    if (go.IsDestroyed()) return;
    // Collect the subtree first: callbacks may reparent or destroy things.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        g->destroyRequested_ = true;
        auto& ch = g->transform_->children();
        // Pushing in reverse makes the stack yield siblings in their own order, parents before
        // children. With children A and B, B is pushed first and A is visited first.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            c.destroyRequested_ = true;
            Disable(c);
            if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) {
                StopAllRoutines(*mb);
                CancelInvokes(*mb, {}, true);
            }
        }
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            // A component destroyed by an earlier callback in this loop has had its OnDestroy
            // already and is skipped.
            if (c.awakeCalled_ && !c.IsDestroyed()) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // Only the top object is unlinked from a surviving parent; links inside the subtree end
    // together with it.
    if (Transform* p = go.transform_->parent_) p->RemoveChild(go.transform_);
    go.transform_->parent_ = nullptr;
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            c->MarkDestroyed();
            graveyard_.push_back(std::move(c));
        }
        g->components_.clear();
        g->transform_ = nullptr;
        g->MarkDestroyed();
        if (g->tableIndex_ < objects_.size() && objects_[g->tableIndex_] == g) {
            // Nulling the slot instead of erasing it keeps the other objects' indexes right while
            // a caller is still walking the table.
            objects_[g->tableIndex_] = nullptr;
            ++deadObjects_;
        }
        // The ownership that NewObject released into the table is taken up again here.
        graveyard_.emplace_back(g);
    }
}

// Dead entries must leave the update lists and queues before their memory goes. Because this
// erases from those lists, it must not run while one of them is being walked.
void EngineCore::FreeGraveyard() {
    if (graveyard_.empty()) return;
    auto dead = [](const ListEntry& e) { return e.c->IsDestroyed(); };
    for (int l = 0; l < kListCount; ++l) {
        std::erase_if(lists_[l], dead);
        std::erase_if(pendingLists_[l], dead);
    }
    std::erase_if(startQueue_, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(destroyQueue_, [](Object* o) { return o->IsDestroyed(); });
    std::erase_if(constructed_, [](GameObject* g) { return g->IsDestroyed(); });
    // Objects that died together may point at each other; free them all at once.
    auto doomed = std::move(graveyard_);
    graveyard_.clear();
    doomed.clear();
    // Compaction waits until more than 64 slots are dead and they outnumber the live ones. With
    // 200 slots, 100 dead ones are left alone and 101 trigger it.
    if (deadObjects_ > 64 && deadObjects_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->tableIndex_ = i;
        deadObjects_ = 0;
    }
}

// Quit callbacks run over the objects before the teardown starts. After that the roots are
// destroyed, each taking its subtree along, and the last loop picks up what remains.
void EngineCore::DestroyAll() {
    for (GameObject* go : objects_) {
        if (!go) continue;
        for (auto& c : go->components_)
            Guard(c.get(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (go && !go->IsDestroyed() && !go->transform_->parent_) DestroyObjectNow(*go);
    }
    for (GameObject* go : objects_) {
        if (go && !go->IsDestroyed()) DestroyObjectNow(*go);
    }
    // Coroutine frames are destroyed while dead components are still in memory, since their locals
    // may refer to them.
    tasks_.clear();
    invokes_.clear();
    FreeGraveyard();
    objects_.clear();
}

void EngineCore::MakePersistent(GameObject& go) {
    if (go.transform_->parent_) {
        Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    // Children need the handle too: the second pass of ApplySceneLoad destroys whatever still
    // carries the old scene's handle, whether or not it has a parent.
    SetSceneOfSubtree(go, kPersistentScene);
}

void EngineCore::SetSceneOfSubtree(GameObject& go, int handle) {
    go.sceneHandle_ = handle;
    for (Transform* child : go.transform_->children())
        SetSceneOfSubtree(*child->gameObject(), handle);
}

// ---- the frame ----

void EngineCore::UpdateTime() {
    double now = clock_.Now();
    // A clock that steps backwards yields a zero step, so time does not run in reverse.
    double dt = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.unscaledTime += dt;
    time_.realtime = now - startReal_;
    // The frame length is capped first and scaled second. With a cap of 0.1, a stall of 0.5
    // seconds at time scale 2 moves game time by 0.2 and unscaled time by 0.5.
    double scaled = std::min(dt, static_cast<double>(settings_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    // Fed with scaled time, so a time scale of 0 adds no fixed steps either.
    fixedAccumulator_ += scaled;
}

void EngineCore::ForEachModule(void (EngineModule::*hook)()) {
    // A hook may add a module (lazy installs); index so the vector may grow meanwhile.
    for (size_t i = 0; i < modules_.size(); ++i) (modules_[i].get()->*hook)();
}

void EngineCore::Step() {
    UpdateTime();
    ForEachModule(&EngineModule::OnFrameStart);

    const double fixed = settings_.fixedDeltaTime;
    // Runs whole steps and carries the rest over: with a step of 0.02, an accumulated 0.05 gives
    // two steps and leaves 0.01. The tolerance keeps rounding from delaying a step that is due.
    // The step length must be above zero for the loop to end.
    while (fixedAccumulator_ + 1e-9 >= fixed) {
        fixedAccumulator_ -= fixed;
        RunFixedStep();
    }

    // Needed even after fixed steps have run their own starts, because a short frame may contain
    // no fixed step.
    RunStarts();
    RunList(kUpdate);
    StepRoutines(WaitKind::Frame);
    StepInvokes();
    ForEachModule(&EngineModule::OnAnimate);
    RunList(kLateUpdate);
    ForEachModule(&EngineModule::OnDraw);
    StepRoutines(WaitKind::EndOfFrame);
    EndOfFrame();
    ForEachModule(&EngineModule::OnEndOfFrame);
}

void EngineCore::RunFixedStep() {
    time_.inFixedStep = true;
    time_.fixedTime += settings_.fixedDeltaTime;
    ++time_.fixedStepCount;
    float savedDelta = time_.deltaTime;
    // Callbacks in a fixed step read the fixed length as deltaTime; the frame's own value is put
    // back afterwards for Update.
    time_.deltaTime = settings_.fixedDeltaTime;
    RunStarts();
    RunList(kFixedUpdate);
    StepRoutines(WaitKind::FixedStep);
    ForEachModule(&EngineModule::OnFixedStep);
    time_.deltaTime = savedDelta;
    time_.inFixedStep = false;
}

void EngineCore::RunStarts() {
    // Start may add components whose Start must also run before their first Update.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->IsDestroyRequested() || c->started_) continue;
        // Components that do not qualify yet stay queued and are tried again on later calls, so
        // Start comes after the first activation.
        if (!c->awakeCalled_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        c->started_ = true;
        Guard(c, "Start", [&] { c->Start(); });
    }
    // Erasing waits until the loop is over, so indexes hold while Start callbacks append to the
    // queue.
    std::erase_if(startQueue_, [](Component* c) {
        bool done = c->started_ || c->IsDestroyRequested();
        if (done) c->inStartQueue_ = false;
        return done;
    });
}

// Keeps each list sorted by execution order, with equal orders in the order they were added.
// Adding order 0 to a list of -10, 0 and 5 places it after the existing 0.
void EngineCore::MergePendingLists() {
    for (int l = 0; l < kListCount; ++l) {
        auto& pending = pendingLists_[l];
        if (pending.empty()) continue;
        auto& list = lists_[l];
        for (const ListEntry& e : pending) {
            if (list.empty() || list.back().order <= e.order) {
                list.push_back(e);
            } else {
                auto pos = std::upper_bound(list.begin(), list.end(), e.order,
                                            [](int o, const ListEntry& x) { return o < x.order; });
                list.insert(pos, e);
            }
        }
        pending.clear();
    }
}

void EngineCore::RunList(List list) {
    MergePendingLists();
    static constexpr const char* kNames[kListCount] = {"Update", "FixedUpdate", "LateUpdate",
                                                       "OnGUI"};
    auto& entries = lists_[list];
    // Entries added during the pass wait in pendingLists_, so indexes stay valid.
    for (size_t i = 0; i < entries.size(); ++i) {
        Component* c = entries[i].c;
        // State is read just before each call, because an earlier callback in the same pass may
        // have disabled, deactivated or destroyed this component.
        if (!c->started_ || c->IsDestroyRequested() || !c->enabled_ ||
            !c->gameObject_->activeInHierarchy_)
            continue;
        // An exception is logged and ends only this one callback; the pass goes on with the next
        // component.
        try {
            switch (list) {
                case kUpdate:
                    c->Update();
                    break;
                case kFixedUpdate:
                    c->FixedUpdate();
                    break;
                case kLateUpdate:
                    c->LateUpdate();
                    break;
                case kOnGUI:
                    c->OnGUI();
                    break;
                default:
                    break;
            }
        } catch (const std::exception& e) {
            LogCallbackException(c, kNames[list], e.what());
        } catch (...) {
            LogCallbackException(c, kNames[list], "unknown exception");
        }
    }
}

void EngineCore::RunOnGUI() {
    RunList(kOnGUI);
}

void EngineCore::SetApplicationPaused(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (!go || go->IsDestroyRequested()) continue;
        for (size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->awakeCalled_ && c->enabled_ && go->activeInHierarchy_)
                Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

void EngineCore::EndOfFrame() {
    // Due requests join the same queue as direct ones, so they are carried out within this call.
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& d = delayedDestroys_[i];
        if (d.token->alive && d.due <= time_.time + 1e-9) RequestDestroy(d.obj, 0);
    }
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        return !d.token->alive || d.due <= time_.time + 1e-9;
    });
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<std::shared_ptr<LifeToken>> tokens;
        // Destroying one object can take others in the batch with it, such as a child after its
        // parent. Tokens gathered beforehand show which pointers still need handling.
        for (Object* o : queue) tokens.push_back(o->lifeToken());
        for (size_t i = 0; i < queue.size(); ++i) {
            if (tokens[i]->alive) DestroyNow(queue[i]);
        }
    }
    // Step reaches this point after its update lists and routine passes, so replacing the scene
    // does not pull objects out from under them.
    if (!pendingScene_.empty()) ApplySceneLoad();
    // Finished tasks stay in the table until now, which keeps the indexes in StepRoutines and the
    // raw pointer in StartRoutine valid.
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.Live(); });
    // Comes last so that whatever died above, the old scene included, is released in the same
    // frame.
    FreeGraveyard();
}

// ---- scenes ----

std::string EngineCore::SceneFile(const std::string& name) const {
    return settings_.assetsDir + "/Scenes/" + name + ".json";
}

Scene EngineCore::ActiveScene() const {
    for (auto& s : scenes_)
        if (s.handle == activeScene_) return {s.handle, s.name, s.path};
    return {};
}

bool EngineCore::IsSceneLoaded(int handle) const {
    // The persistent scene has no entry in scenes_, so it is answered for separately.
    if (handle == kPersistentScene) return true;
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.handle == handle; });
}

std::vector<GameObject*> EngineCore::RootsOf(int handle) const {
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_) {
        if (go && !go->IsDestroyed() && go->sceneHandle_ == handle && !go->transform_->parent_)
            roots.push_back(go);
    }
    return roots;
}

// Only records the request; EndOfFrame performs the load. A second request in the same frame
// replaces the name, and both operations complete with that one load. An unknown scene gives null
// and leaves an earlier request in place.
std::shared_ptr<AsyncOperation> EngineCore::RequestSceneLoad(const std::string& name) {
    if (!SceneManager::IsPlainSceneName(name) || !std::filesystem::exists(SceneFile(name))) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it is not among the scenes in " +
                   settings_.assetsDir + "/Scenes.");
        return nullptr;
    }
    pendingScene_ = name;
    auto op = std::make_shared<AsyncOperation>();
    pendingSceneOps_.push_back(op);
    return op;
}

void EngineCore::ApplySceneLoad() {
    std::string name = std::move(pendingScene_);
    // Cleared before any callback runs, so a scene requested during this load is kept for a later
    // EndOfFrame.
    pendingScene_.clear();
    ForEachModule(&EngineModule::OnSceneUnloading);
    Scene old = ActiveScene();
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (go && !go->IsDestroyed() && go->sceneHandle_ != kPersistentScene &&
            !go->transform_->parent_)
            DestroyObjectNow(*go);
    }
    // Destroy callbacks of the old scene may have created objects in it; they go too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i];
        if (go && !go->IsDestroyed() && go->sceneHandle_ == old.handle) DestroyObjectNow(*go);
    }
    scenes_.clear();
    std::string file = SceneFile(name);
    scenes_.push_back({nextSceneHandle_++, name, file});
    // Must be set before the loader runs, since NewObject tags each object with the active scene.
    activeScene_ = scenes_.back().handle;
    time_.levelLoadTime = time_.time;
    if (sceneLoader_) {
        // Loaded objects stay asleep until this scope closes, so their first Awake finds the
        // loaded scene complete. It closes before the handlers below are called.
        ConstructionScope scope;
        sceneLoader_(name, file);
    }
    Scene now = ActiveScene();
    // Handlers are called from a copy because they may add or remove handlers. One removed during
    // the loop is still called this time.
    auto changed = activeSceneChanged_;
    for (auto& [id, h] : changed) h(old, now);
    auto loaded = sceneLoaded_;
    for (auto& [id, h] : loaded) h(now, LoadSceneMode::Single);
    auto ops = std::move(pendingSceneOps_);
    pendingSceneOps_.clear();
    for (auto& op : ops) op->Complete();
}

int EngineCore::AddSceneLoaded(SceneManager::SceneLoadedHandler h) {
    sceneLoaded_.emplace_back(nextHandlerId_, std::move(h));
    return nextHandlerId_++;
}
void EngineCore::RemoveSceneLoaded(int id) {
    std::erase_if(sceneLoaded_, [id](auto& p) { return p.first == id; });
}
int EngineCore::AddActiveSceneChanged(SceneManager::ActiveSceneChangedHandler h) {
    activeSceneChanged_.emplace_back(nextHandlerId_, std::move(h));
    return nextHandlerId_++;
}
void EngineCore::RemoveActiveSceneChanged(int id) {
    std::erase_if(activeSceneChanged_, [id](auto& p) { return p.first == id; });
}

// ---- routines ----

Coroutine EngineCore::StartRoutine(MonoBehaviour& owner, Routine routine) {
    if (!routine) return {};
    if (owner.IsDestroyRequested() || !owner.gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" +
                   owner.gameObject()->name() + "' is inactive!");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextTaskId_++;
    task->owner = &owner;
    task->ownerToken = owner.lifeToken();
    task->stack.push_back(routine.Release());
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    // The owner must know the task before it first runs, because the routine may stop itself or
    // destroy its owner right away.
    owner.tasks_.push_back(raw);
    Advance(*raw);
    return {raw->id};
}

void EngineCore::StopRoutine(MonoBehaviour& owner, Coroutine c) {
    for (RoutineTask* t : owner.tasks_) {
        if (t->id == c.id && !t->finished) {
            t->stopRequested = true;
            // A coroutine cannot be destroyed from within its own call, so a running one is only
            // flagged and Advance frees its frames when control returns.
            if (!t->running) {
                for (auto it = t->stack.rbegin(); it != t->stack.rend(); ++it) it->destroy();
                t->stack.clear();
                t->finished = true;
            }
        }
    }
    std::erase_if(owner.tasks_, [](RoutineTask* t) { return t->finished; });
}

void EngineCore::StopAllRoutines(MonoBehaviour& owner) {
    // A copy, because StopRoutine erases finished tasks from the owner's list.
    auto tasks = owner.tasks_;
    for (RoutineTask* t : tasks) StopRoutine(owner, {t->id});
}

// Resumes the innermost routine until something has to wait. A newly awaited child is pushed and
// starts at once, and when it finishes it is popped and its caller continues in the same call.
void EngineCore::Advance(RoutineTask& task) {
    task.running = true;
    while (!task.stack.empty() && !task.stopRequested) {
        Routine::Handle h = task.stack.back();
        h.promise().waitKind = WaitKind::None;
        h.resume();
        if (task.stopRequested) break;
        RoutinePromise& p = h.promise();
        if (h.done()) {
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& e) {
                    LogCallbackException(task.owner, "a coroutine", e.what());
                } catch (...) {
                    LogCallbackException(task.owner, "a coroutine", "unknown exception");
                }
                // An uncaught exception ends the whole stack; it is logged here and not passed on
                // to the calling routine.
                task.stopRequested = true;
                break;
            }
            h.destroy();
            task.stack.pop_back();
            continue;  // the caller resumes at once
        }
        if (p.waitKind == WaitKind::Child) {
            Routine::Handle child = std::exchange(p.child, {});
            task.stack.push_back(child);
            continue;
        }
        break;
    }
    task.running = false;
    if (task.stopRequested || task.stack.empty()) {
        for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->destroy();
        task.stack.clear();
        task.finished = true;
        // The routine may have destroyed its owner, so the token is checked before the owner's
        // list is touched.
        if (task.ownerToken->alive) std::erase(task.owner->tasks_, &task);
    }
}

// Tells whether the innermost wait is over in the given phase. Counters must have moved past the
// stored value: with waitFrame 10, the routine resumes in frame 11 at the earliest.
bool EngineCore::Ready(const RoutineTask& task, WaitKind phase) const {
    const RoutinePromise& p = task.stack.back().promise();
    switch (p.waitKind) {
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && time_.fixedStepCount > p.waitFixedStep;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::Frame:
            return phase == WaitKind::Frame && time_.frameCount > p.waitFrame;
        case WaitKind::Seconds:
            return phase == WaitKind::Frame && time_.frameCount > p.waitFrame &&
                   time_.time + 1e-9 >= p.waitUntil;
        case WaitKind::Realtime:
            return phase == WaitKind::Frame && time_.frameCount > p.waitFrame &&
                   time_.realtime + 1e-9 >= p.waitUntil;
        case WaitKind::Condition:
            // The condition is tested last, so it is called only in the Frame phase of a later
            // frame. It may throw, which StepRoutines handles by stopping the routine.
            return phase == WaitKind::Frame && time_.frameCount > p.waitFrame && p.condition();
        default:
            return phase == WaitKind::Frame;
    }
}

void EngineCore::StepRoutines(WaitKind phase) {
    // Routines started during the pass are appended and first looked at in a later pass.
    size_t count = tasks_.size();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->finished || t->running || t->stack.empty()) continue;
        bool ready = false;
        try {
            ready = Ready(*t, phase);
        } catch (const std::exception& e) {
            LogCallbackException(t->owner, "a coroutine's wait condition", e.what());
            StopRoutine(*t->owner, {t->id});
            continue;
        }
        if (ready) Advance(*t);
    }
}

// ---- delayed calls ----

void EngineCore::AddInvoke(MonoBehaviour& owner, std::string method, double delay, double rate) {
    if (owner.IsDestroyRequested()) return;
    invokes_.push_back({&owner, owner.lifeToken(), std::move(method),
                        time_.time + std::max(0.0, delay), rate, owner.invokeEpoch_});
}

void EngineCore::CancelInvokes(MonoBehaviour& owner, std::string_view method, bool all) {
    if (all) {
        // Entries carry the epoch they were made in, so raising it outdates them together without
        // a search, while later invokes take the new value.
        ++owner.invokeEpoch_;
        return;
    }
    for (auto& e : invokes_)
        if (e.owner == &owner && e.Live() && e.method == method) e.cancelled = true;
}

bool EngineCore::HasInvokes(const MonoBehaviour& owner, std::string_view method, bool all) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.owner == &owner && e.Live() && (all || e.method == method);
    });
}

void EngineCore::StepInvokes() {
    // Calls added by an invoked method lie beyond this count and wait for a later frame, even with
    // no delay.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (!invokes_[i].Live()) continue;
        if (invokes_[i].due > time_.time + 1e-9) continue;
        MonoBehaviour* owner = invokes_[i].owner;
        // Copied because the invoked method may add entries and so move the vector's storage.
        std::string method = invokes_[i].method;
        if (invokes_[i].rate > 0) {
            // Counting from the due time keeps the rhythm: due at 5 with rate 1 and run at 5.3,
            // the next call is due at 6. An entry fires at most once per pass, so missed calls are
            // made up over the following frames.
            invokes_[i].due += invokes_[i].rate;
        } else {
            // Retired before the call, so the method can schedule itself again without this entry
            // being taken for a pending one.
            invokes_[i].cancelled = true;
        }
        const MethodInfo* m = owner->typeInfo() ? owner->typeInfo()->FindMethod(method) : nullptr;
        if (!m) {
            Log::Error("Trying to Invoke method: " +
                       (owner->typeInfo() ? owner->typeInfo()->name : std::string("?")) + "." +
                       method + " couldn't be called.");
            continue;
        }
        Guard(owner, "an invoked method", [&] { m->invoke(owner, {}); });
    }
}
