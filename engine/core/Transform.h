#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

// Position, rotation about z (degrees) and scale of a scene object, relative to its parent.
// World values follow the usual rule: rotations add up, positions go through the parents'
// full matrices (negative scales mirror).
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size() - holes_); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 localEulerAngles() const { return {0, 0, localAngle_}; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 eulerAngles() const { return {0, 0, worldAngle()}; }
    void SetEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, float degrees);

    Vector2 right() const;  // world x axis of the object, unit length
    Vector2 up() const;     // world y axis of the object, unit length
    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(float degrees);

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector2 TransformDirection(Vector2 d) const;  // rotation only
    Vector2 InverseTransformDirection(Vector2 d) const;
    Vector2 TransformVector(Vector2 v) const;  // rotation and scale
    Vector2 InverseTransformVector(Vector2 v) const;
    const Matrix2D& localToWorldMatrix() const;
    Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Bumped whenever code moves this transform or one of its parents; physics uses it to see
    // bodies moved by hand.
    uint64_t changeStamp() const { return changeStamp_; }
    // How physics writes a body's pose back; it still bumps the children.
    void SetWorldPoseFromPhysics(Vector2 position, float degrees);

private:
    friend class EngineCore;
    friend class GameObject;
    float worldAngle() const;
    float worldZ() const;
    void Invalidate();
    void RemoveChild(Transform* child);
    // The children in order, without the holes left by removals.
    const std::vector<Transform*>& children() const;

    Transform* parent_ = nullptr;
    // A removed child leaves a hole, closed on the next read, so that many removals from one
    // parent cost linear time; slot_ is where this one sits in its parent's list.
    mutable std::vector<Transform*> children_;
    mutable size_t holes_ = 0;
    mutable size_t slot_ = 0;
    Vector3 localPosition_{};
    float localAngle_ = 0;
    Vector3 localScale_{1, 1, 1};
    mutable Matrix2D world_{};
    mutable bool worldDirty_ = true;
    uint64_t changeStamp_ = 0;
};

#include "engine/core/GameObject.inl"
