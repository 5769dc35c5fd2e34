#pragma once

// One test per stage of the authored ages: "ShippedStages.Replay/Prehistory_1_1".
void RegisterShippedStageReplays();
