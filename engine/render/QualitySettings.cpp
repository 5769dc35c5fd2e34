/*
 * Keeps the vSync count in one PerRun value; negative counts are stored as 0.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/PerRun.h"

namespace {
int& VSync() {
    static PerRun<int> count{0};
    return count.get();
}
}  // namespace

int QualitySettings::vSyncCount() {
    return VSync();
}
void QualitySettings::SetVSyncCount(int count) {
    VSync() = count < 0 ? 0 : count;
}
