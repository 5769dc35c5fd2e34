#pragma once
#include <span>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsValues2D.h"

class Collider2D;

// Queries and settings of the running physics world. Queries see the world as the last step
// (or the last teleport) left it, include triggers, and report a collider the ray or circle
// starts inside at distance 0 with the normal against the direction. Without a world they find
// nothing.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    // Longer rays and casts are cut here.
    static constexpr float kMaxQueryDistance = 10000;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that collide with layer.
    static int GetLayerCollisionMask(int layer);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = kMaxQueryDistance,
                                int layerMask = DefaultRaycastLayers);
    // Every collider on the ray once, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kMaxQueryDistance,
                                                int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius,
                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // size is the full size; angle in degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    // Fills results with up to its size colliders and returns how many.
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                  std::span<Collider2D*> results,
                                  int layerMask = DefaultRaycastLayers);

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = kMaxQueryDistance,
                                   int layerMask = DefaultRaycastLayers);
    // Every collider the moving circle meets once, nearest first.
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kMaxQueryDistance,
                                                   int layerMask = DefaultRaycastLayers);
    // The nearest hits, up to the size of results; returns how many.
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results,
                                  float distance = kMaxQueryDistance,
                                  int layerMask = DefaultRaycastLayers);

    // Closest points between two colliders in the world; isValid false when either is not.
    static ColliderDistance2D Distance(const Collider2D* a, const Collider2D* b);
};
