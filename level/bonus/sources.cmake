# Sources of level/bonus, relative to the repository root.
list(APPEND GAME_SOURCES
  level/bonus/BonusGameController.cpp
  level/bonus/BonusLevelsLibrary.cpp
  level/bonus/BonusTypes.cpp
  level/bonus/CoinTrail.cpp
  level/bonus/CoinsContainer.cpp
  level/bonus/CoinsCounter.cpp
  level/bonus/LevelInfoPanel.cpp
)
