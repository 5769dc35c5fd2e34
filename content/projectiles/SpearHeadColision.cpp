/*
 * Passes what enters the head's trigger on to a SpearBehaviour, along with this object's own
 * transform; the contact is dropped while no spear is set or the collider is null.
 */
#include "content/projectiles/SpearHeadColision.h"

#include "content/projectiles/SpearBehaviour.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void SpearHeadColision::InitSpearHeadColision(SpearBehaviour* spear) {
    mySpearBehaviour = spear;
}

void SpearHeadColision::OnTriggerEnter2D(Collider2D* other) {
    if (mySpearBehaviour && other) mySpearBehaviour->OnHeadEnter(other, transform());
}

void SpearHeadColision::Reflect(TypeBuilder<SpearHeadColision>& b) {
    b.Field("mySpearBehaviour", &SpearHeadColision::mySpearBehaviour);
}
