/*
 * Animates a pillar's height between lowered and raised, resizing picture and box together through
 * setSize. Move makes one change of state and then rests; Update starts it again whenever it is
 * free, unless enableOnStart, oneTimeUse or buttonAction holds it back. StartWait handles the
 * first rest of a raised pillar and the delayed move of a one-time pillar. isMoving keeps two
 * moves from overlapping.
 */
#include "content/props/PillarBehaviour.h"

#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void PillarBehaviour::Start() {
    PillarSR = GetComponent<SpriteRenderer>();
    pillarCollider = GetComponent<BoxCollider2D>();
    // The picture's size replaces any configured baseSize, which counts only when there is no
    // renderer.
    if (PillarSR) {
        // Sizes are set in world units from now on, whatever the template's draw mode.
        baseSize = PillarSR->size();
        if (PillarSR->drawMode() == SpriteDrawMode::Simple)
            PillarSR->SetDrawMode(SpriteDrawMode::Sliced);
    }
    setSize(0);
    if (enableOnStart) {
        isActive = true;
        setSize(1);
    }
    StartCoroutine(StartWait());
}

void PillarBehaviour::setSize(float f) {
    // With base height 2.4 and size 1, f = 0 gives 2.4, f = 0.5 gives 3.6 and f = 1 gives 4.8.
    const Vector2 s{baseSize.x, baseSize.y * (1 + size * f)};
    Vector2 pivot{0.5f, 0.5f};
    if (PillarSR) {
        PillarSR->SetSize(s);
        if (PillarSR->sprite()) pivot = PillarSR->sprite()->normalizedPivot();
    }
    if (pillarCollider) {
        pillarCollider->SetSize(s);
        // Shifts the box from the pivot to the picture's centre: a pivot at the bottom edge and
        // height 4.8 give a y offset of 2.4.
        pillarCollider->SetOffset({(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y});
    }
}

Routine PillarBehaviour::StartWait() {
    // Remembered before the wait because a Move may flip isActive meanwhile.
    const bool wasRaised = isActive;
    co_await WaitForSeconds{wasRaised ? activeTime : inActiveTime};
    // Lets Update begin the regular cycle once the raised start has lasted activeTime.
    if (wasRaised) enableOnStart = false;
    if (oneTimeUse) StartCoroutine(Move());
}

void PillarBehaviour::Update() {
    if (!isMoving && !enableOnStart && !oneTimeUse && !buttonAction) StartCoroutine(Move());
}

Routine PillarBehaviour::Move() {
    if (isMoving) co_return;
    isMoving = true;
    // A zero moving time finishes the move at once instead of dividing by it.
    auto progress = [this](float t) {
        return movingTime > 0 ? Mathf::Clamp01(t / movingTime) : 1.0f;
    };
    for (float t = 0; t <= movingTime; t += Time::deltaTime()) {
        setSize(isActive ? 1 - progress(t) : progress(t));
        co_await NextFrame();
    }
    // Frame steps rarely land on movingTime exactly, so the end size is set outright.
    setSize(isActive ? 0 : 1);
    isActive = !isActive;
    // isActive has already flipped, so this is the rest of the new state. isMoving stays set
    // throughout, which keeps Update from starting the next move early.
    co_await WaitForSeconds{isActive ? activeTime : inActiveTime};
    isMoving = false;
}

void PillarBehaviour::ActivatePillar() {
    StartCoroutine(StartWait());
    // From here on Update repeats the cycle by itself; a one-time pillar keeps its flag.
    if (!oneTimeUse) buttonAction = false;
    StartCoroutine(Move());
}

void PillarBehaviour::Reflect(TypeBuilder<PillarBehaviour>& b) {
    b.Field("enableOnStart", &PillarBehaviour::enableOnStart)
        .Field("buttonAction", &PillarBehaviour::buttonAction)
        .Field("oneTimeUse", &PillarBehaviour::oneTimeUse)
        .Field("activeTime", &PillarBehaviour::activeTime)
        .Field("inActiveTime", &PillarBehaviour::inActiveTime)
        .Field("movingTime", &PillarBehaviour::movingTime)
        .Field("size", &PillarBehaviour::size)
        .Field("baseSize", &PillarBehaviour::baseSize)
        .Method("ActivatePillar", &PillarBehaviour::ActivatePillar);
}
