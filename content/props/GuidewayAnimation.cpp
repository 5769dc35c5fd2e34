/*
 * Collects the gears of a drawn guideway once in Awake and turns them together each frame. Gears
 * added under lineHolder after Awake stay still.
 */
#include "content/props/GuidewayAnimation.h"

#include "engine/data/Reflect.h"

void GuidewayAnimation::Awake() {
    gears.clear();
    if (!lineHolder) return;
    for (int i = 0; i < lineHolder->childCount(); ++i) {
        Transform* segment = lineHolder->GetChild(i);
        for (int j = 0; j < segment->childCount(); ++j) {
            Transform* part = segment->GetChild(j);
            // Looks exactly two levels below lineHolder, and the name must match in full.
            if (part->gameObject()->name() == "Gear") gears.emplace_back(part);
        }
    }
}

void GuidewayAnimation::Update() {
    const float step = rotationSpeed * Time::deltaTime();
    // A gear whose reference has become empty is skipped.
    for (const Ref<Transform>& gear : gears)
        if (gear) gear->Rotate(step);
}

void GuidewayAnimation::Reflect(TypeBuilder<GuidewayAnimation>& b) {
    b.Field("rotationSpeed", &GuidewayAnimation::rotationSpeed)
        .Field("lineHolder", &GuidewayAnimation::lineHolder);
}
