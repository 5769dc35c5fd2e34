# Sources of services/: its registration, then each capability folder's own list.
list(APPEND GAME_SOURCES services/ServicesTypes.cpp)
zq_add_folders(services ${ZQ_SERVICES_FOLDERS})
