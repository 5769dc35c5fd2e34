#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class Texture2D;

// Draws through an SDL_Renderer: the window's, or a software renderer on a surface in memory
// (no display needed; SDL's dummy video driver is enough).
class SdlRenderBackend : public RenderBackend {
public:
    // Draws into a window's renderer, which the caller keeps.
    explicit SdlRenderBackend(SDL_Renderer* windowRenderer);
    // Draws in memory with SDL's software renderer; the surface follows the list's size.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen();
    ~SdlRenderBackend() override;

    void Present(const DrawList& list, Color clear, FrameImage* capture) override;
    bool drawsPixels() const override { return true; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlRenderBackend() = default;
    SDL_Texture* TextureFor(const Texture2D* texture);
    void EnsureSurface(int width, int height);
    void DropUnused();

    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;
    SDL_Surface* surface_ = nullptr;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
    int vsync_ = 0;  // windows are made without it
};
