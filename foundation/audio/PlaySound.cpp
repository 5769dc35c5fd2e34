/*
 * Hands the assigned source to AudioIndividualPlayer, either when Play is called or on each enable
 * while playOnEnable is set; without a source nothing happens.
 */
#include "foundation/audio/PlaySound.h"

#include "engine/data/Reflect.h"
#include "foundation/audio/AudioIndividualPlayer.h"

void PlaySound::OnEnable() {
    if (playOnEnable) Play();
}

void PlaySound::Play() {
    if (audioSource) AudioIndividualPlayer::CreateIndividualPlayer(audioSource.get());
}

void PlaySound::Reflect(TypeBuilder<PlaySound>& b) {
    b.Field("audioSource", &PlaySound::audioSource).Field("playOnEnable", &PlaySound::playOnEnable);
    b.Method("Play", &PlaySound::Play);
}
