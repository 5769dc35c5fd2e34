#pragma once
#include "engine/core/Component.h"

// Cuts the drawing of everything below it (and what touches reach there) to its rectangle on
// the screen, as a scroll view's viewport needs.
class RectMask2D : public Component {
public:
};
