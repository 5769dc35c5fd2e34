#include "platform/haptics/HapticsService.h"

#include "engine/core/PerRun.h"

namespace {
// A new engine run starts with no pulses felt.
std::vector<HapticsService::Pulse>& Recorded() {
    static PerRun<std::vector<HapticsService::Pulse>> pulses;
    return *pulses;
}
}  // namespace

void HapticsService::Generate(Feedback kind) {
    Recorded().push_back({kind, false});
}

void HapticsService::Vibrate() {
    Recorded().push_back({Feedback::None, true});
}

const std::vector<HapticsService::Pulse>& HapticsService::Pulses() {
    return Recorded();
}
