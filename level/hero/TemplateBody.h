#pragma once
#include <string>

class Prefab;

// The physics body a projectile template starts with, read once by its thrower so that the
// preview assumes the mass and gravity the projectile will have.
struct TemplateBody {
    float mass = 0;
    float gravityScale = 1;
    bool found = false;

    // Builds the template switched off, so that none of its components wakes up (a grenade is
    // not counted), reads its root body and takes it away again. Without a body the mass stays
    // 0 and the error names the thrower.
    static TemplateBody Read(const Prefab& prefab, const std::string& thrower);
};
