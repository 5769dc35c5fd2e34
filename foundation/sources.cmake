# Sources of foundation/: its registration, then each capability folder's own list.
list(APPEND GAME_SOURCES foundation/FoundationTypes.cpp)
zq_add_folders(foundation ${ZQ_FOUNDATION_FOLDERS})
