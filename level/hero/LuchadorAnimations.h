#pragma once
#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

class Animator;

// The thrown hero's idle: while the player keeps him waiting he grows impatient, every
// impatientDelay seconds after a first wait of twice that. The first aim ends it for good.
class LuchadorAnimations : public MonoBehaviour, public IAimListener {
public:
    static constexpr const char* IMPATIENT_TRIGGER = "Impatient";

    // The first animator under the component when the content names none.
    Ref<Animator> animator;
    float impatientDelay = 1.45f;

    void Awake() override;
    void Start() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override {}

    static void Reflect(TypeBuilder<LuchadorAnimations>& b);

private:
    Routine Impatience();

    Coroutine impatience_;
    bool aimed_ = false;
};
