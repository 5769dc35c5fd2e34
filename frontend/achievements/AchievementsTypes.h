/*
 * Declares the achievements' registration, for which a forward declaration of the registry is
 * enough.
 */
#pragma once

class TypeRegistry;

void RegisterAchievementsTypes(TypeRegistry& registry);
