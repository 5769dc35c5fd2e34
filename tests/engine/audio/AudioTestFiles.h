/*
 * Builds small WAV and Ogg byte streams field by field, so tests can pick rate, channels and
 * length and then damage known offsets. The Put helpers append to a growing vector, which makes
 * the order of calls the file layout. WriteFile puts text or such bytes on disk for tests that
 * load by path.
 */
#pragma once
// Sound files made in memory for the audio tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Low byte first, as both formats want; bits above the sixteenth are dropped. Put32 builds on it,
// so 0x1234 becomes 34 12 00 00.
inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters without a terminator, so a shorter name needs padding, as in "fmt
// ".
inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// A silent PCM WAV file.
inline std::vector<uint8_t> Wav(int rate, int channels, int bits, int frames) {
    uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    uint32_t data = block * static_cast<uint32_t>(frames);
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own 8 bytes: the 44-byte header less 8, plus the data.
    Put32(b, 36 + data);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * block);
    Put16(b, block);
    Put16(b, static_cast<uint32_t>(bits));
    PutTag(b, "data");
    Put32(b, data);
    // Silence is the middle of the range: 128 for unsigned 8-bit samples, 0 for signed 16-bit
    // ones.
    b.resize(b.size() + data, bits == 8 ? 128 : 0);
    return b;
}

// The first and last pages of an Ogg Vorbis stream: enough for its length, not for decoding.
inline std::vector<uint8_t> OggHeaders(int rate, int channels, int64_t samples) {
    auto page = [](std::vector<uint8_t>& b, uint8_t type, int64_t granule, uint32_t seq,
                   const std::vector<uint8_t>& packet) {
        PutTag(b, "OggS");
        b.push_back(0);
        b.push_back(type);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(granule >> (8 * i)));
        Put32(b, 0x1234);
        Put32(b, seq);
        Put32(b, 0);
        b.push_back(packet.empty() ? 0 : 1);
        // One length byte is enough only for packets under 255 bytes; the one used here has 30.
        if (!packet.empty()) b.push_back(static_cast<uint8_t>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    std::vector<uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
    id.push_back(static_cast<uint8_t>(channels));
    Put32(id, static_cast<uint32_t>(rate));
    id.resize(30, 0);
    std::vector<uint8_t> b;
    // Type 2 marks the start of the stream and 4 its end. The end page's position is the total
    // sample count, from which the length follows.
    page(b, 2, 0, 0, id);
    page(b, 4, samples, 1, {});
    return b;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes unchanged, and the temporary stream closes the file before the
    // function returns.
    std::ofstream(file, std::ios::binary) << text;
}
inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace audio_test
