# Sources of engine/data, relative to engine/.
list(APPEND ENGINE_SOURCES
  data/ContentEvent.cpp
  data/ContentLoading.cpp
  data/DataCodecs.cpp
  data/DataReadContext.cpp
  data/Instantiate.cpp
  data/JsonReader.cpp
  data/JsonUtility.cpp
  data/Prefab.cpp
  data/PrefabCompiler.cpp
  data/ResourceCache.cpp
  data/Resources.cpp
  data/TextAsset.cpp
)
