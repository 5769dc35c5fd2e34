/*
 * Declares the single entry point that registers the enemy types.
 */
#pragma once

class TypeRegistry;

void RegisterEnemiesTypes(TypeRegistry& registry);
