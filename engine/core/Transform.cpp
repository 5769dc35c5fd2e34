/*
 * Keeps a tree of 2D poses whose local position, angle and scale are the stored truth. Setters
 * change the local values and then call Invalidate(), which marks the whole subtree dirty;
 * localToWorldMatrix() rebuilds a dirty matrix when it is next read, going up through the parents.
 * World angle, z and scale are not cached but computed by walking the parent chain. Child lists
 * may hold null holes after removals, so code that needs true indices goes through children()
 * first.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

namespace {
// Shared by all transforms, so each Invalidate() gives a fresh value. Starting at 1 keeps it apart
// from the initial changeStamp_ of 0.
uint64_t nextStamp = 1;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

const std::vector<Transform*>& Transform::children() const {
    if (holes_ > 0) {
        // Closing the holes turns [A, null, C] into [A, C], so C's slot_ must drop from 2 to 1.
        std::erase(children_, nullptr);
        holes_ = 0;
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    }
    return children_;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return children()[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    // Called for its side effect: it closes the holes and renumbers slot_, which would otherwise
    // count removed siblings.
    parent_->children();
    return static_cast<int>(slot_);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    parent_->children();
    auto& s = parent_->children_;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(slot_));
    // Clamped after the erase, so the size counts only the other siblings. With three children,
    // SetAsLastSibling() passes 3, which becomes 2, the end of the list.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    for (size_t i = 0; i < s.size(); ++i) s[i]->slot_ = i;
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // Without a slash the count is npos, and head is the whole path.
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children()) {
        if (c->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed descent does not end the search: for "A/B", a second child named A is tried
        // when the first has no B.
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// Takes constant time when slot_ is right, leaving a hole to be closed later; otherwise it
// searches the list and renumbers. It does not touch the child's parent_, which SetParent() sets
// right after.
void Transform::RemoveChild(Transform* child) {
    if (child->slot_ < children_.size() && children_[child->slot_] == child) {
        children_[child->slot_] = nullptr;
        ++holes_;
    } else {
        std::erase(children_, child);
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]) children_[i]->slot_ = i;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf() is true for the transform itself, so this also refuses self-parenting. A cycle
    // would make the parent walks and Invalidate() run without end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Can't parent '" + gameObject()->name() + "' under its own descendant.");
        return;
    }
    // The world values depend on the parent chain, so they must be read before parent_ changes.
    Vector3 worldPos = position();
    float worldRot = worldAngle();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) {
        // The size includes holes, because slot_ is a position in the raw list until children()
        // compacts it.
        slot_ = parent_->children_.size();
        parent_->children_.push_back(this);
    }
    GameObject* go = gameObject();
    EngineCore& engine = EngineCore::Get();
    // The subtree follows its new parent's scene; an object moved to the root joins the active
    // scene.
    engine.SetSceneOfSubtree(
        *go, parent_ ? parent_->gameObject()->sceneHandle() : engine.ActiveScene().handle);
    if (worldPositionStays) {
        // A world angle of 90 under a parent at 30 gives a local angle of 60.
        localAngle_ = worldRot - (parent_ ? parent_->worldAngle() : 0.0f);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // Under a parent scale of 0 no local scale can restore the world scale, so the world value
        // is stored undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        Invalidate();
        SetPosition(worldPos);
    } else {
        Invalidate();
    }
    engine.OnActiveChanged(*go);
}

void Transform::DetachChildren() {
    // Iterates over a copy, because each SetParent() changes this transform's child list.
    auto detached = children();
    for (Transform* c : detached) c->SetParent(nullptr, true);
}

// Must follow every change to a local value or parent. It visits children that are already dirty
// too, since each needs a new stamp for changeStamp() readers to notice the move.
void Transform::Invalidate() {
    changeStamp_ = nextStamp++;
    worldDirty_ = true;
    for (Transform* c : children()) c->Invalidate();
}

const Matrix2D& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix2D local = Matrix2D::TRS({localPosition_.x, localPosition_.y}, localAngle_,
                                       {localScale_.x, localScale_.y});
        // The parent goes on the left, so a point passes through the local transform first and
        // then the parent's.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

float Transform::worldAngle() const {
    float a = localAngle_;
    for (const Transform* p = parent_; p; p = p->parent_) a += p->localAngle_;
    return a;
}

float Transform::worldZ() const {
    float z = localPosition_.z;
    for (const Transform* p = parent_; p; p = p->parent_)
        z = p->localPosition_.z + z * p->localScale_.z;
    return z;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Invalidate();
}

Vector3 Transform::position() const {
    const Matrix2D& m = localToWorldMatrix();
    return {m.tx, m.ty, worldZ()};
}

void Transform::SetPosition(Vector3 p) {
    if (parent_) {
        Vector2 local = parent_->localToWorldMatrix().Inverse().MultiplyPoint({p.x, p.y});
        float pz = parent_->worldZ();
        float sz = parent_->lossyScale().z;
        // Reverses worldZ(): for a world z of 11, parent z 5 and scale 3, the local z is 2. With a
        // scale of 0 the world z is stored as it is.
        localPosition_ = {local.x, local.y, sz != 0 ? (p.z - pz) / sz : p.z};
    } else {
        localPosition_ = p;
    }
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localAngle_ = e.z;
    Invalidate();
}

void Transform::SetEulerAngles(Vector3 e) {
    localAngle_ = e.z - (parent_ ? parent_->worldAngle() : 0.0f);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Invalidate();
}

// Multiplies scales axis by axis and ignores rotation, so with rotated, unevenly scaled parents it
// differs from the scaling in the full matrix.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

void Transform::SetPositionAndRotation(Vector3 p, float degrees) {
    localAngle_ = degrees - (parent_ ? parent_->worldAngle() : 0.0f);
    Invalidate();
    SetPosition(p);
}

void Transform::SetWorldPoseFromPhysics(Vector2 position, float degrees) {
    // The 2D pose has no z, so the current world z is kept. The parameter hides the method of the
    // same name, hence this->.
    SetPositionAndRotation({position.x, position.y, this->position().z}, degrees);
}

Vector2 Transform::right() const {
    // Built from the angle rather than the matrix, so scale and mirroring do not affect it. At 90
    // degrees right() is about (0, 1) and up() about (-1, 0).
    float r = worldAngle() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vector2 Transform::up() const {
    float r = worldAngle() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        // The local delta is rotated but not scaled: moving by 1 along x covers one world unit
        // even at scale 2. Its z is added unchanged.
        Vector2 d = TransformDirection({delta.x, delta.y});
        SetPosition(position() + Vector3{d.x, d.y, delta.z});
    }
}

void Transform::Rotate(float degrees) {
    localAngle_ += degrees;
    Invalidate();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector2 w = localToWorldMatrix().MultiplyPoint({p.x, p.y});
    return {w.x, w.y, worldZ() + p.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector2 l = localToWorldMatrix().Inverse().MultiplyPoint({p.x, p.y});
    return {l.x, l.y, p.z - worldZ()};
}

Vector2 Transform::TransformDirection(Vector2 d) const {
    float r = worldAngle() * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vector2 Transform::InverseTransformDirection(Vector2 d) const {
    // The negated angle gives the inverse rotation, undoing TransformDirection().
    float r = -worldAngle() * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vector2 Transform::TransformVector(Vector2 v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector2 Transform::InverseTransformVector(Vector2 v) const {
    return localToWorldMatrix().Inverse().MultiplyVector(v);
}
