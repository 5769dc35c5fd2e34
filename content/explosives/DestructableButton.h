#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

class Collider2D;

// A one-shot trigger switch: the first thing to enter it fires OnPressed and hides pushObject.
class DestructableButton : public MonoBehaviour {
public:
    Ref<GameObject> pushObject;
    ContentEvent<> OnPressed;
    Ref<Collider2D> collider;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<DestructableButton>& b);

private:
    // Entries of one step arrive together, before the collider is off.
    bool pressed_ = false;
};
