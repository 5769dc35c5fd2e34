/*
 * Registers by name the object kept visible and the canvas state a revert puts back.
 */
#include "level/tutorial/TutorialGameObject.h"

#include "engine/data/Reflect.h"

void TutorialGameObject::Reflect(TypeBuilder<TutorialGameObject>& b) {
    b.Field("gameObject", &TutorialGameObject::gameObject)
        .Field("hadCanvas", &TutorialGameObject::hadCanvas)
        .Field("canvasOrder", &TutorialGameObject::canvasOrder);
}
