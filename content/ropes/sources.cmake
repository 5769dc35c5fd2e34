# Sources of content/ropes, relative to the repository root.
list(APPEND GAME_SOURCES
  content/ropes/Body.cpp
  content/ropes/BodyRigid.cpp
  content/ropes/DistanceConstrain.cpp
  content/ropes/DynamicRope.cpp
  content/ropes/DynamicRopeLineRenderer.cpp
  content/ropes/Particle.cpp
  content/ropes/Rope.cpp
  content/ropes/RopeLineRenderer.cpp
  content/ropes/RopesTypes.cpp
)
