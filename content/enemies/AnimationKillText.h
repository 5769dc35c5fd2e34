#pragma once
#include <vector>

#include "engine/core/Core.h"

// The kill-text popup: one of its text variants shows. The popup removes itself when its
// animation ends.
class AnimationKillText : public MonoBehaviour {
public:
    std::vector<Ref<GameObject>> texts;

    // Shows variant index, or variant 0 for an index out of range; returns the one shown.
    int DisplayText(int index);
    void CloseAll();
    int GetTextsCount() const { return static_cast<int>(texts.size()); }

    static void Reflect(TypeBuilder<AnimationKillText>& b);
};
