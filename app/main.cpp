#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/core/Core.h"
#include "engine/data/ContentLoading.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/FoundationTypes.h"
#include "platform/PlatformTypes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterDataTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterPlatformTypes(registry);
    RegisterFoundationTypes(registry);

    App app;
    return app.Run(options, [](EngineCore& engine) { InstallContentLoading(engine); });
}
