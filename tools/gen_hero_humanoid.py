#!/usr/bin/env python3
"""Writes the thrown hero's body, assets/Resources/Prefabs/Characters/HeroHumanoid.json.

The hero flies as a ragdoll, so he wears the humanoid body of tools/gen_humanoid.py, with its
bones and joints unchanged, redrawn as a masked wrestler: blue singlet and tights, bare arms,
red boots, a golden belt and a red mask with white eye patches and a golden crest. He lies on
the player's layer, is drawn over the bodies he flies into, and keeps only the body: the parts
that make a humanoid an enemy (its living body, bullet triggers, wounds, look slots) are left out.
Usage: tools/gen_hero_humanoid.py [output file]
"""
import copy
import json

import gen_humanoid

PLAYER_LAYER = 11
ORDER_OFFSET = 20
SKIN = "#EDB98A"
BLUE = "#2F6FD0"
RED = "#D23C4B"
GOLD = "#F2B632"
# The colour of each drawn part, by its sprite.
COLOURS = {"Sprites/Body/head": RED, "Sprites/Body/torso": BLUE, "Sprites/Body/belt": GOLD,
           "Sprites/Body/upper_arm": SKIN, "Sprites/Body/lower_arm": SKIN, "Sprites/Body/hand": SKIN,
           "Sprites/Body/upper_leg": BLUE, "Sprites/Body/lower_leg": BLUE, "Sprites/Body/foot": RED}
# What the hero's body keeps of each part.
KEPT = {"Rigidbody2D", "BoxCollider2D", "Ragdoll2D", "RagdollBone", "CapsuleCollider2D",
        "CircleCollider2D", "SpriteRenderer"}
# A lighter ragdoll than an enemy's, and a root as heavy as all its bones: the launch pushes the
# root, and the hinges carry it on to the bones within the same step. A light root would outrun
# them and the flight would leave the preview's path.
BONE_MASS = 6
ROOT_MASS = 60


def drawn(node):
    """A part with a picture of its own; look slots wait for a picture and are left out."""
    for c in node.get("components", []):
        if c["type"] == "SpriteRenderer" and c.get("sprite") and c.get("enabled", True):
            return True
    return False


def is_bone(node):
    return any(c["type"] == "RagdollBone" for c in node.get("components", []))


def redraw(node):
    node["layer"] = PLAYER_LAYER
    kept = []
    for c in node.get("components", []):
        if c["type"] not in KEPT or c.get("isTrigger"):
            continue
        if c["type"] == "SpriteRenderer":
            c["color"] = COLOURS.get(c["sprite"], c["color"])
            c["sortingOrder"] += ORDER_OFFSET
        if c["type"] == "RagdollBone":
            c["boneMass"] = BONE_MASS
        kept.append(c)
    node["components"] = kept
    children = [redraw(child) for child in node.get("children", [])
                if is_bone(child) or drawn(child)]
    if node["name"] == "Head":
        children += mask()
    if children:
        node["children"] = children
    else:
        node.pop("children", None)
    return node


def mask_part(name, sprite, colour, position, order):
    return {"name": name, "layer": PLAYER_LAYER, "position": position,
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Body/" + sprite,
                            "color": colour, "sortingOrder": order + ORDER_OFFSET}]}


def mask():
    """White patches behind the eyes and a golden crest on the forehead."""
    eye = gen_humanoid.ORDER["eye"]
    return [mask_part("LeftEyePatch", "mask_eye", "#FFFFFF", [-0.12, 0.33], eye - 1),
            mask_part("RightEyePatch", "mask_eye", "#FFFFFF", [0.12, 0.33], eye - 1),
            mask_part("Crest", "mask_crest", GOLD, [0, 0.5], eye - 1)]


def hero_humanoid():
    body = redraw(copy.deepcopy(gen_humanoid.humanoid()))
    body["name"] = "HeroHumanoid"
    for c in body["components"]:
        if c["type"] == "Rigidbody2D":
            c["mass"] = ROOT_MASS
    return body


def main():
    gen_humanoid.write_template(hero_humanoid, "HeroHumanoid.json")


if __name__ == "__main__":
    main()
