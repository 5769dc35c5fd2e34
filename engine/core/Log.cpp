/*
 * Turns each message into one owned string, prints it to stderr while the console is enabled, then
 * passes it to the registered sinks in the order they were added. The sink list, console flag and
 * id counter are shared by the whole process and take no lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
// Built on first use, so a sink can be added even from another file's static initialiser.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
bool consoleEnabled = true;
int nextSinkId = 1;
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    if (consoleEnabled) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    // A sink may add or remove sinks; iterate over a copy.
    auto sinks = Sinks();
    for (auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    // Ids count up from 1 and aren't reused after RemoveSink, so a stale id removes nothing.
    int id = nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    consoleEnabled = enabled;
}
