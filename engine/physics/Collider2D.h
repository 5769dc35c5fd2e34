#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsValues2D.h"

class b2Body;
class b2Fixture;
class b2Shape;
class PhysicsWorld2D;
class Rigidbody2D;

// Base of the 2D colliders. A collider joins the body on its own object, else the nearest
// body among its ancestors, else a static body of its own at its object. Its shapes are built
// in that body's space from the object's world pose and scale, so colliders on child objects
// and scaled or mirrored objects fit. Enabled and active: in the world; otherwise not.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.get(); }
    // The caller keeps the material alive; the collider falls back to the defaults once it is
    // destroyed.
    void SetSharedMaterial(PhysicsMaterial2D* material);
    // Shares ownership of the material, as colliders of content do with a loaded one.
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    // The material's values, or the defaults without one.
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const { return body_; }
    // World extent of the built shapes; an empty box at the object while not in the world.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    ColliderDistance2D Distance(const Collider2D* other) const;
    // In the world with at least one shape.
    bool HasShapes() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Collider2D>& b);

protected:
    // Receives a collider's shapes in its own local space (offset already applied by the
    // caller) and builds them in the body's space.
    class ShapeBuilder {
    public:
        void AddBox(Vector2 center, Vector2 size);
        void AddCircle(Vector2 center, float radius);
        // A convex outline of at most 8 points.
        void AddConvex(const std::vector<Vector2>& points);
        void AddEdge(Vector2 a, Vector2 b);
        void AddCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction);

    private:
        friend class Collider2D;
        ShapeBuilder(Collider2D& owner, const Matrix2D& toBody);
        bool AddPolygonInBodySpace(const Vector2* points, int count);
        void AddCircleInBodySpace(Vector2 center, float radius);
        void Create(const b2Shape& shape);
        Collider2D& owner_;
        Matrix2D m_;
        Vector2 ux_, uy_;  // the collider's axes in body space, unit length
        float sx_, sy_;    // and its scale along them
        bool tooSmall_ = false;
    };

    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Rebuilds the shapes after a setting changed; ongoing contacts carry on. The rebuild waits
    // for the next step or the next read of the shapes, so setters in a row build once.
    void Refresh();

private:
    friend class PhysicsWorld2D;
    friend class ContactTracker2D;
    friend class Rigidbody2D;
    friend class Physics2D;
    friend class Effector2D;
    friend class PhysicsDebugDraw2D;

    void Attach();
    void Detach();
    void Reattach();
    void BuildFixtures();
    void DestroyFixtures();
    Rigidbody2D* FindAttachBody() const;
    Matrix2D ToBodySpace() const;
    // Pre-step, when code moved the object: follow with the own static body, rebuild when
    // the pose relative to the body changed, re-attach when the hierarchy did.
    void SyncPose();
    Vector2 preStepVelocity() const;
    // Builds the shapes still waiting, so that what reads them sees the current settings.
    void Settle() const;
    b2Body* b2body() const { return b2body_; }

    bool isTrigger_ = false;
    Vector2 offset_;
    Ref<PhysicsMaterial2D> sharedMaterial_;
    std::shared_ptr<PhysicsMaterial2D> heldMaterial_;  // set when the collider shares ownership

    PhysicsWorld2D* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    b2Body* b2body_ = nullptr;     // the body the fixtures are on
    b2Body* ownStatic_ = nullptr;  // when no Rigidbody2D holds the collider
    std::vector<b2Fixture*> fixtures_;
    std::vector<uint32_t> pairs_;  // ContactTracker2D's pairs this collider is in
    Matrix2D builtToBody_;
    uint64_t syncedStamp_ = 0;
    int trackedIndex_ = -1;
    int triggerIndex_ = -1;
    int shapeIndex_ = -1;  // in the world's list of shapes waiting to be built
    bool attached_ = false;
    bool warnedSmall_ = false;
};
