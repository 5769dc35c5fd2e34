/*
 * Tests whether a value equals its type's value-initialized state, T{}.
 */
#pragma once

class GenericExtensions {
public:
    template <class T>
    static bool IsDefault(const T& value) {
        return value == T{};
    }
};
