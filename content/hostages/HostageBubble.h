#pragma once
#include "engine/core/Core.h"

class MeshRenderer;
class TextMesh;

// The hostage's speech bubble: it grows and turns upright, stays a second and shrinks away,
// staying active at zero size.
class HostageBubble : public MonoBehaviour {
public:
    Ref<GameObject> SpeechBubble;
    Ref<MeshRenderer> MR;
    Ref<TextMesh> BubbleText;
    float StartingRotation = 90;  // degrees about z, when the bubble is smallest

    void Awake() override;
    void Start() override;

    void AnimateBubble(bool appearsIn);
    // v: the bubble's size, from 0 to 1 (beyond 1 while it overshoots).
    void BubbleTween(float value);
    void ToggleBubble(bool active);
    void HideBuble();

    static void Reflect(TypeBuilder<HostageBubble>& b);
};
