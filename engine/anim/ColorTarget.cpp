/*
 * Gives one way to read and write an object's colour, whichever component holds it. Find makes the
 * choice once and fills at most one of the references; Get and Set then use the one that is
 * filled.
 */
#include "engine/anim/ColorTarget.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

ColorTarget ColorTarget::Find(GameObject& go) {
    ColorTarget t;
    if (auto* sprite = go.GetComponent<SpriteRenderer>()) {
        t.sprite_ = sprite;
        return t;
    }
    if (auto* graphic = go.GetComponent<Graphic>()) {
        t.graphic_ = graphic;
        return t;
    }
    for (auto& c : go.components()) {
        if (c->IsDestroyed() || !c->typeInfo()) continue;
        const FieldInfo* f = c->typeInfo()->FindField("color");
        // The exact type matters because Get and Set cast the field's address to Color.
        if (f && f->type == typeid(Color) && f->address) {
            t.other_ = c.get();
            t.field_ = f;
            return t;
        }
    }
    return t;
}

// A reference without a token counts as live, so the unused ones do not make the target look dead.
bool ColorTarget::alive() const {
    auto live = [](const auto& ref) { return !ref.token() || ref.token()->alive; };
    return live(sprite_) && live(graphic_) && live(other_);
}

Color ColorTarget::Get() const {
    if (SpriteRenderer* s = sprite_.get()) return s->color();
    if (Graphic* g = graphic_.get()) return g->color();
    if (Component* c = other_.get())
        return *static_cast<Color*>(field_->address(c->typeInfo()->fromObject(c)));
    return Color::white();
}

void ColorTarget::Set(Color color) const {
    if (SpriteRenderer* s = sprite_.get()) {
        s->SetColor(color);
    } else if (Graphic* g = graphic_.get()) {
        g->SetColor(color);
    } else if (Component* c = other_.get()) {
        *static_cast<Color*>(field_->address(c->typeInfo()->fromObject(c))) = color;
    }
}
