# Sources of frontend/: each capability folder lists its own, relative to the repository root.
foreach(folder ${ZQ_FRONTEND_FOLDERS})
  include(${CMAKE_SOURCE_DIR}/frontend/${folder}/sources.cmake OPTIONAL)
endforeach()
