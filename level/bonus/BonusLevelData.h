#pragma once
#include "engine/data/ScriptableObject.h"

// A data asset of the bonus levels without fields; content may hold one.
class BonusLevelData : public ScriptableObject {};
