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
    registry.RegisterEnum<HapticKind>({
        {"Selection", static_cast<int>(HapticKind::Selection)},
        {"Success", static_cast<int>(HapticKind::Success)},
        {"Warning", static_cast<int>(HapticKind::Warning)},
        {"Failure", static_cast<int>(HapticKind::Failure)},
        {"LightImpact", static_cast<int>(HapticKind::LightImpact)},
        {"MediumImpact", static_cast<int>(HapticKind::MediumImpact)},
        {"HeavyImpact", static_cast<int>(HapticKind::HeavyImpact)},
        {"None", static_cast<int>(HapticKind::None)},
    });
    registry.Register<AudioController>("AudioController");
    registry.Register<AudioIndividualPlayer>("AudioIndividualPlayer");
    registry.Register<PlaySound>("PlaySound");
    registry.Register<HitAudioReciever>("HitAudioReciever");
    registry.Register<HitAudioSender>("HitAudioSender");
    registry.Register<AudioLibrary>("AudioLibrary");
    registry.Register<SoundController>("SoundController");
}
