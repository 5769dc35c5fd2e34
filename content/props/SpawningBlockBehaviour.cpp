/*
 * Turns an outline block into a solid one when content calls spawnBlock, by swapping its sprite
 * shape and switching on its rigid body. Start caches the two components, and either may be
 * absent, in which case its half of the work is skipped.
 */
#include "content/props/SpawningBlockBehaviour.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"

void SpawningBlockBehaviour::Start() {
    sprCtrl = GetComponent<SpriteShapeController>();
    rigThis = GetComponent<Rigidbody2D>();
}

void SpawningBlockBehaviour::spawnBlock() {
    // An event may arrive before the block's first frame.
    if (!sprCtrl) sprCtrl = GetComponent<SpriteShapeController>();
    if (!rigThis) rigThis = GetComponent<Rigidbody2D>();
    if (sprCtrl) {
        sprCtrl->SetSpriteShape(SpawnedBlock);
        sprCtrl->RefreshSpriteShape();
    }
    // Nothing in this class switches simulation off, so the body must be set up unsimulated for
    // the block to wait as an outline.
    if (rigThis) rigThis->SetSimulated(true);
}

void SpawningBlockBehaviour::Reflect(TypeBuilder<SpawningBlockBehaviour>& b) {
    b.Field("SpawnedBlock", &SpawningBlockBehaviour::SpawnedBlock);
    b.Method("spawnBlock", &SpawningBlockBehaviour::spawnBlock);
}
