/*
 * Passes what enters the shaft's trigger on to a SpearBehaviour, set through InitSpearBodyColision
 * or the reflected field; without a spear or a collider the contact is dropped.
 */
#include "content/projectiles/SpearBodyColision.h"

#include "content/projectiles/SpearBehaviour.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void SpearBodyColision::InitSpearBodyColision(SpearBehaviour* spear) {
    mySpearBehaviour = spear;
}

void SpearBodyColision::OnTriggerEnter2D(Collider2D* other) {
    if (mySpearBehaviour && other) mySpearBehaviour->OnShaftEnter(other);
}

void SpearBodyColision::Reflect(TypeBuilder<SpearBodyColision>& b) {
    b.Field("mySpearBehaviour", &SpearBodyColision::mySpearBehaviour);
}
