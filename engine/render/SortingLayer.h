#pragma once
#include <string>
#include <string_view>
#include <vector>

// The named drawing layers of the world, drawn in the order they are listed; "Default" is
// always there. Renderers name their layer; within a layer the order number decides.
class SortingLayer {
public:
    // Replaces the list (a missing "Default" is put first).
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position in the drawing order; an unknown name is logged once and draws as "Default".
    static int GetLayerValueFromName(std::string_view name);
};
