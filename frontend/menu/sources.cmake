# Sources of frontend/menu, relative to the repository root.
list(APPEND GAME_SOURCES
  frontend/menu/MainMenuController.cpp
  frontend/menu/MenuTypes.cpp
)
