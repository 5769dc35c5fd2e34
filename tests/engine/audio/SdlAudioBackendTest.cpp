/*
 * Runs the real SDL backend on a driver that needs no hardware, and checks the way back to silence
 * when no driver opens. The environment variable that picks the driver is read when the device is
 * opened, so each setup sets it first. The variable belongs to the whole process and outlives a
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

// SDL's dummy driver mixes for real without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlAudioBackend::Open(&error);
        // A machine where even this driver fails skips the tests instead of failing them.
        if (!backend) GTEST_SKIP() << "no SDL audio: " << error;
    }
    TestEngine t;
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, VoicesStartChangeAndStop) {
    auto clip = AudioClip::FromMemory(audio_test::Wav(22050, 1, 16, 22050), "tone");
    ASSERT_NE(clip, nullptr);
    VoiceParams params;
    // Looping keeps the voices from ending by themselves before they are stopped.
    params.loop = true;
    int a = backend->Start(clip, params, {});
    params.pitch = 1.5f;
    params.lowPassCutoff = 1610;
    int b = backend->Start(clip, params, {});
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_NE(a, b);
    params.gain = 0;
    backend->Update(a, params);
    backend->Stop(a);
    // Stopping a voice that has already been stopped must do no harm.
    backend->Stop(a);
    backend->Stop(b);
}

TEST_F(SdlAudioBackendTest, UndecodableClipDoesNotPlay) {
    auto ogg = AudioClip::FromMemory(audio_test::OggHeaders(44100, 2, 1000), "headers_only");
    ASSERT_NE(ogg, nullptr);
    // The clip loads because its headers are enough for its length; the lack of sound data only
    // shows when a voice is started, which gives -1 instead of a handle.
    EXPECT_EQ(backend->Start(ogg, {}, {}), -1);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "cannot decode 'headers_only'"));
}

TEST(AudioModuleTest, SdlKindFallsBackToSilenceWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    TestEngine t;
    AudioModule& audio = AudioModule::Install(t.engine(), AudioBackendKind::Sdl);
    EXPECT_STREQ(audio.backend().name(), "silent");
    EXPECT_TRUE(t.logs().Contains(LogLevel::Warning, "Audio: no output device"));
    // Puts the working driver back for tests that run later in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
