# Sources of foundation/: each capability folder lists its own, relative to the repository root.
foreach(folder ${ZQ_FOUNDATION_FOLDERS})
  include(${CMAKE_SOURCE_DIR}/foundation/${folder}/sources.cmake OPTIONAL)
endforeach()
