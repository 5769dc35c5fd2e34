#!/usr/bin/env python3
"""Writes the three boss stages and the chair-throwing hero from the plans below.

- Prehistory 5_3: the rock giant, fought by the thrown hero; its tutorial hand points where to
  flee and where to strike.
- MiddleAge 4_3: the teleporting boss. A bullet into him only makes him vanish and come back;
  each stage holds the powder keg that really hurts him.
- MiddleAge 5_3: the chair boss, fought with thrown chairs (Prefabs/Heroes/ChairHero, the
  grenade hero with a chair in his hand); each stage hides him better.

Every boss stage starts with the boss intro panel (Prefabs/UI/Panels/BossFightPanel). The rooms
are the ages' own (floor top at -5.5, ceiling underside at 7.3, side walls' inner faces at +-4).
The output is the same bytes for the same plans.

Usage: tools/build_boss_stages.py            writes the stages and the hero
       tools/build_boss_stages.py --check    exits 1 when a written file would change
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_mechanism_stages as mech  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")
GROUND = -5.5
WALL = 4.0
WORLDS_VISUALS = {"Prehistory": "Visuals/PrehistoryWorldsVisuals",
                  "MiddleAge": "Visuals/MiddleAgeWorldsVisuals"}
TNT_HALF = 0.48


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


class Stage:
    def __init__(self, age, world, stage, hero, hero_x=-3.1):
        self.age, self.world, self.stage = age, world, stage
        self.objects = [{"name": "Room", "template": f"Prefabs/Level/{age}/Room"}]
        self.place(hero, "Prefabs/Heroes/" + hero, hero_x, GROUND)

    def place(self, name, template, x, y, **fields):
        entry = {"name": name, "template": template, "position": [x, y]}
        entry.update(fields)
        self.objects.append(entry)
        return self

    def ledge(self, name, left, right, top, thickness=0.4):
        return self.place(name, f"Prefabs/Level/{self.age}/Ledge", round((left + right) / 2, 3),
                          round(top - thickness / 2, 3), scale=[round(right - left, 3), thickness])

    def add(self, obj):
        self.objects.append(obj)
        return self

    def template(self):
        return {"name": f"Level{self.world}_{self.stage}",
                "components": [{"type": "Skins.EnemiesSkinsSetter",
                                "worldsVisuals": WORLDS_VISUALS[self.age],
                                "currentWorldId": self.world}],
                "children": self.objects + [{"name": "BossFightPanel",
                                             "template": "Prefabs/UI/Panels/BossFightPanel"}]}


def prop(name, kind, x, y, **fields):
    entry = {"name": name, "template": "Prefabs/Props/" + kind, "position": [x, y]}
    entry.update(fields)
    return entry


def staged_boss(stage, kind, marks):
    """The staged boss at its first mark; marks are (x, y, mirror, props) per stage, the props
    placed in the stage's group."""
    stages = []
    groups = []
    for i, (x, y, mirror, props) in enumerate(marks):
        stages.append({"position": ref(f"Marks/Stage{i}"), "changeRotation": mirror,
                       "stageObjectsHolder": ref(f"Stage{i}")})
        groups.append({"name": f"Stage{i}", "children": props})
    stage.add({"name": "Marks", "children": [
        {"name": f"Stage{i}", "position": [x, y]} for i, (x, y, _, _) in enumerate(marks)]})
    for g in groups:
        stage.add(g)
    x, y = marks[0][0], marks[0][1]
    controller = "BossChairThrowingController" if kind == "Fennick" else "BossGorvaneController"
    return stage.place(kind, "Prefabs/Bosses/" + kind, x, y,
                       components=[{"type": controller, "stages": stages}])


PLANS = []


def plan(age, world, stage, hero):
    s = Stage(age, world, stage, hero)
    PLANS.append(s)
    return s


# ---------------------------------------------------------------------------------------------
# The teleporting boss: bullets only chase him off for a moment; the keg beside him at each stage
# is what costs him a stage. First on the floor in the open, then on a high shelf with the keg on
# its edge (only its top shows over the edge), last above the hero's head on a shelf of its own,
# the keg raised on a crate so that it shows at all.
(staged_boss(
    plan("MiddleAge", 4, 3, "GunHero")
    .ledge("LowShelf", 1.8, WALL, 1.0)
    .ledge("HighShelf", 0.0, 2.4, 3.0),
    "Gorvane",
    [(2.7, GROUND, False, [prop("Keg", "ExplosionBox", 1.4, GROUND + TNT_HALF)]),
     (3.3, 1.0, False, [prop("Keg", "ExplosionBox", 2.05, 1.0 + TNT_HALF)]),
     (1.9, 3.0, False, [prop("Crate", "Crate", 0.5, 3.5),
                        prop("Keg", "ExplosionBox", 0.5, 4.0 + TNT_HALF)])]))

# The chair boss: a chair thrown over whatever stands between. On the floor behind a crate, then
# on a shelf behind a raised plank, last back on the floor behind a wall whose top leaves a
# narrow gap under the shelf.
(staged_boss(
    plan("MiddleAge", 5, 3, "ChairHero")
    .ledge("MidShelf", 1.6, WALL, -1.5),
    "Fennick",
    [(1.0, GROUND, False, [prop("Crate", "Crate", -0.3, GROUND + 0.5)]),
     (3.1, -1.5, False, [prop("Plank", "Plank", 2.05, -0.75, rotation=90, scale=[1.5, 0.2])]),
     (3.0, GROUND, False, [{"name": "Wall", "template": "Prefabs/Level/MiddleAge/Ledge",
                            "position": [0.8, -4.25], "scale": [0.4, 2.5]}])]))


# ---------------------------------------------------------------------------------------------
# The rock giant rises from the ground in the room's right half. The hero flees each zone by
# throwing himself up and out of it, and comes down on the fist or the head once it has struck.
def rock_stage():
    s = plan("Prehistory", 5, 3, "LuchadorHero")
    # It rises until its body stands on the floor.
    s.place("RockBoss", "Prefabs/Bosses/RockBoss", 0, 0,
            overrides={"ReadyPosition": {"position": [0, -3.4]}})
    # One point per attack: where to flee from each zone, and where to come down to strike.
    escape = [(-2.6, -1.2), (-2.6, -0.2), (-3.2, 0.5)]
    attack = [(-3.3, -4.6), (-3.3, -3.6), (0.2, 2.0)]
    s.add({"name": "Tutorial",
           "components": [{"type": "BossRockTutorial", "handMoveSpeed": 0.9,
                           "hand": ref("Tutorial/Hand"),
                           "attackPoints": [ref(f"Tutorial/Attack{i}") for i in range(3)],
                           "escapePoints": [ref(f"Tutorial/Escape{i}") for i in range(3)]}],
           "children": [{"name": "Hand", "active": False, "components": [
               {"type": "SpriteRenderer", "sprite": "Sprites/Bosses/hand_pointer",
                "color": "#FFFFFF", "sortingOrder": 40}]}]
           + [{"name": f"Escape{i}", "position": list(p)} for i, p in enumerate(escape)]
           + [{"name": f"Attack{i}", "position": list(p)} for i, p in enumerate(attack)]})
    return s


rock_stage()


# ---------------------------------------------------------------------------------------------
# The chair-throwing hero: the grenade hero with a chair in his hand. A chair weighs six
# grenades; the throw is as strong so that it flies as far.

def find(obj, name):
    if obj.get("name") == name:
        return obj
    for c in obj.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


def chair_hero():
    with open(os.path.join(RES, "Prefabs", "Heroes", "GrenadeHero.json")) as f:
        hero = json.load(f)
    hero = copy.deepcopy(hero)
    hero["name"] = "ChairHero"
    for c in hero["components"]:
        if c["type"] == "GrenadeThrower":
            c["bulletPrefab"] = "Prefabs/Projectiles/Chair"
            c["throwForce"] = 540
    held = find(hero, "Grenade")
    held["name"] = "Chair"
    held["position"] = [0.42, 0.12]
    held["scale"] = [0.6, 0.6]
    held["rotation"] = -30
    held["components"] = [{"type": "SpriteRenderer", "sprite": "Sprites/Weapons/chair",
                           "color": "#8E5A2B", "sortingOrder": 11}]
    return hero


def render_stage(obj):
    lines = [json.dumps({k: v for k, v in obj.items() if k != "children"})[:-1] + ', "children": [']
    lines.append(",\n".join("  " + json.dumps(child) for child in obj["children"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def outputs():
    for s in PLANS:
        yield (os.path.join(RES, "Levels", s.age, f"Level{s.world}_{s.stage}.json"),
               render_stage(s.template()))
    yield (os.path.join(RES, "Prefabs", "Heroes", "ChairHero.json"),
           json.dumps(chair_hero(), indent=1) + "\n")


def main():
    return mech.write_outputs(outputs(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
