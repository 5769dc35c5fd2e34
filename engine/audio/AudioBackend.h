#pragma once
#include <memory>
#include <string>

class AudioClip;

// How a voice sounds right now.
struct VoiceParams {
    float gain = 1;  // linear, source volume × mixer chain
    float pitch = 1;
    bool loop = false;
    float lowPassCutoff = 0;  // Hz; 0 for none
    bool operator==(const VoiceParams&) const = default;
};

// Who started a voice, for back ends that keep a record.
struct VoiceInfo {
    std::string source;  // the source's object name
    std::string group;   // its mixer group's name, empty without one
    bool oneShot = false;
};

// Where voices become sound. The audio module keeps time and decides when a voice ends; a back
// end only starts, changes and stops them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // A handle for Update and Stop, or -1 when the voice cannot play.
    virtual int Start(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params,
                      const VoiceInfo& info) = 0;
    virtual void Update(int handle, const VoiceParams& params) = 0;
    virtual void Stop(int handle) = 0;
};
