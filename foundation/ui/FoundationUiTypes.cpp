/*
 * Registers the back-button components and the loading curtain under their class names.
 * IBackAction has no entry, being an abstract interface that can't be created by itself.
 */
#include "foundation/ui/FoundationUiTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/ui/BackActionCaller.h"
#include "foundation/ui/BackActionListener.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/LoadingCanvasController.h"

void RegisterFoundationUiTypes(TypeRegistry& registry) {
    registry.Register<BackManager>("BackManager");
    registry.Register<BackActionListener>("BackActionListener");
    registry.Register<BackActionCaller>("BackActionCaller");
    registry.Register<LoadingCanvasController>("LoadingCanvasController");
}
