/*
 * Swaps a block's sprite shape for its outline and takes its body out of the simulation. The
 * object itself stays, so the outline remains in view; nothing here turns it back.
 */
#include "content/props/DespawningBlockBehaviour.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"

void DespawningBlockBehaviour::Start() {
    sprCtrl = GetComponent<SpriteShapeController>();
    rig = GetComponent<Rigidbody2D>();
}

void DespawningBlockBehaviour::DespawnObject() {
    // An event may arrive before the block's first frame.
    if (!sprCtrl) sprCtrl = GetComponent<SpriteShapeController>();
    if (!rig) rig = GetComponent<Rigidbody2D>();
    if (sprCtrl) {
        // The shape is set before the refresh, so that the refresh works from the outline.
        sprCtrl->SetSpriteShape(outlineSprite);
        sprCtrl->RefreshSpriteShape();
    }
    if (rig) rig->SetSimulated(false);
}

void DespawningBlockBehaviour::Reflect(TypeBuilder<DespawningBlockBehaviour>& b) {
    b.Field("outlineSprite", &DespawningBlockBehaviour::outlineSprite);
    b.Method("DespawnObject", &DespawningBlockBehaviour::DespawnObject);
}
