#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"

class Animator;
class Camera;

// The hero shown inside a UI panel (the lose panel's picture), drawn by a camera of its own.
class CharacterRenderer : public MonoBehaviour {
public:
    Ref<Camera> camera;
    Ref<Animator> CharacterAnimator;
    // Played at the first frame when set.
    std::string AwakeAnimationName;
    // Switched off and on again at the first frame, restarting them.
    std::vector<Ref<GameObject>> refreshObjects;

    void Start() override;
    // Plays the animator state of that name.
    void AnimateCharacter(const std::string& animationName);

    static void Reflect(TypeBuilder<CharacterRenderer>& b);
};
