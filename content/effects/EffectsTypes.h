#pragma once

class TypeRegistry;

// Small effects and the relays that turn engine happenings into content events.
void RegisterEffectsTypes(TypeRegistry& registry);
