# Sources of platform/haptics, relative to platform/.
list(APPEND PLATFORM_SOURCES haptics/HapticsService.cpp)
