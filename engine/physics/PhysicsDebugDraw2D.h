#pragma once
#include <functional>

#include "engine/core/MathTypes.h"

class PhysicsWorld2D;

// Draws every collider of the world as lines, for the window's debug view: solid shapes of
// dynamic bodies in one colour per state (awake, asleep), kinematic and static ones in their
// own, triggers in another, joints as lines between their anchors.
class PhysicsDebugDraw2D {
public:
    using LineFn = std::function<void(Vector2 from, Vector2 to, Color color)>;

    static constexpr Color kDynamic{0.9f, 0.7f, 0.3f};
    static constexpr Color kSleeping{0.6f, 0.6f, 0.6f};
    static constexpr Color kKinematic{0.5f, 0.5f, 0.9f};
    static constexpr Color kStatic{0.5f, 0.9f, 0.5f};
    static constexpr Color kTrigger{0.9f, 0.4f, 0.9f};
    static constexpr Color kJoint{0.5f, 0.8f, 0.8f};

    // Circles are drawn with this many segments.
    static constexpr int kCircleSegments = 16;

    static void DrawColliders(const PhysicsWorld2D& world, const LineFn& line);
    // The running engine's world; nothing without one.
    static void DrawColliders(const LineFn& line);
};
