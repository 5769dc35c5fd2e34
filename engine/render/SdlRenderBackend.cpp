/*
 * Turns a draw list into SDL geometry calls, either on a window's renderer or on a software
 * renderer over a surface in memory. Present drives each frame: it sizes the surface, clears,
 * uploads textures as commands need them, draws, optionally reads the pixels back, and then shows
 * the result. Uploaded textures are cached by texture id and belong to the current renderer, so
 * replacing that renderer empties the cache. A frame counter stamps each use, which lets textures
 * that are no longer drawn be released.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture2D.h"

// Present passes the list's vertices to SDL by casting the pointer, without converting them, so
// size and field offsets have to match exactly.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

Color32 FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are stored one after another: in an image 4 pixels wide, (1, 2) is element 2 * 4 + 1 =
    // 9.
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

bool FrameImage::SavePng(const std::string& file) const {
    if (width <= 0 || height <= 0) {
        Log::Error("No frame was drawn to save as \"" + file + "\"");
        return false;
    }
    // The surface borrows the pixel array instead of copying it, so freeing the surface leaves the
    // pixels alone. The cast is there because SDL takes a non-const pointer; the row length is in
    // bytes, four per pixel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Can't save the screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("Can't write the screenshot \"" + file + "\": " + IMG_GetError());
    return ok;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* windowRenderer) : renderer_(windowRenderer) {}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // No display is needed for drawing in memory; the dummy driver keeps SDL from looking.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
            return nullptr;
        }
    }
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->ownsRenderer_ = true;
    // A 1 by 1 surface is enough to find out whether a software renderer can be made; Present
    // resizes it to the first list.
    b->EnsureSurface(1, 1);
    if (!b->renderer_) return nullptr;
    return b;
}

// Order matters: textures go before the renderer that owns them, and the renderer before the
// surface it draws on. A window's renderer is left to the caller.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderBackend::EnsureSurface(int width, int height) {
    if (!ownsRenderer_) return;
    if (surface_ && surface_->w == width && surface_->h == height) return;
    for (auto& [id, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    // Destroying the renderer would invalidate these handles, so the cache is emptied here and
    // TextureFor uploads again on the new renderer.
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error(std::string("Can't make an offscreen surface: ") + SDL_GetError());
        // The renderer stays null here, which Present takes as nothing to draw on: it returns
        // early with an empty capture.
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error(std::string("Can't make a software renderer: ") + SDL_GetError());
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture2D* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // Keyed by id rather than by address, since a new texture can be allocated where a deleted one
    // was.
    Entry& e = textures_[texture->uniqueId()];
    e.lastFrame = frame_;
    // An unchanged version means the uploaded pixels are current. A changed one reuses the SDL
    // texture when the size is the same and only uploads again.
    if (e.texture && e.version == texture->version()) return e.texture;
    if (e.texture && (e.width != texture->width() || e.height != texture->height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture->width(), texture->height());
        // The entry stays with a null texture, so the next use tries to create it again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture,
                                texture->smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        e.width = texture->width();
        e.height = texture->height();
    }
    SDL_UpdateTexture(e.texture, nullptr, texture->pixels().data(), texture->width() * 4);
    e.version = texture->version();
    return e.texture;
}

void SdlRenderBackend::DropUnused() {
    constexpr uint64_t kKeepFrames = 300;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Stamps are never ahead of the counter, so the unsigned subtraction cannot wrap. With a
        // sweep every 120 frames, a texture last used in frame 100 survives the sweep at 360 (260
        // frames idle) and goes at 480 (380 idle).
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::Present(const DrawList& list, Color clear, FrameImage* capture) {
    // Advanced before drawing so that textures used below are stamped with this frame.
    ++frame_;
    // An empty list still gets a surface of at least 1 by 1.
    EnsureSurface(list.width() > 0 ? list.width() : 1, list.height() > 0 ? list.height() : 1);
    if (!renderer_) {
        if (capture) *capture = {};
        return;
    }
    // Applies to windows only, and SDL is called just when the setting differs from the last one
    // applied. Any count above zero simply turns it on.
    if (!ownsRenderer_ && vsync_ != QualitySettings::vSyncCount()) {
        vsync_ = QualitySettings::vSyncCount();
        SDL_RenderSetVSync(renderer_, vsync_ > 0 ? 1 : 0);
    }
    Color32 c = Color32::From(clear);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Geometry without a texture blends by the renderer's mode; textured geometry uses the mode
    // set on its texture in TextureFor.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    for (const DrawCommand& cmd : list.commands()) {
        if (cmd.indexCount == 0) continue;
        if (cmd.clipped) {
            // The corner is cut to whole pixels and the size rounded: x 10.6 with width 20.5
            // becomes x 10, width 21.
            SDL_Rect r{static_cast<int>(cmd.clip.x), static_cast<int>(cmd.clip.y),
                       static_cast<int>(cmd.clip.width + 0.5f),
                       static_cast<int>(cmd.clip.height + 0.5f)};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = TextureFor(cmd.texture);
        // Skipped when the upload failed; drawing with a null texture would show a plain coloured
        // shape instead.
        if (cmd.texture && !tex) continue;
        // Indices count from the command's own first vertex, because the vertex pointer is already
        // moved by vertexOffset.
        SDL_RenderGeometry(
            renderer_, tex, vertices + cmd.vertexOffset, static_cast<int>(cmd.vertexCount),
            list.indices().data() + cmd.indexOffset, static_cast<int>(cmd.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);

    if (capture) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        capture->width = w;
        capture->height = h;
        capture->pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{});
        // Has to happen before SDL_RenderPresent, after which the back buffer's contents are no
        // longer defined.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, capture->pixels.data(),
                                 w * 4) != 0) {
            Log::Error(std::string("Can't read the frame back: ") + SDL_GetError());
            *capture = {};
        }
    }
    SDL_RenderPresent(renderer_);
    if (frame_ % 120 == 0) DropUnused();
}
