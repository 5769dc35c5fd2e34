#!/usr/bin/env python3
"""Writes the humanoid body template, assets/Resources/Prefabs/Characters/Humanoid.json.

Every enemy, hostage and referee wears this body. Its root stands on the ground at its origin;
ten ragdoll bones hang from it, each with its origin at the joint it turns about. Left and right
limbs are mirrored here so that they stay alike when the proportions change.

Besides the bones the body carries what every wearer needs: a skin element on every drawn part
(a look names the part by its object's name), hidden slots for hair, hats, beards and a chest
emblem, the bullet trigger with the head inside it, two wounds and the "IK" object that a dead
body switches off. The kinds' templates (tools/gen_enemies.py) build on humanoid().
Usage: tools/gen_humanoid.py [output file]
"""
import json
import os
import re
import sys

SKIN = "#F2C38F"
SHIRT = "#E0563B"
TROUSERS = "#3B4A6B"
SHOES = "#2B2B35"
ENEMY_LAYER = 9
# Bullets reach a body through triggers on this layer only: they fly through the body itself.
TRIGGER_LAYER = 21

# Sorting orders, back to front.
ORDER = {"lower_leg": 10, "upper_leg": 11, "foot": 12, "torso": 13, "belt": 14, "emblem": 14,
         "head": 15, "eye": 16, "beard": 16, "hair": 16, "hat": 17, "upper_arm": 17, "lower_arm": 18,
         "hand": 19, "wound": 20}
SKINNED = [{"type": "Skins.SkinElement"}, {"type": "Skins.SpriteMeshInstanceSkinElement"}]


def sprite(name, color, order_key=None, position=None):
    node = {"name": name, "layer": ENEMY_LAYER,
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Body/" + (order_key or name),
                            "color": color, "sortingOrder": ORDER[order_key or name]}] + SKINNED}
    if position:
        node["position"] = position
    return node


def slot(name, order_key, position):
    """A part that only some looks show: no picture until a look gives one."""
    return {"name": name, "layer": ENEMY_LAYER, "position": position,
            "components": [{"type": "SpriteRenderer", "enabled": False,
                            "sortingOrder": ORDER[order_key]}] + SKINNED}


def wound(name, collider, position, parent_path):
    """A trigger that shows one of two wound pictures when a bullet passes through it."""
    pictures = [{"name": "Wound%d" % i, "position": at, "rotation": turn,
                 "components": [{"type": "SpriteRenderer", "enabled": False,
                                 "sprite": "Sprites/Enemies/wound_%d" % i, "color": "#B3122B",
                                 "sortingOrder": ORDER["wound"]}]}
                for i, at, turn in ((1, [0.04, 0.05], 0), (2, [-0.05, -0.03], 35))]
    return {"name": name, "layer": TRIGGER_LAYER, "position": position,
            "components": [dict(collider, isTrigger=True),
                           {"type": "EnemyWound", "bloodPartcilesList": "Effects/BloodParticles",
                            "woundRenderers": [{"ref": "%s/%s/%s" % (parent_path, name, p["name"]),
                                                "component": "SpriteRenderer"} for p in pictures]}],
            "children": pictures}


def bone(name, position, rotation, collider, look, color, limits, children=()):
    """A bone object: its ragdoll settings, its collider and its picture on one object."""
    components = [
        {"type": "RagdollBone", "boneAngleLimitMin": limits[0], "boneAngleLimitMax": limits[1]},
        collider,
        {"type": "SpriteRenderer", "sprite": "Sprites/Body/" + look, "color": color,
         "sortingOrder": ORDER[look]},
    ] + SKINNED
    node = {"name": name, "layer": ENEMY_LAYER, "position": position, "components": components}
    if rotation:
        node["rotation"] = rotation
    if children:
        node["children"] = list(children)
    return node


def capsule(width, height, center_y):
    return {"type": "CapsuleCollider2D", "size": [width, height], "offset": [0, center_y]}


def arm(side):
    s = -1 if side == "Left" else 1
    hand = sprite("Hand", SKIN, "hand", [0, -0.42])
    lower = bone("Lower" + side + "Arm", [0, -0.46], 0, capsule(0.18, 0.62, -0.22), "lower_arm", SKIN,
                 [-100, 100], [hand])
    # The arms hang a little away from the body.
    return bone("Upper" + side + "Arm", [0.38 * s, 0.62], 8 * s, capsule(0.2, 0.58, -0.19), "upper_arm",
                SHIRT, [-120, 120], [lower])


def leg(side):
    s = -1 if side == "Left" else 1
    foot = sprite("Foot", SHOES, "foot", [0.05 * s, -0.5])
    lower = bone("Lower" + side + "Leg", [0, -0.48], 0, capsule(0.22, 0.6, -0.22), "lower_leg", TROUSERS,
                 [-90, 90], [foot])
    return bone("Upper" + side + "Leg", [0.15 * s, -0.14], 0, capsule(0.24, 0.58, -0.19), "upper_leg",
                TROUSERS, [-75, 75], [lower])


def humanoid():
    head_trigger = {"name": "HeadTrigger", "layer": TRIGGER_LAYER,
                    "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3,
                                    "offset": [0, 0.3]}]}
    head = bone("Head", [0, 0.72], 0, {"type": "CircleCollider2D", "radius": 0.31, "offset": [0, 0.28]},
                "head", SKIN, [-45, 45],
                [sprite("LeftEye", "#FFFFFF", "eye", [-0.12, 0.32]),
                 sprite("RightEye", "#FFFFFF", "eye", [0.12, 0.32]),
                 slot("Hair", "hair", [0, 0.42]), slot("Hat", "hat", [0, 0.5]),
                 slot("Beard", "beard", [0, 0.2]), head_trigger,
                 wound("HeadWound", {"type": "CircleCollider2D", "radius": 0.24, "offset": [0, 0.3]},
                       [0, 0.02], "Torso/Head")])
    # The torso turns about the waist, by the core the root's box shrinks to; it may turn far
    # either way so that a body can come to rest lying down.
    torso = bone("Torso", [0, 1.2], 0, capsule(0.5, 0.84, 0.25), "torso", SHIRT, [-150, 150],
                 [sprite("Belt", "#FFFFFF", "belt", [0, -0.02]), slot("Emblem", "emblem", [0, 0.42]),
                  head, arm("Left"), arm("Right"), leg("Left"), leg("Right"),
                  wound("TorsoWound", {"type": "BoxCollider2D", "size": [0.44, 0.6]}, [0, 0.32], "Torso")])
    # The bullet trigger covers the standing body; the head inside it makes a headshot.
    trigger = {"name": "BulletTrigger", "layer": TRIGGER_LAYER,
               "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 2.3],
                               "offset": [0, 1.2]},
                              {"type": "EnemyTriggerCollider",
                               "headshotCollider": {"ref": "Torso/Head/HeadTrigger",
                                                    "component": "CircleCollider2D"}}]}
    return {
        "name": "Humanoid",
        "layer": ENEMY_LAYER,
        "components": [
            # Upright while alive; mass 1 against the bones' 100, so a push given to the root at
            # death spreads over the whole ragdoll.
            {"type": "Rigidbody2D", "mass": 1, "constraints": 4},
            {"type": "BoxCollider2D", "size": [0.8, 2.5], "offset": [0, 1.25]},
            {"type": "Ragdoll2D"},
            {"type": "NPCEntity", "hitParticlesID": "Hit", "bloodParticlesID": "Blood",
             "groundCheckLayers": ["Default", "DynamicPhysicalObject"],
             "bloodFountainParticles": "Prefabs/Effects/BloodFountain"},
            # Every body hears blasts.
            {"type": "Explodable", "OnExplosionEvent": [
                {"target": "", "component": "NPCEntity", "method": "OnExplosion"}]},
            {"type": "WoundsManager"},
        ],
        # "IK" holds what a living body aims and holds with; a dead one switches it off.
        "children": [torso, trigger, {"name": "IK", "position": [0, 1.2]}],
    }


def write_template(make, file_name):
    """Writes the body that make() returns to the file named on the command line, else to
    assets/Resources/Prefabs/Characters/<file_name>."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "assets", "Resources", "Prefabs", "Characters", file_name)
    text = json.dumps(make(), indent=1)
    # Number pairs on one line, as the hand-written content has them.
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
    with open(path, "w") as out:
        out.write(text + "\n")
    print(path)


def main():
    write_template(humanoid, "Humanoid.json")


if __name__ == "__main__":
    main()
