#include "engine/render/QualitySettings.h"

#include <cstdint>

#include "engine/core/EngineCore.h"

namespace {
int& VSync() {
    static int count = 0;
    static uint64_t run = 0;
    if (EngineCore* e = EngineCore::Current(); e && e->runId() != run) {
        run = e->runId();
        count = 0;
    }
    return count;
}
}  // namespace

int QualitySettings::vSyncCount() {
    return VSync();
}
void QualitySettings::SetVSyncCount(int count) {
    VSync() = count < 0 ? 0 : count;
}
