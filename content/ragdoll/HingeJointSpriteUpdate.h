#pragma once
#include "engine/core/Core.h"

// Keeps a joint's pin picture on the hinge's anchor and upright.
class HingeJointSpriteUpdate : public MonoBehaviour {
public:
    Ref<Transform> jointSprite;

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<HingeJointSpriteUpdate>& b);
};
