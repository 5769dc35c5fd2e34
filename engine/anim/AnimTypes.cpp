/*
 * Registers the animation and particle types, with their enums, in a given registry, and the asset
 * loaders in Resources. The loaders sit behind a flag of their own, so code that needs just them,
 * such as AnimationClip::Load, can ask for them without a registry.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/data/Reflect.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ease.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/Tween.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"

void RegisterAnimLoaders() {
    // One flag for the whole program: filling a second registry registers its types again but
    // leaves the loaders alone.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Resources::RegisterLoader<AnimationClip>(&AnimationClip::Read);
    Resources::RegisterLoader<AnimatorController>(&AnimatorController::Read);
}

void RegisterAnimTypes(TypeRegistry& registry) {
    RegisterAnimLoaders();
    std::vector<std::pair<std::string, Ease>> eases;
    // The names come from EaseName rather than a list here, so this relies on the eases being
    // numbered from 0 to kEaseCount - 1 without gaps. An ease beyond that count would not be
    // registered.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease ease = static_cast<Ease>(i);
        eases.emplace_back(EaseName(ease), ease);
    }
    registry.RegisterEnum<Ease>(std::move(eases));
    registry.RegisterEnum<LoopType>(
        {{"Restart", LoopType::Restart}, {"PingPong", LoopType::PingPong}});
    registry.RegisterEnum<ParticleSystemSimulationSpace>(
        {{"Local", ParticleSystemSimulationSpace::Local},
         {"World", ParticleSystemSimulationSpace::World}});
    registry.RegisterEnum<ParticleSystemShapeType>(
        {{"Circle", ParticleSystemShapeType::Circle}, {"Cone", ParticleSystemShapeType::Cone}});

    registry.Register<AnimationClip>("AnimationClip");
    registry.Register<AnimatorController>("AnimatorController");
    registry.Register<StateMachineBehaviour>("StateMachineBehaviour");
    registry.Register<Animator>("Animator");
    registry.Register<SkeletonEvent>("SkeletonEvent");
    registry.Register<SkeletonAnimationData>("SkeletonAnimationData");
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    registry.Register<ParticleSystemBurst>("ParticleSystemBurst");
    registry.Register<ParticleSystemMain>("ParticleSystemMain");
    registry.Register<ParticleSystemEmission>("ParticleSystemEmission");
    registry.Register<ParticleSystemShape>("ParticleSystemShape");
    registry.Register<ParticleSystem>("ParticleSystem");
}
