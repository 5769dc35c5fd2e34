#!/usr/bin/env python3
"""Writes the enemies' and hostages' content on the humanoid body of tools/gen_humanoid.py.

- Sprites/Enemies/*: the flat pictures of the looks (pelts, tabards, hair, helmets, weapons,
  wounds), the health pack, the speech bubble and the kill-text burst.
- Looks/Enemies/<Age><World>/<Look>.json: one SkinAtlas per look type and world, and
  Looks/Enemies/<Age><World>.json, the world's EnemyAtlasesList; Addresses.json names each list
  and Visuals/<Age>WorldsVisuals.json points every world at its list.
- Animations/Enemies/<Kind>.json: one animator per kind, all with the same parameters.
- Prefabs/Characters/Enemies/*, Prefabs/Characters/Hostages/*: a template per kind, the health
  pack, the bubbles; Prefabs/Effects/KillText and EnemyKillTextManager; the hostage panels.
- Scenes/EnemiesShowcase_<Age><World>.json: every kind in one world's looks, with the gun hero.
Usage: tools/gen_enemies.py
"""
import copy
import json
import os
import re

import gen_humanoid as body

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")
OUTLINE = "#23222B"
ENEMY_LAYER = body.ENEMY_LAYER
TRIGGER_LAYER = body.TRIGGER_LAYER
WEAPON_LAYER = 17

WORLDS = [("Prehistory", 1), ("Prehistory", 2), ("Prehistory", 3), ("MiddleAge", 1), ("MiddleAge", 2)]


def write(rel, data, compact_pairs=True):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=1)
    if compact_pairs:
        text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
        text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2, \3]", text)
    with open(path, "w") as out:
        out.write(text + "\n")


# ---------------------------------------------------------------------------------------------
# Sprites: flat shapes in pixels at 200 pixels a unit, like the body's.

def shape(kind, w, h, pivot=None, **extra):
    s = {"shape": kind, "width": w, "height": h, "color": "#FFFFFF", "outlineWidth": 6,
         "outlineColor": OUTLINE, "pixelsPerUnit": 200}
    if pivot:
        s["pivot"] = pivot
    s.update(extra)
    return s


def poly(w, h, points, pivot=None, outline=True):
    s = shape("polygon", w, h, pivot, points=points)
    if not outline:
        del s["outlineWidth"], s["outlineColor"]
    return s


def star(w, h, spikes, inner):
    import math
    points = []
    for i in range(spikes * 2):
        r = (0.5 if i % 2 == 0 else 0.5 * inner)
        a = math.pi / 2 + i * math.pi / spikes
        points.append([round(w / 2 + math.cos(a) * r * w, 1), round(h / 2 + math.sin(a) * r * h, 1)])
    return poly(w, h, points)


SPRITES = {
    # Torsos: the waist (the bone's origin) at a fifth of the height, as the body's torso.
    "torso_pelt": poly(124, 178, [[8, 10], [24, 0], [40, 12], [58, 0], [74, 12], [92, 0], [106, 12],
                                  [118, 2], [124, 70], [118, 140], [96, 178], [64, 150], [26, 178],
                                  [6, 140], [0, 70]], [0.5, 0.2]),
    "torso_tabard": poly(118, 182, [[8, 22], [59, 0], [110, 22], [118, 168], [104, 182], [14, 182],
                                    [0, 168]], [0.5, 0.2]),
    "torso_robe": shape("roundedRectangle", 122, 184, [0.5, 0.2], cornerRadius=30),
    # Head gear, seated on the head's top (the head's circle spans 0 to 132 from y -10).
    "hair_messy": poly(150, 74, [[0, 20], [10, 54], [26, 40], [40, 74], [58, 48], [76, 72],
                                 [92, 46], [110, 70], [124, 42], [140, 58], [150, 20], [120, 0],
                                 [30, 0]], [0.5, 0.3]),
    "hair_topknot": poly(140, 96, [[0, 10], [16, 34], [50, 44], [58, 70], [52, 96], [88, 96],
                                   [82, 70], [90, 44], [124, 34], [140, 10], [110, 0], [30, 0]],
                         [0.5, 0.12]),
    "hair_mohawk": poly(60, 110, [[0, 0], [6, 40], [18, 70], [30, 110], [42, 70], [54, 40], [60, 0]],
                        [0.5, 0.05]),
    "hair_tonsure": poly(150, 60, [[0, 0], [4, 40], [26, 60], [40, 30], [110, 30], [124, 60], [146, 40],
                                   [150, 0]], [0.5, 0.45]),
    "helmet_kettle": poly(210, 96, [[0, 18], [210, 18], [210, 34], [166, 34], [154, 78], [105, 96],
                                    [56, 78], [44, 34], [0, 34]], [0.5, 0.3]),
    "helmet_nasal": poly(150, 150, [[6, 40], [64, 40], [64, 0], [86, 0], [86, 40], [144, 40], [150, 86],
                                    [124, 136], [75, 150], [26, 136], [0, 86]], [0.5, 0.45]),
    "hat_feather": poly(190, 120, [[0, 0], [190, 0], [160, 30], [150, 60], [176, 120], [120, 66],
                                   [40, 60], [30, 30]], [0.5, 0.1]),
    "hat_jester": poly(200, 130, [[40, 0], [160, 0], [150, 40], [200, 110], [130, 60], [100, 130],
                                  [70, 60], [0, 110], [50, 40]], [0.5, 0.05]),
    "hat_straw": poly(220, 70, [[0, 0], [220, 0], [170, 20], [150, 70], [70, 70], [50, 20]],
                      [0.5, 0.15]),
    "hat_cap": shape("roundedRectangle", 150, 56, [0.5, 0.3], cornerRadius=26),
    "headband": shape("rectangle", 142, 24, [0.5, 0.5]),
    "beard": poly(104, 78, [[0, 78], [104, 78], [96, 30], [52, 0], [8, 30]], [0.5, 1.0]),
    "whistle": shape("capsule", 44, 20, [0.1, 0.5]),
    # Chest emblems.
    "emblem_cross": poly(56, 56, [[20, 0], [36, 0], [36, 20], [56, 20], [56, 36], [36, 36], [36, 56],
                                  [20, 56], [20, 36], [0, 36], [0, 20], [20, 20]]),
    "emblem_shield": poly(60, 70, [[0, 70], [60, 70], [60, 30], [30, 0], [0, 30]]),
    "emblem_diamond": poly(56, 64, [[28, 0], [56, 32], [28, 64], [0, 32]]),
    "emblem_tooth": poly(36, 48, [[0, 48], [36, 48], [18, 0]]),
    # Killed eyes.
    "eye_x": poly(28, 28, [[0, 4], [4, 0], [14, 10], [24, 0], [28, 4], [18, 14], [28, 24], [24, 28],
                           [14, 18], [4, 28], [0, 24], [10, 14]], outline=False),
    "glove": shape("circle", 74, 74),
    "wound_1": shape("circle", 34, 34, outlineColor="#6E0A18", outlineWidth=4),
    "wound_2": poly(60, 18, [[0, 6], [52, 0], [60, 10], [8, 18]], outline=False),
    # Weapons: the grip at the pivot, the head up.
    "club": poly(64, 196, [[24, 0], [40, 0], [46, 100], [62, 150], [58, 190], [32, 196], [6, 190],
                           [2, 150], [18, 100]], [0.5, 0.08]),
    "stone_axe": poly(96, 200, [[26, 0], [38, 0], [38, 140], [90, 130], [96, 176], [38, 176],
                                [38, 200], [26, 200]], [0.33, 0.08]),
    "bone_club": poly(70, 200, [[26, 0], [44, 0], [44, 150], [66, 160], [70, 190], [50, 200],
                                [34, 186], [20, 200], [0, 190], [4, 160], [26, 150]], [0.5, 0.08]),
    "sword": poly(64, 220, [[27, 0], [37, 0], [37, 36], [62, 36], [62, 48], [37, 48], [37, 206],
                            [32, 220], [27, 206], [27, 48], [2, 48], [2, 36], [27, 36]], [0.5, 0.1]),
    "mace": poly(72, 200, [[32, 0], [40, 0], [40, 130], [58, 136], [72, 162], [58, 190], [36, 200],
                           [14, 190], [0, 162], [14, 136], [32, 130]], [0.5, 0.08]),
    "board": shape("roundedRectangle", 116, 150, [0.5, 0.2], cornerRadius=14),
    # The armoured enemy's suit, worn over the body, and its pieces.
    "suit": shape("roundedRectangle", 250, 330, [0.5, 0.0], cornerRadius=110),
    "suit_head": shape("circle", 190, 190, [0.5, 0.0]),
    "suit_ear": shape("circle", 70, 70),
    "piece_plate": shape("roundedRectangle", 170, 180, cornerRadius=60),
    "piece_helm": shape("circle", 150, 150),
    "piece_pauldron": shape("capsule", 64, 120),
    # Small props.
    "pack": shape("roundedRectangle", 96, 76, cornerRadius=18),
    "pack_cross": poly(44, 44, [[15, 0], [29, 0], [29, 15], [44, 15], [44, 29], [29, 29], [29, 44],
                                [15, 44], [15, 29], [0, 29], [0, 15], [15, 15]], outline=False),
    "bubble": shape("roundedRectangle", 440, 190, cornerRadius=70),
    "bubble_tail": poly(70, 60, [[0, 60], [70, 60], [64, 0]], [0.9, 0.05]),
    "burst": star(300, 240, 9, 0.62),
}


def write_sprites():
    for name, s in SPRITES.items():
        write("Resources/Sprites/Enemies/%s.json" % name, s, compact_pairs=False)


# ---------------------------------------------------------------------------------------------
# Looks. A look lists every part it paints; the killed look is the alive one with crossed eyes
# and a paler skin.

BODY_PARTS = ["Torso", "Belt", "Head", "LeftEye", "RightEye", "UpperLeftArm", "LowerLeftArm",
              "UpperRightArm", "LowerRightArm", "Hand", "UpperLeftLeg", "LowerLeftLeg",
              "UpperRightLeg", "LowerRightLeg", "Foot"]
SLOTS = ["Hair", "Hat", "Beard", "Emblem"]
BODY_SPRITES = {"Torso": "torso", "Belt": "belt", "Head": "head", "LeftEye": "eye", "RightEye": "eye",
                "UpperLeftArm": "upper_arm", "LowerLeftArm": "lower_arm", "UpperRightArm": "upper_arm",
                "LowerRightArm": "lower_arm", "Hand": "hand", "UpperLeftLeg": "upper_leg",
                "LowerLeftLeg": "lower_leg", "UpperRightLeg": "upper_leg",
                "LowerRightLeg": "lower_leg", "Foot": "foot"}


def look(skin, torso, sleeves, hands=None, legs=None, shins=None, feet=None, belt="#3A2A1E",
         torso_sprite="torso", hair=None, hat=None, beard=None, emblem=None, weapon=None,
         hand_sprite=None):
    """A look as part -> (sprite, colour); None for a slot the look leaves empty."""
    parts = {
        "Torso": (torso_sprite, torso), "Belt": ("belt", belt), "Head": ("head", skin),
        "LeftEye": ("eye", "#FFFFFF"), "RightEye": ("eye", "#FFFFFF"),
        "UpperLeftArm": ("upper_arm", sleeves), "UpperRightArm": ("upper_arm", sleeves),
        "LowerLeftArm": ("lower_arm", hands or skin), "LowerRightArm": ("lower_arm", hands or skin),
        "Hand": (hand_sprite or "hand", hands or skin),
        "UpperLeftLeg": ("upper_leg", legs or torso), "UpperRightLeg": ("upper_leg", legs or torso),
        "LowerLeftLeg": ("lower_leg", shins or skin), "LowerRightLeg": ("lower_leg", shins or skin),
        "Foot": ("foot", feet or skin),
        "Hair": hair, "Hat": hat, "Beard": beard, "Emblem": emblem,
    }
    if weapon:
        parts["Weapon"] = weapon
    return parts


def paler(color, amount=0.35):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    grey = sum(c) / 3
    c = [int(v + (grey - v) * amount + (235 - v) * amount * 0.5) for v in c]
    return "#%02X%02X%02X" % tuple(max(0, min(255, v)) for v in c)


def killed(parts):
    dead = dict(parts)
    dead["LeftEye"] = ("eye_x", OUTLINE)
    dead["RightEye"] = ("eye_x", OUTLINE)
    skin = parts["Head"][1]
    pale = paler(skin)
    for name, value in parts.items():
        if value and value[1] == skin:
            dead[name] = (value[0], pale)
    return dead


def atlas(parts):
    entries = []
    for name, value in parts.items():
        if value is None:
            entries.append({"part": name, "visible": False})
            continue
        picture, color = value
        folder = "Body" if picture in BODY_SPRITES.values() else "Enemies"
        entries.append({"part": name, "sprite": "Sprites/%s/%s" % (folder, picture), "color": color})
    return {"type": "Skins.SkinAtlas", "parts": entries}


# Each world: its people's colours and gear. Prehistory: pelts, bare limbs, clubs; Middle Ages:
# tabards with emblems, mail sleeves, helmets, blades.
PALETTES = {
    ("Prehistory", 1): dict(skin="#D9A066", pelt="#8B5A2B", hair="#3B2417", hair_sprite="hair_messy",
                            weapon=("club", "#7A4B23"), dark="#5A3A1E", light="#E4D3B0"),
    ("Prehistory", 2): dict(skin="#E8B98A", pelt="#AEBBC4", hair="#5A3A22", hair_sprite="hair_topknot",
                            weapon=("stone_axe", "#8D8D8D"), dark="#5E6A73", light="#F2F4F5"),
    ("Prehistory", 3): dict(skin="#C68642", pelt="#E07B24", hair="#7A1F12", hair_sprite="hair_mohawk",
                            weapon=("bone_club", "#EFE6D2"), dark="#6B2A10", light="#F6D37A"),
    ("MiddleAge", 1): dict(skin="#F2C38F", tabard="#B3262E", emblem=("emblem_shield", "#F2C230"),
                           mail="#8A949E", hose="#5B4636", boots="#3A2A1E",
                           helmet=("helmet_kettle", "#A7B0B8"), weapon=("sword", "#C9D1D9"),
                           hair="#6B4226", herald="#3E7D3A", motley=("#E8C547", "#7A3E9D")),
    ("MiddleAge", 2): dict(skin="#E0AC7E", tabard="#2F5DA8", emblem=("emblem_diamond", "#F4F1E8"),
                           mail="#7C858E", hose="#3F3A33", boots="#2B221A",
                           helmet=("helmet_nasal", "#9EA7AF"), weapon=("mace", "#6E747A"),
                           hair="#2E1E14", herald="#2E7F7A", motley=("#D8343A", "#2E8B57")),
}


# Hostages and the referee are never announced, so nothing gives them a world's look while they
# live: they wear one look everywhere, baked into their templates, and every world's set gives
# the killed version of that same look.
HOSTAGE = look("#F2C38F", "#7FB7D9", "#F2C38F", legs="#4C7A96", shins="#4C7A96", feet="#4A3824",
               belt="#F2E6C8", torso_sprite="torso_robe", hair=("hair_messy", "#C9A25B"))
REFEREE = look("#E8B98A", "#F4F4F4", "#23222B", legs="#23222B", shins="#F4F4F4", feet="#23222B",
               torso_sprite="torso_tabard", hat=("hat_cap", "#23222B"), beard=("whistle", "#E8C547"),
               emblem=("emblem_diamond", "#23222B"))


def bake(node, parts):
    """Paints a look into a template's own parts."""
    for name, value in parts.items():
        for part in all_named(node, name):
            renderer = component(part, "SpriteRenderer")
            if value is None:
                renderer["enabled"] = False
                continue
            picture, color = value
            folder = "Body" if picture in BODY_SPRITES.values() else "Enemies"
            renderer["sprite"] = "Sprites/%s/%s" % (folder, picture)
            renderer["color"] = color
            renderer["enabled"] = True


def all_named(node, name):
    found = [node] if node.get("name") == name else []
    for child in node.get("children", []):
        found += all_named(child, name)
    return found


def world_looks(age, world):
    p = PALETTES[(age, world)]
    s = p["skin"]
    if age == "Prehistory":
        hair = (p["hair_sprite"], p["hair"])
        standard = look(s, p["pelt"], s, legs=p["pelt"], belt=p["dark"], torso_sprite="torso_pelt",
                        hair=hair, beard=("beard", p["hair"]), weapon=p["weapon"])
        medic = look(s, p["light"], s, legs=p["light"], belt="#C0392B", torso_sprite="torso_pelt",
                     hair=hair, hat=("headband", "#C0392B"), emblem=("emblem_cross", "#C0392B"))
        coach = look(s, p["dark"], s, legs=p["dark"], belt=p["pelt"], torso_sprite="torso_pelt",
                     hair=(p["hair_sprite"], "#D8D8D8"), beard=("beard", "#E8E8E8"),
                     emblem=("emblem_tooth", p["light"]), weapon=("board", "#9A9488"))
        mascot = look(s, "#F2B134", s, legs="#F2B134", belt=p["dark"], torso_sprite="torso_pelt",
                      hair=(p["hair_sprite"], "#F2E6C8"), emblem=("emblem_tooth", "#FFFFFF"))
        security = look(s, p["dark"], p["dark"], hands=p["dark"], legs=p["dark"], belt="#23222B",
                        torso_sprite="torso_pelt", hair=("hair_messy", "#1E1410"),
                        beard=("beard", "#1E1410"), hand_sprite="glove")
        suit = {"Suit": ("suit", p["pelt"]), "SuitHead": ("suit_head", p["pelt"]),
                "SuitEarLeft": ("suit_ear", p["dark"]), "SuitEarRight": ("suit_ear", p["dark"]),
                "SuitFace": ("suit_head", p["light"]), "SuitCrest": None, "SuitEyeLeft": ("eye", OUTLINE),
                "SuitEyeRight": ("eye", OUTLINE), "PlatePiece": ("piece_plate", p["pelt"]),
                "HelmPiece": ("piece_helm", p["pelt"]), "PauldronLeft": ("piece_pauldron", p["dark"]),
                "PauldronRight": ("piece_pauldron", p["dark"])}
    else:
        helmet = p["helmet"]
        standard = look(s, p["tabard"], p["mail"], legs=p["hose"], shins=p["hose"], feet=p["boots"],
                        torso_sprite="torso_tabard", hat=helmet, emblem=p["emblem"], weapon=p["weapon"])
        medic = look(s, "#F4F1E8", "#F4F1E8", legs="#6B4A30", shins="#6B4A30", feet="#3A2A1E",
                     belt="#6B4A30", torso_sprite="torso_robe", hair=("hair_tonsure", p["hair"]),
                     emblem=("emblem_cross", "#C0392B"))
        coach = look(s, p["herald"], p["herald"], legs="#2E3B2A", shins="#2E3B2A", feet=p["boots"],
                     torso_sprite="torso_tabard", hat=("hat_feather", p["herald"]),
                     beard=("beard", "#8A8A8A"), emblem=("emblem_diamond", "#E8C547"),
                     weapon=("board", "#B58B57"))
        one, two = p["motley"]
        mascot = look(s, one, two, legs=two, shins=one, feet=two, torso_sprite="torso_tabard",
                      hat=("hat_jester", two), emblem=("emblem_diamond", two))
        security = look(s, "#2B2B35", p["mail"], hands="#5C636B", legs="#2B2B35", shins="#2B2B35",
                        feet=p["boots"], torso_sprite="torso_tabard", hat=("helmet_kettle", "#5C636B"),
                        emblem=("emblem_shield", p["tabard"]), hand_sprite="glove")
        # A knight's full plate: a great helm with a slit instead of a costume's face.
        suit = {"Suit": ("suit", "#9FA8B1"), "SuitHead": ("suit_head", "#B7C0C8"),
                "SuitCrest": ("emblem_shield", p["tabard"]),
                "SuitEarLeft": None, "SuitEarRight": None, "SuitFace": ("headband", "#2B2B35"), "SuitEyeLeft": None, "SuitEyeRight": None, "PlatePiece": ("piece_plate", "#9FA8B1"),
                "HelmPiece": ("piece_helm", "#B7C0C8"), "PauldronLeft": ("piece_pauldron", "#8A949E"),
                "PauldronRight": ("piece_pauldron", "#8A949E")}
    looks = {"Default": standard, "Medic": medic, "EnemyCoach": coach, "Mascot": mascot,
             "Security": security, "Janitor": REFEREE, "Hostage": HOSTAGE}
    out = {}
    for name, parts in looks.items():
        out[name] = atlas(parts)
        out[name + "Killed"] = atlas(killed(parts))
    # The suit has no face of its own: killed or not it looks the same.
    out["MascotGuy"] = atlas(suit)
    out["MascotGuyKilled"] = atlas(suit)
    return out


def address(age, world):
    return "EnemyLooks_%s_%d" % (age, world)


def write_looks():
    addresses = {}
    for age, world in WORLDS:
        folder = "Looks/Enemies/%s%d" % (age, world)
        entries = []
        for name, data in world_looks(age, world).items():
            write("Resources/%s/%s.json" % (folder, name), data, compact_pairs=False)
            entries.append({"enemyAtlasType": name, "skinAtlas": "%s/%s" % (folder, name)})
        write("Resources/%s.json" % folder, {"type": "EnemyAtlasesList", "enemyAtlases": entries})
        addresses[address(age, world)] = folder
    for age in ("Prehistory", "MiddleAge"):
        worlds = [w for a, w in WORLDS if a == age]
        write("Resources/Visuals/%sWorldsVisuals.json" % age, {
            "type": "WorldsVisuals",
            "worldVisuals": [{"WorldBackground": "", "GroundSpriteShape": "",
                              "enemySkins": address(age, w)} for w in worlds]})
    table_path = os.path.join(ROOT, "assets", "Addresses.json")
    table = {}
    if os.path.exists(table_path):
        with open(table_path) as f:
            table = json.load(f)
    table = {k: v for k, v in table.items() if not k.startswith("EnemyLooks_")}
    table.update(addresses)
    with open(table_path, "w") as out:
        out.write(json.dumps(dict(sorted(table.items())), indent=1) + "\n")


# ---------------------------------------------------------------------------------------------
# Animations. Bone rotations are local, in degrees; an arm hangs at 0 (the left one starts at
# -8, the right at 8) and turns outwards with a negative (left) or positive (right) angle.

def key(t, v):
    return {"time": t, "value": v}


def rot(path, *keys):
    return {"path": path, "property": "rotation", "keys": [key(t, v) for t, v in keys]}


def pos(path, *keys):
    return {"path": path, "property": "position", "keys": [key(t, v) for t, v in keys]}


ARM_L, ARM_R = "Torso/UpperLeftArm", "Torso/UpperRightArm"
FORE_L, FORE_R = ARM_L + "/LowerLeftArm", ARM_R + "/LowerRightArm"
LEG_L, LEG_R = "Torso/UpperLeftLeg", "Torso/UpperRightLeg"
SHIN_L, SHIN_R = LEG_L + "/LowerLeftLeg", LEG_R + "/LowerRightLeg"
HEAD = "Torso/Head"


def pose_clip(length, frames, loop=True, events=None):
    """frames: list of (time, [(path, value)...]) for rotations."""
    curves = {}
    for t, values in frames:
        for path, value in values:
            curves.setdefault(path, []).append((t, value))
    clip = {"length": length, "loop": loop,
            "curves": [rot(path, *keys) for path, keys in curves.items()]}
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return clip


def rest(kind):
    """The arms' standing angles: (left, right, fore left, fore right)."""
    if kind in ("Standard", "Coach"):
        return (-8, 24, 0, 100)  # the right arm holds the weapon up
    if kind == "Blocker":
        return (-40, 40, -60, 60)  # gloves up
    if kind == "Hostage":
        return (-150, 150, -110, 110)  # hands on the head
    return (-8, 8, 0, 0)


def controller(kind):
    l, r, fl, fr = rest(kind)

    def at(t, dl=0, dr=0, dfl=0, dfr=0, head=0):
        return (t, [(ARM_L, l + dl), (ARM_R, r + dr), (FORE_L, fl + dfl), (FORE_R, fr + dfr),
                    (HEAD, head)])

    idle = pose_clip(1.6, [at(0), at(0.8, -4, 4, 0, 0, 3), at(1.6)])
    if kind == "Hostage":
        idle = pose_clip(0.4, [at(0, head=-3), at(0.2, head=3), at(0.4, head=-3)])
    run = pose_clip(0.5, [
        (0, [(LEG_L, 28), (LEG_R, -28), (SHIN_L, -10), (SHIN_R, -35), (ARM_L, -30), (ARM_R, -20)]),
        (0.25, [(LEG_L, -28), (LEG_R, 28), (SHIN_L, -35), (SHIN_R, -10), (ARM_L, 20), (ARM_R, 30)]),
        (0.5, [(LEG_L, 28), (LEG_R, -28), (SHIN_L, -10), (SHIN_R, -35), (ARM_L, -30), (ARM_R, -20)])])
    states = [
        {"name": "Idle", "clip": idle, "loop": True, "transitions": [
            {"to": "Cower0", "duration": 0.1,
             "conditions": [{"parameter": "Aiming", "mode": "If"},
                            {"parameter": "AnimationIndex", "mode": "Equals", "threshold": 0}]},
            {"to": "Cower1", "duration": 0.1,
             "conditions": [{"parameter": "Aiming", "mode": "If"},
                            {"parameter": "AnimationIndex", "mode": "Equals", "threshold": 1}]},
            ]},
        {"name": "Cower0", "loop": True,
         "clip": pose_clip(0.3, [(0, [(ARM_L, -165), (ARM_R, 165), (FORE_L, -10), (FORE_R, 10), (HEAD, -4)]),
                                 (0.15, [(ARM_L, -160), (ARM_R, 160), (FORE_L, -15), (FORE_R, 15), (HEAD, 4)]),
                                 (0.3, [(ARM_L, -165), (ARM_R, 165), (FORE_L, -10), (FORE_R, 10), (HEAD, -4)])]),
         "transitions": [{"to": "Idle", "duration": 0.15,
                          "conditions": [{"parameter": "Aiming", "mode": "IfNot"}]}]},
        {"name": "Cower1", "loop": True,
         "clip": pose_clip(0.3, [(0, [(ARM_L, -150), (ARM_R, 150), (FORE_L, -110), (FORE_R, 110), (HEAD, 6)]),
                                 (0.15, [(ARM_L, -146), (ARM_R, 146), (FORE_L, -115), (FORE_R, 115), (HEAD, 10)]),
                                 (0.3, [(ARM_L, -150), (ARM_R, 150), (FORE_L, -110), (FORE_R, 110), (HEAD, 6)])]),
         "transitions": [{"to": "Idle", "duration": 0.15,
                          "conditions": [{"parameter": "Aiming", "mode": "IfNot"}]}]},
        {"name": "Falling", "loop": True,
         "clip": pose_clip(0.4, [(0, [(ARM_L, -140), (ARM_R, 140), (LEG_L, -15), (LEG_R, 15)]),
                                 (0.2, [(ARM_L, -120), (ARM_R, 120), (LEG_L, -25), (LEG_R, 25)]),
                                 (0.4, [(ARM_L, -140), (ARM_R, 140), (LEG_L, -15), (LEG_R, 15)])]),
         "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]},
        {"name": "Lose", "loop": True,
         "clip": pose_clip(0.5, [(0, [(ARM_L, -160), (ARM_R, 160), (FORE_L, 0), (FORE_R, 0), (HEAD, 0)]),
                                 (0.25, [(ARM_L, -135), (ARM_R, 135), (FORE_L, -20), (FORE_R, 20), (HEAD, 5)]),
                                 (0.5, [(ARM_L, -160), (ARM_R, 160), (FORE_L, 0), (FORE_R, 0), (HEAD, 0)])])},
        {"name": "PrepareToShoot", "loop": False,
         "clip": pose_clip(0.3, [at(0), (0.3, [(ARM_R, 90), (FORE_R, 0)])])},
        {"name": "Shoot", "loop": False,
         "clip": pose_clip(0.5, [(0, [(ARM_R, 90), (FORE_R, 0)]), (0.15, [(ARM_R, 100), (FORE_R, 10)]),
                                 (0.5, [(ARM_R, 90), (FORE_R, 0)])],
                           loop=False, events=[(0.15, "OnStartShootAnimationEvent"),
                                               (0.45, "OnShootAnimationEnd")]),
         "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]},
        {"name": "Throw", "loop": False,
         "clip": pose_clip(0.6, [at(0), at(0.2, 0, 150 - r, 0, 20 - fr), at(0.35, 0, 60 - r, 0, -fr),
                                 at(0.6)], loop=False,
                           events=[(0.3, "ThrowHealthPack"), (0.55, "ThrowAnimationEnded")]),
         "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]},
        {"name": "Catch", "loop": False,
         "clip": pose_clip(0.5, [at(0), at(0.1, -60, 60, -30, 30), at(0.5)], loop=False),
         "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]},
        {"name": "Run", "clip": run, "loop": True},
        {"name": "TurnAround", "loop": False,
         "clip": pose_clip(0.5, [(0, [("Torso", 0), (LEG_L, 20), (LEG_R, -20)]),
                                 (0.2, [("Torso", 10), (LEG_L, 30), (LEG_R, -10)]),
                                 (0.4, [("Torso", -6), (LEG_L, 10), (LEG_R, -25)]),
                                 (0.5, [("Torso", 0), (LEG_L, 20), (LEG_R, -20)])], loop=False,
                           events=[(0.05, "StopAnimationCallback"),
                                   (0.4, "TurnAroundAnimationCallback")]),
         "transitions": [{"to": "Run", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]},
    ]
    return {
        "parameters": [{"name": "Aiming", "type": "Bool"}, {"name": "AnimationIndex", "type": "Int"},
                       {"name": "OnLose", "type": "Trigger"}, {"name": "Throw", "type": "Trigger"},
                       {"name": "TurnAround", "type": "Trigger"}, {"name": "CatchBall", "type": "Trigger"}],
        "defaultState": "Run" if kind == "Runner" else "Idle",
        "states": states,
        # The kinds' own moves interrupt whatever plays (a fall, a cower), so that their
        # animation events always come.
        "anyStateTransitions": [
            {"to": "Lose", "duration": 0.1, "conditions": [{"parameter": "OnLose", "mode": "If"}]},
            {"to": "Throw", "duration": 0.05, "conditions": [{"parameter": "Throw", "mode": "If"}]},
            {"to": "Catch", "duration": 0.05, "conditions": [{"parameter": "CatchBall", "mode": "If"}]},
            {"to": "TurnAround", "duration": 0.05,
             "conditions": [{"parameter": "TurnAround", "mode": "If"}]}],
    }


KINDS = ["Standard", "Armored", "Runner", "Medic", "Blocker", "Coach", "Hostage", "Referee"]


def write_animations():
    for kind in KINDS:
        write("Resources/Animations/Enemies/%s.json" % kind, controller(kind))
    write("Resources/Animations/Effects/KillText.json", {
        "defaultState": "Pop",
        "states": [{"name": "Pop", "loop": False, "clip": {
            "length": 0.9,
            # The popup's content moves: the popup itself stays where the kill was.
            "curves": [{"path": "Content", "property": "scale",
                        "keys": [key(0, [0.2, 0.2, 1]), key(0.12, [1.15, 1.15, 1]),
                                 key(0.22, [1, 1, 1]), key(0.75, [1, 1, 1]),
                                 key(0.9, [0.3, 0.3, 1])]},
                       {"path": "Content", "property": "position",
                        "keys": [key(0, [0, 0, 0]), key(0.9, [0, 0.6, 0])]}],
            "events": [{"time": 0.9, "function": "Destroy"}]}}]})


# ---------------------------------------------------------------------------------------------
# Templates.

def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def component(node, type_name):
    for c in node["components"]:
        if c["type"] == type_name:
            return c
    return None


def call(component_type, method, target=""):
    return [{"target": target, "component": component_type, "method": method}]


def skinned_sprite(name, picture, color, order, position=None, rotation=0, layer=ENEMY_LAYER, scale=None):
    node = {"name": name, "layer": layer,
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Enemies/" + picture,
                            "color": color, "sortingOrder": order}] + body.SKINNED}
    if position:
        node["position"] = position
    if rotation:
        node["rotation"] = rotation
    if scale:
        node["scale"] = scale
    return node


def character(name, kind, alive, dead, controller_component=None, handler=None):
    """The humanoid with a kind's parts: look, animator, cowering, grab receiver."""
    c = copy.deepcopy(body.humanoid())
    c["name"] = name
    comps = c["components"]
    comps.append({"type": "Skins.EnemySkin", "aliveAtlasType": alive, "deadAtlasType": dead})
    comps.append({"type": "Animator", "runtimeAnimatorController": "Animations/Enemies/" + kind})
    comps.append({"type": "EnemyAnimationsEvents"})
    comps.append({"type": "EnemyAnimationsController", "idleAnimation": "Run" if kind == "Runner" else "Idle",
                  "fallingAnimation": "Falling", "shootAnimation": "Shoot",
                  "prepareToShootAnimation": "PrepareToShoot",
                  "animator": {"ref": "", "component": "Animator"},
                  "animationEvents": {"ref": "", "component": "EnemyAnimationsEvents"}})
    comps.append({"type": "EnemyAnimation"})
    if controller_component:
        comps.append(controller_component)
    comps.append({"type": "EnemyForceInteractor",
                  "mainRagdollBone": {"ref": "Torso", "component": "RagdollBone"},
                  "onForceInfluence": call("EnemyForceInteractor", "OnForceInfluenced"),
                  "onForceReleased": call("EnemyForceInteractor", "OnForceReleased")})
    npc = component(c, "NPCEntity")
    npc["onRagdollEnabled"] = call("EnemyForceInteractor", "OnRagdollEnabled")
    # Beams and arcs reach the body through its receiver, beside the body's blast receiver.
    at = comps.index(component(c, "Explodable")) + 1
    comps[at:at] = [
        {"type": "LaserEffector", "OnLaserEnterAction": call("NPCEntity", "OnLaserEnter"),
         "OnLaserExplosionAction": call("NPCEntity", "OnLaserEnter")}]
    # Stands in its kind's rest pose from the start: the ragdoll remembers the pose it is made in.
    l, r, fl, fr = rest(kind)
    for bone_name, angle in (("UpperLeftArm", l), ("UpperRightArm", r), ("LowerLeftArm", fl),
                             ("LowerRightArm", fr)):
        find(c, bone_name)["rotation"] = angle
    if handler:
        trigger = component(find(c, "BulletTrigger"), "EnemyTriggerCollider")
        trigger["OnBulletHitEnemyTrigger"] = call(*handler)
    return c


def enemy(name, kind, alive, dead, controller_type, handler_method, fields=None, big=False):
    fields = dict(fields or {})
    controller_component = {"type": controller_type,
                            "deathSounds": ["Sounds/death_standard_1", "Sounds/death_standard_2"],
                            "bigDeathSounds": ["Sounds/death_big"],
                            "enemyDeathSound": {"ref": "DeathSound", "component": "AudioSource"}}
    controller_component.update(fields)
    c = character(name, kind, alive, dead, controller_component,
                  (controller_type, handler_method) if handler_method else None)
    if big:
        component(c, "NPCEntity")["enemyType"] = "Big"
    c["children"].append({"name": "DeathSound", "components": [
        {"type": "AudioSource", "outputAudioMixerGroup": "Audio/GameMixer/GREffects"}]})
    return c


def hold(c, item):
    """Puts item in the right hand."""
    find(c, "LowerRightArm").setdefault("children", []).append(item)


def weapon(name="Weapon", picture="club", extra=None, colliders_on=False, size=(0.26, 0.9),
           layer=WEAPON_LAYER):
    comps = [{"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2},
             {"type": "BoxCollider2D", "enabled": colliders_on, "size": list(size), "offset": [0, size[1] / 2 - 0.08]},
             {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/" + picture, "color": "#7A4B23",
              "sortingOrder": 16}] + body.SKINNED + [{"type": "EnemyWeapon"}]
    comps += extra or []
    # Held across the forearm's end, head up while the arm is raised.
    return {"name": name, "layer": layer, "position": [0, -0.42], "rotation": 216, "components": comps}


def standard():
    c = enemy("StandardEnemy", "Standard", "Default", "DefaultKilled", "StandardEnemy", "OnBulletHitEnemy")
    hold(c, weapon())
    # The wounded look: a bruise over the eye.
    find(c, "Head").setdefault("children", []).append(
        {"name": "Bruise", "active": False, "position": [0.12, 0.34],
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Enemies/wound_1", "color": "#6E3B7A",
                         "sortingOrder": 17}]})
    c["components"].append({"type": "VisualsSetter", "normalVisuals": [],
                            "woundedVisuals": [{"ref": "Torso/Head/Bruise"}]})
    return c


def coach():
    c = enemy("CoachEnemy", "Coach", "EnemyCoach", "EnemyCoachKilled", "StandardEnemy", "OnBulletHitEnemy")
    # The board is solid while held: a bullet that strikes it bounces off. Bullets pass loose
    # enemy gear, so it lies on the level's own layer.
    hold(c, weapon("Weapon", "board", [{"type": "EnemyCoachBoardHitDetector"}], True, (0.56, 0.72), 0))
    find(c, "Weapon")["rotation"] = 236
    return c


def armored():
    c = enemy("ArmoredEnemy", "Armored", "Default", "DefaultKilled", "ArmoredEnemy", None, {
        "bigDude": {"ref": "SuitLook"}, "smallDude": {"ref": "BareLook"},
        "armorParts": {"ref": "ArmorParts"}, "armorDecompositionForce": 200,
        "triggerMask": ["EnemyTrigger"],
        "Trigger_Big": {"ref": "BulletTriggerBig", "component": "EnemyTriggerCollider"},
        "Trigger_Small": {"ref": "BulletTrigger", "component": "EnemyTriggerCollider"},
        "suitTakedownSound": {"ref": "SuitSound", "component": "AudioSource"}}, big=True)
    small = find(c, "BulletTrigger")
    small["active"] = False
    component(small, "EnemyTriggerCollider")["OnBulletHitEnemyTrigger"] = call("ArmoredEnemy", "OnBulletHit")
    suit_skin = [{"type": "Skins.EnemySkin", "aliveAtlasType": "MascotGuy", "deadAtlasType": "MascotGuyKilled"}]
    c["children"] += [
        # Wider than the bare body by more than a bullet's step, so that the bounced bullet is
        # outside the small trigger when it appears.
        {"name": "BulletTriggerBig", "layer": TRIGGER_LAYER,
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [2.1, 3.1], "offset": [0, 1.45]},
                        {"type": "EnemyTriggerCollider", "canBeKilledWithBullets": True,
                         "OnBulletHitEnemyTrigger": call("ArmoredEnemy", "OnBulletHit")}]},
        {"name": "SuitLook", "components": suit_skin, "children": [
            skinned_sprite("SuitEarLeft", "suit_ear", "#5A3A1E", 21, [-0.5, 2.55]),
            skinned_sprite("SuitEarRight", "suit_ear", "#5A3A1E", 21, [0.5, 2.55]),
            skinned_sprite("Suit", "suit", "#8B5A2B", 22, [0, 0.05]),
            skinned_sprite("SuitHead", "suit_head", "#8B5A2B", 23, [0, 1.65]),
            skinned_sprite("SuitFace", "suit_head", "#E4D3B0", 24, [0, 1.95], scale=[0.55, 0.45]),
            skinned_sprite("SuitCrest", "emblem_shield", "#B3262E", 24, [0, 1.0]),
            skinned_sprite("SuitEyeLeft", "eye_x", OUTLINE, 25, [-0.18, 2.2]),
            skinned_sprite("SuitEyeRight", "eye_x", OUTLINE, 25, [0.18, 2.2])]},
        {"name": "BareLook", "active": False, "children": [
            {"name": "Sweat", "position": [0.35, 2.05], "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Effects/spark", "color": "#9FD3F0", "sortingOrder": 20}]}]},
        {"name": "ArmorParts", "active": False, "components": suit_skin, "children": [
            piece("PlatePiece", "piece_plate", [0, 1.3], (0.8, 0.85)),
            piece("HelmPiece", "piece_helm", [0, 2.35], (0.7, 0.7), circle=True),
            piece("PauldronLeft", "piece_pauldron", [-0.7, 1.75], (0.3, 0.58)),
            piece("PauldronRight", "piece_pauldron", [0.7, 1.75], (0.3, 0.58))]},
        {"name": "SuitSound", "components": [
            {"type": "AudioSource", "clip": "Sounds/suit_takedown",
             "outputAudioMixerGroup": "Audio/GameMixer/GREffects"}]}]
    return c


def piece(name, picture, position, size, circle=False):
    collider = ({"type": "CircleCollider2D", "radius": size[0] / 2} if circle
                else {"type": "BoxCollider2D", "size": list(size)})
    node = skinned_sprite(name, picture, "#8B5A2B", 22, position, layer=WEAPON_LAYER)
    node["components"] = [{"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.5}, collider] + node["components"]
    return node


def runner():
    c = enemy("RunnerEnemy", "Runner", "Mascot", "MascotKilled", "RunnerEnemy", "OnBulletHitEnemy", {
        "runDistance": 3, "startPercent": 0.5, "stopAnimationDistance": 0.35,
        "startMoveDirection": "Forward", "graphicsObject": {"ref": "Torso"},
        "animator": {"ref": "", "component": "Animator"}})
    # Moved along its line by the kinematic move; its ragdoll falls freely.
    component(c, "Rigidbody2D")["bodyType"] = "Kinematic"
    return c


def medic():
    c = enemy("MedicEnemy", "Medic", "Medic", "MedicKilled", "MedicEnemy", "OnBulletHitEnemy", {
        "animator": {"ref": "", "component": "Animator"},
        "healthPackSpawnPoint": {"ref": "HealthPackSpawnPoint"},
        "healthPackPrefab": "Prefabs/Characters/Enemies/HealthPack"})
    c["children"].append({"name": "HealthPackSpawnPoint", "position": [0.55, 2.1]})
    return c


def blocker():
    c = enemy("BlockerEnemy", "Blocker", "Security", "SecurityKilled", "BlockerEnemy", "OnBulletHit", {
        "animator": {"ref": "", "component": "Animator"}})
    # It catches every bullet: no head to latch its trigger.
    del component(find(c, "BulletTrigger"), "EnemyTriggerCollider")["headshotCollider"]
    return c


def hostage():
    c = character("Hostage", "Hostage", "Hostage", "HostageKilled",
                  {"type": "HostageController", "onDieAudio": {"ref": "DieSound", "component": "AudioSource"},
                   "BubbleHolder": {"ref": "BubbleHolder"},
                   "bubblePrefab": "Prefabs/Characters/Hostages/HostageBubble",
                   "bubblePrefab_Reversed": "Prefabs/Characters/Hostages/HostageBubble_Reversed"},
                  ("HostageController", "OnBulletHit"))
    npc = component(c, "NPCEntity")
    npc["onRagdollEnabled"] += call("HostageController", "OnHostageKilled")
    bake(c, HOSTAGE)
    c["children"] += [{"name": "BubbleHolder", "position": [0, 2.55]},
                      {"name": "DieSound", "components": [
                          {"type": "AudioSource", "clip": "Sounds/hostage_cry",
                           "outputAudioMixerGroup": "Audio/GameMixer/GREffects"}]}]
    return c


def referee():
    c = character("Referee", "Referee", "Janitor", "JanitorKilled", {"type": "JudgeController"},
                  ("JudgeController", "OnBulletHit"))
    bake(c, REFEREE)
    return c


def health_pack():
    return {"name": "HealthPack", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/pack", "color": "#F4F1E8", "sortingOrder": 30},
        {"type": "HealthPack"}],
        "children": [{"name": "Cross", "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/pack_cross", "color": "#D8343A",
             "sortingOrder": 31}]}]}


def bubble(reversed_):
    # The holder of a hostage left of the middle is mirrored; the reversed bubble mirrors itself
    # back, so that its text reads, and lays itself out towards the other side.
    side = 1 if reversed_ else -1
    return {"name": "HostageBubble", "scale": [-1, 1, 1] if reversed_ else [1, 1, 1],
            "components": [{"type": "HostageBubble", "SpeechBubble": {"ref": "SpeechBubble"},
                            "MR": {"ref": "SpeechBubble/Text", "component": "MeshRenderer"},
                            "BubbleText": {"ref": "SpeechBubble/Text", "component": "TextMesh"}}],
            "children": [{"name": "SpeechBubble", "children": [
                {"name": "Tail", "position": [side * 0.2, 0], "scale": [-side, 1, 1], "components": [
                    {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/bubble_tail", "color": "#FFFFFF",
                     "sortingLayerName": "AlwaysTop", "sortingOrder": 73}]},
                {"name": "Body", "position": [side * 1.0, 0.6], "components": [
                    {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/bubble", "color": "#FFFFFF",
                     "sortingLayerName": "AlwaysTop", "sortingOrder": 74}]},
                {"name": "Text", "position": [side * 1.0, 0.6],
                 "components": [{"type": "TextMesh", "fontSize": 30, "characterSize": 0.1,
                                 "anchor": "MiddleCenter", "alignment": "Center", "color": OUTLINE,
                                 "fontStyle": "Bold"},
                                {"type": "MeshRenderer"}]}]}]}


KILL_TEXTS = [("Pow", "POW!", "#FFD23F"), ("Boom", "BOOM!", "#FF8C42"), ("Ko", "K.O.!", "#FF5964")]


def kill_text():
    texts = [{"name": n, "active": False, "components": [
        {"type": "TextMesh", "text": t, "fontSize": 60, "characterSize": 0.1, "anchor": "MiddleCenter",
         "alignment": "Center", "color": col, "fontStyle": "Bold"},
        {"type": "MeshRenderer", "sortingOrder": 42}]} for n, t, col in KILL_TEXTS]
    return {"name": "KillText", "components": [
        {"type": "AnimationKillText", "texts": [{"ref": "Content/Texts/" + n} for n, _, _ in KILL_TEXTS]},
        {"type": "Animator", "runtimeAnimatorController": "Animations/Effects/KillText"},
        {"type": "DestroyObject"}],
        "children": [{"name": "Content", "children": [
            {"name": "Burst", "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Enemies/burst", "color": "#2B2B35",
                 "sortingOrder": 40}]},
            {"name": "Texts", "children": texts}]}]}


def ui(name, rect, components=(), children=()):
    node = {"name": name, "components": [dict({"type": "RectTransform"}, **rect)] + list(components)}
    if children:
        node["children"] = list(children)
    return node


def label(name, text_id, text, size, color, rect):
    return ui(name, rect, [{"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter",
                            "color": color, "raycastTarget": False, "fontStyle": "Bold"},
                           {"type": "GetTranslatedText", "sectionName": text_id, "withNewLines": True}])


def button(name, text_id, text, color, position, on_click):
    return ui(name, {"anchoredPosition": position, "sizeDelta": [560, 150]},
              [{"type": "Image", "sprite": "Sprites/UI/Pill", "imageType": "Sliced", "color": color},
               {"type": "Button", "onClick": on_click}],
              [label("Label", text_id, text, 56, "#FFFFFF", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                             "sizeDelta": [0, 0]})])


def canvas(name, order, components, children):
    return {"name": name, "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0},
        {"type": "GraphicRaycaster"}] + components, "children": children}


def hostage_picture():
    """The hostage's head and raised hands, drawn with the UI's own images."""
    parts = [("Hair", [0, 60], [200, 120], "#C9A25B"), ("Face", [0, 0], [190, 190], "#F2C38F"),
             ("HandLeft", [-115, 105], [64, 64], "#F2C38F"), ("HandRight", [115, 105], [64, 64], "#F2C38F"), ("EyeLeft", [-40, 20], [28, 28], OUTLINE),
             ("EyeRight", [40, 20], [28, 28], OUTLINE), ("Mouth", [0, -45], [40, 40], OUTLINE)]
    return ui("Hostage", {"anchoredPosition": [0, 120], "sizeDelta": [300, 300]}, [],
              [ui(n, {"anchoredPosition": at, "sizeDelta": size},
                  [{"type": "Image", "sprite": "Sprites/UI/Circle", "color": col, "raycastTarget": False}])
               for n, at, size, col in parts])


def hostages_tutorial():
    card = ui("Card", {"anchoredPosition": [0, 0], "sizeDelta": [900, 900]},
              [{"type": "Image", "sprite": "Sprites/Sample/panel", "imageType": "Sliced", "color": "#F4F1E8"},
               {"type": "HostagesTutorialController"}],
              [label("Title", "Hostages_TutorialTitle", "DON'T HIT THE HOSTAGES!", 64, "#C0392B",
                     {"anchoredPosition": [0, 340], "sizeDelta": [820, 160]}),
               hostage_picture(),
               label("Text", "Hostages_TutorialText", "A shot hostage loses the stage.", 46, "#1E2A3A",
                     {"anchoredPosition": [0, -130], "sizeDelta": [820, 160]}),
               button("Close", "Hostages_TutorialOk", "OK", "#3CB371", [0, -320],
                      [{"target": "", "component": "DestroyObject", "method": "Destroy"}])])
    c = canvas("HostagesTutorial", 90, [{"type": "DestroyObject"}],
               [ui("Shadow", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   [{"type": "Image", "color": "#1E2A3AA0", "raycastTarget": True}]), card])
    return c


def hostages_mode_unlocked():
    panel = "HostagesModeUnlockedPanelController"
    card = ui("TutorialPanel", {"anchoredPosition": [0, 0], "sizeDelta": [920, 1100]},
              [{"type": "Image", "sprite": "Sprites/Sample/panel", "imageType": "Sliced", "color": "#F4F1E8"}],
              [label("Title", "Hostages_ModeUnlockedTitle", "NEW MODE!", 80, "#C0392B",
                     {"anchoredPosition": [0, 430], "sizeDelta": [840, 140]}),
               label("Subtitle", "Hostages_ModeUnlockedText", "Save the hostages", 52, "#1E2A3A",
                     {"anchoredPosition": [0, 300], "sizeDelta": [840, 110]}),
               hostage_picture(),
               button("SaveButton", "Hostages_ModeUnlockedPlay", "PLAY", "#3CB371", [0, -250],
                      [{"target": "", "component": panel, "method": "OnSaveHostagesButtonPressed"},
                       {"target": "", "component": panel, "method": "FadeOutBackground"},
                       {"target": "", "component": panel, "method": "DisappearPanel"}]),
               button("CloseButton", "Hostages_ModeUnlockedLater", "LATER", "#7A8896", [0, -420],
                      [{"target": "", "component": panel, "method": "OnCloseButtonPressed"},
                       {"target": "", "component": panel, "method": "FadeOutBackground"},
                       {"target": "", "component": panel, "method": "DisappearPanel"}])])
    return canvas("HostagesModeUnlockedPanel", 95,
                  [{"type": panel, "backgroundImage": {"ref": "Background", "component": "Image"},
                    "tutorialPanel": {"ref": "TutorialPanel"}}],
                  [ui("Background", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      [{"type": "Image", "color": "#000000", "raycastTarget": True}]), card])


def write_templates():
    for name, data in (("Enemies/StandardEnemy", standard()), ("Enemies/CoachEnemy", coach()),
                       ("Enemies/ArmoredEnemy", armored()), ("Enemies/RunnerEnemy", runner()),
                       ("Enemies/MedicEnemy", medic()), ("Enemies/BlockerEnemy", blocker()),
                       ("Enemies/HealthPack", health_pack()), ("Hostages/Hostage", hostage()),
                       ("Hostages/Referee", referee()), ("Hostages/HostageBubble", bubble(False)),
                       ("Hostages/HostageBubble_Reversed", bubble(True))):
        write("Resources/Prefabs/Characters/%s.json" % name, data)
    write("Resources/Prefabs/Effects/KillText.json", kill_text())
    write("Resources/Prefabs/Effects/EnemyKillTextManager.json", {
        "name": "EnemyKillTextManager",
        "components": [{"type": "EnemyKillTextManager", "positionOffset": [0, 2.9],
                        "killText": "Prefabs/Effects/KillText"}]})
    write("Resources/Prefabs/UI/Panels/HostagesTutorial.json", hostages_tutorial())
    write("Resources/Prefabs/UI/Panels/HostagesModeUnlockedPanel.json", hostages_mode_unlocked())
    write("Resources/Effects/BloodParticles.json",
          {"type": "BloodPartcilesObject", "partciles": ["Prefabs/Effects/BloodSplash"]})


# ---------------------------------------------------------------------------------------------
# Showcase scenes: every kind of one world on a ground, the gun hero to shoot them.

def showcase(age, world):
    ground = "#6B8E4E" if age == "Prehistory" else "#7D7466"
    sky = {1: "#A9D6E5", 2: "#CFE3EE", 3: "#F2C6A0"}[world] if age == "Prehistory" else \
        {1: "#B7C9D6", 2: "#C9C2D6"}[world]
    row1 = [("Standard", "Enemies/StandardEnemy", -3.2), ("Coach", "Enemies/CoachEnemy", -1.1),
            ("Medic", "Enemies/MedicEnemy", 1.1), ("Blocker", "Enemies/BlockerEnemy", 3.2)]
    row2 = [("Hostage", "Hostages/Hostage", -3.2), ("Referee", "Hostages/Referee", -1.4),
            ("Runner", "Enemies/RunnerEnemy", 0.2), ("Armored", "Enemies/ArmoredEnemy", 3.1)]
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": sky}]},
        {"name": "EffectsPool", "template": "Prefabs/Effects/EffectsPool"},
        {"name": "AudioController", "template": "Prefabs/Audio/AudioController"},
        {"name": "EnemiesSkinsSetter", "components": [
            {"type": "Skins.EnemiesSkinsSetter", "worldsVisuals": "Visuals/%sWorldsVisuals" % age,
             "currentWorldId": world}]},
        {"name": "EnemyKillTextManager", "template": "Prefabs/Effects/EnemyKillTextManager"},
    ]
    for y, row in ((2.2, row1), (-3.6, row2)):
        objects.append({"name": "Floor%d" % int(y), "position": [0, y - 0.5], "scale": [9, 1],
                        "components": [{"type": "BoxCollider2D"},
                                       {"type": "SpriteRenderer", "sprite": "Sprites/Sample/square",
                                        "color": ground, "sortingOrder": -5}]})
        for label, template, x in row:
            objects.append({"name": label, "template": "Prefabs/Characters/" + template, "position": [x, y]})
    objects.append({"name": "FloorHero", "position": [0, -8], "scale": [9, 1],
                    "components": [{"type": "BoxCollider2D"},
                                   {"type": "SpriteRenderer", "sprite": "Sprites/Sample/square",
                                    "color": ground, "sortingOrder": -5}]})
    objects.append({"name": "GunHero", "template": "Prefabs/Heroes/GunHero", "position": [-3.6, -7.5]})
    objects.append({"name": "EventSystem", "components": [{"type": "EventSystem"}]})
    return {"objects": objects}


def write_scenes():
    for age, world in WORLDS:
        write("Scenes/EnemiesShowcase_%s%d.json" % (age, world), showcase(age, world))


def main():
    write_sprites()
    write_looks()
    write_animations()
    write_templates()
    write_scenes()
    print("enemies' content written under", os.path.join(ROOT, "assets"))


if __name__ == "__main__":
    main()
