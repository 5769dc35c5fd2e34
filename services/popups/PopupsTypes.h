/*
 * Declares the popup registration, which the services' own registration calls.
 */
#pragma once

class TypeRegistry;

void RegisterPopupsTypes(TypeRegistry& registry);
