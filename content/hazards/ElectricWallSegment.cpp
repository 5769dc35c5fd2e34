/*
 * Switches one post's arc by timer and keeps it stretched while the post moves. A post does not
 * know its neighbours, so a walker's move only raises a flag; Update then asks the fence, which
 * calls back into UpdateElectricity and UpdateShaderValues with the end points. Start and the
 * timer both change the state through SetElectricityActive, so sparks, arc and post sprite switch
 * together.
 */
#include "content/hazards/ElectricWallSegment.h"

#include <cmath>

#include "content/hazards/ElectricWall.h"
#include "content/props/GuidewayWalker.h"
#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/Vector2Extension.h"

namespace {
constexpr const char* kTimeOffset = "_timeOffset";
constexpr const char* kScale = "_scale";
constexpr float kMaxTimeOffset = 1000;
}  // namespace

void ElectricWallSegment::Awake() {
    wall = GetComponentInParent<ElectricWall>();
    walker_ = GetComponent<GuidewayWalker>();
    if (walker_) walker_->WalkerMoved.Add(this, &ElectricWallSegment::OnWalkerMoved);
}

// Unsubscribes so that the walker does not call a post that is gone.
void ElectricWallSegment::OnDestroy() {
    if (walker_) walker_->WalkerMoved.Remove(this, &ElectricWallSegment::OnWalkerMoved);
}

// Several moves within one frame lead to a single re-lay in the next Update.
void ElectricWallSegment::OnWalkerMoved() {
    requestUpdateTransform = true;
}

void ElectricWallSegment::Start() {
    if (electricity)
        electricity->material()->SetFloat(kTimeOffset, Random::Range(0.0f, kMaxTimeOffset));
    // The state is set first because the timer is chosen from it. With startWait 2 and activeTime
    // 1, a post that starts on switches off after 3 seconds; startWait is not added again.
    SetElectricityActive(!startDisabled);
    timer = startWait + (isActive ? activeTime : inactiveTime);
}

void ElectricWallSegment::Update() {
    // Comes before the changeActiveState test, so a post that never switches still follows its
    // walker.
    if (requestUpdateTransform && wall) wall->UpdateSegmentAt(segmentIndex);
    if (!changeActiveState) return;
    timer -= Time::deltaTime();
    if (timer > 0) return;
    SetElectricityActive(!isActive);
    // isActive has just been flipped, so this is the length of the new phase.
    timer = isActive ? activeTime : inactiveTime;
}

void ElectricWallSegment::SetElectricityActive(bool active) {
    isActive = active;
    if (sparkParticles) {
        if (active) {
            sparkParticles->Play();
        } else {
            sparkParticles->Stop();
        }
    }
    // The last post of an open fence still switches its sparks, but stops here; otherwise Start or
    // the timer would turn its arc object back on.
    if (isLastOnOpenPath) return;
    if (electricity) electricity->gameObject()->SetActive(active);
    if (segmentRenderer) segmentRenderer->SetSprite(active ? activeSprite : disabledSprite);
}

void ElectricWallSegment::SetAsLastOnOpenPath() {
    isLastOnOpenPath = true;
    if (electricity) electricity->gameObject()->SetActive(false);
}

void ElectricWallSegment::UpdateElectricity(Vector2 start, Vector2 end) {
    if (!electricity) return;
    Vector2 span = end - start;
    // The sprite lies centred on the midpoint, with its height unchanged. From (0, 0) to (4, 0)
    // with an offset of 0.5 it is 4.5 wide and sits at (2, 0).
    electricity->SetSize({span.magnitude() + electricityGfxOffset, electricity->size().y});
    Vector2 middle = (start + end) * 0.5f;
    electricity->transform()->SetPositionAndRotation({middle.x, middle.y, 0},
                                                     Vector2Extension::GetRotation(span));
}

void ElectricWallSegment::UpdateShaderValues() {
    // The width already includes electricityGfxOffset, so this must run after UpdateElectricity
    // has set it.
    if (electricity) electricity->material()->SetFloat(kScale, electricity->size().x);
}

void ElectricWallSegment::Reflect(TypeBuilder<ElectricWallSegment>& b) {
    b.Field("startDisabled", &ElectricWallSegment::startDisabled)
        .Field("changeActiveState", &ElectricWallSegment::changeActiveState)
        .Field("startWait", &ElectricWallSegment::startWait)
        .Field("activeTime", &ElectricWallSegment::activeTime)
        .Field("inactiveTime", &ElectricWallSegment::inactiveTime)
        .Field("segmentRenderer", &ElectricWallSegment::segmentRenderer)
        .Field("activeSprite", &ElectricWallSegment::activeSprite)
        .Field("disabledSprite", &ElectricWallSegment::disabledSprite)
        .Field("electricity", &ElectricWallSegment::electricity)
        .Field("sparkParticles", &ElectricWallSegment::sparkParticles)
        .Field("electricityGfxOffset", &ElectricWallSegment::electricityGfxOffset);
    b.Method("SetElectricityActive", &ElectricWallSegment::SetElectricityActive)
        .Method("SetAsLastOnOpenPath", &ElectricWallSegment::SetAsLastOnOpenPath)
        .Method("UpdateShaderValues", &ElectricWallSegment::UpdateShaderValues);
}
