#pragma once
#include <memory>

class EngineCore;
class RenderBackend;
class RenderModule;
class TypeRegistry;

// The world-drawing components and assets (Camera, SpriteRenderer, SpriteMask, LineRenderer,
// SpriteShapeController, SpriteShapeRenderer, TextMesh, MeshRenderer, ParticleSystemRenderer,
// SpriteShape) and the loaders of sprites, textures and fonts for Resources.
void RegisterRenderTypes(TypeRegistry& registry);

// Adds the drawing module with this back end (headless when null) and the immediate-mode
// overlay over everything. Fonts come from the engine's assets folder.
RenderModule* InstallRenderer(EngineCore& engine, std::unique_ptr<RenderBackend> backend = nullptr);
