#pragma once
#include "engine/data/ContentEvent.h"
#include "engine/physics/Collision2D.h"

// A content event with a contact.
class Collision2DEvent : public ContentEvent<Collision2D> {};
