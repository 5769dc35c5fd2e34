# Sources of content/explosives, relative to the repository root.
list(APPEND GAME_SOURCES
  content/explosives/BoxGraphicDetails.cpp
  content/explosives/DestructableButton.cpp
  content/explosives/DestructibleBox.cpp
  content/explosives/DestructibleWall.cpp
  content/explosives/Explodable.cpp
  content/explosives/ExplosionBox.cpp
  content/explosives/ExplosivesTypes.cpp
)
