/*
 * Sums up a component's UI roles as a bit mask and finds components by it. KindOf tries a small
 * table, then a map, and runs the casts of Classify only for a type not met before. Find relies on
 * it for each live component of an object.
 */
#include "engine/ui/UiComponents.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace {
// Bits can combine, and a derived type matches its base: a Text gets kGraphic.
uint32_t Classify(Component* c) {
    uint32_t k = 0;
    if (dynamic_cast<RectTransform*>(c)) k |= UiComponents::kRect;
    if (dynamic_cast<Canvas*>(c)) k |= UiComponents::kCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) k |= UiComponents::kGroup;
    if (dynamic_cast<RectMask2D*>(c)) k |= UiComponents::kMask;
    if (dynamic_cast<Graphic*>(c)) k |= UiComponents::kGraphic;
    if (dynamic_cast<GraphicRaycaster*>(c)) k |= UiComponents::kRaycaster;
    if (dynamic_cast<LayoutGroup*>(c)) k |= UiComponents::kLayoutGroup;
    if (dynamic_cast<ContentSizeFitter*>(c)) k |= UiComponents::kFitter;
    if (dynamic_cast<LayoutElement*>(c)) k |= UiComponents::kLayoutElement;
    if (dynamic_cast<CanvasScaler*>(c)) k |= UiComponents::kScaler;
    return k;
}
}  // namespace

uint32_t UiComponents::KindOf(Component* c) {
    // A component's registered type is its own C++ type, so the kind can be kept per type: in a
    // small direct-mapped table in front of a map, as this is asked for every element every frame.
    struct Slot {
        const TypeInfo* type = nullptr;
        uint32_t kind = 0;
    };
    static Slot slots[64];
    static std::unordered_map<const TypeInfo*, uint32_t> kinds;
    const TypeInfo* type = c->typeInfo();
    // Without a type there is no key to cache under, so the casts run each time.
    if (!type) return Classify(c);
    // Drops the low four address bits and keeps the next six: 0x1450 gives 0x145, or 325, and so
    // slot 5. Types sharing a slot replace each other there, but comparing the full pointer
    // prevents a mix-up and the map still knows both.
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.kind;
    auto it = kinds.find(type);
    uint32_t k = it != kinds.end() ? it->second : kinds.emplace(type, Classify(c)).first->second;
    slot = {type, k};
    return k;
}

Component* UiComponents::Find(const GameObject* go, Kind kind) {
    if (!go) return nullptr;
    // With several matches, the order of the components decides.
    for (const auto& c : go->components()) {
        if (c->IsDestroyed()) continue;
        if (KindOf(c.get()) & kind) return c.get();
    }
    return nullptr;
}
