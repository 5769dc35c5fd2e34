# Sources of services/houseads, relative to the repository root.
list(APPEND GAME_SOURCES
  services/houseads/HouseAdsManager.cpp
)
