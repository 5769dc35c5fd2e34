# Sources of level/controller, relative to the repository root.
list(APPEND GAME_SOURCES
  level/controller/ControllerTypes.cpp
  level/controller/GameController.cpp
  level/controller/RestartScene.cpp
  level/controller/StarsCalculator.cpp
  level/controller/TestingGameController.cpp
  level/controller/TimeManager.cpp
  level/controller/TutorialData.cpp
)
