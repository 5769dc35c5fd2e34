# Sources of services/popups, relative to the repository root.
list(APPEND GAME_SOURCES
  services/popups/PopupsTypes.cpp
  services/popups/UI_NoInternetPanel.cpp
)
