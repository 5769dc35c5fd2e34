#!/usr/bin/env python3
"""Writes the humanoid body templates to assets/Resources/Prefabs/Characters.

Humanoid.json: the body every enemy, hostage and referee wears. HeroHumanoid.json: the same body
for the thrown hero, in his own colours (a masked wrestler), on the player's layer and without
the enemy's living-body parts. Each root stands on the ground at its origin; ten ragdoll bones
hang from it, each with its origin at the joint it turns about. Left and right limbs are mirrored
here so that they stay alike when the proportions change.
Usage: tools/gen_humanoid.py [output folder]
"""
import json
import os
import re
import sys

ENEMY = {"skin": "#F2C38F", "shirt": "#E0563B", "sleeve": "#E0563B", "trousers": "#3B4A6B",
         "shoes": "#2B2B35", "head": "#F2C38F", "belt": "#FFFFFF", "layer": 9, "order": 0}
# The hero is drawn over the bodies he flies into.
HERO = {"skin": "#EDB98A", "shirt": "#2F6FD0", "sleeve": "#EDB98A", "trousers": "#2F6FD0",
        "shoes": "#D23C4B", "head": "#D23C4B", "belt": "#F2B632", "layer": 11, "order": 20,
        "boneMass": 6}

# Sorting orders, back to front.
ORDER = {"lower_leg": 10, "upper_leg": 11, "foot": 12, "torso": 13, "belt": 14, "head": 15,
         "eye": 16, "upper_arm": 17, "lower_arm": 18, "hand": 19}


class Body:
    def __init__(self, look):
        self.look = look

    def order(self, key):
        return ORDER[key] + self.look["order"]

    def sprite(self, name, color, order_key=None, position=None, sprite_name=None, scale=None):
        key = order_key or name
        node = {"name": name, "layer": self.look["layer"],
                "components": [{"type": "SpriteRenderer",
                                "sprite": "Sprites/Body/" + (sprite_name or key),
                                "color": color, "sortingOrder": self.order(key)}]}
        if position:
            node["position"] = position
        if scale:
            node["scale"] = scale
        return node

    def bone(self, name, position, rotation, collider, look, color, limits, children=()):
        """A bone object: its ragdoll settings, its collider and its picture on one object."""
        ragdoll_bone = {"type": "RagdollBone", "boneAngleLimitMin": limits[0],
                        "boneAngleLimitMax": limits[1]}
        if "boneMass" in self.look:
            ragdoll_bone["boneMass"] = self.look["boneMass"]
        components = [
            ragdoll_bone,
            collider,
            {"type": "SpriteRenderer", "sprite": "Sprites/Body/" + look, "color": color,
             "sortingOrder": self.order(look)},
        ]
        node = {"name": name, "layer": self.look["layer"], "position": position,
                "components": components}
        if rotation:
            node["rotation"] = rotation
        if children:
            node["children"] = list(children)
        return node

    def arm(self, side):
        s = -1 if side == "Left" else 1
        look = self.look
        hand = self.sprite("Hand", look["skin"], "hand", [0, -0.42])
        lower = self.bone("Lower" + side + "Arm", [0, -0.46], 0, capsule(0.18, 0.62, -0.22),
                          "lower_arm", look["skin"], [-100, 100], [hand])
        # The arms hang a little away from the body.
        return self.bone("Upper" + side + "Arm", [0.38 * s, 0.62], 8 * s, capsule(0.2, 0.58, -0.19),
                         "upper_arm", look["sleeve"], [-120, 120], [lower])

    def leg(self, side):
        s = -1 if side == "Left" else 1
        look = self.look
        foot = self.sprite("Foot", look["shoes"], "foot", [0.05 * s, -0.5])
        lower = self.bone("Lower" + side + "Leg", [0, -0.48], 0, capsule(0.22, 0.6, -0.22),
                          "lower_leg", look["trousers"], [-90, 90], [foot])
        return self.bone("Upper" + side + "Leg", [0.15 * s, -0.14], 0, capsule(0.24, 0.58, -0.19),
                         "upper_leg", look["trousers"], [-75, 75], [lower])

    def face(self):
        eyes = [self.sprite("LeftEye", "#FFFFFF", "eye", [-0.12, 0.32]),
                self.sprite("RightEye", "#FFFFFF", "eye", [0.12, 0.32])]
        if self.look is not HERO:
            return eyes
        # The wrestler's mask: white patches round the eyes and a golden crest.
        patches = [self.sprite(side + "EyePatch", "#FFFFFF", "eye", [x, 0.33], "mask_eye")
                   for side, x in (("Left", -0.12), ("Right", 0.12))]
        for patch in patches:
            patch["components"][0]["sortingOrder"] -= 1
        crest = self.sprite("Crest", "#F2B632", "eye", [0, 0.5], "mask_crest")
        crest["components"][0]["sortingOrder"] -= 1
        return patches + eyes + [crest]

    def torso(self):
        look = self.look
        head = self.bone("Head", [0, 0.72], 0,
                         {"type": "CircleCollider2D", "radius": 0.31, "offset": [0, 0.28]},
                         "head", look["head"], [-45, 45], self.face())
        # The torso turns about the waist, by the core the root's box shrinks to; it may turn far
        # either way so that a body can come to rest lying down.
        return self.bone("Torso", [0, 1.2], 0, capsule(0.5, 0.84, 0.25), "torso", look["shirt"],
                         [-150, 150],
                         [self.sprite("Belt", look["belt"], "belt", [0, -0.02]), head,
                          self.arm("Left"), self.arm("Right"), self.leg("Left"), self.leg("Right")])


def capsule(width, height, center_y):
    return {"type": "CapsuleCollider2D", "size": [width, height], "offset": [0, center_y]}


def humanoid():
    return {
        "name": "Humanoid",
        "layer": ENEMY["layer"],
        "components": [
            # Upright while alive; mass 1 against the bones' 100, so a push given to the root at
            # death spreads over the whole ragdoll.
            {"type": "Rigidbody2D", "mass": 1, "constraints": 4},
            {"type": "BoxCollider2D", "size": [0.8, 2.5], "offset": [0, 1.25]},
            {"type": "Ragdoll2D"},
            {"type": "NPCEntity", "hitParticlesID": "Hit", "bloodParticlesID": "Blood",
             "groundCheckLayers": ["Default", "DynamicPhysicalObject"],
             "bloodFountainParticles": "Prefabs/Effects/BloodFountain"},
        ],
        "children": [Body(ENEMY).torso()],
    }


def hero_humanoid():
    return {
        "name": "HeroHumanoid",
        "layer": HERO["layer"],
        "components": [
            # Upright while he stands. The launch pushes this root and the hinges carry it on to
            # the bones within the same step, so the root weighs as much as the bones together:
            # a light root would outrun them and the flight would leave the preview's path.
            {"type": "Rigidbody2D", "mass": 60, "constraints": 4},
            {"type": "BoxCollider2D", "size": [0.8, 2.5], "offset": [0, 1.25]},
            {"type": "Ragdoll2D"},
        ],
        "children": [Body(HERO).torso()],
    }


def write(path, template):
    text = json.dumps(template, indent=1)
    # Number pairs on one line, as the hand-written content has them.
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
    with open(path, "w") as out:
        out.write(text + "\n")
    print(path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "assets", "Resources", "Prefabs", "Characters")
    write(os.path.join(folder, "Humanoid.json"), humanoid())
    write(os.path.join(folder, "HeroHumanoid.json"), hero_humanoid())


if __name__ == "__main__":
    main()
