#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If and IfNot test bools and triggers; Greater and Less floats and ints; Equals and NotEqual
// ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are consumed
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // seconds, or of the source state's length without a fixed duration
    bool hasFixedDuration = true;
    float offset = 0;                  // normalised start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorBehaviourDef {
    const TypeInfo* type = nullptr;
    std::shared_ptr<const ordered_json> fields;  // never null
    std::string path;                            // JSON path, for errors when the fields are read
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimatorBehaviourDef> behaviours;
    // Seconds of one pass at speed 1; a state without a clip counts one second.
    float length() const { return clip && clip->length() > 0 ? clip->length() : 1.0f; }
};

// A state machine in JSON, shared by every animator that uses it:
//   {"parameters": [{"name": "Aiming", "type": "Bool"}, {"name": "OnLose", "type": "Trigger"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Animations/Enemy/Idle", "loop": true,
//                "transitions": [{"to": "Scared", "conditions":
//                                   [{"parameter": "Aiming", "mode": "If"}], "duration": 0.1}]},
//               {"name": "Shoot", "clip": {...inline clip...}, "speed": 1.5,
//                "behaviours": [{"type": "SelectRandomAnimation", "paramName": "Index"}]}],
//    "anyStateTransitions": [{"to": "Lose", "conditions": [{"parameter": "OnLose", "mode":
//    "If"}]}]}
// A clip is a resource path or an inline clip. A state's loop defaults to its clip's.
class AnimatorController : public Object {
public:
    // Errors name the file and the JSON path; what is broken is left out.
    static std::shared_ptr<AnimatorController> FromJson(const ordered_json& json,
                                                        const std::string& file);
    // Resources::Load<AnimatorController>("Animations/Enemy") reads
    // Resources/Animations/Enemy.json; this also logs when it is missing.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    // The loader behind Resources: null, quietly, when there is no such file.
    static std::shared_ptr<AnimatorController> Read(const std::string& path);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }  // -1 without states
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::string& file() const { return file_; }

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateTransition> anyState_;
    int defaultState_ = -1;
    std::string file_;
};
