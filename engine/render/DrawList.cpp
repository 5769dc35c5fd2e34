/*
 * Gathers a frame's triangles into shared vertex and index arrays, split into commands with one
 * texture and one clip each. Clear starts the frame, SetClip governs what is added after it, and
 * the Add calls ask CommandFor for the command to extend. A command's vertices and indices must
 * stay contiguous, so only the last one can grow.
 */
#include "engine/render/DrawList.h"

void DrawList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    clipped_ = false;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void DrawList::SetClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

DrawCommand& DrawList::CommandFor(const Texture2D* texture) {
    // Joining an earlier command would also change the drawing order.
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // The rectangles are compared only while clipping, since clip_ keeps its old value after
        // clipping stops.
        if (last.texture == texture && last.clipped == clipped_ &&
            (!clipped_ || last.clip == clip_))
            return last;
    }
    DrawCommand c;
    c.texture = texture;
    c.vertexOffset = static_cast<uint32_t>(vertices_.size());
    c.indexOffset = static_cast<uint32_t>(indices_.size());
    c.clipped = clipped_;
    c.clip = clip_;
    commands_.push_back(c);
    return commands_.back();
}

RenderVertex* DrawList::AddQuad(const Texture2D* texture) {
    DrawCommand& c = CommandFor(texture);
    // Taken before the count grows: a second quad in the same command has base 4 and indices 4, 5,
    // 6, 4, 6, 7.
    int base = static_cast<int>(c.vertexCount);
    c.vertexCount += 4;
    vertices_.resize(vertices_.size() + 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    c.indexCount += 6;
    // The pointer holds only until vertices_ grows again, so fill the corners before adding more.
    return &vertices_[vertices_.size() - 4];
}

RenderVertex* DrawList::AddFan(const Texture2D* texture, int vertexCount) {
    // Callers must be ready for null here.
    if (vertexCount < 3) return nullptr;
    DrawCommand& c = CommandFor(texture);
    int base = static_cast<int>(c.vertexCount);
    c.vertexCount += static_cast<uint32_t>(vertexCount);
    vertices_.resize(vertices_.size() + static_cast<size_t>(vertexCount));
    // Five vertices give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < vertexCount; ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        c.indexCount += 3;
    }
    return &vertices_[vertices_.size() - static_cast<size_t>(vertexCount)];
}

void DrawList::AddTriangles(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    DrawCommand& c = CommandFor(texture);
    int base = static_cast<int>(c.vertexCount);
    c.vertexCount += static_cast<uint32_t>(vertexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // One or two indices left over at the end are ignored.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int* t = indices + i;
        auto valid = [&](int k) { return k >= 0 && k < vertexCount; };
        // A bad index drops its whole triangle; the vertices stay in the list.
        if (!valid(t[0]) || !valid(t[1]) || !valid(t[2])) continue;
        indices_.insert(indices_.end(), {base + t[0], base + t[1], base + t[2]});
        c.indexCount += 3;
    }
}

void DrawList::MultiplyColors(size_t firstVertex, Color32 m) {
    if (m == Color32{255, 255, 255, 255}) return;
    auto mul = [](uint8_t a, uint8_t b) {
        // Adding 127 rounds to the nearest value, and 255 times m gives back exactly m.
        return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        Color32& c = vertices_[i].color;
        c = {mul(c.r, m.r), mul(c.g, m.g), mul(c.b, m.b), mul(c.a, m.a)};
    }
}
