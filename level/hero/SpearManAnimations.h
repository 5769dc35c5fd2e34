#pragma once
#include <string>

#include "engine/data/ContentEvent.h"
#include "level/hero/SkeletalAimAnimations.h"

// The spear man's skeletal picture. Aim end plays the throw once, then idle again; each
// throwSpearEvent inside that play invokes onSpearRelease (wired to SpearThrower.StartThrowSpear).
class SpearManAnimations : public SkeletalAimAnimations {
public:
    std::string throwSpearEvent;
    std::string throwAnimation;
    ContentEvent<> onSpearRelease;

    static void Reflect(TypeBuilder<SpearManAnimations>& b);

protected:
    const std::string& actionAnimation() const override { return throwAnimation; }
    const std::string& actionEvent() const override { return throwSpearEvent; }
    // Only the throw started by the last aim releases spears; the thrower itself lets one go per
    // aim, however many release events the animation has.
    void OnActionEvent() override { onSpearRelease.Invoke(); }
    std::string MissingSkeletonError() const override;
};
