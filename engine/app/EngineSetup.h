#pragma once

class EngineCore;
class TypeRegistry;

// Every engine component and asset type: data, physics, render, UI, animation, audio.
void RegisterEngineTypes(TypeRegistry& registry);

// The engine services that do not depend on a window: content loading, physics, animation and
// audio (silent when asked, or when no audio device opens). Installing twice changes nothing.
void InstallEngineServices(EngineCore& engine, bool silentAudio);
