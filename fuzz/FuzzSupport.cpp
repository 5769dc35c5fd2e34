/*
 * Gives the harnesses their one-time process setup, a text view over the raw input and an abort
 * that marks a finding.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/DataFolder.h"

namespace fuzz {
void SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    Log::SetConsoleEnabled(false);
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    // The process id keeps the data folders of harnesses running side by side apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zq-fuzz-" + std::to_string(::getpid()));
    DataFolder::SetPath(folder.string());
}

std::string_view Text(const uint8_t* data, size_t size) {
    // The view borrows the buffer without copying and need not end in a zero byte.
    return {reinterpret_cast<const char*>(data), size};
}

void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}
}  // namespace fuzz
