#pragma once
#include <set>
#include <string>

// Every component type a template places, through its children and the templates it nests
// (with their overrides), read from the JSON files of the assets folder (the built-in one when
// empty). A nested template that is missing adds nothing.
std::set<std::string> TypesPlacedBy(const std::string& templatePath,
                                    const std::string& assetsDir = {});
