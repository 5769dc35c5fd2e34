#pragma once
// Small value types of 2D physics: body and joint settings, contact points, query results.
#include <limits>

#include "engine/core/MathTypes.h"
#include "engine/core/TypeRegistry.h"

class Collider2D;
class Rigidbody2D;
class Transform;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D { Force = 0, Impulse = 1 };

enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Flags; FreezePosition and FreezeAll are the usual combinations.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// How a point effector's force falls off with distance.
enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };

// Motor speed in degrees per second for hinges, units per second for sliders; the torque
// doubles as the slider's maximum force.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    static void Reflect(TypeBuilder<JointMotor2D>& b);
};

// Degrees, relative to the angle between the bodies when the joint was made.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
    static void Reflect(TypeBuilder<JointAngleLimits2D>& b);
};

struct JointTranslationLimits2D {
    float min = 0;
    float max = 0;
    static void Reflect(TypeBuilder<JointTranslationLimits2D>& b);
};

// One point of a contact, seen from the receiving collider: the normal points away from the
// other collider, towards the receiver. The pointers are valid during the callback.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;
    float normalImpulse = 0;
    float tangentImpulse = 0;
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// A ray or shape cast hit; it tests false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;    // surface normal of the hit collider
    Vector2 centroid;  // where the cast shape's centre was at the hit
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The closest points between two colliders. normal points from pointB to pointA; distance is
// negative by the overlap depth where circles overlap, 0 where other shapes overlap.
struct ColliderDistance2D {
    Vector2 pointA;
    Vector2 pointB;
    Vector2 normal;
    float distance = 0;
    bool isOverlapped = false;
    bool isValid = false;
};
