/*
 * Holds bodies that enter a trigger by distance joints, kept in one list for the hero and one for
 * everything else. Awake builds an attacher for each kind, and OnTriggerEnter2D picks one by
 * layer, records the joint and calls Splash. A throw, heard through CharacterThrower while the
 * glue is enabled, destroys the hero's joints and starts a short cooldown; the other joints stay.
 */
#include "content/props/Glue.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "level/hero/CharacterThrower.h"

void Glue::Awake() {
    // localBody must be settled first, as both attachers are built with its pointer.
    if (!localBody) localBody = GetComponent<Rigidbody2D>();
    playerJointsAttacher.emplace(MAX_JOINT_DISTANCE, DISTANCE_SCALE, localBody.get());
    connectedJointsAttacher.emplace(kConnectedJointDistance, DISTANCE_SCALE, localBody.get());
}

void Glue::OnEnable() {
    CharacterThrower::onCharacterThrowed->Add(this, &Glue::OnCharacterThrowed);
}

void Glue::OnDisable() {
    CharacterThrower::onCharacterThrowed->Remove(this, &Glue::OnCharacterThrowed);
}

void Glue::OnTriggerEnter2D(Collider2D* other) {
    // The cooldown covers every body, not just the hero: after a throw at 12.00 s, a contact at
    // 12.05 s is ignored and one at 12.20 s can stick.
    if (!other || Time::timeSinceLevelLoad() - lastThrowTime < COOLDOWN) return;
    GameObject* object = other->gameObject();
    auto* body = object->GetComponent<Rigidbody2D>();
    // The hero's layer must be in connectionLayer as well as playerLayer, or he is turned away
    // here.
    if (!body || !MotoroEngineExtensions::Contains(connectionLayer, object->layer())) return;
    if (MotoroEngineExtensions::Contains(playerLayer, object->layer())) {
        // A part destroyed with its joint no longer holds the hero.
        std::erase_if(playerJoints, [](const Ref<DistanceJoint2D>& j) { return !j; });
        // Counted after the cleanup above: of three joints with one destroyed, two remain and
        // another part can stick.
        if (static_cast<int>(playerJoints.size()) >= MAX_JOINTS || !playerJointsAttacher) return;
        DistanceJoint2D* joint = playerJointsAttacher->AttachBody(body, other);
        // No joint means nothing to record and no splash.
        if (!joint) return;
        playerJoints.emplace_back(joint);
    } else {
        if (!connectedJointsAttacher) return;
        DistanceJoint2D* joint = connectedJointsAttacher->AttachBody(body, other);
        if (!joint) return;
        connectedJoints.emplace_back(joint);
    }
    Splash(*body);
}

void Glue::Splash(Rigidbody2D& body) {
    if (particlesPrefab) {
        Vector2 at = body.position();
        GameObject* splash =
            Instantiate(particlesPrefab, Vector3{at.x, at.y, 0}, transform()->eulerAngles().z);
        if (splash) {
            auto* particles = splash->GetComponent<ParticleSystem>();
            // An effect without a particle system has no duration to wait for and is removed
            // without delay.
            Object::Destroy(splash, particles ? particles->main.duration : 0);
        }
    }
    if (glueSound) glueSound->Play();
}

void Glue::OnCharacterThrowed() {
    for (const Ref<DistanceJoint2D>& joint : playerJoints) {
        if (!joint) continue;
        // Let go at once: the throw's own steps in this frame must not drag the glue along.
        joint->SetEnabled(false);
        Object::Destroy(joint.get());
    }
    playerJoints.clear();
    lastThrowTime = Time::timeSinceLevelLoad();
}

void Glue::Reflect(TypeBuilder<Glue>& b) {
    b.Field("playerLayer", &Glue::playerLayer)
        .Field("connectionLayer", &Glue::connectionLayer)
        .Field("localBody", &Glue::localBody)
        .Field("particlesPrefab", &Glue::particlesPrefab)
        .Field("glueSound", &Glue::glueSound);
}
