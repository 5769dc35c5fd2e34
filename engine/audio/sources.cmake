# Sources of engine/audio, relative to engine/.
list(APPEND ENGINE_SOURCES
  audio/AudioClip.cpp
  audio/AudioLowPassFilter.cpp
  audio/AudioMixer.cpp
  audio/AudioModule.cpp
  audio/AudioSource.cpp
  audio/AudioTypes.cpp
  audio/SdlAudioBackend.cpp
  audio/SilentAudioBackend.cpp
)
