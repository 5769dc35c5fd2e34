/*
 * Shows a localized text bubble and hides it again by running two tweens one after the other.
 * Awake fills in the text and shrinks the bubble to nothing, Start launches the appearing tween,
 * and its completion launches the disappearing one. Both drive BubbleTween, which turns a single
 * value into size and rotation.
 */
#include "content/hostages/HostageBubble.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/localization/LanguageController.h"

namespace {
constexpr const char* kTextId = "GameRoom_HostageText";
constexpr const char* kSortingLayer = "AlwaysTop";
constexpr int kSortingOrder = 75;

// One tween of the bubble's value; duration and delay are in seconds.
struct BubbleMove {
    float from, to, duration, delay;
    Ease ease;
};
// Counted from Start, the bubble grows from 0.2 to 0.9 seconds. The second tween's delay is the
// time it stays, so it shrinks from 1.9 to 2.3.
constexpr BubbleMove kAppear{0, 1, 0.7f, 0.2f, Ease::OutBack};
constexpr BubbleMove kDisappear{1, 0, 0.4f, 1, Ease::InBack};
}  // namespace

void HostageBubble::Awake() {
    if (BubbleText) {
        LanguageController* texts = LanguageController::instance();
        // Without a LanguageController the bubble shows an empty text.
        BubbleText->SetText(texts ? texts->GetRichString(kTextId) : std::string());
    }
    if (MR) {
        MR->SetSortingLayerName(kSortingLayer);
        MR->SetSortingOrder(kSortingOrder);
    }
    ToggleBubble(true);
    // Sets size zero at once, or the bubble would stand at full size during the appearing tween's
    // delay.
    BubbleTween(0);
}

void HostageBubble::Start() {
    AnimateBubble(true);
}

void HostageBubble::AnimateBubble(bool appearsIn) {
    const BubbleMove& move = appearsIn ? kAppear : kDisappear;
    Tween::Value(this, move.from, move.to, move.duration)
        .SetDelay(move.delay)
        .SetEase(move.ease)
        .SetOnUpdate(this, "BubbleTween")
        .SetOnComplete([bubble = Ref<HostageBubble>(this), appearsIn] {
            // The bubble can be destroyed while the tween runs, which is why a Ref is captured and
            // tested.
            if (!bubble) return;
            if (appearsIn) {
                bubble->AnimateBubble(false);
            } else {
                bubble->ToggleBubble(true);
            }
        });
}

// With StartingRotation 90, a value of 0.5 gives half size and a 45 degree turn; an overshoot to
// 1.1 gives size 1.1 and no turn.
void HostageBubble::BubbleTween(float value) {
    if (!SpeechBubble) return;
    Transform* bubble = SpeechBubble->transform();
    bubble->SetLocalScale({value, value, value});
    // Rotations interpolate within their ends; only the size overshoots.
    float turn = StartingRotation * (1 - std::clamp(value, 0.0f, 1.0f));
    bubble->SetEulerAngles({0, 0, turn});
}

void HostageBubble::ToggleBubble(bool active) {
    if (SpeechBubble) SpeechBubble->SetActive(active);
}

void HostageBubble::HideBuble() {
    ToggleBubble(false);
}

void HostageBubble::Reflect(TypeBuilder<HostageBubble>& b) {
    b.Field("SpeechBubble", &HostageBubble::SpeechBubble)
        .Field("MR", &HostageBubble::MR)
        .Field("BubbleText", &HostageBubble::BubbleText)
        .Field("StartingRotation", &HostageBubble::StartingRotation);
    // AnimateBubble refers to BubbleTween by this string, so the two must stay the same.
    b.Method("AnimateBubble", &HostageBubble::AnimateBubble)
        .Method("BubbleTween", &HostageBubble::BubbleTween)
        .Method("ToggleBubble", &HostageBubble::ToggleBubble)
        .Method("HideBuble", &HostageBubble::HideBuble);
}
