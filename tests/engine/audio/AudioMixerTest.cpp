/*
 * Exercises the mixer's volume arithmetic, its snapshots, its error reports and its loading by
 * path. The fixture parses one mixer from JSON text and steps an engine in frames of an eighth of
 * a second, so that transitions can be checked halfway and at their end. Group volumes are in
 * decibels and add up along the parent chain, while Gain gives the linear factor. A value set by
 * SetFloat lies over the snapshot's value until ClearFloat removes it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Resources.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

// GREffects stands before its parent Effects on purpose: a group may name a parent that comes
// later in the list. Menu names no groups, so under it Music has 0 dB and no low-pass.
const char* kMixer = R"({
  "groups": [{"name": "Master"},
             {"name": "GREffects", "parent": "Effects"},
             {"name": "Effects", "parent": "Master", "volume": -6},
             {"name": "Music", "parent": "Master"}],
  "exposedParameters": [{"name": "EffectsVolume", "group": "Effects"},
                        {"name": "MusicVolume", "group": "Music"},
                        {"name": "GREffectsVolume", "group": "GREffects"}],
  "snapshots": [{"name": "Menu"},
                {"name": "Game", "groups": {"Music": {"volume": -10, "lowPassCutoff": 1610}}}],
  "startSnapshot": "Menu"
})";

class AudioMixerTest : public ::testing::Test {
protected:
    // The engine is built before the mixer is parsed and, by member order, outlives it. Options is
    // static because it runs before the members exist.
    AudioMixerTest() : t(Options()) {
        mixer = AudioMixer::FromJson(ordered_json::parse(kMixer), "mixer.json");
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        // 0.125 is exact in binary, so eight steps make exactly one second with no rounding drift.
        o.frameSeconds = 0.125;
        return o;
    }
    // Dereferences without a check, so the name must be one of the groups in kMixer.
    const AudioMixerGroup& Group(const char* name) { return *mixer->FindGroup(name); }

    TestEngine t;
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, ExposedParametersAreDecibelsAndMinusEightyIsSilence) {
    float value = 1;
    ASSERT_TRUE(mixer->GetFloat("EffectsVolume", value));
    EXPECT_EQ(value, -6);
    // GREffects has no volume of its own, so only its parent's -6 dB counts: 10^(-6/20) is about
    // 0.501.
    EXPECT_NEAR(mixer->Gain(Group("GREffects")), std::pow(10.0f, -6.0f / 20), 1e-6f);

    ASSERT_TRUE(mixer->SetFloat("GREffectsVolume", -80));
    ASSERT_TRUE(mixer->GetFloat("GREffectsVolume", value));
    EXPECT_EQ(value, -80);
    // The plain formula would give 0.0001 at -80 dB; the mixer must give exactly 0. The parent
    // stays audible.
    EXPECT_EQ(mixer->Gain(Group("GREffects")), 0);
    EXPECT_GT(mixer->Gain(Group("Effects")), 0);

    ASSERT_TRUE(mixer->SetFloat("EffectsVolume", 0));
    ASSERT_TRUE(mixer->SetFloat("GREffectsVolume", 0));
    EXPECT_FLOAT_EQ(mixer->Gain(Group("GREffects")), 1);

    // Master is a group but has no exposed parameter, so both calls must return false.
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0));
    EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
}

TEST_F(AudioMixerTest, SnapshotTransitionMovesOverRealTimeAndBringsTheMusicLowPass) {
    EXPECT_EQ(mixer->EffectiveLowPass(Group("Music")), 0);
    Time::SetTimeScale(0);  // the transition counts real time
    mixer->FindSnapshot("Game")->TransitionTo(1);
    // Four frames are 0.5 s of a one-second transition, so Music is halfway from 0 to -10 dB, at
    // -5. Four more finish it.
    t.Step(4);
    float value = 0;
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -5);
    t.Step(4);
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -10);
    EXPECT_FLOAT_EQ(mixer->EffectiveLowPass(Group("Music")), 1610);
    EXPECT_EQ(mixer->EffectiveLowPass(Group("Effects")), 0);

    // A parameter set by hand wins over the snapshot until it is cleared.
    mixer->SetFloat("MusicVolume", -80);
    // A duration of 0 takes effect at once, with no step. The hand-set -80 still hides Menu's 0 dB
    // until it is cleared.
    mixer->FindSnapshot("Menu")->TransitionTo(0);
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -80);
    mixer->ClearFloat("MusicVolume");
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(mixer->EffectiveLowPass(Group("Music")), 0);
    Time::SetTimeScale(1);
}

TEST_F(AudioMixerTest, BrokenMixerPartsAreLoggedAndAMasterAlwaysExists) {
    // Each fault costs only the part it sits in. Orphan is dropped for its unknown parent, but A
    // survives its bad volume, and its parent Master is accepted although the text never declares
    // it.
    auto broken = AudioMixer::FromJson(ordered_json::parse(R"({
      "groups": [{"name": "Orphan", "parent": "Nobody"}, {"name": "A", "parent": "Master", "volume": "loud"}],
      "exposedParameters": [{"name": "X", "group": "Missing"}],
      "snapshots": [{"name": "S", "groups": {"Ghost": {"volume": 0}}}],
      "startSnapshot": "Nope"
    })"),
                                       "broken.json");
    ASSERT_NE(broken->masterGroup(), nullptr);
    EXPECT_EQ(broken->masterGroup()->name(), "Master");
    EXPECT_NE(broken->FindGroup("A"), nullptr);
    EXPECT_EQ(broken->FindGroup("Orphan"), nullptr);
    const auto& log = t.logs();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "broken.json at /groups/0: a group needs a \"name\" and a known \"parent\""));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "broken.json at /groups/1: \"volume\" must be a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json at /exposedParameters/0"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "broken.json at /snapshots/0/groups/Ghost: unknown group"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json at /startSnapshot: unknown snapshot"));
}

TEST(AudioMixerAssetTest, GroupsLoadByPathAndKeepTheirMixerAlive) {
    TempDir assets;
    audio_test::WriteFile(assets.path() / "Resources/Audio/Main.json", std::string(kMixer));
    TestEngine::Options o;
    o.assetsDir = assets.path().string();
    TestEngine t(o);
    // The last path segment is the group and the rest is the mixer asset. The test holds only the
    // group, yet its mixer must remain reachable through audioMixer.
    std::shared_ptr<AudioMixerGroup> music = AudioMixer::LoadGroup("Audio/Main/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "Music");
    EXPECT_EQ(music->audioMixer(), Resources::Load<AudioMixer>("Audio/Main").get());
    EXPECT_EQ(AudioMixer::LoadGroup("Audio/Main/Nothing"), nullptr);
    EXPECT_EQ(AudioMixer::LoadGroup("Audio/../Main/Music"), nullptr);
    EXPECT_TRUE(
        t.logs().Contains(LogLevel::Error, "Audio mixer group 'Audio/Main/Nothing' not found"));
}

}  // namespace
