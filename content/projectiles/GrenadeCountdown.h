#pragma once
#include "engine/core/Core.h"

class GrenadeBehaviour;
class TextMesh;

// The seconds left shown above a timed grenade; it follows the grenade and draws above the
// level.
class GrenadeCountdown : public MonoBehaviour {
public:
    static constexpr int kSortingOrder = 1200;

    Vector2 offset{0, 0.5f};
    Ref<Transform> grenadeTransform;
    Ref<GrenadeBehaviour> grenadeController;

    void Awake() override;
    void Update() override;

    void SetConnections(GrenadeBehaviour* grenade);

    static void Reflect(TypeBuilder<GrenadeCountdown>& b);

private:
    Ref<TextMesh> text_;
    int shown_ = -1;
};
