#include "level/hero/ForceInteractor.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

namespace ForceMode {

Vector2 ForceInteractor::Position() const {
    return targetBody ? targetBody->position() : Vector2(transform()->position());
}

void ForceInteractor::Awake() {
    if (!targetBody) targetBody = GetComponent<Rigidbody2D>();
}

void ForceInteractor::Reflect(TypeBuilder<ForceInteractor>& b) {
    b.Field("targetBody", &ForceInteractor::targetBody)
        .Field("offset", &ForceInteractor::offset)
        .Field("overrideDefaultForce", &ForceInteractor::overrideDefaultForce)
        .Field("throwForce", &ForceInteractor::throwForce)
        .Field("onForceInfluence", &ForceInteractor::onForceInfluence)
        .Field("onForceReleased", &ForceInteractor::onForceReleased);
}

}  // namespace ForceMode
