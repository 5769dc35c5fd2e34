# Sources of engine/render, relative to engine/.
list(APPEND ENGINE_SOURCES
  render/Camera.cpp
  render/DrawList.cpp
  render/FlatShape.cpp
  render/Font.cpp
  render/HeadlessRenderBackend.cpp
  render/ImGuiOverlay.cpp
  render/LineRenderer.cpp
  render/MeshRenderer.cpp
  render/ParticleSystemRenderer.cpp
  render/RenderModule.cpp
  render/RenderTypes.cpp
  render/Renderer.cpp
  render/SdlRenderBackend.cpp
  render/SortingLayer.cpp
  render/Sprite.cpp
  render/SpriteGeometry.cpp
  render/SpriteMask.cpp
  render/SpriteRenderer.cpp
  render/SpriteShape.cpp
  render/SpriteShapeController.cpp
  render/SpriteShapeRenderer.cpp
  render/TextLayout.cpp
  render/TextMesh.cpp
  render/Texture2D.cpp
  render/WorldDrawContext.cpp
)
