/*
 * Supplies the run number that PerRun values compare against.
 */
#include "foundation/framework/PerRun.h"

#include "engine/core/EngineCore.h"

uint64_t per_run_detail::CurrentRun() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->runId() : 0;
}
