# Sources of content/ragdoll, relative to the repository root.
list(APPEND GAME_SOURCES
  content/ragdoll/HingeJointMotorForceLimits.cpp
  content/ragdoll/HingeJointSpriteUpdate.cpp
  content/ragdoll/JointsAttacher.cpp
  content/ragdoll/Ragdoll2D.cpp
  content/ragdoll/RagdollBone.cpp
  content/ragdoll/RagdollTypes.cpp
)
