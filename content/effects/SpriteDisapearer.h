#pragma once
#include <vector>

#include "engine/core/Core.h"

class SpriteRenderer;

// Each time it is enabled: after dissapearDelay, fades its sprites out linearly over
// dissapearTime seconds; with DestroyAfterFade their objects go once faded.
class SpriteDisapearer : public MonoBehaviour {
public:
    std::vector<Ref<SpriteRenderer>> spritesToDissapear;
    float dissapearDelay = 0;
    float dissapearTime = 0;
    bool DestroyAfterFade = true;

    void OnEnable() override;

    static void Reflect(TypeBuilder<SpriteDisapearer>& b);

private:
    void SetAlpha(float alpha);
    void Faded();
};
