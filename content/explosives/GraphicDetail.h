#pragma once
#include <memory>

#include "content/explosives/GraphicDetailSettings.h"
#include "engine/core/Core.h"

class Sprite;

// One decoration of a crate, placed by the editor; nothing reads it during play.
struct GraphicDetail {
    std::shared_ptr<Sprite> detailSprite;
    Ref<GameObject> detail;
    GraphicDetailSettings detailSetting;

    static void Reflect(TypeBuilder<GraphicDetail>& b);
};
