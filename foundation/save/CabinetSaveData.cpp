/*
 * Registers a cabinet's two flags and its list of achievement ids for reflection under their
 * member names.
 */
#include "foundation/save/CabinetSaveData.h"

#include "engine/data/Reflect.h"

void CabinetSaveData::Reflect(TypeBuilder<CabinetSaveData>& b) {
    b.Field("isCurrent", &CabinetSaveData::isCurrent)
        .Field("isCompleted", &CabinetSaveData::isCompleted)
        .Field("achievementGPGSIds", &CabinetSaveData::achievementGPGSIds);
}
