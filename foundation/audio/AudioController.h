#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// The run's one audio hub: the menu playlist, the boss theme, the shared button click and the
// three mixer volumes the options and the level flow switch. The first copy lives for the whole
// run; copies in later scenes remove themselves.
class AudioController : public MonoBehaviour {
public:
    static constexpr float MutedDb = -80;
    static constexpr float UnmutedDb = 0;
    static constexpr float BossMusicVolume = 1;
    static constexpr float PlaylistVolume = 0.37f;
    static constexpr float GameLowPassCutoff = 1610;

    static inline Ref<AudioController> instance;

    Ref<AudioLowPassFilter> lowPassFilter;
    // Exposes "EffectsVolume", "MusicVolume" and "GREffectsVolume", in decibels.
    std::shared_ptr<AudioMixer> audioMixer;
    Ref<AudioSource> backgroundMusic;
    Ref<AudioSource> buttonSound;
    std::shared_ptr<AudioClip> bossMusic;
    std::vector<std::shared_ptr<AudioClip>> musicClips;
    int currentMusicClipIndex = 0;
    float effectsVolume = 0;
    float musicVolume = 0;
    // Held for the mixer's "Menu" and "Game" snapshots; the game switches the low-pass instead.
    AudioMixerSnapshot* menuSnapshot = nullptr;
    AudioMixerSnapshot* gameSnapshot = nullptr;

    void Awake() override;
    void Start() override;

    void PlayButtonSound();
    void SetStartingAudioValues();
    void ToggleEffectsAudio(bool isMuted);
    void ToggleMusicAudio(bool isMuted);
    void MuteInGameSounds(bool mute);
    void SetVolume(const std::string& channelName, float value);
    bool IsMusicMuted() const { return musicVolume == MutedDb; }
    bool IsMasterMuted() const { return effectsVolume == MutedDb; }

    // Starts the playlist only if no playlist was ever started in this run.
    void PlayBackgroungMusic();
    void StopBackgroungMusic();
    void PlayBossMusic(bool play);
    void TransitionToGameSnapshoot();
    void TransitionToMenuSnapshoot();

    static void Reflect(TypeBuilder<AudioController>& b);

private:
    bool SetMixerFloat(const char* parameter, float value);
    // Starts nothing, and leaves the handle unset, without a music source or a clip to play.
    void StartPlaylist();
    Routine PlayMusicPlaylist();

    Coroutine playlistRoutine;
};
