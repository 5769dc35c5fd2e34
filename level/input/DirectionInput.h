#pragma once
#include "engine/core/Core.h"
#include "level/input/AimListenerCompact.h"
#include "level/input/IAimInput.h"

class Camera;

// The pointing input: the aim is the unit direction from aimOrigin to the touch. With
// useMaxAngel, a direction at maxAngel degrees or more from straight up keeps the last one sent
// (zero before any). Each accepted press also raises GameActions.OnInput.
class DirectionInput : public MonoBehaviour, public IAimInput {
public:
    Ref<Transform> aimOrigin;
    bool useMaxAngel = false;
    float maxAngel = 0;
    AimListenerCompact aimListener;
    Ref<Camera> mainCamera;
    bool isPressed = false;
    bool inputEnabled = true;
    Vector3 inputDirection;  // the last direction sent

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    Vector3 AimPosition() const override;
    void Register(IAimListener* listener) override;
    void Unregister(IAimListener* listener) override;

    // A press under way survives input going off and on.
    void OnInputEnableChanged(bool state);

    static void Reflect(TypeBuilder<DirectionInput>& b);

private:
    Vector3 Direction() const;
    Vector3 OriginPosition() const;
};
