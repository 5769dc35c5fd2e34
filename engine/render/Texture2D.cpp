/*
 * Holds an image as a row-by-row pixel array and fills it from PNG data. LoadPng reads a file into
 * bytes and hands them to LoadImage, which checks the signature, decodes through SDL_image and
 * converts to RGBA. The result goes in through SetPixels, which raises the version; the texture is
 * touched only after every decoding step has succeeded.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace {

bool IsPng(const uint8_t* data, size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first, so a short or empty buffer is never compared.
    return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

// Converts whatever SDL_image produced into our pixel order.
bool FromSurface(SDL_Surface* surface, int& w, int& h, std::vector<Color32>& out) {
    // RGBA32 means the bytes lie as R, G, B, A in memory whatever the machine's byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4 bytes.
        std::memcpy(
            &out[static_cast<size_t>(y) * static_cast<size_t>(w)],
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
            static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(rgba);
    // Frees only the converted copy; the source surface stays the caller's to free.
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

static_assert(sizeof(Color32) == 4, "pixels are copied as bytes");

uint64_t Texture2D::NextId() {
    static uint64_t next = 1;
    return next++;
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    // Negative sizes are already zero here, so the casts can't turn them into huge counts.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Row-major index: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The version stays as it is, so a batch of writes needs one Apply() at the end.
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Texture2D::SetPixels(int width, int height, std::vector<Color32> pixels) {
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("Texture2D.SetPixels: the pixel count does not match the size");
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    ++version_;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    if (!IsPng(bytes.data(), bytes.size())) return false;
    // The stream reads straight from bytes without copying, so it must be closed before they go
    // away.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open; closing it before the null check covers success and
    // failure alike.
    SDL_RWclose(rw);
    if (!surface) return false;
    int w = 0, h = 0;
    std::vector<Color32> px;
    bool ok = FromSurface(surface, w, h, px);
    SDL_FreeSurface(surface);
    if (!ok) return false;
    SetPixels(w, h, std::move(px));
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        Log::Error("Can't open image \"" + path + "\"");
        return nullptr;
    }
    Sint64 size = SDL_RWsize(rw);
    // SDL_RWsize is negative when the size is unknown; the buffer then stays empty and fails the
    // signature check below.
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    size_t read = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    bytes.resize(read);
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(bytes)) {
        Log::Error("\"" + path + "\" is not a readable PNG image");
        return nullptr;
    }
    return texture;
}
