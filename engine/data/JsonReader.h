#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The one way to read JSON that comes from outside the program: saves, progress files, cloud
// copies, content and server replies. Reading takes time linear in the text (also for objects
// with many keys, where building an ordered_json key by key is quadratic) and stops at
// kMaxDepth levels of nesting, so a crafted file can't exhaust the stack of whatever walks or
// copies the tree later. Text nested deeper counts as not JSON. A repeated key keeps its first
// place and its last value.
class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    // False (out untouched) when the text is not JSON or is nested too deeply; error then says
    // why.
    static bool Read(std::string_view text, nlohmann::ordered_json& out,
                     std::string* error = nullptr);
    static bool Read(std::string_view text, nlohmann::json& out, std::string* error = nullptr);
};
