#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// A sound as its file holds it (WAV or Ogg Vorbis), with the facts read from its headers. The
// SDL back end decodes the bytes when the clip is first played.
class AudioClip : public Object {
public:
    enum class Format { Wav, Ogg };

    // null with a reason in error when the bytes are not a WAV or Ogg Vorbis file we can read.
    static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string* error = nullptr);
    // Resources::Load<AudioClip>("Sounds/click") reads Resources/Sounds/click.wav, or .ogg; this
    // also logs when it is missing.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The loader behind Resources: null, quietly, when there is no such file; a file it cannot
    // read is logged.
    static std::shared_ptr<AudioClip> Read(const std::string& path);

    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0; }
    int64_t samples() const { return samples_; }  // per channel
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    Format format() const { return format_; }
    const std::vector<uint8_t>& data() const { return data_; }

private:
    bool ReadWav(std::string& error);
    bool ReadOgg(std::string& error);

    std::vector<uint8_t> data_;
    Format format_ = Format::Wav;
    int64_t samples_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
};
