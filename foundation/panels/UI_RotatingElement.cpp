/*
 * Turns the object every frame by an angle scaled to the frame time.
 */
#include "foundation/panels/UI_RotatingElement.h"

#include "engine/data/Reflect.h"

void UI_RotatingElement::Update() {
    // Dividing by the length makes only the direction count: (0, 0, 2) turns at full speed, (3, 0,
    // 4) at 0.8 of it. A near-zero vector would divide by zero, so it means no turning.
    float length = rotationDirection.magnitude();
    if (length < 1e-5f) return;
    transform()->Rotate(rotationDirection.z / length * Time::deltaTime() * rotationSpeed);
}

void UI_RotatingElement::Reflect(TypeBuilder<UI_RotatingElement>& b) {
    b.Field("rotationDirection", &UI_RotatingElement::rotationDirection)
        .Field("rotationSpeed", &UI_RotatingElement::rotationSpeed);
}
