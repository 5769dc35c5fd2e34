#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

// Moves a physics body along a guideway and tells its listeners after every move. So far only
// the event stands, for the fence posts that ride walkers; the path and the motion come later.
class GuidewayWalker : public MonoBehaviour {
public:
    Action<> WalkerMoved;

    static void Reflect(TypeBuilder<GuidewayWalker>& b);
};
