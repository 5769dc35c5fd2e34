#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"

// A text with its place in an ordered list.
struct OrderString {
    int order = 0;
    std::string stringValue;

    static void Reflect(TypeBuilder<OrderString>& b);
};
