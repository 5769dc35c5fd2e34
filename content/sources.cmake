# Sources of content/: its registration, then each capability folder's own list.
list(APPEND GAME_SOURCES content/ContentTypes.cpp)
zq_add_folders(content ${ZQ_CONTENT_FOLDERS})
