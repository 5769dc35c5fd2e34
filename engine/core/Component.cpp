/*
 * Forwards a component's identity queries to its owning object and tells the running engine when
 * the enabled flag really changes.
 */
#include "engine/core/Component.h"

#include "engine/core/EngineCore.h"

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already set here, because the engine reads it to choose between OnEnable and
    // OnDisable.
    if (!IsDestroyed()) EngineCore::Get().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}
