# Sources of engine/anim, relative to engine/.
list(APPEND ENGINE_SOURCES
  anim/AnimTypes.cpp
  anim/AnimationClip.cpp
  anim/AnimationModule.cpp
  anim/Animator.cpp
  anim/AnimatorController.cpp
  anim/ClipBindings.cpp
  anim/ColorTarget.cpp
  anim/Ease.cpp
  anim/JsonAsset.cpp
  anim/SkeletonAnimation.cpp
  anim/SmoothPath.cpp
  anim/Tween.cpp
  render/ParticleSystem.cpp
)
