#pragma once
#include "engine/core/Core.h"

class BoxCollider2D;
class SpriteRenderer;

// A pillar that grows and shrinks in height, on its own timer or when content activates it.
// Its box follows its picture, so a raised pillar blocks.
class PillarBehaviour : public MonoBehaviour {
public:
    Ref<SpriteRenderer> PillarSR;
    Ref<BoxCollider2D> pillarCollider;
    bool enableOnStart = false;
    bool buttonAction = false;
    bool oneTimeUse = false;
    float activeTime = 3;
    float inActiveTime = 3;
    float movingTime = 1;
    float size = 1;  // what raising adds to the height, in base heights
    Vector2 baseSize{1.62f, 2.4f};
    bool isActive = false;
    bool isMoving = false;

    void ActivatePillar();

    void Start() override;
    void Update() override;

    static void Reflect(TypeBuilder<PillarBehaviour>& b);

private:
    // f = 0 lowered, 1 raised.
    void setSize(float f);
    Routine StartWait();
    Routine Move();
};
