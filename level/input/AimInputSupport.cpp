/*
 * Holds the steps shared by the aiming inputs, as static functions without state of their own. An
 * input gathers its listeners once while it wakes, then each frame asks whether a press began and,
 * if so, whether being offline forbids it. The pointer's world position feeds the aim itself.
 */
#include "level/input/AimInputSupport.h"

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "level/input/AimListenerCompact.h"
#include "services/popups/UI_NoInternetPanel.h"

Vector2 AimInputSupport::PointerWorldPosition(Camera* camera) {
    if (!camera) camera = Camera::main();
    Vector2 screen = Input::mousePosition();
    // With no camera at all, the screen position is returned unconverted.
    if (!camera) return screen;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void AimInputSupport::GatherListeners(GameObject& input, AimListenerCompact& listeners) {
    // A fresh list puts the object's own listeners first; Add then skips an early one that is also
    // on the object, so it does not hear each call twice.
    AimListenerCompact gathered(input.GetComponents<IAimListener>());
    for (const TrackedPtr<IAimListener>& early : listeners.listeners) {
        if (IAimListener* listener = early.get()) gathered.Add(listener);
    }
    listeners = std::move(gathered);
}

bool AimInputSupport::PressedOutsideUi() {
    return Input::GetMouseButtonDown(0) && !MotoroEngineExtensions::IsPointerOverUIObject();
}

bool AimInputSupport::RefuseOffline() {
    if (Application::internetReachability() != NetworkReachability::NotReachable) return false;
    if (auto* popup = Object::FindObjectOfType<UI_NoInternetPanel>()) {
        popup->ShowPanel();
    } else {
        Log::Warning(
            "The device is offline and the scene has no no-internet popup; the press "
            "starts no aim.");
    }
    return true;
}
