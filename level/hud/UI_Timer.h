#pragma once
#include "engine/core/Core.h"

class Image;
class Text;

// A countdown ring the content may place on the HUD: the ring empties with the time left and
// changes colour at half and at a quarter; the text below shows the whole seconds left.
class UI_Timer : public MonoBehaviour {
public:
    Color circleFull = Color::white();
    Color circleHalf = Color::white();
    Color circleEmpty = Color::white();
    Ref<GameObject> fillCircle;
    float roundTime = 0;
    float maxTime = 0;
    bool countingTime = false;

    float RoundTime() const { return roundTime; }
    bool CountingTime() const { return countingTime; }

    void Awake() override;
    void Update() override;

    void SetTimer(float seconds);
    void StartTimer();
    void StopTimer();

    static void Reflect(TypeBuilder<UI_Timer>& b);

private:
    void Show();

    Ref<Image> ring_;
    Ref<Text> text_;
};
