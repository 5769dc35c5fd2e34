# Sources of services/ads, relative to the repository root.
list(APPEND GAME_SOURCES
  services/ads/AdsController.cpp
  services/ads/GameEndPermissions.cpp
)
