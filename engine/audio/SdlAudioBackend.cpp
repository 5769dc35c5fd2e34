/*
 * Plays each voice on an SDL_mixer channel and filters it in a callback that the mixer runs. Start
 * finds or makes the decoded chunk for the clip and pitch, picks an idle channel, sets volume and
 * filter, then plays and hands out a new handle. Idle channels are reused, so Update and Stop
 * compare the handle stored in the channel before touching it. Chunks stay cached while their clip
 * lives.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {
constexpr int kChannels = 32;
constexpr int kMaxChannels = 128;

// Pitches are cached in steps of a hundredth: 1.234 and 1.23 both give 123 and share one copy.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        backend->subsystemStarted_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        if (backend->subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so that the destructor, which runs on this return, does not shut the subsystem
        // down a second time.
        backend->subsystemStarted_ = false;
        return nullptr;
    }
    int channels = 2;
    Mix_QuerySpec(&backend->frequency_, &backend->format_, &channels);
    // The device may differ from what was asked for. Eight is the limit because a Channel's filter
    // memory has eight slots.
    backend->outputChannels_ = std::clamp(channels, 1, 8);
    Mix_AllocateChannels(kChannels);
    for (int i = 0; i < kChannels; ++i) backend->channels_.push_back(std::make_unique<Channel>());
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels exist only once the device has opened, so an empty list means there is no mixer to
    // close.
    if (!channels_.empty()) {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Filter(int channel, void* stream, int length, void* state) {
    auto* c = static_cast<Channel*>(state);
    float a = c->coefficient.load(std::memory_order_relaxed);
    if (c->reset.exchange(false)) std::fill(std::begin(c->memory), std::end(c->memory), 0.0f);
    if (a >= 1) return;
    auto* samples = static_cast<int16_t*>(stream);
    int count = length / static_cast<int>(sizeof(int16_t));
    int n = c->outputChannels;
    for (int i = 0; i < count; ++i) {
        // Samples are interleaved, so each output channel smooths with its own memory: in stereo,
        // even i use slot 0 and odd i slot 1.
        float& y = c->memory[i % n];
        y += a * (static_cast<float>(samples[i]) - y);
        samples[i] = static_cast<int16_t>(std::clamp(y, -32768.0f, 32767.0f));
    }
}

// The share of each new sample that gets through: 1000 Hz at 44100 gives about 0.13, and 1 makes
// Filter leave the sound as it is.
float SdlAudioBackend::Coefficient(float cutoff) const {
    if (cutoff <= 0 || format_ != AUDIO_S16SYS) return 1;
    return 1 - std::exp(-2 * static_cast<float>(M_PI) * cutoff / static_cast<float>(frequency_));
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Must run before the lookup: the key is a bare address, and a new clip may be given that of a
    // dead one.
    std::erase_if(chunks_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
    // Only 16-bit output can be resampled here; other devices play at the clip's own pitch.
    int key = format_ == AUDIO_S16SYS ? PitchKey(pitch) : 100;
    // A pitch of 0.004 rounds to key 0 and yields no chunk, as negative pitches do; the step below
    // must be above zero.
    if (key <= 0) return nullptr;
    auto found = chunks_.find({clip.get(), key});
    if (found != chunks_.end()) return found->second.chunk;
    if (key != 100) {
        Mix_Chunk* base = ChunkFor(clip, 1);
        if (!base) return nullptr;
        int n = outputChannels_;
        size_t inFrames = base->alen / (sizeof(int16_t) * n);
        // At pitch 1.5, 3000 frames become 2000; output frame 1 reads position 1.5, halfway
        // between input frames 1 and 2.
        float step = static_cast<float>(key) / 100;
        size_t outFrames = static_cast<size_t>(static_cast<float>(inFrames) / step);
        Chunk copy;
        copy.clip = clip;
        copy.samples.resize(outFrames * n * sizeof(int16_t));
        const auto* in = reinterpret_cast<const int16_t*>(base->abuf);
        auto* out = reinterpret_cast<int16_t*>(copy.samples.data());
        for (size_t f = 0; f < outFrames; ++f) {
            float at = static_cast<float>(f) * step;
            size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
            size_t i1 = std::min(i0 + 1, inFrames - 1);
            float t = at - static_cast<float>(i0);
            for (int ch = 0; ch < n; ++ch) {
                out[f * n + ch] =
                    static_cast<int16_t>(in[i0 * n + ch] * (1 - t) + in[i1 * n + ch] * t);
            }
        }
        // SDL_mixer plays straight from this buffer without copying it. Moving the vector into the
        // map keeps its address, so the chunk stays valid.
        copy.chunk =
            Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size()));
        if (!copy.chunk) return nullptr;
        return chunks_.emplace(std::make_pair(clip.get(), key), std::move(copy))
            .first->second.chunk;
    }
    const std::vector<uint8_t>& data = clip->data();
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: cannot decode '" + clip->name() + "': " + Mix_GetError());
        return nullptr;
    }
    Chunk entry;
    entry.clip = clip;
    entry.chunk = chunk;
    chunks_.emplace(std::make_pair(clip.get(), 100), std::move(entry));
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    // Channels double from 32 to 64 to 128, then no more are added. Each Channel has its own
    // allocation, so growing the vector moves none that the filter callback holds.
    if (channels_.size() >= kMaxChannels) return -1;
    int first = static_cast<int>(channels_.size());
    Mix_AllocateChannels(first * 2);
    for (int i = first; i < first * 2; ++i) channels_.push_back(std::make_unique<Channel>());
    return first;
}

void SdlAudioBackend::Apply(int channel, const VoiceParams& params) {
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(params.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channels_[channel]->coefficient.store(Coefficient(params.lowPassCutoff));
}

int SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params,
                           const VoiceInfo& info) {
    if (!clip) return -1;
    Mix_Chunk* chunk = ChunkFor(clip, params.pitch);
    if (!chunk) return -1;
    int channel = FreeChannel();
    if (channel < 0) return -1;
    Channel& state = *channels_[channel];
    state.outputChannels = outputChannels_;
    state.reset.store(true);
    Apply(channel, params);
    // A reused channel sheds its old filter so that two do not stack, and the new one goes in
    // before playback so the first buffer is filtered.
    Mix_UnregisterAllEffects(channel);
    if (format_ == AUDIO_S16SYS)
        Mix_RegisterEffect(channel, &SdlAudioBackend::Filter, nullptr, &state);
    if (Mix_PlayChannel(channel, chunk, params.loop ? -1 : 0) < 0) return -1;
    int handle = next_++;
    state.handle = handle;
    channelOf_[handle] = channel;
    return handle;
}

void SdlAudioBackend::Update(int handle, const VoiceParams& params) {
    auto it = channelOf_.find(handle);
    // If handle 5 ended by itself and handle 9 now has its channel, an update for 5 is dropped.
    if (it == channelOf_.end() || channels_[it->second]->handle != handle) return;
    Apply(it->second, params);
}

void SdlAudioBackend::Stop(int handle) {
    auto it = channelOf_.find(handle);
    if (it == channelOf_.end()) return;
    int channel = it->second;
    channelOf_.erase(it);
    // The channel may already carry a newer voice.
    if (channels_[channel]->handle != handle) return;
    channels_[channel]->handle = -1;
    Mix_HaltChannel(channel);
}
