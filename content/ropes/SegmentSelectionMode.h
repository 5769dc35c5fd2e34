#pragma once

// How the rope tool picks a segment template for each link.
enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
