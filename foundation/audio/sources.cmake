# Sources of foundation/audio, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/audio/AudioController.cpp
  foundation/audio/AudioIndividualPlayer.cpp
  foundation/audio/AudioLibrary.cpp
  foundation/audio/FoundationAudioTypes.cpp
  foundation/audio/HitAudioReciever.cpp
  foundation/audio/HitAudioSender.cpp
  foundation/audio/PlaySound.cpp
  foundation/audio/SoundController.cpp
  foundation/audio/VibrationController.cpp
)
