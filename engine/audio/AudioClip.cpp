/*
 * Makes clips from WAV and Ogg Vorbis bytes by reading headers only; no sound is decoded. Load
 * asks Resources for a clip, Read finds the file and passes its bytes on, and FromMemory picks a
 * parser from the first four bytes, not from the file extension. The parser fills in channels,
 * frequency and length, or gives the reason it can't.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {

// Little-endian. The top byte is widened before the shift because 0x80 or more shifted by 24 would
// not fit a signed int.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
int64_t I64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

bool ReadAll(const std::string& file, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

bool AudioClip::ReadWav(std::string& error) {
    const std::vector<uint8_t>& d = data_;
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    int blockAlign = 0;
    bool haveFormat = false;
    size_t pos = 12;
    // Each chunk starts with a four-byte id and a four-byte size. The loop ends when fewer than
    // eight bytes remain.
    while (pos + 8 <= d.size()) {
        uint32_t size = U32(&d[pos + 4]);
        size_t body = pos + 8;
        size_t available = d.size() - body;
        if (std::memcmp(&d[pos], "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                error = "short fmt chunk";
                return false;
            }
            uint16_t tag = U16(&d[body]);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) {
                error = "unsupported WAV encoding " + std::to_string(tag);
                return false;
            }
            channels_ = U16(&d[body + 2]);
            frequency_ = static_cast<int>(U32(&d[body + 4]));
            blockAlign = U16(&d[body + 12]);
            haveFormat = true;
        } else if (std::memcmp(&d[pos], "data", 4) == 0) {
            // The format must come first because the byte count is divided by blockAlign. With 4
            // bytes per block, 1000 bytes make 250 samples per channel.
            if (!haveFormat || blockAlign <= 0 || channels_ <= 0 || frequency_ <= 0) {
                error = "data before a valid fmt chunk";
                return false;
            }
            // Files cut short keep what they have.
            samples_ = static_cast<int64_t>(std::min<size_t>(size, available) / blockAlign);
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

bool AudioClip::ReadOgg(std::string& error) {
    const std::vector<uint8_t>& d = data_;
    if (d.size() < 27 || std::memcmp(d.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header, so
    // with one entry the first packet begins at 28.
    size_t segments = d[26];
    size_t packet = 27 + segments;
    // The 16 bytes asked for reach to the end of the sample rate, the last header field read
    // below.
    if (packet + 16 > d.size() || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    channels_ = d[packet + 11];
    frequency_ = static_cast<int>(U32(&d[packet + 12]));
    uint32_t serial = U32(&d[14]);
    if (channels_ <= 0 || frequency_ <= 0) {
        error = "bad Vorbis header";
        return false;
    }
    // The last page of the stream that ends a packet holds the total sample count.
    for (size_t pos = d.size() - 27 + 1; pos-- > 0;) {
        // The search runs backwards from the last place where a whole page header fits. Pages with
        // another serial number belong to a different stream in the same file.
        if (std::memcmp(&d[pos], "OggS", 4) != 0 || U32(&d[pos + 14]) != serial) continue;
        int64_t granule = I64(&d[pos + 6]);
        // A position of -1 marks a page on which no packet ends, so the search goes on to an
        // earlier one.
        if (granule < 0) continue;
        samples_ = granule;
        return true;
    }
    error = "no sample count in the stream";
    return false;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string* error) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->data_ = std::move(bytes);
    std::string why;
    bool ok;
    // Anything else, including input shorter than four bytes, goes to the WAV parser, which then
    // supplies the error.
    if (clip->data_.size() >= 4 && std::memcmp(clip->data_.data(), "OggS", 4) == 0) {
        clip->format_ = Format::Ogg;
        ok = clip->ReadOgg(why);
    } else {
        clip->format_ = Format::Wav;
        ok = clip->ReadWav(why);
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path) {
    std::string file = Resources::FindFile(path, {".wav", ".ogg"});
    std::vector<uint8_t> bytes;
    if (file.empty() || !ReadAll(file, bytes)) return nullptr;
    std::string error;
    // "Sounds/click" gives the name "click". Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    auto clip = FromMemory(std::move(bytes), path.substr(path.find_last_of('/') + 1), &error);
    // Both extensions are four characters long, so the end of the file name tells which one was
    // found.
    if (!clip) Log::Error("Resources/" + path + file.substr(file.size() - 4) + ": " + error + ".");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    RegisterAudioLoaders();
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip)
        Log::Error("Audio clip '" + path + "' not found (Resources/" + path + ".wav or .ogg).");
    return clip;
}
