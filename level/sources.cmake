# Sources of level/: its registration, then each capability folder's own list.
list(APPEND GAME_SOURCES level/LevelTypes.cpp)
zq_add_folders(level ${ZQ_LEVEL_FOLDERS})
