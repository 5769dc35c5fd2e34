# Sources of level/solutions, relative to the repository root.
list(APPEND GAME_SOURCES
  level/solutions/LevelSolution.cpp
  level/solutions/SolutionShot.cpp
  level/solutions/SolutionsTypes.cpp
  level/solutions/SteerTurn.cpp
)
