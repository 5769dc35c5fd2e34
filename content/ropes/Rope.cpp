#include "content/ropes/Rope.h"

void Rope::CutRopeOnSegment(Transform* segment, Rigidbody2D*) {
    Log::Info("Rope.CutRopeOnSegment on '" + gameObject()->name() + "' at '" +
              (segment ? segment->gameObject()->name() : std::string("?")) +
              "': cutting is not built yet.");
}
