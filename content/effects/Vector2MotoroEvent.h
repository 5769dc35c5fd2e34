#pragma once
#include "engine/core/MathTypes.h"
#include "engine/data/ContentEvent.h"

// A content event with a 2D vector (Vector2Event's value).
class Vector2MotoroEvent : public ContentEvent<Vector2> {};
