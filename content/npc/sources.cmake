# Sources of content/npc, relative to the repository root.
list(APPEND GAME_SOURCES
  content/npc/EnemyController.cpp
  content/npc/NPCEntity.cpp
  content/npc/NpcTypes.cpp
)
