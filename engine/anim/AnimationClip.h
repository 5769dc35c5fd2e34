#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

// What a curve animates on its object.
enum class ClipProperty {
    Position,  // local position
    Rotation,  // local angle about z, degrees
    Scale,     // local scale
    Color,     // the "color" field of the object's first graphic
    Alpha,     // the alpha of that colour
    Active,    // the object's own active state
    Sprite,    // the "sprite" field of the object's first component that has one
    Field,     // any registered field, by component type and field name
};

// Keys of one property of one object. Numeric values (numbers, vectors, colours) are
// interpolated linearly between keys; the others (active state, sprites, strings, ints) hold each
// key's value until the next key.
struct ClipCurve {
    std::string path;  // from the animated object: "" for itself, "Arm/Hand" for a descendant
    ClipProperty property = ClipProperty::Position;
    std::string
        component;      // Field only: registered type name; empty takes the first with the field
    std::string field;  // Field only
    int dims = 0;       // numbers per key; 0 when the keys are not numeric
    std::vector<float> times;
    std::vector<float> values;       // dims per key
    std::vector<ordered_json> keys;  // each key's value as written
};

// A call of a method by name on the components of the animated object.
struct ClipEvent {
    float time = 0;
    std::string function;
    // Passed to a method that takes an argument of that type.
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// A clip of keyframed properties, from JSON:
//   {"length": 1, "loop": true,
//    "curves": [{"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": 0}, ...]},
//               {"component": "UI_Bar", "property": "fill", "keys": [...]}],
//    "events": [{"time": 0.5, "function": "OnShoot"}]}
// The length defaults to the last key's or event's time.
class AnimationClip : public Object {
public:
    // Out of line: the curves hold JSON values, which only the source knows in full.
    AnimationClip();
    ~AnimationClip() override;

    // Errors name the file and the JSON path; a broken curve is left out, the rest loads.
    static std::shared_ptr<AnimationClip> FromJson(const ordered_json& json,
                                                   const std::string& file);
    // Resources::Load<AnimationClip>("Animations/Hero/Idle") reads
    // Resources/Animations/Hero/Idle.json; this also logs when it is missing.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
    // The loader behind Resources: null, quietly, when there is no such file.
    static std::shared_ptr<AnimationClip> Read(const std::string& path);

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<ClipEvent>& events() const { return events_; }  // by time
    const std::string& file() const { return file_; }

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<ClipEvent> events_;
    std::string file_;
};
