#include "engine/data/JsonUtility.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/data/JsonReader.h"

std::string JsonUtility::ToJson(const TypeInfo& type, const void* value) {
    ordered_json out;
    WriteFields(type, value, out);
    // Text that is not UTF-8 must not abort a save; its bad bytes become U+FFFD.
    return out.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

bool JsonUtility::FromJsonOverwrite(const TypeInfo& type, const std::string& text, void* value) {
    ordered_json parsed;
    if (!JsonReader::Read(text, parsed)) return false;
    if (parsed.is_object()) {
        FieldReadContext ctx;
        ctx.logErrors = false;
        ReadFields(type, value, parsed, ctx);
    }
    return true;
}
