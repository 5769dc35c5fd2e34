#pragma once
#include <climits>

// Counters and amounts come back from a save with whatever value the file held, the largest int
// included. Adding to them stops at the ends of the int range instead of overflowing.
struct SaveCounter {
    static int Add(int value, int amount) {
        const long long sum = static_cast<long long>(value) + amount;
        return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
    }
    static int Sub(int value, int amount) {
        const long long difference = static_cast<long long>(value) - amount;
        return difference > INT_MAX   ? INT_MAX
               : difference < INT_MIN ? INT_MIN
                                      : static_cast<int>(difference);
    }
    static void Increment(int& counter) { counter = Add(counter, 1); }
};
