#include "platform/haptics/HapticsService.h"

namespace {
std::vector<HapticsService::Pulse>& Recorded() {
    static std::vector<HapticsService::Pulse> pulses;
    return pulses;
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

void HapticsService::ResetForTests() {
    Recorded().clear();
}
