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
    // Replaces the list with the "layers" array of a settings file ({"layers": ["Default",
    // "AlwaysTop"]}); false, with the list unchanged, when the file cannot be read or holds no
    // such array of names.
    static bool LoadLayers(const std::string& file, std::string& problem);
    // Position in the drawing order; an unknown name is logged once and draws as "Default".
    static int GetLayerValueFromName(std::string_view name);
};
