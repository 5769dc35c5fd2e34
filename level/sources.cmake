# Sources of level/: each capability folder lists its own, relative to the repository root.
foreach(folder ${ZQ_LEVEL_FOLDERS})
  include(${CMAKE_SOURCE_DIR}/level/${folder}/sources.cmake OPTIONAL)
endforeach()
