# Sources of level/tutorial, relative to the repository root.
list(APPEND GAME_SOURCES
  level/tutorial/TutorialController.cpp
  level/tutorial/TutorialGameObject.cpp
  level/tutorial/TutorialGreyButton.cpp
  level/tutorial/TutorialGreyOut.cpp
  level/tutorial/TutorialPanelAnimations.cpp
  level/tutorial/TutorialPanelEvents.cpp
  level/tutorial/TutorialTypes.cpp
)
