#pragma once
#include "engine/core/Core.h"

class GuidewayWalker;

// The gear of a platform riding a guideway; it only holds its settings.
class GuidewayPlatformAnimation : public MonoBehaviour {
public:
    Ref<Transform> gearTransform;
    float rotationSpeed = 25;
    Ref<GuidewayWalker> walker;

    void Awake() override;

    static void Reflect(TypeBuilder<GuidewayPlatformAnimation>& b);
};
