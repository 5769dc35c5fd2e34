/*
 * Ties the curves of a clip to one object and its children and writes their sampled values there.
 * Bind resolves each curve once into a target that knows how to write; Apply then goes through the
 * targets, finds the key for the given time and writes to a transform, a graphic or a component
 * field. Targets point into the clip's own curves, so clip_ keeps the clip alive for them and
 * those curves must not move while bound. Each target also carries a key cursor and its last
 * stepped key from one call to the next.
 */
#include "engine/anim/ClipBindings.h"

#include <nlohmann/json.hpp>

namespace {

// Takes the first match in component order. A null type accepts a field of whatever type, and
// field is set only when a component is returned.
Component* FirstWithField(GameObject& go, const char* name, const std::type_index* type,
                          const FieldInfo*& field) {
    for (auto& c : go.components()) {
        if (c->IsDestroyed() || !c->typeInfo()) continue;
        const FieldInfo* f = c->typeInfo()->FindField(name);
        if (f && f->address && (!type || f->type == *type)) {
            field = f;
            return c.get();
        }
    }
    return nullptr;
}

}  // namespace

// Binding again drops the old targets with their cursors and last keys. A null clip leaves the
// bindings empty and unbound.
void ClipBindings::Bind(std::shared_ptr<AnimationClip> clip, GameObject& root) {
    clip_ = std::move(clip);
    targets_.clear();
    if (!clip_) return;
    for (const ClipCurve& curve : clip_->curves()) BindCurve(curve, root);
}

// An empty path means the root itself. Each failed lookup returns before the push at the end, so
// Apply meets no half-filled target.
void ClipBindings::BindCurve(const ClipCurve& curve, GameObject& root) {
    GameObject* go = &root;
    if (!curve.path.empty()) {
        Transform* t = root.transform()->Find(curve.path);
        if (!t) {
            Log::Warning(clip_->file() + ": no object '" + curve.path + "' under '" + root.name() +
                         "'; its curve is skipped.");
            return;
        }
        go = t->gameObject();
    }
    Target target;
    target.curve = &curve;
    target.object = go;
    // Fills target.field through the reference parameter and target.component on success, so both
    // come from the same component.
    auto needField = [&](const char* name, const std::type_index* type) {
        Component* c = FirstWithField(*go, name, type, target.field);
        if (!c) {
            Log::Warning(clip_->file() + ": '" + go->name() + "' has no component with a field '" +
                         name + "'; its curve is skipped.");
            return false;
        }
        target.component = c;
        return true;
    };
    switch (curve.property) {
        case ClipProperty::Position:
            target.write = Write::Position;
            break;
        case ClipProperty::Rotation:
            target.write = Write::Rotation;
            break;
        case ClipProperty::Scale:
            target.write = Write::Scale;
            break;
        case ClipProperty::Active:
            target.write = Write::Active;
            break;
        case ClipProperty::Color:
        case ClipProperty::Alpha:
            target.graphic = ColorTarget::Find(*go);
            if (!target.graphic.found()) {
                Log::Warning(clip_->file() + ": '" + go->name() +
                             "' has no graphic to colour; its curve is skipped.");
                return;
            }
            target.write =
                curve.property == ClipProperty::Color ? Write::GraphicColor : Write::GraphicAlpha;
            break;
        case ClipProperty::Sprite:
            // The type is left open because the value goes through the field's own reader and not
            // through a cast.
            if (!needField("sprite", nullptr)) return;
            target.write = Write::Stepped;
            break;
        case ClipProperty::Field: {
            const TypeInfo* type = TypeRegistry::Instance().FindByName(curve.component);
            Component* c = type ? go->GetComponent(*type) : nullptr;
            const FieldInfo* f =
                c && c->typeInfo() ? c->typeInfo()->FindField(curve.field) : nullptr;
            if (!f || !f->address) {
                Log::Warning(clip_->file() + ": '" + go->name() + "' has no " + curve.component +
                             "." + curve.field + "; its curve is skipped.");
                return;
            }
            target.component = c;
            target.field = f;
            // Numbers per key decide whether a field can be blended. A Color field with three or
            // four is written directly, while one with two falls through to Stepped and is read
            // from the key's JSON.
            int d = curve.dims;
            if (f->type == typeid(float) && d >= 1) {
                target.write = Write::Float;
            } else if (f->type == typeid(Vector2) && d >= 2) {
                target.write = Write::Vector2;
            } else if (f->type == typeid(Vector3) && d >= 2) {
                target.write = Write::Vector3;
            } else if (f->type == typeid(Color) && d >= 3) {
                target.write = Write::Color;
            } else {
                target.write = Write::Stepped;
            }
            break;
        }
    }
    targets_.push_back(std::move(target));
}

// No key has index -1, so the next Apply writes every stepped target even if its key has not
// changed.
void ClipBindings::ResetStepped() {
    for (Target& t : targets_) t.lastKey = -1;
}

// Gives the last key at or before time, or key 0 when time lies before them all. With keys at 0,
// 0.5 and 1, time 0.7 gives 1. Of several keys at the same time the last one wins.
int ClipBindings::KeyAt(Target& t, float time) {
    const auto& times = t.curve->times;
    size_t c = t.cursor;
    // Forward play continues from the previous key; when time has gone back, as after a loop, the
    // search starts again at 0.
    if (c >= times.size() || times[c] > time) c = 0;
    while (c + 1 < times.size() && times[c + 1] <= time) ++c;
    t.cursor = c;
    return static_cast<int>(c);
}

// Writes curve.dims numbers and leaves the rest of out as it was, which Apply uses for its
// defaults. Keys lie one after another in values, so with three numbers per key, key 2 starts at
// index 6.
void ClipBindings::Sample(Target& t, float time, float* out) {
    const ClipCurve& curve = *t.curve;
    int dims = curve.dims;
    size_t k = static_cast<size_t>(KeyAt(t, time));
    const float* a = &curve.values[k * dims];
    // Outside the keys the value is held: the first key's before it, the last key's after it.
    if (k + 1 >= curve.times.size() || time <= curve.times[k]) {
        for (int i = 0; i < dims; ++i) out[i] = a[i];
        return;
    }
    const float* b = &curve.values[(k + 1) * dims];
    float span = curve.times[k + 1] - curve.times[k];
    // Keys at 1 and 3 seconds with values 10 and 20 give f = 0.25 at 1.5 seconds, and so 12.5.
    float f = span > 0 ? (time - curve.times[k]) / span : 1;
    for (int i = 0; i < dims; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

// The component must be alive, which Apply checks first. fromObject turns the base pointer into
// the one that the field's address function expects.
void* ClipBindings::FieldAddress(const Target& t) const {
    Component* c = t.component.get();
    return t.field->address(c->typeInfo()->fromObject(c));
}

void ClipBindings::Apply(float time, float weight) {
    // From 2 toward 10 at weight 0.25 gives 4. The start is the property's present value, so
    // repeated calls at partial weight keep moving closer to the target.
    auto blend = [weight](float current, float target) {
        return weight >= 1 ? target : current + (target - current) * weight;
    };
    for (Target& t : targets_) {
        GameObject* go = t.object.get();
        // Objects and components can be destroyed after Bind. The component is tested only for
        // targets that write a field.
        if (!go || (t.field && !t.component)) continue;
        // The 1 is the default alpha: a colour curve with three numbers leaves v[3] alone and
        // blends toward opaque. Numeric keys must fit these four slots.
        float v[4] = {0, 0, 0, 1};
        Transform* tr = go->transform();
        switch (t.write) {
            case Write::Position:
            case Write::Scale: {
                Sample(t, time, v);
                Vector3 cur = t.write == Write::Position ? tr->localPosition() : tr->localScale();
                Vector3 next{blend(cur.x, v[0]), blend(cur.y, v[1]), blend(cur.z, v[2])};
                if (t.write == Write::Position) {
                    tr->SetLocalPosition(next);
                } else {
                    tr->SetLocalScale(next);
                }
                break;
            }
            case Write::Rotation:
                Sample(t, time, v);
                // A rotation curve drives z with its first number; the x and y angles are written
                // as zero.
                tr->SetLocalEulerAngles({0, 0, blend(tr->localEulerAngles().z, v[0])});
                break;
            case Write::Active: {
                const ordered_json& key = t.curve->keys[static_cast<size_t>(KeyAt(t, time))];
                // Weight plays no part here, and a key that is not a boolean counts as inactive.
                bool active = key.is_boolean() && key.get<bool>();
                if (go->activeSelf() != active) go->SetActive(active);
                break;
            }
            case Write::GraphicAlpha:
            case Write::GraphicColor: {
                if (!t.graphic.alive()) break;
                Sample(t, time, v);
                Color c = t.graphic.Get();
                if (t.write == Write::GraphicAlpha) {
                    c.a = blend(c.a, v[0]);
                } else {
                    c = {blend(c.r, v[0]), blend(c.g, v[1]), blend(c.b, v[2]), blend(c.a, v[3])};
                }
                t.graphic.Set(c);
                break;
            }
            case Write::Float: {
                Sample(t, time, v);
                auto* f = static_cast<float*>(FieldAddress(t));
                *f = blend(*f, v[0]);
                break;
            }
            case Write::Vector2: {
                Sample(t, time, v);
                auto* p = static_cast<Vector2*>(FieldAddress(t));
                *p = {blend(p->x, v[0]), blend(p->y, v[1])};
                break;
            }
            case Write::Vector3: {
                Sample(t, time, v);
                auto* p = static_cast<Vector3*>(FieldAddress(t));
                // With two numbers per key, z is given its present value as target, so the blend
                // leaves it unchanged.
                if (t.curve->dims < 3) v[2] = p->z;
                *p = {blend(p->x, v[0]), blend(p->y, v[1]), blend(p->z, v[2])};
                break;
            }
            case Write::Color: {
                Sample(t, time, v);
                auto* c = static_cast<Color*>(FieldAddress(t));
                *c = {blend(c->r, v[0]), blend(c->g, v[1]), blend(c->b, v[2]), blend(c->a, v[3])};
                break;
            }
            case Write::Stepped: {
                int k = KeyAt(t, time);
                // The reader runs once per key, not once per frame. A value that other code sets
                // in between stays until the key changes or ResetStepped is called.
                if (k == t.lastKey) break;
                t.lastKey = k;
                FieldReadContext ctx;
                ctx.file = clip_->file();
                ctx.path = t.curve->property == ClipProperty::Sprite ? "sprite" : t.curve->field;
                Component* c = t.component.get();
                t.field->read(c->typeInfo()->fromObject(c), t.curve->keys[static_cast<size_t>(k)],
                              ctx);
                break;
            }
        }
    }
}
