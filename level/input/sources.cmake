# Sources of level/input, relative to the repository root.
list(APPEND GAME_SOURCES
  level/input/AimInputSupport.cpp
  level/input/AimListenerCompact.cpp
  level/input/DirectionInput.cpp
  level/input/LevelInputTypes.cpp
  level/input/ThrowInputTutorial.cpp
  level/input/ThrowingInput.cpp
)
