#pragma once
// What must hold for any record the save readers accept.
#include "foundation/save/PlayerData.h"

namespace fuzz {
// The record writes, enciphers, reads back unchanged, and takes the boot's and the clock's
// changes without overflowing.
void CheckSaveRecord(PlayerData record);
}  // namespace fuzz
