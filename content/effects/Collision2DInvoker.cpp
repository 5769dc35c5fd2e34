/*
 * Forwards three contact callbacks, each to its own content event, passing the collision on as it
 * came. Nothing is filtered or remembered here, so the actions behind the events must decide for
 * themselves which contacts matter.
 */
#include "content/effects/Collision2DInvoker.h"

#include "engine/data/Reflect.h"

void Collision2DInvoker::OnCollisionEnter2D(const Collision2D& collision) {
    OnEnterActions.Invoke(collision);
}

void Collision2DInvoker::OnCollisionExit2D(const Collision2D& collision) {
    OnExitActions.Invoke(collision);
}

void Collision2DInvoker::OnCollisionStay2D(const Collision2D& collision) {
    OnStayActions.Invoke(collision);
}

void Collision2DInvoker::Reflect(TypeBuilder<Collision2DInvoker>& b) {
    b.Field("OnEnterActions", &Collision2DInvoker::OnEnterActions)
        .Field("OnExitActions", &Collision2DInvoker::OnExitActions)
        .Field("OnStayActions", &Collision2DInvoker::OnStayActions);
}
