/*
 * Plays sources into a silent backend that records each start and keeps the live voices'
 * parameters, so sound can be checked without a device. The fixture writes a mixer and two sounds
 * to a temporary assets folder, starts an engine on it, installs the backend and loads the assets.
 * Tests then set fields on a source, call Play or PlayOneShot, and step the engine in eighths of a
 * second, which is when changes to a mixer or filter reach voices already playing. Handles from
 * the list of played sounds lead to the live parameters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/DataCodecs.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace audio_test;

const char* kMixer = R"({
  "groups": [{"name": "Master"}, {"name": "Effects", "parent": "Master"},
             {"name": "Music", "parent": "Master"}],
  "exposedParameters": [{"name": "EffectsVolume", "group": "Effects"},
                        {"name": "MusicVolume", "group": "Music"}]
})";

// An assets folder of its own: a mixer and two half-second sounds.
class AudioSourceTest : public ::testing::Test {
protected:
    // The order matters: Options fills the folder before the engine starts on it, and the backend
    // pointer is taken before ownership moves to the module. From then on silent only borrows the
    // backend and must not be deleted here.
    AudioSourceTest() : t(Options(assets)) {
        auto backend = std::make_unique<SilentAudioBackend>();
        silent = backend.get();
        AudioModule::Install(t.engine(), std::move(backend));
        mixer = AudioMixer::Load("Audio/Main");
        shot = AudioClip::Load("Sounds/shot");
        song = AudioClip::Load("Sounds/song");
    }
    static TestEngine::Options Options(const TempDir& dir) {
        WriteFile(dir.path() / "Resources/Audio/Main.json", std::string(kMixer));
        // 11025 frames at 22050 per second last 0.5 s, which is four frames of the engine at
        // normal pitch.
        WriteFile(dir.path() / "Resources/Sounds/shot.wav", Wav(22050, 1, 16, 11025));
        WriteFile(dir.path() / "Resources/Sounds/song.wav", Wav(22050, 1, 16, 11025));
        TestEngine::Options o;
        o.assetsDir = dir.path().string();
        o.frameSeconds = 0.125;
        return o;
    }
    // The group must exist in kMixer. The new source belongs to its game object, so the pointer is
    // only borrowed.
    AudioSource* MakeSource(const char* name, const char* group) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->outputAudioMixerGroup = mixer->SharedGroup(group);
        return s;
    }

    // Declared before the engine, so that the folder exists when the engine is built and is
    // removed after the engine is gone.
    TempDir assets;
    TestEngine t;
    SilentAudioBackend* silent = nullptr;
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioClip> shot, song;
};

TEST_F(AudioSourceTest, OneShotOnAnEffectsSourceIsRecorded) {
    AudioSource* gun = MakeSource("Gun", "Effects");
    gun->volume = 0.5f;
    gun->PlayOneShot(shot, 0.5f);
    ASSERT_EQ(silent->played().size(), 1u);
    const PlayedSound& p = silent->played()[0];
    // The backend records the last part of the path, not "Sounds/shot".
    EXPECT_EQ(p.clip, "shot");
    EXPECT_EQ(p.info.source, "Gun");
    EXPECT_EQ(p.info.group, "Effects");
    EXPECT_TRUE(p.info.oneShot);
    // Source volume times one-shot volume times group gain: 0.5 * 0.5 * 1 is 0.25.
    EXPECT_FLOAT_EQ(p.params.gain, 0.25f);
    EXPECT_TRUE(gun->isPlaying());
}

TEST_F(AudioSourceTest, MutedGroupAtMinusEightyDecibelsSilencesItsVoices) {
    AudioSource* gun = MakeSource("Gun", "Effects");
    AudioSource* radio = MakeSource("Radio", "Music");
    gun->loop = radio->loop = true;
    gun->clip = shot;
    radio->clip = song;
    gun->Play();
    radio->Play();
    mixer->SetFloat("EffectsVolume", AudioMixer::kSilentDb);
    // The running voices take up the new group volume during the step. Entry 0 is the gun and
    // entry 1 the radio, in the order of the Play calls.
    t.Step();
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("EffectsVolume", db));
    EXPECT_EQ(db, -80);
    EXPECT_EQ(silent->Live(silent->played()[0].handle)->gain, 0);
    // Music is a sibling of Effects, so muting Effects must leave it at full gain.
    EXPECT_EQ(silent->Live(silent->played()[1].handle)->gain, 1);
    mixer->SetFloat("EffectsVolume", 0);
    t.Step();
    EXPECT_EQ(silent->Live(silent->played()[0].handle)->gain, 1);
}

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInRealTimeWhateverTheTimeScale) {
    AudioSource* s = MakeSource("Hit", "Effects");
    s->clip = shot;
    Time::SetTimeScale(0);
    s->Play();
    // Three frames are 0.375 s, short of the clip's 0.5 s; the fourth reaches the end even though
    // scaled time stands still.
    t.Step(3);
    EXPECT_TRUE(s->isPlaying());
    t.Step(1);  // half a second
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(silent->liveCount(), 0);

    // Double pitch halves the duration to 0.25 s, which is two frames.
    s->pitch = 2;
    s->Play();
    t.Step(2);
    EXPECT_FALSE(s->isPlaying());
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PlayRestartsLoopKeepsGoingStopEndsEverything) {
    AudioSource* s = MakeSource("Radio", "Music");
    s->clip = song;
    s->loop = true;
    s->Play();
    // The second Play replaces the main voice instead of adding one, while the one-shot gets a
    // voice of its own beside it.
    s->Play();
    s->PlayOneShot(shot);
    EXPECT_EQ(silent->liveCount(), 2);  // one main voice and the one-shot
    t.StepSeconds(3);
    EXPECT_TRUE(s->isPlaying());
    // The one-shot ended after half a second: it does not take over the source's loop flag.
    EXPECT_EQ(silent->liveCount(), 1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(silent->liveCount(), 0);
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourcesFallSilent) {
    AudioSource* a = MakeSource("A", "Effects");
    AudioSource* b = MakeSource("B", "Effects");
    a->clip = b->clip = song;
    a->loop = b->loop = true;
    a->Play();
    b->Play();
    a->SetEnabled(false);
    Object::Destroy(b->gameObject());
    // Lets the engine carry out the destruction. b must not be used from here on.
    t.Step(2);
    EXPECT_EQ(silent->liveCount(), 0);
    a->Play();
    EXPECT_TRUE(t.logs().Contains(LogLevel::Warning, "Can not play a disabled audio source ('A')"));
    // Enabling the source again does not bring its old voice back, as the final count of 0 shows.
    // It also makes sure that the null clip, not the disabled state, is what gets reported.
    a->SetEnabled(true);
    a->PlayOneShot(nullptr);
    EXPECT_TRUE(
        t.logs().Contains(LogLevel::Error, "PlayOneShot was called with a null audio clip"));
    EXPECT_EQ(silent->liveCount(), 0);
}

TEST_F(AudioSourceTest, LowPassFilterOnTheMusicObjectReachesItsVoice) {
    AudioSource* music = MakeSource("Music", "Music");
    auto* filter = music->gameObject()->AddComponent<AudioLowPassFilter>();
    filter->cutoffFrequency = 1610;
    filter->SetEnabled(false);
    music->clip = song;
    music->loop = true;
    music->Play();
    int handle = silent->played()[0].handle;
    // A cutoff of 0 means no filtering, which is what a disabled filter must give.
    EXPECT_EQ(silent->Live(handle)->lowPassCutoff, 0);
    filter->SetEnabled(true);
    t.Step();
    // The handle is still the first one: the running voice is changed, not restarted.
    EXPECT_EQ(silent->Live(handle)->lowPassCutoff, 1610);
}

TEST_F(AudioSourceTest, SourceFieldsLoadFromContent) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    FieldReadContext ctx;
    ReadFields(*s->typeInfo(), s, ordered_json::parse(R"({
      "clip": "Sounds/shot", "outputAudioMixerGroup": "Audio/Main/Effects",
      "loop": true, "volume": 0.5, "pitch": 1.5})"),
               ctx);
    // The path strings become shared assets. Both must be the very objects the fixture already
    // holds, not equal copies.
    EXPECT_EQ(s->clip, shot);
    ASSERT_NE(s->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(s->outputAudioMixerGroup.get(), mixer->FindGroup("Effects"));
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_FLOAT_EQ(s->pitch, 1.5f);
}

}  // namespace
