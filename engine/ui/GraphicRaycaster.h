#pragma once
#include "engine/core/Component.h"

// Lets touches reach the graphics of its canvas (those whose nearest canvas it is on). Without
// one, a canvas draws but takes no touches; it may be added and removed at any time.
class GraphicRaycaster : public Component {
public:
};
