# Sources of frontend/skins, relative to the repository root.
list(APPEND GAME_SOURCES
  frontend/skins/SkinAtlas.cpp
  frontend/skins/SkinElement.cpp
  frontend/skins/SkinsManager.cpp
  frontend/skins/SkinsTypes.cpp
  frontend/skins/SpriteMeshInstanceSkinElement.cpp
)
