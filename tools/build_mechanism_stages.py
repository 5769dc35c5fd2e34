#!/usr/bin/env python3
"""Writes the mechanism stages (world 6 of both ages) from the stage plans below.

Each stage is planned by hand as a list of placed templates in the age's room (floor top at
-5.5, ceiling underside at 7.3, side walls' inner faces at +-4), with the content events that
link the mechanisms: a lever lowering a wall, a timed button switching a jet, a button sending a
platform off. The output is the same bytes for the same plans.

Usage: tools/build_mechanism_stages.py            writes the stages
       tools/build_mechanism_stages.py --check    exits 1 when a written file would change
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "assets", "Resources", "Levels")
WORLD = 6
GROUND = -5.5
WALL = 4.0
WORLDS_VISUALS = {"Prehistory": "Visuals/PrehistoryWorldsVisuals",
                  "MiddleAge": "Visuals/MiddleAgeWorldsVisuals"}


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


class Stage:
    def __init__(self, age, stage, hero, hero_x=-3.1, hero_y=GROUND):
        self.age, self.stage = age, stage
        self.objects = [{"name": "Room", "template": f"Prefabs/Level/{age}/Room"}]
        self.place(hero, "Prefabs/Heroes/" + hero, hero_x, hero_y)

    def place(self, name, template, x, y, **fields):
        entry = {"name": name, "template": template, "position": [x, y]}
        entry.update(fields)
        self.objects.append(entry)
        return self

    def enemy(self, name, x, y=GROUND, flip=False):
        fields = {"scale": [-1, 1]} if flip else {}
        return self.place(name, "Prefabs/Characters/Enemies/StandardEnemy", x, y, **fields)

    def ledge(self, name, left, right, top, thickness=0.4):
        return self.place(name, f"Prefabs/Level/{self.age}/Ledge", round((left + right) / 2, 3),
                          round(top - thickness / 2, 3), scale=[round(right - left, 3), thickness])

    def prop(self, name, kind, x, y, components=None, **fields):
        if components:
            fields["components"] = components
        return self.place(name, "Prefabs/Props/" + kind, x, y, **fields)

    def guideway(self, name, x, y, points, closed=False):
        """A guideway with its drawn segments and a gear at each point."""
        segments = []
        n = len(points)
        for i in range(n if closed else n - 1):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
            import math
            angle = round(math.degrees(math.atan2(by - ay, bx - ax)), 3)
            segments.append({
                "name": f"Segment{i}", "template": "Prefabs/Props/GuidewaySegment",
                "position": [round((ax + bx) / 2, 3), round((ay + by) / 2, 3)], "rotation": angle,
                "components": [{"type": "SpriteRenderer", "size": [round(length, 3), 0.12]}],
                "overrides": {"Gear": {"position": [round(-length / 2, 3), 0]}}})
        self.objects.append({
            "name": name, "position": [x, y],
            "components": [
                {"type": "Guideway", "points": [list(p) for p in points], "closedLoop": closed,
                 "lineHolder": {"ref": f"{name}/Lines"}},
                {"type": "GuidewayAnimation", "rotationSpeed": 90,
                 "lineHolder": {"ref": f"{name}/Lines"}}],
            "children": [{"name": "Lines", "children": segments}]})
        return self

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


# ---------------------------------------------------------------------------------------------
# Prehistory

# The lever lowers the wall: the enemy waits in a stone pocket closed by a raised pillar; a shot
# through the lever on its ledge lowers the pillar for four seconds.
(plan("Prehistory", 1, "GunHero")
 .ledge("Roof", 2.0, WALL, -0.7)
 .prop("Pillar", "Pillar", 1.2, GROUND,
       components=[{"type": "PillarBehaviour", "enableOnStart": True, "buttonAction": True,
                    "activeTime": 3, "inActiveTime": 4, "movingTime": 0.8}])
 .enemy("Enemy", 3.0)
 .ledge("LeverLedge", -1.6, 0.0, 0.5)
 .prop("Lever", "Lever", -0.8, 0.5,
       components=[{"type": "Lever",
                    "OnPressed": [call("Pillar", "PillarBehaviour", "ActivatePillar")],
                    "OnUnpressed": [call("Pillar", "PillarBehaviour", "ActivatePillar")]}]))

# Time the jet: a water column guards the enemy on his ledge and turns shots; the timed button on
# the floor switches it off for two seconds.
(plan("Prehistory", 2, "GunHero")
 .ledge("EnemyLedge", 1.6, WALL, 0.5)
 .enemy("Enemy", 3.0, 0.5)
 .prop("WaterJet", "WaterJet", 1.9, 0.5)
 .prop("TimedButton", "TimedButton", 0.0, GROUND + 0.15,
       components=[{"type": "TimedButton",
                    "OnPressed": [call("TimedButton", "AudioSource", "Play"),
                                  call("WaterJet", "Sprinkler", "SetEnabledState", False)],
                    "OnUnpressed": [call("WaterJet", "Sprinkler", "SetEnabledState", True)]}])
 .prop("TrampolinePad", "TrampolinePad", -1.6, GROUND + 0.12))

# Off the trampoline: the thrown hero banks off a trampoline to the enemy on the high ledge, over
# a gravity field that lifts what crosses it.
(plan("Prehistory", 3, "LuchadorHero")
 .ledge("HighLedge", 1.8, WALL, 1.5)
 .enemy("Enemy", 3.0, 1.5)
 .prop("Trampoline", "Trampoline", 0.2, GROUND + 0.15,
       components=[{"type": "TrampolineBehaviour", "trampolineSize": 3}])
 .prop("GravityField", "GravityField", 2.6, GROUND))

# ---------------------------------------------------------------------------------------------
# Middle Age

# The magnet's pull: a wall hides the enemy; the magnet above him bends shots down behind it.
(plan("MiddleAge", 1, "GunHero")
 .ledge("Wall", 0.6, 1.2, -1.5, 4.0)
 .enemy("Enemy", 2.8)
 .prop("Magnet", "Magnet", 2.6, 4.2, rotation=180,
       components=[{"type": "CirclePathCreator", "radius": 4.5, "arcAngle": 70}])
 .prop("Button", "Button", -1.5, GROUND + 0.15,
       components=[{"type": "ButtonBehaviour",
                    "linkedAction": [call("Magnet", "MagnetBehaviour", "SwapForce")]}]))

# The lift and the saw: the enemy rides a platform up and down a guideway, a saw runs round a
# loop in front of him.
(plan("MiddleAge", 2, "GunHero")
 .guideway("Lift", 2.8, 0, [(0, -5.0), (0, 2.5)])
 .prop("LiftPlatform", "GuidewayPlatform", 2.8, -5.0,
       components=[{"type": "GuidewayWalker", "guideway": {"ref": "Lift", "component": "Guideway"},
                    "moveType": "Reverse", "speed": 1.2}])
 .enemy("Enemy", 2.8, -4.85)
 .guideway("SawLoop", 0.6, 0, [(-0.9, -1.5), (0.9, -1.5), (0.9, 1.5), (-0.9, 1.5)], closed=True)
 .prop("Saw", "SawWalker", 0.6, -1.5, scale=[0.4, 0.4],
       components=[{"type": "GuidewayWalker",
                    "guideway": {"ref": "SawLoop", "component": "Guideway"},
                    "moveType": "Loop", "speed": 2.5}]))

# Open the pit: a sliding lid covers the enemy's pit; the button sends it off once, and the lever
# swings a hinged plank out of the way.
(plan("MiddleAge", 3, "GunHero")
 .ledge("PitLeft", 0.4, 1.4, -3.5, 2.0)
 .enemy("Enemy", 2.6)
 .prop("Lid", "Platform", 1.6, -3.35,
       components=[{"type": "PlatformBehaviour", "SingleAction": True, "Distance": 1.1,
                    "Angle": 0, "movementSpeed": 1.5}])
 .prop("Button", "Button", -1.6, GROUND + 0.15,
       components=[{"type": "ButtonBehaviour",
                    "linkedAction": [call("Lid", "PlatformBehaviour", "PerformSingleAction")]}])
 .prop("Plank", "PinnedPlank", -0.5, 2.0,
       components=[{"type": "Rigidbody2D", "gravityScale": 0}])
 .ledge("LeverLedge", -4.0, -2.6, 4.0)
 .prop("Lever", "Lever", -3.3, 4.0,
       components=[{"type": "Lever",
                    "OnPressed": [call("Plank", "PinnedPhysicalObject", "SetMotorSpeed", -120)],
                    "OnUnpressed": [call("Plank", "PinnedPhysicalObject", "SetMotorSpeed", 120)]}]))


def render(obj):
    lines = [json.dumps({k: v for k, v in obj.items() if k != "children"})[:-1] + ', "children": [']
    lines.append(",\n".join("  " + json.dumps(child) for child in obj["children"]))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def stage_outputs(plans, world):
    """The (path, text) of every planned stage of the world."""
    for s in plans:
        yield os.path.join(LEVELS, s.age, f"Level{world}_{s.stage}.json"), render(s.template())


def write_outputs(outputs, check):
    """Writes the files whose text changed; with check, only names them and returns 1."""
    changed = []
    for path, text in outputs:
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


def main():
    return write_outputs(stage_outputs(PLANS, WORLD), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
