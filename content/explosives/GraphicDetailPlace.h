#pragma once

// The side of a crate a decoration sits on.
enum class GraphicDetailPlace { Top = 0, Right = 1, Bottom = 2, Left = 3 };
