/*
 * Turns an Escape press into one call on the newest living handler. Registering appends, so the
 * end of the list is the top of the stack, and a press walks down from there, dropping entries of
 * destroyed objects until it finds a live one.
 */
#include "foundation/ui/BackManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace {
// Only the phone and the editor have a back button; elsewhere Escape means nothing.
bool HasBackButton() {
    switch (Application::platform()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::LinuxEditor:
            return true;
        default:
            return false;
    }
}
}  // namespace

bool BackManager::RegisterObject(IBackAction* backObject) {
    if (!backObject) return false;
    // A handler already listed keeps its place; registering it again does not move it to the top.
    for (const auto& entry : backObjects)
        if (entry.get() == backObject) return false;
    backObjects.emplace_back(backObject);
    return true;
}

bool BackManager::UnregisterObject(IBackAction* backObject) {
    if (!backObject) return false;
    auto it =
        std::find_if(backObjects.begin(), backObjects.end(),
                     [&](const Ref<IBackAction>& entry) { return entry.get() == backObject; });
    if (it == backObjects.end()) return false;
    backObjects.erase(it);
    return true;
}

void BackManager::InvokeBackAction() {
    // The test compares before it decrements, so i runs from size - 1 down to 0 and an empty list
    // is never entered, although size_t can't go negative.
    for (size_t i = backObjects.size(); i-- > 0;) {
        // A copy, because the handler may unregister itself and so erase the list's own entry
        // while it runs.
        Ref<IBackAction> top = backObjects[i];
        if (!top) {
            // Erasing while walking backwards shifts only places already visited: with a live
            // entry at 0 and dead ones at 1 and 2, 2 goes, then 1, then 0 runs.
            backObjects.erase(backObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The handler may change the list; nothing here touches it afterwards.
        top->OnBackAction();
        return;
    }
}

void BackManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && HasBackButton()) InvokeBackAction();
}
