#pragma once
#include "content/explosives/GraphicDetailPlace.h"
#include "engine/core/Core.h"

// Where the editor may scatter one kind of crate decoration.
struct GraphicDetailSettings {
    GraphicDetailPlace detailPlace = GraphicDetailPlace::Top;
    Vector2 spawnerCenterPosition;
    Vector2 spawnerSize;
    bool drawGizmos = false;

    static void Reflect(TypeBuilder<GraphicDetailSettings>& b);
};
