#include "foundation/FoundationTypes.h"

#include "foundation/framework/FrameworkTypes.h"
#include "foundation/globals/GlobalsTypes.h"
#include "foundation/localization/LocalizationTypes.h"
#include "foundation/save/SaveTypes.h"
#include "foundation/ui/FoundationUiTypes.h"

void RegisterFoundationTypes(TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
    RegisterSaveTypes(registry);
    RegisterGlobalsTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterFoundationUiTypes(registry);
}
