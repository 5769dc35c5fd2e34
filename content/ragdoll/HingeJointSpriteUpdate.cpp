/*
 * Moves the pin picture to the hinge's anchor once, in Awake, and from then on only resets its
 * rotation each frame.
 */
#include "content/ragdoll/HingeJointSpriteUpdate.h"

#include "engine/data/Reflect.h"
#include "engine/physics/HingeJoint2D.h"

void HingeJointSpriteUpdate::Awake() {
    auto* hinge = GetComponent<HingeJoint2D>();
    if (!hinge || !jointSprite) {
        Log::Error("HingeJointSpriteUpdate on '" + name() + "' needs a hinge joint and a sprite.");
        return;
    }
    Vector3 anchor = transform()->TransformPoint(Vector3(hinge->anchor()));
    // The picture keeps its own z, so its depth in the scene does not change.
    jointSprite->SetPosition({anchor.x, anchor.y, jointSprite->position().z});
}

void HingeJointSpriteUpdate::LateUpdate() {
    // Done in LateUpdate, after the frame's other updates may have turned it.
    if (jointSprite) jointSprite->SetEulerAngles({0, 0, 0});
}

void HingeJointSpriteUpdate::Reflect(TypeBuilder<HingeJointSpriteUpdate>& b) {
    b.Field("jointSprite", &HingeJointSpriteUpdate::jointSprite);
}
