#pragma once
#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

class Animator;
class Luchador;

// Makes an enemy cower while the hero aims at its head, and cheer when the stage is lost.
class EnemyAnimation : public MonoBehaviour, public IAimListener {
public:
    static constexpr const char* ON_LOSE_TRIGGER = "OnLose";
    static constexpr const char* AIMING_BOOL = "Aiming";
    static constexpr const char* AIMING_INDEX = "AnimationIndex";

    Ref<Animator> animator;
    Ref<Luchador> luchador;
    float scareOffset = 0.05f;  // |1 − cos| of the angle between the aim and the head
    int scareAnimationAmount = 2;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Finds the animator and the hero and listens to the hero's aim.
    void Init();
    void PlayAnimationOnLose();

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<EnemyAnimation>& b);
};
