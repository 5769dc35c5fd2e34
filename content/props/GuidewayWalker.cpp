#include "content/props/GuidewayWalker.h"

#include "engine/data/Reflect.h"

void GuidewayWalker::Reflect(TypeBuilder<GuidewayWalker>&) {}
