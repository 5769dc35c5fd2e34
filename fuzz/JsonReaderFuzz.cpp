// The engine's JSON reader against the library's own parser: the same verdict and the same tree
// for everything within the nesting limit, and a refusal past it.
#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Without recursion: the library's tree may be far deeper than the stack allows.
int Depth(const nlohmann::json& root) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [value, depth] = stack.back();
        stack.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *value) stack.push_back({&child, depth + 1});
    }
    return deepest;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    nlohmann::ordered_json ours;
    const bool read = JsonReader::Read(text, ours);
    // The plain library tree is safe to build at any depth; the ordered one is not.
    const nlohmann::json theirs = nlohmann::json::parse(text, nullptr, false);
    if (theirs.is_discarded()) {
        fuzz::Check(!read, "the reader refuses what the library refuses");
        return 0;
    }
    if (Depth(theirs) > JsonReader::kMaxDepth) {
        fuzz::Check(!read, "the reader refuses text nested past its limit");
        return 0;
    }
    fuzz::Check(read, "the reader reads what the library reads");
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    fuzz::Check(ours == ordered && ours.dump() == ordered.dump(),
                "the reader builds the same tree, keys in the same order");
    nlohmann::json plain;
    fuzz::Check(JsonReader::Read(text, plain) && plain == theirs,
                "the plain reader builds the same tree");
    return 0;
}
