/*
 * Numbers objects from 1 in construction order and clears the shared life token on destruction.
 */
#include "engine/core/Object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    token_->alive = false;
}

std::shared_ptr<LifeToken> ref_detail::TokenOf(const Object* object) {
    return object ? object->lifeToken() : nullptr;
}
