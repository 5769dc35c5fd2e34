# Sources of platform/joystick, relative to platform/.
list(APPEND PLATFORM_SOURCES joystick/OnScreenJoystick.cpp)
