# Sources of services/: each capability folder lists its own, relative to the repository root.
foreach(folder ${ZQ_SERVICES_FOLDERS})
  include(${CMAKE_SOURCE_DIR}/services/${folder}/sources.cmake OPTIONAL)
endforeach()
