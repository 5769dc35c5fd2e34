# Sources of services/analytics, relative to the repository root.
list(APPEND GAME_SOURCES
  services/analytics/AnalyticsController.cpp
  services/analytics/YandexAnalyticsController.cpp
)
