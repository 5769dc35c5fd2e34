/*
 * Gathers the per-module setup calls in one place, so a program can register all the types with a
 * registry and install the services on an engine with two calls. A new module has to be added here
 * to take part.
 */
#include "engine/app/EngineSetup.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/EngineCore.h"
#include "engine/data/ContentLoading.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterDataTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterAnimTypes(registry);
    RegisterAudioTypes(registry);
}

void InstallEngineServices(EngineCore& engine, bool silentAudio) {
    InstallContentLoading(engine);
    InstallPhysics(engine);
    AnimationModule::Install(engine);
    // The audio module is installed either way; the flag only selects its back end.
    AudioModule::Install(engine, silentAudio ? AudioBackendKind::Silent : AudioBackendKind::Sdl);
}
