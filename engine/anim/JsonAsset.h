#pragma once
// Reading the JSON assets of animation and sound from assets/Resources.
#include <string>

#include "engine/core/TypeRegistry.h"

namespace json_asset {

// The parsed file of a resource path; false when there is no such file. A file that is not JSON
// is logged (naming label) and also gives false.
bool Read(const std::string& path, ordered_json& out, std::string& label);
// "Animations/Hero/Idle" -> "Idle".
std::string Stem(const std::string& path);

}  // namespace json_asset
