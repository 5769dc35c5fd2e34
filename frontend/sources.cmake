# Sources of frontend/: its registration, then each capability folder's own list.
list(APPEND GAME_SOURCES frontend/FrontendTypes.cpp)
zq_add_folders(frontend ${ZQ_FRONTEND_FOLDERS})
