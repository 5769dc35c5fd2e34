#pragma once
#include <cstdint>
#include <random>

// The game's one seedable random stream.
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
    static std::mt19937& Generator();
};
