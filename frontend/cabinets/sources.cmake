# Sources of frontend/cabinets, relative to the repository root.
list(APPEND GAME_SOURCES
  frontend/cabinets/CabinetSaveData.cpp
)
