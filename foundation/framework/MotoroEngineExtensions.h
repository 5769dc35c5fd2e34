#pragma once
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

class MotoroEngineExtensions {
public:
    // Whether the layer's bit is in the mask; a layer outside 0 to 31 is in no mask.
    static bool Contains(LayerMask mask, int layer);

    // The layers that the physics collision matrix lets collide with the object's layer.
    static int GetCollisionMaskOf(GameObject* gameObject) {
        int mask = 0;
        for (int layer = 0; layer < 32; ++layer) {
            if (!Physics2D::GetIgnoreLayerCollision(gameObject->layer(), layer))
                mask |= static_cast<int>(1u << layer);
        }
        return mask;
    }

    // True when a UI raycast at the pointer hits any UI element; aiming ignores such touches.
    static bool IsPointerOverUIObject();

    // v when its length lies in [minMax.x, minMax.y]; otherwise v's direction at the nearer
    // bound. A zero vector stays zero.
    static Vector2 ClampMagnitude(Vector2 v, Vector2 minMax);

    template <class T>
    static T* GetOrAddComponent(GameObject* gameObject) {
        if (T* existing = gameObject->GetComponent<T>()) return existing;
        return gameObject->AddComponent<T>();
    }

    // In place, every order equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            int j = Random::Range(i, count);
            std::swap(list[i], list[j]);
        }
    }
};
