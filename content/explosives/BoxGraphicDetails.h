#pragma once
#include <vector>

#include "content/explosives/GraphicDetail.h"
#include "engine/core/Core.h"

// The decorations the editor put on a crate: data only.
class BoxGraphicDetails : public MonoBehaviour {
public:
    std::vector<GraphicDetail> details;

    static void Reflect(TypeBuilder<BoxGraphicDetails>& b);
};
