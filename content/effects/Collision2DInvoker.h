/*
 * Declares a component that pairs each contact callback, for enter, exit and stay, with a content
 * event of its own. The three events are independent, and Reflect exposes them as fields.
 */
#pragma once
#include "content/effects/Collision2DEvent.h"
#include "engine/core/Core.h"

// Passes its object's contacts on to content events.
class Collision2DInvoker : public MonoBehaviour {
public:
    Collision2DEvent OnEnterActions;
    Collision2DEvent OnExitActions;
    Collision2DEvent OnStayActions;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<Collision2DInvoker>& b);
};
