# Sources of foundation/pool, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/pool/PoolReturner.cpp
  foundation/pool/PoolTypes.cpp
  foundation/pool/PrefabInstance.cpp
  foundation/pool/PrefabsFactory.cpp
)
