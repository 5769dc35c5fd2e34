#pragma once

class Component;

// What a dead body sheds so that it lives on as a ragdoll only: the first animator on the
// object or below it (stopped at once, so that it poses no bone in this frame), the descendant
// named "IK" (switched off), the object's EnemyAnimation and NPCEntity.
void StripLiveParts(Component& body);
