/*
 * Gives the audio components, the data assets and the haptic enum their text names in the caller's
 * registry.
 */
#include "foundation/audio/FoundationAudioTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/AudioLibrary.h"
#include "foundation/audio/HapticKind.h"
#include "foundation/audio/HitAudioReciever.h"
#include "foundation/audio/HitAudioSender.h"
#include "foundation/audio/PlaySound.h"
#include "foundation/audio/SoundController.h"

void RegisterFoundationAudioTypes(TypeRegistry& registry) {
    // A name maps to the enumerator, whose number is fixed in its header. None is 7, so a zero
    // value means Selection, not silence.
    registry.RegisterEnum<HapticKind>({
        {"Selection", HapticKind::Selection},
        {"Success", HapticKind::Success},
        {"Warning", HapticKind::Warning},
        {"Failure", HapticKind::Failure},
        {"LightImpact", HapticKind::LightImpact},
        {"MediumImpact", HapticKind::MediumImpact},
        {"HeavyImpact", HapticKind::HeavyImpact},
        {"None", HapticKind::None},
    });
    registry.Register<AudioController>("AudioController");
    registry.Register<AudioIndividualPlayer>("AudioIndividualPlayer");
    registry.Register<PlaySound>("PlaySound");
    // The text names repeat the class spelling exactly, "Reciever" included, so a lookup by name
    // has to use that spelling too.
    registry.Register<HitAudioReciever>("HitAudioReciever");
    registry.Register<HitAudioSender>("HitAudioSender");
    registry.Register<AudioLibrary>("AudioLibrary");
    registry.Register<SoundController>("SoundController");
}
