#pragma once
// Everything game code needs from the data module: templates and Instantiate, resources and
// data assets, content events and the JSON utility. Field codecs and the type builder come with
// engine/data/Reflect.h, in the files that define Reflect.
#include "engine/data/ContentEvent.h"
#include "engine/data/ContentLoading.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Prefab.h"
#include "engine/data/ResourceRequest.h"
#include "engine/data/Resources.h"
#include "engine/data/ScriptableObject.h"
#include "engine/data/TextAsset.h"
