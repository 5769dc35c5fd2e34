#pragma once
// Everything game code needs from the data module: templates and Instantiate, resources and
// data assets, content events, reference fields and the JSON utility.
#include "engine/data/ContentEvent.h"
#include "engine/data/ContentLoading.h"
#include "engine/data/DataCodecs.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Prefab.h"
#include "engine/data/ResourceRequest.h"
#include "engine/data/Resources.h"
#include "engine/data/ScriptableObject.h"
#include "engine/data/TextAsset.h"
