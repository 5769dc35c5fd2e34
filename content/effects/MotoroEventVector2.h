#pragma once
#include "engine/core/MathTypes.h"
#include "engine/data/ContentEvent.h"

// A content event with a 2D vector (an explosion receiver's blast force).
class MotoroEventVector2 : public ContentEvent<Vector2> {};
