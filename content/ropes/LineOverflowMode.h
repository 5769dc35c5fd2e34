#pragma once

// How the rope tool fits whole links to the path: Round keeps the links' natural spacing and
// ends within half a link of the path's end; Shrink adds a link and squeezes them, Extend drops
// the part of a link that does not fit and stretches them, both ending on the path's end.
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };
