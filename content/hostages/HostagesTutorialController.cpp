#include "content/hostages/HostagesTutorialController.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"

void HostagesTutorialController::Start() {
    // Hidden until it grows, rather than shown full size through the delay.
    transform()->SetLocalScale({0, 0, 0});
    Tween::Scale(gameObject(), Vector3::one(), 0.3f)
        .SetFrom(Vector3::zero())
        .SetDelay(0.5f)
        .SetEase(Ease::OutBack);
}

void HostagesTutorialController::Reflect(TypeBuilder<HostagesTutorialController>&) {}
