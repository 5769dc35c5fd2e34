#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

class Texture2D;

// One corner of a triangle, in screen pixels from the top left. Laid out like SDL_Vertex.
struct RenderVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

struct DrawCommand {
    const Texture2D* texture = nullptr;  // nullptr: flat colour
    uint32_t vertexOffset = 0;           // the command's vertices follow one another
    uint32_t vertexCount = 0;
    uint32_t indexOffset = 0;  // indices count from vertexOffset
    uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip;  // screen pixels from the top left
};

// The triangles of one frame in drawing order, batched by texture and clip rectangle. Every
// pass (world, UI, overlay) appends to it; a back end draws it.
class DrawList {
public:
    void Clear(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Triangles after this are cut to the rectangle; nullptr stops clipping.
    void SetClip(const Rect* clip);
    // The rectangle in effect, null when none.
    const Rect* clip() const { return clipped_ ? &clip_ : nullptr; }
    // Four vertices (a quad, drawn as 0-1-2 and 0-2-3) to fill in.
    RenderVertex* AddQuad(const Texture2D* texture);
    // A convex polygon drawn as a fan from its first vertex.
    RenderVertex* AddFan(const Texture2D* texture, int vertexCount);
    void AddTriangles(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount);

    // Tints every vertex from that one on (a picture drawn into the list that fades with its
    // canvas group).
    void MultiplyColors(size_t firstVertex, Color32 multiply);

    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    DrawCommand& CommandFor(const Texture2D* texture);

    int width_ = 0, height_ = 0;
    bool clipped_ = false;
    Rect clip_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
};
