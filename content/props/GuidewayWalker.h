#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

class Guideway;
class Rigidbody2D;

enum class WalkerMoveType { OneShot = 0, Reverse = 1, Loop = 2 };
enum class WalkerMoveDirection { Forward = 1, Stop = 0, Backwards = -1 };

// Moves the physics body on its own object along a guideway and tells its listeners after
// every move (moving platforms, saws on rails, fence posts).
class GuidewayWalker : public MonoBehaviour {
public:
    Ref<Guideway> guideway;
    WalkerMoveType moveType = WalkerMoveType::OneShot;
    float speed = 0;
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    float startPosition = 0;  // fraction of the path length
    bool moveSmoothing = false;
    float smoothTime = 0.3f;
    float smoothingVelocity = 0;
    int moveDirection = 0;
    float distTraveled = 0;
    Ref<Rigidbody2D> rigidbody;
    static constexpr float epsilon = 0.001f;

    Action<> WalkerMoved;

    void MoveForward() { moveDirection = 1; }
    void MoveBackwards() { moveDirection = -1; }
    void StopMove() { moveDirection = 0; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void UpdateStartPosition();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<GuidewayWalker>& b);

private:
    bool HasPath() const;
};
