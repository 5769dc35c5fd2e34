/*
 * Passes one registry through the nine foundation areas in turn, so that a caller needs a single
 * call to register them all. Each area keeps its own list of types; a new area needs its include
 * and its call added here.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/audio/FoundationAudioTypes.h"
#include "foundation/framework/FrameworkTypes.h"
#include "foundation/globals/GlobalsTypes.h"
#include "foundation/localization/LocalizationTypes.h"
#include "foundation/panels/PanelTypes.h"
#include "foundation/pool/PoolTypes.h"
#include "foundation/save/SaveTypes.h"
#include "foundation/screen/ScreenTypes.h"
#include "foundation/ui/FoundationUiTypes.h"

void RegisterFoundationTypes(TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
    RegisterSaveTypes(registry);
    RegisterGlobalsTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterFoundationAudioTypes(registry);
    RegisterFoundationUiTypes(registry);
    RegisterPanelTypes(registry);
    RegisterScreenTypes(registry);
    RegisterPoolTypes(registry);
}
