#pragma once
#include "engine/data/ContentEvent.h"

class Collider2D;

// A content event with a 2D collider (a bullet entering an enemy's trigger).
class MotoroEventCollider2D : public ContentEvent<Collider2D*> {};
