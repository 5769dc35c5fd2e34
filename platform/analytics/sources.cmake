# Sources of platform/analytics, relative to platform/.
list(APPEND PLATFORM_SOURCES analytics/GameAnalyticsSdk.cpp)
