/*
 * Switches a block between two sprite shapes and turns its collider on or off to match. Awake
 * finds the components, Start applies startAppeared, and later changes go through SetAppear,
 * directly or by way of ToggleAppear, which passes the opposite of appeared.
 */
#include "content/props/AppearingPhysicalObject.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"

void AppearingPhysicalObject::Awake() {
    spriteController = GetComponent<SpriteShapeController>();
    collider = GetComponent<Collider2D>();
}

void AppearingPhysicalObject::Start() {
    SetAppear(startAppeared);
}

// Takes the wanted state rather than flipping it, so repeating a call leaves the block as it is. A
// missing controller or collider is skipped, and the other still follows.
void AppearingPhysicalObject::SetAppear(bool appear) {
    appeared = appear;
    if (spriteController) {
        spriteController->SetSpriteShape(appeared ? appearedSpriteMaterial
                                                  : disappeardSpriteMaterial);
        spriteController->RefreshSpriteShape();
    }
    if (collider) collider->SetEnabled(appeared);
}

void AppearingPhysicalObject::Reflect(TypeBuilder<AppearingPhysicalObject>& b) {
    using C = AppearingPhysicalObject;
    b.Field("appearedSpriteMaterial", &C::appearedSpriteMaterial)
        .Field("disappeardSpriteMaterial", &C::disappeardSpriteMaterial)
        .Field("startAppeared", &C::startAppeared)
        .Field("appeared", &C::appeared);
    b.Method("ToggleAppear", &C::ToggleAppear).Method("SetAppear", &C::SetAppear);
}
