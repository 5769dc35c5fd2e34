#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/TrackedPtr.h"

class Camera;
class IAimInput;
class IThrowIndicator;

// The hero's root component, which every hero carries: how the rest of the level finds his
// aiming input and throw preview. It ends the stage when the hero leaves the camera's reach:
// farther from the camera, in 3D, than twice its orthographic size.
class Luchador : public MonoBehaviour {
public:
    TrackedPtr<IAimInput> input;
    // None for heroes without a preview.
    TrackedPtr<IThrowIndicator> throwIndicator;
    Ref<Camera> mainCamera;

    IAimInput* Input() const { return input.get(); }
    IThrowIndicator* ThrowIndicator() const { return throwIndicator.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(TypeBuilder<Luchador>& b);
};
