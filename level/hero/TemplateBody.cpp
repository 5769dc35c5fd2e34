/*
 * Learns a projectile's mass and gravity scale from a throwaway copy of its template. The values
 * are copied into the result before the holder and the copy under it are destroyed.
 */
#include "level/hero/TemplateBody.h"

#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody2D.h"

TemplateBody TemplateBody::Read(const Prefab& prefab, const std::string& thrower) {
    TemplateBody read;
    GameObject* holder = GameObject::Create("TemplateBody");
    // Switched off before the copy is made, since a copy under an active parent would wake up.
    holder->SetActive(false);
    if (GameObject* copy = Instantiate(prefab, holder->transform())) {
        if (auto* body = copy->GetComponent<Rigidbody2D>()) {
            read.mass = body->mass();
            read.gravityScale = body->gravityScale();
            read.found = true;
        }
    }
    Object::DestroyImmediate(holder);
    if (!read.found)
        Log::Error(thrower + ": the projectile template '" + prefab.path() +
                   "' has no physics body on its root; its path cannot be previewed.");
    return read;
}
