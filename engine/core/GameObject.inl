#pragma once
// Templates of GameObject and Component that need Transform; included at the end of Transform.h.

template <class T, class Visit>
bool GameObject::VisitDown(const GameObject* go, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !go->activeInHierarchy_) return false;
    for (auto& c : go->components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if (visit(t)) return true;
        }
    }
    for (int i = 0; i < go->transform_->childCount(); ++i) {
        if (VisitDown<T>(go->transform_->GetChild(i)->gameObject(), includeInactive, visit))
            return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown<T>(this, includeInactive, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDown<T>(this, includeInactive, [&](T* t) {
        found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go;) {
        if (includeInactive || go->activeInHierarchy_) {
            if (T* t = go->GetComponent<T>()) return t;
        }
        Transform* p = go->transform_->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const GameObject* go = this; go;) {
        if (includeInactive || go->activeInHierarchy_) {
            for (T* t : go->GetComponents<T>()) found.push_back(t);
        }
        Transform* p = go->transform_->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
