/*
 * Hands each collider entering its trigger to the Lever found by GetComponentInParent, or ignores
 * it without one.
 */
#include "content/props/LeverHandleTrigger.h"

#include "content/props/Lever.h"
#include "engine/data/Reflect.h"

void LeverHandleTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (Lever* lever = GetComponentInParent<Lever>()) lever->OnLeverTriggerEnter(other);
}

void LeverHandleTrigger::Reflect(TypeBuilder<LeverHandleTrigger>&) {}
