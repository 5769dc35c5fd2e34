/*
 * Keeps one persistent audio object that drives the mixer volumes, the music source and the button
 * click. Awake settles which copy stays, and Start then applies the saved sound and music choices
 * to the mixer. A coroutine plays the music clips in turn on the same source that the boss theme
 * uses, so the two share its clip, volume and playing state. Volume changes go through
 * SetMixerFloat, which logs an error when the mixer or the parameter is absent.
 */
#include "foundation/audio/AudioController.h"

#include "engine/data/Reflect.h"
#include "foundation/save/UserPreferences.h"

void AudioController::Awake() {
    if (instance && instance.get() != this) {
        // The whole object goes, not just this component. The return keeps the copy from replacing
        // the instance or becoming persistent.
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    if (audioMixer) {
        menuSnapshot = audioMixer->FindSnapshot("Menu");
        gameSnapshot = audioMixer->FindSnapshot("Game");
    }
}

void AudioController::Start() {
    // A surplus copy must not touch the mixer settings either.
    if (instance.get() != this) return;
    SetStartingAudioValues();
}

void AudioController::PlayButtonSound() {
    if (buttonSound) buttonSound->Play();
}

void AudioController::SetStartingAudioValues() {
    UserPreferences* preferences = UserPreferences::instance();
    if (!preferences) return;
    // Preferences store "on" while the toggles take "muted", hence the negation: sound = true
    // calls ToggleEffectsAudio(false), which sets 0 dB. Without preferences the volumes stay as
    // they are.
    ToggleEffectsAudio(!preferences->playerData.sound);
    ToggleMusicAudio(!preferences->playerData.music);
}

void AudioController::ToggleEffectsAudio(bool isMuted) {
    // The field is set even if the mixer refuses the value. IsMasterMuted compares it exactly with
    // MutedDb, which works because the same constant is stored here.
    effectsVolume = isMuted ? MutedDb : UnmutedDb;
    SetMixerFloat("EffectsVolume", effectsVolume);
}

void AudioController::ToggleMusicAudio(bool isMuted) {
    musicVolume = isMuted ? MutedDb : UnmutedDb;
    SetMixerFloat("MusicVolume", musicVolume);
}

void AudioController::MuteInGameSounds(bool mute) {
    // Uses a mixer parameter of its own and leaves effectsVolume alone, so IsMasterMuted doesn't
    // reflect this mute.
    SetMixerFloat("GREffectsVolume", mute ? MutedDb : UnmutedDb);
}

void AudioController::SetVolume(const std::string& channelName, float value) {
    // The value goes straight to the mixer in its own units; the stored volumes behind the muted
    // checks don't change.
    SetMixerFloat(channelName.c_str(), value);
}

bool AudioController::SetMixerFloat(const char* parameter, float value) {
    if (!audioMixer) {
        Log::Error(std::string("AudioController has no mixer to set \"") + parameter + "\".");
        return false;
    }
    if (!audioMixer->SetFloat(parameter, value)) {
        Log::Error(std::string("The audio mixer exposes no \"") + parameter + "\".");
        return false;
    }
    return true;
}

void AudioController::PlayBackgroungMusic() {
    // A set handle means a playlist was already started, and a second routine would compete for
    // the same source.
    if (playlistRoutine) return;
    StartPlaylist();
}

void AudioController::StopBackgroungMusic() {
    if (backgroundMusic) backgroundMusic->Stop();
    // Stopping the source alone isn't enough: the waiting routine would take the silence as the
    // end of a clip and start the next one.
    if (playlistRoutine) StopCoroutine(playlistRoutine);
}

void AudioController::PlayBossMusic(bool play) {
    if (!backgroundMusic) {
        Log::Error("AudioController has no music source.");
        return;
    }
    if (play) {
        backgroundMusic->volume = BossMusicVolume;
        backgroundMusic->clip = bossMusic;
        // The playlist routine isn't stopped here. It watches whether the source is playing, not
        // which clip, so it keeps waiting while the boss theme sounds.
        backgroundMusic->Play();
        return;
    }
    backgroundMusic->volume = PlaylistVolume;
    // The playlist restarts only if the boss clip is still on the source; otherwise just the
    // volume goes back. The clip index is kept, so an interrupted clip begins again from its
    // start.
    if (bossMusic && backgroundMusic->clip == bossMusic) {
        // Two playlists on one source would skip clips.
        if (playlistRoutine) StopCoroutine(playlistRoutine);
        StartPlaylist();
    }
}

void AudioController::TransitionToGameSnapshoot() {
    if (!lowPassFilter) return;
    lowPassFilter->SetEnabled(true);
    lowPassFilter->cutoffFrequency = GameLowPassCutoff;
}

void AudioController::TransitionToMenuSnapshoot() {
    if (lowPassFilter) lowPassFilter->SetEnabled(false);
}

void AudioController::StartPlaylist() {
    if (!backgroundMusic) {
        Log::Error("AudioController has no music source.");
        return;
    }
    if (musicClips.empty()) {
        Log::Error("AudioController has no music clips to play.");
        return;
    }
    playlistRoutine = StartCoroutine(PlayMusicPlaylist());
}

Routine AudioController::PlayMusicPlaylist() {
    while (backgroundMusic && !musicClips.empty()) {
        int count = static_cast<int>(musicClips.size());
        // The index is a reflected field and may not fit the list: 7 with three clips falls back
        // to 0.
        if (currentMusicClipIndex < 0 || currentMusicClipIndex >= count) currentMusicClipIndex = 0;
        backgroundMusic->clip = musicClips[currentMusicClipIndex];
        backgroundMusic->Play();
        // A lost source also ends the wait, and the loop condition then ends the routine.
        co_await WaitUntil{[this] { return !backgroundMusic || !backgroundMusic->isPlaying(); }};
        // Wraps after the last clip: with three clips, index 2 is followed by 0.
        currentMusicClipIndex = (currentMusicClipIndex + 1) % static_cast<int>(musicClips.size());
    }
}

void AudioController::Reflect(TypeBuilder<AudioController>& b) {
    // The snapshots and the routine handle aren't listed, since both are obtained at run time.
    b.Field("lowPassFilter", &AudioController::lowPassFilter)
        .Field("audioMixer", &AudioController::audioMixer)
        .Field("backgroundMusic", &AudioController::backgroundMusic)
        .Field("buttonSound", &AudioController::buttonSound)
        .Field("bossMusic", &AudioController::bossMusic)
        .Field("musicClips", &AudioController::musicClips)
        .Field("currentMusicClipIndex", &AudioController::currentMusicClipIndex)
        .Field("effectsVolume", &AudioController::effectsVolume)
        .Field("musicVolume", &AudioController::musicVolume);
    b.Method("PlayButtonSound", &AudioController::PlayButtonSound)
        .Method("SetStartingAudioValues", &AudioController::SetStartingAudioValues)
        .Method("ToggleEffectsAudio", &AudioController::ToggleEffectsAudio)
        .Method("ToggleMusicAudio", &AudioController::ToggleMusicAudio)
        .Method("MuteInGameSounds", &AudioController::MuteInGameSounds)
        .Method("PlayBackgroungMusic", &AudioController::PlayBackgroungMusic)
        .Method("StopBackgroungMusic", &AudioController::StopBackgroungMusic)
        .Method("PlayBossMusic", &AudioController::PlayBossMusic)
        .Method("TransitionToGameSnapshoot", &AudioController::TransitionToGameSnapshoot)
        .Method("TransitionToMenuSnapshoot", &AudioController::TransitionToMenuSnapshoot);
}
