# Sources of content/hazards, relative to the repository root.
list(APPEND GAME_SOURCES
  content/hazards/ElectricWall.cpp
  content/hazards/ElectricWallSegment.cpp
  content/hazards/HazardsTypes.cpp
  content/hazards/LaserBehaviour.cpp
  content/hazards/LaserEffector.cpp
  content/hazards/Saw.cpp
  content/hazards/SawCallback.cpp
  content/hazards/Spikes.cpp
  content/hazards/SpikesEffector.cpp
)
