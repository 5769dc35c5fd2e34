/*
 * Removes the component's whole object, through a method registered by name.
 */
#include "content/effects/DestroyObject.h"

#include "engine/data/Reflect.h"

void DestroyObject::Destroy() {
    // The qualifier is needed: a bare Destroy would find this class's own method, which takes no
    // argument.
    Object::Destroy(gameObject());
}

void DestroyObject::Reflect(TypeBuilder<DestroyObject>& b) {
    b.Method("Destroy", &DestroyObject::Destroy);
}
