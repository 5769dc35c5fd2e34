#pragma once
#include <memory>

#include "engine/core/Core.h"

class Collider2D;
class SpriteShape;
class SpriteShapeController;

// A block that content events make appear and vanish: its look and its collider follow.
class AppearingPhysicalObject : public MonoBehaviour {
public:
    std::shared_ptr<SpriteShape> appearedSpriteMaterial;
    std::shared_ptr<SpriteShape> disappeardSpriteMaterial;
    bool startAppeared = false;
    bool appeared = false;
    Ref<SpriteShapeController> spriteController;
    Ref<Collider2D> collider;

    void Awake() override;
    void Start() override;
    void ToggleAppear() { SetAppear(!appeared); }
    void SetAppear(bool appear);

    static void Reflect(TypeBuilder<AppearingPhysicalObject>& b);
};
