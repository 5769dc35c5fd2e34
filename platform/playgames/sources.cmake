# Sources of platform/playgames, relative to platform/.
list(APPEND PLATFORM_SOURCES playgames/PlayGamesPlatform.cpp)
