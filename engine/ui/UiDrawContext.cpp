/*
 * Transforms a graphic's vertices and colours and appends them to the draw list.
 */
#include "engine/ui/UiDrawContext.h"

#include "engine/render/DrawList.h"

void UiDrawContext::AddQuad(const Texture2D* texture, Rect a, Rect uv, Color color) {
    // Empty or fully transparent quads are dropped before any vertices are requested from the
    // list.
    if (a.width == 0 || a.height == 0) return;
    Color32 c = Final(color);
    if (c.a == 0) return;
    RenderVertex* v = list_.AddQuad(texture);
    // Corners run from (x, y) around the rectangle. Texture v runs opposite to y, so the lower
    // edge takes uv.yMax.
    v[0] = {localToDraw_.MultiplyPoint({a.x, a.y}), c, {uv.x, uv.yMax()}};
    v[1] = {localToDraw_.MultiplyPoint({a.xMax(), a.y}), c, {uv.xMax(), uv.yMax()}};
    v[2] = {localToDraw_.MultiplyPoint({a.xMax(), a.yMax()}), c, {uv.xMax(), uv.y}};
    v[3] = {localToDraw_.MultiplyPoint({a.x, a.yMax()}), c, {uv.x, uv.y}};
}

void UiDrawContext::AddConvex(const Texture2D* texture, const UiVertex* vertices, int count) {
    RenderVertex* v = list_.AddFan(texture, count);
    if (!v) return;
    for (int i = 0; i < count; ++i)
        v[i] = {localToDraw_.MultiplyPoint(vertices[i].position), Final(vertices[i].color),
                vertices[i].uv};
}
