# Sources of content/bosses, relative to the repository root.
list(APPEND GAME_SOURCES
  content/bosses/BossChairThrowingController.cpp
  content/bosses/BossesTypes.cpp
)
