# Sources of content/: each capability folder lists its own, relative to the repository root.
foreach(folder ${ZQ_CONTENT_FOLDERS})
  include(${CMAKE_SOURCE_DIR}/content/${folder}/sources.cmake OPTIONAL)
endforeach()
