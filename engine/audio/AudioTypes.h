#pragma once
#include "engine/core/TypeRegistry.h"

// Audio sources, low-pass filters and the audio assets (clips, mixers, groups, snapshots); also
// registers the loaders below.
void RegisterAudioTypes(TypeRegistry& registry);
// Lets Resources load audio clips, mixers and mixer groups. Safe to call more than once.
void RegisterAudioLoaders();
