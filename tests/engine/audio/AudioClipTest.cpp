/*
 * Checks what a clip reports about its sound and how loading fails. The first three tests build
 * file bytes in memory, some of them then damaged at fixed offsets, and pass them to FromMemory,
 * which gives a clip, or null with an error text. Those offsets depend on the byte layout that the
 * Wav and OggHeaders helpers write. The last test goes through Load and the resource folder
 * instead, so it needs a running TestEngine.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace audio_test;

TEST(AudioClipTest, HeadersGiveLengthRateAndChannels) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        AudioClip::Format format;
        int rate, channels;
        float length;
    };
    // Length is frames divided by rate: 11025 / 22050 is 0.5 s, 88200 / 44100 is 2 s and 72000 /
    // 48000 is 1.5 s. The channel count must not change it.
    const Case cases[] = {
        {"mono 16-bit wav", Wav(22050, 1, 16, 11025), AudioClip::Format::Wav, 22050, 1, 0.5f},
        {"stereo 8-bit wav", Wav(44100, 2, 8, 88200), AudioClip::Format::Wav, 44100, 2, 2.0f},
        {"ogg vorbis", OggHeaders(48000, 2, 72000), AudioClip::Format::Ogg, 48000, 2, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = AudioClip::FromMemory(c.bytes, "clip", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->format(), c.format);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
    }
}

TEST(AudioClipTest, UnreadableBytesAreRefusedWithAReason) {
    std::vector<uint8_t> noData = Wav(22050, 1, 16, 10);
    noData.resize(36);  // the fmt chunk, no data chunk
    std::vector<uint8_t> badBlock = Wav(22050, 1, 16, 10);
    badBlock[32] = badBlock[33] = 0;  // block align 0
    std::vector<uint8_t> compressed = Wav(22050, 1, 16, 10);
    compressed[20] = 2;  // ADPCM
    std::vector<uint8_t> opus = OggHeaders(48000, 1, 10);
    // The first page header takes 28 bytes and the packet opens with a type byte, so byte 29 is
    // the 'v' of "vorbis".
    opus[29] = 'o';
    std::vector<uint8_t> cutOgg = OggHeaders(48000, 1, 10);
    // Keeps the page header and only two bytes of its 30-byte packet.
    cutOgg.resize(30);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"no data chunk", noData},
        {"block align 0", badBlock},
        {"compressed wav", compressed},
        {"ogg but not vorbis", opus},
        {"cut ogg", cutOgg},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::string error;
        EXPECT_EQ(AudioClip::FromMemory(bytes, "bad", &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClipTest, ShortenedDataKeepsWhatItHas) {
    std::vector<uint8_t> bytes = Wav(1000, 1, 16, 1000);
    // The header still promises 2000 data bytes, but 1000 remain after its 44, which is 500 frames
    // at 1000 per second.
    bytes.resize(44 + 500 * 2);
    auto clip = AudioClip::FromMemory(bytes, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(AudioClipTest, ShippedSoundsLoadThroughResources) {
    TestEngine t;
    for (const char* name : {"click", "shot", "hit", "death", "win", "music_menu", "music_level"}) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Load(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 4.0f);
        // A second load while the first clip is held must give the same object, not another copy.
        EXPECT_EQ(clip, AudioClip::Load(std::string("Sounds/") + name));
    }
    EXPECT_EQ(AudioClip::Load("Sounds/no_such_sound"), nullptr);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "Audio clip 'Sounds/no_such_sound' not found"));
}

}  // namespace
