#!/usr/bin/env python3
"""Writes the spear man's and the missile hero's stages (7_3 of both ages) from the plans below.

Each stage is planned by hand as a list of placed templates in the age's room (floor top at
-5.5, ceiling underside at 7.3, side walls' inner faces at +-4). The output is the same bytes for
the same plans.

Usage: tools/build_spear_missile_stages.py            writes the stages
       tools/build_spear_missile_stages.py --check    exits 1 when a written file would change
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "assets", "Resources", "Levels")
WORLD = 7
GROUND = -5.5
WORLDS_VISUALS = {"Prehistory": "Visuals/PrehistoryWorldsVisuals",
                  "MiddleAge": "Visuals/MiddleAgeWorldsVisuals"}


class Stage:
    def __init__(self, age, stage, hero, hero_x=-3.1, hero_y=GROUND, hero_components=None):
        self.age, self.stage, self.hero = age, stage, hero
        self.objects = [{"name": "Room", "template": f"Prefabs/Level/{age}/Room"}]
        entry = {"name": hero, "template": "Prefabs/Heroes/" + hero, "position": [hero_x, hero_y]}
        if hero_components:
            entry["components"] = hero_components
        self.objects.append(entry)

    def place(self, name, template, x=None, y=None, **fields):
        entry = {"name": name, "template": template}
        if x is not None:
            entry["position"] = [x, y]
        entry.update(fields)
        self.objects.append(entry)
        return self

    def add(self, name, components):
        self.objects.append({"name": name, "components": components})
        return self

    def enemy(self, name, x, y=GROUND, kind="StandardEnemy"):
        return self.place(name, "Prefabs/Characters/Enemies/" + kind, x, y)

    def ledge(self, name, left, right, top, thickness=0.4):
        return self.place(name, f"Prefabs/Level/{self.age}/Ledge", round((left + right) / 2, 3),
                          round(top - thickness / 2, 3), scale=[round(right - left, 3), thickness])

    def prop(self, name, kind, x, y, **fields):
        return self.place(name, "Prefabs/Props/" + kind, x, y, **fields)

    def template(self):
        return {"name": f"Level{WORLD}_{self.stage}",
                "components": [{"type": "Skins.EnemiesSkinsSetter",
                                "worldsVisuals": WORLDS_VISUALS[self.age],
                                "currentWorldId": WORLD}],
                "children": self.objects}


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
 .place("MissileStick", "Prefabs/Level/MissileStick")
 .ledge("WallLow", -0.5, -0.1, -1.2, 4.3)
 .ledge("WallHigh", -0.5, -0.1, 7.3, 6.7)
 .ledge("HighLedge", 1.4, 4.0, 3.0)
 .enemy("Lookout", 2.2, 3.0)
 .prop("HighCrate", "ExplosionBox", 3.3, 3.48)
 .enemy("Left", 1.3)
 .prop("Crate", "ExplosionBox", 2.3, GROUND + 0.48)
 .enemy("Right", 3.3))


def render(obj):
    lines = [json.dumps({k: v for k, v in obj.items() if k != "children"})[:-1] + ', "children": [']
    lines.append(",\n".join("  " + json.dumps(child) for child in obj["children"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    changed = []
    for s in PLANS:
        path = os.path.join(LEVELS, s.age, f"Level{WORLD}_{s.stage}.json")
        text = render(s.template())
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            changed.append(path)
            if not check:
                with open(path, "w") as f:
                    f.write(text)
    if check and changed:
        print("out of date:", *changed, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
