list(APPEND GAME_SOURCES
  foundation/framework/FrameworkTypes.cpp
  foundation/framework/MotoroEngineExtensions.cpp
  foundation/framework/OrderString.cpp
  foundation/framework/SimpleTween.cpp
  foundation/framework/Singleton.cpp
  foundation/framework/StringFormater.cpp
  foundation/framework/TimeSpanSerializable.cpp
  foundation/framework/TransformDeepChildExtension.cpp
)
