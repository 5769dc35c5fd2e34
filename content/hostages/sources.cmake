# Sources of content/hostages, relative to the repository root.
list(APPEND GAME_SOURCES
  content/hostages/HostageBubble.cpp
  content/hostages/HostageController.cpp
  content/hostages/HostagesModeUnlockedPanelController.cpp
  content/hostages/HostagesTutorialController.cpp
  content/hostages/HostagesTypes.cpp
  content/hostages/JudgeController.cpp
)
