/*
 * Finds the GuidewayWalker on its own object in Awake and keeps the reference beside the gear
 * settings registered in Reflect.
 */
#include "content/props/GuidewayPlatformAnimation.h"

#include "content/props/GuidewayWalker.h"
#include "engine/data/Reflect.h"

void GuidewayPlatformAnimation::Awake() {
    walker = GetComponent<GuidewayWalker>();
}

void GuidewayPlatformAnimation::Reflect(TypeBuilder<GuidewayPlatformAnimation>& b) {
    b.Field("gearTransform", &GuidewayPlatformAnimation::gearTransform)
        .Field("rotationSpeed", &GuidewayPlatformAnimation::rotationSpeed);
}
