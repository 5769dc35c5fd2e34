/*
 * Moves a sound source under a new object that survives scene changes, plays it there and
 * schedules the removal of both. CreateIndividualPlayer builds the holder and PlayOnce does the
 * rest.
 */
#include "foundation/audio/AudioIndividualPlayer.h"

#include "engine/data/Reflect.h"

AudioIndividualPlayer* AudioIndividualPlayer::CreateIndividualPlayer(AudioSource* audioSource) {
    if (!audioSource) return nullptr;
    std::string clipName = audioSource->clip ? audioSource->clip->name() : std::string();
    GameObject* holder = GameObject::Create("IndividualAudioSource_" + clipName);
    auto* player = holder->AddComponent<AudioIndividualPlayer>();
    player->PlayOnce(audioSource);
    return player;
}

void AudioIndividualPlayer::PlayOnce(AudioSource* audioSource) {
    itsAudioSource = audioSource;
    Object::DontDestroyOnLoad(gameObject());
    // Parenting makes the source's object share the holder's persistence and its removal.
    audioSource->transform()->SetParent(transform());
    audioSource->Play();
    // Without a clip the delay is 0, so the holder is removed without waiting.
    float length = audioSource->clip ? audioSource->clip->length() : 0.0f;
    Object::Destroy(gameObject(), length);
}

void AudioIndividualPlayer::Reflect(TypeBuilder<AudioIndividualPlayer>& b) {
    b.Field("itsAudioSource", &AudioIndividualPlayer::itsAudioSource);
}
