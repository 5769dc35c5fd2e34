#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"

// Records to and from JSON through their Reflect declarations: compact, keys in declared order,
// enums as numbers, floats in their shortest round-trip form (0.37f is 0.37), unset strings as
// "" (strings that are not UTF-8 have their bad bytes replaced). Reading is lenient and silent:
// unknown keys are ignored, missing keys and values of the wrong type keep what the record had.
class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return ToJson(TypeRegistry::Instance().Get<T>(), &value);
    }

    // Fills value from text; false (value untouched) only when the text is not JSON (or nests
    // deeper than JsonReader allows). JSON that is not an object leaves every field as it was.
    template <class T>
    static bool FromJsonOverwrite(const std::string& text, T& value) {
        return FromJsonOverwrite(TypeRegistry::Instance().Get<T>(), text, &value);
    }

    // A default T filled from text; false (out untouched) when the text is not JSON.
    template <class T>
    static bool FromJson(const std::string& text, T& out) {
        T value{};
        if (!FromJsonOverwrite(text, value)) return false;
        out = std::move(value);
        return true;
    }

    // The same for a record of a registered type, through its info.
    static std::string ToJson(const TypeInfo& type, const void* value);
    static bool FromJsonOverwrite(const TypeInfo& type, const std::string& text, void* value);
};
