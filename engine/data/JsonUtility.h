#pragma once
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

// Records to and from JSON through their Reflect declarations: compact, keys in declared order,
// enums as numbers, floats in their shortest round-trip form. Reading is lenient: unknown keys
// are ignored, missing keys and values of the wrong type keep their defaults.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        ordered_json out;
        WriteFields(TypeRegistry::Instance().Get<T>(), &value, out);
        return out.dump();
    }

    // Fills value from text; false (value untouched) only when the text is not a JSON object.
    template <class T>
    static bool FromJsonOverwrite(const std::string& text, T& value) {
        ordered_json parsed = ordered_json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return false;
        FieldReadContext ctx;
        ctx.logErrors = false;
        ReadFields(TypeRegistry::Instance().Get<T>(), &value, parsed, ctx);
        return true;
    }

    // A default T filled from text; false when the text is not a JSON object.
    template <class T>
    static bool FromJson(const std::string& text, T& out) {
        T value{};
        if (!FromJsonOverwrite(text, value)) return false;
        out = std::move(value);
        return true;
    }
};
