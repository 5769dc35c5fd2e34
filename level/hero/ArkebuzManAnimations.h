#pragma once
#include <string>

#include "engine/data/ContentEvent.h"
#include "level/hero/SkeletalAimAnimations.h"

// The arquebus man's skeletal picture. Aim end plays the shoot animation once, then idle again;
// each shootEvent inside that play invokes onShoot (wired to CharacterShotgunShoot.Shoot).
class ArkebuzManAnimations : public SkeletalAimAnimations {
public:
    std::string shootEvent;
    std::string shootAnimation;
    ContentEvent<> onShoot;

    static void Reflect(TypeBuilder<ArkebuzManAnimations>& b);

protected:
    const std::string& actionAnimation() const override { return shootAnimation; }
    const std::string& actionEvent() const override { return shootEvent; }
    void OnActionEvent() override { onShoot.Invoke(); }
    std::string MissingSkeletonError() const override;
};
