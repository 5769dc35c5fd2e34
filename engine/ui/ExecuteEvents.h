#pragma once
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

// Delivers an event to the handlers of type H on an object: every active, enabled component
// that implements H gets it. A throwing handler is logged and the others still run.
class ExecuteEvents {
public:
    template <class H>
    using Function = void (H::*)(PointerEventData&);

    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->IsDestroyed()) return false;
        for (const auto& c : go->components())
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                return true;
        return false;
    }

    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, Function<H> fn) {
        if (!go || go->IsDestroyed()) return false;
        std::vector<Component*> targets;
        for (const auto& c : go->components())
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                targets.push_back(c.get());
        for (Component* c : targets) {
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            H* h = dynamic_cast<H*>(c);
            EngineCore::Guard(c, "a UI event", [&] { (h->*fn)(data); });
        }
        return !targets.empty();
    }

    // The first object from go up through its parents that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go && !go->IsDestroyed() ? go->transform() : nullptr; t;
             t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Sends to the first object from go upwards that handles H; returns it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, Function<H> fn) {
        GameObject* handler = GetEventHandler<H>(go);
        if (handler) Execute<H>(handler, data, fn);
        return handler;
    }
};
