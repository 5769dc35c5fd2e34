#!/usr/bin/env python3
"""Writes the shipped stages of both ages and their age data from the stage plans below.

Every stage is planned by hand here as a short list of placed templates: the age's room, the
hero, enemies, hostages, ledges, props, ropes and hazards, each at its position. The script only
turns the plans into level templates (assets/Resources/Levels/<Age>/Level<world>_<stage>.json)
and refreshes the worlds of the age data (assets/Resources/GameModes/<Age>.json), keeping the
fields it does not own: the look fields and the shots of stages planned elsewhere.

Stages owned by other content (mechanisms, weapons, drones, bosses) are not planned here. When
such a stage has no template yet, a simple winnable stand-in is written for it (one enemy in
front of the gun hero); an existing template is never touched.

Usage: tools/build_levels.py            writes the templates and the age data
       tools/build_levels.py --check    exits 1 when a written file would change
The output is the same bytes for the same plans.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_mechanism_stages import Stage as MechanismStage  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "assets", "Resources")

AGES = ["Prehistory", "MiddleAge"]
WORLDS = 8
STAGES = 3
GROUND = -5.5  # top of every room's floor
CEILING = 7.3  # underside of every room's ceiling
WALL = 4.0  # inner face of the side walls, on both sides

# Where the enemies' looks of each age come from (the look set cycles over the worlds).
WORLDS_VISUALS = {"Prehistory": "Visuals/PrehistoryWorldsVisuals",
                  "MiddleAge": "Visuals/MiddleAgeWorldsVisuals"}

HEROES = {
    "gun": "GunHero", "arquebus": "ArkebuzHero", "luchador": "LuchadorHero",
    "spear": "SpearManHero", "grenade": "GrenadeHero", "missile": "MissileHero",
    "force": "ForceHero", "standard": "StandardHero",
}
ENEMIES = {
    "enemy": "Characters/Enemies/StandardEnemy", "armored": "Characters/Enemies/ArmoredEnemy",
    "runner": "Characters/Enemies/RunnerEnemy", "medic": "Characters/Enemies/MedicEnemy",
    "blocker": "Characters/Enemies/BlockerEnemy", "coach": "Characters/Enemies/CoachEnemy",
    "hostage": "Characters/Hostages/Hostage", "referee": "Characters/Hostages/Referee",
}
PROPS = {
    "crate": "Props/Crate", "box": "Props/DestructibleBox", "forcecrate": "Props/ForceCrate", "plank": "Props/Plank",
    "boulder": "Props/Boulder", "barrel": "Props/Barrel", "shield": "Props/ReflectShield",
    "changer": "Props/BulletPathChanger", "glass": "Props/BulletproofGlass",
    "chaincrate": "Ropes/ChainWithCrate", "chainbody": "Ropes/ChainWithBody",
    "ropecrate": "Ropes/ParticleRopeWithCrate", "chainboulder": "Ropes/ChainWithBoulder",
    "shortchaincrate": "Ropes/ShortChainWithCrate",
    "laser": "Hazards/Laser", "explodinglaser": "Hazards/ExplodingLaser",
    "fence": "Hazards/ElectricFence", "closedfence": "Hazards/ClosedElectricFence",
    "walkerfence": "Hazards/WalkerElectricFence", "spikes": "Hazards/Spikes", "saw": "Hazards/Saw",
}


class Stage:
    """One stage being planned: its shots and its placed objects, in drawing order."""

    def __init__(self, age, world, stage, extra, hero, hero_x=-3.1, hero_y=GROUND):
        self.age, self.world, self.stage, self.extra = age, world, stage, extra
        self.objects = [{"name": "Room", "template": f"Prefabs/Level/{age}/Room"}]
        self.counts = {}
        self.place(HEROES[hero], "Prefabs/Heroes/" + HEROES[hero], hero_x, hero_y)

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return base if self.counts[base] == 1 else f"{base}{self.counts[base]}"

    def place(self, base, template, x, y, **fields):
        entry = {"name": self.name(base), "template": template, "position": [x, y]}
        entry.update(fields)
        self.objects.append(entry)
        return self

    def enemy(self, kind, x, y=GROUND, flip=False, **fields):
        if flip:
            fields["scale"] = [-1, 1]
        name = kind[0].upper() + kind[1:]
        return self.place(name, "Prefabs/" + ENEMIES[kind], x, y, **fields)

    def prop(self, kind, x, y, **fields):
        template = "Prefabs/" + PROPS[kind]
        return self.place(template.rsplit("/", 1)[1], template, x, y, **fields)

    def stick(self):
        """The on-screen stick that steers the missile."""
        return self.place("MissileStick", "Prefabs/Level/MissileStick", 0, 0)

    def ledge(self, left, right, top, thickness=0.4):
        """A static block spanning left..right whose top face is at top."""
        return self.place("Ledge", f"Prefabs/Level/{self.age}/Ledge", round((left + right) / 2, 3),
                          round(top - thickness / 2, 3),
                          scale=[round(right - left, 3), thickness])

    def pillar(self, left, right, bottom, top):
        return self.ledge(left, right, top, round(top - bottom, 3))

    # A guideway drawn with its segments and gears, as the mechanism stages lay them.
    guideway = MechanismStage.guideway

    def template(self):
        return {"name": f"Level{self.world}_{self.stage}",
                "components": [{"type": "Skins.EnemiesSkinsSetter",
                                "worldsVisuals": WORLDS_VISUALS[self.age],
                                "currentWorldId": self.world}],
                "children": self.objects}


PLANS = {}


def plan(age, world, stage, extra, hero, **hero_at):
    s = Stage(age, world, stage, extra, hero, **hero_at)
    PLANS[(age, world, stage)] = s
    return s


# ---------------------------------------------------------------------------------------------
# Prehistory. World 1 teaches aiming, one enemy a stage; props and ricochets come in world 2,
# the other heroes and hazards in worlds 3 to 5.

# Straight ahead.
plan("Prehistory", 1, 1, 3, "gun").enemy("enemy", 2.2)
# Up to a ledge.
(plan("Prehistory", 1, 2, 3, "gun")
 .ledge(1.4, WALL, -0.2).enemy("enemy", 2.8, -0.2).prop("crate", 2.0, -5.0))
# Over a wall, off the ceiling.
(plan("Prehistory", 1, 3, 3, "gun")
 .pillar(0.5, 1.1, GROUND, -1.0).enemy("enemy", 2.8))

# One bullet, two enemies: they stand on a line.
(plan("Prehistory", 2, 1, 2, "gun")
 .ledge(-0.2, 1.2, -2.5).enemy("enemy", 0.5, -2.5)
 .ledge(2.4, WALL, 0.5).enemy("enemy", 3.0, 0.5))
# The fan of the arquebus: three enemies on a staircase of rock.
(plan("Prehistory", 2, 2, 2, "arquebus")
 .ledge(0.6, WALL, -3.7).ledge(1.8, WALL, -1.9)
 .enemy("enemy", 0.2).enemy("enemy", 1.3, -3.7)
 .enemy("enemy", 2.6, -1.9))
# A boulder on a chain above the enemy behind the wall: cut it.
(plan("Prehistory", 2, 3, 2, "arquebus")
 .pillar(0.2, 0.8, GROUND, -0.5)
 .prop("chainboulder", 2.6, CEILING).enemy("enemy", 2.6))

# Over the wall and the spikes; a second enemy hangs by his neck from a chain over the spikes.
(plan("Prehistory", 3, 1, 2, "gun")
 .pillar(0.0, 0.6, GROUND, -1.5).enemy("enemy", 2.4)
 .prop("spikes", -1.3, GROUND).prop("chainbody", -1.3, CEILING))
# The wrestler hurls himself at a crate tower that falls on the enemies.
(plan("Prehistory", 3, 2, 2, "luchador")
 .ledge(1.0, WALL, -2.8).enemy("enemy", 1.8, -2.8).enemy("enemy", 3.2, -2.8)
 .prop("spikes", 0.2, GROUND).prop("spikes", 2.4, GROUND))
# A laser guards the ledge; knock the crate into it... or shoot over it.
(plan("Prehistory", 3, 3, 2, "gun")
 .prop("laser", -3.75, -1.8)
 .ledge(0.0, WALL, -2.0).enemy("enemy", 1.4, -2.0)
 .prop("saw", 3.0, 2.2).ledge(1.8, WALL, 4.6).enemy("enemy", 3.0, 4.6))

# The armoured enemy takes two bullets; the one in the loft under the roof is reached through
# the shield, which turns a bullet climbing to the right back to the left.
(plan("Prehistory", 4, 1, 2, "gun")
 .enemy("armored", 2.4).ledge(-1.0, 0.4, 1.0).enemy("enemy", -0.3, 1.0)
 .ledge(-WALL, -1.6, 3.6).ledge(-WALL, -0.6, 6.4, 0.3).enemy("enemy", -3.0, 3.6)
 .prop("shield", 1.6, 5.4))
# Grenades over cover, lobbed under the cage of arcs that hangs over the enemies.
(plan("Prehistory", 4, 2, 2, "grenade")
 .pillar(0.0, 0.5, GROUND, -3.0).enemy("enemy", 1.6).enemy("enemy", 3.0)
 .prop("closedfence", 2.4, 0.6))
# The runner paces a ledge above an enemy behind glass; a crate swings on a short chain in the
# way of a shot off the ceiling.
(plan("Prehistory", 4, 3, 2, "gun")
 .prop("glass", 0.6, GROUND + 1.5).enemy("enemy", 2.8)
 .ledge(-0.4, WALL, 1.6).enemy("runner", 1.0, 1.6)
 .prop("shortchaincrate", -1.4, CEILING))

# The hit-point hero's single pellet: through the slit under the roof, then onto the roof, while
# a crate swings on its rope across the way off the ceiling.
(plan("Prehistory", 5, 1, 2, "standard")
 .ledge(0.2, WALL, -1.2).pillar(0.2, 0.8, -3.9, -1.6).enemy("enemy", 2.8)
 .enemy("enemy", 2.2, -1.2).prop("ropecrate", 1.4, CEILING))

# The force grab: the blocker catches bullets, not crates.
(plan("Prehistory", 5, 2, 2, "force")
 .prop("forcecrate", -1.2, -5.0).enemy("blocker", 2.6))

# ---------------------------------------------------------------------------------------------
# Middle age: the same heroes against harder rooms, with hostages from world 2.

plan("MiddleAge", 1, 1, 3, "gun").enemy("enemy", 2.6).prop("barrel", 0.8, GROUND + 0.5)
# Off the right wall to the tower top.
(plan("MiddleAge", 1, 2, 3, "gun")
 .pillar(1.0, 2.2, GROUND, 1.5).enemy("enemy", 1.6, 1.5))
# Behind bulletproof glass: over it, off the ceiling.
(plan("MiddleAge", 1, 3, 3, "gun")
 .prop("glass", 0.9, GROUND + 1.5).enemy("enemy", 2.8))

# A hostage in front, the enemy behind: off the ceiling.
(plan("MiddleAge", 2, 1, 2, "gun")
 .enemy("hostage", 0.8).enemy("enemy", 2.9))
# The path changer turns the bullet down into the pit.
(plan("MiddleAge", 2, 2, 2, "gun")
 .pillar(-1.2, 4.0, GROUND, -2.0).prop("changer", 0.2, 3.5)
 .enemy("hostage", -0.4, -2.0).enemy("enemy", 3.0, -2.0)
 .ledge(1.0, 2.2, 4.2).enemy("enemy", 1.6, 4.2))
# The arquebus fan from the battlement, over the hostage's head.
(plan("MiddleAge", 2, 3, 2, "arquebus", hero_y=-1.0)
 .ledge(-WALL, -2.2, -1.0).enemy("hostage", -0.8)
 .ledge(0.6, WALL, -1.0).enemy("enemy", 1.6, -1.0).enemy("enemy", 3.0, -1.0))

# Cut the chain: the crate falls through the fence onto the enemy. The arcs pass bullets and
# crates but not bodies.
(plan("MiddleAge", 3, 1, 2, "arquebus")
 .prop("chaincrate", 2.2, CEILING).enemy("enemy", 2.2)
 .enemy("hostage", 0.4).prop("fence", 2.2, 0.2))
# The saw spins between hostage and enemy.
(plan("MiddleAge", 3, 2, 2, "gun")
 .prop("saw", 0.6, -2.4).ledge(-0.2, 1.4, -4.2)
 .enemy("enemy", 0.6, 0.5).ledge(-0.2, 1.4, 0.5)
 .enemy("hostage", 3.0).ledge(2.4, WALL, 2.5).enemy("enemy", 3.1, 2.5))
# The exploding laser's curtain between the hostage and the crates: the shot passes it, a body
# or a crate thrown into it does not.
(plan("MiddleAge", 3, 3, 2, "gun")
 .prop("explodinglaser", 0.7, CEILING - 0.05)
 .prop("crate", 2.2, -5.0).prop("crate", 3.3, -5.0).enemy("enemy", 2.7, -4.5)
 .enemy("hostage", -0.6))

# The coach behind the armoured knight.
# The third sits walled in on a breakable crate with an arc through it: break the crate and he
# drops through the arc.
(plan("MiddleAge", 4, 1, 2, "gun")
 .enemy("armored", 0.2).enemy("coach", 1.5)
 .pillar(2.4, WALL, GROUND, 1.0).prop("box", 3.0, 1.24, scale=[1, 0.5])
 .enemy("enemy", 3.0, 1.48)
 .ledge(1.8, WALL, 4.9, 0.3).prop("glass", 2.3, 2.95, scale=[2, 3.3])
 .prop("fence", 3.0, 1.25, overrides={
     "Post_0": {"position": [-0.8, 0]}, "Post_2": {"position": [0.8, 0]},
     "Post_1": {"components": [{"type": "ElectricWallSegment", "changeActiveState": False}]}}))
# Over the heads of the hostage and the referee; a plank stands on the ledge before the
# enemy up there: knock it over first, or come down on him from the ceiling.
(plan("MiddleAge", 4, 2, 2, "gun")
 .enemy("hostage", 0.0).enemy("referee", 1.4).enemy("enemy", 2.8)
 .ledge(1.8, WALL, 1.0).enemy("enemy", 2.9, 1.0)
 .prop("plank", 2.05, 1.8, scale=[0.16, 1.6]))

# The wrestler across the moat.
# Above them the fence's middle post rides to and fro, so its arcs sweep the way in.
(plan("MiddleAge", 5, 1, 2, "luchador")
 .ledge(1.2, WALL, -2.0).enemy("enemy", 2.0, -2.0).enemy("enemy", 3.3, -2.0)
 .prop("spikes", 1.0, GROUND).prop("spikes", 2.8, GROUND)
 .guideway("FenceRail", 2.2, 2.4, [[-0.8, 0.0], [0.8, 0.0]])
 .prop("walkerfence", 2.2, 1.6, overrides={"Post_1": {"components": [
     {"type": "GuidewayWalker", "guideway": {"ref": "FenceRail", "component": "Guideway"},
      "moveType": "Reverse", "speed": 0.8}]}}))
# A grenade into the armoury, the armoured knight and a medic.
(plan("MiddleAge", 5, 2, 2, "grenade")
 .pillar(-0.4, 0.2, GROUND, -2.2).enemy("armored", 1.6).enemy("medic", 3.1))

# Stages that other content replaces: (age, world, stage).
STAND_INS = [(age, w, s) for age in AGES for w in range(1, WORLDS + 1) for s in range(1, STAGES + 1)
             if (age, w, s) not in PLANS]
STAND_IN_EXTRA = 3


def stand_in(age, world, stage):
    s = Stage(age, world, stage, STAND_IN_EXTRA, "gun")
    return s.enemy("enemy", 2.4)


def dump_template(data):
    """One placed object a line: short diffs when a stage changes."""
    head = {k: v for k, v in data.items() if k != "children"}
    text = json.dumps(head, separators=(", ", ": "))[:-1]
    lines = [json.dumps(child, separators=(", ", ": ")) for child in data["children"]]
    return text + ', "children": [\n  ' + ",\n  ".join(lines) + "\n]}\n"


def level_file(age, world, stage):
    return os.path.join(RESOURCES, "Levels", age, f"Level{world}_{stage}.json")


def age_data(age, old):
    worlds, absolute = [], 0
    old_extra = {}
    for w in old.get("worldsData", []):
        for level in w.get("levels", []):
            old_extra[(level["worldId"], level["levelId"])] = level.get("extraBulletsCount", 2)
    for w in range(1, WORLDS + 1):
        levels = []
        for s in range(1, STAGES + 1):
            absolute += 1
            planned = PLANS.get((age, w, s))
            extra = planned.extra if planned else old_extra.get((w, s), STAND_IN_EXTRA)
            levels.append({"worldId": w, "levelId": s, "absoluteLevelId": absolute,
                           "extraBulletsCount": extra})
        worlds.append({"worldId": w, "worldName": f"World_{age}_{w}", "levels": levels})
    data = {"type": "GameModeData", "levelsPath": f"Levels/{age}/",
            "worldVisuals": old.get("worldVisuals",
                                    {"WorldBackground": "", "GroundSpriteShape": "", "enemySkins": ""}),
            "gameMode": age, "unlockStars": old.get("unlockStars", 0), "worldsData": worlds}
    head = {k: v for k, v in data.items() if k != "worldsData"}
    text = json.dumps(head, indent=2)[:-2] + ',\n  "worldsData": [\n'
    blocks = []
    for world in worlds:
        rows = ",\n".join("        " + json.dumps(level) for level in world["levels"])
        blocks.append(f'    {{\n      "worldId": {world["worldId"]},\n      "worldName": '
                      f'"{world["worldName"]}",\n      "levels": [\n{rows}\n      ]\n    }}')
    return text + ",\n".join(blocks) + "\n  ]\n}\n"


def outputs():
    files = {}
    for (age, w, s), stage in PLANS.items():
        files[level_file(age, w, s)] = dump_template(stage.template())
    for age, w, s in STAND_INS:
        path = level_file(age, w, s)
        if not os.path.exists(path):
            files[path] = dump_template(stand_in(age, w, s).template())
    for age in AGES:
        path = os.path.join(RESOURCES, "GameModes", age + ".json")
        with open(path) as f:
            old = json.load(f)
        files[path] = age_data(age, old)
    return files


# The coverage table of assets/README.md: one row a type, the shipped stages that place it. Rows
# already in the table stay (other content adds its own); their stages are recounted.
README = os.path.join(ROOT, "assets", "README.md")
TABLE_START = "<!-- coverage table -->"
TABLE_END = "<!-- end of the coverage table -->"
COVERED = [
    # heroes and their weapons
    "CharacterBulletShoot", "CharacterShotgunShoot", "CharacterThrower",
    "GrenadeThrower", "ForceMode.CharacterForce", "DirectionInput",
    "ThrowingInput", "ThrowTrajectory", "StandardHero", "DisplayHP_UI", "DirectionAimer",
    "LookAtAimer", "RotateToAimDirection", "ArkebuzManAnimations", "LuchadorAnimations",
    # bodies
    "StandardEnemy", "ArmoredEnemy", "RunnerEnemy", "MedicEnemy", "BlockerEnemy",
    "EnemyCoachBoardHitDetector", "HostageController",
    # what the hazards call on the bodies and props they touch
    "LaserEffector", "SpikesEffector", "SawCallback", "Explodable",
    # destructibles
    "DestructibleBox", "BoxGraphicDetails",
    # props, ropes and hazards
    "BulletPathChanger", "BulletproofGlassBehaviour", "ForceMode.ForceInteractor", "Rope",
    "LaserBehaviour", "Spikes", "Saw", "ElectricWall", "ElectricWallSegment",
    "QuorbelRope.DynamicRope", "QuorbelRope.Body", "QuorbelRope.BodyRigid",
    "QuorbelRope.DynamicRopeLineRenderer", "ReflectShield", "JudgeController", "RopeLineRenderer",
]


def template_json(path):
    file = os.path.join(RESOURCES, path + ".json")
    if not os.path.exists(file):
        return None
    with open(file) as f:
        return json.load(f)


def types_in(obj, seen=None):
    """Every component type an object places, through its templates and children."""
    seen = set() if seen is None else seen
    found = set()
    if "template" in obj and obj["template"] not in seen:
        inner = template_json(obj["template"])
        if inner is not None:
            found |= types_in(inner, seen | {obj["template"]})
    for component in obj.get("components", []):
        if "type" in component:
            found.add(component["type"])
    for child in obj.get("children", []):
        found |= types_in(child, seen)
    return found


def shipped_levels():
    """(age, world, stage, template) of every stage the age data lists."""
    for age in AGES:
        data = template_json("GameModes/" + age)
        for world in data["worldsData"]:
            for level in world["levels"]:
                path = f"{data['levelsPath']}Level{level['worldId']}_{level['levelId']}"
                yield age, level["worldId"], level["levelId"], path


def coverage_table(readme_text):
    rows = list(COVERED)
    if TABLE_START in readme_text:
        body = readme_text.split(TABLE_START, 1)[1].split(TABLE_END, 1)[0]
        for line in body.splitlines():
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) == 2 and cells[0] not in ("Type", "") and not cells[0].startswith("-"):
                name = cells[0].strip("`")
                if name not in rows:
                    rows.append(name)
    used = {name: [] for name in rows}
    for age, w, s, path in shipped_levels():
        level = template_json(path)
        if level is None:
            continue
        present = types_in(level)
        for name in rows:
            if name in present:
                used[name].append(f"{age} {w}_{s}")
    lines = ["| Type | Levels |", "| --- | --- |"]
    for name in rows:
        lines.append(f"| `{name}` | {', '.join(used[name]) if used[name] else 'none yet'} |")
    return "\n".join(lines)


def readme_with_table(text):
    table = TABLE_START + "\n" + coverage_table(text) + "\n" + TABLE_END
    if TABLE_START in text:
        before = text.split(TABLE_START, 1)[0]
        after = text.split(TABLE_END, 1)[1] if TABLE_END in text else ""
        return before + table + after
    return text.rstrip("\n") + "\n\n" + table + "\n"


def main(argv):
    check = "--check" in argv
    changed = []
    files = outputs()
    for path, text in sorted(files.items()):
        current = None
        if os.path.exists(path):
            with open(path) as f:
                current = f.read()
        if current == text:
            continue
        changed.append(os.path.relpath(path, ROOT))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    # The table reads the stages as written, so it comes last.
    current = open(README).read() if os.path.exists(README) else ""
    table = readme_with_table(current)
    if table != current:
        changed.append(os.path.relpath(README, ROOT))
        if not check:
            with open(README, "w") as f:
                f.write(table)
    for path in changed:
        print(("would change: " if check else "wrote: ") + path)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
