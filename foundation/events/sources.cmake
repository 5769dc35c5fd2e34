list(APPEND GAME_SOURCES
  foundation/events/GameActions.cpp
)
