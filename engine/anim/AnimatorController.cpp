/*
 * Builds an AnimatorController from JSON. FromJson reads parameters, then states, then
 * transitions, because a transition stores indexes into the first two and can name a state that
 * comes later in the file. An entry that fails a check is reported with its JSON path and skipped,
 * or kept as a placeholder where its index matters, so the caller still gets a usable object. Read
 * adds the file access and the name, and Load asks Resources for a controller by path.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {

using ParamType = AnimatorControllerParameterType;

bool ParamTypeOf(const std::string& name, ParamType& out) {
    // The comma assigns out and then returns true. Names must match exactly, and out is left alone
    // when none does.
    if (name == "Float") return out = ParamType::Float, true;
    if (name == "Int") return out = ParamType::Int, true;
    if (name == "Bool") return out = ParamType::Bool, true;
    if (name == "Trigger") return out = ParamType::Trigger, true;
    return false;
}

bool ModeOf(const std::string& name, AnimatorConditionMode& out) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    for (auto& [n, m] : kModes) {
        if (name == n) return out = m, true;
    }
    return false;
}

// Tells which comparisons suit a parameter type. Equals and NotEqual are for Int alone, because
// Animator tests them against the parameter's integer value, which SetFloat does not write.
bool ModeFits(AnimatorConditionMode mode, ParamType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == ParamType::Bool || type == ParamType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == ParamType::Float || type == ParamType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == ParamType::Int;
    }
    return false;
}

float NumberOr(const ordered_json& j, const char* key, float fallback) {
    auto it = j.find(key);
    // A value of another type counts as absent: the fallback is used and no error is logged.
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

bool BoolOr(const ordered_json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

// Returns an index into states_, or -1. With duplicate names the first state wins, so a later one
// cannot be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const ordered_json& json,
                                                                 const std::string& file) {
    // Has to come before the states, whose clips may be named by path and loaded through
    // Resources.
    RegisterAnimLoaders();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    c.file_ = file;
    FieldReadContext ctx;
    ctx.file = file;
    if (!json.is_object()) {
        ctx.Error("an animator controller must be a JSON object");
        // Returns an empty controller, not null; Animator::Advance stops when there are no states.
        return controller;
    }

    if (auto it = json.find("parameters"); it != json.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const ordered_json& p = (*it)[i];
            ctx.path = "/parameters/" + std::to_string(i);
            AnimatorControllerParameter param;
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
                !ParamTypeOf(p.value("type", std::string()), param.type)) {
                ctx.Error(
                    "a parameter needs a \"name\" and a \"type\" (Float, Int, Bool or Trigger)");
                // Skipping moves later parameters down by one, which does no harm, since
                // conditions look up their index by name afterwards.
                continue;
            }
            param.name = p["name"];
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultBool = *d;
                // A number fills both defaults, and the parameter's type decides which one
                // matters: 2.7 gives 2.7 as a float and 2 as an int.
                if (d->is_number()) param.defaultFloat = *d, param.defaultInt = d->get<int>();
            }
            c.parameters_.push_back(std::move(param));
        }
    }

    // States first, so that transitions can name any of them.
    const ordered_json* states = nullptr;
    if (auto it = json.find("states"); it != json.end() && it->is_array()) states = &*it;
    if (states) {
        for (size_t i = 0; i < states->size(); ++i) {
            const ordered_json& s = (*states)[i];
            ctx.path = "/states/" + std::to_string(i);
            AnimatorState state;
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                ctx.Error("a state needs a \"name\"");
                state.name = "#" + std::to_string(i);  // keeps the indexes of the others
            } else {
                state.name = s["name"];
            }
            // On a value that is not an object, find returns end(), so a malformed state passes
            // through the rest with default values.
            if (auto clip = s.find("clip"); clip != s.end()) {
                if (clip->is_string()) {
                    // The path is extended while the clip loads, so that errors point at it, and
                    // then put back for the checks that follow.
                    ctx.path += "/clip";
                    state.clip = Resources::LoadReferenced<AnimationClip>(*clip, ctx);
                    ctx.path = "/states/" + std::to_string(i);
                } else if (clip->is_object()) {
                    state.clip = AnimationClip::FromJson(*clip, file + " at " + ctx.path + "/clip");
                    state.clip->SetName(state.name);
                } else {
                    ctx.Error("a clip is a resource path or an object");
                }
            }
            state.speed = NumberOr(s, "speed", 1);
            // The state's own setting wins over the clip's; with neither, the state does not loop.
            state.loop = BoolOr(s, "loop", state.clip && state.clip->loop());
            if (auto b = s.find("behaviours"); b != s.end() && b->is_array()) {
                for (size_t k = 0; k < b->size(); ++k) {
                    const ordered_json& def = (*b)[k];
                    std::string path = ctx.path + "/behaviours/" + std::to_string(k);
                    std::string typeName = def.is_object() ? def.value("type", std::string()) : "";
                    const TypeInfo* type = TypeRegistry::Instance().FindByName(typeName);
                    // Animator::Bind calls createObject without checking it, so a type that has
                    // none is dropped here. Whether the object really is a state behaviour is
                    // found out only in Bind.
                    if (!type || !type->createObject) {
                        ctx.path = path;
                        ctx.Error("unknown state behaviour type \"" + typeName + "\"");
                        ctx.path = "/states/" + std::to_string(i);
                        continue;
                    }
                    // The definition is copied to shared storage because each animator reads it
                    // again when it binds, when the parsed document may be gone.
                    state.behaviours.push_back(
                        {type, std::make_shared<const ordered_json>(def), path});
                }
            }
            // Every element of the JSON list adds exactly one state, even a faulty one, because
            // the transition pass below uses the same index for both lists.
            c.states_.push_back(std::move(state));
        }
    }

    // Shared by the states' own lists and the any-state list; base is the JSON path of the list,
    // used in error messages. A transition is added to out only if all of it is valid.
    auto readTransitions = [&](const ordered_json& list, const std::string& base,
                               std::vector<AnimatorStateTransition>& out) {
        for (size_t i = 0; i < list.size(); ++i) {
            const ordered_json& t = list[i];
            ctx.path = base + "/" + std::to_string(i);
            AnimatorStateTransition tr;
            std::string to = t.is_object() ? t.value("to", std::string()) : "";
            tr.destination = c.FindState(to);
            if (tr.destination < 0) {
                ctx.Error("a transition goes \"to\" an unknown state \"" + to + "\"");
                continue;
            }
            tr.hasExitTime = BoolOr(t, "hasExitTime", false);
            // The default of 1 is the end of the first pass.
            tr.exitTime = NumberOr(t, "exitTime", 1);
            // A negative duration becomes 0, which the animator treats as an immediate switch.
            tr.duration = std::max(0.0f, NumberOr(t, "duration", 0));
            tr.hasFixedDuration = BoolOr(t, "hasFixedDuration", true);
            tr.offset = NumberOr(t, "offset", 0);
            tr.canTransitionToSelf = BoolOr(t, "canTransitionToSelf", false);
            bool ok = true;
            if (auto conds = t.find("conditions"); conds != t.end() && conds->is_array()) {
                // Stops at the first bad condition, since the whole transition is then dropped.
                // Leaving out just that condition would let the transition fire more easily than
                // the file says.
                for (size_t k = 0; k < conds->size() && ok; ++k) {
                    const ordered_json& cj = (*conds)[k];
                    AnimatorCondition cond;
                    std::string param = cj.is_object() ? cj.value("parameter", std::string()) : "";
                    cond.parameter = c.FindParameter(param);
                    // A condition without a mode means If, so naming a Bool or Trigger is enough.
                    bool known = ModeOf(cj.is_object() ? cj.value("mode", std::string("If")) : "",
                                        cond.mode);
                    cond.threshold = cj.is_object() ? NumberOr(cj, "threshold", 0) : 0;
                    ctx.path = base + "/" + std::to_string(i) + "/conditions/" + std::to_string(k);
                    // Checked first because ModeFits below needs a valid index into parameters_.
                    if (cond.parameter < 0) {
                        ctx.Error("unknown parameter \"" + param + "\"");
                        ok = false;
                    } else if (!known || !ModeFits(cond.mode, c.parameters_[cond.parameter].type)) {
                        ctx.Error("the mode does not fit the parameter \"" + param + "\"");
                        ok = false;
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // With neither, nothing would hold the transition back and it would be taken as soon
            // as it was examined.
            if (ok && tr.conditions.empty() && !tr.hasExitTime) {
                ctx.path = base + "/" + std::to_string(i);
                ctx.Error("a transition needs conditions or an exit time");
                ok = false;
            }
            if (ok) out.push_back(std::move(tr));
        }
    };
    if (states) {
        for (size_t i = 0; i < states->size(); ++i) {
            const ordered_json& s = (*states)[i];
            // A malformed state still holds its place in states_ but has no transitions to read.
            if (!s.is_object()) continue;
            if (auto t = s.find("transitions"); t != s.end() && t->is_array()) {
                readTransitions(*t, "/states/" + std::to_string(i) + "/transitions",
                                c.states_[i].transitions);
            }
        }
    }
    if (auto it = json.find("anyStateTransitions"); it != json.end() && it->is_array())
        readTransitions(*it, "/anyStateTransitions", c.anyState_);

    // The first state is the default unless the file names a known one; an unknown name is
    // reported and the first is kept. -1 occurs only with no states, where Animator stops before
    // using it.
    c.defaultState_ = c.states_.empty() ? -1 : 0;
    if (auto it = json.find("defaultState"); it != json.end()) {
        int found = it->is_string() ? c.FindState(it->get<std::string>()) : -1;
        if (found < 0) {
            ctx.path = "/defaultState";
            ctx.Error("unknown default state");
        } else {
            c.defaultState_ = found;
        }
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Read(const std::string& path) {
    ordered_json json;
    std::string label;
    // Null is returned only when the file cannot be read; faults in its contents are reported
    // against label and still give a controller.
    if (!json_asset::Read(path, json, label)) return nullptr;
    auto controller = FromJson(json, label);
    controller->SetName(json_asset::Stem(path));
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    // Registered before Resources is asked, so that it knows how to load this type even if no
    // other animation asset was used yet.
    RegisterAnimLoaders();
    auto controller = Resources::Load<AnimatorController>(path);
    if (!controller) {
        Log::Error("Animator controller '" + path + "' not found (Resources/" + path + ".json).");
    }
    return controller;
}
