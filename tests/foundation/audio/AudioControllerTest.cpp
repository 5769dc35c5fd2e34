/*
 * Checks how the audio controller turns saved options into mixer levels, keeps a single copy of
 * itself alive, and runs its playlist and boss theme. One group of tests instantiates the real
 * template; the other builds a controller in code with half-second clips, so that start times are
 * easy to predict. Both read the results from the mixer's parameters and from the silent backend's
 * list of started clips. Preferences are reset before each test, and a controller reads them in
 * its first frame, so options must be set before that step.
 */
#include "foundation/audio/AudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/UserPreferences.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/GameTestEngine.h"

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    // The data has 1000 samples per second, so the sample count is the length in milliseconds: 0.5
    // gives 500.
    return AudioClip::FromMemory(audio_test::Wav(1000, 1, 16, static_cast<int>(seconds * 1000)),
                                 name);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that the pointer taken next belongs to the fresh instance this
        // test works with.
        SingletonRegistry::ResetAllForTests();
        preferences = UserPreferences::instance();
        preferences->initialized = true;  // keep the options these tests set
    }

    SilentAudioBackend& Backend() {
        // The cast is unchecked and relies on the test engine running with the silent backend.
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }
    // Names of the clips started so far, in order. A clip that starts twice appears twice, which
    // is how the playlist tests see a wrap or a restart.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const PlayedSound& s : Backend().played()) clips.push_back(s.clip);
        return clips;
    }
    static float Parameter(AudioController* audio, const char* name) {
        // Neither 0 nor -80, so a parameter that could not be read does not pass for a real level.
        float value = 12345;
        EXPECT_TRUE(audio->audioMixer->GetFloat(name, value)) << name;
        return value;
    }
    // Returns null when the template or its controller is absent, so callers assert on the result
    // before using it. The check here is an EXPECT because the fatal kind cannot be used in a
    // function that returns a value.
    AudioController* FromTemplate() {
        auto prefab = Resources::Load<Prefab>("Prefabs/Audio/AudioController");
        EXPECT_TRUE(prefab) << "the audio controller template";
        GameObject* made = prefab ? Instantiate(*prefab) : nullptr;
        return made ? made->GetComponent<AudioController>() : nullptr;
    }

    GameTestEngine t;
    UserPreferences* preferences = nullptr;
};

TEST_F(AudioTest, SavedOptionsSetTheMixerAtTheFirstFrame) {
    struct Case {
        bool sound, music;
        float effectsDb, musicDb;
    };
    for (Case c : {Case{true, true, 0, 0}, Case{false, true, -80, 0}, Case{true, false, 0, -80},
                   Case{false, false, -80, -80}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music);
        preferences->playerData.sound = c.sound;
        preferences->playerData.music = c.music;
        AudioController* audio = FromTemplate();
        ASSERT_NE(audio, nullptr);
        // The mixer asset is shared: start each case from the other extreme.
        audio->audioMixer->SetFloat("EffectsVolume", c.sound ? -80 : 0);
        audio->audioMixer->SetFloat("MusicVolume", c.music ? -80 : 0);
        t.Step();
        EXPECT_EQ(Parameter(audio, "EffectsVolume"), c.effectsDb);
        EXPECT_EQ(Parameter(audio, "MusicVolume"), c.musicDb);
        EXPECT_EQ(audio->IsMasterMuted(), !c.sound);
        EXPECT_EQ(audio->IsMusicMuted(), !c.music);
        // The controller has to be gone before the next case makes its own, because a later copy
        // removes itself while an earlier one lives. The step lets the destruction finish.
        Object::Destroy(audio->gameObject());
        t.Step();
    }
}

TEST_F(AudioTest, SwitchesMuteAtMinusEightyAndComeBackAtZero) {
    AudioController* audio = FromTemplate();
    ASSERT_NE(audio, nullptr);
    t.Step();
    audio->ToggleEffectsAudio(true);
    audio->ToggleMusicAudio(true);
    audio->MuteInGameSounds(true);
    EXPECT_EQ(Parameter(audio, "EffectsVolume"), -80);
    EXPECT_EQ(Parameter(audio, "MusicVolume"), -80);
    EXPECT_EQ(Parameter(audio, "GREffectsVolume"), -80);
    EXPECT_EQ(audio->effectsVolume, -80);
    EXPECT_EQ(audio->musicVolume, -80);
    // As a plain factor -80 dB would still be 0.0001; the exact 0 shows that the mixer treats this
    // level as full silence.
    EXPECT_EQ(audio->audioMixer->Gain(*audio->buttonSound->outputAudioMixerGroup), 0)
        << "the click plays through the effects group";

    audio->ToggleEffectsAudio(false);
    audio->ToggleMusicAudio(false);
    audio->MuteInGameSounds(false);
    // Read without a frame in between: the switches act on the mixer at once.
    EXPECT_EQ(Parameter(audio, "EffectsVolume"), 0);
    EXPECT_EQ(Parameter(audio, "MusicVolume"), 0);
    EXPECT_EQ(Parameter(audio, "GREffectsVolume"), 0);
    EXPECT_FALSE(audio->IsMasterMuted());
}

TEST_F(AudioTest, FirstCopyWinsAndOutlivesTheScene) {
    AudioController* first = FromTemplate();
    AudioController* second = FromTemplate();
    ASSERT_NE(second, nullptr);
    // The handle turns false once its object is destroyed, so the second copy can be checked
    // without touching a dead pointer.
    Ref<AudioController> secondRef(second);
    t.Step();
    EXPECT_EQ(AudioController::instance.get(), first);
    EXPECT_FALSE(secondRef) << "a later copy removes itself";

    SceneManager::LoadScene("MainMenu");
    t.Step(2);
    // Makes sure the scene really changed; otherwise the controller's survival would prove
    // nothing.
    ASSERT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(Object::FindObjectsOfType<AudioController>().size(), 1u);
    EXPECT_EQ(AudioController::instance.get(), first);
}

TEST_F(AudioTest, ButtonSoundAndTheGameLowPass) {
    AudioController* audio = FromTemplate();
    ASSERT_NE(audio, nullptr);
    t.Step();
    audio->PlayButtonSound();
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});

    EXPECT_FALSE(audio->lowPassFilter->enabled());
    audio->TransitionToGameSnapshoot();
    EXPECT_TRUE(audio->lowPassFilter->enabled());
    EXPECT_EQ(audio->lowPassFilter->cutoffFrequency, 1610);
    audio->TransitionToMenuSnapshoot();
    // Both transitions take effect within the call, as no frame is run between them and the
    // checks.
    EXPECT_FALSE(audio->lowPassFilter->enabled());
}

// A controller built in code, with short clips so that the playlist turns over quickly.
class PlaylistTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameObject* root = GameObject::Create("Audio");
        GameObject* music = GameObject::Create("Music", root->transform());
        music->AddComponent<AudioSource>();
        audio = root->AddComponent<AudioController>();
        audio->backgroundMusic = music->GetComponent<AudioSource>();
        // The mixer is assigned before the first step, since the controller applies the saved
        // options to it in its first frame.
        audio->audioMixer = Resources::Load<AudioMixer>("Audio/GameMixer");
        audio->musicClips = {Clip("a", 0.5f), Clip("b", 0.5f), Clip("c", 0.5f)};
        audio->bossMusic = Clip("boss", 0.5f);
        t.Step();
    }
    AudioSource* Music() { return audio->backgroundMusic.get(); }

    AudioController* audio = nullptr;
};

TEST_F(PlaylistTest, PlaysTheClipsInOrderAndWrapsAround) {
    audio->PlayBackgroungMusic();
    // Clips start at 0, 0.5, 1.0 and 1.5 seconds. Stopping at 1.9 leaves the fourth one playing,
    // with the next due at 2.0.
    t.StepSeconds(1.9);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b", "c", "a"}));
    // The index names the clip now playing, back at 0 after the wrap.
    EXPECT_EQ(audio->currentMusicClipIndex, 0);

    audio->PlayBackgroungMusic();
    t.Step();
    EXPECT_EQ(Played().size(), 4u) << "a running playlist is not restarted";
}

TEST_F(PlaylistTest, BossThemeThenBackToThePlaylist) {
    audio->PlayBackgroungMusic();
    t.StepSeconds(0.2);
    audio->StopBackgroungMusic();
    EXPECT_FALSE(Music()->isPlaying());
    // A plain start after a stop is ignored; here it is the end of the boss theme that brings the
    // playlist back.
    audio->PlayBackgroungMusic();
    t.StepSeconds(1);
    EXPECT_EQ(Played(), std::vector<std::string>{"a"}) << "a stopped playlist stays stopped";

    audio->PlayBossMusic(true);
    EXPECT_EQ(Music()->volume, 1);
    EXPECT_EQ(Music()->clip, audio->bossMusic);
    EXPECT_TRUE(Music()->isPlaying());

    audio->PlayBossMusic(false);
    EXPECT_FLOAT_EQ(Music()->volume, 0.37f);
    // The playlist resumes with "a" from its beginning, so "b" follows at 0.5 seconds and "c"
    // would be due at 1.0.
    t.StepSeconds(0.7);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a", "boss", "a", "b"}))
        << "the playlist starts again at the clip it was stopped on";
}

TEST_F(PlaylistTest, LeavingALevelWithoutBossOnlyLowersTheVolume) {
    audio->PlayBackgroungMusic();
    // Raised first, so that the drop to 0.37 can be seen.
    Music()->volume = 1;
    audio->PlayBossMusic(false);
    EXPECT_FLOAT_EQ(Music()->volume, 0.37f);
    // Starts fall at 0, 0.5 and 1.0 seconds, with the wrap due at 1.5. A second routine moving the
    // same index on would leave gaps in this order.
    t.StepSeconds(1.4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b", "c"}))
        << "one playlist, no second routine skipping clips";
}

TEST_F(PlaylistTest, AnEmptyPlaylistPlaysNothing) {
    audio->musicClips.clear();
    audio->PlayBackgroungMusic();
    t.StepSeconds(0.5);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "no music clips"));

    // The failed start must not count as a running playlist, or this second call would be ignored
    // like any repeated start. The clip begins within the call, before another frame.
    audio->musicClips = {Clip("late", 0.5f)};
    audio->PlayBackgroungMusic();
    EXPECT_EQ(Played(), std::vector<std::string>{"late"}) << "nothing was started before";
}

}  // namespace
