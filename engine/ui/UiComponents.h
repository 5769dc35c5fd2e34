#pragma once
#include <cstdint>

class Component;
class GameObject;

// What a component is to the UI, looked up once per registered type: the UI asks this for
// every element every frame, and dynamic_cast is too slow for that.
class UiComponents {
public:
    enum Kind : uint32_t {
        kRect = 1u << 0,
        kCanvas = 1u << 1,
        kGroup = 1u << 2,
        kMask = 1u << 3,
        kGraphic = 1u << 4,
        kRaycaster = 1u << 5,
        kLayoutGroup = 1u << 6,
        kFitter = 1u << 7,
        kLayoutElement = 1u << 8,
        kScaler = 1u << 9,
    };
    static uint32_t KindOf(Component* c);
    // The first live component of that kind on the object (enabled or not).
    static Component* Find(const GameObject* go, Kind kind);
    template <class T>
    static T* Find(const GameObject* go, Kind kind) {
        return static_cast<T*>(Find(go, kind));
    }
};
