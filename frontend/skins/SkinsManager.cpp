#include "frontend/skins/SkinsManager.h"
