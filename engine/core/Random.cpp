/*
 * Every draw advances one static Mersenne Twister with a fixed first seed, so the same calls in
 * the same order repeat their results, and an extra draw shifts those after it.
 */
#include "engine/core/Random.h"

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus 1.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return min + (max - min) * d(Engine());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

std::mt19937& Random::Generator() {
    return Engine();
}
