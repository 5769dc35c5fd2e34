#pragma once
// What every harness shares: the game's types registered once, logs kept off the console (a
// fuzzer prints its own findings) and a data folder of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {
// Once per process; harnesses call it from LLVMFuzzerInitialize.
void SetUp();
std::string_view Text(const uint8_t* data, size_t size);
// Aborts with the message, so that the fuzzer reports the input as a finding.
[[noreturn]] void Fail(const std::string& message);
inline void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}
}  // namespace fuzz
