/*
 * Holds a joint's two anchors and works out where they lie in the world. Each setter stores its
 * value and then calls Rebuild, because a Box2D joint takes its anchors from the definition it is
 * made with.
 */
#include "engine/physics/AnchoredJoint2D.h"

#include "engine/data/Reflect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void AnchoredJoint2D::Reflect(TypeBuilder<AnchoredJoint2D>& b) {
    b.Base<Joint2D>()
        .Field("anchor", &AnchoredJoint2D::anchor_)
        .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
}

void AnchoredJoint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void AnchoredJoint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    Rebuild();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Rebuild();
}

void AnchoredJoint2D::ResolveAnchors(Vector2& own, Vector2& connected) {
    own = transform()->TransformPoint(anchor_);
    Rigidbody2D* other = connectedBody();
    // A body about to be destroyed counts as none, so the connected anchor is then a world
    // position.
    if (other && other->IsDestroyRequested()) other = nullptr;
    if (autoConfigureConnectedAnchor_) {
        // Stored in the other body's local space, the point maps back to the same place below, so
        // both anchors coincide. This replaces a value given to SetConnectedAnchor.
        connectedAnchor_ = other ? Vector2(other->transform()->InverseTransformPoint(own)) : own;
    }
    connected =
        other ? Vector2(other->transform()->TransformPoint(connectedAnchor_)) : connectedAnchor_;
}
