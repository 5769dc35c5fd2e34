#pragma once
#include "engine/core/Core.h"

class SpriteRenderer;
class Graphic;

// The colour of an object's graphic, as tweens and clips change it: its sprite renderer, else its
// UI graphic (image, text), else its first component with a Color field named "color".
class ColorTarget {
public:
    static ColorTarget Find(GameObject& go);

    bool found() const { return sprite_ || graphic_ || (field_ && other_); }
    // False once the component is gone.
    bool alive() const;
    Color Get() const;
    void Set(Color c) const;

private:
    Ref<SpriteRenderer> sprite_;
    Ref<Graphic> graphic_;
    Ref<Component> other_;
    const FieldInfo* field_ = nullptr;
};
