#pragma once
#include "engine/core/Core.h"
#include "level/input/AimListenerCompact.h"
#include "level/input/IAimInput.h"

class Camera;

// The drag input: a press starts the aim at a fixed length, up and to the side of the touch;
// then the aim follows the finger's movement (times inputModifier), never longer than
// inputSize.y, and the release ends it.
class ThrowingInput : public MonoBehaviour, public IAimInput {
public:
    Vector2 inputSize;  // x: the aim's length at the press, y: its greatest length
    float inputModifier = 2;
    Ref<Camera> mainCamera;
    AimListenerCompact aimListener;
    Vector2 pressPosition;
    Vector2 aimDirection;
    Vector2 lastFramePosition;
    bool isPressed = false;
    bool inputEnable = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vector3 AimPosition() const override;
    void Register(IAimListener* listener) override;
    void Unregister(IAimListener* listener) override;

    // Off also drops an aim under way without its end, so nothing fires.
    void OnInputEnableChanged(bool state);

    static void Reflect(TypeBuilder<ThrowingInput>& b);

protected:
    // The aim a press at pointer (world) starts with.
    virtual Vector2 StartingAim(Vector2 pointer) const;
};
