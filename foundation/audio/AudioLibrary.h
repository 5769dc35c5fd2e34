#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/ScriptableObject.h"

// A list of clips kept as a data asset.
class AudioLibrary : public ScriptableObject {
public:
    std::vector<std::shared_ptr<AudioClip>> clips;

    static void Reflect(TypeBuilder<AudioLibrary>& b);
};
