#pragma once
#include <cstdint>

// 32-bit integer arithmetic that wraps around on overflow instead of being undefined, for the
// level ids near the largest integer that the generated ages reach.
struct Int32Wrap {
    static int Add(int a, int b) {
        return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int Sub(int a, int b) {
        return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static int Mul(int a, int b) {
        return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
};
