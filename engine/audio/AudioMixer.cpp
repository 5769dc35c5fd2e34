/*
 * Builds a mixer from JSON and answers how loud and how muffled a group is at this moment. Groups
 * form a tree with the master at index 0, and a group's index_ selects its slot in own_, from_,
 * to_ and every snapshot's values, so these must keep the same length and order. Transitions need
 * no update per frame: Current blends from_ and to_ by the clock whenever it is asked. An exposed
 * parameter that has been set overrides the blended volume, and Gain and EffectiveLowPass combine
 * a group with its ancestors.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioTypes.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Resources.h"

namespace {

// Without a current engine the time stands at 0, so a timed transition begun then stays at its
// start.
double Now() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->timeState().unscaledTime : 0;
}

// A missing key quietly gives the fallback, while a value of the wrong type is reported too.
// Callers set ctx.path first so that the report names the right place.
float NumberOr(const ordered_json& j, const char* key, float fallback, FieldReadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
        ctx.Error(std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return it->get<float>();
}

}  // namespace

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (mixer_) mixer_->TransitionToSnapshot(*this, seconds);
}

// 0 dB gives 1 and -20 dB gives 0.1. At or below kSilentDb the result is exactly 0 rather than a
// tiny gain.
float AudioMixer::DbToGain(float db) {
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20);
}

// Mistakes are reported through ctx and the entry concerned is skipped or given defaults, so the
// result is never null. JSON that isn't an object still yields a mixer with a master group.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const ordered_json& json,
                                                 const std::string& file) {
    auto mixer = std::make_shared<AudioMixer>();
    AudioMixer& m = *mixer;
    // SharedGroup needs this to hand out pointers that share ownership of the mixer.
    m.self_ = mixer;
    FieldReadContext ctx;
    ctx.file = file;
    if (!json.is_object()) ctx.Error("an audio mixer must be a JSON object");

    // The index is taken before the push, and groups_ and own_ grow together; that keeps index_
    // valid for both.
    auto addGroup = [&](std::string name, AudioMixerGroup* parent, Values values) {
        auto g = std::make_unique<AudioMixerGroup>();
        g->SetName(std::move(name));
        g->mixer_ = &m;
        g->parent_ = parent;
        g->index_ = static_cast<int>(m.groups_.size());
        m.groups_.push_back(std::move(g));
        m.own_.push_back(values);
    };
    const ordered_json* groups = nullptr;
    if (json.is_object()) {
        if (auto it = json.find("groups"); it != json.end() && it->is_array()) groups = &*it;
    }
    // The master comes first: the first group without a parent, or a made one.
    bool haveMaster = false;
    if (groups) {
        for (size_t i = 0; i < groups->size() && !haveMaster; ++i) {
            const ordered_json& g = (*groups)[i];
            if (g.is_object() && g.contains("name") && g["name"].is_string() &&
                !g.contains("parent")) {
                ctx.path = "/groups/" + std::to_string(i);
                addGroup(g["name"], nullptr,
                         {NumberOr(g, "volume", 0, ctx),
                          NumberOr(g, "lowPassCutoff", kOpenCutoff, ctx)});
                haveMaster = true;
            }
        }
    }
    if (!haveMaster) addGroup("Master", nullptr, {});
    if (groups) {
        // Parents may be listed after their children.
        std::vector<bool> placed(groups->size(), false);
        // Each pass places the groups whose parent is already known, until a pass places none.
        // With C under B listed before B under the master, the first pass places B and the second
        // C. Groups that are each other's ancestors never find a parent and are reported after the
        // loop.
        for (bool progress = true; progress;) {
            progress = false;
            for (size_t i = 0; i < groups->size(); ++i) {
                const ordered_json& g = (*groups)[i];
                if (placed[i] || !g.is_object() || !g.contains("name") || !g["name"].is_string())
                    continue;
                std::string name = g["name"];
                if (!g.contains("parent")) {
                    placed[i] = true;
                    // The master chosen above comes by here again and is recognised by its name.
                    // Marking it placed keeps it out of the final report, and it doesn't count as
                    // progress because no new group was added.
                    if (name != m.masterGroup()->name()) {
                        ctx.path = "/groups/" + std::to_string(i);
                        ctx.Error("only one group may go without a parent");
                    }
                    continue;
                }
                AudioMixerGroup* parent =
                    g["parent"].is_string() ? m.FindGroup(g["parent"].get<std::string>()) : nullptr;
                if (!parent) continue;
                ctx.path = "/groups/" + std::to_string(i);
                // Names must be unique because lookups go by name. The first group keeps the name,
                // and the duplicate is marked placed so that it isn't reported a second time.
                if (m.FindGroup(name)) {
                    ctx.Error("a second group named \"" + name + "\"");
                } else {
                    addGroup(name, parent,
                             {NumberOr(g, "volume", 0, ctx),
                              NumberOr(g, "lowPassCutoff", kOpenCutoff, ctx)});
                }
                placed[i] = true;
                progress = true;
            }
        }
        for (size_t i = 0; i < groups->size(); ++i) {
            if (placed[i]) continue;
            ctx.path = "/groups/" + std::to_string(i);
            ctx.Error("a group needs a \"name\" and a known \"parent\"");
        }
    }

    if (json.is_object()) {
        if (auto it = json.find("exposedParameters"); it != json.end() && it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i) {
                const ordered_json& p = (*it)[i];
                ctx.path = "/exposedParameters/" + std::to_string(i);
                AudioMixerGroup* g = p.is_object() && p.contains("group") && p["group"].is_string()
                                         ? m.FindGroup(p["group"].get<std::string>())
                                         : nullptr;
                if (!g || !p.contains("name") || !p["name"].is_string()) {
                    ctx.Error("a parameter needs a \"name\" and a known \"group\"");
                    continue;
                }
                // The parameter starts without a value, so the group follows the snapshots until
                // SetFloat is called.
                m.exposed_.push_back({p["name"], g->index_, std::nullopt});
            }
        }
        if (auto it = json.find("snapshots"); it != json.end() && it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i) {
                const ordered_json& s = (*it)[i];
                ctx.path = "/snapshots/" + std::to_string(i);
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                    ctx.Error("a snapshot needs a \"name\"");
                    continue;
                }
                // A snapshot starts from the groups' own values and changes only what it lists. If
                // a group has volume -6 and the snapshot gives just its lowPassCutoff, the volume
                // stays -6.
                std::vector<Values> values = m.own_;
                if (auto gs = s.find("groups"); gs != s.end() && gs->is_object()) {
                    for (auto& [name, v] : gs->items()) {
                        AudioMixerGroup* g = m.FindGroup(name);
                        ctx.path = "/snapshots/" + std::to_string(i) + "/groups/" + name;
                        if (!g || !v.is_object()) {
                            ctx.Error("unknown group");
                            continue;
                        }
                        Values& gv = values[g->index_];
                        gv.volume = NumberOr(v, "volume", gv.volume, ctx);
                        gv.lowPassCutoff = NumberOr(v, "lowPassCutoff", gv.lowPassCutoff, ctx);
                    }
                }
                auto snap = std::make_unique<AudioMixerSnapshot>();
                snap->SetName(s["name"].get<std::string>());
                snap->mixer_ = &m;
                // snapshots_ and snapshotValues_ are filled in pairs, so one index serves both.
                snap->index_ = static_cast<int>(m.snapshots_.size());
                m.snapshots_.push_back(std::move(snap));
                m.snapshotValues_.push_back(std::move(values));
            }
        }
    }
    // With both ends equal, Current returns the same values whatever the progress.
    m.from_ = m.to_ = m.own_;
    if (json.is_object() && json.contains("startSnapshot")) {
        const ordered_json& start = json["startSnapshot"];
        AudioMixerSnapshot* s =
            start.is_string() ? m.FindSnapshot(start.get<std::string>()) : nullptr;
        if (s) {
            // The start snapshot applies at once, with no transition from the groups' own values.
            m.from_ = m.to_ = m.snapshotValues_[s->index_];
        } else {
            ctx.path = "/startSnapshot";
            ctx.Error("unknown snapshot");
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Read(const std::string& path) {
    std::string label = "Resources/" + path + ".json";
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ordered_json json;
    if (!JsonReader::Read(text.view(), json)) {
        Log::Error(label + ": not valid JSON.");
        return nullptr;
    }
    auto mixer = FromJson(json, label);
    // The name comes from the last part of the path. No null test is needed, as FromJson always
    // returns a mixer.
    mixer->SetName(path.substr(path.find_last_of('/') + 1));
    return mixer;
}

// The last slash separates mixer from group: "Audio/Main/Music" is the group "Music" in the mixer
// "Audio/Main". A path without a slash can't name a group and gives null.
std::shared_ptr<AudioMixerGroup> AudioMixer::ReadGroup(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return nullptr;
    auto mixer = Resources::Load<AudioMixer>(path.substr(0, slash));
    return mixer ? mixer->SharedGroup(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    RegisterAudioLoaders();
    auto mixer = Resources::Load<AudioMixer>(path);
    if (!mixer) Log::Error("Audio mixer '" + path + "' not found (Resources/" + path + ".json).");
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::LoadGroup(const std::string& path) {
    RegisterAudioLoaders();
    auto group = Resources::Load<AudioMixerGroup>(path);
    if (!group)
        Log::Error("Audio mixer group '" + path + "' not found (a mixer's path, '/', a group).");
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::SharedGroup(std::string_view name) {
    AudioMixerGroup* g = FindGroup(name);
    auto self = self_.lock();
    if (!g || !self) return nullptr;
    // This pointer refers to the group but shares ownership of the mixer. Holding a group
    // therefore keeps the whole mixer alive, including the parents that its raw pointers lead to.
    return std::shared_ptr<AudioMixerGroup>(self, g);
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// The value is in decibels and is stored as given. It holds through later snapshot transitions
// until ClearFloat removes it.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (Exposed& e : exposed_) {
        if (e.name == name) {
            e.value = value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const Exposed& e : exposed_) {
        if (e.name == name) {
            // With no value set, the caller gets the group's blended volume at this moment, which
            // may be partway through a transition.
            value = e.value ? *e.value : Current(e.group).volume;
            return true;
        }
    }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    for (Exposed& e : exposed_) {
        if (e.name == name) {
            // The group goes back to the blended volume at once, without a fade from the value
            // that was set.
            e.value.reset();
            return true;
        }
    }
    return false;
}

float AudioMixer::Progress() const {
    // Covers the mixer before any transition and a transition of zero length, and keeps the
    // division below from dividing by zero.
    if (transitionLength_ <= 0) return 1;
    // A two-second transition begun at 10 is at 0.25 when the time is 10.5, and stays at 1 from 12
    // on.
    return static_cast<float>(std::clamp((Now() - transitionStart_) / transitionLength_, 0.0, 1.0));
}

// Volumes are blended in decibels, not in gain: a quarter of the way from 0 to -20 is -5 dB.
// Cutoffs are blended linearly in Hz.
AudioMixer::Values AudioMixer::Current(int group) const {
    float p = Progress();
    const Values& a = from_[group];
    const Values& b = to_[group];
    return {a.volume + (b.volume - a.volume) * p,
            a.lowPassCutoff + (b.lowPassCutoff - a.lowPassCutoff) * p};
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    // Another mixer's snapshot has an index that means nothing in this mixer's snapshotValues_, so
    // it is ignored.
    if (snapshot.mixer_ != this) return;
    std::vector<Values> now(groups_.size());
    // Every group's present value is captured before from_, to_ or the timing changes, since
    // Current depends on all of them. A transition that interrupts another thus starts from what
    // is heard now instead of jumping.
    for (size_t g = 0; g < groups_.size(); ++g) now[g] = Current(static_cast<int>(g));
    from_ = std::move(now);
    to_ = snapshotValues_[snapshot.index_];
    transitionStart_ = Now();
    // A negative time becomes 0, which Progress treats as already finished.
    transitionLength_ = std::max(0.0f, seconds);
}

float AudioMixer::VolumeDb(const AudioMixerGroup& group) const {
    for (const Exposed& e : exposed_) {
        // When several parameters expose the same group, the first one in the list that has a
        // value decides.
        if (e.group == group.index_ && e.value) return *e.value;
    }
    return Current(group.index_).volume;
}

float AudioMixer::LowPassCutoff(const AudioMixerGroup& group) const {
    return Current(group.index_).lowPassCutoff;
}

float AudioMixer::Gain(const AudioMixerGroup& group) const {
    float gain = 1;
    // Gains multiply up to the master: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01. One
    // silent ancestor makes the result 0.
    for (const AudioMixerGroup* g = &group; g; g = g->parent_) gain *= DbToGain(VolumeDb(*g));
    return gain;
}

float AudioMixer::EffectiveLowPass(const AudioMixerGroup& group) const {
    float cutoff = 0;
    for (const AudioMixerGroup* g = &group; g; g = g->parent_) {
        float c = LowPassCutoff(*g);
        // The lowest cutoff on the way to the master wins, so 5000 under a parent at 800 gives
        // 800. Groups at kOpenCutoff or above don't filter. The floor of 10 keeps a very low
        // setting from becoming 0, which means no filter.
        if (c < kOpenCutoff && (cutoff == 0 || c < cutoff)) cutoff = std::max(c, 10.0f);
    }
    return cutoff;
}
