#pragma once
#include <memory>

#include "engine/core/Core.h"

class ElectricWall;
class GuidewayWalker;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

// A fence post and the arc that leaves it towards the next post. The arc can switch itself on
// and off by timer, and a post riding a walker re-lays itself every frame once the walker has
// moved. The arc's sprite is drawn sliced or tiled, so that its width is the arc's length, and
// its material carries the shader values "_timeOffset" and "_scale".
class ElectricWallSegment : public MonoBehaviour {
public:
    bool startDisabled = false;
    bool changeActiveState = false;
    float startWait = 0;  // seconds
    float activeTime = 1;
    float inactiveTime = 1;
    Ref<SpriteRenderer> segmentRenderer;
    std::shared_ptr<Sprite> activeSprite;
    std::shared_ptr<Sprite> disabledSprite;
    Ref<SpriteRenderer> electricity;
    Ref<ParticleSystem> sparkParticles;
    float electricityGfxOffset = 0;  // extra length of the arc's sprite
    int segmentIndex = 0;

    float timer = 0;
    Ref<ElectricWall> wall;
    bool isActive = false;
    bool isLastOnOpenPath = false;
    bool requestUpdateTransform = false;

    // The arc is on and leads somewhere.
    bool IsActive() const { return isActive && !isLastOnOpenPath; }
    void SetElectricityActive(bool active);
    // The last post of an open fence: its arc goes for good.
    void SetAsLastOnOpenPath();
    void UpdateElectricity(Vector2 start, Vector2 end);
    void UpdateShaderValues();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<ElectricWallSegment>& b);

private:
    void OnWalkerMoved();

    Ref<GuidewayWalker> walker_;
};
