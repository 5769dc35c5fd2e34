/*
 * Gives the force grab a body to hold and a way to save that body's settings and put them back.
 * Awake settles which body it is, and the save and the resume then work on that body through
 * defaultBodyData.
 */
#include "level/hero/ForceInteractor.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

namespace ForceMode {

void ForceInteractor::Awake() {
    if (!targetBody) targetBody = GetComponent<Rigidbody2D>();
    if (!targetBody)
        Log::Error("ForceInteractor on '" + gameObject()->name() +
                   "' has no body to hold; the force grab cannot move it.");
}

Vector2 ForceInteractor::Position() const {
    if (targetBody) return targetBody->position();
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void ForceInteractor::SaveDefaultData() {
    // A second save before the resume replaces the first, so changes made in between would become
    // the settings to return to.
    if (targetBody) defaultBodyData = RigidBody2DData(*targetBody);
}

void ForceInteractor::ResumeDefaultData() {
    // Needs an earlier save: until then defaultBodyData holds its struct's defaults, such as mass
    // 1.
    if (targetBody) defaultBodyData.ApplyData(*targetBody);
}

void ForceInteractor::Reflect(TypeBuilder<ForceInteractor>& b) {
    b.Field("targetBody", &ForceInteractor::targetBody)
        .Field("offset", &ForceInteractor::offset)
        .Field("overrideDefaultForce", &ForceInteractor::overrideDefaultForce)
        .Field("throwForce", &ForceInteractor::throwForce)
        .Field("onForceInfluence", &ForceInteractor::onForceInfluence)
        .Field("onForceReleased", &ForceInteractor::onForceReleased)
        .Method("SaveDefaultData", &ForceInteractor::SaveDefaultData)
        .Method("ResumeDefaultData", &ForceInteractor::ResumeDefaultData);
}

}  // namespace ForceMode
