#!/usr/bin/env python3
"""Writes the spear man's and the missile hero's stages (7_3 of both ages) from the plans below.

Each stage is planned by hand in the age's room (see tools/build_mechanism_stages.py for its
measures). The output is the same bytes for the same plans.

Usage: tools/build_spear_missile_stages.py            writes the stages
       tools/build_spear_missile_stages.py --check    exits 1 when a written file would change
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_mechanism_stages as mech  # noqa: E402
from build_mechanism_stages import GROUND  # noqa: E402

WORLD = 7


class Stage(mech.Stage):
    def __init__(self, age, stage, hero, hero_components=None, **at):
        super().__init__(age, stage, hero, **at)
        if hero_components:
            self.objects[-1]["components"] = hero_components

    def add(self, name, components):
        """An object of the stage's own, made of components only."""
        self.objects.append({"name": name, "components": components})
        return self

    def stick(self):
        """The missile launcher's on-screen stick, on its own canvas."""
        self.objects.append({"name": "MissileStick", "template": "Prefabs/Level/MissileStick"})
        return self

    def enemy(self, name, x, y=GROUND, kind="StandardEnemy"):
        return self.place(name, "Prefabs/Characters/Enemies/" + kind, x, y)

    def template(self):
        t = super().template()
        t["name"] = f"Level{WORLD}_{self.stage}"
        t["components"][0]["currentWorldId"] = WORLD
        return t


PLANS = []


def plan(age, stage, hero, **at):
    s = Stage(age, stage, hero, **at)
    PLANS.append(s)
    return s


# Spear and chain: a spear thrower on a perch throws back at the hero, who has hit points; a
# guard stands behind a shield wall under a boulder hung on a chain from the ceiling. Skewer the
# thrower (the spear carries him off and pins him where it sticks), then cut the chain so the
# boulder falls on the guard.
(plan("Prehistory", 3, "SpearManHero",
      hero_components=[{"type": "StandardHero", "maxHp": 3,
                        "myCenter": {"ref": "SpearManHero/Body/Torso"}}])
 .add("EnemyShootsManager", [{"type": "EnemyShootsManager"}])
 .ledge("Perch", -1.0, 1.2, 1.8)
 .enemy("Thrower", 0.1, 1.8, kind="SpearEnemy")
 .ledge("Shield", 1.5, 2.0, -1.5, 4.0)
 .place("Chain", "Prefabs/Ropes/ChainWithBoulder", 3.0, 7.3)
 .enemy("Guard", 3.0))

# Through the window: a wall from the floor to the ceiling, with one window in it, parts the
# missile hero from two enemies with an explosive crate between them on the floor and a third
# beside a second crate on a high ledge. The missile dies on any wall: it must thread the window,
# then turn down to the floor crate or up to the high one.
(plan("MiddleAge", 3, "MissileHero")
 .stick()
 .ledge("WallLow", -0.5, -0.1, -1.2, 4.3)
 .ledge("WallHigh", -0.5, -0.1, 7.3, 6.7)
 .ledge("HighLedge", 1.4, 4.0, 3.0)
 .enemy("Lookout", 2.2, 3.0)
 .prop("HighCrate", "ExplosionBox", 3.3, 3.48)
 .enemy("Left", 1.3)
 .prop("Crate", "ExplosionBox", 2.3, GROUND + 0.48)
 .enemy("Right", 3.3))


def main():
    return mech.write_outputs(mech.stage_outputs(PLANS, WORLD), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
