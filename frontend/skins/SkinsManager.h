#pragma once
#include "foundation/framework/Singleton.h"

namespace Skins {

// The owner of the player's skins. The boot creates it, after the save data has been read and
// before the level data.
class SkinsManager : public Singleton<SkinsManager> {};

}  // namespace Skins
