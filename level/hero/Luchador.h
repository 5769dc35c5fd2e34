#pragma once
#include "engine/core/Core.h"

class IAimInput;
class IThrowIndicator;

// The hero's root: how the rest of the level finds the hero's aiming input and throw preview.
class Luchador : public MonoBehaviour {
public:
    Ref<IAimInput> input;                 // the aiming input on the same object
    Ref<IThrowIndicator> throwIndicator;  // the first throw preview on the same object, if any

    IAimInput* Input() const { return input.get(); }
    IThrowIndicator* ThrowIndicator() const { return throwIndicator.get(); }

    void Awake() override;

    static void Reflect(TypeBuilder<Luchador>& b);
};
